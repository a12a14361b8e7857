<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ConsumoInsumosOrdemProducao</name>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Ejecutar [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Período de Cierre</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>¡El período de cierre debe informarse correctamente!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>¡La fecha final debe ser mayor que la fecha inicial!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>¡Es Necesario Informar una Situación!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue Cerrada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue cerrada.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ConsumoInsumosOrdemProducaoDetalhe</name>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Detalles del Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>Finalizar Consumos</source>
        <translation>Finalizar Consumos</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Insertado a Través de Ficha Técnica</translation>
    </message>
    <message>
        <source>Produção em Elaboração</source>
        <translation>Producción en Elaboración</translation>
    </message>
    <message>
        <source>Produçao Finalizada</source>
        <translation>Producción Finalizada</translation>
    </message>
    <message>
        <source>Atenção! A situação do consumo desta O.P. foi alterada por outro usuário. Verifique.</source>
        <translation>¡Atención! La situación del consumo de esta O.P. fue modificada por otro usuario. Verifique.</translation>
    </message>
    <message>
        <source>Atenção! A Linha de Produção da O.P. %1 não controla insumos ou não está liberada para o usuário.</source>
        <translation>¡Atención! La Línea de Producción de la O.P. %1 no controla insumos o no está liberada para el usuario.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!</source>
        <translation>ATENCIÓN: ¡El Consumo Real del Material %1 debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material %1</source>
        <translation>ATENCIÓN: Es necesario informar el Almacén del Material %1</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.</source>
        <translation>ATENCIÓN: El Tipo de Movimiento informado exige que el campo Cuenta Contable sea informado para el Material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.</source>
        <translation>ATENCIÓN: La Cuenta Contable informada necesita Objeto de Costo para el Material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable no registrada en la Línea de Producción. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no visible en el módulo financiero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no es del último nivel. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no está activa. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU &#13;objeto custo não está ativo, por favor, verifique !</source>
        <translation>Objeto de costo no permitido para el usuario O objeto de costo no permitido para la cuenta informada O &#13;objeto de costo no está activo, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>¡Operación no permitida! La Orden de Producción no está Cerrada.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Atención Tipo de Movimiento no informado en la Línea de Producción - Pestaña &quot;Materia Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. ¡Por Favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>¡Atención! Es necesario informar el almacén.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>¡Atención! Almacén no registrado.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>¡Atención! El almacén no pertenece a la misma Empresa de la Línea de Producción.</translation>
    </message>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>¡¡Objeto de Costo no encontrado!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATENCIÓN: la finalización de la digitación de los consumos no podrá deshacerse, pues la orden de producción ya fue cerrada.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>¡Atención! ¡Solo es posible finalizar el Consumo de Insumos de una O.P. a la vez!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Consumo Insumos</source>
        <translation>Consumo de Insumos</translation>
    </message>
</context>
</TS>

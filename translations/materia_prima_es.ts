<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheMateria</name>
    <message>
        <source>Detalhes Matéria-Prima</source>
        <translation>Detalles Materia Prima</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Valorização do Custo</source>
        <translation>Valoración del Costo</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Linha Produção Abate</source>
        <translation>Línea Producción Faena</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden de Recepción</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>ID Rastreamento</source>
        <translation>ID Rastreo</translation>
    </message>
    <message>
        <source>Produto Rastreado</source>
        <translation>Producto Rastreado</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Exceção</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobra</translation>
    </message>
    <message>
        <source>Ignorar Pesagem de Conferência</source>
        <translation>Ignorar Pesaje de Conferencia</translation>
    </message>
    <message>
        <source>Ignorar Leitura Etiqueta</source>
        <translation>Ignorar Lectura Etiqueta</translation>
    </message>
    <message>
        <source>Procedências Permitidas</source>
        <translation>Procedencias Permitidas</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Maquina Terminal</source>
        <translation>Máquina Terminal</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Número Certificado</source>
        <translation>Número Certificado</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>¡Producto inválido o no registrado! Verifique.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique los Parámetros del Rendimiento (Materia Prima).</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto!</source>
        <translation>¡Atención! ¡Informe el producto!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto.</source>
        <translation>¡Atención! Informe el producto.</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>¡ID Rastreo no encontrado en el Sistema para esta Recepción y Producto informado! Verifique.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>¡Atención, informe la fecha de Faena!</translation>
    </message>
    <message>
        <source>Atenção, informe a Linha Produção Abate!</source>
        <translation>¡Atención, informe la Línea Producción Faena!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Linha de Abate para Selecionar os Lotes</source>
        <translation>Es Necesario Informar la Línea de Faena para Seleccionar los Lotes</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Abate para Selecionar os Lotes</source>
        <translation>Es Necesario Informar la Fecha de Faena para Seleccionar los Lotes</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea eliminar el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!</source>
        <translation>¡Operación no permitida! ¡Existen etiquetas producidas con este Lote Faena en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Procedência não cadastrada!</source>
        <translation>¡Procedencia no registrada!</translation>
    </message>
    <message>
        <source>Linha Produção Abate não cadastrada!</source>
        <translation>¡Línea Producción Faena no registrada!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!</source>
        <translation>¡Atención! ¡Para reclasificación de Productos solo se permite un producto de origen por Orden de Producción!</translation>
    </message>
    <message>
        <source>Operação não realizada! Procedência não foi informada.</source>
        <translation>¡Operación no realizada! No se informó la Procedencia.</translation>
    </message>
    <message>
        <source>Operação não realizada! Ordem de Recebimento deve ser informada.</source>
        <translation>¡Operación no realizada! Debe informarse la Orden de Recepción.</translation>
    </message>
    <message>
        <source>Operação não realizada! Data do Abate deve ser informada.</source>
        <translation>¡Operación no realizada! Debe informarse la Fecha de Faena.</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
    <message>
        <source>Produto Informado já Cadastrado para Esta O.P.</source>
        <translation>Producto Informado ya Registrado para Esta O.P.</translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>¡Es Necesario Informar el Lote!</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no Registrado!</translation>
    </message>
    <message>
        <source>Necessário informar o campo Ordem Recebimento!</source>
        <translation>¡Es necesario informar el campo Orden de Recepción!</translation>
    </message>
    <message>
        <source>Atenção! O ID Rastreamento não possui saldo a produzir</source>
        <translation>¡Atención! El ID Rastreo no tiene saldo a producir</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>Es necesario eliminar los Ítems</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>Es Necesario eliminar los Lotes Vinculados a la Materia Prima</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>Es Necesario eliminar los Terminales Vinculados a la Materia Prima</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>¡Atención! ¡El Pesaje de Materia Prima no puede eliminarse, existe pesaje del Deshuese!</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>¿Desea Actualizar las Materias Primas?</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>¡Operación no Permitida! Esta O.P. está Activa en el Control de Producción.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado o no configurado en la Línea de Producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Actualizar Materia Prima</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>¡Eliminar!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>Para este Destino de la Orden de Venta, es necesario informar la cantidad a producir por KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>¡Atención! ¡La Cantidad a Producir no puede ser mayor que la cantidad del Destino de la Orden de Venta!</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Volver OP a Digitación</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de esta Orden de Producción para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>¿Confirma Deshabilitar la Programación de esta Orden de Producción?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>¡Usuario sin permiso para realizar la Liberación de la Programación!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>¡Usuario sin permiso para Deshabilitar la Programación!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>¡ATENCIÓN! ¡Informe usuario y contraseña correctamente!</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está </source>
        <translation>¡Atención! Operación no permitida, la Orden de Producción está </translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>¡Operación no Permitida! ¡Es Necesario informar el campo Orden de Recepción para la Materia Prima!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>¡Operación no realizada! La Fecha de Faena no fue informada en la Materia Prima. ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> pertenece a una línea de exportación, ¡es obligatorio informar la Orden de Venta para producción!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de todas las Órdenes de Producción seleccionadas para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>¿Confirma Deshabilitar la Programación de todas las Órdenes de Producción seleccionadas?</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para continuar!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>¡Atención! No se permite seleccionar productos de Familias de Rendimiento diferentes</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Seleccione al menos un ítem para programar en la OP.</translation>
    </message>
    <message>
        <source>Atenção! Pedido </source>
        <translation>¡Atención! Pedido </translation>
    </message>
    <message>
        <source> está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation> tiene producción incompleta. ¿Confirma la Liberación para Expedición ?</translation>
    </message>
    <message>
        <source>Pedido(s) </source>
        <translation>Pedido(s) </translation>
    </message>
    <message>
        <source> liberado(s) para expedição com sucesso!</source>
        <translation> liberado(s) para expedición con éxito!</translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>a Programar</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>En Producción</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Liberar Expedición</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Programar encargo en la OP</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Liberar Pedidos para Expedición</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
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
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Permissão Usuário</source>
        <translation>Permiso Usuario</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden !</translation>
    </message>
</context>
</TS>

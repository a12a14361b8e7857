<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>For this Sales Order destination, the quantity to produce must be given in KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>Attention! The Quantity to Produce cannot exceed the quantity of the Sales Order destination!</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the PO for Production</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Return PO to Typing</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>Confirm releasing this Production Order's schedule to start the production processes?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>Confirm disabling this Production Order's schedule?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>User without permission to release the schedule!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>User without permission to disable the schedule!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>ATTENTION! Enter user and password correctly!</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está </source>
        <translation>Attention! Operation not allowed, the Production Order is </translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>Operation not allowed! The Reception Order must be given for the Raw Material!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>Operation not performed! The Slaughter Date was not given on the Raw Material. Please check!</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>The Product </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> belongs to an export line, a Sales Order is required for production!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>Confirm releasing the schedule of all selected Production Orders to start the production processes?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>Confirm disabling the schedule of all selected Production Orders?</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>Attention! Select at least one P.O. to continue!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>Attention! Products of different Yield Families cannot be selected together</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Select at least one item to schedule in the PO.</translation>
    </message>
    <message>
        <source>Atenção! Pedido </source>
        <translation>Attention! Order </translation>
    </message>
    <message>
        <source> está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation> has incomplete production. Confirm releasing it for shipping ?</translation>
    </message>
    <message>
        <source>Pedido(s) </source>
        <translation>Order(s) </translation>
    </message>
    <message>
        <source> liberado(s) para expedição com sucesso!</source>
        <translation> released for shipping successfully!</translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>to Schedule</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>In Production</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Release Shipping</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Schedule customer order in PO</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Release Orders for Shipping</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Schedule Date</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Permissão Usuário</source>
        <translation>User Permission</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
</context>
</TS>

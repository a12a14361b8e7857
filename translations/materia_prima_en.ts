<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheMateria</name>
    <message>
        <source>Detalhes Matéria-Prima</source>
        <translation>Raw Material Details</translation>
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
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Valorização do Custo</source>
        <translation>Cost Valuation</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Linha Produção Abate</source>
        <translation>Slaughter Production Line</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>ID Rastreamento</source>
        <translation>Tracking ID</translation>
    </message>
    <message>
        <source>Produto Rastreado</source>
        <translation>Traced Product</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Exceção</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar Pesagem de Conferência</source>
        <translation>Ignore Check Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura Etiqueta</source>
        <translation>Ignore Label Reading</translation>
    </message>
    <message>
        <source>Procedências Permitidas</source>
        <translation>Permitted Origins</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Maquina Terminal</source>
        <translation>Terminal Machine</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Número Certificado</source>
        <translation>Certificate Number</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>Invalid or unregistered product! Check.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).</source>
        <translation>Product not registered for the yield family! Check the Yield Parameters (Raw Material).</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receipt not registered or not of the Production Order's company!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto!</source>
        <translation>Attention! Enter the product!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto.</source>
        <translation>Attention! Enter the product.</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>Tracking ID not found for this Receipt and Product! Check.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>Attention, enter the slaughter date!</translation>
    </message>
    <message>
        <source>Atenção, informe a Linha Produção Abate!</source>
        <translation>Attention, enter the slaughter production line!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Linha de Abate para Selecionar os Lotes</source>
        <translation>The slaughter line is required to select the lots</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Abate para Selecionar os Lotes</source>
        <translation>The slaughter date is required to select the lots</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source>Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!</source>
        <translation>Operation not allowed! Labels were produced with this slaughter lot in this Production Order!</translation>
    </message>
    <message>
        <source>Procedência não cadastrada!</source>
        <translation>Origin not registered!</translation>
    </message>
    <message>
        <source>Linha Produção Abate não cadastrada!</source>
        <translation>Slaughter production line not registered!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!</source>
        <translation>Attention! Product reclassification allows only one origin product per Production Order!</translation>
    </message>
    <message>
        <source>Operação não realizada! Procedência não foi informada.</source>
        <translation>Operation not performed! The origin was not entered.</translation>
    </message>
    <message>
        <source>Operação não realizada! Ordem de Recebimento deve ser informada.</source>
        <translation>Operation not performed! The receiving order must be entered.</translation>
    </message>
    <message>
        <source>Operação não realizada! Data do Abate deve ser informada.</source>
        <translation>Operation not performed! The slaughter date must be entered.</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The product is required!</translation>
    </message>
    <message>
        <source>Produto Informado já Cadastrado para Esta O.P.</source>
        <translation>Product already registered for this P.O.</translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>The lot is required!</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>Lot not registered!</translation>
    </message>
    <message>
        <source>Necessário informar o campo Ordem Recebimento!</source>
        <translation>The receiving order field is required!</translation>
    </message>
    <message>
        <source>Atenção! O ID Rastreamento não possui saldo a produzir</source>
        <translation>Attention! The tracking ID has no balance to produce</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>The items must be deleted</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>The lots linked to the raw material must be deleted</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>The terminals linked to the raw material must be deleted</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>Attention! The raw material weighing cannot be deleted, a deboning weighing exists!</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>Update the raw materials?</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>Operation not allowed! This P.O. is active in production control.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>Operation not allowed! The process is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>ATTENTION! Process not found or not set up on the production line. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Update Raw Material</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>Delete!</translation>
    </message>
</context>
</TS>

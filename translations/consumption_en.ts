<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ConsumoInsumosOrdemProducao</name>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Input Consumption of the Production Order</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Run [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Closing Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>The closing period must be entered correctly!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>The end date must be later than the start date!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>A Status Must Be Selected!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been Ended yet!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been ended yet.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ConsumoInsumosOrdemProducaoDetalhe</name>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Input Consumption Details of the Production Order</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Finalizar Consumos</source>
        <translation>Finish Consumption</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Entered Manually</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Entered from the Technical Sheet</translation>
    </message>
    <message>
        <source>Produção em Elaboração</source>
        <translation>Production in Progress</translation>
    </message>
    <message>
        <source>Produçao Finalizada</source>
        <translation>Production Finished</translation>
    </message>
    <message>
        <source>Atenção! A situação do consumo desta O.P. foi alterada por outro usuário. Verifique.</source>
        <translation>Attention! The consumption status of this P.O. was changed by another user. Please check.</translation>
    </message>
    <message>
        <source>Atenção! A Linha de Produção da O.P. %1 não controla insumos ou não está liberada para o usuário.</source>
        <translation>Attention! The Production Line of P.O. %1 does not control inputs or is not released to the user.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!</source>
        <translation>ATTENTION: The Actual Consumption of Material %1 must be greater than zero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material %1</source>
        <translation>ATTENTION: The Warehouse of Material %1 must be entered</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.</source>
        <translation>ATTENTION: The Movement Type requires the Ledger Account to be entered for Material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.</source>
        <translation>ATTENTION: The Ledger Account entered needs a Cost Object for Material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATTENTION: Ledger account not registered on the Production Line. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATTENTION: Ledger account of the Production Line is not visible in the financial module. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATTENTION: Ledger account of the Production Line is not of the last level. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. Por favor, verifique !</source>
        <translation>ATTENTION: Ledger account of the Production Line is not active. Please check!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU &#13;objeto custo não está ativo, por favor, verifique !</source>
        <translation>Cost object not allowed for the user OR cost object not allowed for the account entered OR &#13;cost object is not active, please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>Operation not allowed! Production Order is not Ended.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Attention: Movement Type not entered on the Production Line - Tab &quot;Raw Material / Inputs&quot; - Group &quot;Inputs&quot;. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>Attention! The warehouse must be entered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>Attention! Warehouse not registered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>Attention! The warehouse does not belong to the Company of the Production Line.</translation>
    </message>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>Cost Object not found!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATTENTION: the finished consumption entry cannot be undone, as the production order is already closed.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>Attention! Input Consumption can only be finished for one P.O. at a time!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Consumo Insumos</source>
        <translation>Input Consumption</translation>
    </message>
</context>
</TS>

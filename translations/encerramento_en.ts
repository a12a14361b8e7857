<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>It is not possible to End/Reactivate this Production Order! Employee without permission, check the Employee Registry.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>It is not possible to End/Reactivate this Production Order!</translation>
    </message>
    <message>
        <source>O.P </source>
        <translation>P.O </translation>
    </message>
    <message>
        <source> aguardando aprovação!</source>
        <translation> awaiting approval!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>The Consumption Entry Must Be Reopened!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; </source>
        <translation>Operation not allowed! The Production Order &gt;&gt; </translation>
    </message>
    <message>
        <source> &lt;&lt; está fechada.</source>
        <translation> &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source> &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation> &lt;&lt; is already ended. Please check!</translation>
    </message>
    <message>
        <source> &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation> &lt;&lt; is already closed. Please check!</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The Ending Date cannot be Earlier than the Last Production of this Production Order --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The Ending Date cannot be Different from the Last Production of this Production Order --&gt; </translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>ATTENTION! Operation not allowed! Pending Sample Collection, check the Separation Lots registry</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia </source>
        <translation>The Production Order cannot be reopened because the cost of day </translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia </source>
        <translation>The Production Order cannot be finished because the cost of day </translation>
    </message>
    <message>
        <source> foi fechado. Entre em contato com a área de custos!</source>
        <translation> was closed. Contact the cost department!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de </source>
        <translation>Production cannot be Reactivated, because only productions ended less than </translation>
    </message>
    <message>
        <source> dias! Verifique no cadastro de Linha de Produção!</source>
        <translation> days ago may be reactivated! Check the Production Line registry!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>Attention! The Production Order(s) </translation>
    </message>
    <message>
        <source> selecionadas já estão abertas. Por favor, verifique!</source>
        <translation> selected are already open. Please check!</translation>
    </message>
    <message>
        <source> selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation> selected are already closed. Please check!</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>The Production Order Must Be Ended!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>There is no stock available for some consumed inputs! Please check!</translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>Invalid production order !</translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> is(are) already closed. Please check!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> is(are) already ended. Please check!</translation>
    </message>
    <message>
        <source> não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> is(are) not ended. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>Attention! At least one P.O. must be selected to End!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>Attention! At least one P.O. must be selected to Close!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>Do you want to End the Production Order(s)? </translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Do you want to Close the selected Production Order(s) ?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Do you want to Reopen the selected Production Order(s) ?</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>Do you want to generate the Theoretical Consumption?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>Theoretical Consumption generated successfully!</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; </source>
        <translation>Operation not allowed! The Production Order &gt;&gt; </translation>
    </message>
    <message>
        <source> não está Liberada.</source>
        <translation> is not Released.</translation>
    </message>
    <message>
        <source> &lt;&lt; está fechada.</source>
        <translation> &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source> &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation> &lt;&lt; is already ended. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido </source>
        <translation>Attention! Items are still to be classified! Consumed </translation>
    </message>
    <message>
        <source> do produto origem e gerado </source>
        <translation> of the source product and generated </translation>
    </message>
    <message>
        <source> Kg dos produtos destino! Verifique</source>
        <translation> Kg of the target products! Check</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>An Ending Date Must Be Given for the Production Order!</translation>
    </message>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>Attention! The closure date cannot be earlier than the last partial closure!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>Operation not allowed! The previous closure is not closed.</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de Encerramento!</source>
        <translation>Attention! Enter the closure date!</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>Attention! Only the last day of the month is allowed for a closure in Elaboration!</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>Attention! Closure already entered for this month!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>Attention! This P.O. already has production!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>Attention! This P.O. has Production Input with a Movement Date later than the Closure Date!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>Attention! There is a later closure!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>Attention! This P.O. already has a partial closing!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>Attention! The Input Consumption was already finished!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>Attention! The cost was already closed for this period!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>Attention! The Input Consumption was already closed!</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de </source>
        <translation>Production cannot be Reactivated, because only productions ended less than </translation>
    </message>
    <message>
        <source> dias! Verifique no cadastro de Linha de Produção!</source>
        <translation> days ago may be reactivated! Check the Production Line registry!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>Do you want to End the Production Order? </translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção </source>
        <translation>Do you want to Close the Production Order </translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção </source>
        <translation>Do you want to Reopen the Production Order </translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>Attention! There are external processing return items without the Consumption Type. Please check!</translation>
    </message>
    <message>
        <source>"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>"Operation not allowed! There is already a weighing for this product in this Production Order!</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>Operation not allowed! The Produced Quantity must be entered before the Produced Pieces!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>The Production Shift is required!</translation>
    </message>
    <message>
        <source>Produção Manual</source>
        <translation>Manual Production</translation>
    </message>
    <message>
        <source>Produção Automática</source>
        <translation>Automatic Production</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Raw Material Consumed</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Produced Quantity</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Produced Pieces</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Production Shift</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Label / Production Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programmed</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Items Produced</translation>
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
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Production Order Ending Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Date of this P.O.'s last production movement</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>An Ending Date Must Be Given for the Production Order!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Production Order Scheduling - Closure</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>In Elaboration</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closure Date</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Closures</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>Do you want to close the Production Order?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>Do you want to Delete the Closure?</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Programação da Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>The outgoing invoice must be given.</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>Attention! This invoice is already entered for this P.O.!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>The incoming invoice must be given.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>The return type must be given</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>The third party must be given!</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>The remittance invoices must be given!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>The layout given lacks the parameters this process needs. Please check.</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : %1'!'</source>
        <translation>Error formatting a field of the file! Check the export layout: %1'!'</translation>
    </message>
    <message>
        <source>Falha ao enviar a etiqueta para a impressora: </source>
        <translation>Failed to send the label to the printer: </translation>
    </message>
    <message>
        <source>o comando lp não terminou em %1 segundos</source>
        <translation>the lp command did not finish within %1 seconds</translation>
    </message>
    <message>
        <source>o comando lp terminou com o código %1</source>
        <translation>the lp command ended with code %1</translation>
    </message>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>Attention! This will change the box tare of every selected record! Do you want to continue?</translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>Box tare change completed!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: </source>
        <translation>Failed to update the tare of the selected items. Error: </translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remittance</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Tipo Retorno</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Cost Type</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Documento...</source>
        <translation>Document...</translation>
    </message>
    <message>
        <source>Pesquisar o documento da linha</source>
        <translation>Search the row's document</translation>
    </message>
    <message>
        <source>Itens da Nota</source>
        <translation>Invoice Items</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Print Identification Label</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Change Box Tare</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Production Scheduling Details - Tare</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancel Tare Change</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirm Tare Change</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Box Tare</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Clear Content</translation>
    </message>
</context>
</TS>

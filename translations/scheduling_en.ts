<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copy Production Order...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Source Production Order</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copy Raw Material</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>More than one Copy</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Production line does not exist or is inactive</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>No production order was selected to be copied! Please check!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção </source>
        <translation>Do you want to copy the production order(s) </translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid production date! It must be on or after the slaughter date.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a </source>
        <translation>Enter a production date on or after </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (schedule date minus </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> days)</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>OPERATION NOT ALLOWED! The slaughter date must be on or after </translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>Invalid production order!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The schedule date is required!</translation>
    </message>
    <message>
        <source>Abaixo segue relação dos produtos: </source>
        <translation>The products are listed below: </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Mother Production Order</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>Related Orders</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Slaughter Schedule</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Items to Produce</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Other Inputs</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Remove Item</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>Attention! Yield family not registered in the system!</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>The schedule date is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>The family is required!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>Do you want to delete the selected record?</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Customer Order Production Details</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Schedule Date</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Selecione uma OP Válida...</source>
        <translation>Select a valid production order...</translation>
    </message>
</context>
</TS>

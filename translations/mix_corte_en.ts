<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte</name>
    <message>
        <source>Itens da Ordem de Produção - Mix Corte</source>
        <translation>Production Order Items - Cut Mix</translation>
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
        <source>Data  Abate</source>
        <translation>Slaughter  Date</translation>
    </message>
    <message>
        <source>Mix Corte</source>
        <translation>Cut Mix</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Lote!</source>
        <translation>Attention! Enter the Lot field!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Procedência!</source>
        <translation>Attention! Enter the Origin field!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Inclui Mix Corte</source>
        <translation>Add Cut Mix</translation>
    </message>
    <message>
        <source>Exclui Mix Corte</source>
        <translation>Delete Cut Mix</translation>
    </message>
    <message>
        <source>Atenção! Informe a quantidade programada!</source>
        <translation>Attention! Enter the scheduled quantity!</translation>
    </message>
</context>
</TS>

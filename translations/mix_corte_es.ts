<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte</name>
    <message>
        <source>Itens da Ordem de Produção - Mix Corte</source>
        <translation>Ítems de la Orden de Producción - Mix de Corte</translation>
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
        <source>Data  Abate</source>
        <translation>Fecha  Faena</translation>
    </message>
    <message>
        <source>Mix Corte</source>
        <translation>Mix de Corte</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Lote!</source>
        <translation>¡Atención! ¡Informe el campo Lote!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Procedência!</source>
        <translation>¡Atención! ¡Informe el campo Procedencia!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Inclui Mix Corte</source>
        <translation>Incluye Mix de Corte</translation>
    </message>
    <message>
        <source>Exclui Mix Corte</source>
        <translation>Excluye Mix de Corte</translation>
    </message>
    <message>
        <source>Atenção! Informe a quantidade programada!</source>
        <translation>¡Atención! ¡Informe la cantidad programada!</translation>
    </message>
</context>
</TS>

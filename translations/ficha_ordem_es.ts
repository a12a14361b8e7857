<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Ordem de produção %1 não encontrada.</source>
        <translation>Orden de producción %1 no encontrada.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible guardar el archivo &quot;%1&quot;.</translation>
    </message>
</context>
</TS>

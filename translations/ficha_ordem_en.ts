<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Ordem de produção %1 não encontrada.</source>
        <translation>Production order %1 not found.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
</context>
</TS>

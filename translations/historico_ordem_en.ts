<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Data de Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Liberada</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Data de Encerramento</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Data de Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Encerramento Parcial</source>
        <translation>Partial Closure</translation>
    </message>
    <message>
        <source>Fechamento Parcial</source>
        <translation>Partial Costing Close</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Movimento no Plano</source>
        <translation>Planner Move</translation>
    </message>
    <message>
        <source>Movimento Desfeito</source>
        <translation>Move Undone</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother Order</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Estorno da Liberação</source>
        <translation>Release Undone</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Reativação</source>
        <translation>Reactivation</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reabertura</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>Exclusão de Encerramento Parcial</source>
        <translation>Partial Closure Deleted</translation>
    </message>
    <message>
        <source>Controle de Produção</source>
        <translation>Production Control</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Entrada e Saída</source>
        <translation>Input and Output</translation>
    </message>
    <message>
        <source>Somente Entrada</source>
        <translation>Input Only</translation>
    </message>
    <message>
        <source>Somente Saída</source>
        <translation>Output Only</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Stopped</translation>
    </message>
</context>
</TS>

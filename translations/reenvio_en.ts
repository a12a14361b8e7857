<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ReenvioIntegracoes</name>
    <message>
        <source>Reenviar Integrações</source>
        <translation>Resend Integrations</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ação Prevista</source>
        <translation>Planned Action</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>&amp;Reenviar</source>
        <translation>&amp;Resend</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Reenviar</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>Obsoleta: a ordem de produção não está fechada</source>
        <translation>Obsolete: the production order is not closed</translation>
    </message>
    <message>
        <source>Obsoleta: a ordem de produção está fechada</source>
        <translation>Obsolete: the production order is closed</translation>
    </message>
    <message>
        <source>Ignorada: recurso não configurado</source>
        <translation>Skipped: resource not configured</translation>
    </message>
    <message>
        <source>Ignorada: operação não reenviável</source>
        <translation>Skipped: operation cannot be resent</translation>
    </message>
    <message>
        <source>Ignorada: chave não numérica</source>
        <translation>Skipped: key is not a number</translation>
    </message>
    <message>
        <source>Ignorada: ordem de produção não encontrada</source>
        <translation>Skipped: production order not found</translation>
    </message>
    <message>
        <source>Enviada</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Falhou: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Nada a enviar</source>
        <translation>Nothing to send</translation>
    </message>
    <message>
        <source>Já resolvida</source>
        <translation>Already resolved</translation>
    </message>
    <message>
        <source>Em reenvio por outro usuário</source>
        <translation>Being resent by another user</translation>
    </message>
    <message>
        <source>Não tentada</source>
        <translation>Not attempted</translation>
    </message>
    <message>
        <source>Selecione ao menos uma integração para reenviar.</source>
        <translation>Select at least one integration to resend.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Reenviar Integrações</source>
        <translation>Resend Integrations</translation>
    </message>
    <message>
        <source>Reenviar as integrações pendentes</source>
        <translation>Resend the pending integrations</translation>
    </message>
</context>
</TS>

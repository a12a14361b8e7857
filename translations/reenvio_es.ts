<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ReenvioIntegracoes</name>
    <message>
        <source>Reenviar Integrações</source>
        <translation>Reenviar Integraciones</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Ação Prevista</source>
        <translation>Acción Prevista</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Reenviar</source>
        <translation>&amp;Reenviar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Reenviar</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Obsoleta: a ordem de produção não está fechada</source>
        <translation>Obsoleta: la orden de producción no está cerrada</translation>
    </message>
    <message>
        <source>Obsoleta: a ordem de produção está fechada</source>
        <translation>Obsoleta: la orden de producción está cerrada</translation>
    </message>
    <message>
        <source>Ignorada: recurso não configurado</source>
        <translation>Ignorada: recurso no configurado</translation>
    </message>
    <message>
        <source>Ignorada: operação não reenviável</source>
        <translation>Ignorada: operación que no se reenvía</translation>
    </message>
    <message>
        <source>Ignorada: chave não numérica</source>
        <translation>Ignorada: clave no numérica</translation>
    </message>
    <message>
        <source>Ignorada: ordem de produção não encontrada</source>
        <translation>Ignorada: orden de producción no encontrada</translation>
    </message>
    <message>
        <source>Enviada</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Falhou: %1</source>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>Nada a enviar</source>
        <translation>Nada que enviar</translation>
    </message>
    <message>
        <source>Já resolvida</source>
        <translation>Ya resuelta</translation>
    </message>
    <message>
        <source>Em reenvio por outro usuário</source>
        <translation>En reenvío por otro usuario</translation>
    </message>
    <message>
        <source>Não tentada</source>
        <translation>No intentada</translation>
    </message>
    <message>
        <source>Selecione ao menos uma integração para reenviar.</source>
        <translation>Seleccione al menos una integración para reenviar.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Reenviar Integrações</source>
        <translation>Reenviar Integraciones</translation>
    </message>
    <message>
        <source>Reenviar as integrações pendentes</source>
        <translation>Reenviar las integraciones pendientes</translation>
    </message>
</context>
</TS>

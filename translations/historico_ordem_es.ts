<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Data de Programação</source>
        <translation>Fecha de Programación</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Liberada</source>
        <translation>Liberada</translation>
    </message>
    <message>
        <source>Data de Encerramento</source>
        <translation>Fecha de Cierre</translation>
    </message>
    <message>
        <source>Data de Fechamento</source>
        <translation>Fecha de Cierre de Costos</translation>
    </message>
    <message>
        <source>Encerramento Parcial</source>
        <translation>Cierre Parcial</translation>
    </message>
    <message>
        <source>Fechamento Parcial</source>
        <translation>Cierre de Costos Parcial</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Movimento no Plano</source>
        <translation>Movimiento en el Plan</translation>
    </message>
    <message>
        <source>Movimento Desfeito</source>
        <translation>Movimiento Deshecho</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Estorno da Liberação</source>
        <translation>Reversión de la Liberación</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Reativação</source>
        <translation>Reactivación</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre de Costos</translation>
    </message>
    <message>
        <source>Reabertura</source>
        <translation>Reapertura</translation>
    </message>
    <message>
        <source>Exclusão de Encerramento Parcial</source>
        <translation>Exclusión de Cierre Parcial</translation>
    </message>
    <message>
        <source>Controle de Produção</source>
        <translation>Control de Producción</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Entrada e Saída</source>
        <translation>Entrada y Salida</translation>
    </message>
    <message>
        <source>Somente Entrada</source>
        <translation>Solo Entrada</translation>
    </message>
    <message>
        <source>Somente Saída</source>
        <translation>Solo Salida</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generar Consumo</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>¡Atención! </translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Control Producción</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copiar una O.P.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Deseja excluir a OP Mãe </source>
        <translation>¿Desea eliminar la OP Madre </translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finalizar el Consumo de Insumos</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Genéricas</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ueva OP Madre</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Producción por encargo</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Programadas</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
</context>
</TS>

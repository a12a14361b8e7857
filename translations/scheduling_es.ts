<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copiar Orden de Producción...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Orden de Producción Origen</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copiar Materia Prima</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>Más de una Copia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Línea de Producción no existe o está desactivada</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>¡No se seleccionó ninguna Orden de Producción para copiar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção </source>
        <translation>¿Desea copiar la(s) orden(es) de producción </translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a </source>
        <translation>Informe una fecha de producción mayor o igual a </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (fecha de programación menos </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> días)</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>¡OPERACIÓN NO PERMITIDA! La Fecha de Faena debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>¡Orden de producción inválida!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>Abaixo segue relação dos produtos: </source>
        <translation>A continuación la relación de productos: </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea Continuar?</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Orden de Producción Madre</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>OPs Relacionadas</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Escala de Faena</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobras</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Ítems a Producir</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Otros Insumos</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>¡Atención! ¡Familia de rendimiento no registrada en el Sistema!</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>¡Es necesario informar la Familia!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>¿Desea excluir el registro seleccionado?</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Detalles Producción Encargo</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Selecione uma OP Válida...</source>
        <translation>Seleccione una OP Válida...</translation>
    </message>
</context>
</TS>

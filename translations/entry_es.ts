<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Programación Orden Producción Detalle Insumos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>¡ATENCIÓN! Este producto no está en la lista de &quot;Productos a Producir&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>¡ATENCIÓN! Material ya relacionado como insumo para el producto </translation>
    </message>
    <message>
        <source>Material não cadastrado ou bloqueado!</source>
        <translation>¡Material no registrado o bloqueado!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual</name>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Número(Sequencia)</source>
        <translation>Número(Secuencia)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no Registrado!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>Este Lote no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima para esta Orden de Producción! ¡Verifique!</translation>
    </message>
</context>
</TS>

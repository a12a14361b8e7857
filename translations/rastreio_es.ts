<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_Rastreio</name>
    <message>
        <source>%1 cx · %2 kg</source>
        <translation>%1 cj · %2 kg</translation>
    </message>
    <message>
        <source>OP %1</source>
        <translation>OP %1</translation>
    </message>
    <message>
        <source>Ordem Venda %1</source>
        <translation>Orden de Venta %1</translation>
    </message>
    <message>
        <source>Pedido %1</source>
        <translation>Pedido %1</translation>
    </message>
    <message>
        <source>Lote Abate %1</source>
        <translation>Lote de Faena %1</translation>
    </message>
    <message>
        <source>Etiqueta %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade %1</source>
        <translation>Etiqueta de Trazabilidad %1</translation>
    </message>
    <message>
        <source>Lote Produto %1</source>
        <translation>Lote de Producto %1</translation>
    </message>
    <message>
        <source>Lote Rastreado %1</source>
        <translation>Lote Rastreado %1</translation>
    </message>
    <message>
        <source>Usou</source>
        <translation>Usó</translation>
    </message>
    <message>
        <source>Produziu</source>
        <translation>Produjo</translation>
    </message>
    <message>
        <source>Consumiu produto da OP %1</source>
        <translation>Consumió producto de la OP %1</translation>
    </message>
    <message>
        <source>Nenhuma OP usou ou produziu.</source>
        <translation>Ninguna OP lo usó ni lo produjo.</translation>
    </message>
    <message>
        <source>Lote ou etiqueta não encontrado.</source>
        <translation>Lote o etiqueta no encontrado.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Rastreamento</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>%1 cabeças</source>
        <translation>%1 cabezas</translation>
    </message>
    <message>
        <source>Recepção %1</source>
        <translation>Recepción %1</translation>
    </message>
    <message>
        <source>Procedência: %1</source>
        <translation>Procedencia: %1</translation>
    </message>
    <message>
        <source>Destino Abate: %1</source>
        <translation>Destino de Faena: %1</translation>
    </message>
    <message>
        <source>Lotes de Abate</source>
        <translation>Lotes de Faena</translation>
    </message>
    <message>
        <source>Recepções</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Procedências</source>
        <translation>Procedencias</translation>
    </message>
    <message>
        <source>OPs Fornecedoras</source>
        <translation>OPs Proveedoras</translation>
    </message>
    <message>
        <source>Etiquetas sem item</source>
        <translation>Etiquetas sin ítem</translation>
    </message>
    <message>
        <source>via OP %1</source>
        <translation>vía OP %1</translation>
    </message>
    <message>
        <source>Lotes de Produto e Etiquetas</source>
        <translation>Lotes de Producto y Etiquetas</translation>
    </message>
    <message>
        <source>OPs Consumidoras</source>
        <translation>OPs Consumidoras</translation>
    </message>
    <message>
        <source>Pedidos de Clientes</source>
        <translation>Pedidos de Clientes</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>OP Mãe %1</source>
        <translation>OP Madre %1</translation>
    </message>
    <message>
        <source>Pesquisa: %1</source>
        <translation>Búsqueda: %1</translation>
    </message>
    <message>
        <source>Relatório de Recall</source>
        <translation>Informe de Recall</translation>
    </message>
    <message>
        <source>Período: %1 a %2</source>
        <translation>Período: %1 a %2</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Lote Abate, Lote Produto ou Etiqueta:</source>
        <translation>Lote de Faena, Lote de Producto o Etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Recall: abate de</source>
        <translation>Recall: faena del</translation>
    </message>
    <message>
        <source>a</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Relatório de &amp;Recall</source>
        <translation>Informe de &amp;Recall</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Planilha (*.xlsx)</source>
        <translation>Planilla (*.xlsx)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible crear el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Rastrear</source>
        <translation>Rastrear</translation>
    </message>
    <message>
        <source>Rastrear a OP: lotes de abate, recepções, lotes produzidos, OPs e pedidos</source>
        <translation>Rastrear la OP: lotes de faena, recepciones, lotes producidos, OPs y pedidos</translation>
    </message>
    <message>
        <source>Grave a OP antes de rastreá-la.</source>
        <translation>Grabe la OP antes de rastrearla.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Rastrear</source>
        <translation>Rastrear</translation>
    </message>
    <message>
        <source>Rastrear a OP ou pesquisar um lote ou etiqueta</source>
        <translation>Rastrear la OP o buscar un lote o etiqueta</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_Rastreio</name>
    <message>
        <source>%1 cx · %2 kg</source>
        <translation>%1 bx · %2 kg</translation>
    </message>
    <message>
        <source>OP %1</source>
        <translation>PO %1</translation>
    </message>
    <message>
        <source>Ordem Venda %1</source>
        <translation>Sales Order %1</translation>
    </message>
    <message>
        <source>Pedido %1</source>
        <translation>Customer Order %1</translation>
    </message>
    <message>
        <source>Lote Abate %1</source>
        <translation>Slaughter Lot %1</translation>
    </message>
    <message>
        <source>Etiqueta %1</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade %1</source>
        <translation>Traceability Label %1</translation>
    </message>
    <message>
        <source>Lote Produto %1</source>
        <translation>Product Lot %1</translation>
    </message>
    <message>
        <source>Lote Rastreado %1</source>
        <translation>Traced Lot %1</translation>
    </message>
    <message>
        <source>Usou</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Produziu</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Consumiu produto da OP %1</source>
        <translation>Consumed product of PO %1</translation>
    </message>
    <message>
        <source>Nenhuma OP usou ou produziu.</source>
        <translation>No order used or made it.</translation>
    </message>
    <message>
        <source>Lote ou etiqueta não encontrado.</source>
        <translation>Lot or label not found.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Rastreamento</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>%1 cabeças</source>
        <translation>%1 head</translation>
    </message>
    <message>
        <source>Recepção %1</source>
        <translation>Reception %1</translation>
    </message>
    <message>
        <source>Procedência: %1</source>
        <translation>Origin: %1</translation>
    </message>
    <message>
        <source>Destino Abate: %1</source>
        <translation>Slaughter Destination: %1</translation>
    </message>
    <message>
        <source>Lotes de Abate</source>
        <translation>Slaughter Lots</translation>
    </message>
    <message>
        <source>Recepções</source>
        <translation>Receptions</translation>
    </message>
    <message>
        <source>Procedências</source>
        <translation>Origins</translation>
    </message>
    <message>
        <source>OPs Fornecedoras</source>
        <translation>Supplying Orders</translation>
    </message>
    <message>
        <source>Etiquetas sem item</source>
        <translation>Labels without item</translation>
    </message>
    <message>
        <source>via OP %1</source>
        <translation>via PO %1</translation>
    </message>
    <message>
        <source>Lotes de Produto e Etiquetas</source>
        <translation>Product Lots and Labels</translation>
    </message>
    <message>
        <source>OPs Consumidoras</source>
        <translation>Consuming Orders</translation>
    </message>
    <message>
        <source>Pedidos de Clientes</source>
        <translation>Customer Orders</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>OP Mãe %1</source>
        <translation>Mother PO %1</translation>
    </message>
    <message>
        <source>Pesquisa: %1</source>
        <translation>Search: %1</translation>
    </message>
    <message>
        <source>Relatório de Recall</source>
        <translation>Recall Report</translation>
    </message>
    <message>
        <source>Período: %1 a %2</source>
        <translation>Period: %1 to %2</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Lote Abate, Lote Produto ou Etiqueta:</source>
        <translation>Slaughter Lot, Product Lot or Label:</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Recall: abate de</source>
        <translation>Recall: slaughtered from</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Relatório de &amp;Recall</source>
        <translation>&amp;Recall Report</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Planilha (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;.</source>
        <translation>The file &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Rastrear</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Rastrear a OP: lotes de abate, recepções, lotes produzidos, OPs e pedidos</source>
        <translation>Trace the order: slaughter lots, receptions, lots made, orders and customer orders</translation>
    </message>
    <message>
        <source>Grave a OP antes de rastreá-la.</source>
        <translation>Save the order before tracing it.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Rastrear</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Rastrear a OP ou pesquisar um lote ou etiqueta</source>
        <translation>Trace the order or search a lot or label</translation>
    </message>
</context>
</TS>

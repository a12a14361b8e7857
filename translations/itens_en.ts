<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Production Order Items</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Production Priority</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Quantity to Produce</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Customer Order</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Add Counter-mark</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Counter-mark</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Print Production Date</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Label  Date</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Print Expiry</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf-life Days</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Print Traceability</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Logistics Code</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Label Registration</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Print slaughter date on production output for reprocessing orders</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Freezing Days</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Deboning Traceability Factor</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Minimum Weight</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Min. Pieces</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Max. Pieces</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Assign Address Automatically</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generate automatic consumption in another Production Order</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Destination Production Line</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Destination Process</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generate Pallet label</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Boxes Produced</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Produced</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generate a separate Pallet for simultaneous production</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Standard Tare</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Tertiary</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Change Tare</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Additional Parameters</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Standard Front Label Layout</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Secondary Front Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Internal Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Secondary Internal Label Layout</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Reprocessing Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Pallet Label Layout</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Label Layouts</translation>
    </message>
    <message>
        <source>Operação não permitida! </source>
        <translation>Operation not allowed! </translation>
    </message>
    <message>
        <source>A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>The line in the product registry is not of origin Offal, Hanging, Sausages or Industrialised.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>Product not registered for the yield family! Check the product or line registry.</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No line origin registered for line: </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not on this sales order!</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>Operation not Allowed!</translation>
    </message>
    <message>
        <source>Ordem de Venda Expedida.</source>
        <translation>Sales Order Shipped.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>Attention! The Product field is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Customer order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>ATTENTION! The customer order has no more quantity to produce for this product. Please check.</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>Language not registered for this Product! Check the Product Registry.</translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>Invalid label layout!</translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>Pallet Label Layout (</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>Update the Traceability field?</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> belongs to an export line: the Sales Order is required for production!</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Unit Conversion</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Technical Sheet</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>The sales order is required! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>The product is required! </translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>Attention! Chamber not found or not of the connected Company. Please check!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>Chamber code not registered in the system!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>Attention! Enter a Chamber!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>Attention! The Chamber is required!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: </source>
        <translation>Address not registered in the system or not in the production store: </translation>
    </message>
    <message>
        <source> configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation> set on the production line, or not active! Check!</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Limpar Seleção</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>Attention! Only the Shifts of the Production Order can be changed.</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>Select the item(s) to delete!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Some item(s) were not deleted: they are already produced.!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>ATTENTION!  The Counter-mark is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>ATTENTION!  The production priority is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto "</source>
        <translation>ATTENTION! A product "</translation>
    </message>
    <message>
        <source>" com a prioridade "</source>
        <translation>" with priority "</translation>
    </message>
    <message>
        <source>" cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>" already exists on this production order. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Minimum pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Maximum pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Minimum Weight Limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Maximum Weight Limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Label Date! The date must be on or after the Slaughter Date.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Production Date! The date must be on or after the Slaughter Date.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>Attention! Pallet labels cannot be printed on a Production Line with Slaughter Lot Control on!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>Attention! Pallet Label is ticked but the production quantity is missing!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>Attention! Assign Address Automatically is ticked but the Address is missing!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>Attention! An Address is entered but Assign Address Automatically is not ticked!</translation>
    </message>
    <message>
        <source>Atenção! Informe valor maior que zero no campo "Quantidade a Produzir"!</source>
        <translation>Attention! Enter a value above zero in "Quantity to Produce"!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: "</source>
        <translation>ATTENTION!  The Address cannot be used: it is blocked for the Reason: "</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( </source>
        <translation>The Label Date cannot be more than ( </translation>
    </message>
    <message>
        <source>) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>) days after the Production Date, as set on the Production Line. Check! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba "Layout Etiquetas"</source>
        <translation>Attention! Enter the Language on the "Label Layouts" tab</translation>
    </message>
    <message>
        <source> Operação não permitida!&#xd;É necessário cadastrar o idioma </source>
        <translation> Operation not allowed!&#xd;Register the language </translation>
    </message>
    <message>
        <source> no cadastro de produtos.</source>
        <translation> in the product registry.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (</source>
        <translation>No Production Distribution registered for company (</translation>
    </message>
    <message>
        <source>Acesse os cadastros de "Ordem de Venda" e "Distribuição de Produção de Venda" para poder continuar.</source>
        <translation>Open the "Sales Order" and "Sales Production Distribution" registries to continue.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (</source>
        <translation>The quantity distributed on the Sales Order (</translation>
    </message>
    <message>
        <source>) é menor do que a quantidade a produzir informada(</source>
        <translation>) is less than the quantity to produce entered(</translation>
    </message>
    <message>
        <source>Ordem Venda (</source>
        <translation>Sales Order (</translation>
    </message>
    <message>
        <source>) está utilizando o Pré-Pagamento como "Produção" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>) uses Pre-payment by "Production" and has no advance payment order linked!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como "Produção" e o valor referente ao Adiantamento pago não corresponde aos </source>
        <translation>Destination Sales Order uses Pre-payment by "Production" and the Advance paid does not match the </translation>
    </message>
    <message>
        <source>% conforme condição de pagamento! Valor Adiantamento Calculado R$</source>
        <translation>% of the payment condition! Calculated Advance R$</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$</source>
        <translation> Advance Paid R$</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir </source>
        <translation>Attention! The sum of the Items to Produce </translation>
    </message>
    <message>
        <source>, não pode ser maior que </source>
        <translation>, cannot be above </translation>
    </message>
    <message>
        <source> Informado na contra marca! </source>
        <translation> entered on the counter-mark! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item's product differs from the counter-mark's product! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item's Sales Order differs from the counter-mark's! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!&#xd;Programado: </source>
        <translation>The quantity to produce exceeds the quantity scheduled for this Sales Order!&#xd;Scheduled: </translation>
    </message>
    <message>
        <source> A Programar: </source>
        <translation> To Schedule: </translation>
    </message>
    <message>
        <source>Não é possível alterar a "Ordem de Venda", pois já existem itens Produzidos !!!</source>
        <translation>The "Sales Order" cannot change: items are already Produced !!!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Product not registered. Enter a product for the production order.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: &#xd;
Verifique o cadastro de produtos.</source>
        <translation>Operation not allowed. This product is blocked: &#xd;
Check the product registry.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Attention: Quantity to produce below the Quantity produced! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not on this sales order!</translation>
    </message>
    <message>
        <source>Operação não Permitida!&#xd;
Ordem de Venda Expedida.</source>
        <translation>Operation not Allowed!&#xd;
Sales Order Shipped.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>The Logistics Code can only be 0 to 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro "Imprime data abate na saída da produção para ordens de reprocesso" , pois existem  </source>
        <translation>The setting "Print slaughter date on production output for reprocessing orders" cannot change: there are  </translation>
    </message>
    <message>
        <source> peças produzidas.</source>
        <translation> pieces produced.</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;
Informe uma data de produção maior ou igual a </source>
        <translation>Operation not allowed!&#xd;
Enter a production date on or after </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (programming date less </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> days)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>Attention! Standard Front Label Layout missing! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>Pallet Label Layout (</translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação "Agrupada por Lote". Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>Attention! This product moves stock "Grouped by Lot". Tick "Generate Pallet label" in the additional parameters. Check!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>A Secondary Front Label Layout needs a Standard Front Label Layout! Please check! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The Secondary Front Label Layout cannot be the Standard one! Please check! </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto </source>
        <translation>OPERATION NOT ALLOWED! Product </translation>
    </message>
    <message>
        <source> não possui nenhum item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> has no item set as "Raw Material" in its Technical Sheet. Please check.</translation>
    </message>
    <message>
        <source> possui mais de um item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> has more than one item set as "Raw Material" in its Technical Sheet. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Production Line is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Process is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Process is not set for Automatic Input. Please check.</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> belongs to an export line: the Sales Order is required for production!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Customer order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (</source>
        <translation>ATTENTION! The quantity to produce cannot exceed the customer order's quantity (</translation>
    </message>
    <message>
        <source>). Por favor verifique.</source>
        <translation>). Please check.</translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>This Production  line needs the Raw Material first</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba "Matéria Prima"</source>
        <translation>Attention! This order needs a Slaughter Lot on the "Raw Material" tab</translation>
    </message>
    <message>
        <source>&#xd;Deseja informar Lote Abate para a Matéria-Prima </source>
        <translation>&#xd;Enter the Slaughter Lot for Raw Material </translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> Delete not allowed: item already produced!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> Delete not allowed: internal labels were printed!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Ítems Orden de Producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Prioridad Producción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Cantidad a Producir</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Agregar Contramarca</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Contramarca</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Imprime Fecha de Producción</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Fecha  Etiqueta</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Imprime Validez</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Fecha de Vencimiento</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Imprime Trazabilidad</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Código Logística</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Registro Rótulo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Imprime fecha de faena en la salida de producción para órdenes de reproceso</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Días de Congelamiento</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Factor Trazabilidad Desposte</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Peso Mínimo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso Máximo</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Cant. Mínima Piezas</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Cant. Máxima Piezas</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Ubicar Automáticamente</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generar consumo automático en otra Orden de Producción</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Línea Producción Destino</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Proceso Destino</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generar etiqueta Pallet</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Cajas Producidas</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Producidos</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generar Pallet distinto en los casos de producción simultánea</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Tara Estándar</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primaria</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Terciaria</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Modificar Tara</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Diseño Etiqueta Frontal Estándar</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Diseño Etiqueta Frontal Secundario</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Diseño Etiqueta Interna</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Diseño Etiq. Interna Secundaria</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Diseño Reproceso</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Diseño Etiqueta Pallet</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Diseño Etiquetas</translation>
    </message>
    <message>
        <source>Operação não permitida! </source>
        <translation>¡Operación no permitida! </translation>
    </message>
    <message>
        <source>A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>La línea informada en el registro del producto no es de origen Menudencias, Colgado, Embutidos e Industrializados.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique el registro de producto o línea.</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No existe origen de línea registrado para la línea: </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>¡El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>Ordem de Venda Expedida.</source>
        <translation>Orden de Venta Despachada.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>¡Atención! ¡Es necesario informar el campo Producto!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El pedido no tiene más cantidad a producir para este producto. Por favor verifique.</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>¡Idioma no registrado para este Producto! Verifique el Registro de Productos.</translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>¡Diseño de etiqueta Inválido!</translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>¡El Diseño Etiqueta Pallet (</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>¿Desea actualizar el campo Trazabilidad?</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> pertenece a una línea de exportación, ¡es obligatorio informar la Orden de Venta para la producción!</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Conversión de Unidades</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Ficha Técnica</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>¡Es Necesario informar la orden de venta! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>¡Es Necesario informar el producto! </translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>¡Atención! Cámara no encontrada o no pertenece a la Empresa conectada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>¡Código de Cámara no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>¡Atención! ¡Informe una Cámara!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>¡Atención! ¡Es necesario informar la Cámara!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: </source>
        <translation>Ubicación no registrada en el sistema o no pertenece al depósito de producción: </translation>
    </message>
    <message>
        <source> configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation> configurado en la línea de producción o no está activa! ¡Verifique!</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Limpar Seleção</source>
        <translation>Limpiar Selección</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>¡Atención! Solo es posible modificar los Turnos informados en la Orden de Producción.</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>¡Es necesario seleccionar el(los) ítem(s) a excluir!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea excluir el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Algún(os) ítem(s) no fueron excluido(s), pues ya están producidos.!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la Contramarca. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la prioridad de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto "</source>
        <translation>¡ATENCIÓN! Ya existe un producto "</translation>
    </message>
    <message>
        <source>" com a prioridade "</source>
        <translation>" con la prioridad "</translation>
    </message>
    <message>
        <source>" cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>" registrado para esta orden de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad mínima de piezas no informada en la Pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad máxima de piezas no informada en la Pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite Peso Mínimo no informado en la Pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite Peso Máximo no informado en la Pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha Etiqueta inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>¡Atención! ¡No es posible utilizar impresión de etiqueta Pallet en una Línea de Producción con el Control de Lote de Faena activo!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>¡Atención! ¡Se marcó generar Etiqueta Pallet pero no se informó la cantidad de producción!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>¡Atención! ¡Se marcó Ubicar Automáticamente pero no se informó la Ubicación!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>¡Atención! ¡Se informó la Ubicación pero no se marcó Ubicar Automáticamente!</translation>
    </message>
    <message>
        <source>Atenção! Informe valor maior que zero no campo "Quantidade a Produzir"!</source>
        <translation>¡Atención! ¡Informe un valor mayor que cero en el campo "Cantidad a Producir"!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: "</source>
        <translation>¡ATENCIÓN!  La Ubicación no puede utilizarse porque está bloqueada por el Motivo: "</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( </source>
        <translation>¡La Fecha Etiqueta no puede ser mayor que ( </translation>
    </message>
    <message>
        <source>) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>) días de la Fecha de Producción, según lo parametrizado en la Línea de Producción. ¡Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba "Layout Etiquetas"</source>
        <translation>¡Atención! Informe el Idioma en la pestaña "Diseño Etiquetas"</translation>
    </message>
    <message>
        <source> Operação não permitida!&#xd;É necessário cadastrar o idioma </source>
        <translation> ¡Operación no permitida!&#xd;Es necesario registrar el idioma </translation>
    </message>
    <message>
        <source> no cadastro de produtos.</source>
        <translation> en el registro de productos.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (</source>
        <translation>No existe Distribución de Producción registrada para la empresa (</translation>
    </message>
    <message>
        <source>Acesse os cadastros de "Ordem de Venda" e "Distribuição de Produção de Venda" para poder continuar.</source>
        <translation>Acceda a los registros de "Orden de Venta" y "Distribución de Producción de Venta" para poder continuar.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (</source>
        <translation>La cantidad distribuida en la Orden de Venta (</translation>
    </message>
    <message>
        <source>) é menor do que a quantidade a produzir informada(</source>
        <translation>) es menor que la cantidad a producir informada(</translation>
    </message>
    <message>
        <source>Ordem Venda (</source>
        <translation>Orden Venta (</translation>
    </message>
    <message>
        <source>) está utilizando o Pré-Pagamento como "Produção" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>) utiliza el Prepago como "Producción" y no tiene una orden de pago de anticipo vinculada!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como "Produção" e o valor referente ao Adiantamento pago não corresponde aos </source>
        <translation>Orden Venta de Destino, utiliza el Prepago como "Producción" y el valor del Anticipo pagado no corresponde al </translation>
    </message>
    <message>
        <source>% conforme condição de pagamento! Valor Adiantamento Calculado R$</source>
        <translation>% según la condición de pago! Valor Anticipo Calculado R$</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$</source>
        <translation> Valor Anticipo Pagado R$</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir </source>
        <translation>¡Atención! La Suma de los Ítems a Producir </translation>
    </message>
    <message>
        <source>, não pode ser maior que </source>
        <translation>, no puede ser mayor que </translation>
    </message>
    <message>
        <source> Informado na contra marca! </source>
        <translation> Informado en la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡El producto informado en el ítem es diferente del producto de la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡La Orden de Venta informada en el ítem es diferente de la de la contramarca! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!&#xd;Programado: </source>
        <translation>¡La cantidad a producir superó la cantidad programada para esta Orden de Venta!&#xd;Programado: </translation>
    </message>
    <message>
        <source> A Programar: </source>
        <translation> A Programar: </translation>
    </message>
    <message>
        <source>Não é possível alterar a "Ordem de Venda", pois já existem itens Produzidos !!!</source>
        <translation>No es posible modificar la "Orden de Venta", pues ya existen ítems Producidos !!!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Producto no registrado. Informe un producto para incluir en la orden de producción.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: &#xd;
Verifique o cadastro de produtos.</source>
        <translation>Operación no permitida. Este producto está bloqueado: &#xd;
Verifique el registro de productos.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Atención: ¡Cantidad a producir menor que la Cantidad producida! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida!&#xd;
Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!&#xd;
Orden de Venta Despachada.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>¡El valor del Campo Código Logística solo puede ser de 0 a 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro "Imprime data abate na saída da produção para ordens de reprocesso" , pois existem  </source>
        <translation>No se permite modificar el parámetro "Imprime fecha de faena en la salida de producción para órdenes de reproceso" , pues existen  </translation>
    </message>
    <message>
        <source> peças produzidas.</source>
        <translation> piezas producidas.</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;
Informe uma data de produção maior ou igual a </source>
        <translation>¡Operación no permitida!&#xd;
Informe una fecha de producción mayor o igual a </translation>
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
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>¡Atención! ¡Diseño Etiqueta Frontal Estándar no informado! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>¡El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>¡El Diseño Etiqueta Pallet (</translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação "Agrupada por Lote". Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>¡Atención! Este producto está configurado para generar movimiento "Agrupado por Lote". Es obligatorio marcar generar etiqueta pallet en los parámetros adicionales. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No se permite informar el Diseño Frontal Secundario sin informar el Diseño Frontal Estándar! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No se permite informar el Diseño Frontal Secundario igual al Diseño Frontal Estándar! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto </source>
        <translation>¡OPERACIÓN NO PERMITIDA! El Producto </translation>
    </message>
    <message>
        <source> não possui nenhum item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> no tiene ningún ítem configurado como "Materia Prima" en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source> possui mais de um item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> tiene más de un ítem configurado como "Materia Prima" en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar la Línea Producción Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>¡Operación no permitida! El Proceso Destino informado no está configurado como Entrada Automática. Por favor verifique.</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> pertenece a una línea de exportación, ¡es obligatorio informar la Orden de Venta para la producción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (</source>
        <translation>¡ATENCIÓN! La cantidad a producir no puede ser mayor que la cantidad encargada del pedido (</translation>
    </message>
    <message>
        <source>). Por favor verifique.</source>
        <translation>). Por favor verifique.</translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>Para esta línea  de Producción es Necesario informar Primero la Materia Prima</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba "Matéria Prima"</source>
        <translation>¡Atención! Para esta OP es obligatorio informar Lote de Faena en la Pestaña "Materia Prima"</translation>
    </message>
    <message>
        <source>&#xd;Deseja informar Lote Abate para a Matéria-Prima </source>
        <translation>&#xd;¿Desea informar Lote de Faena para la Materia Prima </translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> ¡Exclusión no permitida, ítem ya producido!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> ¡Exclusión no permitida, existen etiquetas internas impresas!</translation>
    </message>
</context>
</TS>

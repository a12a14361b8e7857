<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Programação da Produção</source>
        <translation>Programación de la Producción</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>Es necesario informar la Factura de Salida.</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>¡Atención! ¡Esta factura ya está registrada para esta O.P.!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>Es necesario informar la Factura de Entrada.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>Es necesario informar el Tipo de Retorno</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>¡Es necesario informar la entidad tercera!</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>¡Es necesario informar las Facturas de Remesa!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>El Layout informado no posee los parámetros necesarios para este proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : %1'!'</source>
        <translation>¡Error al formatear campo del archivo! Verifique el Layout de Exportación : %1'!'</translation>
    </message>
    <message>
        <source>Falha ao enviar a etiqueta para a impressora: </source>
        <translation>Falla al enviar la etiqueta a la impresora: </translation>
    </message>
    <message>
        <source>o comando lp não terminou em %1 segundos</source>
        <translation>el comando lp no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>o comando lp terminou com o código %1</source>
        <translation>el comando lp terminó con el código %1</translation>
    </message>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>¡Atención! ¡Esta operación alterará la tara de la caja de todos los registros seleccionados! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>¡Proceso de alteración de la Tara Caja Concluido!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: </source>
        <translation>Falla al actualizar la tara de los ítems seleccionados. Error: </translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Tipo Retorno</source>
        <translation>Tipo Retorno</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Cód. Material</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Tipo Costo</translation>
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
        <source>Documento...</source>
        <translation>Documento...</translation>
    </message>
    <message>
        <source>Pesquisar o documento da linha</source>
        <translation>Buscar el documento de la línea</translation>
    </message>
    <message>
        <source>Itens da Nota</source>
        <translation>Ítems de la Factura</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Imprime Etiqueta de Identificación</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Alterar Tara de la Caja</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Detalles Programación de Producción - Tara</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancelar Alteración Tara</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirmar Alteración Tara</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Tara de la Caja</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Limpiar Contenido</translation>
    </message>
</context>
</TS>

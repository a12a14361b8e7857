<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción! Empleado sin permiso, verifique el Registro del Empleado.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción!</translation>
    </message>
    <message>
        <source>O.P </source>
        <translation>O.P </translation>
    </message>
    <message>
        <source> aguardando aprovação!</source>
        <translation> esperando aprobación!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>¡Es Necesario Reabrir la Digitación de los Consumos!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; </source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; </translation>
    </message>
    <message>
        <source> &lt;&lt; está fechada.</source>
        <translation> &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source> &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation> &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation> &lt;&lt; ya está cerrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Menor que la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Diferente de la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! Recolección de Muestras pendiente, verifique el registro de Lotes de Separación</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia </source>
        <translation>La Orden de Producción no puede ser reabierta pues el costo del día </translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia </source>
        <translation>La Orden de Producción no puede ser finalizada pues el costo del día </translation>
    </message>
    <message>
        <source> foi fechado. Entre em contato com a área de custos!</source>
        <translation> fue cerrado. ¡Contacte al área de costos!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicar con los WebHooks </translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de </source>
        <translation>No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de </translation>
    </message>
    <message>
        <source> dias! Verifique no cadastro de Linha de Produção!</source>
        <translation> días! ¡Verifique en el registro de Línea de Producción!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>¡Atención! La(s) Orden(es) de Producción </translation>
    </message>
    <message>
        <source> selecionadas já estão abertas. Por favor, verifique!</source>
        <translation> seleccionadas ya están abiertas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation> seleccionadas ya están cerradas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>¡Es Necesario Finalizar la Orden de Producción!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>¡No hay stock disponible para algunos insumos consumidos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>¡Orden de producción inválida !</translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> ya está(n) cerrada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> ya está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> no está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Finalizar!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Cerrar!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>¿Desea Finalizar la(s) Orden(es) de Producción? </translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea Cerrar la(s) Orden(es) de Producción seleccionada(s) ?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea Reabrir la(s) Orden(es) de Producción seleccionada(s) ?</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>¿Desea generar el Consumo Teórico?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>¡Consumo Teórico generado con éxito!</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; </source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; </translation>
    </message>
    <message>
        <source> não está Liberada.</source>
        <translation> no está Liberada.</translation>
    </message>
    <message>
        <source> &lt;&lt; está fechada.</source>
        <translation> &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source> &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation> &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido </source>
        <translation>¡Atención! ¡Faltan ítems por clasificar! Se consumió </translation>
    </message>
    <message>
        <source> do produto origem e gerado </source>
        <translation> del producto origen y se generó </translation>
    </message>
    <message>
        <source> Kg dos produtos destino! Verifique</source>
        <translation> Kg de los productos destino! Verifique</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>¡Es Necesario Informar una Fecha de Finalización para la Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>¡Atención! ¡La fecha del cierre no puede ser menor que el último cierre parcial!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>¡Operación no permitida! El cierre anterior no está cerrado.</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de Encerramento!</source>
        <translation>¡Atención! ¡Informe la fecha de Cierre!</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>¡Atención! ¡Solo se permite informar el último día del mes para un cierre en Elaboración!</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>¡Atención! ¡Cierre ya informado para este mes!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene producción!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>¡Atención! ¡Esta O.P. tiene Entrada de Producción con Fecha de Movimiento superior a la Fecha de Cierre!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>¡Atención! ¡Ya existe un cierre posterior!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene un cierre parcial!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Ya se finalizaron los Consumos de Insumos!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>¡Atención! ¡El costo ya fue cerrado para este período!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Ya se cerraron los Consumos de Insumos!</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de </source>
        <translation>No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de </translation>
    </message>
    <message>
        <source> dias! Verifique no cadastro de Linha de Produção!</source>
        <translation> días! ¡Verifique en el registro de Línea de Producción!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>¿Desea Finalizar la Orden de Producción? </translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção </source>
        <translation>¿Desea Cerrar la Orden de Producción </translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção </source>
        <translation>¿Desea Reabrir la Orden de Producción </translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>¡Atención! Existen ítems de retorno de procesamiento externo sin el Tipo Consumo. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>"¡Operación no permitida! ¡Ya existe un pesaje registrado para este producto en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>¡Operación no permitida! ¡Antes de informar las Piezas Producidas debe informarse la Cantidad Producida!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>¡Es obligatorio informar el Turno de Producción!</translation>
    </message>
    <message>
        <source>Produção Manual</source>
        <translation>Producción Manual</translation>
    </message>
    <message>
        <source>Produção Automática</source>
        <translation>Producción Automática</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Materia Prima Consumida</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Cantidad Producida</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Piezas Producidas</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Turno Producción</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Fecha Etiqueta / Producción</translation>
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
        <source>A Produzir</source>
        <translation>Por Producir</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumido</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Ítems Producidos</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Orden Producción Fecha Finalización</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Fecha del último movimiento de producción de esta O.P.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>¡Es Necesario Informar una Fecha de Finalización para la Orden de Producción!</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Programación Orden Producción - Cierre</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>En Elaboración</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Cierres</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre Costos</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>¿Desea cerrar la Orden de Producción?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>¿Desea Eliminar el Cierre?</translation>
    </message>
</context>
</TS>

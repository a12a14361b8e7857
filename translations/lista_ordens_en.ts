<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generate Consumption</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Production Control</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copy a P.O.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Deseja excluir a OP Mãe </source>
        <translation>Do you want to delete the mother PO </translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finish the Consumption of Inputs</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the PO for Production</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ew Mother PO</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Customer-order production</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TWeekPlanner</name>
    <message>
        <source>O movimento deixa acima da capacidade:</source>
        <translation>The move puts above capacity:</translation>
    </message>
    <message>
        <source>antes</source>
        <translation>before</translation>
    </message>
    <message>
        <source>depois</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>Do you want to go on?</translation>
    </message>
    <message>
        <source>Capacidade inválida: informe somente números e &quot;%1&quot; como separador decimal.</source>
        <translation>Invalid capacity: type digits only and &quot;%1&quot; as the decimal separator.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Desfazer Movimento</source>
        <translation>Undo Move</translation>
    </message>
    <message>
        <source>Desfazer o último movimento de cartões do plano (Ctrl+Z)</source>
        <translation>Undo the last move of cards on the plan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Imprimir Plano</source>
        <translation>Print Plan</translation>
    </message>
    <message>
        <source>Imprimir o plano das semanas visíveis da linha</source>
        <translation>Print the plan of the line's visible weeks</translation>
    </message>
    <message>
        <source>Capacidade da Linha</source>
        <translation>Line Capacity</translation>
    </message>
    <message>
        <source>Capacidade da linha por dia da semana e por data</source>
        <translation>Capacity of the line per weekday and per date</translation>
    </message>
    <message>
        <source>Exportar Plano para Excel</source>
        <translation>Export Plan to Excel</translation>
    </message>
    <message>
        <source>Exportar Plano</source>
        <translation>Export Plan</translation>
    </message>
    <message>
        <source>Planilha (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Não é possível desfazer o movimento:</source>
        <translation>The move cannot be undone:</translation>
    </message>
    <message>
        <source>A OP %1 não está mais no plano carregado.</source>
        <translation>Order %1 is no longer in the loaded plan.</translation>
    </message>
    <message>
        <source>A OP %1 foi excluída.</source>
        <translation>Order %1 was deleted.</translation>
    </message>
    <message>
        <source>A OP %1 foi fechada depois do movimento.</source>
        <translation>Order %1 was closed after the move.</translation>
    </message>
    <message>
        <source>A OP %1 foi encerrada depois do movimento.</source>
        <translation>Order %1 was ended after the move.</translation>
    </message>
    <message>
        <source>A OP %1 foi liberada depois do movimento.</source>
        <translation>Order %1 was released after the move.</translation>
    </message>
    <message>
        <source>A OP %1 foi alterada por outro usuário depois do movimento.</source>
        <translation>Order %1 was changed by another user after the move.</translation>
    </message>
    <message>
        <source>A linha não tem plano semanal.</source>
        <translation>The line has no week plan.</translation>
    </message>
</context>
<context>
    <name>pp::TF_CapacidadeLinha</name>
    <message>
        <source>Capacidade da Linha</source>
        <translation>Line Capacity</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>sem capacidade</source>
        <translation>no capacity</translation>
    </message>
    <message>
        <source>Exceções por data</source>
        <translation>Exceptions by date</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Incluir Exceção</source>
        <translation>Add Exception</translation>
    </message>
    <message>
        <source>Excluir Exceção</source>
        <translation>Delete Exception</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Informe a unidade da capacidade.</source>
        <translation>Type the capacity's unit.</translation>
    </message>
    <message>
        <source>A unidade da capacidade tem no máximo 6 caracteres.</source>
        <translation>The capacity's unit has at most 6 characters.</translation>
    </message>
    <message>
        <source>Data inválida na exceção: &quot;%1&quot; (use dd/mm/aaaa).</source>
        <translation>Invalid date in the exception: &quot;%1&quot; (use dd/mm/yyyy).</translation>
    </message>
    <message>
        <source>A data %1 aparece em mais de uma exceção.</source>
        <translation>The date %1 appears in more than one exception.</translation>
    </message>
</context>
</TS>

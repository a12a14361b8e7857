<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TWeekPlanner</name>
    <message>
        <source>O movimento deixa acima da capacidade:</source>
        <translation>El movimiento deja por encima de la capacidad:</translation>
    </message>
    <message>
        <source>antes</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>depois</source>
        <translation>después</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Capacidade inválida: informe somente números e &quot;%1&quot; como separador decimal.</source>
        <translation>Capacidad inválida: informe solamente números y &quot;%1&quot; como separador decimal.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Desfazer Movimento</source>
        <translation>Deshacer Movimiento</translation>
    </message>
    <message>
        <source>Desfazer o último movimento de cartões do plano (Ctrl+Z)</source>
        <translation>Deshacer el último movimiento de tarjetas del plan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Imprimir Plano</source>
        <translation>Imprimir Plan</translation>
    </message>
    <message>
        <source>Imprimir o plano das semanas visíveis da linha</source>
        <translation>Imprimir el plan de las semanas visibles de la línea</translation>
    </message>
    <message>
        <source>Capacidade da Linha</source>
        <translation>Capacidad de la Línea</translation>
    </message>
    <message>
        <source>Capacidade da linha por dia da semana e por data</source>
        <translation>Capacidad de la línea por día de la semana y por fecha</translation>
    </message>
    <message>
        <source>Exportar Plano para Excel</source>
        <translation>Exportar Plan a Excel</translation>
    </message>
    <message>
        <source>Exportar Plano</source>
        <translation>Exportar Plan</translation>
    </message>
    <message>
        <source>Planilha (*.xlsx)</source>
        <translation>Planilla (*.xlsx)</translation>
    </message>
    <message>
        <source>Não é possível desfazer o movimento:</source>
        <translation>No es posible deshacer el movimiento:</translation>
    </message>
    <message>
        <source>A OP %1 não está mais no plano carregado.</source>
        <translation>La OP %1 ya no está en el plan cargado.</translation>
    </message>
    <message>
        <source>A OP %1 foi excluída.</source>
        <translation>La OP %1 fue eliminada.</translation>
    </message>
    <message>
        <source>A OP %1 foi fechada depois do movimento.</source>
        <translation>La OP %1 fue cerrada después del movimiento.</translation>
    </message>
    <message>
        <source>A OP %1 foi encerrada depois do movimento.</source>
        <translation>La OP %1 fue finalizada después del movimiento.</translation>
    </message>
    <message>
        <source>A OP %1 foi liberada depois do movimento.</source>
        <translation>La OP %1 fue liberada después del movimiento.</translation>
    </message>
    <message>
        <source>A OP %1 foi alterada por outro usuário depois do movimento.</source>
        <translation>La OP %1 fue modificada por otro usuario después del movimiento.</translation>
    </message>
    <message>
        <source>A linha não tem plano semanal.</source>
        <translation>La línea no tiene plan semanal.</translation>
    </message>
</context>
<context>
    <name>pp::TF_CapacidadeLinha</name>
    <message>
        <source>Capacidade da Linha</source>
        <translation>Capacidad de la Línea</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>sem capacidade</source>
        <translation>sin capacidad</translation>
    </message>
    <message>
        <source>Exceções por data</source>
        <translation>Excepciones por fecha</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Incluir Exceção</source>
        <translation>Incluir Excepción</translation>
    </message>
    <message>
        <source>Excluir Exceção</source>
        <translation>Eliminar Excepción</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Informe a unidade da capacidade.</source>
        <translation>Informe la unidad de la capacidad.</translation>
    </message>
    <message>
        <source>A unidade da capacidade tem no máximo 6 caracteres.</source>
        <translation>La unidad de la capacidad tiene como máximo 6 caracteres.</translation>
    </message>
    <message>
        <source>Data inválida na exceção: &quot;%1&quot; (use dd/mm/aaaa).</source>
        <translation>Fecha inválida en la excepción: &quot;%1&quot; (use dd/mm/aaaa).</translation>
    </message>
    <message>
        <source>A data %1 aparece em mais de uma exceção.</source>
        <translation>La fecha %1 aparece en más de una excepción.</translation>
    </message>
</context>
</TS>

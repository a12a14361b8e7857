<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Matéria-Prima (kg)</source>
        <translation>Materia Prima (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Productos (kg)</translation>
    </message>
    <message>
        <source>Perda (kg)</source>
        <translation>Pérdida (kg)</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Tolerância da Linha</source>
        <translation>Tolerancia de la Línea</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido (kg)</source>
        <translation>Producido (kg)</translation>
    </message>
    <message>
        <source>Rendimento %</source>
        <translation>Rendimiento %</translation>
    </message>
    <message>
        <source>Esperado %</source>
        <translation>Esperado %</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoMotivoRendimento</name>
    <message>
        <source>Rendimento fora da Tolerância</source>
        <translation>Rendimiento fuera de la Tolerancia</translation>
    </message>
    <message>
        <source>O rendimento da Ordem de Produção %1 está fora da tolerância da linha.</source>
        <translation>El rendimiento de la Orden de Producción %1 está fuera de la tolerancia de la línea.</translation>
    </message>
    <message>
        <source>Matéria-Prima (kg)</source>
        <translation>Materia Prima (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Productos (kg)</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Tolerância da Linha</source>
        <translation>Tolerancia de la Línea</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Informe o motivo do rendimento fora da tolerância.</source>
        <translation>Informe el motivo del rendimiento fuera de la tolerancia.</translation>
    </message>
    <message>
        <source>Descreva o motivo na observação.</source>
        <translation>Describa el motivo en la observación.</translation>
    </message>
    <message>
        <source>Matéria-prima fora do padrão</source>
        <translation>Materia prima fuera del estándar</translation>
    </message>
    <message>
        <source>Falha na pesagem</source>
        <translation>Falla en el pesaje</translation>
    </message>
    <message>
        <source>Erro de apontamento da produção</source>
        <translation>Error en el registro de la producción</translation>
    </message>
    <message>
        <source>Quebra ou parada de equipamento</source>
        <translation>Avería o parada de equipo</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>pp::TF_RendimentoLinha</name>
    <message>
        <source>Rendimento por Linha</source>
        <translation>Rendimiento por Línea</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exportar Excel</source>
        <translation>&amp;Exportar Excel</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>OPs</source>
        <translation>OPs</translation>
    </message>
    <message>
        <source>Matéria-Prima (kg)</source>
        <translation>Materia Prima (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Productos (kg)</translation>
    </message>
    <message>
        <source>Rendimento %</source>
        <translation>Rendimiento %</translation>
    </message>
    <message>
        <source>Esperado %</source>
        <translation>Esperado %</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>La fecha inicial no puede ser mayor que la fecha final.</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>Total do Período</source>
        <translation>Total del Período</translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Período: </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Emisión: </translation>
    </message>
    <message>
        <source>   Usuário: </source>
        <translation>   Usuario: </translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Nenhum registro no período.</source>
        <translation>Ningún registro en el período.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>MP (kg)</source>
        <translation>MP (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Productos (kg)</translation>
    </message>
    <message>
        <source>Rend. %</source>
        <translation>Rend. %</translation>
    </message>
    <message>
        <source>Esperado %</source>
        <translation>Esperado %</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Rendimento por Linha</source>
        <translation>Rendimiento por Línea</translation>
    </message>
    <message>
        <source>Rendimento planejado e real por linha e dia</source>
        <translation>Rendimiento planificado y real por línea y día</translation>
    </message>
</context>
</TS>

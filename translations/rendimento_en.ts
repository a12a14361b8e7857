<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Matéria-Prima (kg)</source>
        <translation>Raw Material (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Products (kg)</translation>
    </message>
    <message>
        <source>Perda (kg)</source>
        <translation>Loss (kg)</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Tolerância da Linha</source>
        <translation>Line Tolerance</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Produzido (kg)</source>
        <translation>Produced (kg)</translation>
    </message>
    <message>
        <source>Rendimento %</source>
        <translation>Yield %</translation>
    </message>
    <message>
        <source>Esperado %</source>
        <translation>Expected %</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducaoMotivoRendimento</name>
    <message>
        <source>Rendimento fora da Tolerância</source>
        <translation>Yield out of Tolerance</translation>
    </message>
    <message>
        <source>O rendimento da Ordem de Produção %1 está fora da tolerância da linha.</source>
        <translation>The yield of Production Order %1 is out of the line's tolerance.</translation>
    </message>
    <message>
        <source>Matéria-Prima (kg)</source>
        <translation>Raw Material (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Products (kg)</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Tolerância da Linha</source>
        <translation>Line Tolerance</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Informe o motivo do rendimento fora da tolerância.</source>
        <translation>Give the reason for the yield out of tolerance.</translation>
    </message>
    <message>
        <source>Descreva o motivo na observação.</source>
        <translation>Describe the reason in the remarks.</translation>
    </message>
    <message>
        <source>Matéria-prima fora do padrão</source>
        <translation>Raw material out of standard</translation>
    </message>
    <message>
        <source>Falha na pesagem</source>
        <translation>Weighing failure</translation>
    </message>
    <message>
        <source>Erro de apontamento da produção</source>
        <translation>Production recording error</translation>
    </message>
    <message>
        <source>Quebra ou parada de equipamento</source>
        <translation>Equipment failure or stop</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>pp::TF_RendimentoLinha</name>
    <message>
        <source>Rendimento por Linha</source>
        <translation>Yield by Line</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Exportar Excel</source>
        <translation>&amp;Export to Excel</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>OPs</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Matéria-Prima (kg)</source>
        <translation>Raw Material (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Products (kg)</translation>
    </message>
    <message>
        <source>Rendimento %</source>
        <translation>Yield %</translation>
    </message>
    <message>
        <source>Esperado %</source>
        <translation>Expected %</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>The start date cannot be after the end date.</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>Total do Período</source>
        <translation>Period Total</translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Issued: </translation>
    </message>
    <message>
        <source>   Usuário: </source>
        <translation>   User: </translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Nenhum registro no período.</source>
        <translation>No records in the period.</translation>
    </message>
</context>
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>MP (kg)</source>
        <translation>RM (kg)</translation>
    </message>
    <message>
        <source>Produtos (kg)</source>
        <translation>Products (kg)</translation>
    </message>
    <message>
        <source>Rend. %</source>
        <translation>Yield %</translation>
    </message>
    <message>
        <source>Esperado %</source>
        <translation>Expected %</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Rendimento por Linha</source>
        <translation>Yield by Line</translation>
    </message>
    <message>
        <source>Rendimento planejado e real por linha e dia</source>
        <translation>Planned and actual yield by line and day</translation>
    </message>
</context>
</TS>

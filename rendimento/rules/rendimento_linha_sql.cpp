/*
 * Holds the one statement behind the yield listing; the lateral fragment shared with the order
 * rules supplies each order's weights as rdt, and the outer select derives percentages from the
 * grouped sums.
 */
#include "rendimento/rules/rendimento_linha_sql.h"

#include "order/rules/rendimento_ordem_sql.h"

namespace pp::rendimento_linha_sql {

// The end date is compared as less than the next day, so a final date of 31/03 takes in orders at
// any hour of that day. Expected yield is weighted by raw material over the orders that have one,
// hence the filter in the divisor. nullif turns a zero divisor into null instead of an error.
// Grouping by id keeps lines with equal descriptions apart.
const char* const RendimentoLinha =
    "select /*PRG# 7173*/ x.id_linha_producao, x.descricao_linha, x.dia, x.ordens,\n"
    "       x.entrada, x.saida, round(100 * x.saida / nullif(x.entrada, 0), 3) rendimento,\n"
    "       x.esperado, round(100 * x.saida / nullif(x.entrada, 0), 3) - x.esperado variacao\n"
    "  from (select l.id_linha_producao, l.descricao descricao_linha, CAST(t.data_programacao AS date) dia,\n"
    "               count(*) ordens, sum(rdt.entrada_rendimento) entrada, sum(rdt.saida_rendimento) saida,\n"
    "               round(sum(rdt.entrada_rendimento * rdt.esperado_rendimento)\n"
    "                     / nullif(sum(rdt.entrada_rendimento) filter (where rdt.esperado_rendimento is not null), 0),\n"
    "                     3) esperado\n"
    "          from norda_pcp.linha_producao l\n"
    "          join norda_pcp.usuario_linha_producao u\n"
    "            on u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user)\n"
    "          join norda_pcp.tabela_pcp t on t.id_linha_producao = l.id_linha_producao\n"
    "           and t.data_programacao >= CAST(:DATA_INICIO AS date)\n"
    "           and t.data_programacao < CAST(:DATA_FINAL AS date) + 1\n"
    "           and t.situacao <> 'X'\n"
    PP_RENDIMENTO_ORDEM_LATERAL("t", "true")
    "         where l.ativa = 1 and l.tipo_processo in ('D', 'M', 'T')\n"
    "           and l.codigo_empresa in (select codigo_empresa from norda.empresas_permitidas)\n"
    "           and rdt.entrada_rendimento is not null\n"
    "         group by l.id_linha_producao, l.descricao, CAST(t.data_programacao AS date)) x\n"
    " order by x.descricao_linha, x.id_linha_producao, x.dia";

}  // namespace pp::rendimento_linha_sql

/*
 * Supplies the PostgreSQL statements that snapshot orders, find those the current transaction
 * inserted, and merge three history sources into one list. The snapshot is read by column name and
 * the others by position, so aliases and select order are both part of the contract with their
 * callers.
 */
#include "order/rules/historico_ordem_sql.h"

namespace pp::historico_ordem_sql {

// The lateral subquery returns at most the closure with the highest id, so several closures never
// multiply an order's row. With "left join ... on true" an order without closures stays, with both
// partial columns null.
const char* const Acompanhados =
    "select t.id_tabela_pcp, t.data_programacao, t.id_linha_producao, t.quantidade, t.situacao, t.liberado,\n"
    "       t.data_encerramento, t.data_fechamento,\n"
    "       e.data_encerramento as encerramento_parcial, e.data_fechamento as fechamento_parcial\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join lateral (select x.data_encerramento, x.data_fechamento\n"
    "                       from norda_pcp.tabela_pcp_encerramento x\n"
    "                      where x.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by x.id_tabela_pcp_encerramento desc\n"
    "                      limit 1) e on true\n"
    " where t.id_tabela_pcp = any(CAST(:IDS AS bigint[]))";

// xmin holds 32 bits while pg_current_xact_id() also counts the epoch, so the modulo by 2^32 cuts
// it to the same range: 4294967396 becomes 100. An update also stamps xmin, so the :LIMITE test is
// what keeps out older orders the transaction merely changed.
const char* const CriadasNaTransacao =
    "select t.id_tabela_pcp from norda_pcp.tabela_pcp t\n"
    " where t.id_tabela_pcp > CAST(:LIMITE AS bigint)\n"
    "   and CAST(CAST(t.xmin AS text) AS bigint) = CAST(CAST(pg_current_xact_id() AS text) AS bigint) % 4294967296\n"
    " order by t.id_tabela_pcp";

// An empty table gives 0 instead of null.
const char* const MaiorNumero = "select coalesce(max(id_tabela_pcp), 0) from norda_pcp.tabela_pcp";

// Periods E then S, with S ended, list as null to E, E to S and S to null; lag() supplies the
// earlier state. At equal times fonte puts releases first, then changes, then production, and id
// settles ties within a source.
const char* const DaOrdem =
    "select x.data_hora, x.usuario, x.campo, x.valor_anterior, x.valor_novo, x.acao, x.motivo\n"
    "  from (select h.data_hora, h.usuario, h.campo, h.valor_anterior, h.valor_novo, h.acao, h.motivo,\n"
    "               1 as fonte, h.id_historico_alteracao_pcp as id\n"
    "          from norda_pcp.historico_alteracao_pcp h\n"
    "         where h.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "        union all\n"
    "        select l.data, l.usuario, 'LIBERADO', null, CAST(l.liberado AS varchar),\n"
    "               CASE WHEN l.liberado = 1 THEN 'LIBERACAO' ELSE 'ESTORNO_LIBERACAO' END, null,\n"
    "               2, l.id_tabela_pcp_liberacao\n"
    "          from norda_pcp.tabela_pcp_liberacao l\n"
    "         where l.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "           and not exists (select 1 from norda_pcp.historico_alteracao_pcp a\n"
    "                            where a.id_tabela_pcp = l.id_tabela_pcp and a.campo = 'LIBERADO'\n"
    "                              and a.data_hora = l.data and a.valor_novo = CAST(l.liberado AS varchar))\n"
    "        union all\n"
    "        select p.data_inicio, p.usuario_inicio, 'PRODUCAO',\n"
    "               lag(p.situacao) over (order by p.id_historico_horas_tabela_pcp), p.situacao,\n"
    "               'CONTROLE_PRODUCAO', p.motivo_parada, 0, p.id_historico_horas_tabela_pcp\n"
    "          from norda_pcp.historico_horas_tabela_pcp p\n"
    "         where p.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "        union all\n"
    "        select p.data_fim, p.usuario_fim, 'PRODUCAO', p.situacao, null, 'CONTROLE_PRODUCAO', null,\n"
    "               0, p.id_historico_horas_tabela_pcp\n"
    "          from norda_pcp.historico_horas_tabela_pcp p\n"
    "         where p.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and p.data_fim is not null\n"
    "           and not exists (select 1 from norda_pcp.historico_horas_tabela_pcp q\n"
    "                            where q.id_tabela_pcp = p.id_tabela_pcp\n"
    "                              and q.id_historico_horas_tabela_pcp > p.id_historico_horas_tabela_pcp)) x\n"
    " order by x.data_hora desc, x.fonte desc, x.id desc";

}  // namespace pp::historico_ordem_sql

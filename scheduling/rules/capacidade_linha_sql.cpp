/*
 * Holds the SQL texts for a line's capacity, the daily load set against it, and the record of
 * moves and prints. A capacity row belongs either to a weekday or to a date, and in the load query
 * an existing date row wins even when its capacity is null. The lock, read, delete and insert
 * statements work on one line and belong in a single transaction, in that order. Printing stores a
 * history number, which the moved-orders query later takes as its lower bound.
 */
#include "scheduling/rules/capacidade_linha_sql.h"

namespace pp::capacidade_linha_sql {

// A string literal, so it joins the neighbouring literals at compile time; the cast fixes the
// parameter's type at each place it is used.
#define PP_LINHA "CAST(:ID_LINHA_PRODUCAO AS bigint)"

// The sums reach the (line, programming date) index of the orders; the
// capacities the line's own rows.
const char* const CargaPorDia =
    "select CAST(g.dia AS date) dia, coalesce(q.quantidade, 0) quantidade,\n"
    "       case when e.id_capacidade_linha is not null then e.capacidade else w.capacidade end capacidade,\n"
    "       case when e.id_capacidade_linha is not null then e.unidade else w.unidade end unidade\n"
    "  from generate_series(CAST(:DATA_INICIO AS date), CAST(:DATA_FINAL AS date), interval '1 day') g(dia)\n"
    "  left join (select CAST(t.data_programacao AS date) dia, sum(t.quantidade) quantidade\n"
    "               from norda_pcp.tabela_pcp t\n"
    "              where t.id_linha_producao = " PP_LINHA
    "\n"
    "                and t.data_programacao >= CAST(:DATA_INICIO AS date)\n"
    "                and t.data_programacao < CAST(:DATA_FINAL AS date) + 1\n"
    "                and coalesce(t.situacao, 'A') <> 'X'\n"
    "              group by 1) q on q.dia = CAST(g.dia AS date)\n"
    "  left join norda_pcp.capacidade_linha e\n"
    "         on e.id_linha_producao = " PP_LINHA
    " and e.data = CAST(g.dia AS date)\n"
    "  left join norda_pcp.capacidade_linha w\n"
    "         on w.id_linha_producao = " PP_LINHA
    "\n"
    "        and w.dia_semana = CAST(extract(isodow from g.dia) AS integer)\n"
    " order by 1";

// ORIGEM makes the two branches exclude each other. An order listed twice still counts once,
// because `in` only tests membership, and the sum over no rows becomes 0 instead of null.
const char* const QuantidadeDasOrigens =
    "select coalesce(sum(t.quantidade), 0) from norda_pcp.tabela_pcp t\n"
    " where (CAST(:ORIGEM AS bigint) <> 0 and t.id_tabela_pcp = CAST(:ORIGEM AS bigint))\n"
    "    or (CAST(:ORIGEM AS bigint) = 0 and t.id_tabela_pcp in\n"
    "          (select CAST(c.numero AS bigint) from norda.clausula_in c where c.chave = 11 and c.numero is not null))";

// Locking the parent row makes two saves queue even when the line has no capacity rows yet, when
// there would be nothing else to lock. The lock lasts until the transaction ends.
const char* const TravaLinha =
    "select 1 from norda_pcp.linha_producao where id_linha_producao = " PP_LINHA " for update";

// Date rows have no weekday, so `nulls last` puts them after the weekday rows, sorted by date.
const char* const CapacidadesDaLinha =
    "select c.id_capacidade_linha, c.dia_semana, c.data, c.capacidade, c.unidade\n"
    "  from norda_pcp.capacidade_linha c\n"
    " where c.id_linha_producao = " PP_LINHA
    "\n"
    " order by c.dia_semana nulls last, c.data";

// Removes weekday and date rows alike, so whatever is to remain must be inserted again before the
// same commit.
const char* const ApagaCapacidadesDaLinha =
    "delete from norda_pcp.capacidade_linha where id_linha_producao = " PP_LINHA;

// The company comes from the line itself. If the line does not exist, the select yields nothing
// and no row is inserted, without an error.
const char* const InsereCapacidade =
    "insert into norda_pcp.capacidade_linha\n"
    "  (codigo_empresa, id_linha_producao, dia_semana, data, capacidade, unidade)\n"
    "select l.codigo_empresa, l.id_linha_producao, CAST(:DIA_SEMANA AS smallint), CAST(:DATA AS date),\n"
    "       CAST(:CAPACIDADE AS numeric), CAST(:UNIDADE AS varchar)\n"
    "  from norda_pcp.linha_producao l\n"
    " where l.id_linha_producao = " PP_LINHA;

// Sorting by number makes concurrent undos lock shared orders in the same sequence, which avoids
// deadlocks between them. A number that no longer exists simply gives no row.
const char* const EstadoOrdensParaDesfazer =
    "select t.id_tabela_pcp, t.data_programacao, coalesce(t.liberado, 0) liberado,\n"
    "       t.data_encerramento, t.data_fechamento, t.situacao\n"
    "  from norda_pcp.tabela_pcp t\n"
    " where t.id_tabela_pcp = any(CAST(:IDS AS bigint[]))\n"
    " order by t.id_tabela_pcp\n"
    "   for update";

// After a print recorded at 500, history row 501 is listed and row 500 is not; a line never
// printed starts from 0. The line is the order's present one, not the one it had when moved.
const char* const OrdensMovidasDesdeImpressao =
    "select h.id_historico_alteracao_pcp, h.id_tabela_pcp, t.descricao, h.valor_anterior, h.valor_novo, h.usuario, "
    "h.data_hora, h.acao\n"
    "  from norda_pcp.historico_alteracao_pcp h\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp\n"
    " where t.id_linha_producao = " PP_LINHA
    "\n"
    "   and h.acao in ('MOVER', 'DESFAZER')\n"
    "   and h.id_historico_alteracao_pcp > coalesce((select max(i.id_historico_alteracao_pcp)\n"
    "                                                  from norda_pcp.impressao_plano_pcp i\n"
    "                                                 where i.id_linha_producao = " PP_LINHA
    "), 0)\n"
    " order by h.data_hora desc, h.id_historico_alteracao_pcp desc";

// Gives null while the history is empty.
const char* const UltimoHistorico = "select max(id_historico_alteracao_pcp) from norda_pcp.historico_alteracao_pcp";

// Adds a row per print; the moved-orders query takes the highest number, so a lower one stored
// later does not move its bound back.
const char* const RegistraImpressao =
    "insert into norda_pcp.impressao_plano_pcp (id_linha_producao, id_historico_alteracao_pcp)\n"
    "values (" PP_LINHA ", CAST(:ID_HISTORICO_ALTERACAO_PCP AS bigint))";

}  // namespace pp::capacidade_linha_sql

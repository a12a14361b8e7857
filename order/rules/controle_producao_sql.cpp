/*
 * These PostgreSQL texts read the state of orders, look for clashes with running orders, and write
 * item links, switches and shift flags. They hold no logic of their own: values go in through
 * named parameters, and the columns of one statement fit the parameters of the next. The line and
 * process from DestinosConsumoAutomatico serve VerificaOpDestino, and the order number found there
 * is the :ID_DESTINO of ProdutosForaDoDestino and VinculaItensDestino. Macros carry the conditions
 * that several statements must share.
 */
#include "order/rules/controle_producao_sql.h"

// Order numbers arrive as numbers of the client and are cast to bigint so
// that the key indexes serve. A running input is an open history period in
// state 'A' (input and output) or 'E' (input only).

namespace pp::controle_producao_sql {

// The argument must be a string literal, because it is joined to its neighbours at compile time:
// "o" gives "o.id_tabela_pcp". It names the tabela_pcp alias of the enclosing query.
#define PP_ENTRADA_ATIVA(t)                                        \
    "exists (select 1 from norda_pcp.historico_horas_tabela_pcp h" \
    " where h.id_tabela_pcp = " t                                  \
    ".id_tabela_pcp and h.data_fim is null"                        \
    " and h.situacao in ('A', 'E'))"

// Situation 'W' is tested first, so it hides any open period on both sides; otherwise history 'E'
// gives input 'I' and output 'F', and 'A' gives 'I' for both. The "offset 0" keeps PostgreSQL from
// merging the lateral subquery, which would repeat its function calls at each use. Open periods
// count up to now and 'P' periods are left out of the hours: 5400 seconds give 1.50. Rows come in
// no set order, one per existing order even if :IDS repeats it, so match them by number.
const char* const ControleProducao =
    "select /*PRG# 7173*/ t.id_tabela_pcp, t.situacao, t.liberado, t.origem, t.descricao,\n"
    "       t.data_encerramento, t.ativa_entrada, t.ativa_saida,\n"
    "       CAST(t.data_programacao AS date) data_programacao,\n"
    "       norda_pcp.situacao_exibicao(1, t.data_encerramento, t.data_fechamento,\n"
    "         t.usuario_fechamento, s.d_situacao_tabela_pcp, s.situacao_historico) situacao_tabela_pcp,\n"
    "       case when t.situacao = 'W' then 'A'\n"
    "            when s.situacao_historico in ('A', 'E') then 'I' else 'F' end situacao_entrada,\n"
    "       case when t.situacao = 'W' then 'A'\n"
    "            when s.situacao_historico in ('A', 'S') then 'I' else 'F' end situacao_saida,\n"
    "       (select i.id_processo from norda_pcp.item_tabela_pcp i\n"
    "          join norda_pcp.linha_producao_processo lp\n"
    "            on lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint) and lp.id_processo = i.id_processo\n"
    "         where i.id_tabela_pcp = t.id_tabela_pcp\n"
    "         order by lp.sequencia desc limit 1) id_processo,\n"
    "       coalesce((select max(i.gera_consumo_auto_op_destino) from norda_pcp.item_tabela_pcp i\n"
    "                  where i.id_tabela_pcp = t.id_tabela_pcp\n"
    "                    and i.id_linha_producao_destino is not null\n"
    "                    and i.id_processo_destino is not null), 0) gera_consumo_auto_op_destino,\n"
    "       (select min(h.data_inicio) from norda_pcp.historico_horas_tabela_pcp h\n"
    "         where h.id_tabela_pcp = t.id_tabela_pcp) inicio_producao,\n"
    "       pkg_historico_horas_tabela_pcp.termino_producao(t.id_tabela_pcp) termino_producao,\n"
    "       (select round(CAST(sum(extract(epoch from coalesce(h.data_fim, localtimestamp(0)) - h.data_inicio))\n"
    "                     AS numeric) / 3600, 2)\n"
    "          from norda_pcp.historico_horas_tabela_pcp h\n"
    "         where h.id_tabela_pcp = t.id_tabela_pcp and h.situacao <> 'P') total_horas\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  cross join lateral (select\n"
    "         pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) d_situacao_tabela_pcp,\n"
    "         pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) situacao_historico\n"
    "       offset 0) s\n"
    " where t.id_tabela_pcp = any(CAST(:IDS AS bigint[]))";

// Joins the order's raw material (mp) to that of other orders (mo); the "<>" keeps an order from
// clashing with itself. Casting both dates drops the time, so 06:00 and 17:00 of one day match.
const char* const VerificaOpAtiva =
    "select /*PRG# 7173*/ distinct o.id_tabela_pcp, o.descricao, p.descricao materia_prima\n"
    "  from norda_pcp.ordem_producao mp\n"
    "  join norda_pcp.ordem_producao mo\n"
    "    on mo.sequencial_produto = mp.sequencial_produto\n"
    "   and CAST(mo.data AS date) = CAST(mp.data AS date)\n"
    "   and mo.id_tabela_pcp <> mp.id_tabela_pcp\n"
    "   and coalesce(mo.sobra, 0) = 0\n"
    "  join norda_pcp.tabela_pcp o on o.id_tabela_pcp = mo.id_tabela_pcp\n"
    "  join norda_ven.produto p on p.sequencial_produto = mo.sequencial_produto\n"
    " where mp.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(mp.sobra, 0) = 0\n"
    "   and o.origem = 'P'\n"
    "   and o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and " PP_ENTRADA_ATIVA("o") "\n"
    " order by o.id_tabela_pcp, p.descricao";

// With sequences 10, 20 and 30, the process at 10 gives the one at 20, and the last process gives
// no row. The second sort key keeps the choice stable when sequences tie.
const char* const BuscaProximoProcesso =
    "select /*PRG# 7173*/ lp2.id_processo, pc.descricao, lp2.pesagem_entrada\n"
    "  from norda_pcp.linha_producao_processo lp\n"
    "  join norda_pcp.linha_producao_processo lp2\n"
    "    on lp2.id_linha_producao = lp.id_linha_producao and lp2.sequencia > lp.sequencia\n"
    "  join norda_pcp.processo pc on pc.id_processo = lp2.id_processo\n"
    " where lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and lp.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    " order by lp2.sequencia, lp2.id_processo limit 1";

// The order being switched is not excluded, so it appears too when its own input is running.
// Products within one order come in no set order.
const char* const BuscaMateriaPrimaProcesso =
    "select /*PRG# 7173*/ distinct t.id_tabela_pcp, mp.sequencial_produto\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.ordem_producao mp\n"
    "    on mp.id_tabela_pcp = t.id_tabela_pcp and mp.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    "   and coalesce(mp.sobra, 0) = 0\n"
    " where t.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and t.data_programacao >= CAST(:DATA_PROGRAMACAO AS date)\n"
    "   and " PP_ENTRADA_ATIVA("t") "\n"
    " order by t.id_tabela_pcp";

// Several items may share a product; distinct returns it once.
const char* const BuscaItensProduzir =
    "select /*PRG# 7173*/ distinct i.sequencial_produto, p.codigo_produto, p.descricao\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and i.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    " order by p.codigo_produto";

// Both parameters go in without a cast, unlike the order numbers elsewhere, so their bound types
// must suit the function's signature.
const char* const OpAbertas =
    "select /*PRG# 7173*/ pkg_tabela_pcp.op_abertas(:P_ID_TABELA_PCP, :P_ID_LINHA_PRODUCAO) retorno";

// The inner joins drop items lacking a destination line or process, in step with the not-null
// tests in ControleProducao. Ten items bound for the same line and process give one row.
const char* const DestinosConsumoAutomatico =
    "select /*PRG# 7173*/ distinct i.id_linha_producao_destino, l.descricao linha,\n"
    "       i.id_processo_destino, pc.descricao processo\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.linha_producao l on l.id_linha_producao = i.id_linha_producao_destino\n"
    "  join norda_pcp.processo pc on pc.id_processo = i.id_processo_destino\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and i.gera_consumo_auto_op_destino = 1\n"
    " order by i.id_linha_producao_destino, i.id_processo_destino";

// The day is compared with the raw material's date, not with the order's programming day, which is
// only returned. Using exists keeps an order with several matching materials to one row, but
// several orders may still match, lowest number first.
const char* const VerificaOpDestino =
    "select /*PRG# 7173*/ t.id_tabela_pcp, CAST(t.data_programacao AS date) data_programacao\n"
    "  from norda_pcp.tabela_pcp t\n"
    " where t.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and t.data_encerramento is null\n"
    "   and exists (select 1 from norda_pcp.ordem_producao mp\n"
    "                where mp.id_tabela_pcp = t.id_tabela_pcp\n"
    "                  and mp.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    "                  and CAST(mp.data AS date) = CAST(:DATA_PROGRAMACAO AS date))\n"
    "   and " PP_ENTRADA_ATIVA("t") "\n"
    " order by t.id_tabela_pcp";

// Shared so that the product check and the link update pick exactly the same items. The enclosing
// statement must alias item_tabela_pcp as i, and may append further "and" conditions.
#define PP_ITENS_DO_DESTINO                                                     \
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"                 \
    "   and i.gera_consumo_auto_op_destino = 1\n"                               \
    "   and i.id_linha_producao_destino = CAST(:ID_LINHA_PRODUCAO AS bigint)\n" \
    "   and i.id_processo_destino = CAST(:ID_PROCESSO AS bigint)\n"

// No row means that every product has a match. If the items produce products 10 and 20 and the
// destination order holds only 10 as raw material, 20 is listed.
const char* const ProdutosForaDoDestino =
    "select /*PRG# 7173*/ distinct p.codigo_produto, p.descricao\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n" PP_ITENS_DO_DESTINO
    "   and not exists (select 1 from norda_pcp.ordem_producao mp\n"
    "                    where mp.id_tabela_pcp = CAST(:ID_DESTINO AS bigint)\n"
    "                      and coalesce(mp.sobra, 0) = 0\n"
    "                      and mp.sequencial_produto = i.sequencial_produto)\n"
    " order by p.codigo_produto";

// The lowest number wins when several raw materials match: 501 and 507 link to 501. An item
// without a match gets null, overwriting an earlier link, so ProdutosForaDoDestino has to come
// back empty first; both apply the same match conditions.
const char* const VinculaItensDestino =
    "update /*PRG# 7173*/ norda_pcp.item_tabela_pcp i\n"
    "   set id_ordem_producao_processo =\n"
    "       (select min(mp.id_ordem_producao) from norda_pcp.ordem_producao mp\n"
    "         where mp.id_tabela_pcp = CAST(:ID_DESTINO AS bigint)\n"
    "           and coalesce(mp.sobra, 0) = 0\n"
    "           and mp.sequencial_produto = i.sequencial_produto)\n" PP_ITENS_DO_DESTINO;

// A select run for its effect: the change happens inside the function. No parameter says on or
// off, so a caller that wants a given state must know the current one.
const char* const AtivaDesativa =
    "select /*PRG# 7994*/ pkg_historico_horas_tabela_pcp.ativa_desativa(:ID_TABELA_PCP, :MOTIVO, :LADO)";

// A column name cannot be a bound parameter, so each shift needs its own text; #n turns 1 into
// "1", giving turno1. An ended order matches no row, which shows only in the affected-row count,
// not as an error.
#define PP_TURNO_CABECALHO(n)                  \
    "update norda_pcp.tabela_pcp set turno" #n \
    " = CAST(:VALOR AS smallint)"              \
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and data_encerramento is null"

// Indexes start at 0, so shift 1 is TurnoCabecalho[0] and shift 4 is TurnoCabecalho[3].
const char* const TurnoCabecalho[4] = {PP_TURNO_CABECALHO(1), PP_TURNO_CABECALHO(2), PP_TURNO_CABECALHO(3),
                                       PP_TURNO_CABECALHO(4)};

#undef PP_TURNO_CABECALHO
#undef PP_ITENS_DO_DESTINO
#undef PP_ENTRADA_ATIVA

}  // namespace pp::controle_producao_sql

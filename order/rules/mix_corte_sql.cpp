/*
 * SQL text for an order's mix rows: the list with its insert, update and delete, the inclusion
 * dialog's two queries, an origin search and the call that derives products. The dialog's queries
 * share one union of the order's own rows and the mixes it lacks, built from macros so that both
 * return the same columns. They differ only in ordering and row limit. Parameter names must match
 * what the callers bind.
 */
#include "order/rules/mix_corte_sql.h"

namespace pp::mix_corte_sql {

// Lot and origin are left joined, so a row without them still appears with null descriptions. The
// mix itself is an inner join, as it is what identifies the row to the user.
const char* const MixCorte =
    "select /*PRG# 7173*/ x.id_item_tabela_pcp_mix, x.id_tabela_pcp, x.id_mix_corte, x.id_procedencia,\n"
    "       x.id_parametro_lote, x.data_abate, x.quantidade_programada, m.descricao descricao_mix_corte,\n"
    "       p.descricao descricao_procedencia, l.numero_lote, l.descricao descricao_lote\n"
    "  from norda_pcp.item_tabela_pcp_mix x\n"
    "  join norda_pcp.mix_corte m on m.id_mix_corte = x.id_mix_corte\n"
    "  left join norda_pcp.procedencia p on p.id_procedencia = x.id_procedencia\n"
    "  left join norda_pcp.parametro_lote l on l.id_parametro_lote = x.id_parametro_lote\n"
    " where x.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by x.id_mix_corte";

// The row key is bound like the other values, so it must be known before the insert runs.
const char* const MixCorteInsert =
    "insert into norda_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte,\n"
    "       id_procedencia, id_parametro_lote, data_abate, quantidade_programada)\n"
    "values (:ID_ITEM_TABELA_PCP_MIX, :ID_TABELA_PCP, :ID_MIX_CORTE, :ID_PROCEDENCIA, :ID_PARAMETRO_LOTE,\n"
    "        :DATA_ABATE, :QUANTIDADE_PROGRAMADA)";

// The row is found by its OLD_ key and the order id is not in the set list, so an update cannot
// move a row to another order.
const char* const MixCorteModify =
    "update norda_pcp.item_tabela_pcp_mix\n"
    "   set id_mix_corte = :ID_MIX_CORTE, id_procedencia = :ID_PROCEDENCIA, id_parametro_lote = :ID_PARAMETRO_LOTE,\n"
    "       data_abate = :DATA_ABATE, quantidade_programada = :QUANTIDADE_PROGRAMADA\n"
    " where id_item_tabela_pcp_mix = :OLD_ID_ITEM_TABELA_PCP_MIX";

// Only the key selects the row; the order is not checked here.
const char* const MixCorteDelete =
    "delete from norda_pcp.item_tabela_pcp_mix where id_item_tabela_pcp_mix = :OLD_ID_ITEM_TABELA_PCP_MIX";

// The two halves of the dialog's statement; `propria` puts the order's own
// rows first.
#define PP_MIX_CORTE_UNIAO                                                                                     \
    "select x.id_mix_corte, x.id_procedencia, x.id_parametro_lote, x.data_abate, x.quantidade_programada,\n" \
    "       m.descricao descricao_mix_corte, p.descricao descricao_procedencia, l.numero_lote,\n"             \
    "       l.descricao descricao_lote, 0 propria\n"                                                          \
    "  from norda_pcp.item_tabela_pcp_mix x\n"                                                               \
    "  join norda_pcp.mix_corte m on m.id_mix_corte = x.id_mix_corte\n"                                      \
    "  left join norda_pcp.procedencia p on p.id_procedencia = x.id_procedencia\n"                           \
    "  left join norda_pcp.parametro_lote l on l.id_parametro_lote = x.id_parametro_lote\n"                  \
    " where x.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"                                              \
    "union all\n"                                                                                            \
    "select m.id_mix_corte, null::bigint, null::bigint, null::date, 0::numeric(15,3),\n"                     \
    "       m.descricao, null::varchar, null::integer, null::varchar, 1\n"                                   \
    "  from norda_pcp.mix_corte m\n"                                                                         \
    " where not exists (select 1 from norda_pcp.item_tabela_pcp_mix x\n"                                     \
    "                    where x.id_mix_corte = m.id_mix_corte\n"                                            \
    "                      and x.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint))\n"

// The union sits in a subquery so that its propria column can be used for sorting without being
// returned. Column names come from the union's first half, and the typed nulls in the second half
// keep the column types aligned. The order id appears in both halves under one parameter name, and
// both need the same value for the halves to complement each other.
#define PP_MIX_CORTE_COLUNAS                                                                  \
    "select /*PRG# 7173*/ u.id_mix_corte, u.id_procedencia, u.id_parametro_lote, u.data_abate,\n" \
    "       u.quantidade_programada, u.descricao_mix_corte, u.descricao_procedencia, u.numero_lote,\n" \
    "       u.descricao_lote\n"                                                                   \
    "  from (\n" PP_MIX_CORTE_UNIAO ") u\n"

// Own rows carry propria 0 and sort first, so the header comes from the order's lowest mix id.
// With mixes 2, 5 and 9 registered and 5 and 9 in the order, row 5 is returned. An order without
// mixes gets row 2, with null lot, origin and date.
const char* const MixCorteCabecalho = PP_MIX_CORTE_COLUNAS " order by u.propria, u.id_mix_corte\n limit 1";

// Sorted by mix alone, so own and missing mixes are interleaved: the same example gives 2 with
// quantity 0, then 5 and 9 with their stored quantities.
const char* const MixCorteItens = PP_MIX_CORTE_COLUNAS " order by u.id_mix_corte";

#undef PP_MIX_CORTE_COLUNAS
#undef PP_MIX_CORTE_UNIAO

// The quoted aliases keep their capitals and accents in the result's column names.
const char* const PesquisaProcedencias =
    "select id_procedencia \"Código\", descricao \"Descrição\" from norda_pcp.procedencia";

// The derivation is a server function called through a select, so it runs in the caller's
// transaction and sees mix rows written there before the commit.
const char* const AtualizarProdutosMix =
    "select /*PRG# 7173*/ pkg_tabela_pcp.atualizar_produtos_mix(CAST(:P_ID_TABELA_PCP AS numeric))";

}  // namespace pp::mix_corte_sql

/*
 * Holds the SQL texts of the order copy: finding the sources and the target line, listing the
 * products left out, and calling the database routine that makes the copies. Orders are filtered
 * by one shared condition on the session's user and permitted companies, and the target line by a
 * similar one of its own. Statements on the list read the numbers under key 11, which must be
 * filled in beforehand.
 */
#include "scheduling/rules/copia_ordem_sql.h"

namespace pp::copia_ordem_sql {

// An order the user may see: its line is linked to the user and belongs to
// a permitted company.
#define PP_ORDEM_DO_USUARIO(t)                                                                         \
    "exists (select 1 from norda_pcp.linha_producao lu\n"                                              \
    "          join norda_pcp.usuario_linha_producao uu\n"                                             \
    "            on uu.id_linha_producao = lu.id_linha_producao and uu.usuario = trim(session_user)\n" \
    "         where lu.id_linha_producao = " t                                                         \
    ".id_linha_producao\n"                                                                             \
    "           and lu.codigo_empresa in (select codigo_empresa from norda.empresas_permitidas))"

// An unknown order and one the user may not see both give no row, so the caller cannot tell them
// apart. The left join keeps orders without a family, and total counts the order's items whatever
// their product.
const char* const OrdemOrigem =
    "select /*PRG# 7182*/ t.id_tabela_pcp, t.descricao, t.origem, t.id_familia, t.id_ordem_venda,\n"
    "       t.id_linha_producao, f.codigo_familia,\n"
    "       (select count(*) from norda_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp) total\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join norda_pcp.familia f on f.id_familia = t.id_familia\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and " PP_ORDEM_DO_USUARIO("t");

// Uses the same access condition as OrdemOrigem, so an order offered by the search is also
// accepted as a source. The quoted aliases keep their capitals and accents, and code reading these
// columns by name must match them exactly.
const char* const PesquisaOrdens =
    "SELECT t.id_tabela_pcp \"Código\", t.descricao \"Descrição\", t.data_abertura \"Data Abertura\",\n"
    "       t.id_ordem_venda \"Ordem Venda\"\n"
    "  FROM norda_pcp.tabela_pcp t\n"
    " WHERE " PP_ORDEM_DO_USUARIO("t");

// Counts the listed numbers that match no order or one outside the user's access; 0 means that
// none failed. A bad number listed twice counts twice, which does not matter to a test against 0.
const char* const OrdensInvalidasDaLista =
    "select count(*) from norda.clausula_in c\n"
    " where c.chave = 11 and c.numero is not null\n"
    "   and not exists (select 1 from norda_pcp.tabela_pcp t\n"
    "                    where t.id_tabela_pcp = c.numero and " PP_ORDEM_DO_USUARIO("t") ")";

// Duplicates are dropped first and the sort is by number, not by text, so 10, 9 and 9 give "9,10".
// With no numbers the result is null.
const char* const NumerosDaLista =
    "select string_agg(x.numero::text, ',' order by x.numero)\n"
    "  from (select distinct CAST(c.numero AS bigint) numero from norda.clausula_in c\n"
    "         where c.chave = 11 and c.numero is not null) x";

// Besides access it demands an active line. The condition on source orders does not, so an order
// can be copied from an inactive line but not onto one.
const char* const LinhaDestino =
    "select l.descricao, l.tipo_processo, l.dias_limite_data_abate, l.data_producao_igual_program\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_pcp.usuario_linha_producao u\n"
    "    on u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user)\n"
    " where l.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and l.ativa = 1\n"
    "   and l.codigo_empresa in (select codigo_empresa from norda.empresas_permitidas)";

// A product repeated in one source is left out of that source's copies, so
// the count is per source.
const char* const ProdutosRepetidos =
    "select /*PRG #7182*/ p.codigo_produto, p.descricao, count(1) quantidade\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp in (select CAST(:ID_TABELA_PCP AS bigint) where CAST(:ID_TABELA_PCP AS bigint) <> 0\n"
    "                           union\n"
    "                           select CAST(c.numero AS bigint) from norda.clausula_in c\n"
    "                            where c.chave = 11 and CAST(:ID_TABELA_PCP AS bigint) = 0)\n"
    " group by i.id_tabela_pcp, p.codigo_produto, p.descricao\n"
    "having count(1) > 1\n"
    " order by p.codigo_produto";

// The bracketed condition describes a product that fits, and the outer `not` keeps the others. A
// missing product, material or group makes parts of it null; without the coalesce to false, `not
// null` would stay null and exactly those items would vanish from the result. With
// UTILIZA_RENDIMENTO other than 1, only the material type 'P' is tested; with 1, group, family,
// origin and sales order count as well. There is no branch for the list, so the parameter must be
// a real order number.
const char* const ProdutosForaDaFamilia =
    "select /*PRG #7182*/ p.codigo_produto, p.descricao, count(*) itens\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_mat.material m on m.codigo_material = p.codigo_material\n"
    "  left join norda_pcp.grupo g on g.id_grupo = p.id_grupo\n"
    "  left join norda_ven.linha vl on vl.sequencial_linha = p.sequencial_linha\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and not coalesce(m.tipo_material = 'P'\n"
    "         and (CAST(:UTILIZA_RENDIMENTO AS integer) <> 1\n"
    "              or (g.id_grupo is not null\n"
    "                  and (g.id_familia = t.id_familia or coalesce(p.pertence_varias_familias, 0) = 1)\n"
    "                  and vl.origem in ('P', 'M', 'E', 'I', 'T')\n"
    "                  and (t.id_ordem_venda is null\n"
    "                       or exists (select 1 from norda_ven.ordem_venda_item ov\n"
    "                                   where ov.id_ordem_venda = t.id_ordem_venda\n"
    "                                     and ov.sequencial_produto = i.sequencial_produto)))), false)\n"
    " group by p.codigo_produto, p.descricao\n"
    " order by p.codigo_produto";

// The casts give null dates a type, so the database can still pick the function by its argument
// types. Arguments go by position, while the parameter names must match those bound in copia. The
// number of copies is an argument too, so one call makes them all.
const char* const CopiarOrdemProducao =
    "select pkg_tabela_pcp.copiar_ordem_producao(CAST(:id_ordem_producao AS numeric),\n"
    "         CAST(:data_producao AS timestamp), CAST(:data_abate AS timestamp),\n"
    "         CAST(:data_programacao AS timestamp), CAST(:id_linha_producao AS numeric),\n"
    "         CAST(:data_etiqueta AS timestamp), CAST(:copiar_materia_prima AS numeric),\n"
    "         CAST(:p_quantidade AS numeric))";

#undef PP_ORDEM_DO_USUARIO

}  // namespace pp::copia_ordem_sql

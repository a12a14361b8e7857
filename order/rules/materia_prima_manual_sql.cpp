/*
 * Holds the SQL text for listing, changing, numbering and looking up manual weighings, with values
 * bound by name. Rows are tied to an order through id_tabela_pcp on ordem_producao, and manual
 * weighings are told apart from the others in pesagem_desossa by forma_entrada 'M'. The lookups
 * return at most one row and are read by column position, so their select lists and sort orders
 * are part of the contract with the rules. Parameters that may be null are cast, which gives them
 * a type even when no value is bound.
 */
#include "order/rules/materia_prima_manual_sql.h"

namespace pp::materia_prima_manual_sql {

// The window count repeats on each row the number of manual weighings of the same product in the
// order, so a total is at hand without a second query. Product and lot are left joined, so a
// weighing without a lot still appears; the join to ordem_producao is an inner one because the
// order filter depends on it.
const char* const MateriaPrimaManual =
    "select /*PRG# 7173*/ pd.id_pesagem_desossa, pd.id_tipificacao_gado, pd.id_especie_gado,\n"
    "       pd.id_qualidade_carcaca, pd.id_ordem_producao, pd.numero, pd.peso, pd.usuario,\n"
    "       pd.sequencial_produto, pd.id_parametro_lote, pd.data_movimento, pd.id_local_producao,\n"
    "       pd.forma_entrada, pd.id_endereco_almoxarifado, pd.id_lote_entrada, pd.id_registro_abate,\n"
    "       pd.etiqueta_rastreabilidade, pd.banda, pd.tara_gancheira, pd.tara_carretilha,\n"
    "       pd.tara_gancheira_produto, pd.tara_carretilha_produto,\n"
    "       op.id_tabela_pcp, op.id_lote_abate, op.data_abate, p.codigo_produto,\n"
    "       p.descricao descricao_produto, pl.numero_lote, pl.descricao descricao_lote,\n"
    "       count(*) over (partition by pd.sequencial_produto) qtde_total_pesadas\n"
    "  from norda_pec.pesagem_desossa pd\n"
    "  join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "  left join norda_ven.produto p on p.sequencial_produto = pd.sequencial_produto\n"
    "  left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = pd.id_parametro_lote\n"
    " where op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and pd.forma_entrada = 'M'\n"
    " order by p.codigo_produto, pd.numero";

// Columns and parameters pair up by position, so a new column needs its parameter at the same
// place in the second list. The entry form is bound like the rest: a row saved with a value other
// than 'M' would neither show in MateriaPrimaManual nor count as a manual weighing.
const char* const MateriaPrimaManualInsert =
    "insert into norda_pec.pesagem_desossa\n"
    "  (id_pesagem_desossa, id_tipificacao_gado, id_especie_gado, id_qualidade_carcaca, id_ordem_producao,\n"
    "   numero, peso, usuario, sequencial_produto, id_parametro_lote, data_movimento, id_local_producao,\n"
    "   forma_entrada, id_endereco_almoxarifado, id_lote_entrada, id_registro_abate, etiqueta_rastreabilidade,\n"
    "   banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto)\n"
    "values\n"
    "  (:ID_PESAGEM_DESOSSA, :ID_TIPIFICACAO_GADO, :ID_ESPECIE_GADO, :ID_QUALIDADE_CARCACA, :ID_ORDEM_PRODUCAO,\n"
    "   :NUMERO, :PESO, :USUARIO, :SEQUENCIAL_PRODUTO, :ID_PARAMETRO_LOTE, :DATA_MOVIMENTO, :ID_LOCAL_PRODUCAO,\n"
    "   :FORMA_ENTRADA, :ID_ENDERECO_ALMOXARIFADO, :ID_LOTE_ENTRADA, :ID_REGISTRO_ABATE,\n"
    "   :ETIQUETA_RASTREABILIDADE, :BANDA, :TARA_GANCHEIRA, :TARA_CARRETILHA, :TARA_GANCHEIRA_PRODUTO,\n"
    "   :TARA_CARRETILHA_PRODUTO)";

// The row is found by the OLD_ key, the id it had when it was read. Product, lot and number stay
// as they were inserted.
const char* const MateriaPrimaManualModify =
    "update norda_pec.pesagem_desossa set peso = :PESO\n"
    " where id_pesagem_desossa = :OLD_ID_PESAGEM_DESOSSA";

const char* const MateriaPrimaManualDelete =
    "delete from norda_pec.pesagem_desossa where id_pesagem_desossa = :OLD_ID_PESAGEM_DESOSSA";

// There is no filter on forma_entrada, so weighings entered in other ways under the same row also
// push the number up. That keeps a new manual number above those too.
const char* const NumeroPesagem =
    "select max(numero) numero from norda_pec.pesagem_desossa\n"
    " where id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// The subquery counts by product over the whole order, not by row: if two rows hold the same
// product, both show the same count, while the quantity is that of the one row returned. Leftover
// rows are excluded, a null sobra counting as 0. A row whose process has no sequence on the line
// sorts as 0, and the id settles ties so that limit 1 picks the same row each time.
const char* const MateriaPrimaDoProduto =
    "select op.id_ordem_producao, op.sequencial_produto, op.quantidade, p.descricao, p.codigo_produto,\n"
    "       (select count(*) from norda_pec.pesagem_desossa pd\n"
    "          join norda_pcp.ordem_producao o2 on o2.id_ordem_producao = pd.id_ordem_producao\n"
    "         where o2.id_tabela_pcp = op.id_tabela_pcp and pd.forma_entrada = 'M'\n"
    "           and pd.sequencial_produto = op.sequencial_produto) pesagens\n"
    "  from norda_pcp.ordem_producao op\n"
    "  join norda_ven.produto p on p.sequencial_produto = op.sequencial_produto\n"
    "  left join norda_pcp.linha_producao_processo lp\n"
    "    on lp.id_linha_producao = (select t.id_linha_producao from norda_pcp.tabela_pcp t\n"
    "                                where t.id_tabela_pcp = op.id_tabela_pcp)\n"
    "   and lp.id_processo = op.id_processo\n"
    " where op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(op.sobra, 0) = 0\n"
    "   and p.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint)\n"
    "   and (CAST(:ID_FAMILIA AS bigint) is null\n"
    "        or exists (select 1 from norda_pcp.familia_materia_prima fm\n"
    "                    where fm.id_familia = CAST(:ID_FAMILIA AS bigint)\n"
    "                      and fm.codigo_material = p.codigo_material))\n"
    " order by coalesce(lp.sequencia, 0), op.id_ordem_producao\n"
    " limit 1";

// The family is reported as a column instead of being filtered, so that the caller can tell an
// unknown lot from one outside the family. Sorting that column descending puts true first: if a
// number exists twice in the company, the lot linked to the family wins, then the lowest id. With
// a null family the comparison never matches and the column is false.
const char* const LoteDoUsuario =
    "select pl.id_parametro_lote, pl.descricao,\n"
    "       exists (select 1 from norda_pcp.familia_lote fl\n"
    "                where fl.id_parametro_lote = pl.id_parametro_lote\n"
    "                  and fl.id_familia = CAST(:ID_FAMILIA AS bigint)) da_familia\n"
    "  from norda_pcp.parametro_lote pl\n"
    " where pl.numero_lote = CAST(:NUMERO_LOTE AS integer)\n"
    "   and pl.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and exists (select 1 from norda_pcp.parametro_lote_usuario u\n"
    "                where u.id_parametro_lote = pl.id_parametro_lote and u.usuario = session_user)\n"
    " order by 3 desc, pl.id_parametro_lote\n"
    " limit 1";

// Here the family does filter, unlike in LoteDoUsuario, so the search offers only lots that the
// later check would accept. The company and user conditions must stay the same in both statements
// for that to hold.
const char* const PesquisaLotes =
    "select pl.numero_lote \"Número Lote\", pl.descricao \"Descrição\", pl.codigo_empresa \"Empresa\",\n"
    "       pl.origem \"Origem\", pl.operacao \"Operação\"\n"
    "  from norda_pcp.parametro_lote pl\n"
    " where pl.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and exists (select 1 from norda_pcp.parametro_lote_usuario u\n"
    "                where u.id_parametro_lote = pl.id_parametro_lote and u.usuario = session_user)\n"
    "   and (CAST(:ID_FAMILIA AS bigint) is null\n"
    "        or exists (select 1 from norda_pcp.familia_lote fl\n"
    "                    where fl.id_parametro_lote = pl.id_parametro_lote\n"
    "                      and fl.id_familia = CAST(:ID_FAMILIA AS bigint)))";

// A product may stand on several raw material rows of the order, hence the distinct. The leftover
// and family conditions mirror MateriaPrimaDoProduto, so a product picked here is also found
// there.
const char* const PesquisaProdutos =
    "select distinct p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
    "  from norda_pcp.ordem_producao op\n"
    "  join norda_ven.produto p on p.sequencial_produto = op.sequencial_produto\n"
    " where op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(op.sobra, 0) = 0\n"
    "   and (CAST(:ID_FAMILIA AS bigint) is null\n"
    "        or exists (select 1 from norda_pcp.familia_materia_prima fm\n"
    "                    where fm.id_familia = CAST(:ID_FAMILIA AS bigint)\n"
    "                      and fm.codigo_material = p.codigo_material))";

}  // namespace pp::materia_prima_manual_sql

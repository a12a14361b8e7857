/*
 * Holds the SQL text for linking an order to the outgoing and incoming notes of external
 * processing: lists, item lines, write statements, note searches and a duplicate count. Column and
 * join macros are pasted into the literals at compile time, so a link list and the lookup of a
 * single note return the same note columns. The macros expect the note table under the alias n. In
 * the write statements, parameters starting with OLD_ identify the row by the key it had before
 * the edit.
 */
#include "order/rules/beneficiamento_sql.h"

namespace pp::beneficiamento_sql {

// The columns of an outgoing note as the remittance grid shows them. The
// document model is the fiscal document's, else the order category's.
#define PP_COLUNAS_NOTA_SAIDA                                                                        \
    "coalesce(mf.codigo, mc.codigo) codigo, n.especie, n.serie, n.nota_saida, n.situacao,\n"         \
    "       norda_pcp.descricao_situacao_nota_saida(n.situacao) descricao_situacao,\n"               \
    "       n.sequencial_categoria_pedido, n.codigo_cliente, c.razao_social, n.data_emissao,\n"      \
    "       n.data_saida, substr(norda_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,\n" \
    "       c.id_entidade id_entidade_cliente\n"

// Supplies the aliases the column macro reads, so the two must change together. The left joins
// keep a note that has no fiscal document, category or customer. Without a fiscal document,
// mf.codigo is null and the model code comes from mc, through the category.
#define PP_JUNCOES_NOTA_SAIDA                                                                      \
    "  left join norda_nfe.nota_fiscal nf on nf.id_nota_fiscal = n.id_nota_fiscal\n"               \
    "  left join norda_fis.modelo_documento_efd mf on mf.id_modelo_documento_efd = nf.id_modelo_documento_efd\n" \
    "  left join norda_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido\n" \
    "  left join norda_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = cp.id_modelo_documento_efd\n" \
    "  left join norda_fin.cliente c on c.codigo_cliente = n.codigo_cliente\n"

// An incoming note: one document model (its own, else its fiscal
// document's, else its entry category's), so the pick and the reopened
// grid show the same.
#define PP_COLUNAS_NOTA_ENTRADA                                                                        \
    "coalesce(mn.codigo, mf.codigo, mc.codigo) codigo, n.especie, n.serie, n.nota_entrada, n.situacao,\n" \
    "       norda_pcp.descricao_situacao_nota_entrada(n.situacao) descricao_situacao,\n"                   \
    "       n.sequencial_categoria_entrada, n.codigo_fornecedor, f.razao_social, n.data_emissao,\n"        \
    "       n.data_entrada, substr(norda_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo\n"

// Joins the document model table three times, once for each source in the coalesce: mn from the
// note, mf from the fiscal document, mc from the entry category. A note with no model of its own
// but with a fiscal document therefore shows the code from mf. The category ce is joined only to
// reach mc.
#define PP_JUNCOES_NOTA_ENTRADA                                                                        \
    "  left join norda_fis.modelo_documento_efd mn on mn.id_modelo_documento_efd = n.id_modelo_documento_efd\n" \
    "  left join norda_nfe.nota_fiscal nf on nf.id_nota_fiscal = n.id_nota_fiscal\n"                   \
    "  left join norda_fis.modelo_documento_efd mf on mf.id_modelo_documento_efd = nf.id_modelo_documento_efd\n" \
    "  left join norda_mat.categoria_nota_entrada ce\n"                                                \
    "    on ce.sequencial_categoria_entrada = n.sequencial_categoria_entrada\n"                         \
    "  left join norda_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = ce.id_modelo_documento_efd\n" \
    "  left join norda_mat.fornecedor f on f.codigo_fornecedor = n.codigo_fornecedor\n"

// The link row comes first, followed by the note's columns. The inner join and the company
// condition leave out a link whose note belongs to another company.
const char* const Remessa =
    "select /*PRG# 7173*/ r.id_tabela_pcp_rem_benefi, r.id_tabela_pcp, r.sequencial_nota_saida, r.usuario,\n"
    "       r.data_criacao, " PP_COLUNAS_NOTA_SAIDA
    "  from norda_pcp.tabela_pcp_rem_beneficiamento r\n"
    "  join norda_mat.nota_saida n on n.sequencial_nota_saida = r.sequencial_nota_saida\n"
    PP_JUNCOES_NOTA_SAIDA
    " where r.id_tabela_pcp = CAST(:id_tabela_pcp AS bigint)\n"
    "   and n.codigo_empresa = CAST(:codigo_empresa AS integer)\n"
    " order by r.sequencial_nota_saida";

// Same shape as the remittance list, with the return type read from the link row, not from the
// note.
const char* const Retorno =
    "select /*PRG# 7173*/ r.id_tabela_pcp_ret_benefi, r.id_tabela_pcp, r.sequencial_nota_entrada, r.tipo_retorno,\n"
    "       r.usuario, r.data_criacao, " PP_COLUNAS_NOTA_ENTRADA
    "  from norda_pcp.tabela_pcp_ret_beneficiamento r\n"
    "  join norda_mat.nota_entrada n on n.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
    PP_JUNCOES_NOTA_ENTRADA
    " where r.id_tabela_pcp = CAST(:id_tabela_pcp AS bigint)\n"
    "   and n.codigo_empresa = CAST(:codigo_empresa AS integer)\n"
    " order by r.sequencial_nota_entrada";

// Goes from the order's links straight to the item lines. The material is a left join, so a line
// whose code is not registered still appears, with a null name.
const char* const RemessaItens =
    "select /*PRG# 7173*/ i.codigo_material, m.nome, i.quantidade, i.unidade_medida, i.cfop, r.id_tabela_pcp,\n"
    "       i.sequencial_nota_saida, i.id_item_nota\n"
    "  from norda_pcp.tabela_pcp_rem_beneficiamento r\n"
    "  join norda_nfe.item_nota i on i.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "  left join norda_mat.material m on m.codigo_material = i.codigo_material\n"
    " where r.id_tabela_pcp = CAST(:id_tabela_pcp AS bigint)\n"
    " order by i.sequencial_nota_saida, i.id_item_nota";

// Besides what the grid shows, it must return id_item_nota and the cost type: RetornoItensModify
// finds the line by the first and writes the second.
const char* const RetornoItens =
    "select /*PRG# 7173*/ i.codigo_material, m.nome, i.quantidade, i.unidade_medida, i.cfop, r.id_tabela_pcp,\n"
    "       i.id_item_nota, i.tipo_retorno_producao_externa, i.sequencial_nota_entrada\n"
    "  from norda_pcp.tabela_pcp_ret_beneficiamento r\n"
    "  join norda_nfe.item_nota i on i.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
    "  left join norda_mat.material m on m.codigo_material = i.codigo_material\n"
    " where r.id_tabela_pcp = CAST(:id_tabela_pcp AS bigint)\n"
    " order by i.sequencial_nota_entrada, i.id_item_nota";

// The key is a parameter like the other columns, so the row must have its id before it is
// inserted.
const char* const RemessaInsert =
    "insert into norda_pcp.tabela_pcp_rem_beneficiamento\n"
    "  (id_tabela_pcp_rem_benefi, id_tabela_pcp, sequencial_nota_saida, usuario, data_criacao)\n"
    "values (:ID_TABELA_PCP_REM_BENEFI, :ID_TABELA_PCP, :SEQUENCIAL_NOTA_SAIDA, :USUARIO, :DATA_CRIACAO)";
// The key is also in the set list, so the condition has to use the old value; with the new one a
// changed key would match no row.
const char* const RemessaModify =
    "update norda_pcp.tabela_pcp_rem_beneficiamento\n"
    "   set id_tabela_pcp_rem_benefi = :ID_TABELA_PCP_REM_BENEFI, id_tabela_pcp = :ID_TABELA_PCP,\n"
    "       sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA, usuario = :USUARIO, data_criacao = :DATA_CRIACAO\n"
    " where id_tabela_pcp_rem_benefi = :OLD_ID_TABELA_PCP_REM_BENEFI";
// Removes the link only; the note and its items stay.
const char* const RemessaDelete =
    "delete from norda_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp_rem_benefi = :OLD_ID_TABELA_PCP_REM_BENEFI";

// Differs from the remittance insert by the return type, which is stored with the link.
const char* const RetornoInsert =
    "insert into norda_pcp.tabela_pcp_ret_beneficiamento\n"
    "  (id_tabela_pcp_ret_benefi, id_tabela_pcp, sequencial_nota_entrada, tipo_retorno, usuario, data_criacao)\n"
    "values (:ID_TABELA_PCP_RET_BENEFI, :ID_TABELA_PCP, :SEQUENCIAL_NOTA_ENTRADA, :TIPO_RETORNO, :USUARIO,\n"
    "        :DATA_CRIACAO)";
// Finds the row by its old key, for the same reason as in RemessaModify.
const char* const RetornoModify =
    "update norda_pcp.tabela_pcp_ret_beneficiamento\n"
    "   set id_tabela_pcp_ret_benefi = :ID_TABELA_PCP_RET_BENEFI, id_tabela_pcp = :ID_TABELA_PCP,\n"
    "       sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, tipo_retorno = :TIPO_RETORNO, usuario = :USUARIO,\n"
    "       data_criacao = :DATA_CRIACAO\n"
    " where id_tabela_pcp_ret_benefi = :OLD_ID_TABELA_PCP_RET_BENEFI";
const char* const RetornoDelete =
    "delete from norda_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp_ret_benefi = :OLD_ID_TABELA_PCP_RET_BENEFI";

// Writes one column of the note's item and leaves the rest of it alone, although the list also
// shows quantity, unit and CFOP.
const char* const RetornoItensModify =
    "update norda_nfe.item_nota set tipo_retorno_producao_externa = :TIPO_RETORNO_PRODUCAO_EXTERNA\n"
    " where id_item_nota = :OLD_ID_ITEM_NOTA";

// Null, an empty text and blanks all count as untyped, while a line that already has a type keeps
// it. The subquery covers all return notes of the order, not just the one being stored, and a
// second run finds nothing left to change.
const char* const RetornoItensTipoPadrao =
    "update norda_nfe.item_nota i set tipo_retorno_producao_externa = CAST(:tipo AS varchar)\n"
    " where coalesce(trim(i.tipo_retorno_producao_externa), '') = ''\n"
    "   and i.sequencial_nota_entrada in (select r.sequencial_nota_entrada\n"
    "                                       from norda_pcp.tabela_pcp_ret_beneficiamento r\n"
    "                                      where r.id_tabela_pcp = CAST(:id_tabela_pcp AS bigint))";

// Reads one note by its key, without needing a link row, so it also works for a note that is not
// yet linked to the order.
const char* const NotaSaida =
    "select " PP_COLUNAS_NOTA_SAIDA
    "  from norda_mat.nota_saida n\n"
    PP_JUNCOES_NOTA_SAIDA
    " where n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS bigint)";

// The incoming counterpart of NotaSaida, again independent of link rows.
const char* const NotaEntrada =
    "select " PP_COLUNAS_NOTA_ENTRADA
    "  from norda_mat.nota_entrada n\n"
    PP_JUNCOES_NOTA_ENTRADA
    " where n.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS bigint)";

// The inner joins narrow the choice here: a note without a sales order or customer cannot be
// picked. The category comes from the sales order, not from the note as in the list. Notes already
// linked are still offered; RemessaJaLancada is what finds a repeat within the order.
const char* const PesquisaNotasSaida =
    "select n.nota_saida \"Nota Saída\", n.data_emissao \"Data Emissão\", c.razao_social \"Razão Social\",\n"
    "       n.sequencial_nota_saida \"Código\"\n"
    "  from norda_mat.nota_saida n\n"
    "  join norda_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido\n"
    "  join norda_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
    "  join norda_fin.cliente c on c.codigo_cliente = n.codigo_cliente\n"
    " where n.situacao = 'I'\n"
    "   and cp.beneficiamento_externo = 1\n"
    "   and c.id_entidade = CAST(:id_entidade AS bigint)\n"
    "   and n.codigo_empresa = CAST(:codigo_empresa AS integer)";

// The not exists has no order condition, so a note linked as a return to any order, this one
// included, is no longer offered. Outgoing notes have no such filter in their search.
const char* const PesquisaNotasEntrada =
    "select n.nota_entrada \"Nota Entrada\", n.data_emissao \"Data Emissão\", f.razao_social \"Razão Social\",\n"
    "       n.sequencial_nota_entrada \"Código\"\n"
    "  from norda_mat.nota_entrada n\n"
    "  join norda_mat.fornecedor f on f.codigo_fornecedor = n.codigo_fornecedor\n"
    " where n.situacao = 'F'\n"
    "   and f.id_entidade = CAST(:id_entidade AS bigint)\n"
    "   and n.codigo_empresa = CAST(:codigo_empresa AS integer)\n"
    "   and not exists (select 1 from norda_pcp.tabela_pcp_ret_beneficiamento r\n"
    "                    where r.sequencial_nota_entrada = n.sequencial_nota_entrada)";

// Counts within one order only, so the same outgoing note may be linked to several orders. Any
// count above zero means the order already has it.
const char* const RemessaJaLancada =
    "select count(*) from norda_pcp.tabela_pcp_rem_beneficiamento\n"
    " where id_tabela_pcp = CAST(:id_tabela_pcp AS bigint)\n"
    "   and sequencial_nota_saida = CAST(:sequencial_nota_saida AS bigint)";

#undef PP_COLUNAS_NOTA_SAIDA
#undef PP_JUNCOES_NOTA_SAIDA
#undef PP_COLUNAS_NOTA_ENTRADA
#undef PP_JUNCOES_NOTA_ENTRADA

}  // namespace pp::beneficiamento_sql

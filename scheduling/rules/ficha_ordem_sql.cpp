/*
 * Supplies the three PostgreSQL statements behind the printed order sheet: the order itself, its
 * raw material and its products. They share one parameter, the order number, and do much of the
 * sheet's formatting, so several columns arrive as finished text. In the product query a weighed
 * item gets an estimated box count, quantity divided by net weight: 100 at 20 gives 5, and a net
 * weight of null or 0 is replaced by 1, giving 100. Unit items and quantities from 999999999 up
 * get a null estimate.
 */
#include "scheduling/rules/ficha_ordem_sql.h"

namespace pp::ficha_ordem_sql {

// Pasted between the string literals of each statement, so it has to stay a literal itself. The
// cast gives the parameter a type even when it is null; the comparison is then true for no row and
// the query comes back empty. It is undefined again at the end of the namespace.
#define PP_ORDEM "CAST(:ID_TABELA_PCP AS bigint)"

// The company is an inner join, so an order without a matching company yields no row and counts as
// not found. Line and family are left joins: an order lacking either is still printed, with that
// field blank. Each row becomes one group on the sheet, and origem decides whether that group
// shows raw material, so the column must stay in the list. The sheet reads the line's name as
// plain DESCRICAO; the family's has its own alias to keep the two apart.
const char* const Relatorio =
    "select /*PRG# 7173*/ t.id_tabela_pcp, e.razao_social, e.codigo_empresa, t.origem,\n"
    "       t.id_linha_producao, l.descricao, f.descricao descricao_familia, t.data_programacao\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_fis.empresa e on e.codigo_empresa = t.codigo_empresa\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join norda_pcp.familia f on f.id_familia = t.id_familia\n"
    " where t.id_tabela_pcp = " PP_ORDEM
    "\n"
    " order by t.origem";

// Rows that differ only in their key and quantity make one row.
const char* const Desossa =
    "select /*PRG# 7173*/ f.descricao descricao_familia, pr.descricao descricao_procedencia,\n"
    "       o.placa, o.observacao, o.data,\n"
    "       case when p.sequencial_produto is not null\n"
    "            then p.codigo_produto || ' - ' || p.descricao end produto,\n"
    "       la.numero_lote, o.data_abate, o.numero_certificado, o.sif, o.id_recepcao_produto,\n"
    "       lp.descricao linha_abate, o.ignora_pesagem_conferencia, o.ignora_leitura_etiqueta, o.sobra,\n"
    "       sum(o.quantidade) quantidade\n"
    "  from norda_pcp.ordem_producao o\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp\n"
    "  left join norda_pcp.familia f on f.id_familia = t.id_familia\n"
    "  left join norda_pcp.procedencia pr on pr.id_procedencia = o.id_procedencia\n"
    "  left join norda_ven.produto p on p.sequencial_produto = o.sequencial_produto\n"
    "  left join norda_pec.lote_abate la on la.id_lote_abate = o.id_lote_abate\n"
    "  left join norda_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao_abate\n"
    " where o.id_tabela_pcp = " PP_ORDEM
    "\n"
    " group by f.descricao, pr.descricao, o.placa, o.observacao, o.data, p.sequencial_produto,\n"
    "          p.codigo_produto, p.descricao, la.numero_lote, o.data_abate, o.numero_certificado, o.sif,\n"
    "          o.id_recepcao_produto, lp.descricao, o.ignora_pesagem_conferencia,\n"
    "          o.ignora_leitura_etiqueta, o.sobra\n"
    " order by f.descricao, pr.descricao, p.codigo_produto, la.numero_lote, o.data, o.sobra";

// The contract and the destination come from the order's sales order, else
// the item's. The line code, right-aligned in 10 characters, sorts as text.
const char* const ItemProducao =
    "select /*PRG# 7173*/ pl.numero_lote lote, p.sequencial_linha,\n"
    "       lpad(li.codigo_linha::text, 10) codigo_linha_ordem,\n"
    "       li.codigo_linha || ' - ' || li.descricao linha_produto,\n"
    "       p.codigo_produto, p.descricao descricao_produto,\n"
    "       case when i.quantidade_produzir >= 999999999 then ' Ilimitado'\n"
    "            else to_char(i.quantidade_produzir, '999999999.000') end quantidade,\n"
    "       case when i.tipo_unidade_medida = 'U' then 'Cx' else 'Kg' end unidade,\n"
    "       ov.descricao contrato,\n"
    "       case when ov.id_ordem_venda is null then 'MI' else 'ME - ' || coalesce(pa.nome, '') end destino,\n"
    "       case when ov.id_ordem_venda is not null then\n"
    "         '(' || coalesce(ov.referencia_cliente, '') || ') ' || coalesce(ov.referencia_planta, '')\n"
    "       end referencia_ordem_venda,\n"
    "       case when le.id_layout_exp is not null then le.id_layout_exp || ' - ' || le.descricao end layout,\n"
    "       i.data_etiqueta,\n"
    "       coalesce(i.dias_validade, p.dias_validade) || ' Dias' validade,\n"
    "       i.observacao,\n"
    "       case when i.tipo_unidade_medida <> 'U' and i.quantidade_produzir < 999999999\n"
    "            then i.quantidade_produzir / coalesce(nullif(p.peso_liquido, 0), 1)\n"
    "       end estimativa_caixas,\n"
    "       i.registro_rotulo, i.rastreabilidade\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_ven.linha li on li.sequencial_linha = p.sequencial_linha\n"
    "  left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote\n"
    "  left join norda_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(t.id_ordem_venda, i.id_ordem_venda)\n"
    "  left join norda_fis.pais pa on pa.codigo_pais = ov.codigo_pais\n"
    "  left join norda_ven.layout_exp le on le.id_layout_exp = i.id_layout_exp\n"
    " where i.id_tabela_pcp = " PP_ORDEM
    "\n"
    " order by codigo_linha_ordem, p.codigo_produto, destino, i.id_item_tabela_pcp";

#undef PP_ORDEM

}  // namespace pp::ficha_ordem_sql

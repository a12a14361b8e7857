/*
 * Holds the SQL text behind the item dialog: reading a product with its defaults, checking it
 * against sales and customer orders, and searching layouts, chambers, addresses, target lines,
 * technical sheets and counter marks. Many subjects have a pair of statements, one that lists the
 * choices and one that resolves a typed or stored key, and their filters are meant to be read side
 * by side. Optional filters are written into the statements, with 0 or null switching them off.
 * Some results feed the rule functions of the dialog, which rely on the column order or on nulls
 * left in place.
 */
#include "order/rules/itens_dialogo_sql.h"

namespace pp::itens_dialogo_sql {

// Line and material are inner joined, so a product lacking either gives no row. The weight limits
// are left null when unset, because limitesPeso derives a limit only from a null. The address's
// chamber wins over the product's own; the same coalesce stands in the select list and in the join
// to the chamber, and both must stay equal or id and description would disagree. The packaging
// tare is weight times count plus the outer pack: 0.02 × 10 + 0.3 = 0.5. The label registration of
// the company goes before the product's, and its subquery must find at most one row.
const char* const Produto =
    "select p.sequencial_produto, p.codigo_produto, p.descricao, p.dias_validade, p.peso_bruto,\n"
    "       p.quantidade_caixa_pallet, p.sequencial_linha, p.rendimento_padrao, p.fator_rastreabilidade_desossa,\n"
    "       p.limite_peso_minimo, p.limite_peso_maximo, p.quantidade_minima_pecas, p.quantidade_maxima_pecas,\n"
    "       p.id_ficha_tecnica, p.forma_movimentacao, p.enderecar_automaticamente, p.id_endereco_almoxarifado,\n"
    "       coalesce(e.id_camara, p.id_camara) id_camara, p.formato_padrao_data, p.id_layout_etq_interna,\n"
    "       p.id_idioma_etiqueta, p.id_layout_test_padrao, p.id_layout_test_secundario, p.id_layout_etq_interna_sec,\n"
    "       p.id_layout_etq_pallet,\n"
    "       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0) + coalesce(p.embalagem_coletiva, 0)\n"
    "         tara_embalagem,\n"
    "       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0) tara_terciaria,\n"
    "       eb.peso tara_caixa,\n"
    "       coalesce((select r.registro_rotulo from norda_ven.produto_registro_rotulo r\n"
    "                  where r.sequencial_produto = p.sequencial_produto\n"
    "                    and r.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)), p.registro_rotulo) registro_rotulo,\n"
    "       coalesce(p.calcula_validade_sobre, 'E') calcula_validade_sobre,\n"
    "       coalesce(p.permite_producao_encomenda, 0) permite_producao_encomenda,\n"
    "       m.id_layout_exp, m.situacao, l.codigo_linha, la.descricao desc_layout, la.ativo,\n"
    "       c.codigo_camara, c.descricao descricao_camara, e.busca codigo_endereco, e.descricao descricao_endereco\n"
    "  from norda_ven.produto p\n"
    "  join norda_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    "  join norda_mat.material m on m.codigo_material = p.codigo_material\n"
    "  left join norda_ven.layout_exp la on la.id_layout_exp = m.id_layout_exp\n"
    "  left join norda_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = p.id_endereco_almoxarifado\n"
    "  left join norda_mat.camara c on c.id_camara = coalesce(e.id_camara, p.id_camara)\n"
    "  left join norda_ven.embalagem eb on eb.id_embalagem = p.id_embalagem\n"
    " where p.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint)";

// An unknown product gives no row, while a known one gives a flag with null read as 0, so the
// caller can tell the two apart.
const char* const ValidaProduto =
    "select coalesce(l.produto_exportacao, 0) produto_exportacao\n"
    "  from norda_ven.produto p\n"
    "  join norda_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    " where p.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint)";

// The inner join drops an item without a layout, so no row means either that the product is not on
// the sales order or that it has no layout there. limit 1 covers a product that is on several
// items.
const char* const LayoutExpOV =
    "select i.layout_testeira, l.descricao descricao_layout, l.ativo\n"
    "  from norda_ven.ordem_venda_item i\n"
    "  join norda_ven.layout_exp l on l.id_layout_exp = i.layout_testeira\n"
    " where i.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "   and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    " limit 1";

// The values come as stored, nulls included, and a company without parameters gives no row.
// limitesPeso divides its variation by 100, so it expects five percent as 5 and not as 0.05.
const char* const Parametros =
    "select lote_producao, percentual_variacao_peso, informar_layout_reprocesso, filtrar_ordem_venda_linha,\n"
    "       exibir_fator_ficha\n"
    "  from norda_pcp.parametros where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)";

// Only the customer-order flag has its null turned into 0; unidadeBloqueada compares such a flag
// with 1. The other columns can arrive null.
const char* const Linha =
    "select codigo_empresa, informar_qtde_pecas, permite_informar_dias_validade,\n"
    "       coalesce(utiliza_producao_encomenda, 0) utiliza_producao_encomenda, codigo_almoxarifado_producao\n"
    "  from norda_pcp.linha_producao where id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

// One statement serves both the search list and the check of a single code: with a null
// :CODIGO_PRODUTO every match is listed, otherwise only that product. Sales order 0 or null lifts
// the order filter. With :UTILIZA_RENDIMENTO 1 the product needs a group and a family; if family 7
// is asked for, a product of family 9 passes only when pertence_varias_familias is 1. A null
// :UTILIZA_RENDIMENTO acts like 1, because null <> 1 is not true.
const char* const PesquisaProduto =
    "select distinct p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
    "  from norda_ven.produto p\n"
    "  join norda_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    "  join norda_mat.material m on m.codigo_material = p.codigo_material\n"
    "  left join norda_pcp.grupo g on g.id_grupo = p.id_grupo\n"
    "  left join norda_pcp.familia f on f.id_familia = g.id_familia\n"
    " where m.tipo_material = 'P' and l.origem in ('P', 'M', 'E', 'I', 'T')\n"
    "   and (CAST(:UTILIZA_RENDIMENTO AS integer) <> 1\n"
    "        or (g.id_grupo is not null and f.id_familia is not null\n"
    "            and (coalesce(CAST(:CODIGO_FAMILIA AS text), '') = ''\n"
    "                 or f.codigo_familia::text = CAST(:CODIGO_FAMILIA AS text)\n"
    "                 or coalesce(p.pertence_varias_familias, 0) = 1)))\n"
    "   and (coalesce(CAST(:ID_ORDEM_VENDA AS bigint), 0) = 0\n"
    "        or exists (select 1 from norda_ven.ordem_venda_item oi\n"
    "                    where oi.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "                      and oi.sequencial_produto = p.sequencial_produto))\n"
    "   and (CAST(:CODIGO_PRODUTO AS bigint) is null or p.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint))";

// Tells why PesquisaProduto left a product out: true when the product exists with material type
// 'P' but its line's origin is outside the list. The list must stay the same in both statements.
// coalesce is needed because null not in (...) is null, and a line without origin would be missed.
// An unknown code gives false, not true.
const char* const ProdutoOrigemInvalida =
    "select exists (select 1 from norda_ven.produto p\n"
    "                 join norda_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    "                 join norda_mat.material m on m.codigo_material = p.codigo_material\n"
    "                where p.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint) and m.tipo_material = 'P'\n"
    "                  and coalesce(l.origem, '') not in ('P', 'M', 'E', 'I', 'T'))";

// Keyed by the line's sequencial_linha, which the Produto statement returns, and not by the line
// code. The origin can come back null.
const char* const OrigemLinhaProduto =
    "select origem from norda_ven.linha where sequencial_linha = CAST(:SEQUENCIAL_LINHA AS bigint)";

// limit 2 is enough to tell the three cases apart: no row means no open order, one row means the
// order can be taken as the only one, two rows mean there is a choice to make. A null conclusion
// state counts as open, and company 0 or null accepts the orders of every company.
const char* const OrdemVendaUnicaDoProduto =
    "select venda.id_ordem_venda, item.sequencial_produto\n"
    "  from norda_ven.ordem_venda venda\n"
    "  join norda_ven.ordem_venda_item item on item.id_ordem_venda = venda.id_ordem_venda\n"
    " where coalesce(venda.situacao_conclusao_expedicao, 0) = 0\n"
    "   and venda.codigo_empresa = case coalesce(CAST(:CODIGO_EMPRESA AS integer), 0) when 0 then venda.codigo_empresa\n"
    "                              else CAST(:CODIGO_EMPRESA AS integer) end\n"
    "   and item.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    " limit 2";

// Returns the conclusion state as a column and does not filter on it, so a concluded order is
// still found and the caller decides. Layout and slaughter destination are left joined, so an item
// lacking them keeps its row, with the counter mark flag at 0. Company 0 accepts any company, but
// a null company matches nothing here, unlike in OrdemVendaUnicaDoProduto, which reads null as 0.
const char* const ItemOrdemVenda =
    "select c.descricao, i.layout_testeira, i.layout_interna, l.descricao descricao_layout, l.ativo,\n"
    "       coalesce(c.situacao_conclusao_expedicao, 0) situacao_conclusao_expedicao, i.tipo_unidade,\n"
    "       coalesce(da.exige_controle_contra_marca, 0) exige_controle_contra_marca\n"
    "  from norda_ven.ordem_venda_item i\n"
    "  join norda_ven.ordem_venda c on c.id_ordem_venda = i.id_ordem_venda\n"
    "  left join norda_ven.layout_exp l on l.id_layout_exp = i.layout_testeira\n"
    "  left join norda_pec.destino_abate da on da.id_destino_abate = c.id_destino_abate\n"
    " where i.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "   and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   and c.codigo_empresa = case CAST(:CODIGO_EMPRESA AS integer) when 0 then c.codigo_empresa\n"
    "                          else CAST(:CODIGO_EMPRESA AS integer) end\n"
    " limit 1";

// Lists customer orders with something left to schedule. The sum covers the items of all
// production orders for that product and customer order, except the item being edited; for a new
// item the null id becomes 0. With 100 ordered and other items of 60 and 40, 100 > 100 fails and
// the order is not listed; when the item of 40 is being edited the sum is 60 and it is.
// quantidadeEncomenda draws the line at the same point.
const char* const PesquisaPedido =
    "select p.sequencial_pedido \"Pedido\", c.razao_social \"Razão Social Cliente\"\n"
    "  from norda_ven.pedido p\n"
    "  join norda_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido\n"
    "  join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
    " where p.situacao = 'A' and coalesce(i.produto_encomenda, 0) = 1\n"
    "   and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   and i.quantidade > coalesce((select sum(it.quantidade_produzir) from norda_pcp.item_tabela_pcp it\n"
    "                                 where it.sequencial_produto = i.sequencial_produto\n"
    "                                   and it.sequencial_pedido = p.sequencial_pedido\n"
    "                                   and it.id_item_tabela_pcp <> coalesce(CAST(:ID_ITEM_TABELA_PCP AS bigint), 0)), 0)";

// Uses the same state and customer-order conditions as PesquisaPedido but does not test what is
// left: i.quantidade is the full ordered quantity, from which quantidadeEncomenda takes off what
// is already scheduled.
const char* const ItemPedido =
    "select p.sequencial_pedido, c.razao_social razao_social_cliente, i.quantidade, i.tipo_unidade tipo_unidade_medida\n"
    "  from norda_ven.pedido p\n"
    "  join norda_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido\n"
    "  left join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
    " where p.situacao = 'A' and p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS bigint)\n"
    "   and coalesce(i.produto_encomenda, 0) = 1 and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    " limit 1";

// The window count runs over the distinct dates and is repeated on each row, so the first row
// gives both the earliest date and how many there are. Three production orders on two dates give
// two rows, each with 2. When no date is recorded there is no row at all, so a count of 0 is never
// returned.
const char* const DataAbateLote =
    "select o.data_abate, count(*) over () quantidade_datas_diferentes\n"
    "  from (select distinct data_abate from norda_pcp.ordem_producao\n"
    "         where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and data_abate is not null) o\n"
    " order by o.data_abate";

// Joins the languages attached to the product with the one set on the product itself. Plain union
// removes duplicates, so a language found in both places is listed once. The column names are
// taken from the first select.
const char* const Idiomas =
    "select i.id_idioma \"Código\", i.descricao \"Descrição\"\n"
    "  from norda_pcp.idioma i join norda_ven.produto_pcp pp on pp.id_idioma = i.id_idioma\n"
    " where pp.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "union\n"
    "select i.id_idioma, i.descricao\n"
    "  from norda_pcp.idioma i join norda_ven.produto p on p.id_idioma_etiqueta = i.id_idioma\n"
    " where p.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)";

// An inactive layout still returns its row, with a null state read as 0, so the caller can tell
// inactive from unknown.
const char* const Layout =
    "select descricao, coalesce(ativo, 0) ativo from norda_ven.layout_exp where id_layout_exp = CAST(:ID_LAYOUT_EXP AS bigint)";

// Starts with the items of the requested sheet and opens each item of type 'C' into the items of
// its component sheet. The prefix collects the item ids on the way, so a component used twice gets
// distinct keys: item 40 below item 12 has a key ending in '/12/40'. caminho holds the sheets
// already opened; with {5,8} a component pointing to 5 is listed but not opened, which stops
// endless recursion. arvoreFichaTecnica reads the first seven columns by position, so their order
// must not change. It also sorts parents first, which this order by does not ensure within a
// level.
const char* const ArvoreFichaTecnica =
    "with recursive no_ficha as (\n"
    "  select ''::text prefixo, fi.id_ficha_tecnica_item, fi.id_ficha_tecnica_item_pai, fi.id_ficha_tecnica, fi.tipo,\n"
    "         fi.sequencia, fi.descricao, fi.codigo_material, fi.id_ficha_tecnica_componente, fi.quantidade,\n"
    "         fi.codigo_unidade_medida, fi.id_cor, ARRAY[fi.id_ficha_tecnica] caminho, 1 nivel\n"
    "    from norda_pcp.ficha_tecnica_item fi\n"
    "   where fi.id_ficha_tecnica = CAST(:ID_FICHA_TECNICA AS bigint)\n"
    "  union all\n"
    "  select n.prefixo || '/' || n.id_ficha_tecnica_item, fi.id_ficha_tecnica_item, fi.id_ficha_tecnica_item_pai,\n"
    "         fi.id_ficha_tecnica, fi.tipo, fi.sequencia, fi.descricao, fi.codigo_material,\n"
    "         fi.id_ficha_tecnica_componente, fi.quantidade, fi.codigo_unidade_medida, fi.id_cor,\n"
    "         n.caminho || fi.id_ficha_tecnica, n.nivel + 1\n"
    "    from no_ficha n\n"
    "    join norda_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = n.id_ficha_tecnica_componente\n"
    "   where n.tipo = 'C' and not (n.id_ficha_tecnica_componente = any (n.caminho)))\n"
    "select n.prefixo || '/' || n.id_ficha_tecnica_item chave,\n"
    "       case when n.id_ficha_tecnica_item_pai is null then n.prefixo\n"
    "            else n.prefixo || '/' || n.id_ficha_tecnica_item_pai end chave_pai,\n"
    "       case n.tipo when 'C' then f.descricao when 'M' then m.nome else n.descricao end descricao_item,\n"
    "       n.quantidade, coalesce(n.codigo_unidade_medida, '?') unidade, c.descricao cor, n.tipo, n.nivel\n"
    "  from no_ficha n\n"
    "  left join norda_pcp.ficha_tecnica f on f.id_ficha_tecnica = n.id_ficha_tecnica_componente\n"
    "  left join norda_mat.material m on m.codigo_material = n.codigo_material\n"
    "  left join norda_pcp.cor c on c.id_cor = n.id_cor\n"
    " order by n.nivel, n.tipo, n.sequencia";

// With :SOMENTE_ATIVOS 0 every layout is listed; with any other value, or null, only those with
// ativo = 1, which leaves out a null state.
const char* const PesquisaLayouts =
    "select id_layout_exp \"Código\", descricao \"Descrição\"\n"
    "  from norda_ven.layout_exp\n"
    " where (CAST(:SOMENTE_ATIVOS AS integer) = 0 or ativo = 1)";

// A chamber has no warehouse column in use here; it belongs to one through its active addresses.
// distinct is needed because a chamber with ten addresses would otherwise appear ten times. The
// join to empresas_permitidas limits the list to warehouses of permitted companies.
const char* const PesquisaCamaras =
    "select distinct c.codigo_camara \"Código\", c.descricao \"Descrição\", c.numero_camara \"Número Câmara\",\n"
    "       c.codigo_empresa \"Empresa\"\n"
    "  from norda_mat.camara c\n"
    "  join norda_mat.endereco_almoxarifado e on e.id_camara = c.id_camara and e.ativo = 1\n"
    "  join norda_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado\n"
    "  join norda.empresas_permitidas ep on ep.codigo_empresa = a.codigo_empresa\n"
    " where c.ativo = 1 and a.codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS bigint)\n"
    " order by 2";
// Takes no warehouse: one active address in a warehouse of any permitted company is enough, so it
// accepts more than PesquisaCamaras lists for a single warehouse. exists avoids repeating the
// chamber for each address. If several chambers share the code, the one with the lowest id is
// returned.
const char* const Camara =
    "select c.descricao\n"
    "  from norda_mat.camara c\n"
    " where c.codigo_camara = CAST(:CODIGO_CAMARA AS integer) and c.ativo = 1\n"
    "   and exists (select 1 from norda_mat.endereco_almoxarifado e\n"
    "                 join norda_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado\n"
    "                 join norda.empresas_permitidas ep on ep.codigo_empresa = a.codigo_empresa\n"
    "                where e.id_camara = c.id_camara and e.ativo = 1)\n"
    " order by c.id_camara limit 1";
// Needs both the warehouse and the chamber code; a null in either gives an empty list. The column
// shown as code is busca, the text that the Endereco statement looks up.
const char* const PesquisaEnderecos =
    "select e.busca \"Código\", e.descricao \"Descrição\"\n"
    "  from norda_mat.endereco_almoxarifado e\n"
    "  join norda_mat.camara c on c.id_camara = e.id_camara\n"
    " where e.ativo = 1 and e.codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS bigint)\n"
    "   and c.codigo_camara = CAST(:CODIGO_CAMARA AS integer)\n"
    " order by e.busca";
// Resolves the address text to its id under the same warehouse, chamber and active conditions as
// the search, so an address that is listed can also be found. The lowest id wins when the text
// occurs more than once.
const char* const Endereco =
    "select e.id_endereco_almoxarifado, e.descricao\n"
    "  from norda_mat.endereco_almoxarifado e\n"
    "  join norda_mat.camara c on c.id_camara = e.id_camara\n"
    " where e.busca = CAST(:BUSCA AS text) and e.ativo = 1\n"
    "   and e.codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS bigint)\n"
    "   and c.codigo_camara = CAST(:CODIGO_CAMARA AS integer)\n"
    " order by e.id_endereco_almoxarifado limit 1";
// Offers only active lines of permitted companies to which the current user is assigned. The user
// is the login of the database session, so the result depends on who opened the connection. The
// line given as parameter is left out, as it cannot be its own target; a null one excludes
// nothing, provided no line has id 0. Lines of the current company come first, then the others,
// each part by description.
const char* const LinhasDestino =
    "select l.id_linha_producao, l.descricao, emp.uf, emp.sif\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda.empresas_permitidas ep on ep.codigo_empresa = l.codigo_empresa\n"
    "  join norda_fis.empresa emp on emp.codigo_empresa = l.codigo_empresa\n"
    "  join norda_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao\n"
    " where l.ativa = 1 and u.usuario = trim(session_user)\n"
    "   and l.id_linha_producao <> coalesce(CAST(:ID_LINHA_PRODUCAO AS bigint), 0)\n"
    " order by case when l.codigo_empresa = pkg_norda.get_empresa() then 0 else 1 end, l.descricao";
// Each weighing mode comes as stored and as text. Any value other than 'A', null included, reads
// 'Manual', so the stored code is the one to test.
const char* const ProcessosDestino =
    "select lp.id_linha_producao_processo, lp.id_linha_producao, p.id_processo, p.descricao descricao_processo,\n"
    "       lp.sequencia, lp.pesagem_entrada,\n"
    "       case lp.pesagem_entrada when 'A' then 'Automática' else 'Manual' end desc_pesagem_entrada,\n"
    "       lp.pesagem_saida, case lp.pesagem_saida when 'A' then 'Automática' else 'Manual' end desc_pesagem_saida,\n"
    "       lp.agrupar, lp.imprimir_etiqueta\n"
    "  from norda_pcp.processo p\n"
    "  join norda_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo\n"
    " where lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    " order by lp.sequencia";
// The case has no else, so a type other than 'P' or 'C' gives a null description. The colour is
// left joined and may be null too.
const char* const FichaTecnica =
    "select f.id_ficha_tecnica, case f.tipo when 'P' then 'Produto Acabado' when 'C' then 'Componente' end descricao_tipo,\n"
    "       f.descricao, f.codigo_unidade_medida, f.fator, c.descricao cor\n"
    "  from norda_pcp.ficha_tecnica f\n"
    "  left join norda_pcp.cor c on c.id_cor = f.id_cor\n"
    " where f.id_ficha_tecnica = CAST(:ID_FICHA_TECNICA AS bigint)";
// The process id settles ties, so steps with the same ordem, or with none, come in the same order
// on each read.
const char* const ProcessosFicha =
    "select fp.id_processo, p.descricao descricao_processo, fp.ordem\n"
    "  from norda_pcp.ficha_tecnica_processo fp\n"
    "  join norda_pcp.processo p on p.id_processo = fp.id_processo\n"
    " where fp.id_ficha_tecnica = CAST(:ID_FICHA_TECNICA AS bigint)\n"
    " order by fp.ordem, fp.id_processo";
// The left join keeps a unit that is absent from the unit table, with a null description, so its
// factor is not lost.
const char* const UnidadesFicha =
    "select fu.codigo_unidade_medida, u.descricao descricao_unidade, fu.fator\n"
    "  from norda_pcp.ficha_tecnica_unidade fu\n"
    "  left join norda_mat.unidade_medida u on u.codigo_unidade_medida = fu.codigo_unidade_medida\n"
    " where fu.id_ficha_tecnica = CAST(:ID_FICHA_TECNICA AS bigint)\n"
    " order by fu.codigo_unidade_medida";
// The Id is that of the counter mark's item and not of the mark, because one mark can cover
// several items of the sales order. The product is reached through the order item, and a mark with
// two items of this product is listed twice, with different ids.
const char* const PesquisaContraMarca =
    "select cmi.id_ov_contra_marca_item \"Id\", cm.contra_marca \"Contra Marca\", pr.descricao \"Produto\"\n"
    "  from norda_ven.ordem_venda_contra_marca cm\n"
    "  join norda_ven.ordem_venda_contra_marca_item cmi on cmi.id_ordem_venda_contra_marca = cm.id_ordem_venda_contra_marca\n"
    "  join norda_ven.ordem_venda_item ovi on ovi.id_ordem_venda_item = cmi.id_ordem_venda_item\n"
    "  join norda_ven.produto pr on pr.sequencial_produto = ovi.sequencial_produto\n"
    " where cm.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "   and pr.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint)";
// Reverse of the search: takes the item id that PesquisaContraMarca returns and goes up to the
// mark, where the text is kept. Passing the id of the mark itself would look up an unrelated item.
const char* const TextoContraMarca =
    "select cm.contra_marca\n"
    "  from norda_ven.ordem_venda_contra_marca cm\n"
    "  join norda_ven.ordem_venda_contra_marca_item cmi on cmi.id_ordem_venda_contra_marca = cm.id_ordem_venda_contra_marca\n"
    " where cmi.id_ov_contra_marca_item = CAST(:ID_OV_CONTRA_MARCA_ITEM AS bigint)";
}  // namespace pp::itens_dialogo_sql

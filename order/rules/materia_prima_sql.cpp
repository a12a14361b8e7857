/*
 * Holds the PostgreSQL statements behind an order's raw material rows: the tab's list and its
 * writes, the checks that run before a save or delete, and the dialog's searches. Raw material and
 * leftovers share one table, norda_pcp.ordem_producao, told apart by sobra, where null counts as
 * 0. Values arrive through named parameters, and a CAST around a parameter fixes its type, so a
 * null can be bound without leaving the server to guess. Many checks answer with a count or with
 * the absence of a row, so the caller has to tell "no row" from a row holding zero or null. The
 * searches come with a matching lookup by key or number that repeats their filters, and the two
 * must change together or a value picked from the list will no longer be found.
 */
#include "order/rules/materia_prima_sql.h"

namespace pp::materia_prima_sql {

// ---- the tab's dataset and its update object ----------------------------------

const char* const MateriaPrima =
    "select /*PRG# 7173*/ o.id_ordem_producao, o.id_tabela_pcp, o.codigo_empresa, o.id_procedencia,\n"
    "       o.quantidade, o.placa, o.data, o.situacao, o.usuario, o.observacao, o.numero_certificado,\n"
    "       o.data_abate, o.sif, o.id_recepcao_produto, o.id_lote_abate, o.id_linha_producao_abate,\n"
    "       o.sequencial_produto, coalesce(o.sobra, 0) sobra,\n"
    "       coalesce(o.ignora_pesagem_conferencia, 0) ignora_pesagem_conferencia,\n"
    "       coalesce(o.ignora_leitura_etiqueta, 0) ignora_leitura_etiqueta, o.id_parametro_lote,\n"
    "       o.id_processo, o.codigo_unidade_medida, o.turno1, o.turno2, o.turno3, o.turno4,\n"
    "       o.id_recepcao_item_rastreado,\n"
    "       pr.descricao descricao_procedencia, pr.metodo_custo_mp,\n"
    "       substr(o.observacao, 1, 250) observacao_reduzida,\n"
    "       ef.nome nome_fornecedor,\n"
    "       la.numero_lote,\n"
    "       lpa.descricao descricao_linha_producao_abate,\n"
    "       case when la.id_lote_abate is not null then\n"
    "         ' Fornecedor: ' || el.codigo_entidade || '-' || el.nome\n"
    "         || case when da.id_destino_abate is not null then 'Procedência: ' || da.sigla else '' end\n"
    "       end descricao_lote_abate,\n"
    "       p.codigo_produto, p.descricao descricao_produto,\n"
    "       pl.descricao descricao_lote, pl.numero_lote numero_lote_producao,\n"
    "       case when ep.id_entidade is not null then ep.codigo_entidade || ' - ' || ep.nome end pecuarista,\n"
    "       ep.nome pecuarista_grid,\n"
    "       pc.descricao descricao_processo, coalesce(lpp.sequencia, 0) sequencia_processo,\n"
    "       um.descricao descricao_unidade_medida,\n"
    "       sum(o.quantidade) over () qtde_total,\n"
    "       pri.codigo_produto codigo_produto_rastreado, pri.descricao descricao_produto_rastreado,\n"
    "       ri.sif sif_rastreado, coalesce(ri.documento, rp.certificado_sanitario) documento_rastreado,\n"
    "       ri.data_producao data_producao_rastreado, ri.data_validade data_validade_rastreado,\n"
    "       ri.lote lote_rastreado\n"
    "  from norda_pcp.ordem_producao o\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp\n"
    "  left join norda_pcp.procedencia pr on pr.id_procedencia = o.id_procedencia\n"
    "  left join norda_ven.recepcao_produto rp on rp.id_recepcao_produto = o.id_recepcao_produto\n"
    "  left join norda_ven.entidade ef on ef.id_entidade = rp.id_entidade\n"
    "  left join norda_pec.pecuarista rpc on rpc.id_pecuarista = rp.id_pecuarista\n"
    "  left join norda_ven.entidade ep on ep.id_entidade = rpc.id_entidade\n"
    "  left join norda_pec.lote_abate la on la.id_lote_abate = o.id_lote_abate\n"
    "  left join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "  left join norda_pec.pecuarista lpc on lpc.id_pecuarista = oc.id_pecuarista\n"
    "  left join norda_ven.entidade el on el.id_entidade = lpc.id_entidade\n"
    "  left join norda_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate\n"
    "  left join norda_pcp.linha_producao lpa on lpa.id_linha_producao = o.id_linha_producao_abate\n"
    "  left join norda_ven.produto p on p.sequencial_produto = o.sequencial_produto\n"
    "  left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = o.id_parametro_lote\n"
    "  left join norda_pcp.processo pc on pc.id_processo = o.id_processo\n"
    "  left join norda_pcp.linha_producao_processo lpp\n"
    "    on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = o.id_processo\n"
    "  left join norda_mat.unidade_medida um on um.codigo_unidade_medida = o.codigo_unidade_medida\n"
    "  left join norda_pcp.recepcao_item_rastreado ri\n"
    "    on ri.id_recepcao_item_rastreado = o.id_recepcao_item_rastreado\n"
    "  left join norda_ven.produto pri on pri.sequencial_produto = ri.sequencial_produto\n"
    " where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(o.sobra, 0) = CAST(:SOBRA AS smallint)\n"
    " order by coalesce(lpp.sequencia, 0), o.id_ordem_producao";

// The key is bound by the caller, unlike the attached lots, terminals and origins further down,
// whose keys come from a sequence inside the statement. The user is not a parameter: session_user
// records the database login that runs the insert. No CAST is needed here because PostgreSQL takes
// each parameter's type from its target column.
const char* const Insere =
    "insert into norda_pcp.ordem_producao (id_ordem_producao, id_procedencia, codigo_empresa, quantidade,\n"
    "  placa, data, situacao, usuario, observacao, id_tabela_pcp, numero_certificado, data_abate, sif,\n"
    "  id_recepcao_produto, id_lote_abate, id_linha_producao_abate, sequencial_produto, sobra,\n"
    "  ignora_pesagem_conferencia, ignora_leitura_etiqueta, id_parametro_lote, id_processo,\n"
    "  codigo_unidade_medida, turno1, turno2, turno3, turno4, id_recepcao_item_rastreado)\n"
    "values (:ID_ORDEM_PRODUCAO, :ID_PROCEDENCIA, :CODIGO_EMPRESA, :QUANTIDADE, :PLACA, :DATA, :SITUACAO,\n"
    "  trim(session_user), :OBSERVACAO, :ID_TABELA_PCP, :NUMERO_CERTIFICADO, :DATA_ABATE, :SIF,\n"
    "  :ID_RECEPCAO_PRODUTO, :ID_LOTE_ABATE, :ID_LINHA_PRODUCAO_ABATE, :SEQUENCIAL_PRODUTO, :SOBRA,\n"
    "  :IGNORA_PESAGEM_CONFERENCIA, :IGNORA_LEITURA_ETIQUETA, :ID_PARAMETRO_LOTE, :ID_PROCESSO,\n"
    "  :CODIGO_UNIDADE_MEDIDA, :TURNO1, :TURNO2, :TURNO3, :TURNO4, :ID_RECEPCAO_ITEM_RASTREADO)";

// Writes the whole row, so each parameter must be bound even when only one field changed; a null
// clears its column. The order (id_tabela_pcp), the user and the key are left out on purpose of
// the SET list's effect: an edit cannot move a row to another order, and the login stored by the
// insert stays. The row is found by the key it had before the edit.
const char* const Altera =
    "update norda_pcp.ordem_producao set id_procedencia = :ID_PROCEDENCIA, codigo_empresa = :CODIGO_EMPRESA,\n"
    "  quantidade = :QUANTIDADE, placa = :PLACA, data = :DATA, situacao = :SITUACAO,\n"
    "  observacao = :OBSERVACAO, numero_certificado = :NUMERO_CERTIFICADO, data_abate = :DATA_ABATE,\n"
    "  sif = :SIF, id_recepcao_produto = :ID_RECEPCAO_PRODUTO, id_lote_abate = :ID_LOTE_ABATE,\n"
    "  id_linha_producao_abate = :ID_LINHA_PRODUCAO_ABATE, sequencial_produto = :SEQUENCIAL_PRODUTO,\n"
    "  sobra = :SOBRA, ignora_pesagem_conferencia = :IGNORA_PESAGEM_CONFERENCIA,\n"
    "  ignora_leitura_etiqueta = :IGNORA_LEITURA_ETIQUETA, id_parametro_lote = :ID_PARAMETRO_LOTE,\n"
    "  id_processo = :ID_PROCESSO, codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA, turno1 = :TURNO1,\n"
    "  turno2 = :TURNO2, turno3 = :TURNO3, turno4 = :TURNO4,\n"
    "  id_recepcao_item_rastreado = :ID_RECEPCAO_ITEM_RASTREADO\n"
    " where id_ordem_producao = :OLD_ID_ORDEM_PRODUCAO";

// Deletes by key alone, with no condition on what hangs from the row. Attached lots, terminals and
// deboning weighings are counted by separate queries, and those have to run before this one.
const char* const Exclui = "delete from norda_pcp.ordem_producao where id_ordem_producao = :OLD_ID_ORDEM_PRODUCAO";

// ---- checks before a row is saved ------------------------------------------------

const char* const PesagensDesossa =
    "select count(*) from norda_pec.pesagem_desossa\n"
    " where id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// Slaughter lots attached to the row; any count above zero stands in the way of its delete. A
// count returns one row even when nothing matches, so 0 is the normal answer for a row without
// lots.
const char* const LotesDaMateriaPrima =
    "select count(*) from norda_pcp.ordem_producao_lote\n"
    " where id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// The quantity produced follows the item's unit type: 'U' counts the production entries, anything
// else, null included, adds up their weight. Three entries of 10, 12 and 8 give 3 for a 'U' item
// and 30 for the others. The coalesce turns the null sum of an item without entries into 0. An
// unknown key gives no row, which is different from a row with a null SIF.
const char* const ItemPorId =
    "select i.sif,\n"
    "       case when i.tipo_unidade_medida = 'U'\n"
    "            then (select count(*) from norda_pcp.lote_entrada le\n"
    "                   where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1)\n"
    "            else (select coalesce(sum(le.peso), 0) from norda_pcp.lote_entrada le\n"
    "                   where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1)\n"
    "       end quantidade_produzida\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    " where i.id_item_tabela_pcp = CAST(:ID_ITEM_TABELA_PCP AS bigint)";

// One row per distinct slaughter day among the order's items; items without a date are left out.
// The window count runs after the grouping, so datas is the number of distinct days, repeated on
// each row, and not the number of items. Items on 1, 1 and 2 February give (1 February, 2, 2) and
// (2 February, 1, 2). The cast to date drops the time, which would otherwise split one day into
// several groups.
const char* const DataAbateItens =
    "select CAST(i.data_abate AS date) data_abate, count(*) itens, count(*) over () datas\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and i.data_abate is not null\n"
    " group by CAST(i.data_abate AS date)\n"
    " order by 1";

// Above zero when at least one item is sold to a destination that asks for a slaughter date. Here
// d.data_abate is a flag compared with 1, not a date as in the other tables. The inner joins drop
// items without a sales order and orders without a destination, so those items ask for nothing.
const char* const DestinoExigeDataAbate =
    "select count(*)\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda\n"
    "  join norda_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and d.data_abate = 1";

// Replaces the three values on each item of the order, whatever the item held before; a null
// clears the column. The casts let nulls through with a known type. The statement does not look at
// which raw material row the values came from, so the last one run for an order decides.
const char* const AtualizaItensAbate =
    "update norda_pcp.item_tabela_pcp\n"
    "   set data_abate = CAST(:DATA_ABATE AS timestamp), sif = CAST(:SIF AS varchar),\n"
    "       rastreabilidade = CAST(:RASTREABILIDADE AS varchar)\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// A lot number alone does not identify a lot: the day and the slaughter line, which sits on the
// cattle purchase order, are needed too. With any of the three null the comparison is not true and
// no row comes back. Should several lots still match, the highest id wins; the date in the
// ordering changes nothing, as the filter already fixes it.
const char* const LoteAbatePorNumero =
    "select la.id_lote_abate\n"
    "  from norda_pec.lote_abate la\n"
    "  join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    " where la.numero_lote = CAST(:NUMERO_LOTE AS integer)\n"
    "   and la.data_abate = CAST(:DATA_ABATE AS date)\n"
    "   and oc.id_linha_producao = CAST(:ID_LINHA_PRODUCAO_ABATE AS bigint)\n"
    " order by la.data_abate desc, la.id_lote_abate desc\n"
    " limit 1";

// Turns the product code the user sees into the internal key stored in the row, together with the
// unit of measure registered for the product. No row means that the code does not exist or was
// null.
const char* const ProdutoPorCodigo =
    "select p.sequencial_produto, p.codigo_unidade_medida\n"
    "  from norda_ven.produto p\n"
    " where p.codigo_produto = CAST(:CODIGO_PRODUTO AS numeric)";

// POR_LOTE chooses what counts as a repeat. With 0 the same product in another row is enough;
// otherwise the slaughter lot must match as well, and "is not distinct from" makes two rows
// without a lot equal, which "=" would not. If product 5 is saved with lot 8, a new row of product
// 5 with lot 9 counts 1 under 0 and 0 under 1. The row's own id is excluded so that an edit does
// not find itself; it must not be null, or nothing would match. Leftover rows count too.
const char* const ProdutoRepetido =
    "select count(*) from norda_pcp.ordem_producao o\n"
    " where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and o.id_ordem_producao <> CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    "   and o.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   and (CAST(:POR_LOTE AS smallint) = 0\n"
    "        or o.id_lote_abate is not distinct from CAST(:ID_LOTE_ABATE AS bigint))";

// Reads the line's limit of days for the slaughter date and its company's SIF in one go. Either
// may be null, and a line whose company is not found gives no row at all.
const char* const LinhaEmpresa =
    "select l.dias_limite_data_abate, e.sif\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_fis.empresa e on e.codigo_empresa = l.codigo_empresa\n"
    " where l.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

// Looks for a row of the same order that already points to a different receipt; no row means the
// others have the same one or none. Only the first by key is returned, enough to name the
// conflict. The null test on the column is spelled out, though "<>" would already skip nulls. A
// null parameter also finds nothing, so an empty receipt never conflicts.
const char* const OutraRecepcao =
    "select o.id_recepcao_produto from norda_pcp.ordem_producao o\n"
    " where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and o.id_ordem_producao <> CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    "   and o.id_recepcao_produto is not null\n"
    "   and o.id_recepcao_produto <> CAST(:ID_RECEPCAO_PRODUTO AS bigint)\n"
    " order by o.id_ordem_producao limit 1";

// Zero when the receipt does not exist or belongs to another company. The receipt search below
// lists one company's receipts only, and this applies the same limit to a stored or typed id.
const char* const RecepcaoDaEmpresa =
    "select count(*) from norda_ven.recepcao_produto r\n"
    " where r.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS bigint)\n"
    "   and r.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)";

// The first column is an expression without an alias, so its position is the sure way to read it.
// A null flag comes back as 0, while the traceability type may still be null; no row means an
// unknown receipt.
const char* const RecepcaoRastreabilidade =
    "select coalesce(r.utiliza_rastreabilidade_abate, 0), r.tipo_rastreabilidade\n"
    "  from norda_ven.recepcao_produto r\n"
    " where r.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS bigint)";

// Received weight (entries that carry a receipt item) less consumed weight
// (entries of a production order without a receipt item nor a return lot).
#define PP_SALDO_RASTREADO(id)                                                                      \
    "(select coalesce(sum(case when le.id_item_recepcao_produto is not null then le.peso end), 0)\n" \
    "      - coalesce(sum(case when le.id_item_recepcao_produto is null and le.id_tabela_pcp is not null\n" \
    "                           and le.id_item_lote_devolucao is null then le.peso end), 0)\n"       \
    "   from norda_pcp.lote_entrada le where le.id_rastreio_origem = " id ")"

// Entries received with 100 and 50 and one consumed with 30 give 120; an entry from a return lot
// changes neither side. Each sum has its own coalesce, because a sum over nothing is null and
// would make the whole difference null. An item without entries gives a row with 0, but an unknown
// item, or one marked to be ignored, gives no row.
const char* const SaldoRastreado =
    "select " PP_SALDO_RASTREADO("i.id_recepcao_item_rastreado") " saldo\n"
    "  from norda_pcp.recepcao_item_rastreado i\n"
    " where i.id_recepcao_item_rastreado = CAST(:ID_RECEPCAO_ITEM_RASTREADO AS bigint)\n"
    "   and coalesce(i.ignorar_recepcao, 0) = 0";

// The same test as for receipts, one level down: another row of the order that uses a different
// traced item. Rows without a traced item do not conflict, and the row being saved is left out by
// its key.
const char* const OutroRastreado =
    "select o.id_recepcao_item_rastreado from norda_pcp.ordem_producao o\n"
    " where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and o.id_ordem_producao <> CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    "   and o.id_recepcao_item_rastreado is not null\n"
    "   and o.id_recepcao_item_rastreado <> CAST(:ID_RECEPCAO_ITEM_RASTREADO AS bigint)\n"
    " order by o.id_ordem_producao limit 1";

// Gives the traced item's product only when the item belongs to the given receipt; no row means
// that the two do not go together. The join to the product adds no column, but it drops items
// whose product is no longer registered.
const char* const RastreadoDaRecepcao =
    "select i.sequencial_produto\n"
    "  from norda_pcp.recepcao_item_rastreado i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_recepcao_item_rastreado = CAST(:ID_RECEPCAO_ITEM_RASTREADO AS bigint)\n"
    "   and i.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS bigint)";

// A null family matches nothing, so the caller gets no row and not an empty description.
const char* const FamiliaDescricao =
    "select descricao from norda_pcp.familia where id_familia = CAST(:ID_FAMILIA AS bigint)";

// ---- new rows, delete, generating from the sheets -----------------------------------

const char* const MateriaPrimasDaOrdem =
    "select count(*) from norda_pcp.ordem_producao\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and coalesce(sobra, 0) = 0";

// The SIF is compared as text, so only exactly '0' counts as missing, besides null. Leftover rows
// are kept out, which makes a leftover inherit from raw material and not from another leftover.
// The ordering by key makes "first" mean the lowest id.
const char* const SifPrimeiraMateriaPrima =
    "select o.sif from norda_pcp.ordem_producao o\n"
    " where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and coalesce(o.sobra, 0) = 0\n"
    "   and o.sif is not null and o.sif <> '0'\n"
    " order by o.id_ordem_producao limit 1";

// A select run for its effect: the function does its work on the server, and the value it returns
// is not the point. It therefore belongs in a transaction like any other write, and a failure in
// it has to undo that transaction.
const char* const CalculaFichaTecnica =
    "select pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(CAST(:ID_TABELA_PCP AS bigint))";

// The terminals' counterpart of the lot count above, tested after it on a delete.
const char* const TerminaisDaMateriaPrima =
    "select count(*) from norda_pcp.ordem_producao_terminal\n"
    " where id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// ---- the dialog ------------------------------------------------------------------------

const char* const DescricaoValorizacaoCusto =
    "select p.metodo_custo_mp,\n"
    "       case p.metodo_custo_mp when 'NF' then 'NOTA FISCAL DE COMPRA'\n"
    "                              when 'AB' then 'ABATE DO DIA SELECIONADO'\n"
    "                              when 'ANT' then 'ABATE DO DIA ANTERIOR'\n"
    "                              when 'MAN' then 'VALORIZAÇÃO MANUAL'\n"
    "                              when 'CMP' then 'CUSTO MÉDIO PONDERADO'\n"
    "                              else p.metodo_custo_mp end descritivo_valorizacao_custo\n"
    "  from norda_pcp.procedencia p\n"
    " where p.id_procedencia = CAST(:ID_PROCEDENCIA AS bigint)";

// The quoted aliases are the grid's headings and must be read with the same capitals and accents;
// the two plain ids serve the removal, one to look for labels made with the lot and one to delete
// the link. The left joins keep a lot in the list when its line, purchase order or cattle farmer
// is missing. Lots appear in the order of their link keys.
const char* const LoteAbate =
    "select lpa.descricao \"Linha de Produção Abate\", la.numero_lote \"Lote\", la.sequencia \"Sequência\",\n"
    "       e.nome \"Pecuarista\", opl.id_lote_abate, opl.id_ordem_producao_lote\n"
    "  from norda_pcp.ordem_producao_lote opl\n"
    "  join norda_pec.lote_abate la on la.id_lote_abate = opl.id_lote_abate\n"
    "  left join norda_pcp.linha_producao lpa on lpa.id_linha_producao = opl.id_linha_producao_abate\n"
    "  left join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "  left join norda_pec.pecuarista pc on pc.id_pecuarista = oc.id_pecuarista\n"
    "  left join norda_ven.entidade e on e.id_entidade = pc.id_entidade\n"
    " where opl.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    " order by opl.id_ordem_producao_lote";

// The visible column is the scale's alias; the link's own key travels beside it because removing a
// terminal needs that key and not the scale's.
const char* const Terminal =
    "select b.nome_alias \"Terminal\", t.id_ordem_producao_terminal\n"
    "  from norda_pcp.ordem_producao_terminal t\n"
    "  join norda_pcp.parametro_balanca b on b.id_parametro_balanca = t.id_parametro_balanca\n"
    " where t.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    " order by t.id_ordem_producao_terminal";

// Lists the active origins of type 'P' with a tick for those the row already permits. The row's id
// is tested in the join and not in the WHERE, where it would drop the unticked origins. An
// unticked origin has 0 as its link key, so selecionado is the column to test. An origin
// deactivated after being ticked leaves this list, but its link stays in the table.
const char* const Procedencias =
    "select coalesce(p.id_ordem_producao_procedencia, 0) id_ordem_producao_procedencia,\n"
    "       case when p.id_ordem_producao_procedencia is null then 0 else 1 end selecionado,\n"
    "       d.id_destino_abate, d.sigla \"Sigla\", d.descricao \"Descricao\"\n"
    "  from norda_pec.destino_abate d\n"
    "  left join norda_pcp.ordem_producao_procedencia p\n"
    "    on p.id_destino_abate = d.id_destino_abate\n"
    "   and p.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    " where d.tipo_destino = 'P' and d.ativo = 1\n"
    " order by d.prioridade, d.id_destino_abate";

// Attaches one lot per run. Nothing here stops the same lot from being attached twice; the search
// for lots to attach leaves out those already linked, so its list must be read again after each
// insert.
const char* const InsereLote =
    "insert into norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao,\n"
    "  id_linha_producao_abate, id_lote_abate)\n"
    "values (nextval('norda_pcp.sq_ordem_producao_lote'), CAST(:ID_ORDEM_PRODUCAO AS bigint),\n"
    "  CAST(:ID_LINHA_PRODUCAO_ABATE AS bigint), CAST(:ID_LOTE_ABATE AS bigint))";

// Asks for the raw material row as well as the link's key, so a key that belongs to another row
// deletes nothing.
const char* const ExcluiLote =
    "delete from norda_pcp.ordem_producao_lote\n"
    " where id_ordem_producao_lote = CAST(:ID_ORDEM_PRODUCAO_LOTE AS bigint)\n"
    "   and id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// Counts the links between production entries and the lot, limited to entries of this order.
// Labels of another order made with the same lot do not hold up its removal here.
const char* const LoteEmEtiqueta =
    "select count(*)\n"
    "  from norda_pcp.lote_entrada_lote_abate lla\n"
    "  join norda_pcp.lote_entrada le on le.id_lote_entrada = lla.id_lote_entrada\n"
    " where lla.id_lote_abate = CAST(:ID_LOTE_ABATE AS bigint)\n"
    "   and le.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// One run per scale. As with the lots, repeated choices are kept away by the search, which omits
// scales already attached.
const char* const InsereTerminal =
    "insert into norda_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao,\n"
    "  id_parametro_balanca)\n"
    "values (nextval('norda_pcp.sq_ordem_producao_terminal'), CAST(:ID_ORDEM_PRODUCAO AS bigint),\n"
    "  CAST(:ID_PARAMETRO_BALANCA AS bigint))";

// Takes the link's key, not the scale's id, and again the raw material row it must belong to.
const char* const ExcluiTerminal =
    "delete from norda_pcp.ordem_producao_terminal\n"
    " where id_ordem_producao_terminal = CAST(:ID_ORDEM_PRODUCAO_TERMINAL AS bigint)\n"
    "   and id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// Where a unique key covers the pair, ticking an origin that is already linked does nothing and
// raises no error, so the affected row count may be 0 on success. The sequence still moves forward
// in that case, which leaves gaps in the keys.
const char* const InsereProcedencia =
    "insert into norda_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao,\n"
    "  id_destino_abate)\n"
    "values (nextval('norda_pcp.sq_ordem_producao_procedencia'), CAST(:ID_ORDEM_PRODUCAO AS bigint),\n"
    "  CAST(:ID_DESTINO_ABATE AS bigint))\n"
    "on conflict do nothing";

// Expects the link key that the origins list returned for a ticked entry. Once it is deleted, the
// next reading of the list shows the origin with key 0 and no tick.
const char* const ExcluiProcedencia =
    "delete from norda_pcp.ordem_producao_procedencia\n"
    " where id_ordem_producao_procedencia = CAST(:ID_ORDEM_PRODUCAO_PROCEDENCIA AS bigint)\n"
    "   and id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)";

// The type read here separates the two product lists that follow: the first is meant for lines of
// type 'T', the second works from the header's yield family.
const char* const ProcessoTipoLinha =
    "select tipo_processo from norda_pcp.linha_producao\n"
    " where id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

// Any product with a material (lines of type 'T').
const char* const ProdutosLinhaT =
    "select p.codigo_produto \"Código\", p.descricao \"Descrição\", p.codigo_unidade_medida,\n"
    "       um.descricao descricao_unidade_medida\n"
    "  from norda_ven.produto p\n"
    "  join norda_mat.material m on m.codigo_material = p.codigo_material\n"
    "  left join norda_mat.unidade_medida um on um.codigo_unidade_medida = p.codigo_unidade_medida\n"
    " where (CAST(:CODIGO_PRODUTO AS numeric) is null or p.codigo_produto = CAST(:CODIGO_PRODUTO AS numeric))";

// The raw materials of the header's yield family, and the products of
// material type 'P' of production lines of sale ('P', 'M', 'E', 'I'); with
// yields in use, only those of a yield group of a family (the header's
// family unless the product belongs to several families).
const char* const ProdutosFamilia =
    "select * from (\n"
    "select p.codigo_produto \"Código\", p.descricao \"Descrição\", p.codigo_unidade_medida,\n"
    "       um.descricao descricao_unidade_medida\n"
    "  from norda_pcp.familia_materia_prima fm\n"
    "  join norda_pcp.familia f on f.id_familia = fm.id_familia\n"
    "  join norda_mat.material m on m.codigo_material = fm.codigo_material\n"
    "  join norda_ven.produto p on p.codigo_material = m.codigo_material\n"
    "  left join norda_mat.unidade_medida um on um.codigo_unidade_medida = p.codigo_unidade_medida\n"
    " where f.codigo_familia = CAST(:CODIGO_FAMILIA AS numeric)\n"
    "union\n"
    "select p.codigo_produto, p.descricao, p.codigo_unidade_medida, um.descricao\n"
    "  from norda_ven.produto p\n"
    "  join norda_mat.material m on m.codigo_material = p.codigo_material\n"
    "  join norda_ven.linha lv on lv.sequencial_linha = p.sequencial_linha\n"
    "  left join norda_mat.unidade_medida um on um.codigo_unidade_medida = p.codigo_unidade_medida\n"
    " where m.tipo_material = 'P' and lv.origem in ('P', 'M', 'E', 'I')\n"
    "   and (CAST(:UTILIZA_RENDIMENTO AS smallint) <> 1\n"
    "        or exists (select 1 from norda_pcp.grupo g join norda_pcp.familia f on f.id_familia = g.id_familia\n"
    "                    where g.id_grupo = p.id_grupo\n"
    "                      and (CAST(:CODIGO_FAMILIA AS numeric) is null\n"
    "                           or f.codigo_familia = CAST(:CODIGO_FAMILIA AS numeric)\n"
    "                           or (select count(distinct g2.id_familia) from norda_pcp.grupo_materia_prima gm\n"
    "                                 join norda_pcp.grupo g2 on g2.id_grupo = gm.id_grupo\n"
    "                                where gm.codigo_material = p.codigo_material) > 1)))\n"
    ") s\n"
    " where (CAST(:CODIGO_PRODUTO AS numeric) is null or s.\"Código\" = CAST(:CODIGO_PRODUTO AS numeric))";

// Has neither a filter nor an ordering, so the rows come in whatever order the server finds them.
const char* const PesquisaProcedencias =
    "select p.id_procedencia \"Código\", p.descricao \"Descrição\" from norda_pcp.procedencia p";

// The lookup that goes with the search above, for an origin known by its code; no row means the
// code is unknown.
const char* const ProcedenciaPorId =
    "select p.descricao from norda_pcp.procedencia p where p.id_procedencia = CAST(:ID_PROCEDENCIA AS bigint)";

// The sanitary body is built from two optional fields. With no body and SIF 123 it reads "SIF -
// 123"; with a body and no SIF, the body alone, because joining text to null gives null and the
// coalesce turns that into nothing; with neither, the column is null. The left joins keep receipts
// without a supplier record, farmer or entry note. The newest receipts come first.
const char* const PesquisaRecepcoes =
    "select p.id_recepcao_produto \"Recepção Produto\", e.codigo_entidade \"Fornecedor\", e.nome \"Razão Social\",\n"
    "       p.data_recepcao \"Data Recepção\", n.nota_entrada \"Nota Entrada\",\n"
    "       ep.codigo_entidade \"Código Pecuarista\", ep.nome \"Pecuarista\",\n"
    "       case when coalesce(f.orgao_sanitario, case when f.sif is not null then 'SIF' end) is not null\n"
    "            then coalesce(f.orgao_sanitario, 'SIF') || coalesce(' - ' || f.sif, '') end \"Orgão Sanitário\",\n"
    "       case when p.tipo_certificado is not null then p.tipo_certificado || ' - ' || p.certificado_sanitario\n"
    "            else p.certificado_sanitario end \"Certificado\"\n"
    "  from norda_ven.recepcao_produto p\n"
    "  left join norda_ven.entidade e on e.id_entidade = p.id_entidade\n"
    "  left join norda_mat.fornecedor f on f.id_entidade = p.id_entidade\n"
    "  left join norda_pec.pecuarista pec on pec.id_pecuarista = p.id_pecuarista\n"
    "  left join norda_ven.entidade ep on ep.id_entidade = pec.id_entidade\n"
    "  left join norda_mat.nota_entrada n on n.sequencial_nota_entrada = p.sequencial_nota_entrada\n"
    " where p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    " order by p.data_recepcao desc, p.id_recepcao_produto desc";

// Fills the dialog's fields for the row's receipt. The company is part of the filter, so a receipt
// of another company gives no row and the fields have nothing to show. The test for traced items
// uses exists, since a join would repeat the receipt once per item. The sanitary body follows the
// same rule as in the search, so both show the same text.
const char* const RecepcaoDaOrdem =
    "select e.nome, ep.codigo_entidade teste,\n"
    "       case when ep.id_entidade is not null then ep.codigo_entidade || ' - ' || ep.nome end pecuarista,\n"
    "       ep.nome pecuarista_grid, p.tipo_certificado,\n"
    "       case when coalesce(f.orgao_sanitario, case when f.sif is not null then 'SIF' end) is not null\n"
    "            then coalesce(f.orgao_sanitario, 'SIF') || coalesce(' - ' || f.sif, '') end orgao_sanitario,\n"
    "       f.sif, p.certificado_sanitario, p.tipo_rastreabilidade,\n"
    "       case when exists (select 1 from norda_pcp.recepcao_item_rastreado r\n"
    "                          where r.id_recepcao_produto = p.id_recepcao_produto) then 1 else 0 end\n"
    "         possui_rastreabilidade\n"
    "  from norda_ven.recepcao_produto p\n"
    "  left join norda_ven.entidade e on e.id_entidade = p.id_entidade\n"
    "  left join norda_mat.fornecedor f on f.id_entidade = p.id_entidade\n"
    "  left join norda_pec.pecuarista pec on pec.id_pecuarista = p.id_pecuarista\n"
    "  left join norda_ven.entidade ep on ep.id_entidade = pec.id_entidade\n"
    " where p.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS bigint)\n"
    "   and p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)";

// The lateral join works out the balance once per item, so the shown text and the filter use the
// same figure. "Saldo" and saldo are two columns, distinct only by the quotes and capital: the
// first is text for display, the second the number that the outer select compares. The format
// gives 1234.5 as "1234.50" and 0.5 as ".50". Items with a balance of zero or less are not
// offered.
const char* const PesquisaRastreados =
    "select * from (\n"
    "select i.id_recepcao_item_rastreado \"ID Rastreamento\", pr.codigo_produto \"Produto\",\n"
    "       substr(pr.descricao, 1, 40) \"Descrição\", i.sif \"SIF\",\n"
    "       coalesce(i.tipo_documento, r.tipo_certificado) \"Tipo Doc\",\n"
    "       coalesce(i.documento, r.certificado_sanitario) \"Documento\",\n"
    "       i.data_producao \"Data Produção\", i.data_validade \"Data Validade\", i.lote \"Lote\",\n"
    "       to_char(s.saldo, 'FM999999999999.00') \"Saldo\", s.saldo\n"
    "  from norda_pcp.recepcao_item_rastreado i\n"
    "  join norda_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto\n"
    "  join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
    "  cross join lateral (select " PP_SALDO_RASTREADO("i.id_recepcao_item_rastreado") " saldo) s\n"
    " where i.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS bigint)\n"
    "   and pr.codigo_produto = CAST(:CODIGO_PRODUTO AS numeric)\n"
    "   and coalesce(i.ignorar_recepcao, 0) = 0\n"
    ") x where x.saldo > 0";

// The item must match the receipt and the product together, so changing either in the dialog makes
// an earlier choice come back without a row. The balance is not tested, which lets a saved row
// still show an item that has since been used up. The document falls back to the receipt's
// certificate, as in the search.
const char* const RastreadoPorId =
    "select i.sif, coalesce(i.documento, r.certificado_sanitario) documento, pr.codigo_produto,\n"
    "       pr.descricao, i.lote, i.data_producao, i.data_validade\n"
    "  from norda_pcp.recepcao_item_rastreado i\n"
    "  join norda_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto\n"
    "  join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
    " where i.id_recepcao_item_rastreado = CAST(:ID_RECEPCAO_ITEM_RASTREADO AS bigint)\n"
    "   and i.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS bigint)\n"
    "   and pr.codigo_produto = CAST(:CODIGO_PRODUTO AS numeric)";

#undef PP_SALDO_RASTREADO

// Slaughter lines are the production lines whose process type is 'M'.
const char* const PesquisaLinhasAbate =
    "select l.id_linha_producao \"Código\", l.descricao \"Descrição\"\n"
    "  from norda_pcp.linha_producao l where l.tipo_processo = 'M' order by l.id_linha_producao";

// Repeats the type filter of the search, so the code of a line of another type is not found even
// though the line exists.
const char* const LinhaAbatePorId =
    "select l.descricao from norda_pcp.linha_producao l\n"
    " where l.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint) and l.tipo_processo = 'M'";

// Offers the lots of one day and one slaughter line. It returns the lot number and not the id,
// which is resolved later from the same number, day and line. The supplier code is padded to ten
// digits: 1234 becomes "0000001234". The joins to the farmer and the farm are loose, so a lot
// without them is listed with an empty supplier.
const char* const PesquisaLotesAbate =
    "select la.numero_lote \"Nr Lote\",\n"
    "       lpad(CAST(e.codigo_entidade AS varchar), 10, '0') || '-' || e.nome \"Fornecedor\",\n"
    "       case when d.id_destino_abate is not null then d.sigla || '-' || d.descricao end \"Procedência\"\n"
    "  from norda_pec.lote_abate la\n"
    "  join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "  left join norda_pec.propriedade_rural pr on pr.id_propriedade_rural = oc.id_propriedade_rural\n"
    "  left join norda_pec.pecuarista pc on pc.id_pecuarista = oc.id_pecuarista\n"
    "  left join norda_ven.entidade e on e.id_entidade = pc.id_entidade\n"
    "  left join norda_pec.destino_abate d on d.id_destino_abate = la.id_destino_abate\n"
    " where la.data_abate = CAST(:DATA_ABATE AS date)\n"
    "   and oc.id_linha_producao = CAST(:ID_LINHA_PRODUCAO_ABATE AS bigint)\n"
    " order by la.data_abate desc, la.numero_lote";

// Uses the same three conditions as the lookup of the lot's id and also prefers the highest id, so
// the text shown and the id saved belong to the same lot; change both or neither. The wording
// matches the list's descricao_lote_abate. Without a supplier name the whole text is null, while a
// missing destination only leaves its part out.
const char* const LoteAbateDescricao =
    "select ' Fornecedor: ' || e.codigo_entidade || '-' || e.nome\n"
    "       || case when d.id_destino_abate is not null then 'Procedência: ' || d.sigla else '' end\n"
    "  from norda_pec.lote_abate la\n"
    "  join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "  left join norda_pec.pecuarista pc on pc.id_pecuarista = oc.id_pecuarista\n"
    "  left join norda_ven.entidade e on e.id_entidade = pc.id_entidade\n"
    "  left join norda_pec.destino_abate d on d.id_destino_abate = la.id_destino_abate\n"
    " where la.data_abate = CAST(:DATA_ABATE AS date)\n"
    "   and la.numero_lote = CAST(:NUMERO_LOTE AS integer)\n"
    "   and oc.id_linha_producao = CAST(:ID_LINHA_PRODUCAO_ABATE AS bigint)\n"
    " order by la.id_lote_abate desc limit 1";

// Lots already attached to the row are left out.
const char* const PesquisaLotesAnexar =
    "select la.id_lote_abate \"Código\", la.numero_lote \"Número Lote\", la.sequencia \"Sequência\"\n"
    "  from norda_pec.lote_abate la\n"
    "  join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    " where la.data_abate = CAST(:DATA_ABATE AS date)\n"
    "   and oc.id_linha_producao = CAST(:ID_LINHA_PRODUCAO_ABATE AS bigint)\n"
    "   and not exists (select 1 from norda_pcp.ordem_producao_lote opl\n"
    "                    where opl.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    "                      and opl.id_lote_abate = la.id_lote_abate)\n"
    " order by la.data_abate desc, la.numero_lote desc";

// Scales with deboning terminals, without those already attached.
const char* const PesquisaTerminais =
    "select b.id_parametro_balanca \"Código\", b.nome_alias \"Terminal\"\n"
    "  from norda_pcp.parametro_balanca b\n"
    " where b.utiliza_terminal_desossa = 1\n"
    "   and not exists (select 1 from norda_pcp.ordem_producao_terminal t\n"
    "                    where t.id_ordem_producao = CAST(:ID_ORDEM_PRODUCAO AS bigint)\n"
    "                      and t.id_parametro_balanca = b.id_parametro_balanca)";

// Counts the order's production entries that were not cancelled, reaching the order through the
// item and not through the entry's own order column. An entry without an item, or with a null
// cancelled flag, is not counted.
const char* const ProducaoDaOrdem =
    "select count(*) from norda_pcp.lote_entrada l\n"
    "  join norda_pcp.item_tabela_pcp i on i.id_item_tabela_pcp = l.id_item_tabela_pcp\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and l.producao = 1 and l.cancelado = 0";

}  // namespace pp::materia_prima_sql

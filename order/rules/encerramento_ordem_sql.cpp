/*
 * Holds the SQL that reads a production order, ends or reactivates it, closes or reopens it, and
 * keeps its partial closures, with values passed as named parameters. Work on an order starts from
 * its row, read plain or locked, and its latest closure. Yes-or-no checks are written as "select 1
 * ... limit 1", where a returned row means the condition holds. The writes are small
 * single-purpose statements, so several must run together in one transaction to leave order,
 * items, history and weighings in agreement. Heavier calculations are left to server functions,
 * and the last selects feed the closing screens.
 */
#include "order/rules/encerramento_ordem_sql.h"

namespace pp::encerramento_ordem_sql {

// Pasted between string literals, which the compiler joins into one text. The service holds ids as
// double, and the cast makes the server work with a bigint whatever numeric type the value is
// bound with.
#define PP_ORDEM "CAST(:ID_TABELA_PCP AS bigint)"
#define PP_ENCERRAMENTO "CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint)"

// One text for both the plain and the locked read, so the two return the same columns. The left
// joins keep an order that has no line or family; its flags and reopening days then come as 0,
// while valida_data_encerramento_op stays null. It must end without a semicolon because the locked
// form appends to it.
#define PP_ORDEM_SELECT                                                                                   \
    "select /*PRG# 7173*/ t.id_tabela_pcp, t.codigo_empresa, t.situacao, t.operacao, coalesce(t.liberado, 0) liberado,\n" \
    "       t.origem, t.data_encerramento, t.data_fechamento, t.usuario_fechamento,\n"                     \
    "       t.data_finalizacao_consumo, t.usuario_finalizacao_consumo,\n"                                 \
    "       CAST(t.data_programacao AS date) data_programacao, t.id_linha_producao, t.id_familia,\n"      \
    "       f.codigo_familia, l.tipo_processo, l.codigo_empresa empresa_linha,\n"                        \
    "       coalesce(l.permite_fechar_op_elaboracao, 0) permite_fechar_op_elaboracao,\n"                 \
    "       coalesce(l.data_producao_igual_program, 0) data_producao_igual_program,\n"                   \
    "       l.valida_data_encerramento_op, coalesce(l.reabertura_producao, 0) reabertura_producao,\n"    \
    "       coalesce(l.utiliza_turno_producao, 0) utiliza_turno_producao\n"                              \
    "  from norda_pcp.tabela_pcp t\n"                                                                     \
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"              \
    "  left join norda_pcp.familia f on f.id_familia = t.id_familia\n"                                    \
    " where t.id_tabela_pcp = " PP_ORDEM

const char* const Ordem = PP_ORDEM_SELECT;
// Locks the order's row until the transaction ends, so a second command on the same order waits
// and then reads the changed values. "of t" is required: PostgreSQL refuses a row lock on the
// nullable side of an outer join, which a bare "for update" would ask for on the line and the
// family.
const char* const OrdemBloqueada = PP_ORDEM_SELECT "\n for update of t";

// Latest means the highest id, not the latest date: a closure inserted last with an earlier date
// is still the one returned. An order without closures gives no row.
const char* const UltimoEncerramento =
    "select id_tabela_pcp_encerramento, tipo_encerramento, CAST(data_encerramento AS date) data_encerramento,\n"
    "       data_fechamento, usuario_fechamento, data_finalizacao_consumo\n"
    "  from norda_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp = " PP_ORDEM "\n"
    " order by id_tabela_pcp_encerramento desc limit 1";

// posteriores counts the closures of the same order with a higher id, so 0 means this is the
// latest. With closures 10, 11 and 12, reading 11 gives 1 and reading 12 gives 0.
const char* const Encerramento =
    "select e.id_tabela_pcp_encerramento, e.id_tabela_pcp, e.tipo_encerramento,\n"
    "       CAST(e.data_encerramento AS date) data_encerramento, e.data_fechamento, e.usuario_fechamento,\n"
    "       e.data_finalizacao_consumo,\n"
    "       (select count(*) from norda_pcp.tabela_pcp_encerramento p\n"
    "         where p.id_tabela_pcp = e.id_tabela_pcp\n"
    "           and p.id_tabela_pcp_encerramento > e.id_tabela_pcp_encerramento) posteriores\n"
    "  from norda_pcp.tabela_pcp_encerramento e\n"
    " where e.id_tabela_pcp_encerramento = " PP_ENCERRAMENTO;

// One row comes back in all cases, with null when the orders have neither entries nor weighings or
// the id array is empty. Cancelled entries and movements other than 'PRD' do not count. "union
// all" is enough, since repeated days cannot change a maximum.
const char* const UltimaProducao =
    "select max(dia) from (\n"
    "  select CAST(le.data_producao AS date) dia from norda_pcp.lote_entrada le\n"
    "   where le.id_tabela_pcp = any(CAST(:IDS AS bigint[])) and le.cancelado = 0\n"
    "     and le.especie_movimento = 'PRD'\n"
    "  union all\n"
    "  select CAST(pd.data_movimento AS date) from norda_pec.pesagem_desossa pd\n"
    "    join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "   where op.id_tabela_pcp = any(CAST(:IDS AS bigint[]))) x";

// The employee is found by the database login of the session. A login without an employee row
// gives no row, which is a different result from a row holding a null or zero permission.
const char* const Funcionario =
    "select /*PRG# 7173*/ encerrar_ordem_producao from norda_rh.funcionario where username = session_user";

// Items already at 'C' keep their situation whatever value is passed. An item with a null
// situation is left alone too, because null <> 'C' is not true in SQL.
const char* const SituacaoItens =
    "update /*PRG# 7173*/ norda_pcp.item_tabela_pcp set situacao = :SITUACAO\n"
    " where id_tabela_pcp = " PP_ORDEM " and situacao <> 'C'";

// Touches history rows still open, with neither end time nor end user, so running it again does
// not overwrite an earlier end. The time is rounded to whole seconds.
const char* const FechaHistorico =
    "update norda_pcp.historico_horas_tabela_pcp\n"
    "   set data_fim = localtimestamp(0), usuario_fim = trim(session_user), situacao = 'P'\n"
    " where id_tabela_pcp = " PP_ORDEM " and data_fim is null and usuario_fim is null";

// The date and situation 'C' are written together because an order counts as ended when it has
// both. The same update switches off ativa_entrada and ativa_saida.
const char* const EncerraCabecalho =
    "update norda_pcp.tabela_pcp\n"
    "   set data_encerramento = CAST(:DATA_ENCERRAMENTO AS date), situacao = 'C', ativa_entrada = 0, ativa_saida = 0\n"
    " where id_tabela_pcp = " PP_ORDEM;

// Undoes the date and the situation of the ending, but not the two ativa flags that
// EncerraCabecalho set to 0.
const char* const ReativaCabecalho =
    "update norda_pcp.tabela_pcp set data_encerramento = null, situacao = 'A'\n"
    " where id_tabela_pcp = " PP_ORDEM;

// Called through select, so the function runs inside the caller's transaction, and a rollback also
// undoes what it wrote to the tables.
const char* const CalcConsumido = "select pkg_tabela_pcp.calc_ficha_tecnica_consumido(:ID_TABELA_PCP)";

// Works on one closure of the order, so the closure must already be inserted and its id known. The
// middle argument is fixed at 0.
const char* const CalcConsumParc =
    "select pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(:ID_TABELA_PCP, 0, :ID_TABELA_PCP_ENCERRAMENTO)";

// Finds the last 'E' or 'S' history row by start time, with the higher id deciding between equal
// starts. FechaHistorico turns the open rows into 'P', and those no longer match, so running it
// before or after this read can change the answer.
const char* const UltimoHistorico =
    "select situacao from norda_pcp.historico_horas_tabela_pcp\n"
    " where id_tabela_pcp = " PP_ORDEM " and situacao in ('E', 'S')\n"
    " order by data_inicio desc, id_historico_horas_tabela_pcp desc limit 1";

const char* const AtivaDesativa =
    "select pkg_historico_horas_tabela_pcp.ativa_desativa(:ID_TABELA_PCP, null, :LADO)";

// Removes the whole set of the order's yield rows; an order without them is no error.
const char* const ExcluiRendimentos = "delete from norda_pcp.tabela_pcp_rendimento where id_tabela_pcp = " PP_ORDEM;

// Adds a row without looking for an existing one for the same product. To write a fresh set,
// ExcluiRendimentos has to run first, or the old rows stay beside the new ones.
const char* const InsereRendimento =
    "insert into norda_pcp.tabela_pcp_rendimento\n"
    "  (id_tabela_pcp_rendimento, sequencial_produto, id_tabela_pcp, quantidade, peso)\n"
    "values (nextval('norda_pcp.sq_tabela_pcp_rendimento'), :SEQUENCIAL_PRODUTO, " PP_ORDEM ", :QUANTIDADE, :PESO)";

// Compares input and output in one row, counting products measured in KG. Produced adds the weight
// of uncancelled entries to the quantities recorded on items with movement 'M': 600 of entries and
// 150 on such items give 750. Each sum falls back to 0, since a null in one part would make the
// whole addition null. A weighing without an entry lot drops out of consumido through the inner
// join.
const char* const PesosReclassificacao =
    "select (select coalesce(sum(pd.peso), 0)\n"
    "          from norda_pec.pesagem_desossa pd\n"
    "          join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "          join norda_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada\n"
    "          join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "         where op.id_tabela_pcp = " PP_ORDEM " and p.codigo_unidade_medida = 'KG') consumido,\n"
    "       (select coalesce(sum(le.peso), 0)\n"
    "          from norda_pcp.lote_entrada le\n"
    "          join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "         where le.id_tabela_pcp = " PP_ORDEM " and le.cancelado = 0 and p.codigo_unidade_medida = 'KG')\n"
    "     + (select coalesce(sum(i.quantidade_produzida), 0)\n"
    "          from norda_pcp.item_tabela_pcp i\n"
    "          join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "         where i.id_tabela_pcp = " PP_ORDEM " and p.movimentacao_producao = 'M'\n"
    "           and p.codigo_unidade_medida = 'KG') produzido";

// The order by is part of the contract: amostrasDoEncerramento walks the labels by lot and then by
// sequence. The inner joins limit the result to pre-weighed products whose sales order has a
// destination that collects by lot, so an order outside that scheme gives no rows. The item's own
// sales order goes before the one on the order's header.
const char* const PreEtiquetasAmostragem =
    "select /*PRG# 7173*/ pe.id_pre_etiqueta, pe.id_lote_separacao, pe.sequencia_etiqueta, pe.peso_liquido,\n"
    "       pe.ultima_etiqueta_lote, pe.amostra, pe.data_coleta_amostra, ls.peso_limite_lote,\n"
    "       coalesce(d.coleta_primeira_caixa_lote, 0) coleta_primeira_caixa_lote,\n"
    "       coalesce(d.coleta_ultima_caixa_lote, 0) coleta_ultima_caixa_lote,\n"
    "       coalesce(d.coleta_aleatoria_caixa_lote, 0) coleta_aleatoria_caixa_lote,\n"
    "       coalesce(d.qtde_caixa_coleta_lote, 0) qtde_caixa_coleta_lote\n"
    "  from norda_pcp.pre_etiqueta pe\n"
    "  join norda_pcp.item_tabela_pcp i on i.id_item_tabela_pcp = pe.id_item_tabela_pcp\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto and p.utiliza_pre_pesagem = 1\n"
    "  join norda_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)\n"
    "  join norda_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate and d.utiliza_coleta_lote = 1\n"
    "  join norda_pcp.lote_separacao ls on ls.id_lote_separacao = pe.id_lote_separacao\n"
    " where i.id_tabela_pcp = " PP_ORDEM "\n"
    " order by pe.id_lote_separacao, pe.sequencia_etiqueta";

// Marks one label per run. Running it again for the same label replaces the separation time and
// user, so it belongs to labels just chosen as samples.
const char* const MarcaAmostra =
    "update norda_pcp.pre_etiqueta\n"
    "   set amostra = 'S', amostra_automatica = 1, data_separacao_amostra = localtimestamp(0),\n"
    "       user_separacao_amostra = session_user, amostra_setada_enc_op = 1\n"
    " where id_pre_etiqueta = CAST(:ID_PRE_ETIQUETA AS bigint)";

// Sets the flag on this label without clearing it on others of the same lot.
const char* const UltimaEtiquetaLote =
    "update norda_pcp.pre_etiqueta set ultima_etiqueta_lote = 1\n"
    " where id_pre_etiqueta = CAST(:ID_PRE_ETIQUETA AS bigint)";

const char* const LoteSeparacaoSituacao =
    "update norda_pcp.lote_separacao set situacao = :SITUACAO\n"
    " where id_lote_separacao = CAST(:ID_LOTE_SEPARACAO AS bigint)";

// The lots are taken from norda.clausula_in under key 11, so that list must be filled before this
// runs. With EXCETO null every listed lot changes; with a value, lots already in that situation
// are skipped, and so are lots whose situation is null. The casts give the parameter a type, which
// the server could not work out from "is null" alone.
const char* const LotesListadosSituacao =
    "update norda_pcp.lote_separacao set situacao = :SITUACAO\n"
    " where id_lote_separacao in (select numero from norda.clausula_in where chave = 11)\n"
    "   and (CAST(:EXCETO AS varchar) is null or situacao <> CAST(:EXCETO AS varchar))";

// The date window applies to the slaughter-unit branch alone; a base found by id_unidade matches
// whatever its dates. An empty limit counts as today, leaving that side open: a base starting on 1
// March with no end matches on every day from then on. When several match, the lowest id wins.
const char* const CriterioDataCusto =
    "select b.criterio_data_op from norda_cst.base_custo b\n"
    " where b.id_unidade = CAST(:CODIGO_EMPRESA AS integer)\n"
    "    or (b.id_unidade_abate = CAST(:CODIGO_EMPRESA AS integer)\n"
    "        and current_date between coalesce(b.data_inicial, current_date) and coalesce(b.data_final, current_date))\n"
    " order by b.id_base_custo limit 1";

// A row means the industrial or the slaughter cost of that day is closed, which takes both a
// closing date and a closing user. The final limit covers the whole union, so one row is enough
// even when both are closed.
const char* const CustoFechado =
    "select 1 from norda_cst.industrial\n"
    " where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer) and data = CAST(:DIA AS date)\n"
    "   and data_fechamento is not null and usuario_fechamento is not null\n"
    "union all\n"
    "select 1 from norda_cst.abate\n"
    " where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer) and data = CAST(:DIA AS date)\n"
    "   and data_fechamento is not null and usuario_fechamento is not null\n"
    "limit 1";

// Takes the order's id and a closure's id, the same pair as ReabrirOrdem, so closing and reopening
// can be pointed at the same target.
const char* const FecharOrdem =
    "select /*PRG# 7173*/ pkg_tabela_pcp.fechar_ordem_producao(:ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO)";
const char* const ReabrirOrdem =
    "select /*PRG# 7173*/ pkg_tabela_pcp.reabrir_ordem_producao(:ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO)";
// Gives one row even when the table is empty, with 0 in it, so the number has to be tested and not
// the presence of a row as in the "select 1" checks.
const char* const ContaSemEstoque = "select count(*) from norda_pcp.temp_item_consumo_sem_estoque";

// The product recorded on the weighing goes first, and the production order's product stands in
// when the weighing has none. Being either parent or child in a composition is enough for a match.
const char* const DesossaComComposicao =
    "select 1 from norda_pec.pesagem_desossa pd\n"
    "  join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "  join norda_ven.produto p on p.sequencial_produto = coalesce(pd.sequencial_produto, op.sequencial_produto)\n"
    " where op.id_tabela_pcp = " PP_ORDEM "\n"
    "   and exists (select 1 from norda_ven.composicao c\n"
    "                where c.codigo_material_pai = p.codigo_material or c.codigo_material_filho = p.codigo_material)\n"
    " limit 1";

// Both ends are included, and the time of day is cut off before comparing. With 1 March and 31
// March as limits, a closure at 18:00 on the 31st still counts.
const char* const EncerramentoNoMes =
    "select 1 from norda_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp = " PP_ORDEM "\n"
    "   and CAST(data_encerramento AS date) between CAST(:INICIO AS date) and CAST(:FIM AS date) limit 1";

// Looks at uncancelled entries of whatever movement type and not at deboning weighings, so an
// order that has been weighed but has no entry gives no row.
const char* const PossuiProducao =
    "select 1 from norda_pcp.lote_entrada where id_tabela_pcp = " PP_ORDEM " and cancelado = 0 limit 1";

// The comparison is strict and by whole days. For 10 March, a weighing at 23:50 that day does not
// match, while one at 00:10 on the 11th does.
const char* const PesagemAposData =
    "select 1 from norda_pec.pesagem_desossa pd\n"
    "  join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    " where op.id_tabela_pcp = " PP_ORDEM " and CAST(pd.data_movimento AS date) > CAST(:DIA AS date) limit 1";

// A closure starts open: closing and consumption-end fields are null. The returned id is needed by
// the statements that tie weighings and inputs to this closure.
const char* const InsereEncerramento =
    "insert into norda_pcp.tabela_pcp_encerramento\n"
    "  (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento, usuario_encerramento, data_fechamento,\n"
    "   usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo, tipo_encerramento)\n"
    "values (nextval('norda_pcp.sq_tabela_pcp_encerramento'), " PP_ORDEM ", CAST(:DATA_ENCERRAMENTO AS date),\n"
    "        session_user, null, null, null, null, :TIPO)\n"
    "returning id_tabela_pcp_encerramento";

// Takes the weighings that belong to no closure yet, so earlier closures keep theirs: if the first
// took 3 of 5 weighings, the next one gets the other 2. There is no date limit here;
// PesagemAposData is the query that finds weighings later than a given day.
const char* const VinculaPesagens =
    "update norda_pec.pesagem_desossa pd set id_tabela_pcp_encerramento = " PP_ENCERRAMENTO "\n"
    "  from norda_pcp.ordem_producao op\n"
    " where op.id_ordem_producao = pd.id_ordem_producao and op.id_tabela_pcp = " PP_ORDEM "\n"
    "   and pd.id_tabela_pcp_encerramento is null";

// Compares the moment the cost was closed, not the day the cost refers to, which is what
// CustoFechado looks at. A plain date becomes midnight, so a closing made later on that same day
// matches.
const char* const CustoIndustrialFechado =
    "select 1 from norda_cst.industrial\n"
    " where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer) and data_fechamento >= CAST(:DIA AS timestamp) limit 1";

// Inputs of origin 'A' are deleted with their closure, while those of origin 'M' are kept and
// released by DesvinculaInsumos.
const char* const ExcluiInsumosCalculados =
    "delete from norda_pcp.item_tabela_pcp_insumo\n"
    " where id_tabela_pcp_encerramento = " PP_ENCERRAMENTO " and origem = 'A'";
const char* const DesvinculaInsumos =
    "update norda_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = null\n"
    " where id_tabela_pcp_encerramento = " PP_ENCERRAMENTO " and origem = 'M'";
// Released weighings have a null closure again, so the next VinculaPesagens for the order picks
// them up.
const char* const DesvinculaPesagens =
    "update norda_pec.pesagem_desossa set id_tabela_pcp_encerramento = null\n"
    " where id_tabela_pcp_encerramento = " PP_ENCERRAMENTO;
// Goes last when a closure is removed, after its inputs and weighings are deleted or released, so
// that none of them is left pointing at a row that is gone.
const char* const ExcluiEncerramento =
    "delete from norda_pcp.tabela_pcp_encerramento where id_tabela_pcp_encerramento = " PP_ENCERRAMENTO;

// Produced per product: rows of the production entries (unit 'U') or their
// weight (unit 'P').
const char* const FechamentoAutomatico =
    "select /*PRG# 7173*/ p.codigo_produto, p.descricao descricao_produto, i.quantidade_produzir programado,\n"
    "       CAST(i.data_etiqueta AS date) data_producao_etiqueta,\n"
    "       case when i.tipo_unidade_medida = 'U' then 'CX' else 'KG' end unidade_medida,\n"
    "       coalesce(pr.produzido, 0) quantidade_produzida,\n"
    "       coalesce(i.quantidade_produzir, 0) - coalesce(pr.produzido, 0) quantidade_produzir,\n"
    "       pc.descricao descricao_processo, coalesce(lpp.sequencia, 0) sequencia_processo\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_pcp.processo pc on pc.id_processo = i.id_processo\n"
    "  left join norda_pcp.linha_producao_processo lpp\n"
    "    on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo\n"
    "  left join lateral (select case when i.tipo_unidade_medida = 'U' then count(*)\n"
    "                                 else coalesce(sum(le.peso), 0) end produzido\n"
    "                       from norda_pcp.lote_entrada le\n"
    "                      where le.id_tabela_pcp = i.id_tabela_pcp and le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
    "                        and le.cancelado = 0 and le.especie_movimento = 'PRD') pr on true\n"
    " where i.id_tabela_pcp = " PP_ORDEM " and t.origem <> 'B'\n"
    "   and (coalesce(p.movimentacao_producao, 'A') = 'A'\n"
    "        or exists (select 1 from norda_pcp.lote_entrada le where le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
    "                      and le.cancelado = 0))\n"
    " order by coalesce(lpp.sequencia, 0), pc.descricao, p.codigo_produto";

// Yield rows: one per yield group of the family ('R' standard, 'D'
// complementary), shown with the group's first product. The input is the
// deboning weighings of the order's raw material. Manual rows come first,
// by the process's place on the line; the yield rows, without process, last.
const char* const FechamentoManual =
    "with entrada as (\n"
    "  select coalesce(sum(pd.peso), 0) peso, count(pd.id_pesagem_desossa) pecas\n"
    "    from norda_pec.pesagem_desossa pd\n"
    "    join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "   where op.id_tabela_pcp = " PP_ORDEM "),\n"
    "grupos as (\n"
    "  select g.id_grupo, g.descricao, g.apuracao_rendimento, coalesce(g.rendimento_padrao, 0) rendimento_padrao,\n"
    "         (select min(p.sequencial_produto) from norda_ven.produto p where p.id_grupo = g.id_grupo) sequencial_produto\n"
    "    from norda_pcp.grupo g join norda_pcp.familia f on f.id_familia = g.id_familia\n"
    "   where f.codigo_familia = CAST(:CODIGO_FAMILIA AS integer) and g.apuracao_rendimento in ('R', 'D')),\n"
    "padrao as (\n"
    "  select g.id_grupo, round(e.peso * g.rendimento_padrao / 100, 4) quantidade,\n"
    "         round(e.pecas * g.rendimento_padrao / 100, 4) pecas\n"
    "    from grupos g cross join entrada e where g.apuracao_rendimento = 'R')\n"
    "select /*PRG# 7173*/ 'M' tipo, i.id_item_tabela_pcp, p.sequencial_produto, p.codigo_produto,\n"
    "       p.descricao descricao_produto, p.codigo_unidade_medida unidade_medida,\n"
    "       CAST(i.quantidade_produzida AS numeric) quantidade_produzida,\n"
    "       CAST(i.pecas_produzidas AS numeric) pecas_produzidas, i.id_turno_producao,\n"
    "       pc.descricao descricao_processo, coalesce(lpp.sequencia, 0) sequencia_processo\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_pcp.processo pc on pc.id_processo = i.id_processo\n"
    "  left join norda_pcp.linha_producao_processo lpp\n"
    "    on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo\n"
    " where i.id_tabela_pcp = " PP_ORDEM " and (p.movimentacao_producao = 'M' or t.origem = 'B')\n"
    "union all\n"
    "select g.apuracao_rendimento, null, g.sequencial_produto, p.codigo_produto, coalesce(p.descricao, g.descricao),\n"
    "       p.codigo_unidade_medida,\n"
    "       case when g.apuracao_rendimento = 'R' then pa.quantidade\n"
    "            else (e.peso - coalesce(CAST(:PESO_SAIDA AS numeric), 0)\n"
    "                  - (select coalesce(sum(quantidade), 0) from padrao))\n"
    "                 / (select count(*) from grupos where apuracao_rendimento = 'D') end,\n"
    "       case when g.apuracao_rendimento = 'R' then pa.pecas end,\n"
    "       null, null, null\n"
    "  from grupos g cross join entrada e\n"
    "  left join padrao pa on pa.id_grupo = g.id_grupo\n"
    "  left join norda_ven.produto p on p.sequencial_produto = g.sequencial_produto\n"
    " order by 11 nulls last, 1 desc, 4";

// Output weighed of the products of the family's weighed groups ('P').
const char* const PesadaSaidaDesossa =
    "select /*PRG# 7173*/ p.codigo_produto, p.descricao, coalesce(sum(le.peso), 0) peso_saida,\n"
    "       coalesce(sum(le.pecas), 0) pecas_saida, count(le.id_lote_entrada) caixas_saida\n"
    "  from norda_pcp.lote_entrada le\n"
    "  join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "  join norda_pcp.grupo g on g.id_grupo = p.id_grupo and g.apuracao_rendimento = 'P'\n"
    "  join norda_pcp.familia f on f.id_familia = g.id_familia\n"
    " where le.id_tabela_pcp = " PP_ORDEM " and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
    "   and f.codigo_familia = CAST(:CODIGO_FAMILIA AS integer)\n"
    " group by p.codigo_produto, p.descricao order by p.codigo_produto";

// Grouped by process as well as product, so raw material weighed in two processes shows as two
// rows. The weighing's own product goes before the production order's. A process without a place
// on the line counts as sequence 0 and sorts first.
const char* const MPConsumida =
    "select /*PRG# 7173*/ p.codigo_produto, p.descricao descricao_produto, p.codigo_unidade_medida unidade_medida,\n"
    "       sum(pd.peso) consumido, pc.descricao descricao_processo, coalesce(lp.sequencia, 0) sequencia_processo\n"
    "  from norda_pec.pesagem_desossa pd\n"
    "  join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp\n"
    "  join norda_ven.produto p on p.sequencial_produto = coalesce(pd.sequencial_produto, op.sequencial_produto)\n"
    "  left join norda_pcp.processo pc on pc.id_processo = op.id_processo\n"
    "  left join norda_pcp.linha_producao_processo lp\n"
    "    on lp.id_linha_producao = t.id_linha_producao and lp.id_processo = op.id_processo\n"
    " where op.id_tabela_pcp = " PP_ORDEM "\n"
    " group by p.codigo_produto, p.descricao, p.codigo_unidade_medida, pc.descricao, lp.sequencia\n"
    " order by coalesce(lp.sequencia, 0), pc.descricao, p.codigo_produto";

// All three columns are written on each run, so a null parameter clears the stored value. The id
// comes from the 'M' rows of FechamentoManual; its yield rows carry a null id, which matches no
// item, so nothing would be updated for them.
const char* const UpdFechamentoManual =
    "update norda_pcp.item_tabela_pcp\n"
    "   set quantidade_produzida = :QUANTIDADE_PRODUZIDA, pecas_produzidas = :PECAS_PRODUZIDAS,\n"
    "       id_turno_producao = :ID_TURNO_PRODUCAO\n"
    " where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP";

// A row means the order has an uncancelled entry of a product whose codigo_material equals the
// value passed, whatever the entry's movement type.
const char* const PesagemProdutoManual =
    "select 1 from norda_pcp.lote_entrada le\n"
    "  join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    " where le.id_tabela_pcp = " PP_ORDEM " and le.cancelado = 0\n"
    "   and p.codigo_material = CAST(:CODIGO_PRODUTO AS bigint)\n"
    " limit 1";

// Works for a company and a day instead of one order; the cast drops a time sent along with the
// day.
const char* const ConsumoTeorico =
    "select pkg_ficha_tecnica.consumo_teorico(:CODIGO_EMPRESA, CAST(:DATA_BASE AS date))";

}  // namespace pp::encerramento_ordem_sql

/*
 * Keeps the PostgreSQL text behind the order form: lookups for the header, lists for the tabs and
 * search dialogs, and the shift updates. Values enter through named placeholders that the
 * statements cast to the type they compare with. Two searches also carry a %1 that has to be
 * replaced in the text before it is run. The two arrays at the end hold the only statements that
 * write; the rest just read.
 */
#include "order/rules/ordem_form_sql.h"

namespace pp::ordem_form_sql {

// Only controlar_insumo and producao_conjunta have null turned into 0; the other flags can arrive
// null, and the reader has to treat that as a case of its own. Several of these columns, such as
// tipo_processo and utiliza_mix_corte, are inputs of the rules in ordem_form_rules.
const char* const Linha =
    "select /*PRG# 7173*/ codigo_empresa, lote_abate_etiqueta, lote_abate_etiqueta_op,\n"
    "       lote_abate_etiqueta_op_default, informar_qtde_pecas, possui_etapas_producao,\n"
    "       gera_materia_prima_produto, utiliza_un_medida_insumo_cons, utiliza_turno_producao,\n"
    "       utiliza_mix_corte, editar_modificar_tara, tipo_processo, operacao_producao,\n"
    "       operacao_reprocesso, operacao_reclassificacao, permite_fechar_op_elaboracao,\n"
    "       coalesce(controlar_insumo, 0) controlar_insumo,\n"
    "       coalesce(producao_conjunta, 0) producao_conjunta\n"
    "  from norda_pcp.linha_producao\n"
    " where id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

// A company without a parameter row yields an empty result, not a row of defaults, and a flag that
// was never filled in comes back null.
const char* const Parametros =
    "select /*PRG# 7173*/ finaliza_ordem_automatico, usa_ordem_producao_generica,\n"
    "       filtrar_ordem_venda_linha, relaciona_recepcao_com_op, exige_produto_materia_prima_op,\n"
    "       imprime_lote_abate_testeira, controla_producao_terminal,\n"
    "       localiza_materia_prima_desossa, certificado_recepcao_etiqueta\n"
    "  from norda_pcp.parametros\n"
    " where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)";

// The coalesce covers a null column only; when the company has no row at all, the result is still
// empty.
const char* const ParametroMateriais =
    "select coalesce(utiliza_normativa_brc, 0) utiliza_normativa_brc\n"
    "  from norda_mat.parametro_materiais\n"
    " where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)";

// The label joins number and name, so shift 2 named Noite reads (2)-Noite. In SQL a null part
// makes the whole concatenation null, so a shift without a description has no label.
const char* const TurnoProducao =
    "select id_turno_producao, '(' || id_turno_producao || ')-' || descricao descricao\n"
    "  from norda_pcp.turno_producao\n"
    " order by id_turno_producao";

// Reads back the ending and closing stamps of a saved order. The two dates are the ones that the
// encerradaOuFechada argument of situacaoAposOperacao stands for.
const char* const Status =
    "select usuario_fechamento, data_fechamento, data_encerramento\n"
    "  from norda_pcp.tabela_pcp\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// The aggregate without a group by returns exactly one row even when the company has no
// parameters, so the coalesce gives 0 in that case too. The company comes from the database
// function, so there is nothing to bind.
const char* const HabilitadoUE =
    "select coalesce(max(habilitado_ue), 0) from norda_pec.parametros"
    " where codigo_empresa = pkg_norda.get_empresa()";

// Lots of the day whose purchase order brings a species of the family; the
// forecast start adds to the company's start hour the hours the lots before
// it take (head count over heads per hour, an empty rate counting as 1).
const char* const EscalaAbate =
    "select /*PRG# 7173*/ la.sequencia, la.numero_lote, cur.currais, la.id_ordem_compra_gado,\n"
    "       pe.nome pecuarista, nf.nota_entrada, esp.especies, la.quantidade_cabecas,\n"
    "       case when la.rastreado = 1 then 'Sim' else 'Não' end rastreado,\n"
    "       da.sigla destino,\n"
    "       case when pp.hora_inicio_abate is not null then\n"
    "         oc.data_abate + pp.hora_inicio_abate\n"
    "           + coalesce(sum(la.quantidade_cabecas / coalesce(nullif(pp.cabecas_hora, 0), 1))\n"
    "               over (order by la.sequencia, la.numero_lote\n"
    "                     rows between unbounded preceding and 1 preceding), 0) * interval '1 hour'\n"
    "       end previsao_inicio\n"
    "  from norda_pec.lote_abate la\n"
    "  join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "  left join norda_pec.parametros pp on pp.codigo_empresa = la.codigo_empresa\n"
    "  left join norda_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate\n"
    "  left join norda_pec.pecuarista pc on pc.id_pecuarista = oc.id_pecuarista\n"
    "  left join norda_ven.entidade pe on pe.id_entidade = pc.id_entidade\n"
    "  cross join lateral (select string_agg(c.curral, ', ' order by c.curral) currais\n"
    "                        from norda_pec.lote_abate_curral c\n"
    "                       where c.id_lote_abate = la.id_lote_abate) cur\n"
    "  cross join lateral (select string_agg(distinct eg.descricao, ', ') especies\n"
    "                        from norda_pec.item_ordem_compra_gado io\n"
    "                        join norda_pec.especie_gado eg on eg.id_especie_gado = io.id_especie_gado\n"
    "                       where io.id_ordem_compra_gado = la.id_ordem_compra_gado) esp\n"
    "  left join lateral (select max(n.nota_entrada) nota_entrada\n"
    "                       from norda_pec.recebimento_gado rg\n"
    "                       join norda_mat.nota_entrada n\n"
    "                         on n.sequencial_nota_entrada = rg.sequencial_nota_entrada\n"
    "                      where rg.id_ordem_compra_gado = la.id_ordem_compra_gado) nf on true\n"
    " where la.data_abate = CAST(:DATA_ABATE AS date)\n"
    "   and la.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and exists (select 1\n"
    "                 from norda_pec.item_ordem_compra_gado io\n"
    "                 join norda_pec.especie_gado eg on eg.id_especie_gado = io.id_especie_gado\n"
    "                 join norda_ven.produto p on p.sequencial_produto = eg.sequencial_produto\n"
    "                 join norda_pcp.familia_materia_prima fm on fm.codigo_material = p.codigo_material\n"
    "                where io.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "                  and fm.id_familia = CAST(:ID_FAMILIA AS bigint))\n"
    " order by la.sequencia, la.numero_lote";

// The left join keeps an item listed when its product is missing, with code and description null.
// Sorting by the key gives the rows the same sequence on each refresh.
const char* const ItemTabelaPcp =
    "select /*PRG# 7173*/ i.id_item_tabela_pcp, i.id_tabela_pcp, p.codigo_produto,\n"
    "       p.descricao descricao_produto, i.quantidade_produzir, i.situacao,\n"
    "       i.turno1, i.turno2, i.turno3, i.turno4\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by i.id_item_tabela_pcp";

// One statement serves both raw material and leftovers, chosen by :SOBRA. A null sobra counts as
// 0, so binding 0 also lists rows that were never marked, and binding 1 lists only the marked
// ones. A null bind matches no row.
const char* const MateriaPrima =
    "select /*PRG# 7173*/ o.id_ordem_producao, o.id_tabela_pcp, p.codigo_produto,\n"
    "       p.descricao descricao_produto, o.quantidade, o.data, o.situacao,\n"
    "       o.turno1, o.turno2, o.turno3, o.turno4\n"
    "  from norda_pcp.ordem_producao o\n"
    "  left join norda_ven.produto p on p.sequencial_produto = o.sequencial_produto\n"
    " where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(o.sobra, 0) = CAST(:SOBRA AS smallint)\n"
    " order by o.id_ordem_producao";

// The latest record comes first, by descending key. Only the type 'E' reads as in progress;
// another value, null included, falls to the else and reads as finished.
const char* const Encerramento =
    "select id_tabela_pcp_encerramento, data_encerramento, usuario_encerramento,\n"
    "       data_fechamento, usuario_fechamento, tipo_encerramento,\n"
    "       case when tipo_encerramento = 'E' then 'Em Elaboração' else 'Finalizada' end situacao\n"
    "  from norda_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by id_tabela_pcp_encerramento desc";


// A fixed list that needs no table. A union takes its column names from the first select, which is
// why the later ones carry no aliases.
const char* const TipoRetorno = "select 'A' codigo, 'Aplicado' descricao union all select 'I', 'Não Aplicado'";
// These pieces are joined without line breaks, so the leading space of each continuation is what
// separates it from the text before.
const char* const TipoCusto =
    "select 'MP' codigo, 'Matéria-Prima' descricao union all select 'SV', 'Serviço'"
    " union all select 'IS', 'Insumos' union all select 'EB', 'Embalagem'";
// The code 'E' means packaging here and has nothing to do with the 'E' of tipo_encerramento.
const char* const EspecieEmbalagem = "select 'E' codigo, 'Embalagem' descricao union all select 'I', 'Insumo'";

// The line as the user may use it: among the permitted companies and
// linked to the database user.
const char* const LinhaDoUsuario =
    "select /*PRG# 7173*/ l.ativa, l.descricao descricao_linha, l.tipo_processo,\n"
    "       l.codigo_empresa codigo_empresa_linha, l.pesagem, l.codigo_almoxarifado_insumo,\n"
    "       l.codigo_objeto_custo, l.forma_entrada_padrao, l.data_producao_igual_program,\n"
    "       l.valida_data_encerramento_op, l.producao_conjunta, l.obriga_ordem_recebimento_op\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_pcp.usuario_linha_producao u\n"
    "    on u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user)\n"
    " where l.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and l.codigo_empresa in (select codigo_empresa from norda.empresas_permitidas)";

// Binding null as :TIPO_PROCESSO switches the type filter off. The active flag is returned rather
// than filtered on, so the caller can tell an inactive family from a code that does not exist.
const char* const FamiliaPorCodigo =
    "select id_familia, descricao, peso_medio, rendimento_total, ativo\n"
    "  from norda_pcp.familia\n"
    // compared as a number of any size: a code beyond the column's range is
    // simply not registered (never a server range error)
    " where codigo_familia = CAST(:CODIGO_FAMILIA AS numeric)\n"
    "   and (CAST(:TIPO_PROCESSO AS varchar) is null or tipo_processo = CAST(:TIPO_PROCESSO AS varchar))";

// Offers the user's active lines of the current company, or of each permitted company when
// pcp_centralizado is 1. The limit keeps the scalar subquery from failing on several configuration
// rows, and the coalesce reads a missing row as 0. The <> test also drops lines whose process type
// is null. LinhaDoUsuario does not filter on activity or type but returns both, so a typed code
// can find a line that this list leaves out.
const char* const PesquisaLinhas =
    "select l.id_linha_producao \"Código\", l.descricao \"Descrição\"\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_pcp.usuario_linha_producao u\n"
    "    on u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user)\n"
    " where l.ativa = 1 and l.tipo_processo <> 'T'\n"
    "   and l.codigo_empresa in (select codigo_empresa from norda.empresas_permitidas)\n"
    "   and (l.codigo_empresa = pkg_norda.get_empresa()\n"
    "        or coalesce((select pcp_centralizado from norda.config_norda limit 1), 0) = 1)";

// %1: nothing, or the process type condition (a literal chosen by the code).
const char* const PesquisaFamilias =
    "select f.codigo_familia \"Código\", f.descricao \"Descrição\",\n"
    "       f.rendimento_total \"Rendimento %\",\n"
    "       case when f.ativo = 1 then 'Sim' else 'Não' end \"Ativo\"\n"
    "  from norda_pcp.familia f\n"
    " where f.ativo = 1%1";

// A count returns one row in each case, 0 for an order without items, so the reader needs no test
// for an empty result.
const char* const ItensDaOrdem =
    "select count(*) from norda_pcp.item_tabela_pcp where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// %1: the header's company (a number).
const char* const PesquisaRecepcoes =
    "select r.id_recepcao_produto \"Ordem Recebimento\", e.codigo_entidade \"Fornecedor\",\n"
    "       e.nome \"Razão Social\", r.certificado_sanitario \"Certificado Sanitário\"\n"
    "  from norda_ven.recepcao_produto r\n"
    "  join norda_ven.entidade e on e.id_entidade = r.id_entidade\n"
    " where r.codigo_empresa = %1\n"
    " order by r.data_recepcao desc, r.id_recepcao_produto desc";

// The two exists tests keep an entity that is both customer and supplier, or has several such
// records, from multiplying rows as joins would. PostgreSQL requires the sort of a select distinct
// to be on a selected column; position 2, the name, meets that.
const char* const PesquisaEntidades =
    "select distinct e.codigo_entidade \"Código\", e.nome \"Nome\"\n"
    "  from norda_ven.entidade e\n"
    " where e.ativa = 1\n"
    "   and (exists (select 1 from norda_fin.cliente c where c.id_entidade = e.id_entidade)\n"
    "        or exists (select 1 from norda_mat.fornecedor f where f.id_entidade = e.id_entidade))\n"
    " order by 2";

// Entry lots are counted whatever their state, so a single lot is enough to make the result
// non-zero.
const char* const LotesEntradaDaOrdem =
    "select count(*) from norda_pcp.lote_entrada where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// A column name cannot be a bound parameter, so the preprocessor builds it: #n turns the argument
// 2 into turno2. The table must be a string literal and n a bare digit, since # does not expand a
// macro passed to it. The update reaches each row of the order in that table, not a single item.
#define PP_TURNO(tabela, n)          \
    "update " tabela " set turno" #n \
    " = CAST(:VALOR AS smallint)"    \
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)"

// The index starts at 0 while shifts start at 1: shift n is at n - 1, so TurnoItens[0] writes
// turno1 and index 4 is out of bounds.
const char* const TurnoItens[4] = {PP_TURNO("norda_pcp.item_tabela_pcp", 1), PP_TURNO("norda_pcp.item_tabela_pcp", 2),
                                   PP_TURNO("norda_pcp.item_tabela_pcp", 3), PP_TURNO("norda_pcp.item_tabela_pcp", 4)};
// Kept in the same sequence as TurnoItens so that one index addresses the same shift in both
// tables. There is no condition on sobra, so the leftover rows of the order change along with its
// raw material.
const char* const TurnoMateriaPrima[4] = {
    PP_TURNO("norda_pcp.ordem_producao", 1), PP_TURNO("norda_pcp.ordem_producao", 2),
    PP_TURNO("norda_pcp.ordem_producao", 3), PP_TURNO("norda_pcp.ordem_producao", 4)};

#undef PP_TURNO

}  // namespace pp::ordem_form_sql

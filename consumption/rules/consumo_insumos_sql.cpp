/*
 * PostgreSQL statements for the consumption entry, kept as constant texts that the rules run by
 * name. Values go in as named parameters with an explicit cast, except in the three search texts,
 * whose %1 is filled by QString::arg. A closure id of 0 stands for the order itself. One macro
 * builds the real consumption, so the list of inputs and the sum of substitutes treat discarded
 * and traced inputs alike. An entry is open while data_finalizacao_consumo is null on its row; the
 * finalising and reopening updates set or clear it without testing the earlier state, and so
 * depend on the rows being locked and checked first in the same transaction.
 */
#include "consumption/rules/consumo_insumos_sql.h"

namespace pp::consumo_insumos_sql {

namespace {
// Real consumption of input `i` as the entry shows it: nothing for a
// discarded input, the sum of its traced entries for a traced one, else
// what was typed.
#define PP_CONSUMO_REAL(i)                                                                          \
    "case when coalesce(" i ".descartar, 0) = 1 then 0\n"                                           \
    "     when coalesce(" i ".insumo_rastreado, 0) = 1 then\n"                                      \
    "       coalesce((select sum(r.quantidade) from norda_pcp.entrada_insumos_rastreados r\n"       \
    "                  where r.id_item_tabela_pcp_insumo = " i ".id_item_tabela_pcp_insumo), 0)\n" \
    "     else " i ".consumo_real end"
}  // namespace

// Lists the active lines with input control that are linked to the database login and belong to a
// permitted company. The computed campo_ordem sorts them: 1 for lines of the current company, 2
// for those of other companies, and 3 for the row that stands for all lines, which therefore comes
// last and is present even when the user has no line. Its id 0 is the value OrdemProducao reads as
// no restriction by line. The final order by covers the whole union, not just its second part.
const char* const Linha =
    "select /*PRG# 7173*/ l.id_linha_producao, l.codigo_empresa, l.descricao,\n"
    "       case when l.codigo_empresa = pkg_norda.get_empresa() then 1 else 2 end campo_ordem\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_pcp.usuario_linha_producao u\n"
    "    on u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user)\n"
    " where l.ativa = 1\n"
    "   and coalesce(l.controlar_insumo, 0) = 1\n"
    "   and l.codigo_empresa in (select ep.codigo_empresa from norda.empresas_permitidas ep)\n"
    "union all\n"
    "select 0, 0, '< Todas > ', 3\n"
    " order by campo_ordem, descricao";

// The orders come from the two closing-date indexes (the keys found first,
// then the orders by key); an order closed in the period lists all its
// closures, a closure closed in it lists its row.
const char* const OrdemProducao =
    "with ordens as (\n"
    "  select t.id_tabela_pcp, t.descricao, t.data_programacao, t.codigo_empresa,\n"
    "         coalesce(t.producao_conjunta, 0) producao_conjunta, l.tipo_processo,\n"
    "         l.descricao linha_producao, t.data_finalizacao_consumo finalizacao_ordem,\n"
    "         e.data_finalizacao_consumo finalizacao_encerramento, t.usuario_finalizacao_consumo,\n"
    "         l.tipo_movimentacao_requisicao codigo_tipo_movimentacao,\n"
    "         coalesce(e.data_encerramento, t.data_encerramento) data_encerramento,\n"
    "         case when l.permite_fechar_op_elaboracao = 1 then\n"
    "           case e.tipo_encerramento when 'E' then 'Produção em Elaboração'\n"
    "                                    when 'F' then 'Produçao Finalizada' end\n"
    "         end descricao_elaboracao,\n"
    "         e.id_tabela_pcp_encerramento, e.tipo_encerramento\n"
    "    from norda_pcp.tabela_pcp t\n"
    "    join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "    left join norda_pcp.tabela_pcp_encerramento e on e.id_tabela_pcp = t.id_tabela_pcp\n"
    "   where t.id_tabela_pcp = any (array(\n"
    "           select x.id_tabela_pcp from norda_pcp.tabela_pcp x\n"
    "            where x.data_encerramento >= CAST(:DATA_INICIO AS date)\n"
    "              and x.data_encerramento < CAST(:DATA_FINAL AS date) + 1\n"
    "           union\n"
    "           select y.id_tabela_pcp from norda_pcp.tabela_pcp_encerramento y\n"
    "            where y.data_encerramento >= CAST(:DATA_INICIO AS date)\n"
    "              and y.data_encerramento < CAST(:DATA_FINAL AS date) + 1))\n"
    "     and l.controlar_insumo = 1\n"
    "     and (CAST(:ID_LINHA_PRODUCAO AS bigint) = 0\n"
    "          or t.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint))\n"
    "     and exists (select 1 from norda_pcp.parametros pa where pa.codigo_empresa = t.codigo_empresa)\n"
    "     and ((t.data_encerramento >= CAST(:DATA_INICIO AS date)\n"
    "           and t.data_encerramento < CAST(:DATA_FINAL AS date) + 1)\n"
    "          or (e.data_encerramento >= CAST(:DATA_INICIO AS date)\n"
    "              and e.data_encerramento < CAST(:DATA_FINAL AS date) + 1)))\n"
    "select /*PRG# 7173*/ o.id_tabela_pcp, o.descricao, o.data_programacao, o.codigo_empresa,\n"
    "       o.producao_conjunta,\n"
    "       case o.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal'\n"
    "                            when 'E' then 'Embutidos' when 'I' then 'Industrializado' end processo,\n"
    "       o.linha_producao, o.finalizacao_encerramento data_finalizacao_consumo,\n"
    "       o.usuario_finalizacao_consumo, o.codigo_tipo_movimentacao, o.data_encerramento,\n"
    "       o.descricao_elaboracao, o.id_tabela_pcp_encerramento, o.tipo_encerramento\n"
    "  from ordens o\n"
    " where o.finalizacao_ordem is null and CAST(:SITUACAO AS text) in ('P', 'T')\n"
    "union all\n"
    "select o.id_tabela_pcp, o.descricao, o.data_programacao, o.codigo_empresa, o.producao_conjunta,\n"
    "       case o.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal'\n"
    "                            when 'E' then 'Embutidos' when 'I' then 'Industrializado' end,\n"
    "       o.linha_producao, o.finalizacao_ordem, o.usuario_finalizacao_consumo,\n"
    "       o.codigo_tipo_movimentacao, o.data_encerramento, o.descricao_elaboracao,\n"
    "       o.id_tabela_pcp_encerramento, o.tipo_encerramento\n"
    "  from ordens o\n"
    " where o.finalizacao_ordem is not null and CAST(:SITUACAO AS text) in ('F', 'T')\n"
    " order by 3, 1, 13";

// Returns at most one row for the order, with the state of the chosen closure beside it in the
// _parcial columns. The closure's conditions sit in the join and not in the where clause; moved
// there, they would drop the order's row whenever no closure is given or it does not belong to the
// order, and leContexto could no longer read an order by itself. The line is outer-joined too, so
// an order without one comes back with controlar_insumo 0 and is refused for that. Whether the
// user has the line is returned as a flag, not used as a filter, to keep that refusal apart from a
// missing order.
const char* const Contexto =
    "select t.id_tabela_pcp, t.descricao, t.data_programacao, t.codigo_empresa,\n"
    "       coalesce(t.producao_conjunta, 0) producao_conjunta, t.data_encerramento,\n"
    "       t.data_fechamento, t.usuario_fechamento, t.data_finalizacao_consumo,\n"
    "       l.id_linha_producao, l.descricao linha_producao, l.codigo_empresa empresa_linha,\n"
    "       l.tipo_processo, l.tipo_movimentacao_requisicao codigo_tipo_movimentacao,\n"
    "       coalesce(l.permite_fechar_op_elaboracao, 0) permite_fechar_op_elaboracao,\n"
    "       coalesce(l.controlar_insumo, 0) controlar_insumo,\n"
    "       case when exists (select 1 from norda_pcp.usuario_linha_producao u\n"
    "                          where u.id_linha_producao = l.id_linha_producao\n"
    "                            and u.usuario = trim(session_user)) then 1 else 0 end linha_do_usuario,\n"
    "       e.id_tabela_pcp_encerramento, e.tipo_encerramento,\n"
    "       e.data_encerramento data_encerramento_parcial, e.data_fechamento data_fechamento_parcial,\n"
    "       e.data_finalizacao_consumo data_finalizacao_parcial\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join norda_pcp.tabela_pcp_encerramento e\n"
    "    on e.id_tabela_pcp = t.id_tabela_pcp\n"
    "   and e.id_tabela_pcp_encerramento = CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint)\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// Locks the order's row until the transaction ends; another session asking for the same row waits
// until then. Outside a transaction the lock would be released as soon as the statement finished
// and protect nothing. An unknown id simply returns no row.
const char* const TravaOrdem =
    "select id_tabela_pcp from norda_pcp.tabela_pcp\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) for update";
// Locks the closure by its own id alone and does not test which order it belongs to; Contexto
// makes that test right after, by joining on both ids. Taken after TravaOrdem, and only when the
// closure id is not 0.
const char* const TravaEncerramento =
    "select id_tabela_pcp_encerramento from norda_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp_encerramento = CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint) for update";

// Inputs of a closure when one is given; else those of products that
// produced (an entry lot, or an item moved by hand), any product for a
// joint production.
const char* const Insumos =
    "select /*PRG# 7173*/ i.id_tabela_pcp, i.id_item_tabela_pcp_insumo, i.codigo_material,\n"
    "       m.nome descricao_material, i.codigo_unidade_medida, i.consumo_teorico,\n"
    "       " PP_CONSUMO_REAL("i") " consumo_real,\n"
    "       i.codigo_almoxarifado, i.codigo_conta_contabil, i.codigo_objeto_custo, i.origem,\n"
    "       c.conta, coalesce(c.possui_centro_custo, 0) possui_centro_custo,\n"
    "       p.codigo_produto || ' - ' || p.descricao descricao_produto,\n"
    "       i.codigo_almoxarifado_anterior, i.codigo_objeto_custo_anterior,\n"
    "       coalesce(i.descartar, 0) descartar, coalesce(i.insumo_rastreado, 0) insumo_rastreado\n"
    "  from norda_pcp.item_tabela_pcp_insumo i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join norda_mat.material m on m.codigo_material = i.codigo_material\n"
    "  left join norda_fis.conta_contabil c on c.codigo_conta_contabil = i.codigo_conta_contabil\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and i.requisicao = 1\n"
    "   and (CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint) = 0\n"
    "        or i.id_tabela_pcp_encerramento = CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint))\n"
    "   and (CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint) <> 0\n"
    "        or exists (select 1 from norda_pcp.lote_entrada le\n"
    "                    where le.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      and (coalesce(t.producao_conjunta, 0) = 1\n"
    "                           or le.sequencial_produto = i.sequencial_produto))\n"
    "        or exists (select 1 from norda_pcp.item_tabela_pcp it\n"
    "                     join norda_ven.produto pi on pi.sequencial_produto = it.sequencial_produto\n"
    "                    where it.id_tabela_pcp = t.id_tabela_pcp and pi.movimentacao_producao = 'M'\n"
    "                      and (coalesce(t.producao_conjunta, 0) = 1\n"
    "                           or it.sequencial_produto = i.sequencial_produto)))\n"
    " order by descricao_produto, i.id_item_tabela_pcp_insumo";

// Keyed on the id as read; the values as read must still be there, so an
// input another user changed meanwhile is refused, not overwritten (the
// shown real consumption of a traced input is not what is stored).
const char* const InsumosModifica =
    "update /*PRG# 7173*/ norda_pcp.item_tabela_pcp_insumo\n"
    "   set consumo_real = CAST(:CONSUMO_REAL AS numeric),\n"
    "       codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS bigint),\n"
    "       codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS bigint),\n"
    "       codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS bigint),\n"
    "       codigo_almoxarifado_anterior = CAST(:CODIGO_ALMOXARIFADO_ANTERIOR AS bigint),\n"
    "       codigo_objeto_custo_anterior = CAST(:CODIGO_OBJETO_CUSTO_ANTERIOR AS bigint)\n"
    " where id_item_tabela_pcp_insumo = CAST(:OLD_ID_ITEM_TABELA_PCP_INSUMO AS bigint)\n"
    "   and codigo_almoxarifado is not distinct from CAST(:OLD_CODIGO_ALMOXARIFADO AS bigint)\n"
    "   and codigo_objeto_custo is not distinct from CAST(:OLD_CODIGO_OBJETO_CUSTO AS bigint)\n"
    "   and codigo_conta_contabil is not distinct from CAST(:OLD_CODIGO_CONTA_CONTABIL AS bigint)\n"
    "   and (coalesce(insumo_rastreado, 0) = 1\n"
    "        or consumo_real is not distinct from CAST(:OLD_CONSUMO_REAL AS numeric))";

// Gives back the warehouse's company instead of filtering by it, so that validaAlmoxarifado can
// tell a code that does not exist from one that belongs to another company and answer each with
// its own message.
const char* const Almoxarifado =
    "select codigo_almoxarifado, codigo_empresa from norda_mat.v_almoxarifado\n"
    " where codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS bigint)";

// Returns the active flag instead of filtering on it: an unknown object is cleared from the field,
// while an inactive one is refused, and the two could not be told apart if inactive rows were left
// out.
const char* const ObjetoCusto =
    "select codigo_objeto_custo, ativo from norda_ger.objeto_custo\n"
    " where codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS bigint)";

// Text for a search, not run with parameters: %1 takes the company of the order's line, as an
// integer. The quoted aliases are the column titles. The same company test is made again by
// validaAlmoxarifado when a code is typed, so both ways of filling the field follow one rule.
const char* const PesquisaAlmoxarifados =
    "select codigo_almoxarifado \"Código\", descricao \"Almoxarifado\"\n"
    "  from norda_mat.v_almoxarifado\n"
    " where codigo_empresa = %1";

// The user's active cost objects; %1: the title of the code column.
const char* const PesquisaObjetosUsuario =
    "select o.descricao \"Descrição\", o.codigo_objeto_custo \"%1\"\n"
    "  from norda_ger.objeto_custo o\n"
    "  join norda_ger.objeto_custo_funcionario f on f.codigo_objeto_custo = o.codigo_objeto_custo\n"
    "  join norda_rh.funcionario fu on fu.id_funcionario = f.id_funcionario\n"
    " where fu.username = trim(session_user) and o.ativo = 1";

// The same, linked to the account %1.
const char* const PesquisaObjetosConta =
    "select o.descricao \"Descrição\", o.codigo_objeto_custo \"Objeto de Custo\"\n"
    "  from norda_ger.objeto_custo o\n"
    "  join norda_ger.objeto_custo_funcionario f on f.codigo_objeto_custo = o.codigo_objeto_custo\n"
    "  join norda_rh.funcionario fu on fu.id_funcionario = f.id_funcionario\n"
    " where fu.username = trim(session_user) and o.ativo = 1\n"
    "   and exists (select 1 from norda_fis.conta_contabil_objeto_custo x\n"
    "                where x.codigo_conta_contabil = %1\n"
    "                  and x.codigo_objeto_custo = o.codigo_objeto_custo)";

// The count of linked cost objects decides which search is offered. The code beside it is filled
// only when there is exactly one link: the having clause then lets the single group through, and
// otherwise the subquery returns no row and the column is null. An account linked to objects 5 and
// 9 gives a count of 2 and a null code; one linked to 5 alone gives 1 and 5. The outer join keeps
// an account that has no matching empenho row.
const char* const ContaContabil =
    "select c.codigo_empenho, em.descricao descricao_empenho, coalesce(c.possui_centro_custo, 0) possui_centro_custo,\n"
    "       (select count(*) from norda_fis.conta_contabil_objeto_custo x\n"
    "         where x.codigo_conta_contabil = c.codigo_conta_contabil) qtde_objetos_custo,\n"
    "       (select min(x.codigo_objeto_custo) from norda_fis.conta_contabil_objeto_custo x\n"
    "         where x.codigo_conta_contabil = c.codigo_conta_contabil\n"
    "        having count(*) = 1) codigo_objeto_custo\n"
    "  from norda_fis.conta_contabil c\n"
    "  left join norda_ger.empenho em on em.codigo_empenho = c.codigo_empenho\n"
    " where c.codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS bigint)";

// The earliest closing date of the order and its closures; null only when
// nothing of it was ever ended.
const char* const DataEncerramentoMaisAntiga =
    "select min(d) from (\n"
    "  select data_encerramento d from norda_pcp.tabela_pcp\n"
    "   where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "  union all\n"
    "  select data_encerramento from norda_pcp.tabela_pcp_encerramento\n"
    "   where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)) x";

// A null flag is read as 0, meaning that the movement type does not post to accounting. Only the
// value 1 makes finalizaConsumo demand an account, and possibly a cost object, from the inputs.
const char* const Contabilizar =
    "select coalesce(contabilizar, 0) from norda_mat.tipo_movimentacao\n"
    " where codigo_tipo_movimentacao = CAST(:CODIGO_TIPO_MOVIMENTACAO AS bigint)";

// Real consumption of the order's inputs that substitute the material in a
// technical sheet item.
const char* const ConsumoSubstitutos =
    "select coalesce(sum(" PP_CONSUMO_REAL("i") "), 0)\n"
    "  from norda_pcp.item_tabela_pcp_insumo i\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and i.codigo_material in (\n"
    "     select s.codigo_material from norda_pcp.ficha_tecnica_item_sub s\n"
    "       join norda_pcp.ficha_tecnica_item f on f.id_ficha_tecnica_item = s.id_ficha_tecnica_item\n"
    "      where f.codigo_material = CAST(:CODIGO_MATERIAL AS bigint))";

// The account among those of the company and of its branches, in any state.
const char* const ContaDaEmpresa =
    "select c.visivel_financeiro, c.ativa,\n"
    "       pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) filhos\n"
    "  from norda_fis.conta_contabil c\n"
    " where c.codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS bigint)\n"
    "   and (c.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "        or c.codigo_empresa in (select f.codigo_empresa_filial from norda_fis.filial f\n"
    "                                 where f.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)))";

// Active, linked to the user, and one of the account's when the account has
// several.
const char* const ObjetoCustoPermitido =
    "select count(*) from norda_ger.objeto_custo o\n"
    " where o.codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS bigint) and o.ativo = 1\n"
    "   and exists (select 1 from norda_ger.objeto_custo_funcionario f\n"
    "                 join norda_rh.funcionario fu on fu.id_funcionario = f.id_funcionario\n"
    "                where f.codigo_objeto_custo = o.codigo_objeto_custo\n"
    "                  and fu.username = trim(session_user))\n"
    "   and (CAST(:CODIGO_CONTA_CONTABIL AS bigint) is null\n"
    "        or (select count(*) from norda_fis.conta_contabil_objeto_custo x\n"
    "             where x.codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS bigint)) <= 1\n"
    "        or exists (select 1 from norda_fis.conta_contabil_objeto_custo x\n"
    "                    where x.codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS bigint)\n"
    "                      and x.codigo_objeto_custo = o.codigo_objeto_custo))";

// Stores for traced inputs the same sum the entry shows, taken afresh at the moment of writing.
// The ids come as one array literal, for example {12,15}, so a single statement serves any number
// of inputs. The traced and discarded flags are tested again here, so an id whose flags no longer
// fit is left alone. Without the coalesce an input with no entries would be stored as null instead
// of 0.
const char* const GravaRastreados =
    "update /*PRG# 7173*/ norda_pcp.item_tabela_pcp_insumo i\n"
    "   set consumo_real = coalesce((select sum(r.quantidade) from norda_pcp.entrada_insumos_rastreados r\n"
    "                                 where r.id_item_tabela_pcp_insumo = i.id_item_tabela_pcp_insumo), 0)\n"
    " where i.id_item_tabela_pcp_insumo = any (CAST(:IDS AS bigint[]))\n"
    "   and coalesce(i.insumo_rastreado, 0) = 1 and coalesce(i.descartar, 0) = 0";

// Marks the whole order as finalised, with the day and the database login. The cast to date drops
// the time. The update does not test for an earlier date and would replace it, so the caller has
// to make sure the entry is open. It is used for an order worked on without a closure, and also
// along with the closure of the finishing type.
const char* const FinalizaOrdem =
    "update /*PRG# 7173*/ norda_pcp.tabela_pcp\n"
    "   set data_finalizacao_consumo = localtimestamp(0)::date,\n"
    "       usuario_finalizacao_consumo = trim(session_user)\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";
// The same mark on one closure only. The order's own date stays as it is, which lets the entry of
// a partial closure be finalised while the order is still pending in the search, where the order's
// date decides the situation.
const char* const FinalizaEncerramento =
    "update /*PRG# 7173*/ norda_pcp.tabela_pcp_encerramento\n"
    "   set data_finalizacao_consumo = localtimestamp(0)::date,\n"
    "       usuario_finalizacao_consumo = trim(session_user)\n"
    " where id_tabela_pcp_encerramento = CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint)";
// Clears the day and the user together, so that an open order never keeps the name of the one who
// had finalised it. The null date is what makes the order pending again in the search and open in
// Contexto. It does not look at data_fechamento; reabreConsumo refuses a shut entry before it gets
// here.
const char* const ReabreOrdem =
    "update /*PRG# 7173*/ norda_pcp.tabela_pcp\n"
    "   set data_finalizacao_consumo = null, usuario_finalizacao_consumo = null\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";
// Reopens one closure and leaves the other closures of the order untouched. When the closure is of
// the finishing type, reabreConsumo runs ReabreOrdem in the same transaction, so that the order
// and its last closure do not end up in different states.
const char* const ReabreEncerramento =
    "update /*PRG# 7173*/ norda_pcp.tabela_pcp_encerramento\n"
    "   set data_finalizacao_consumo = null, usuario_finalizacao_consumo = null\n"
    " where id_tabela_pcp_encerramento = CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint)";

// Brings the order with at most one closure. The lateral subquery sorts by id downwards and keeps
// the first, so closures 8 and 11 give 11 whatever their dates are. Joining it on true keeps an
// order that has no closure, with null closure columns, which verificaOrdemParaConsumo needs to
// tell it from an order that does not exist. The line's flag defaults to 0, so an order without a
// line is judged by its own closing date.
const char* const SituacaoOrdem =
    "select t.id_tabela_pcp, t.id_linha_producao, t.data_encerramento, t.data_fechamento,\n"
    "       t.usuario_fechamento, coalesce(l.permite_fechar_op_elaboracao, 0) permite_fechar_op_elaboracao,\n"
    "       e.id_tabela_pcp_encerramento, e.data_encerramento data_encerramento_parcial\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join lateral (select x.id_tabela_pcp_encerramento, x.data_encerramento\n"
    "                       from norda_pcp.tabela_pcp_encerramento x\n"
    "                      where x.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by x.id_tabela_pcp_encerramento desc limit 1) e on true\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// Reads the order's row only. An order whose closures were finalised one by one still gives null
// here until the closure of the finishing type, or the order itself, is finalised.
const char* const DataFinalizacaoConsumo =
    "select data_finalizacao_consumo from norda_pcp.tabela_pcp\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

#undef PP_CONSUMO_REAL

}  // namespace pp::consumo_insumos_sql

/*
 * Supplies the statements of the production scheduling list. The main query stacks ordinary
 * orders, industrialised orders and mother orders into one result, each row flagged by tabela_mae,
 * and adds card positions and yields on top. Its column and join blocks are macros shared by the
 * two order branches, because a union matches columns by position and the branches must stay in
 * step. Mother orders live in a table of their own and have their own select, insert, update and
 * delete. The remaining queries deliver the user's lines, company parameters, shifts and the
 * figures for placing the calendar.
 */
#include "scheduling/rules/lista_ordens_sql.h"

#include "order/rules/cabecalho_ordem_sql.h"
#include "order/rules/rendimento_ordem_sql.h"

// Parameters are cast where they appear so that a null (sent untyped) still
// has a type. Every condition on a parameter sits on a plain column: with the
// values known when the statement is planned, the line and date conditions
// reach the (line, programming date) index and the generic-order index.

namespace pp::lista_ordens_sql {

// Lists the active lines the session user is linked to, within the permitted companies; the inner
// join on usuario_linha_producao is what limits the list to that user. Lines of the company
// returned by get_empresa() get campo_ordem 1 and come first, the others 2, each set sorted by
// description. A company without a row in parametros keeps its lines, with
// utiliza_producao_encomenda as 0.
const char* const Empresa =
    "select /*PRG# 7173*/ l.id_linha_producao, l.codigo_empresa, l.descricao,\n"
    "       l.codigo_almoxarifado_producao,\n"
    "       case when l.codigo_empresa = pkg_norda.get_empresa() then 1 else 2 end campo_ordem,\n"
    "       e.uf, e.sif, l.utiliza_turno_producao, l.tipo_processo, l.operacao_producao,\n"
    "       l.operacao_reprocesso, l.operacao_reclassificacao, l.possui_etapas_producao,\n"
    "       l.dias_limite_data_abate, l.dias_futuro_data_etiqueta,\n"
    "       l.permite_fechar_op_elaboracao,\n"
    "       coalesce(p.utiliza_producao_encomenda, 0) utiliza_producao_encomenda\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_pcp.usuario_linha_producao u\n"
    "    on u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user)\n"
    "  join norda_fis.empresa e on e.codigo_empresa = l.codigo_empresa\n"
    "  left join norda_pcp.parametros p on p.codigo_empresa = l.codigo_empresa\n"
    " where l.ativa = 1\n"
    "   and l.codigo_empresa in (select codigo_empresa from norda.empresas_permitidas)\n"
    " order by campo_ordem, l.descricao";

// Settings of a single company. A null company, or one without a parameter row, returns no row, so
// the caller has to cope with an empty result as well as with null columns.
const char* const Parametros =
    "SELECT P.FINALIZA_ORDEM_AUTOMATICO, P.USA_ORDEM_PRODUCAO_GENERICA,\n"
    "       P.FILTRAR_ORDEM_VENDA_LINHA, P.LOCALIZA_MATERIA_PRIMA_DESOSSA,\n"
    "       P.DIAS_LIMITE_PROD_RETROATIVA\n"
    "  FROM NORDA_PCP.PARAMETROS P\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The ERP's "user" is the session user here (current_user follows SET ROLE).
const char* const Funcionario =
    "select /*PRG# 7173*/ encerrar_ordem_producao from norda_rh.funcionario"
    " where username = session_user";

// The mode of the list. In both order branches 'G' picks orders without a programming date that
// have the situation :SITUACAO, and 'P' picks orders by programming date. Any other value, or
// null, selects nothing from those two branches. Only 'P' fills campo_order1, the first sort key.
#define PP_TIPO "CAST(:TIPO AS varchar(1))"
// Each line condition uses it twice, once against the column and once against 0, and the cast
// gives both uses the same type.
#define PP_LINHA "CAST(:ID_LINHA_PRODUCAO AS bigint)"
// One month either side of the base date, both ends included. The bounds are midnights: base 15
// March covers 15 February 00:00 to 15 April 00:00. Month ends are clipped by the server, so one
// month before 31 March is the last day of February.
#define PP_JANELA                                           \
    "BETWEEN CAST(:DATA_BASE AS date) - interval '1 month'" \
    " AND CAST(:DATA_BASE AS date) + interval '1 month'"
// Takes in the whole final day whatever the time of day, by stopping before the next one: 1 May to
// 31 May means from 1 May up to, but without, 1 June. The argument must be a string literal, as it
// is pasted into the text. The two tests are joined by a bare AND, so put parentheses around it
// before combining it with OR.
#define PP_PERIODO(col) col " >= CAST(:DATA_INICIO AS date) AND " col " < CAST(:DATA_FINAL AS date) + 1"

// Columns both kinds of order read from the order, its line, family, sales
// order, third party and reception.
#define PP_COLUNAS_ORDEM                                                                    \
    "       t.operacao, t.justificativa_reprocesso, t.id_tabela_pcp, t.codigo_empresa,\n"   \
    "       t.id_ordem_venda, t.situacao, t.prioridade, t.origem, t.descricao,\n"           \
    "       t.finaliza_ordem_automatico, t.data_programacao, t.id_familia, t.quantidade,\n" \
    "       t.id_linha_producao, t.data_fechamento, t.usuario_fechamento,\n"                \
    "       t.data_finalizacao_consumo, t.liberado, t.data_liberado, t.usuario_liberado,\n" \
    "       t.id_recepcao_produto, t.id_tabela_pcp_mae, t.producao_conjunta,\n"             \
    "       t.id_entidade_terceira,\n"                                                      \
    "       case t.situacao when 'A' then 'Ativa' when 'C' then 'Concluída'\n"             \
    "            when 'P' then 'Pausa' when 'W' then 'Ag.Aprovação'\n"                    \
    "            when 'X' then 'Cancelada' end descricao_situacao,\n"                       \
    "       ov.descricao descricao_ordem_venda,\n"                                          \
    "       to_char(t.data_abertura, 'DD/MM/YYYY HH24:MI:SS') data_abertura,\n"             \
    "       to_char(t.data_encerramento, 'DD/MM/YYYY HH24:MI:SS') data_encerramento,\n"     \
    "       CAST(t.data_encerramento AS date) dt_enc_exibicao,\n"

// Needs the aliases set up by PP_JUNCOES_ORDEM. Weights are derived from the family: 10 pieces
// with a mean weight of 250 make a peso_total of 2500, and a yield of 80 percent makes a
// peso_liquido of 2000. Without a family both are null. The mother branch writes the same columns
// out by hand, so a column added here must be added there at the same place.
#define PP_COLUNAS_FAMILIA_LINHA                                                                  \
    "       f.codigo_familia, f.descricao descricao_familia, f.peso_medio, f.rendimento_total,\n" \
    "       t.quantidade * f.peso_medio peso_total,\n"                                            \
    "       t.quantidade * f.peso_medio * f.rendimento_total / 100 peso_liquido,\n"               \
    "       coalesce(nb.processado, 0) processado,\n"                                             \
    "       l.descricao descricao_linha, l.tipo_processo, tp.texto desc_tipo_processo,\n"         \
    "       l.codigo_empresa codigo_empresa_linha, l.pesagem, l.gera_requisicao_automatica,\n"    \
    "       l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,\n"       \
    "       l.data_producao_igual_program, l.valida_data_encerramento_op,\n"                      \
    "       l.dias_limite_data_abate, l.obriga_ordem_recebimento_op,\n"                           \
    "       coalesce(t.lote_abate_etiqueta, 0) lote_abate_etiqueta,\n"                            \
    "       s.d_situacao_tabela_pcp, s.situacao_historico,\n"

// Names the process type once, as tp.texto, for use in several columns. A select without FROM
// returns exactly one row, so the cross join neither drops nor repeats orders; an unlisted or null
// code gives a null text. The argument is pasted in and must be a string literal.
#define PP_TEXTO_TIPO_PROCESSO(col)                                             \
    "  cross join lateral (select case " col                                    \
    " when 'D' then 'Desossa'"                                                  \
    " when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos'" \
    " when 'I' then 'Industrializado' end texto) tp\n"

// Server texts of the order, called once per row (OFFSET 0 keeps the
// sub-select from being merged into the columns, which would call them
// again for every use).
#define PP_JUNCOES_ORDEM \
    "  from norda_pcp.tabela_pcp t\n"                                             \
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n" \
    "  left join norda_pcp.familia f on f.id_familia = t.id_familia\n"           \
    "  left join norda_ven.ordem_venda ov on ov.id_ordem_venda = t.id_ordem_venda\n" \
    "  left join norda_ven.entidade et on et.id_entidade = t.id_entidade_terceira\n" \
    "  left join norda_ven.recepcao_produto rp\n"                                 \
    "         on rp.id_recepcao_produto = t.id_recepcao_produto\n"               \
    "        and rp.codigo_empresa = t.codigo_empresa\n"                          \
    "  left join norda_ven.entidade er on er.id_entidade = rp.id_entidade\n"     \
    PP_TEXTO_TIPO_PROCESSO("l.tipo_processo")                                     \
    "  cross join lateral (select max(n.processado) processado\n"                 \
    "                        from norda_pcp.necessidade_bruta n\n"                \
    "                       where n.id_tabela_pcp = t.id_tabela_pcp) nb\n"        \
    "  cross join lateral (select\n"                                              \
    "         pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) d_situacao_tabela_pcp,\n" \
    "         pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) situacao_historico\n" \
    "       offset 0) s\n"

#define PP_CONDICAO_LINHA "   and (t.id_linha_producao = " PP_LINHA " or " PP_LINHA " = 0)\n"

// The first branch names the columns; the others match by position. Ordinary orders use the month
// window around :DATA_BASE, industrialised ones :DATA_INICIO to :DATA_FINAL, and mother orders
// either, by their line's process type; "is distinct from" keeps mothers whose type is null. A
// mother's number also fills id_tabela_pcp and may equal an order's, so tell rows apart by
// tabela_mae. Within a date mothers come first, then orders by priority and number; rows without a
// date sort last. Yields are asked for only where the row is neither a mother nor industrialised.
const char* const MainTable =
    "select /*PRG# 7173*/ u.*,\n"
    // the card's position in its day: the save counts by the same rule
    "       row_number() over (" PP_POSICAO_CARTAO ") - 1 campo_resource,\n"
    // planned against actual yield of deboning, offal and hanging-carcass orders
    "       rdt.entrada_rendimento, rdt.saida_rendimento, rdt.rendimento_pct, rdt.esperado_rendimento,\n"
    "       rdt.variacao_rendimento\n"
    "  from (\n"
    // 1. ordinary orders
    "select " PP_TIPO " tipo,\n"
    PP_COLUNAS_ORDEM
    "       case t.origem when 'P' then 'Produção' when 'M' then 'Miúdos'\n"
    "            when 'T' then 'Tendal' when 'E' then 'Embutidos' end descricao_origem,\n"
    "       concat('OP: ', t.id_tabela_pcp, chr(10), 'Processo: ', tp.texto, chr(10), chr(10),\n"
    "              left(t.descricao, 60)) numero_descricao_op,\n"
    "       case when " PP_TIPO " = 'P' then t.data_programacao end campo_order1,\n"
    "       t.prioridade campo_order2,\n"
    PP_COLUNAS_FAMILIA_LINHA
    "       norda_pcp.situacao_exibicao(0, t.data_encerramento, t.data_fechamento,\n"
    "         t.usuario_fechamento, s.d_situacao_tabela_pcp, s.situacao_historico) situacao_tabela_pcp,\n"
    "       CAST(NULL AS varchar) processo,\n"
    // The order's own shifts: the update statements write them back.
    "       t.turno1, t.turno2, t.turno3, t.turno4,\n"
    "       0 ativa_entrada, 0 ativa_saida,\n"
    "       0 situacao_encerrado, 0 situacao_fechamento, 0 situacao_insumos,\n"
    "       0 possui_insumos, '-' desc_possui_insumos,\n"
    "       et.codigo_entidade codigo_entidade_terc, et.nome_fantasia,\n"
    "       er.nome nome_fornecedor, rp.certificado_sanitario,\n"
    "       0 tabela_mae\n"
    PP_JUNCOES_ORDEM
    " where t.origem <> 'I'\n"
    PP_CONDICAO_LINHA
    "   and ((" PP_TIPO " = 'G' and t.situacao = CAST(:SITUACAO AS varchar(1))\n"
    "         and t.data_programacao is null)\n"
    "     or (" PP_TIPO " = 'P' and t.data_programacao " PP_JANELA "))\n"
    "union all\n"
    // 2. industrialised orders
    "select " PP_TIPO ",\n"
    PP_COLUNAS_ORDEM
    "       CAST(NULL AS text),\n"
    "       concat('OP: ', t.id_tabela_pcp, chr(10), 'Processo: ', tp.texto, chr(10), chr(10),\n"
    "              left(t.descricao, 60)),\n"
    "       case when " PP_TIPO " = 'P' then t.data_programacao end,\n"
    "       t.prioridade,\n"
    PP_COLUNAS_FAMILIA_LINHA
    "       norda_pcp.situacao_exibicao(1, t.data_encerramento, t.data_fechamento,\n"
    "         t.usuario_fechamento, s.d_situacao_tabela_pcp, s.situacao_historico),\n"
    "       pr.processo,\n"
    "       t.turno1, t.turno2, t.turno3, t.turno4,\n"
    "       t.ativa_entrada, t.ativa_saida,\n"
    "       case when t.data_encerramento is not null then 1 else 0 end,\n"
    "       case when t.data_fechamento is not null and t.usuario_fechamento is not null\n"
    "            then 1 else 0 end,\n"
    "       case when t.data_finalizacao_consumo is not null\n"
    "             and t.usuario_finalizacao_consumo is not null then 1 else 0 end,\n"
    "       case when ins.possui then 1 else 0 end,\n"
    "       case when ins.possui then 'Possui' else '-' end,\n"
    "       CAST(NULL AS bigint), CAST(NULL AS varchar),\n"
    "       er.nome, rp.certificado_sanitario,\n"
    "       0\n"
    PP_JUNCOES_ORDEM
    "  left join lateral (select concat(lp.sequencia, ' - ', pc.descricao) processo\n"
    "                       from norda_pcp.item_tabela_pcp i\n"
    "                       join norda_pcp.processo pc on pc.id_processo = i.id_processo\n"
    "                       left join norda_pcp.linha_producao_processo lp\n"
    "                              on lp.id_linha_producao = t.id_linha_producao\n"
    "                             and lp.id_processo = i.id_processo\n"
    "                      where i.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by i.id_item_tabela_pcp limit 1) pr on true\n"
    "  cross join lateral (select exists (select 1 from norda_pcp.item_tabela_pcp_insumo x\n"
    "                                      where x.id_tabela_pcp = t.id_tabela_pcp) possui) ins\n"
    " where t.origem = 'I'\n"
    PP_CONDICAO_LINHA
    "   and ((" PP_TIPO " = 'G' and t.situacao = CAST(:SITUACAO AS varchar(1))\n"
    "         and t.data_programacao is null)\n"
    "     or (" PP_TIPO " = 'P' and " PP_PERIODO("t.data_programacao") "))\n"
    "union all\n"
    // 3. mother orders
    "select " PP_TIPO ",\n"
    "       NULL, NULL, m.id_tabela_pcp_mae, m.codigo_empresa,\n"
    "       NULL, NULL, 0, NULL, m.descricao,\n"
    "       0, m.data_programacao, m.id_familia, 0,\n"
    "       m.id_linha_producao, NULL, m.usuario_fechamento,\n"
    "       NULL, 0, NULL, NULL,\n"
    "       NULL, m.id_tabela_pcp_mae, 0,\n"
    "       NULL,\n"
    "       NULL,\n"
    "       NULL,\n"
    "       to_char(m.data_criacao, 'DD/MM/YYYY HH24:MI:SS'),\n"
    "       NULL,\n"
    "       NULL,\n"
    "       NULL,\n"
    "       concat('OP Mãe: ', m.id_tabela_pcp_mae),\n"
    "       case when " PP_TIPO " = 'P' then m.data_programacao end,\n"
    "       0,\n"
    "       f.codigo_familia, f.descricao, f.peso_medio, f.rendimento_total,\n"
    "       0, 0, 0,\n"
    "       l.descricao, l.tipo_processo, tp.texto,\n"
    "       l.codigo_empresa, l.pesagem, l.gera_requisicao_automatica,\n"
    "       l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,\n"
    "       l.data_producao_igual_program, l.valida_data_encerramento_op,\n"
    "       l.dias_limite_data_abate, l.obriga_ordem_recebimento_op,\n"
    "       0,\n"
    "       NULL, NULL,\n"
    "       NULL,\n"
    "       NULL,\n"
    "       0, 0, 0, 0,\n"
    "       0, 0,\n"
    "       0, 0, 0,\n"
    "       0, '-',\n"
    "       NULL, NULL,\n"
    "       NULL, NULL,\n"
    "       1\n"
    "  from norda_pcp.tabela_pcp_mae m\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao\n"
    "  left join norda_pcp.familia f on f.id_familia = m.id_familia\n"
    PP_TEXTO_TIPO_PROCESSO("l.tipo_processo")
    " where (m.id_linha_producao = " PP_LINHA " or " PP_LINHA " = 0)\n"
    "   and ((l.tipo_processo = 'I' and " PP_PERIODO("m.data_programacao") ")\n"
    "     or (l.tipo_processo is distinct from 'I' and m.data_programacao " PP_JANELA "))\n"
    ") u\n"
    PP_RENDIMENTO_ORDEM_LATERAL("u", "u.tabela_mae = 0 and u.origem <> 'I'")
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    "order by u.campo_order1, u.tabela_mae desc, u.campo_order2, u.id_tabela_pcp";

// Mother rows share the list but live in their own table: the guard on
// TABELA_MAE keeps them from ever writing over an order with the same number.
const char* const TabelaMae =
    "select /*PRG# 7173*/ m.id_tabela_pcp_mae, m.codigo_empresa, m.descricao,\n"
    "       m.id_linha_producao, m.data_programacao, m.id_familia, m.data_criacao,\n"
    "       m.usuario_criacao, m.usuario_fechamento,\n"
    "       l.descricao descricao_linha, l.tipo_processo, l.possui_etapas_producao,\n"
    "       f.descricao descricao_familia, f.codigo_familia\n"
    "  from norda_pcp.tabela_pcp_mae m\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao\n"
    "  left join norda_pcp.familia f on f.id_familia = m.id_familia\n"
    " where m.id_tabela_pcp_mae = :ID_TABELA_PCP_MAE";

// The number comes from the caller; nothing is generated here. usuario_fechamento is not in the
// list, so a new mother order gets that column's default.
const char* const TabelaMaeInsert =
    "insert into norda_pcp.tabela_pcp_mae\n"
    "  (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao, data_programacao,\n"
    "   id_familia, data_criacao, usuario_criacao)\n"
    "values\n"
    "  (:ID_TABELA_PCP_MAE, :CODIGO_EMPRESA, :DESCRICAO, :ID_LINHA_PRODUCAO,\n"
    "   :DATA_PROGRAMACAO, :ID_FAMILIA, :DATA_CRIACAO, :USUARIO_CRIACAO)";

// Changes nothing but the programming date, for a card moved to another day. For a mother card
// OLD_TABELA_MAE is 1, the last test fails and no row is updated, which raises no error; a null
// flag counts as 0, an ordinary order. A mother's own date is written by TabelaMaeModify.
const char* const MoveCartaoModify =
    "update norda_pcp.tabela_pcp set data_programacao = :DATA_PROGRAMACAO\n"
    " where id_tabela_pcp = :OLD_ID_TABELA_PCP\n"
    "   and coalesce(CAST(:OLD_TABELA_MAE AS integer), 0) = 0";

// Finds the row by its old number and writes every listed column, the number included, so all
// parameters must be filled even when one field changed. usuario_fechamento is left untouched. The
// orders that carry the mother's number are not updated by this statement.
const char* const TabelaMaeModify =
    "update norda_pcp.tabela_pcp_mae set\n"
    "   id_tabela_pcp_mae = :ID_TABELA_PCP_MAE, codigo_empresa = :CODIGO_EMPRESA,\n"
    "   descricao = :DESCRICAO, id_linha_producao = :ID_LINHA_PRODUCAO,\n"
    "   data_programacao = :DATA_PROGRAMACAO, id_familia = :ID_FAMILIA,\n"
    "   data_criacao = :DATA_CRIACAO, usuario_criacao = :USUARIO_CRIACAO\n"
    " where id_tabela_pcp_mae = :OLD_ID_TABELA_PCP_MAE";

// Removes the mother row alone. Detaching its orders is the work of LiberaOrdensDaMae.
const char* const TabelaMaeDelete =
    "delete from norda_pcp.tabela_pcp_mae where id_tabela_pcp_mae = :OLD_ID_TABELA_PCP_MAE";

// Detaches all orders of one mother and keeps the orders themselves. Once it has run, the link can
// no longer be read back from the orders, so it belongs in the same transaction as the removal of
// the mother.
const char* const LiberaOrdensDaMae =
    "update norda_pcp.tabela_pcp set id_tabela_pcp_mae = null"
    " where id_tabela_pcp_mae = :ID_TABELA_PCP_MAE";

// Delivers the arguments of primeiraColunaVisivel() and inicioDaGrade(). Month, year, weekday and
// last day belong to the month before the base date, while dia is taken from the base date itself.
// The server counts Sunday as 0, hence the + 1. Base 31 March in a year of 28 February days, with
// 1 February on a Thursday, gives mes 2, dia_semana 5, ultimo_dia 28 and dia 31, so the first
// visible column is 28 + 31 + 5 - 3 = 61.
const char* const PosicaoCalendario =
    "select CAST(extract(month from x.d) AS integer) mes,"
    "       CAST(extract(year from x.d) AS integer) ano,"
    "       CAST(extract(dow from date_trunc('month', x.d)) + 1 AS integer) dia_semana,"
    "       CAST(extract(day from date_trunc('month', x.d) + interval '1 month'"
    "                            - interval '1 day') AS integer) ultimo_dia,"
    "       CAST(extract(day from x.b) AS integer) dia"
    "  from (select CAST(:DATA_BASE AS date) b,"
    "               CAST(:DATA_BASE AS date) - interval '1 month' d) x";

// Shift numbers in ascending order. The 1 means the first selected column, so a column put in
// front of it would change the sorting.
const char* const TurnosProducao = "SELECT T.ID_TURNO_PRODUCAO FROM NORDA_PCP.TURNO_PRODUCAO T ORDER BY 1 ASC";

}  // namespace pp::lista_ordens_sql

/*
 * Holds the SQL text for saving an order header and for the lookups its rules make. The insert,
 * update and delete statements work on norda_pcp.tabela_pcp through named parameters, and the
 * first two share one macro for the closing date. Some lookups are read by column position in the
 * rule code, so their select lists must keep their order.
 */
#include "order/rules/cabecalho_ordem_sql.h"

namespace pp::cabecalho_ordem_sql {

// The closing date is bound as text, day first with a 24-hour time, and becomes a timestamp of
// whole seconds; null stays null. Being a macro of string literals, it is joined at compile time
// with the literals around it.
#define PP_DATA_ENCERRAMENTO \
    "CAST(to_timestamp(CAST(:DATA_ENCERRAMENTO AS text), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0))"

// Missing switches are stored as 0, while ids, quantity and programming date keep their nulls. The
// key must be known beforehand, since the statement binds it and does not return one.
const char* const MainTableInsert =
    "insert into norda_pcp.tabela_pcp\n"
    "  (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,\n"
    "   data_encerramento, finaliza_ordem_automatico, data_programacao, id_familia,\n"
    "   quantidade, id_linha_producao, operacao, justificativa_reprocesso,\n"
    "   lote_abate_etiqueta, turno1, turno2, turno3, turno4, ativa_entrada, ativa_saida,\n"
    "   id_entidade_terceira, liberado, id_recepcao_produto, producao_conjunta)\n"
    "values\n"
    "  (:ID_TABELA_PCP, :CODIGO_EMPRESA, :SITUACAO, :PRIORIDADE, :ORIGEM, :DESCRICAO,\n"
    "   " PP_DATA_ENCERRAMENTO
    ", coalesce(:FINALIZA_ORDEM_AUTOMATICO, 0),\n"
    "   :DATA_PROGRAMACAO, :ID_FAMILIA,\n"
    "   :QUANTIDADE, :ID_LINHA_PRODUCAO, :OPERACAO, :JUSTIFICATIVA_REPROCESSO,\n"
    "   coalesce(:LOTE_ABATE_ETIQUETA, 0), coalesce(:TURNO1, 0), coalesce(:TURNO2, 0),\n"
    "   coalesce(:TURNO3, 0), coalesce(:TURNO4, 0), coalesce(:ATIVA_ENTRADA, 0),\n"
    "   coalesce(:ATIVA_SAIDA, 0),\n"
    "   :ID_ENTIDADE_TERCEIRA, coalesce(:LIBERADO, 0), :ID_RECEPCAO_PRODUTO,\n"
    "   coalesce(:PRODUCAO_CONJUNTA, 0))";

// `liberado`, `ativa_entrada` and `ativa_saida` are left out, so saving an edited header does not
// overwrite them. The last condition makes the update match no row when the old row is a mother
// order; a null flag counts as 0.
const char* const MainTableModify =
    "update norda_pcp.tabela_pcp set\n"
    "   codigo_empresa = :CODIGO_EMPRESA, situacao = :SITUACAO, prioridade = :PRIORIDADE,\n"
    "   origem = :ORIGEM, descricao = :DESCRICAO,\n"
    "   data_encerramento = " PP_DATA_ENCERRAMENTO
    ",\n"
    "   finaliza_ordem_automatico = :FINALIZA_ORDEM_AUTOMATICO,\n"
    "   data_programacao = :DATA_PROGRAMACAO, id_familia = :ID_FAMILIA,\n"
    "   quantidade = :QUANTIDADE, id_linha_producao = :ID_LINHA_PRODUCAO,\n"
    "   operacao = :OPERACAO, justificativa_reprocesso = :JUSTIFICATIVA_REPROCESSO,\n"
    "   lote_abate_etiqueta = :LOTE_ABATE_ETIQUETA,\n"
    "   turno1 = :TURNO1, turno2 = :TURNO2, turno3 = :TURNO3, turno4 = :TURNO4,\n"
    "   id_entidade_terceira = :ID_ENTIDADE_TERCEIRA,\n"
    "   id_recepcao_produto = :ID_RECEPCAO_PRODUTO, producao_conjunta = :PRODUCAO_CONJUNTA\n"
    " where id_tabela_pcp = :OLD_ID_TABELA_PCP\n"
    "   and coalesce(CAST(:OLD_TABELA_MAE AS integer), 0) = 0";

// Carries the same guard as the update: for a mother order it deletes nothing and raises no error.
const char* const MainTableDelete =
    "delete from norda_pcp.tabela_pcp\n"
    " where id_tabela_pcp = :OLD_ID_TABELA_PCP\n"
    "   and coalesce(CAST(:OLD_TABELA_MAE AS integer), 0) = 0";

// Gives the highest priority in use on the line, or 0 for a line without orders; nothing is added
// to it here.
const char* const ProximaPrioridade =
    " select /*PRG# 7173*/ coalesce(max(prioridade),0)  prioridade from norda_pcp.tabela_pcp i "
    " where id_linha_producao = :id_linha_producao ";

// Mother orders of the day always count, and the saved order itself is left out by its key. The
// rest count when (priority, key) is smaller; a null priority sorts last, so every order with a
// priority precedes it. A null key becomes the largest bigint, which puts a new order after its
// equals. Example: one mother, order 10 with priority 1, orders 11 and 15 with priority 2; saving
// order 12 with priority 2 counts the mother, 10 and 11, giving 3.
const char* const PosicaoNoDia =
    "select count(*) from ("
    " select 1 tabela_mae, 0 prioridade, m.id_tabela_pcp_mae id_tabela_pcp"
    "   from norda_pcp.tabela_pcp_mae m"
    "  where m.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)"
    "    and CAST(m.data_programacao AS date) = CAST(:DATA_PROGRAMACAO AS date)"
    " union all"
    " select 0, t.prioridade, t.id_tabela_pcp from norda_pcp.tabela_pcp t"
    "  where t.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)"
    "    and t.data_programacao >= CAST(:DATA_PROGRAMACAO AS date)"
    "    and t.data_programacao < CAST(:DATA_PROGRAMACAO AS date) + 1"
    "    and t.id_tabela_pcp <> coalesce(CAST(:ID_TABELA_PCP AS bigint), -1)"
    ") u"
    " where u.tabela_mae = 1"
    "    or CAST(:PRIORIDADE AS numeric) is null and u.prioridade is not null"
    "    or (u.prioridade, u.id_tabela_pcp) < (CAST(:PRIORIDADE AS numeric),"
    "        coalesce(CAST(:ID_TABELA_PCP AS bigint), 9223372036854775807))"
    "    or u.prioridade is null and CAST(:PRIORIDADE AS numeric) is null"
    "       and u.id_tabela_pcp < coalesce(CAST(:ID_TABELA_PCP AS bigint), 9223372036854775807)";

// Inactive lines are returned too, so the caller has to test `ativa` itself.
const char* const LinhaDaOrdem =
    "select descricao, tipo_processo, codigo_empresa, ativa from norda_pcp.linha_producao"
    " where id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric)";

const char* const LotesAbateDaOrdem =
    "select 1 from norda_pcp.ordem_producao op"
    "  join norda_pcp.ordem_producao_lote ol on ol.id_ordem_producao = op.id_ordem_producao"
    " where op.id_tabela_pcp = :ID_TABELA_PCP limit 1";

const char* const SituacaoDaOrdem =
    "select norda_pcp.situacao_exibicao(0, NULL, NULL, NULL,"
    " pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(CAST(:ID_TABELA_PCP AS bigint)),"
    " pkg_historico_horas_tabela_pcp.situacao_historico(CAST(:ID_TABELA_PCP AS bigint)))";

// The company is part of the condition, so a reception of another company gives no row, just like
// an unknown one.
const char* const RecepcaoDaOrdem =
    "select e.nome nome_fornecedor, r.certificado_sanitario"
    "  from norda_ven.recepcao_produto r"
    "  join norda_ven.entidade e on e.id_entidade = r.id_entidade"
    " where r.codigo_empresa = :CODIGO_EMPRESA and r.id_recepcao_produto = :ID_RECEPCAO_PRODUTO";

// Returns the newest closure of whatever type, not just partial ones; the caller tells them apart
// by `tipo_encerramento`.
const char* const StatusEncerramentoParcial =
    "select tipo_encerramento, data_fechamento, usuario_fechamento"
    "  from norda_pcp.tabela_pcp_encerramento"
    " where id_tabela_pcp = :ID_TABELA_PCP"
    " order by id_tabela_pcp_encerramento desc limit 1";

}  // namespace pp::cabecalho_ordem_sql

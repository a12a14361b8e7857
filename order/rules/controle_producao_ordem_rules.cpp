/*
 * Tells whether an order is running by counting its hour-history periods in situation 'A' that
 * have a start and no end, and supplies the translated refusal text. The check refuses nothing by
 * itself; the caller has to combine the two.
 */
#include "order/rules/controle_producao_ordem_rules.h"

#include <QCoreApplication>

#include "platform/connection.h"

namespace pp::controle_producao {

namespace {

const char* const OrdemAtiva =
    "select count(*) from norda_pcp.historico_horas_tabela_pcp h\n"
    " where h.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and h.situacao = 'A' and h.data_inicio is not null and h.data_fim is null";

}  // namespace

bool ordemAtivaNoControleProducao(db::Connection& con, long long ordem) {
    return con.scalar(QString::fromUtf8(OrdemAtiva), {{QStringLiteral("ID_TABELA_PCP"), ordem}}).toLongLong() > 0;
}

QString mensagemOrdemAtivaNoControleProducao() {
    return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe",
                                       "Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.");
}

}  // namespace pp::controle_producao

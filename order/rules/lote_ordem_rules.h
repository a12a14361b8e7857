#pragma once
// The lot parameter of an order's rows (items and raw material alike),
// without widgets: the lot operation that follows the header's operation,
// the order form's lot query (`Q_Lote`), the lot search and the checks of
// the lot's type and family.
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/sql_params.h"

namespace pp {

namespace db {
class Connection;
}

namespace lote_ordem {

// "PR" for a production order ('P'), "RP" for reprocessing ('R'), "RC" for
// anything else (reclassification).
QString operacaoLote(const QString& operacaoOrdem);

// The order form's `Q_Lote`: the lot parameter of a company by number,
// operation and leftover flag; bound values CODIGO_EMPRESA, NUMERO_LOTE,
// OPERACAO, SOBRA (see parametrosLote). Columns id_parametro_lote,
// numero_lote, descricao, origem, operacao, sobra_producao.
extern const char* const Lote;
db::Params parametrosLote(const QVariant& codigoEmpresa, const QVariant& numeroLote, const QString& operacao,
                          int sobra);

struct LoteOrdem {
    QVariant idParametroLote;
    QVariant numeroLote;
    QString descricao;
    QString origem;
    QString operacao;  // PR, RP, RC
};
// `Q_Lote` run once: nullopt when the number is empty, 0, not a number or
// not a lot of that company, operation and leftover flag.
std::optional<LoteOrdem> buscaLote(db::Connection& con, const QVariant& codigoEmpresa, const QVariant& numeroLote,
                                   const QString& operacao, int sobra);

// The lot search ("Número do Lote", "Descrição", "Origem", "Operação") of a
// company and operation; with `somenteSobra` only leftover lots. Bound
// values CODIGO_EMPRESA, OPERACAO, SOMENTE_SOBRA (parametrosPesquisa).
extern const char* const PesquisaLotes;
db::Params parametrosPesquisa(const QVariant& codigoEmpresa, const QString& operacao, bool somenteSobra);

// The lot's operation must fit the header's: empty when it does, else
// "Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"." (or
// "Reprocesso", "Reclassificação") for the header's operation (warning).
QString verificaTipoLote(const QString& operacaoOrdem, const QString& operacaoDoLote);
QString mensagemTipoLote(const QString& operacaoOrdem);

// The lot is linked to the family (NORDA_PCP.FAMILIA_LOTE).
bool lotePertenceFamilia(db::Connection& con, const QVariant& idParametroLote, const QVariant& idFamilia);
// "Este Lote não pertence à Família " + family + "!" (error)
QString mensagemLoteForaDaFamilia(const QString& descricaoFamilia);
// "Lote não Cadastrado!" (warning)
QString mensagemLoteNaoCadastrado();

}  // namespace lote_ordem

}  // namespace pp

#pragma once
// The reclassification document: products turned into other products by a
// reclassification order ("OP") or by the composition of deboned raw
// material ("EP"), read on the session connection (so it sees the caller's
// pending changes) and posted to the "Reclassificacao" resource.
#include <QString>

#include "webhooks/Webhooks_API_Ordem_Producao.h"

namespace pp {

class TReclassificacao {
public:
    explicit TReclassificacao(db::Database& sessao);
    TReclassificacao();  // on "Data_Base"

    // ATipoReclassificacao "OP" or "EP" ("NF" and "FAT" are not requested by
    // this module and come back as not supported). "OK" when delivered, when
    // the resource is not configured or when there is nothing to report;
    // otherwise the failure's text. Never throws for an ordinary failure.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao,
                                 const QString& AJsonRetorno = QStringLiteral("N"));

    const EnvioWebhook& UltimoEnvio() const { return envio_; }

private:
    db::Database& sessao_;
    EnvioWebhook envio_;
};

}  // namespace pp

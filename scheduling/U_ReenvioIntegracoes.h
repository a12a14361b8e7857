#pragma once
// "Reenviar Integrações": the webhook deliveries still open in the request
// log, what will be done with each, ticks, "&Reenviar" and each attempt's
// result. Opened from the scheduling list's toolbar; the decisions and the
// sending are the resend service's (webhooks/reenvio_service).
#include <QDialog>
#include <vector>

#include "webhooks/reenvio_service.h"

class QPushButton;
class QTableWidget;

namespace pp {

namespace db {
class Database;
}

class TF_ReenvioIntegracoes : public QDialog {
    Q_OBJECT
public:
    enum Coluna {
        ColMarca,
        ColData,
        ColRecurso,
        ColOperacao,
        ColOrdem,
        ColSituacao,
        ColMensagem,
        ColAcao,
        ColResultado
    };

    // On the session `sessao` ("Data_Base" when none).
    explicit TF_ReenvioIntegracoes(QWidget* parent = nullptr, db::Database* sessao = nullptr);

    QTableWidget* Grid;
    QPushButton* B_Reenviar;
    QPushButton* B_Fechar;

    // Reads the open attempts; the ones to resend come ticked.
    void Carrega();
    void B_ReenviarClick();

    QString textoAcao(const webhooks::TentativaAberta& t) const;
    QString textoResultado(const webhooks::ResultadoReenvio& r) const;

private:
    webhooks::ReenvioIntegracoes servico_;
    std::vector<webhooks::TentativaAberta> tentativas_;
};

}  // namespace pp

/*
 * Shows the open webhook attempts in a grid and hands the ticked ones to the resend service.
 * Carrega fills the grid and stores each attempt's log id in its tick cell; B_ReenviarClick
 * collects the ids from the ticked rows and uses the same ids to bring the results back to their
 * rows. The grid is not reloaded after a resend, so the results stay visible beside the attempts
 * they belong to.
 */
#include "scheduling/U_ReenvioIntegracoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "framework/exception_guard.h"
#include "framework/wait_cursor.h"
#include "platform/database.h"

namespace pp {

using webhooks::AcaoReenvio;
using webhooks::DesfechoReenvio;
using webhooks::MotivoReenvio;

TF_ReenvioIntegracoes::TF_ReenvioIntegracoes(QWidget* parent, db::Database* sessao)
    : QDialog(parent), servico_(sessao ? *sessao : db::Database::alias(QStringLiteral("Data_Base"))) {
    setObjectName(QStringLiteral("TF_ReenvioIntegracoes"));
    setWindowTitle(tr("Reenviar Integrações"));
    resize(1000, 420);

    // ColResultado is the last enumerator, so adding 1 gives the column count, 9. The header
    // labels follow the order of Coluna, and a new column has to be placed in both.
    Grid = new QTableWidget(0, ColResultado + 1, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QString(), tr("Data"), tr("Recurso"), tr("Operação"), tr("Ordem"), tr("Situação"),
                                     tr("Mensagem"), tr("Ação Prevista"), tr("Resultado")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops text editing only; the ticks still respond, since they depend on the flags of
    // each item.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);

    B_Reenviar = new QPushButton(tr("&Reenviar"), this);
    B_Reenviar->setObjectName(QStringLiteral("B_Reenviar"));
    B_Fechar = new QPushButton(tr("&Fechar"), this);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(B_Reenviar);
    botoes->addWidget(B_Fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid);
    layout->addLayout(botoes);

    // The click goes through guarded because an exception must not escape from a Qt slot.
    connect(B_Reenviar, &QPushButton::clicked, this, [this] { guarded([this] { B_ReenviarClick(); }); });
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    // Loading comes last because it writes into Grid, which must already have its columns.
    Carrega();
}

// The wording depends on motivo alone, with Nenhum meaning that nothing prevents the resend. The
// switch has no default, so a compiler can warn when a new reason has no text; the empty string
// after it covers values outside the enumeration.
QString TF_ReenvioIntegracoes::textoAcao(const webhooks::TentativaAberta& t) const {
    switch (t.motivo) {
        case MotivoReenvio::Nenhum:
            return tr("Reenviar");
        case MotivoReenvio::OrdemNaoFechada:
            return tr("Obsoleta: a ordem de produção não está fechada");
        case MotivoReenvio::OrdemFechada:
            return tr("Obsoleta: a ordem de produção está fechada");
        case MotivoReenvio::RecursoNaoConfigurado:
            return tr("Ignorada: recurso não configurado");
        case MotivoReenvio::OperacaoNaoReenviavel:
            return tr("Ignorada: operação não reenviável");
        case MotivoReenvio::ChaveNaoNumerica:
            return tr("Ignorada: chave não numérica");
        case MotivoReenvio::OrdemNaoEncontrada:
            return tr("Ignorada: ordem de produção não encontrada");
    }
    return QString();
}

QString TF_ReenvioIntegracoes::textoResultado(const webhooks::ResultadoReenvio& r) const {
    switch (r.desfecho) {
        case DesfechoReenvio::Enviada:
            return tr("Enviada");
        case DesfechoReenvio::Falhou:
            return tr("Falhou: %1").arg(r.texto);
        case DesfechoReenvio::NadaAEnviar:
            return tr("Nada a enviar");
        case DesfechoReenvio::Obsoleta:
        case DesfechoReenvio::Ignorada: {
            // A temporary attempt carrying only the reason is enough to reuse the wording of the
            // planned action, because textoAcao reads no other field. If textoAcao came to use
            // more of the attempt, those fields would have to be filled here too.
            webhooks::TentativaAberta t;
            t.motivo = r.motivo;
            return textoAcao(t);
        }
        case DesfechoReenvio::JaResolvida:
            return tr("Já resolvida");
        case DesfechoReenvio::EmAndamento:
            return tr("Em reenvio por outro usuário");
        case DesfechoReenvio::NaoTentada:
            return tr("Não tentada");
    }
    return QString();
}

void TF_ReenvioIntegracoes::Carrega() {
    tentativas_ = servico_.TentativasAbertas();
    Grid->setRowCount(static_cast<int>(tentativas_.size()));
    for (int i = 0; i < Grid->rowCount(); ++i) {
        const webhooks::TentativaAberta& t = tentativas_[static_cast<size_t>(i)];
        auto* marca = new QTableWidgetItem;
        // Replacing the default flags leaves the cell tickable but neither selectable nor
        // editable.
        marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        marca->setCheckState(t.acao == AcaoReenvio::Reenviar ? Qt::Checked : Qt::Unchecked);
        // The id travels with the cell, so the click handler needs no lookup in tentativas_.
        marca->setData(Qt::UserRole, t.idLog);
        Grid->setItem(i, ColMarca, marca);
        // The values follow Coluna from ColData on: index 0 lands in column 1 and the empty text
        // at index 7 lands in column 8, ColResultado. That empty item is needed because item()
        // returns null for a cell never set, and the click handler calls setText on it.
        const QStringList valores = {t.data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                     t.recurso,
                                     t.identificador,
                                     t.chave,
                                     t.situacao,
                                     t.mensagem,
                                     textoAcao(t),
                                     QString()};
        for (int c = 0; c < valores.size(); ++c) Grid->setItem(i, ColData + c, new QTableWidgetItem(valores[c]));
    }
    Grid->resizeColumnsToContents();
}

void TF_ReenvioIntegracoes::B_ReenviarClick() {
    std::vector<long long> ids;
    for (int i = 0; i < Grid->rowCount(); ++i)
        if (Grid->item(i, ColMarca)->checkState() == Qt::Checked)
            ids.push_back(Grid->item(i, ColMarca)->data(Qt::UserRole).toLongLong());
    if (ids.empty()) {
        Messages::warning(tr("Selecione ao menos uma integração para reenviar."));
        return;
    }
    std::vector<webhooks::ResultadoReenvio> resultados;
    {
        // The inner block limits the wait cursor to the service call; it ends before the results
        // are written.
        WaitCursor espera;
        resultados = servico_.Reenvia(ids);
    }
    // Results are matched by id because the ticked rows may be a subset. With ids 5, 8 and 9
    // listed and only 9 ticked, its result goes to the third row, not the first.
    for (const webhooks::ResultadoReenvio& r : resultados)
        for (int i = 0; i < Grid->rowCount(); ++i)
            if (Grid->item(i, ColMarca)->data(Qt::UserRole).toLongLong() == r.idLog) {
                Grid->item(i, ColResultado)->setText(textoResultado(r));
                // The tick is cleared whatever the outcome, failures included, so a second click
                // does not send the same row again unless the user ticks it anew.
                Grid->item(i, ColMarca)->setCheckState(Qt::Unchecked);
            }
    Grid->resizeColumnToContents(ColResultado);
}

}  // namespace pp

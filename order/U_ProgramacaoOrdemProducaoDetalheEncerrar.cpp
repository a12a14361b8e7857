/*
 * Records the closures of a production order and deletes them, acting through the order form that
 * opened it. The dialog stores nothing itself: its commands call form_, and the grid shows the
 * form's own Q_Encerramento, so both work on one dataset with one current row. After a command
 * depoisDaAcao has the form read its data again, and the dialog stays open for the next one. The
 * form is also the Qt parent, so form_ stays valid as long as the dialog exists.
 */
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerrar.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/messages.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "session/U_NORDA.h"

namespace pp {

TF_ProgramacaoOrdemProducaoDetalheEncerrar::TF_ProgramacaoOrdemProducaoDetalheEncerrar(
    TF_ProgramacaoOrdemProducaoDetalhe* form)
    : QDialog(form), form_(form) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerrar"));
    setWindowTitle(tr("Programação Ordem Produção - Encerramento"));
    setModal(true);
    resize(620, 380);
    auto* principal = new QVBoxLayout(this);
    auto* producao = new QGroupBox(tr("Produção"), this);
    auto* lp = new QHBoxLayout(producao);
    rbFinalizado = new QRadioButton(tr("Finalizado"), producao);
    rbFinalizado->setObjectName(QStringLiteral("rbFinalizado"));
    rbEmElaboracao = new QRadioButton(tr("Em Elaboração"), producao);
    rbEmElaboracao->setObjectName(QStringLiteral("rbEmElaboracao"));
    // Radio buttons with the same parent exclude each other and one is checked from the start, so
    // btnEncerrarClick can take "not Finalizado" as "Em Elaboração".
    rbFinalizado->setChecked(true);
    lp->addWidget(rbFinalizado);
    lp->addWidget(rbEmElaboracao);
    principal->addWidget(producao);
    auto* linhaData = new QHBoxLayout;
    linhaData->addWidget(new QLabel(tr("Data Encerramento"), this));
    edtDataEncerramento = new QDateEdit(this);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    edtDataEncerramento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataEncerramento->setCalendarPopup(true);
    linhaData->addWidget(edtDataEncerramento);
    btnEncerrar = new QPushButton(tr("&Encerrar"), this);
    btnEncerrar->setObjectName(QStringLiteral("btnEncerrar"));
    linhaData->addWidget(btnEncerrar);
    linhaData->addStretch(1);
    principal->addLayout(linhaData);

    auto* grupo = new QGroupBox(tr("Encerramentos"), this);
    auto* lg = new QVBoxLayout(grupo);
    cxGridEncerramentos = new DataGridView(grupo);
    cxGridEncerramentos->setObjectName(QStringLiteral("cxGridEncerramentos"));
    // The model is bound to the form's dataset, not to a copy, so the form must have created
    // Q_Encerramento before it builds this dialog.
    cxGridEncerramentosDBTableView1 = new DatasetModel(form_->Q_Encerramento, cxGridEncerramentos);
    cxGridEncerramentosDBTableView1->setReadOnly(true);
    cxGridEncerramentosDBTableView1->addColumn(QStringLiteral("DATA_ENCERRAMENTO"), tr("Data"), 90);
    cxGridEncerramentosDBTableView1->addColumn(QStringLiteral("USUARIO_ENCERRAMENTO"), tr("Usuário"), 100);
    cxGridEncerramentosDBTableView1->addColumn(QStringLiteral("SITUACAO"), tr("Produção"), 110);
    cxGridEncerramentosDBTableView1->addColumn(QStringLiteral("DATA_FECHAMENTO"), tr("Data Fechamento"), 120);
    cxGridEncerramentosDBTableView1->addColumn(QStringLiteral("USUARIO_FECHAMENTO"), tr("Usuário Fechamento"), 120);
    cxGridEncerramentos->setDatasetModel(cxGridEncerramentosDBTableView1);
    lg->addWidget(cxGridEncerramentos, 1);
    btnExcluir = new QPushButton(tr("Excluir"), grupo);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    lg->addWidget(btnExcluir, 0, Qt::AlignRight);
    principal->addWidget(grupo, 1);

    connect(btnEncerrar, &QPushButton::clicked, this, [this] { guarded([this] { btnEncerrarClick(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { guarded([this] { btnExcluirClick(); }); });
}

// Each show goes through FormShow again, so a dialog that is reopened does not keep the date or
// the closures of the last time.
void TF_ProgramacaoOrdemProducaoDetalheEncerrar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::FormShow() {
    form_->reabreEncerramentos();
    // The server's day is proposed, so a wrong clock on the workstation does not matter; the user
    // may still change it.
    edtDataEncerramento->setDate(DataHoraServidor().date());
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnEncerrarClick() {
    const QDate data = edtDataEncerramento->date();
    if (rbFinalizado->isChecked()) {
        // No question is asked here on this path; the one below belongs to the partial closure
        // alone.
        form_->encerrarReabrirOP(data);
    } else {
        // Any answer but Yes leaves the order as it was and skips the reading again.
        if (Messages::question(tr("Deseja encerrar a Ordem de Produção?")) != MsgResult::Yes) return;
        form_->inserirEncerramentoParcial(QStringLiteral("E"), data);
    }
    // Reached only when the form's call returned normally; an exception goes straight to guarded.
    depoisDaAcao();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnExcluirClick() {
    Dataset* q = form_->Q_Encerramento;
    // Without a current row there is no key to hand over, so the command ends without a message.
    if (!q->active() || q->isEmpty()) return;
    if (Messages::question(tr("Deseja Excluir o Encerramento?")) != MsgResult::Yes) return;
    // The row deleted is the one current in the grid. Its key travels as a double, which holds
    // whole numbers exactly up to 9007199254740992.
    form_->excluiEncerramento(q->value(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).toDouble());
    depoisDaAcao();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::depoisDaAcao() {
    // The grid shows a new or deleted closure only once the form has opened the dataset again.
    form_->reabreEncerramentos();
    form_->atualizaInsumos(0);
}

}  // namespace pp

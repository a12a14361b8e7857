#include "scheduling/U_ProgramacaoOrdemProducaoDetalheMae.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/data_bindings.h"
#include "core/dataset.h"

namespace pp {

namespace {
QString trM(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalheMae", text); }
}  // namespace

TF_ProgramacaoOrdemProducaoDetalheMae::TF_ProgramacaoOrdemProducaoDetalheMae(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
    setWindowTitle(trM("Ordem de Produção Mãe"));
    auto* form = new QFormLayout(Panel_Client);
    DBTextMae = new QLabel(Panel_Client);
    form->addRow(trM("OP Mãe"), DBTextMae);
    DBTextCriacao = new QLabel(Panel_Client);
    form->addRow(trM("Data Criação"), DBTextCriacao);
    DBTextUsuario = new QLabel(Panel_Client);
    form->addRow(trM("Usuário Criação"), DBTextUsuario);
    DBTextLinha = new QLabel(Panel_Client);
    form->addRow(trM("Linha"), DBTextLinha);
    DBEditFamilia = new QLineEdit(Panel_Client);
    DBEditFamilia->setObjectName(QStringLiteral("DBEditFamilia"));
    form->addRow(trM("Família"), DBEditFamilia);
    DBTextFamilia = new QLabel(Panel_Client);
    form->addRow(QString(), DBTextFamilia);
    DBDateProgramacao = new QDateEdit(Panel_Client);
    DBDateProgramacao->setCalendarPopup(true);
    DBDateProgramacao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(trM("Programação"), DBDateProgramacao);
    DBEditDescricao = new QLineEdit(Panel_Client);
    form->addRow(trM("Descrição"), DBEditDescricao);
    FirstTabField = DBEditDescricao;
}

TF_ProgramacaoOrdemProducaoDetalheMae::~TF_ProgramacaoOrdemProducaoDetalheMae() = default;

void TF_ProgramacaoOrdemProducaoDetalheMae::FormShow() {
    if (MainTable && (!bindings_ || bindings_->dataset() != MainTable)) {
        delete bindings_;
        bindings_ = new DataBindings(MainTable, this);
        bindings_->bind(DBTextMae, QStringLiteral("ID_TABELA_PCP_MAE"));
        bindings_->bind(DBTextCriacao, QStringLiteral("DATA_CRIACAO"));
        bindings_->bind(DBTextUsuario, QStringLiteral("USUARIO_CRIACAO"));
        bindings_->bind(DBTextLinha, QStringLiteral("DESCRICAO_LINHA"));
        bindings_->bind(DBEditFamilia, QStringLiteral("CODIGO_FAMILIA"));
        bindings_->bind(DBTextFamilia, QStringLiteral("DESCRICAO_FAMILIA"));
        bindings_->bind(DBDateProgramacao, QStringLiteral("DATA_PROGRAMACAO"));
        bindings_->bind(DBEditDescricao, QStringLiteral("DESCRICAO"));
    }
    if (bindings_) bindings_->refresh();
    TF_DetailGrid5::FormShow();
}

}  // namespace pp

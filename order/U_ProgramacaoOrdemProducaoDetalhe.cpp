#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "framework/data_bindings.h"
#include "framework/dataset.h"

namespace pp {

namespace {
QString trO(const char* text) {
    return QCoreApplication::translate("TF_ProgramacaoOrdemProducaoDetalhe", text);
}
}  // namespace

TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    setWindowTitle(trO("Detalhes Programação de Produção"));

    auto* form = new QFormLayout(Panel_Client);
    DBText4 = new QLabel(Panel_Client);
    DBText4->setObjectName(QStringLiteral("DBText4"));
    form->addRow(trO("O.P."), DBText4);
    DBText6 = new QLabel(Panel_Client);
    DBText6->setObjectName(QStringLiteral("DBText6"));
    form->addRow(trO("Data Abertura"), DBText6);
    AdrockDBDateTimeEdit1 = new QDateEdit(Panel_Client);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setCalendarPopup(true);
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(trO("Programação"), AdrockDBDateTimeEdit1);

    auto* linha = new QHBoxLayout;
    DBEdit6 = new QLineEdit(Panel_Client);
    DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
    b_linha = new QToolButton(Panel_Client);
    b_linha->setObjectName(QStringLiteral("b_linha"));
    b_linha->setText(QStringLiteral("..."));
    DBText8 = new QLabel(Panel_Client);
    DBText8->setObjectName(QStringLiteral("DBText8"));
    linha->addWidget(DBEdit6);
    linha->addWidget(b_linha);
    linha->addWidget(DBText8, 1);
    form->addRow(trO("Linha Produção"), linha);

    auto* familia = new QHBoxLayout;
    DBEdit1 = new QLineEdit(Panel_Client);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBText1 = new QLabel(Panel_Client);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    familia->addWidget(DBEdit1);
    familia->addWidget(DBText1, 1);
    form->addRow(trO("Família"), familia);

    DBEdit4 = new QLineEdit(Panel_Client);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    form->addRow(trO("Descrição"), DBEdit4);
    DBEdit5 = new QLineEdit(Panel_Client);
    DBEdit5->setObjectName(QStringLiteral("DBEdit5"));
    form->addRow(trO("Prioridade"), DBEdit5);

    cxDBRadioGroup1 = new QGroupBox(trO("Operação"), Panel_Client);
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    auto* ops = new QHBoxLayout(cxDBRadioGroup1);
    operacoes = new QButtonGroup(cxDBRadioGroup1);
    const char* const textos[] = {"Produção", "Reprocesso", "Reclassificação"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(trO(textos[i]), cxDBRadioGroup1);
        operacoes->addButton(b, i);
        ops->addWidget(b);
    }
    form->addRow(cxDBRadioGroup1);
    DBMemo1 = new QPlainTextEdit(Panel_Client);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setMaximumHeight(60);
    form->addRow(trO("Justificativa"), DBMemo1);
    FirstTabField = AdrockDBDateTimeEdit1;
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;

void TF_ProgramacaoOrdemProducaoDetalhe::vincula() {
    if (bindings_ && bindings_->dataset() == MainTable) return;
    delete bindings_;
    bindings_ = nullptr;
    if (!MainTable) return;
    bindings_ = new DataBindings(MainTable, this);
    bindings_->bind(DBText4, QStringLiteral("ID_TABELA_PCP"));
    bindings_->bind(DBText6, QStringLiteral("DATA_ABERTURA"));
    bindings_->bind(AdrockDBDateTimeEdit1, QStringLiteral("DATA_PROGRAMACAO"));
    bindings_->bind(DBEdit6, QStringLiteral("ID_LINHA_PRODUCAO"));
    bindings_->bind(DBText8, QStringLiteral("DESCRICAO_LINHA"));
    bindings_->bind(DBEdit1, QStringLiteral("CODIGO_FAMILIA"));
    bindings_->bind(DBText1, QStringLiteral("DESCRICAO_FAMILIA"));
    bindings_->bind(DBEdit4, QStringLiteral("DESCRICAO"));
    bindings_->bind(DBEdit5, QStringLiteral("PRIORIDADE"));
    bindings_->bindRadioGroup(operacoes, QStringLiteral("OPERACAO"),
                              {QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("C")});
    bindings_->bind(DBMemo1, QStringLiteral("JUSTIFICATIVA_REPROCESSO"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::FormShow() {
    vincula();
    if (bindings_) bindings_->refresh();
    TF_DetailGrid5::FormShow();
}

}  // namespace pp

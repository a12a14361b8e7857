/*
 * Dialog that edits the weekday capacities of a production line and its exceptions by date.
 * carrega() reads the stored values, keeps them in lidas_ and shows them as text; B_GravarClick()
 * gathers the text, has it validated, and passes the parsed values to grava() along with lidas_.
 * The exception buttons change only the grid, so nothing reaches the database before saving. In
 * read-only mode the same data is shown with editing switched off.
 */
#include "scheduling/U_CapacidadeLinha.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/display_format.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "framework/exception_guard.h"
#include "platform/database.h"
#include "platform/transaction.h"

namespace pp {

namespace {
// No capacity shows as an empty cell, distinct from a capacity of 0, which shows as 0.
QString textoCapacidade(const std::optional<double>& v) {
    return v ? formatNumber(*v, QStringLiteral("0.###")) : QString();
}
}  // namespace

TF_CapacidadeLinha::TF_CapacidadeLinha(const QVariant& idLinha, const QString& descricao, bool somenteLeitura,
                                       QWidget* parent, db::Database* sessao)
    : QDialog(parent), idLinha_(idLinha), somenteLeitura_(somenteLeitura), sessao_(sessao) {
    setObjectName(QStringLiteral("F_CapacidadeLinha"));
    setWindowTitle(tr("Capacidade da Linha"));
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(tr("Linha Produção") + QStringLiteral(": ") + descricao, this));
    auto* form = new QFormLayout;
    edUnidade = new QLineEdit(this);
    edUnidade->setObjectName(QStringLiteral("edUnidade"));
    edUnidade->setMaxLength(6);
    form->addRow(tr("Unidade"), edUnidade);
    // QT_TR_NOOP only marks the names for translation; tr() looks them up when the rows are built.
    // The order, Monday first, is that of edSemana and of lidas_.semana.
    const char* const dias[] = {QT_TR_NOOP("Segunda"), QT_TR_NOOP("Terça"),  QT_TR_NOOP("Quarta"), QT_TR_NOOP("Quinta"),
                                QT_TR_NOOP("Sexta"),   QT_TR_NOOP("Sábado"), QT_TR_NOOP("Domingo")};
    for (int d = 0; d < 7; ++d) {
        edSemana[d] = new QLineEdit(this);
        // Object names count from 1 while the array counts from 0: edSemana1 is Monday, edSemana7
        // Sunday.
        edSemana[d]->setObjectName(QStringLiteral("edSemana%1").arg(d + 1));
        edSemana[d]->setAlignment(Qt::AlignRight);
        edSemana[d]->setPlaceholderText(tr("sem capacidade"));
        form->addRow(tr(dias[d]), edSemana[d]);
    }
    principal->addLayout(form);
    principal->addWidget(new QLabel(tr("Exceções por data"), this));
    GridExcecoes = new QTableWidget(0, 2, this);
    GridExcecoes->setObjectName(QStringLiteral("GridExcecoes"));
    GridExcecoes->setHorizontalHeaderLabels({tr("Data"), tr("Capacidade")});
    GridExcecoes->horizontalHeader()->setStretchLastSection(true);
    GridExcecoes->setMinimumHeight(120);
    principal->addWidget(GridExcecoes, 1);
    auto* botoesExcecao = new QHBoxLayout;
    B_IncluirExcecao = new QPushButton(tr("Incluir Exceção"), this);
    B_IncluirExcecao->setObjectName(QStringLiteral("B_IncluirExcecao"));
    B_ExcluirExcecao = new QPushButton(tr("Excluir Exceção"), this);
    B_ExcluirExcecao->setObjectName(QStringLiteral("B_ExcluirExcecao"));
    botoesExcecao->addWidget(B_IncluirExcecao);
    botoesExcecao->addWidget(B_ExcluirExcecao);
    botoesExcecao->addStretch(1);
    principal->addLayout(botoesExcecao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    B_Gravar = new QPushButton(tr("&Gravar"), this);
    B_Gravar->setObjectName(QStringLiteral("B_Gravar"));
    B_Cancelar = new QPushButton(somenteLeitura ? tr("&Fechar") : tr("&Cancelar"), this);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    botoes->addWidget(B_Gravar);
    botoes->addWidget(B_Cancelar);
    principal->addLayout(botoes);

    // Saving reaches the database and can throw, so it runs under the guard; the two exception
    // buttons only touch the grid.
    connect(B_Gravar, &QPushButton::clicked, this, [this] { guarded([this] { B_GravarClick(); }); });
    connect(B_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(B_IncluirExcecao, &QPushButton::clicked, this, [this] { B_IncluirExcecaoClick(); });
    connect(B_ExcluirExcecao, &QPushButton::clicked, this, [this] { B_ExcluirExcecaoClick(); });

    // view-only: everything shown, nothing editable
    edUnidade->setReadOnly(somenteLeitura);
    for (QLineEdit* e : edSemana) e->setReadOnly(somenteLeitura);
    if (somenteLeitura) GridExcecoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    B_Gravar->setVisible(!somenteLeitura);
    B_IncluirExcecao->setVisible(!somenteLeitura);
    B_ExcluirExcecao->setVisible(!somenteLeitura);
    // Comes last because it fills the widgets created above.
    carrega();
}

// The database passed to the constructor wins; without one, the session's alias is looked up at
// each call.
db::Database& TF_CapacidadeLinha::sessao() const {
    return sessao_ ? *sessao_ : db::Database::alias(QStringLiteral("Data_Base"));
}

void TF_CapacidadeLinha::carrega() {
    // Keeps what was read, since grava() later receives it next to the new values.
    lidas_ = capacidade_linha::leCapacidades(sessao().connection(), idLinha_);
    edUnidade->setText(lidas_.unidade);
    for (int d = 0; d < 7; ++d) edSemana[d]->setText(textoCapacidade(lidas_.semana[static_cast<size_t>(d)]));
    // Emptied first, as a reload after a refused save would otherwise list the exceptions twice.
    // Rows typed but not saved are lost here.
    GridExcecoes->setRowCount(0);
    for (const capacidade_linha::Excecao& e : lidas_.excecoes) {
        const int r = GridExcecoes->rowCount();
        GridExcecoes->insertRow(r);
        GridExcecoes->setItem(r, 0, new QTableWidgetItem(e.data.toString(QStringLiteral("dd/MM/yyyy"))));
        GridExcecoes->setItem(r, 1, new QTableWidgetItem(textoCapacidade(e.capacidade)));
    }
}

void TF_CapacidadeLinha::B_IncluirExcecaoClick() {
    if (somenteLeitura_) return;
    const int r = GridExcecoes->rowCount();
    GridExcecoes->insertRow(r);
    GridExcecoes->setItem(r, 0, new QTableWidgetItem(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    GridExcecoes->setItem(r, 1, new QTableWidgetItem(QString()));
    // Today's date is only a suggestion; the cursor goes to the empty capacity cell, the value
    // still to be typed.
    GridExcecoes->setCurrentCell(r, 1);
}

void TF_CapacidadeLinha::B_ExcluirExcecaoClick() {
    // currentRow() is -1 when no cell is current.
    if (somenteLeitura_ || GridExcecoes->currentRow() < 0) return;
    GridExcecoes->removeRow(GridExcecoes->currentRow());
}

void TF_CapacidadeLinha::B_GravarClick() {
    if (somenteLeitura_) return;
    capacidade_linha::Digitado d;
    d.unidade = edUnidade->text();
    // Appended in array order, so position 0 is Monday.
    for (QLineEdit* e : edSemana) d.semana.append(e->text());
    for (int r = 0; r < GridExcecoes->rowCount(); ++r) {
        const auto texto = [&](int c) {
            // A cell that never received an item returns null and counts as empty text.
            return GridExcecoes->item(r, c) ? GridExcecoes->item(r, c)->text() : QString();
        };
        d.excecoes.append({texto(0), texto(1)});
    }
    // Checked before the transaction opens, so a typing error never touches the database and
    // leaves the dialog open with the text intact.
    const capacidade_linha::Validacao v = capacidade_linha::valida(d);
    if (!v.ok) {
        Messages::error(v.erro);
        return;
    }
    // Declared outside the block so that the scope has ended, by commit or by rollback, before a
    // message box waits for the user; otherwise an outermost scope would keep its transaction and
    // locks open meanwhile.
    bool gravou = false;
    {
        db::TransactionScope scope(sessao().connection());
        gravou = capacidade_linha::grava(sessao().connection(), idLinha_, lidas_, v.valores);
        // When grava() returns false the scope is left without commit(), which undoes its work at
        // the outermost level.
        if (gravou) scope.commit();
    }
    if (!gravou) {
        // The exception object is built only for its text and is not thrown. The reload that
        // follows replaces the typed values with the stored ones, so the next attempt starts from
        // a fresh lidas_.
        Messages::error(QString::fromUtf8(RegistroAlteradoError().what()));
        carrega();
        return;
    }
    // Reached only after the commit went through; an exception on the way skips it and the dialog
    // stays open.
    accept();
}

}  // namespace pp

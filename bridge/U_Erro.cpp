/*
 * Turns an exception into a dialog with a readable message in Memo1 and the raw error text in
 * sMensagemTecnica. Translate first tries a text made locally from a database error, then hands
 * the raw text to the overload that asks the server for one. A raw text containing CTB_ONLINE
 * skips the message and goes to the list of accounting inconsistencies instead. On the message
 * paths both texts are stored before the form opens, because supportText combines them when the
 * user copies the technical information.
 */
#include "bridge/U_Erro.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "bridge/U_ProcessarContabilizacaoInconsistencia.h"
#include "session/data_module_library.h"
#include "core/erro_servidor_messages.h"
#include "core/messages.h"
#include "platform/database.h"
#include "platform/db_error.h"

namespace pp {

// Rethrows the exception to recover its type, since an exception_ptr cannot be inspected directly.
// A DbError gives its own raw text, other standard exceptions their what() read as UTF-8, and
// anything else a fixed text. The pointer must not be null: rethrowing a null one is undefined.
QString rawErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        return e.rawText();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(460, 190);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Text, QColor(0, 0, 128));
    memoPal.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPal);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    QAction* copy = copyAction_ = PopupMenu1->addAction(QString());
    copy->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(copy, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    QAction* close = closeAction_ = PopupMenu1->addAction(QString());
    close->setObjectName(QStringLiteral("Fechar1"));
    close->setShortcut(QKeySequence(Qt::Key_Return));
    connect(close, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    // The actions are added to the form as well as to the menu, so that the Return shortcut works
    // while the popup menu is closed.
    addActions(PopupMenu1->actions());
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The text box would otherwise open its own standard edit menu; with this policy it emits the
    // signal that opens PopupMenu1.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal's point is relative to the widget that sent it, so the global cursor position is
    // used and one lambda serves both the form and Memo1.
    auto popup = [this](const QPoint&) { PopupMenu1->exec(QCursor::pos()); };
    connect(this, &QWidget::customContextMenuRequested, this, popup);
    connect(Memo1, &QWidget::customContextMenuRequested, this, popup);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    retranslate();
}

// Sets every translatable caption in one place, for the constructor and for a later language
// change. It needs the button and both actions to exist, so the constructor calls it last. The
// message already in Memo1 is not translated again.
void TF_Erro::retranslate() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    copyAction_->setText(tr("Copiar informações técnicas"));
    closeAction_->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    // Setting the palette in the constructor also sends a change event here, before the button and
    // actions exist; testing the type keeps retranslate from using them too early.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

QString TF_Erro::supportText() const {
    // The empty string leaves a blank line between the two parts. With "A" displayed and "B" as
    // raw text, the five lines are the first heading, A, a blank, the second heading and B.
    return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(u'\n');
}

void TF_Erro::Copiarinformaestcnicas1Click() { QApplication::clipboard()->setText(supportText()); }

void TF_Erro::Translate(std::exception_ptr error) {
    // Integrity, lock, conflict and connection errors of the server get the
    // user's text here, in the session's language and without a round trip
    // (the connection may be gone); the raw text stays for support.
    QString legivel;
    // Only a DbError can give a local text. Any other type leaves legivel empty, which sends the
    // raw text to the server's translation below.
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        legivel = ErroServidor::mensagem(e);
    } catch (...) {
    }
    const QString raw = rawErrorText(error);
    // The accounting marker wins over a local text: even when legivel is filled, a raw text with
    // CTB_ONLINE must reach the list of inconsistencies.
    if (!legivel.isEmpty() && !raw.contains(QStringLiteral("CTB_ONLINE"))) {
        sMensagemTecnica = raw;
        Memo1->setPlainText(legivel);
        Messages::exec(this);
        return;
    }
    Translate(raw);
}

void TF_Erro::Translate(const QString& rawText) {
    if (!rawText.contains(QStringLiteral("CTB_ONLINE"))) {
        translateMessage(rawText);
    } else {
        accountingInconsistencies();
    }
}

void TF_Erro::translateMessage(const QString& rawText) {
    // Stored before any statement runs, so the raw text is kept even when the translation itself
    // throws.
    sMensagemTecnica = rawText;
    // A session whose transaction failed answers nothing until it rolls
    // back; the translation then runs on the module's second session.
    db::Connection* connection = &db::Database::alias().connection();
    // Only an open transaction can be in the failed state, so the probe is skipped outside one.
    // Inside one, a failed transaction rejects even SELECT 1, and that exception is the sign to
    // switch sessions. Without a module or a second session, the main connection stays selected.
    if (connection->inTransaction()) {
        try {
            connection->exec(QStringLiteral("SELECT 1"));
        } catch (const db::DbError&) {
            TDataModule_Library* module = DataModule_Library();
            if (module && module->autonomousConnection()) connection = module->autonomousConnection();
        }
    }
    // The raw text travels as a parameter, so quotes inside it cannot break the statement.
    const QVariant message = connection->scalar(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem"),
                                                {{QStringLiteral("1"), rawText}});
    Memo1->setPlainText(message.toString());
    Messages::exec(this);
}

void TF_Erro::accountingInconsistencies() {
    db::Connection& connection = db::Database::alias().connection();
    // A transaction that failed answers nothing until it ends, and nothing
    // of it can be kept any more: it is rolled back (no scope of the module
    // holds it at this point) so that the inconsistencies can be recorded,
    // shown and emptied again.
    if (connection.transactionFailed() && connection.scopeDepth() == 0) connection.rollback();
    // Shared by the normal and the failing path below, so both empty the same data.
    auto clear = [&connection] {
        connection.exec(QStringLiteral("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()"));
        connection.exec(QStringLiteral("DELETE FROM NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    };
    try {
        connection.exec(QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()"));
        // The list lives inside the try block and is destroyed before either call of clear, so the
        // rows are deleted only after its window has closed.
        TF_ProcessarContabilizacaoInconsistencia list(this);
        list.abrirLista();
        if (!list.listaVazia()) Messages::exec(&list);
    } catch (...) {
        clear();  // emptied again even when showing the list failed
        throw;
    }
    // Kept outside the try block: if this call throws, the handler above does not run the same
    // statements a second time.
    clear();
}

}  // namespace pp

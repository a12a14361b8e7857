/*
 * Drives errors through the guard and the error form against a real test database and checks what
 * the user sees. Dialogs are answered by scripted handlers queued beforehand, so each handler must
 * be in place before the call that raises the error. Plain errors are read from the form's memo,
 * and accounting errors from the inconsistency list that takes its place. The cases cover
 * translation by error kind and language, failed transactions, lock time-outs and the report.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>

#include "bridge/U_Erro.h"
#include "bridge/U_ProcessarContabilizacaoInconsistencia.h"
#include "bridge/library_fixture.h"
#include "framework/exception_guard.h"
#include "platform/db_error.h"
#include "platform/installation_settings.h"
#include "platform/transaction.h"
#include "session/data_module_library.h"
#include "session/language_dispatcher.h"

using namespace pp;

class ErrorFormTest : public test::LibraryTest {
protected:
    // The hand-over rows must be in the table before DBSync runs. DBSync gets the same raw handle
    // that session has adopted, so library and test share one server session.
    void SetUp() override {
        LibraryTest::SetUp();
        standardHandOver();
        DBSync(handle);
    }
    // Captures what the error form shows the next time it is shown.
    QString* captureMemo() {
        auto* text = new QString;
        // Frees the text of the previous capture, so a pointer from an earlier call must not be
        // read after a new one. The text stays empty when no dialog is shown.
        captured.reset(text);
        messages.dialogs.push_back([text](QDialog* d) {
            *text = d->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            return int(QDialog::Accepted);
        });
        return text;
    }
    std::unique_ptr<QString> captured;
};

TEST_F(ErrorFormTest, ServerErrorsAreShownTranslatedAndKeptRawForSupport) {
    QString* memo = captureMemo();
    // An anonymous block raises the error without needing a table; PostgreSQL gives such an
    // exception the code P0001.
    guarded([this] { session->exec("DO $$ BEGIN RAISE EXCEPTION 'Linha desativada!'; END $$"); });
    EXPECT_EQ(*memo, "Linha desativada!");
    // The form keeps the raw text after it closes, which is why it can still be read and copied
    // here.
    const QString raw = F_Erro()->sMensagemTecnica;
    EXPECT_TRUE(raw.contains("P0001") && raw.contains("Linha desativada!"));
    F_Erro()->Copiarinformaestcnicas1Click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("****** Mensagem Exibida ******\nLinha desativada!\n\n"
                                "****** Mensagem Técnica ******\n") +
                  raw);

    // other errors keep their text; a silent abort shows nothing
    memo = captureMemo();
    guarded([] { throw AppError(QString::fromUtf8("Sequence x não existe!")); });
    EXPECT_EQ(*memo, QString::fromUtf8("Sequence x não existe!"));
    // Forgets the dialogs recorded so far; otherwise the emptiness check below would count the
    // earlier ones.
    messages.clear();
    guarded([] { throw EAbort(); });
    EXPECT_TRUE(messages.dialogTitles.isEmpty());
}

TEST_F(ErrorFormTest, AFailedTransactionStillGetsItsMessage) {
    QString* memo = captureMemo();
    session->begin();
    guarded([this] {
        try {
            session->exec("DO $$ BEGIN RAISE EXCEPTION 'Quantidade inválida'; END $$");
        } catch (...) {
            // The first error is swallowed here, so the guard sees only this second one.
            // PostgreSQL refuses every ordinary statement until the transaction is rolled back.
            session->exec("select 1");  // the transaction is now aborted: this fails too
        }
    });
    EXPECT_TRUE(memo->contains("current transaction is aborted")) << memo->toStdString();
    // Ends the transaction begun by the test, which the guard has left open.
    session->rollback();
}

TEST_F(ErrorFormTest, AccountingErrorsShowTheInconsistencyListInstead) {
    auto admin = db.admin();
    // One pending entry for company 1 and one for company 2. The session was handed over with
    // company 1, so just 'NF 10' may appear in the list.
    admin->exec(
        "insert into norda_fis.contabilizacao_pendente (codigo_empresa, data, chave, especie, documento) "
        "values (1, current_date, 'NF 10', 'NFE', '10'), (2, current_date, 'NF 11', 'NFE', '11')");
    int rows = -1;
    QString heading;
    messages.dialogs.push_back([&](QDialog* d) {
        auto* list = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(d);
        // The results tell the failures apart: -1 means no dialog came, -2 a dialog of another
        // type, and 0 or more is the number of rows listed.
        rows = list ? list->linhas() : -2;
        heading = list ? list->valor(0, "chave") + "|" + list->empresa : QString();
        return int(QDialog::Accepted);
    });
    // The server call itself finds the entry without an account and raises the error, so the whole
    // path from statement to list is covered.
    guarded([this] { session->exec("select pkg_inconsistencia_contabil.contabiliza_online()"); });
    EXPECT_EQ(rows, 1) << "the inconsistencies of the session's company";
    EXPECT_TRUE(heading.startsWith("NF 10|"));
    EXPECT_TRUE(messages.shown.isEmpty()) << "no message box on this path";
    EXPECT_EQ(session->scalar("select count(*) from norda_fis.inconsistencia_contabilizacao").toInt(), 0)
        << "emptied again afterwards";

    // nothing recorded: nothing shown at all
    admin->exec("update norda_fis.contabilizacao_pendente set codigo_conta_contabil = '1.1'");
    messages.clear();
    // Hands the raw text straight to the form, with no failing statement. With accounts now filled
    // in there is nothing to list, so the form must stay silent.
    F_Erro()->Translate(QStringLiteral("ERROR:  P0001: CTB_ONLINE: falha"));
    EXPECT_TRUE(messages.dialogTitles.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ErrorFormTest, InconsistencyReportPrints) {
    auto admin = db.admin();
    // The row goes directly into the list's table, so the report is tested without running the
    // accounting routine.
    admin->exec(
        "insert into norda_fis.inconsistencia_contabilizacao values "
        "(1, current_date, 'NF 10', 'NFE', '10', 'Conta contábil não informada')");
    TF_ProcessarContabilizacaoInconsistencia list;
    list.abrirLista();
    EXPECT_FALSE(list.listaVazia());
    EXPECT_TRUE(list.periodo.contains(" a "));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("r.pdf"));
    list.imprimir(printer);
    // Only shows that a PDF of some substance was written; its contents are not compared.
    EXPECT_GT(QFile(dir.filePath("r.pdf")).size(), 1000);
}

TEST_F(ErrorFormTest, ServerErrorsOfEachKindReachTheUserAsASentenceInTheirLanguage) {
    // Temporary tables exist only in this session, so the cases must run on it. Parent 1 with
    // child 1 makes the delete fail, and the check, not-null and key rules each serve one case
    // below.
    session->execScript(
        "CREATE TEMP TABLE pai (id int PRIMARY KEY, v int CHECK (v > 0), n int NOT NULL);"
        "CREATE TEMP TABLE filho (id int PRIMARY KEY, id_pai int REFERENCES pai);"
        "INSERT INTO pai VALUES (1, 1, 1); INSERT INTO filho VALUES (1, 1);");
    // Each statement breaks exactly one rule: 99 has no parent, -1 fails v > 0, and 2147483648 is
    // one above the largest integer. The missing column n is expected in upper case, as N.
    const struct {
        const char* sql;
        const char* message;
    } casos[] = {
        {"DELETE FROM pai WHERE id = 1",
         "Registro não pode ser excluído ou alterado: existem registros vinculados a ele (filho)."},
        {"INSERT INTO filho VALUES (2, 99)", "Registro relacionado não cadastrado no sistema."},
        {"INSERT INTO pai VALUES (1, 1, 1)", "Registro já cadastrado no sistema."},
        {"INSERT INTO pai VALUES (2, -1, 1)", "Valor não permitido para este registro."},
        {"INSERT INTO pai VALUES (3, 1, NULL)", "Campo obrigatório não informado: N."},
        {"SELECT CAST(2147483648 AS integer)", "Valor fora do limite permitido."},
        {"SELECT CAST('abc' AS integer)", "Valor inválido."},
    };
    // No transaction is open, so each failure ends with its own statement and the next case starts
    // fresh.
    for (const auto& caso : casos) {
        QString* memo = captureMemo();
        guarded([&] { session->exec(caso.sql); });
        EXPECT_EQ(*memo, QString::fromUtf8(caso.message)) << caso.sql;
        EXPECT_TRUE(F_Erro()->sMensagemTecnica.contains("ERROR:")) << "the raw text stays for support";
    }

    // a row another user holds: the lock time-out, not a frozen window
    auto outro = db.connect("SUPERVISOR");
    // The transaction stays open on purpose: the row lock taken by FOR UPDATE lasts until the
    // rollback further down.
    outro->begin();
    outro->exec("SELECT 1 FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = 1001 FOR UPDATE");
    InstallationSettings s = InstallationSettings::get();
    // One second keeps the test short. The session was opened before this change, so the limit has
    // to take effect without a new connection. The next test's SetUp installs fresh settings.
    s.lockTimeoutSeconds = 1;
    InstallationSettings::set(s);
    QString* memo = captureMemo();
    guarded([this] {
        db::TransactionScope scope(*session);
        session->exec("UPDATE norda_pcp.tabela_pcp SET descricao = descricao WHERE id_tabela_pcp = 1001");
        // Not reached, since the update above gives up waiting and throws.
        scope.commit();
    });
    EXPECT_EQ(*memo, QString::fromUtf8("Registro em uso por outro usuário. Tente novamente."));
    outro->rollback();

    // in Spanish and English, and with the connection gone
    DataModule_Library()->siLangDispatcher_Main().setActiveLanguage(2);
    memo = captureMemo();
    // Thrown by hand, so the message for a lost connection is tested while the real session stays
    // usable for the next case.
    guarded([] { throw db::DbError("server closed the connection unexpectedly", "", "", ""); });
    EXPECT_EQ(*memo, QString::fromUtf8("Conexión con la base de datos perdida. Cierre el módulo y entre nuevamente."));
    DataModule_Library()->siLangDispatcher_Main().setActiveLanguage(3);
    memo = captureMemo();
    // The same duplicate key as in the Portuguese cases, now expected in English.
    guarded([this] { session->exec("INSERT INTO pai VALUES (1, 1, 1)"); });
    EXPECT_EQ(*memo, "Record already registered in the system.");
    DataModule_Library()->siLangDispatcher_Main().setActiveLanguage(1);

    // the server's translation gives the same texts to other callers
    const struct {
        const char* raw;
        const char* message;
    } servidor[] = {
        {"ERROR:  40P01: deadlock detected\nDETAIL:  x", "Operação cancelada por conflito com outro usuário. Tente novamente."},
        {"FATAL:  57P01: terminating connection due to administrator command",
         "Conexão com o banco de dados perdida. Feche o módulo e entre novamente."},
        {"ERROR:  42P01: relation \"x\" does not exist\nLOCATION:  parserOpenTable, parse_relation.c:1392",
         "relation \"x\" does not exist"},
        {"ERROR:  P0001: Linha desativada!\nCONTEXT:  PL/pgSQL function", "Linha desativada!"},
    };
    // Here the database function does the translating. Severity, code and the DETAIL, LOCATION or
    // CONTEXT lines are cut off; a deadlock or lost connection gets its own sentence, while the
    // unknown relation keeps the server's wording.
    for (const auto& caso : servidor)
        EXPECT_EQ(session->scalar("select pkg_erro.mensagem_erro(:t)", {{"t", QString::fromUtf8(caso.raw)}}).toString(),
                  QString::fromUtf8(caso.message));
}

// The pending entry is inserted through a separate administrator connection, so rolling back the
// session's transaction cannot remove it.
TEST_F(ErrorFormTest, TheAccountingPathWorksInsideAFailedTransactionAndEmptiesItsTable) {
    db.admin()->exec(
        "insert into norda_fis.contabilizacao_pendente (codigo_empresa, data, chave, especie, documento) "
        "values (1, current_date, 'NF 10', 'NFE', '10')");
    int rows = -1;
    session->begin();
    // The division by zero leaves the transaction aborted, the state in which the form could not
    // query the list without ending it first.
    EXPECT_THROW(session->exec("select 1/0"), db::DbError);  // the transaction fails first
    messages.dialogs.push_back([&](QDialog* d) {
        auto* list = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(d);
        rows = list ? list->linhas() : -2;
        return int(QDialog::Accepted);
    });
    // An assertion rather than an expectation: without a failed transaction the rest would prove
    // nothing.
    ASSERT_TRUE(session->transactionFailed());
    F_Erro()->Translate(QStringLiteral("ERROR:  P0001: CTB_ONLINE: 1 movimento(s) sem contabilização"));
    EXPECT_EQ(rows, 1);
    // The form has ended the failed transaction itself, so the test needs no rollback.
    EXPECT_FALSE(session->inTransaction());
    // Counted from another connection, which sees committed data only, so the emptying of the
    // table was really committed.
    EXPECT_EQ(db.admin()->scalar("select count(*) from norda_fis.inconsistencia_contabilizacao").toInt(), 0);
}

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

using namespace pp;

class ErrorFormTest : public test::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        standardHandOver();
        DBSync(handle);
    }
    // Captures what the error form shows the next time it is shown.
    QString* captureMemo() {
        auto* text = new QString;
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
    guarded([this] { session->exec("DO $$ BEGIN RAISE EXCEPTION 'Linha desativada!'; END $$"); });
    EXPECT_EQ(*memo, "Linha desativada!");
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
            session->exec("select 1");  // the transaction is now aborted: this fails too
        }
    });
    EXPECT_TRUE(memo->contains("current transaction is aborted")) << memo->toStdString();
    session->rollback();
}

TEST_F(ErrorFormTest, AccountingErrorsShowTheInconsistencyListInstead) {
    auto admin = db.admin();
    admin->exec(
        "insert into norda_fis.contabilizacao_pendente (codigo_empresa, data, chave, especie, documento) "
        "values (1, current_date, 'NF 10', 'NFE', '10'), (2, current_date, 'NF 11', 'NFE', '11')");
    int rows = -1;
    QString heading;
    messages.dialogs.push_back([&](QDialog* d) {
        auto* list = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(d);
        rows = list ? list->linhas() : -2;
        heading = list ? list->valor(0, "chave") + "|" + list->empresa : QString();
        return int(QDialog::Accepted);
    });
    guarded([this] { session->exec("select pkg_inconsistencia_contabil.contabiliza_online()"); });
    EXPECT_EQ(rows, 1) << "the inconsistencies of the session's company";
    EXPECT_TRUE(heading.startsWith("NF 10|"));
    EXPECT_TRUE(messages.shown.isEmpty()) << "no message box on this path";
    EXPECT_EQ(session->scalar("select count(*) from norda_fis.inconsistencia_contabilizacao").toInt(), 0)
        << "emptied again afterwards";

    // nothing recorded: nothing shown at all
    admin->exec("update norda_fis.contabilizacao_pendente set codigo_conta_contabil = '1.1'");
    messages.clear();
    F_Erro()->Translate(QStringLiteral("ERROR:  P0001: CTB_ONLINE: falha"));
    EXPECT_TRUE(messages.dialogTitles.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ErrorFormTest, InconsistencyReportPrints) {
    auto admin = db.admin();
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
    EXPECT_GT(QFile(dir.filePath("r.pdf")).size(), 1000);
}

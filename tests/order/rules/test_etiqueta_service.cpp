// Identification labels against a copy of the demo database and a fake lp:
// the company's layout, its stored query run read only, the fields laid out,
// the file sent raw (and removed), and every refusal with nothing sent.
#include <gtest/gtest.h>

#include <QFile>

#include "order/rules/etiqueta_service.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "support/fake_lp.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

// Each test stores a layout and its query through an admin connection, prints with imprime on its
// own connection, and compares the returned result with what the fake lp recorded. The layout has
// the fixed id 86900 and company 1 points to it, so a test can change one property with an UPDATE
// and print again. gtest builds the fixture anew for each test, so members do not carry over. A
// refusal shows as a text in mensagem; a query without rows is neither refused nor sent.
class EtiquetaServiceTest : public ::testing::Test {
protected:
    void SetUp() override { con = db.connect(); }

    // Layout 86900 of company 1 with the stored query `sql` and its fields
    // (record order, type, mask, width, content).
    void layout(const QString& sql, const QList<std::tuple<int, const char*, const char*, int, const char*>>& campos,
                int ativo = 1) {
        auto a = db.admin();
        a->exec("INSERT INTO norda_ven.layout_exp (id_layout_exp, descricao, ativo, codigo_empresa, tipo, sql)"
                " VALUES (86900, 'Identificação Teste', :a, 1, 'I', :s)",
                {{"a", ativo}, {"s", sql}});
        a->exec("UPDATE norda_pcp.parametros SET id_layout_exp = 86900 WHERE codigo_empresa = 1");
        // The counter runs across all records, so field ids start at 86901 and the order does not
        // restart per record: fields in records 1, 1, 2 get the orders 1, 2, 3.
        int n = 0;
        for (const auto& [registro, tipo, formato, tamanho, conteudo] : campos) {
            // Fields of the same record repeat this insert, and the conflict clause keeps the row
            // already there.
            a->exec("INSERT INTO norda_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)"
                    " VALUES (86900 + :r, 86900, :r) ON CONFLICT DO NOTHING",
                    {{"r", registro}});
            a->exec("INSERT INTO norda_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
                    " formato, tamanho, conteudo) VALUES (86900 + :n, 86900 + :r, :n, :t, :f, :w, :c)",
                    {{"n", ++n}, {"r", registro}, {"t", tipo}, {"f", formato}, {"w", tamanho}, {"c", conteudo}});
        }
    }
    // Company 1 is fixed because layout() assigns the layout to that company.
    etiqueta::Resultado imprime(const QVariant& produto = 2501, const QString& fila = QStringLiteral("etiquetas")) {
        return etiqueta::ImprimeEtiqueta(*con, 1, produto, fila);
    }
    QString mensagemParametros() const {
        return QStringLiteral(
            "O Layout informado não possui os parametros necessários para este processo. Por favor verifique.");
    }

    // Members are destroyed in reverse order, so the connection handle is released before the
    // database copy.
    TestDb db;
    db::ConnectionPtr con;
    FakeLp lp;
};

TEST_F(EtiquetaServiceTest, TwoRecordsSentRawInWindows1252) {
    // PostgreSQL returns these column names in lower case while the fields ask for DESCRICAO, Peso
    // and HOJE, so the lookup must ignore case.
    layout("SELECT p.codigo_produto, p.descricao, CAST(1234.5 AS numeric(12,3)) peso, current_date hoje"
           " FROM norda_ven.produto p WHERE p.codigo_produto = :codigo_produto",
           {{1, "F", nullptr, 5, "Prod"}, {1, "F", nullptr, 3, "Nº"}, {2, "V", nullptr, 20, "DESCRICAO"},
            {2, "V", "9G990D99", 10, "Peso"}, {3, "V", "DD/MM/YYYY", 10, "HOJE"}});
    const auto r = imprime(2501, QStringLiteral("fila; rm -rf /tmp/x"));
    ASSERT_FALSE(r.recusou()) << r.mensagem.toStdString();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // "Bacon Defumado" has 14 characters and is padded to 20, which puts the weight in column 21.
    // The padding after the last field of a line is gone.
    EXPECT_EQ(r.linhas, (QStringList{QStringLiteral("Prod Nº"), QStringLiteral("Bacon Defumado      1.234,50"), hoje}));
    EXPECT_TRUE(r.enviado);
    // one argument per item, the queue with its shell characters as one
    const QStringList args = lp.argumentos();
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args.mid(0, 4), (QStringList{"-o", "raw", "-d", "fila; rm -rf /tmp/x"}));
    // The ordinal sign is the single byte BA in Windows-1252, and the last line ends with CR LF
    // too.
    EXPECT_EQ(lp.arquivo(), QByteArray("Prod N\xBA\r\nBacon Defumado      1.234,50\r\n") + hoje.toLatin1() + "\r\n");
    // a private temporary file, removed once lp is done with it
    EXPECT_FALSE(QFile::exists(args[4]));
    EXPECT_TRUE(args[4].contains(QStringLiteral("etiqueta-")));
}

TEST_F(EtiquetaServiceTest, EmptyQueueGoesToTheDefaultPrinter) {
    layout("SELECT codigo_produto FROM norda_ven.produto WHERE codigo_produto = :codigo_produto",
           {{1, "V", "0000", 4, "CODIGO_PRODUTO"}});
    ASSERT_FALSE(imprime(2501, QString()).recusou());
    const QStringList args = lp.argumentos();
    // Without a queue the -d pair is absent, so the file path is the third argument instead of the
    // fifth.
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args.mid(0, 2), (QStringList{"-o", "raw"}));
    EXPECT_EQ(lp.arquivo(), QByteArray("2501\r\n"));
}

TEST_F(EtiquetaServiceTest, NullsKeepTheirPlaceOtherTypesAreLeftOut) {
    // The WHERE clause only mentions the parameter, because a stored query without :codigo_produto
    // is refused.
    layout("SELECT 'A' a, CAST(NULL AS varchar) b, true c, 'B' d, CAST(NULL AS numeric) e, 'C' f"
           " WHERE :codigo_produto IS NOT NULL",
           {{1, "V", nullptr, 3, "a"}, {1, "V", nullptr, 4, "B"}, {1, "V", nullptr, 5, "c"},
            {1, "V", nullptr, 2, "d"}, {1, "V", "990", 3, "e"}, {1, "F", nullptr, 2, ""}, {1, "V", nullptr, 1, "f"}});
    const auto r = imprime();
    ASSERT_FALSE(r.recusou()) << r.mensagem.toStdString();
    // After A come 2 places of its own padding and 4 of the null b, six in all. The boolean c adds
    // none of its 5. After B come 1 of padding, 3 of the null e and 2 of the empty fixed text, six
    // again.
    EXPECT_EQ(r.linhas, QStringList{QStringLiteral("A      B      C")});
}

TEST_F(EtiquetaServiceTest, LayoutWithoutFieldsPrintsAnEmptyLinePerRow) {
    layout("SELECT g FROM generate_series(1, 2) g WHERE :codigo_produto IS NOT NULL", {});
    const auto r = imprime();
    ASSERT_FALSE(r.recusou()) << r.mensagem.toStdString();
    // Each of the two rows gives its own empty line, so the job is still sent.
    EXPECT_EQ(r.linhas, (QStringList{QString(), QString()}));
    EXPECT_EQ(lp.arquivo(), QByteArray("\r\n\r\n"));
}

TEST_F(EtiquetaServiceTest, RefusalsSendNothing) {
    // a company without an identification layout
    db.admin()->exec("UPDATE norda_pcp.parametros SET id_layout_exp = NULL WHERE codigo_empresa = 1");
    // The parentheses are empty because the company has no layout id to show.
    EXPECT_EQ(imprime().mensagem, QStringLiteral("O Layout () encontra-se inativo! Por favor, verifique! "));
    // an inactive one
    layout("SELECT 1 x WHERE :codigo_produto IS NOT NULL", {{1, "V", nullptr, 1, "x"}}, 0);
    EXPECT_EQ(imprime().mensagem, QStringLiteral("O Layout (86900) encontra-se inativo! Por favor, verifique! "));
    // The layout must be active again, or the inactive refusal would hide the ones tested below.
    db.admin()->exec("UPDATE norda_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 86900");
    // a value field naming a column the query lacks
    db.admin()->exec("UPDATE norda_ven.layout_exp_campo SET conteudo = 'NAO_EXISTE' WHERE id_layout_exp_campo = 86901");
    EXPECT_EQ(imprime().mensagem, QStringLiteral("Campo 'NAO_EXISTE' não encontrado."));
    // a mask the database cannot print
    db.admin()->exec("UPDATE norda_ven.layout_exp_campo SET conteudo = 'x', formato = '9X9'"
                     " WHERE id_layout_exp_campo = 86901");
    EXPECT_EQ(imprime().mensagem, QStringLiteral("Erro ao formatar campo do arquivo! Verifique Lay-Out de "
                                                 "Exportação : Identificação Teste'!'"));
    // a product without a row
    db.admin()->exec("UPDATE norda_ven.layout_exp SET sql = 'SELECT 1 x WHERE :codigo_produto = 0'");
    // The invalid mask is removed so that the missing row is the only thing left to test. Product
    // 2501 is not 0, so the query returns nothing.
    db.admin()->exec("UPDATE norda_ven.layout_exp_campo SET formato = NULL");
    const auto semLinha = imprime();
    EXPECT_FALSE(semLinha.recusou());
    EXPECT_FALSE(semLinha.enviado);
    // One check at the end covers all the refusals above, since lp is the same object throughout
    // the test.
    EXPECT_FALSE(lp.chamado());
}

TEST_F(EtiquetaServiceTest, StoredQueryCanNeitherWriteNorSpoilTheCallersTransaction) {
    layout("SELECT 1 x WHERE :codigo_produto IS NOT NULL", {{1, "V", nullptr, 1, "x"}});
    // PostgreSQL does not undo a sequence advance on rollback, so the sequence is compared apart
    // from the table data.
    const long long sequencia = db.admin()->scalar("SELECT last_value FROM norda_pcp.sq_tabela_pcp").toLongLong();
    const QString descricao =
        db.admin()->scalar("SELECT descricao FROM norda_ven.produto WHERE codigo_produto = 2501").toString();
    const long long produtos = db.admin()->scalar("SELECT count(*) FROM norda_ven.produto").toLongLong();
    const QVariant ordem = db.admin()->scalar("SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp");
    // In order: an update inside a WITH, a sequence advance, a second statement, no product
    // parameter, an unknown parameter, and a missing table. They share one refusal text.
    const char* maus[] = {
        "WITH x AS (UPDATE norda_ven.produto SET descricao = 'mudou' WHERE codigo_produto = :codigo_produto"
        " RETURNING 1) SELECT 1 x FROM x",
        "SELECT nextval('norda_pcp.sq_tabela_pcp') x WHERE :codigo_produto IS NOT NULL",
        "SELECT 1 x WHERE :codigo_produto IS NOT NULL; DELETE FROM norda_ven.produto",
        "SELECT 1 x",
        "SELECT 1 x WHERE :codigo_produto = :outro",
        "SELECT 1 x FROM nao_existe WHERE :codigo_produto IS NOT NULL",
    };
    for (const bool emTransacao : {false, true}) {
        for (const char* sql : maus) {
            SCOPED_TRACE(std::string(sql) + (emTransacao ? " (in a transaction)" : ""));
            db.admin()->exec("UPDATE norda_ven.layout_exp SET sql = :s WHERE id_layout_exp = 86900", {{"s", sql}});
            if (emTransacao) {
                con->begin();
                // This uncommitted change is the probe: it must still be there after the refusal.
                con->exec("UPDATE norda_pcp.tabela_pcp SET descricao = 'antes' WHERE id_tabela_pcp = :o", {{"o", ordem}});
            }
            EXPECT_EQ(imprime().mensagem, mensagemParametros());
            EXPECT_EQ(con->inTransaction(), emTransacao);
            if (emTransacao) {
                EXPECT_FALSE(con->transactionFailed());
                // PostgreSQL rejects further statements once a transaction has failed, so reading
                // "antes" proves both that the transaction still works and that the caller's
                // change was not rolled back.
                EXPECT_EQ(con->scalar("SELECT descricao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}}),
                          QStringLiteral("antes"));
                // Rolling back ends the caller's transaction, so the next query starts from the
                // same state.
                con->rollback();
            }
        }
    }
    EXPECT_FALSE(lp.chamado());
    EXPECT_EQ(db.admin()->scalar("SELECT last_value FROM norda_pcp.sq_tabela_pcp").toLongLong(), sequencia);
    EXPECT_EQ(db.admin()->scalar("SELECT descricao FROM norda_ven.produto WHERE codigo_produto = 2501").toString(),
              descricao);
    EXPECT_EQ(db.admin()->scalar("SELECT count(*) FROM norda_ven.produto").toLongLong(), produtos);
    // the session is writable again afterwards
    EXPECT_NO_THROW(
        con->exec("UPDATE norda_pcp.tabela_pcp SET descricao = descricao WHERE id_tabela_pcp = :o", {{"o", ordem}}));
}

TEST_F(EtiquetaServiceTest, PrinterFailureIsReportedAndTheFileRemoved) {
    layout("SELECT 1 x WHERE :codigo_produto IS NOT NULL", {{1, "V", nullptr, 1, "x"}});
    // The failure has to be set before printing. The text lp reports then follows the service's
    // own prefix.
    lp.falhar();
    const auto r = imprime();
    EXPECT_EQ(r.mensagem, QStringLiteral("Falha ao enviar a etiqueta para a impressora: "
                                         "lp: The printer or class does not exist."));
    EXPECT_FALSE(r.enviado);
    // With a named queue the arguments are -o, raw, -d, the queue and the file, so index 4 is the
    // path.
    EXPECT_FALSE(QFile::exists(lp.argumentos().value(4)));
}

}  // namespace
}  // namespace pp::test

/*
 * Runs word searches against a real database and compares the codes of the rows that come back.
 * The base select is wrapped as a list of lines, the condition and the ordering are swapped in as
 * lines of their own, and the typed value travels separately as a bound parameter. A table of
 * cases covers operators, case modes and column types; the other tests cover refused values and
 * the exact layout of the statement.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "core/search_sql.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "support/search_fixture.h"

using namespace pp;
using search::CaseMode;

namespace {

QList<long long> codes(const db::Result& r) {
    QList<long long> l;
    // Row order is kept, so the expected lists check the ordering as well as the matches.
    for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, "codigo").toLongLong();
    return l;
}

class SearchSqlTest : public test::CortesSuite {
protected:
    // Opens the search statement with one word-search condition, ordered by code.
    QList<long long> search(const QString& column, int op, CaseMode mode, const QString& typed) {
        // The blanks around the column name are deliberate: the ordering has to work without them.
        QStringList lines = search::openLines(test::kCortesSql, QStringLiteral(" codigo "));
        // With limit 0 the server describes the columns but returns no rows. The condition needs
        // the column's type, because numbers and dates do not compare as text.
        const db::Result meta = conn_->exec(lines.join(u'\n') + " limit 0");
        const auto c = search::wordCondition(column, meta.columnType(meta.columnIndex(column)), op, mode, typed);
        search::replaceCondition(lines, c.line);
        return codes(conn_->exec(lines.join(u'\n'), {{search::kValueParam, c.value}}));
    }
};

// These values are passed as the operator number and also index search::operators(), so their
// order must follow that list.
enum Op { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

}  // namespace

TEST_F(SearchSqlTest, WordSearchOperatorsAndCaseModes) {
    // Codigo below 5 gives just 1; compared as text, 10, 12, 49 and 100 would also come before
    // "5". Starting with 1 does use the text form and gives 1, 10, 12 and 100. Both "10,5" and
    // "9.5" are taken as decimals, and the blank after "NHA " does not prevent a match. Quotes in
    // the typed text are plain data.
    const struct {
        const char* column;
        Op op;
        CaseMode mode;
        const char* typed;
        QList<long long> expected;
    } cases[] = {
        {"descricao", Iniciado, CaseMode::Maiusculas, "alc", {1, 49}},
        {"descricao", Iniciado, CaseMode::Identico, "alc", {49}},
        {"descricao", Iniciado, CaseMode::Minusculas, "ALC", {1, 49}},
        {"descricao", Finalizado, CaseMode::Maiusculas, "NHA ", {5, 10}},
        {"descricao", Contendo, CaseMode::Maiusculas, "MIÚDA", {49}},
        {"descricao", Contendo, CaseMode::Maiusculas, "d'boi", {12}},
        {"descricao", Contendo, CaseMode::Identico, "\") or 1=1 --", {}},
        {"descricao", Igual, CaseMode::Maiusculas, "picanha", {5}},
        {"descricao", Igual, CaseMode::Identico, "picanha", {}},
        {"descricao", Menor, CaseMode::Maiusculas, "B", {1, 49}},
        {"descricao", Diferente, CaseMode::Maiusculas, "PICANHA", {1, 10, 12, 49, 100}},
        // numbers compare as numbers, whatever the case mode
        {"codigo", Menor, CaseMode::Maiusculas, "5", {1}},
        {"codigo", MenorIgual, CaseMode::Minusculas, "10", {1, 5, 10}},
        {"codigo", Maior, CaseMode::Identico, "12", {49, 100}},
        {"codigo", Igual, CaseMode::Maiusculas, "10", {10}},
        {"codigo", Iniciado, CaseMode::Maiusculas, "1", {1, 10, 12, 100}},
        {"valor", MaiorIgual, CaseMode::Maiusculas, "10,5", {1, 49, 100}},
        {"valor", Menor, CaseMode::Maiusculas, "9.5", {5, 12}},
        // dates compare as dates; their text form is dd/mm/yyyy
        {"data", Igual, CaseMode::Maiusculas, "15/03/2026", {1, 49}},
        {"data", Maior, CaseMode::Maiusculas, "01/03/2026", {1, 10, 49}},
        {"data", Contendo, CaseMode::Maiusculas, "/03/", {1, 5, 49}},
    };
    for (const auto& c : cases) {
        // All cases share one assertion, so the trace is what names the failing one.
        SCOPED_TRACE(std::string(c.column) + " " + search::operators()[c.op].toStdString() + " " + c.typed);
        EXPECT_EQ(search(QString::fromUtf8(c.column), c.op, c.mode, QString::fromUtf8(c.typed)), c.expected);
    }
}

TEST_F(SearchSqlTest, ValueThatDoesNotSuitTheColumnIsRefusedByTheServer) {
    // The exception may come from any step of search, but it has to be the database error type.
    EXPECT_THROW(search("codigo", Menor, CaseMode::Maiusculas, "abc"), db::DbError);
    EXPECT_THROW(search("data", Igual, CaseMode::Maiusculas, "32/13/2026"), db::DbError);
}

TEST_F(SearchSqlTest, ConditionAndOrderingAreReplacedNotAdded) {
    // The ordering loses the outer blanks but keeps capitals and accents, which is why the name is
    // quoted.
    QStringList lines = search::openLines(test::kCortesSql, QStringLiteral("  Descrição "));
    EXPECT_EQ(lines.first(), "SELECT * FROM (");
    EXPECT_EQ(lines.last(), "ORDER BY \"Descrição\"");
    search::replaceCondition(lines, "WHERE a");
    search::replaceCondition(lines, "WHERE b");
    // A name containing a quote must not hinder the next replacement.
    search::replaceOrder(lines, "x\"y");
    search::replaceOrder(lines, "codigo");
    search::replaceCondition(lines, "WHERE c");
    // After three conditions and two orderings only the last of each remains, under its marker.
    // The markers stay in the list, so a later replacement still finds its place.
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", test::kCortesSql, ") pesquisa", search::kWhereMarker, "WHERE c",
                                  search::kOrderMarker, "ORDER BY \"codigo\""}));
    // the wrapped statement runs as it stands (the sub-select has its alias)
    EXPECT_EQ(conn_->exec(search::openLines(test::kCortesSql, "descricao").join(u'\n')).rowCount(), 6);
}

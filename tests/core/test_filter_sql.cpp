/*
 * Exercises filtro::buildFiltro by running the SQL it produces against a database and comparing
 * the codigo values that come back. The suite reads the list's columns once, and the tests then
 * pass them with the criteria to buildFiltro. Its result offers a test statement, which must
 * return no row, and the final lines, which fetch the filtered list; both run with the same bound
 * values. Further tests cover refused criteria, replacing a filter while keeping the ordering, and
 * criteria joined by OU.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "core/filter_sql.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "support/search_fixture.h"

using namespace pp;
using filtro::Criterio;

namespace {

// The base query is wrapped as a derived table, so criteria apply to its output columns. The
// marker lines are sent to the server along with the rest of the text, and the ordering makes the
// expected lists ascend by codigo.
const QStringList kListSql{"select * from (" + test::kCortesSql + ") lista", filtro::kWhereMarker, filtro::kOrderMarker,
                           "ORDER BY codigo"};

class FilterSqlTest : public test::CortesSuite {
protected:
    // The base setup has to run first, because columnsOf needs conn_.
    static void SetUpTestSuite() {
        CortesSuite::SetUpTestSuite();
        fields_ = criteria::columnsOf(*conn_, kListSql.join(u'\n'), {});
    }
    // Rows keep the server's order, so comparisons check the sorting as well as the selection.
    static QList<long long> run(const QStringList& lines, const db::Params& values) {
        const db::Result r = conn_->exec(lines.join(u'\n'), values);
        QList<long long> l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, "codigo").toLongLong();
        return l;
    }
    // Runs the test statement before the final one, so SQL the server refuses throws before the
    // real query. The check is an EXPECT because the ASSERT macros use a plain return, which does
    // not compile in a function returning a value.
    static QList<long long> filter(const QList<Criterio>& criteria) {
        const auto f = filtro::buildFiltro(kListSql, criteria, fields_);
        EXPECT_TRUE(run({f.testSql()}, f.values).isEmpty()) << "the test statement returns no row";
        return run(f.finalLines(), f.values);
    }

    // Static because the static suite setup fills it, once for all tests of the suite.
    static inline QList<filtro::CampoLista> fields_;
};

// The connector comes last, although the struct takes it first, so single criteria can omit it; a
// call that needs OU must also pass v2, usually as "".
Criterio c(const char* campo, const char* op, const char* v1 = "", const char* v2 = "", const char* conector = "E") {
    return {QString::fromUtf8(conector), QString::fromUtf8(campo), QString::fromUtf8(op), QString::fromUtf8(v1),
            QString::fromUtf8(v2)};
}

}  // namespace

TEST_F(FilterSqlTest, EveryOperatorWithTypedValues) {
    // Several rows fail if a value is handled as the wrong type: codigo above 10 must leave out 5,
    // which a text comparison would include, while INICIADO with 1 must find 1, 10, 12 and 100 by
    // their text.
    const struct {
        const char* name;
        QList<Criterio> criteria;
        QList<long long> expected;
    } cases[] = {
        {"igual", {c("codigo", "IGUAL", " 5 ")}, {5}},
        {"diferente", {c("codigo", "DIFERENTE", "5")}, {1, 10, 12, 49, 100}},
        {"maior compares numbers", {c("codigo", "MAIOR", "10")}, {12, 49, 100}},
        {"maior igual decimal comma", {c("valor", "MAIOR IGUAL", "10,5")}, {1, 49, 100}},
        {"menor", {c("codigo", "MENOR", "5")}, {1}},
        {"menor igual", {c("codigo", "MENOR IGUAL", "10")}, {1, 5, 10}},
        {"iniciado", {c("descricao", "INICIADO", "Alc")}, {1}},
        {"finalizado", {c("descricao", "FINALIZADO", "nha")}, {5, 10}},
        {"contendo a quote", {c("descricao", "CONTENDO", "d'boi")}, {12}},
        {"contendo that tries to escape", {c("descricao", "CONTENDO", "%') or ('1'='1")}, {}},
        {"entre", {c("codigo", "ENTRE", "5", "12")}, {5, 10, 12}},
        {"entre dates", {c("data", "ENTRE", "01/03/2026", "31/03/2026")}, {1, 5, 49}},
        {"dentro numbers", {c("codigo", "DENTRO", "1,2,3")}, {1}},
        {"dentro with blanks", {c("codigo", "DENTRO", " 1, 5 ,100")}, {1, 5, 100}},
        {"dentro texts", {c("descricao", "DENTRO", "Picanha,Fraldinha")}, {5, 10}},
        {"nulo", {c("valor", "NULO")}, {10}},
        {"date equal", {c("data", "IGUAL", "15/03/2026")}, {1, 49}},
        {"number iniciado matches its text", {c("codigo", "INICIADO", "1")}, {1, 10, 12, 100}},
        {"first connector ignored", {c("codigo", "IGUAL", "5", "", "OU")}, {5}},
        {"e", {c("codigo", "MAIOR", "1"), c("codigo", "MENOR", "12")}, {5, 10}},
        {"ou", {c("codigo", "IGUAL", "1"), c("codigo", "IGUAL", "100", "", "OU")}, {1, 100}},
        {"field name in another case", {c("CODIGO", "IGUAL", "49")}, {49}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(filter(t.criteria), t.expected);
    }
}

TEST_F(FilterSqlTest, RefusedCriteria) {
    try {
        filtro::buildFiltro(kListSql, {c("data", "IGUAL", "31/02/2026")}, fields_);
        FAIL() << "an invalid date was accepted";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), "Data Inválida!\nFormato válido : DD/MM/AAAA");
    }
    // Only the list's own fields: a name that is not one of them is refused.
    for (const char* campo : {"codigo\" = 1 or \"codigo", "1 = 1 or codigo", ""}) {
        try {
            filtro::buildFiltro(kListSql, {c(campo, "IGUAL", "1")}, fields_);
            // FAIL returns from the whole test body, so one accepted name also skips the remaining
            // names and the server check below.
            FAIL() << campo;
        } catch (const AppError& e) {
            EXPECT_EQ(e.text(), "Erro no Critério de Seleção!");
        }
    }
    // Letters compared with a number: the server refuses the test statement.
    const auto f = filtro::buildFiltro(kListSql, {c("codigo", "IGUAL", "abc")}, fields_);
    // buildFiltro accepts "abc" without throwing; the error appears only when the statement runs.
    EXPECT_THROW(run({f.testSql()}, f.values), db::DbError);
}

TEST_F(FilterSqlTest, ReplacingTheFilterKeepsTheOrderingTail) {
    const auto first = filtro::buildFiltro(kListSql, {c("codigo", "MAIOR", "1")}, fields_);
    // a title click after the filter replaced the ordering
    QStringList filtered = first.text;
    // Rebuilds the full line list by hand, with a new ordering after the filtered text, as input
    // for the second call.
    filtered << filtro::kOrderMarker << "ORDER BY \"descricao\" DESC";
    const auto second = filtro::buildFiltro(filtered, {c("codigo", "MENOR", "49")}, fields_);
    EXPECT_EQ(second.finalLines().count(filtro::kWhereMarker), 1);
    EXPECT_EQ(second.tail, (QStringList{filtro::kOrderMarker, "ORDER BY \"descricao\" DESC"}));
    // the first filter (codigo > 1) is gone: code 1 is back
    EXPECT_EQ(run(second.finalLines(), second.values), (QList<long long>{5, 10, 12, 1}));

    // No criteria: the old filter goes, the ordering stays, the test guard is a WHERE.
    const auto none = filtro::buildFiltro(second.finalLines(), {}, fields_);
    EXPECT_FALSE(none.hasCriteria);
    EXPECT_EQ(none.finalLines(), (QStringList{kListSql.first(), filtro::kOrderMarker, "ORDER BY \"descricao\" DESC"}));
    // With no criteria there is no WHERE to extend, so the guard has to open one itself.
    EXPECT_TRUE(none.testSql().endsWith("\nWHERE 1 = 0"));
    EXPECT_EQ(run(none.finalLines(), none.values).size(), 6);
}

TEST_F(FilterSqlTest, OuCriteriaCannotEscapeTheTestGuard) {
    const auto f =
        filtro::buildFiltro(kListSql, {c("codigo", "IGUAL", "1"), c("codigo", "IGUAL", "5", "", "OU")}, fields_);
    // AND binds tighter than OR: an ungrouped "codigo = 1 OR codigo = 5 AND 1 = 0" would still
    // return code 1, so an empty result shows the guard covers both criteria.
    EXPECT_TRUE(run({f.testSql()}, f.values).isEmpty());
}

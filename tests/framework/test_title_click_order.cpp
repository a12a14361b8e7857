// Ordering by a column title: the marker lines that the filter and the
// ordering share, and the quoting of the field name.
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/title_click_order.h"

using pp::sqlOrdenadoPor;

// The second call must drop the first call's ordering instead of adding to it: everything after
// the ORDER BY marker is replaced, so "id" gives way to "descricao" DESC. The WHERE marker is
// already there and is not added twice, and the filter line below it stays.
TEST(TitleClickOrder, TwoClicksLeaveOneMarkerAndOneOrderBy) {
    QStringList sql{"SELECT id, descricao FROM t", "/* Clausula WHERE */", "WHERE 1 = 1"};
    sql = sqlOrdenadoPor(sql, "id");
    sql = sqlOrdenadoPor(sql, "descricao", "DESC");
    EXPECT_EQ(sql, (QStringList{"SELECT id, descricao FROM t", "/* Clausula WHERE */", "WHERE 1 = 1",
                                "/* Clausula ORDER BY */", "ORDER BY \"descricao\" DESC"}));
    EXPECT_EQ(sql.join('\n').count("ORDER BY \""), 1);
}

// Each row orders by "a" with no direction given, so the expected ORDER BY ends at the quoted
// name, without ASC or DESC.
TEST(TitleClickOrder, MarkersTable) {
    struct Case {
        const char* name;
        QStringList in;
        QStringList out;
    };
    const QList<Case> cases = {
        {"no markers: both are added",
         {"SELECT a FROM t"},
         {"SELECT a FROM t", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"a\""}},
        {"WHERE marker inside a line counts",
         {"SELECT a FROM t /* Clausula WHERE */"},
         {"SELECT a FROM t /* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"a\""}},
        {"old ordering and what follows it go",
         {"SELECT a FROM t", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY x", ", y"},
         {"SELECT a FROM t", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"a\""}},
        {"the last ORDER BY marker is the one cut",
         {"SELECT a FROM (SELECT a FROM s", "/* Clausula ORDER BY */", ") q", "/* Clausula WHERE */",
          "/* Clausula ORDER BY */", "ORDER BY b"},
         {"SELECT a FROM (SELECT a FROM s", "/* Clausula ORDER BY */", ") q", "/* Clausula WHERE */",
          "/* Clausula ORDER BY */", "ORDER BY \"a\""}},
        {"a marker on the first line is kept",
         {"/* Clausula ORDER BY */ SELECT a FROM t"},
         {"/* Clausula ORDER BY */ SELECT a FROM t", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"a\""}},
    };
    for (const Case& c : cases) {
        // A mismatch does not stop the loop, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sqlOrdenadoPor(c.in, "a"), c.out);
    }
}

// The quote inside the name is doubled, x" becoming x"", so the text up to the final quote stays
// one identifier and the "drop table" in it is never a statement. The direction goes outside the
// quotes.
TEST(TitleClickOrder, FieldNameIsQuotedAsIdentifier) {
    const QStringList sql = sqlOrdenadoPor({"SELECT 1"}, "x\" desc; drop table t; --", "ASC");
    EXPECT_EQ(sql.last(), "ORDER BY \"x\"\" desc; drop table t; --\" ASC");
}

/*
 * Checks, without a server, how :name placeholders become PostgreSQL's numbered $n form.
 */
#include <gtest/gtest.h>

#include "platform/sql_params.h"

using pp::db::translateNamedParams;

TEST(NamedParams, TranslatesOutsideLiteralsCommentsAndCasts) {
    struct Case {
        const char* in;
        const char* out;
        QStringList names;
    };
    // A repeated name reuses its number: :a, :B, :a becomes $1, $2, $1, with names listed once in
    // number order and B lowered to b. Colons inside quotes, comments, dollar quoting or casts
    // stay untouched.
    const Case cases[] = {
        {"select * from t where a = :a and b = :B and c = :a",
         "select * from t where a = $1 and b = $2 and c = $1",
         {"a", "b"}},
        {"select ':x' , \":y\" from t where z = :z", "select ':x' , \":y\" from t where z = $1", {"z"}},
        {"select 1 -- :no\n, :yes", "select 1 -- :no\n, $1", {"yes"}},
        {"select /* :no */ :yes::date", "select /* :no */ $1::date", {"yes"}},
        {"select $$ :no $$, :sim", "select $$ :no $$, $1", {"sim"}},
        {"select 'it''s :no', :1", "select 'it''s :no', $1", {"1"}},
        {"select x::numeric from t", "select x::numeric from t", {}},
    };
    for (const Case& c : cases) {
        const auto t = translateNamedParams(QString::fromUtf8(c.in));
        EXPECT_EQ(t.sql, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(t.names, c.names) << c.in;
    }
}

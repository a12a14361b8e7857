/*
 * Pins how query results become JSON and how a document is wrapped for sending. linhaJson turns
 * one row into an object and conjuntoJson the rows into an array, with column names as members in
 * column order; envelope puts the finished data under dados. Conversion goes by column type, so
 * the tests cast literals in SQL and compare the dumped text.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/db_error.h"
#include "session/language_dispatcher.h"
#include "support/test_database.h"
#include "webhooks/resultado_json.h"

using namespace pp;
using json = nlohmann::ordered_json;

namespace {

class ResultadoJsonTest : public ::testing::Test {
protected:
    test::TestDb testDb;
    // Declared after testDb, which it comes from, because members are built in order of
    // declaration.
    db::ConnectionPtr conexao = testDb.connect();
};

// Every type a document can carry, null and not null, in the session
// languages that write numbers differently on the screen: the documents
// never change with the language.
TEST_F(ResultadoJsonTest, EachColumnTypeGivesItsJsonWhateverTheSessionLanguage) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that int8 stays an
    // integer all the way.
    const char* const sql =
        "select 1::int2 \"Int2\", 2::int4 int4, 9007199254740993::int8 int8, null::int4 int_nulo,"
        " 1.5::float4 float4, 2.25::float8 float8, null::float8 float_nulo,"
        " 1234567.500::numeric(15,3) decimal, 3.000::numeric(15,3) decimal_inteiro, -0.125::numeric decimal_negativo,"
        " null::numeric decimal_nulo, 1234.5::money moeda, null::money moeda_nula,"
        " 'Linguiça'::text texto, null::text texto_nulo, 'abc'::varchar(10) varchar, 'ab'::char(3) \"char\","
        " date '2030-03-10' data, null::date data_nula, timestamp '2030-03-10 10:11:12' data_hora,"
        " timestamp(3) '2030-03-10 10:11:12.345' data_hora_fracao, timestamptz '2030-03-10 10:11:12+00' data_hora_tz,"
        " time '10:11:12' hora, null::time hora_nula, true logico, null::boolean logico_nulo,"
        " '\\x0102ff'::bytea bytes, null::bytea bytes_nulos";
    // Null depends on the type: integers give 0, floats 0.0, text an empty string, booleans false
    // and bytea an empty array, while numeric, money, dates and times give null. Numeric drops
    // trailing zeros, so 3.000 becomes 3; money is a string with two decimals; char(3) keeps its
    // padding; fractions of a second are cut.
    const std::string esperado =
        R"({"int2":1,"int4":2,"int8":9007199254740993,"int_nulo":0,"float4":1.5,"float8":2.25,"float_nulo":0.0,)"
        R"("decimal":1234567.5,"decimal_inteiro":3,"decimal_negativo":-0.125,"decimal_nulo":null,)"
        R"("moeda":"1234.50","moeda_nula":null,"texto":"Linguiça","texto_nulo":"","varchar":"abc","char":"ab ",)"
        R"("data":"2030-03-10","data_nula":null,"data_hora":"2030-03-10 10:11:12",)"
        R"("data_hora_fracao":"2030-03-10 10:11:12","data_hora_tz":"2030-03-10 10:11:12","hora":"10:11:12",)"
        R"("hora_nula":null,"logico":true,"logico_nulo":false,"bytes":[1,2,255],"bytes_nulos":[]})";
    for (const int idioma : {1, 3}) {
        SCOPED_TRACE(idioma);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(idioma);
        // Brazil writes 1.234.567,5 and the United States 1,234,567.5; neither form may reach the
        // JSON.
        QLocale::setDefault(idioma == 1 ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                        : QLocale(QLocale::English, QLocale::UnitedStates));
        const db::Result r = conexao->exec(QString::fromUtf8(sql));
        EXPECT_EQ(webhooks::linhaJson(r, 0).dump(), esperado);
        const auto todas = webhooks::conjuntoJson(r);
        ASSERT_TRUE(todas);
        EXPECT_EQ(todas->dump(), "[" + esperado + "]");
        dispatcher.setActiveLanguage(1);
    }
    // The default locale belongs to the whole process, so later tests must not inherit the last
    // one set here.
    QLocale::setDefault(QLocale::c());
}

TEST_F(ResultadoJsonTest, RowsInOrderNoRowsNoValueAndAnUnknownTypeIsRefusedByName) {
    // The rows come as 3, 2, 1, so sorting by codigo would show. For n = 2 the product 3.0 is
    // written as 3.
    const auto linhas =
        webhooks::conjuntoJson(conexao->exec("select n codigo, n * 1.5 peso from generate_series(3, 1, -1) n"));
    ASSERT_TRUE(linhas);
    EXPECT_EQ(linhas->dump(), R"([{"codigo":3,"peso":4.5},{"codigo":2,"peso":3},{"codigo":1,"peso":1.5}])");

    // No rows give no value, which a caller can tell apart from an array.
    EXPECT_FALSE(webhooks::conjuntoJson(conexao->exec("select 1 codigo where false")));

    try {
        webhooks::conjuntoJson(conexao->exec("select 1 codigo, '{}'::json dados"));
        FAIL() << "a json column has no conversion";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), "Cannot find type for field \"dados\"");
    }
}

TEST(EnvelopeTest, MembersInOrderAndTheKeyAsANumber) {
    EXPECT_EQ(webhooks::envelope("OP", "insert", "1234", json::object({{"a", 1}})).dump(),
              R"({"documento":"OP","operacao":"insert","id_integracao":1234,"dados":{"a":1}})");
    // Blanks around the key are dropped before it becomes a number, and empty data stays as an
    // empty object.
    EXPECT_EQ(webhooks::envelope("Reclassificacao", "delete", " 77 ", json::object()).dump(),
              R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":77,"dados":{}})");
}

}  // namespace

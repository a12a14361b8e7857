// Identification labels without a database: number and date masks as the
// database prints them, the fields of one row laid out line by line, and
// the Windows-1252 file.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "order/rules/etiqueta_rules.h"
#include "platform/result.h"

namespace pp::etiqueta {
namespace {

TEST(EtiquetaRulesTest, NumberMasks) {
    struct Caso {
        const char* numero;
        const char* mascara;
        const char* esperado;
    } casos[] = {
        {"1234.5", "9G990D99", "1.234,50"},   // group and decimal markers
        {"0.5", "9G990D99", "0,50"},          // the 0 keeps the units
        {"-1234.5", "9G990D99", "-1.234,50"},
        {"1234.5", "9,990.99", "1,234.50"},   // literal comma and point stay
        {"12345.678", "999G990D000", "12.345,678"},
        {"5", "9G999", "5"},                  // no group mark without digits before it
        {"5", "0G000", "0.005"},
        {"0", "999", "0"},
        {"2.675", "0D00", "2,68"},            // halves away from zero
        {"-2.675", "0D00", "-2,68"},
        {"0.004", "0D00", "0,00"},
        {"1234567", "9G990", "######"},       // more digits than the mask holds
        {"1.5", "FM990D99", "1,5"},           // fill mode drops trailing zeros of 9 places
        {"1234.5", "", "1234,5"},             // no mask: the plain number
        {"20.000", "", "20"},
        {"-0.25", "", "-0,25"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.mascara);
        EXPECT_EQ(formataNumero(QString::fromLatin1(c.numero), QString::fromLatin1(c.mascara)),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_THROW(formataNumero(QStringLiteral("1"), QStringLiteral("9X9")), MascaraInvalida);
    EXPECT_THROW(formataNumero(QStringLiteral("1"), QStringLiteral("9D9G9")), MascaraInvalida);
}

TEST(EtiquetaRulesTest, DateMasks) {
    const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(formataData(QDate(2026, 3, 5), QStringLiteral("DD/MM/YYYY")), QStringLiteral("05/03/2026"));
    EXPECT_EQ(formataData(t, QStringLiteral("yyyy-mm-dd hh24:mi:ss")), QStringLiteral("2026-03-05 14:07:09"));
    EXPECT_EQ(formataData(t, QStringLiteral("DD.MM.YY")), QStringLiteral("05.03.26"));
    EXPECT_EQ(formataData(t, QStringLiteral("\"Val.\" DD/MM")), QStringLiteral("Val. 05/03"));
    EXPECT_EQ(formataData(t, QString()), QStringLiteral("05/03/2026"));
    EXPECT_THROW(formataData(t, QStringLiteral("DAY")), MascaraInvalida);
}

TEST(EtiquetaRulesTest, FieldTexts) {
    const Campo fixo{1, QStringLiteral("F"), QString(), 3, QStringLiteral("PROD:")};
    EXPECT_EQ(textoCampo(fixo, QVariant(), db::FieldType::Unknown), QStringLiteral("PRO"));  // cut to its width
    const Campo vazio{1, QStringLiteral("F"), QString(), 4, QString()};
    EXPECT_EQ(textoCampo(vazio, QVariant(), db::FieldType::Unknown), QStringLiteral("    "));
    const Campo valor{1, QStringLiteral("V"), QStringLiteral("9G990D99"), 10, QStringLiteral("PESO")};
    EXPECT_EQ(textoCampo(valor, QStringLiteral("1234.5"), db::FieldType::Float), QStringLiteral("1.234,50  "));
    EXPECT_EQ(textoCampo(valor, 1234.5, db::FieldType::Float), QStringLiteral("1.234,50  "));
    // a null value keeps its place
    EXPECT_EQ(textoCampo(valor, QVariant(), db::FieldType::Float), QString(10, u' '));
    EXPECT_EQ(textoCampo(valor, QVariant(), db::FieldType::Text), QString(10, u' '));
    const Campo texto{1, QStringLiteral("V"), QString(), 5, QStringLiteral("DESCRICAO")};
    EXPECT_EQ(textoCampo(texto, QStringLiteral("abc"), db::FieldType::Text), QStringLiteral("abc  "));
    // types labels do not print are left out
    EXPECT_FALSE(textoCampo(texto, true, db::FieldType::Boolean).has_value());
    EXPECT_FALSE(textoCampo(texto, QByteArray("x"), db::FieldType::Bytes).has_value());
}

TEST(EtiquetaRulesTest, LinesByRecord) {
    // record 1: two fixed fields of widths 5 and 3; record 2: one value
    const QStringList linhas = montaLinhas({{1, rpad(QStringLiteral("AB"), 5)},
                                            {1, rpad(QStringLiteral("CD"), 3)},
                                            {2, rpad(QStringLiteral("  Bacon"), 10)}});
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("AB   CD"), QStringLiteral("Bacon")}));
    // a null between two values keeps the later one in its column
    EXPECT_EQ(montaLinhas({{1, QStringLiteral("A  ")}, {1, QStringLiteral("   ")}, {1, QStringLiteral("B")}}),
              QStringList{QStringLiteral("A     B")});
    // no fields: one empty line
    EXPECT_EQ(montaLinhas({}), QStringList{QString()});
}

TEST(EtiquetaRulesTest, FileIsWindows1252WithCrLf) {
    const QByteArray b = arquivoEtiqueta({QStringLiteral("Ação 5€"), QStringLiteral("日x")});
    EXPECT_EQ(b, QByteArray("A\xE7\xE3o 5\x80\r\n?x\r\n"));
}

}  // namespace
}  // namespace pp::etiqueta

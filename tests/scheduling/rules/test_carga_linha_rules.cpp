// Day loads against a line's capacity: the figures and colours, the
// warning before a move, the values a user types, and the one statement
// that reads the loads of a period (weekday, date exception, cancelled
// orders left out).
#include <gtest/gtest.h>

#include "core/display_format.h"
#include "scheduling/rules/carga_linha_rules.h"
#include "support/test_database.h"

using namespace pp;
using namespace pp::carga_linha;

namespace {

// Checks how a day's load is rated, shown and tested for overload, how a typed capacity is parsed,
// and how loads are read from the database. carga() builds a day in memory, so all but the last
// test run without a database. An empty capacity means the day has none, which is different from a
// capacity of 0. The display language is shared state that decides the separators for both
// formatting and parsing, so the tests that depend on it set language 1 first and put it back
// after trying language 3.
CargaDia carga(double quantidade, std::optional<double> capacidade, const QString& unidade = QStringLiteral("kg")) {
    CargaDia c;
    c.quantidade = quantidade;
    c.capacidade = capacidade;
    c.unidade = unidade;
    return c;
}

// The level follows the exact ratio and not the rounded percentage: 36001 / 40000 is 90.0025 %,
// shown as 90 % but already Alerta. Alerta runs from just above 90 % up to and including 100 %.
// With capacity 0 there is no ratio to show, so the text drops the percentage and any planned
// quantity counts as Excesso.
TEST(CargaLinha, LevelTextAndColourByLoad) {
    setDisplayLanguage(1);
    struct Caso {
        const char* nome;
        double quantidade;
        std::optional<double> capacidade;
        Nivel nivel;
        const char* texto;
    } const casos[] = {
        {"no capacity", 500, std::nullopt, Nivel::SemCapacidade, ""},
        {"under", 20000, 40000, Nivel::Normal, "20.000 / 40.000 kg · 50 %"},
        {"exactly 90 %", 36000, 40000, Nivel::Normal, "36.000 / 40.000 kg · 90 %"},
        {"just above 90 %", 36001, 40000, Nivel::Alerta, "36.001 / 40.000 kg · 90 %"},
        {"exactly 100 %", 40000, 40000, Nivel::Alerta, "40.000 / 40.000 kg · 100 %"},
        {"over", 42300, 40000, Nivel::Excesso, "42.300 / 40.000 kg · 106 %"},
        {"decimals", 1250.5, 1000, Nivel::Excesso, "1.250,5 / 1.000 kg · 125 %"},
        {"capacity 0, nothing planned", 0, 0, Nivel::Normal, "0 / 0 kg"},
        {"capacity 0, something planned", 10, 0, Nivel::Excesso, "10 / 0 kg"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const CargaDia d = carga(c.quantidade, c.capacidade);
        EXPECT_EQ(nivel(d), c.nivel);
        EXPECT_EQ(textoCarga(d).toStdString(), c.texto);
        // A day without capacity gets an invalid colour, meaning none; the other levels must have
        // a real one.
        EXPECT_EQ(corNivel(c.nivel).isValid(), c.nivel != Nivel::SemCapacidade);
    }
    EXPECT_NE(corNivel(Nivel::Alerta), corNivel(Nivel::Excesso));
    EXPECT_NE(corNivel(Nivel::Normal), corNivel(Nivel::Alerta));
    // English separators
    setDisplayLanguage(3);
    EXPECT_EQ(textoCarga(carga(42300, 40000)).toStdString(), "42,300 / 40,000 kg · 106 %");
    // The language outlives this test, so it is put back for whatever runs next.
    setDisplayLanguage(1);
}

TEST(CargaLinha, OverloadIsAskedOnlyForDaysAMovePutsAboveCapacity) {
    setDisplayLanguage(1);
    const QDate seg(2026, 3, 2), ter(2026, 3, 3), qua(2026, 3, 4);
    Cargas cargas;
    // Starting point for all the moves below: Monday 90 of 100, Tuesday 80 of 100, Wednesday 500
    // with no capacity.
    cargas.insert(seg, carga(90, 100, QStringLiteral("cab")));
    cargas.insert(ter, carga(80, 100, QStringLiteral("cab")));
    cargas.insert(qua, carga(500, std::nullopt));

    // 30 heads Monday -> Tuesday: Tuesday goes to 110 %
    QList<Sobrecarga> s = avaliaSobrecarga(cargas, {{seg, ter, 30, false}});
    // A move holds the source day, the target day, the quantity and whether the order is
    // cancelled.
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].dia, ter);
    EXPECT_EQ(s[0].antes.quantidade, 80);
    EXPECT_EQ(s[0].depois.quantidade, 110);
    const QString pergunta = perguntaSobrecarga(s);
    EXPECT_TRUE(pergunta.contains("03/03/2026")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("80 / 100 cab · 80 %")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("110 / 100 cab · 110 %")) << pergunta.toStdString();

    // within capacity, to a day without capacity, a cancelled order, a day
    // already over that gets lighter: nothing to ask
    EXPECT_TRUE(avaliaSobrecarga(cargas, {{seg, ter, 20, false}}).isEmpty());
    // Wednesday would reach 590, but without a capacity there is nothing to exceed.
    EXPECT_TRUE(avaliaSobrecarga(cargas, {{seg, qua, 90, false}}).isEmpty());
    // A cancelled order does not count in the load, so moving it changes neither day.
    EXPECT_TRUE(avaliaSobrecarga(cargas, {{seg, ter, 30, true}}).isEmpty());
    // Works on a copy so that the later checks still start from Monday at 90.
    Cargas cheio = cargas;
    cheio[seg].quantidade = 150;
    // Monday drops from 150 to 140, still above 100 but lighter than before, and Tuesday reaches
    // just 90.
    EXPECT_TRUE(avaliaSobrecarga(cheio, {{seg, ter, 10, false}}).isEmpty());
    // several orders together: their sum counts, each day once
    s = avaliaSobrecarga(cargas, {{seg, ter, 15, false}, {seg, ter, 15, false}, {qua, seg, 40, false}});
    ASSERT_EQ(s.size(), 1) << "Monday back at 90 - 30 + 40 = 100 %, not above";
    EXPECT_EQ(s[0].dia, ter);
    // Five more heads than in the previous call bring Monday to 90 - 30 + 45 = 105, so both days
    // are now over.
    s = avaliaSobrecarga(cargas, {{seg, ter, 15, false}, {seg, ter, 15, false}, {qua, seg, 45, false}});
    ASSERT_EQ(s.size(), 2);
    // The result is in date order: Monday comes first although its incoming move is the last in
    // the list.
    EXPECT_EQ(s[0].dia, seg);
    EXPECT_EQ(s[0].depois.quantidade, 105);
    EXPECT_EQ(s[1].dia, ter);
}

// Blank text is accepted as "no capacity", while "0" is a real capacity of zero. In language 1 the
// comma is the decimal separator and a dot is refused, so "1.250" cannot be misread as 1.25.
// Signs, exponents and digits outside 0-9 are refused too.
TEST(CargaLinha, TypedCapacity) {
    setDisplayLanguage(1);
    struct Caso {
        const char* texto;
        bool ok;
        std::optional<double> valor;
    } const casos[] = {
        {"", true, std::nullopt},       {"   ", true, std::nullopt},
        {"40000", true, 40000},         {"0", true, 0},
        {"1250,5", true, 1250.5},       {"1.250", false, std::nullopt},
        {"-5", false, std::nullopt},    {"12a", false, std::nullopt},
        {"1,2,3", false, std::nullopt}, {",", false, std::nullopt},
        {"1e5", false, std::nullopt},   {"٣", false, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const ValorCapacidade v = leCapacidade(QString::fromUtf8(c.texto));
        EXPECT_EQ(v.ok, c.ok);
        // Blank and refused texts both leave the value empty, so a caller has to look at `ok` to
        // tell them apart.
        EXPECT_EQ(v.valor, c.valor);
        EXPECT_EQ(v.erro.isEmpty(), c.ok);
    }
    setDisplayLanguage(3);
    // Language 3 reverses the separators: the dot is now the decimal one and the comma is refused.
    EXPECT_EQ(leCapacidade("1250.5").valor, 1250.5);
    EXPECT_FALSE(leCapacidade("1250,5").ok);
    setDisplayLanguage(1);
}

TEST(CargaLinha, LoadsOfAPeriodInOneStatement) {
    test::TestDb db;
    auto a = db.admin();
    // A line of its own keeps the demo orders out of the sums.
    const long long linha = a->scalar(
                                 "INSERT INTO norda_pcp.linha_producao (codigo_empresa, descricao, tipo_processo)"
                                 " VALUES (1, 'Linha de carga', 'D') RETURNING id_linha_producao")
                                .toLongLong();
    // Monday 2026-03-02 .. Sunday 2026-03-08
    a->exec(
        "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao, operacao,"
        " data_programacao, quantidade, id_linha_producao)"
        " VALUES (870001, 1, 'A', 'P', 'a', 'P', timestamp '2026-03-02 00:00', 30, :l),"
        "        (870002, 1, 'C', 'P', 'b', 'P', timestamp '2026-03-02 08:30', 45.5, :l),"
        "        (870003, 1, 'X', 'P', 'cancelada', 'P', timestamp '2026-03-02 00:00', 1000, :l),"
        "        (870004, 1, 'P', 'P', 'c', 'P', timestamp '2026-03-04 00:00', 70, :l),"
        "        (870005, 1, 'A', 'P', 'fora', 'P', timestamp '2026-03-09 00:00', 70, :l)",
        {{"l", linha}});
    // A row is keyed either by weekday (here 1 Monday, 3 Wednesday, 5 Friday) or by a date.
    // Wednesday and Friday get both kinds, to show which one wins.
    a->exec(
        "INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, dia_semana, data, capacidade,"
        " unidade) VALUES (1, :l, 1, NULL, 100, 'cab'), (1, :l, 3, NULL, 100, 'cab'),"
        " (1, :l, NULL, DATE '2026-03-04', 50, 'cab'), (1, :l, 5, NULL, 10, 'cab'),"
        " (1, :l, NULL, DATE '2026-03-06', NULL, 'cab')",
        {{"l", linha}});
    auto s = db.connect();
    const Cargas c = leCargas(*s, linha, QDate(2026, 3, 2), QDate(2026, 3, 8));
    // Both ends of the period are included, and a day has an entry even with no orders and no
    // capacity.
    ASSERT_EQ(c.size(), 7);
    // 30 + 45.5: the order at 08:30 falls on the same day as the one at midnight, so the time part
    // must not split the sum.
    EXPECT_DOUBLE_EQ(c[QDate(2026, 3, 2)].quantidade, 75.5) << "cancelled order left out";
    EXPECT_EQ(c[QDate(2026, 3, 2)].capacidade, 100.0);
    EXPECT_EQ(c[QDate(2026, 3, 2)].unidade, "cab");
    EXPECT_EQ(c[QDate(2026, 3, 3)].capacidade, std::nullopt) << "no row for Tuesday";
    EXPECT_EQ(c[QDate(2026, 3, 4)].capacidade, 50.0) << "the date's row overrides the weekday";
    // 70 against the date's 50 is over; against the weekday's 100 it would be Normal.
    EXPECT_EQ(nivel(c[QDate(2026, 3, 4)]), Nivel::Excesso);
    EXPECT_EQ(c[QDate(2026, 3, 6)].capacidade, std::nullopt) << "a date row without capacity: none that day";
    // Sunday has no orders, and the one on 9 March lies just outside the period.
    EXPECT_EQ(c[QDate(2026, 3, 8)].quantidade, 0);
    EXPECT_TRUE(algumaCapacidade(c));
    EXPECT_FALSE(algumaCapacidade(leCargas(*s, 1LL << 40, QDate(2026, 3, 2), QDate(2026, 3, 8))));
}

}  // namespace

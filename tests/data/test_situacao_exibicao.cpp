/*
 * Holds the status text shown for an order to one table of cases, in both its client and its SQL
 * form. The first test compares the client function with the expected texts; the second compares
 * the SQL function with the client function, so the SQL is tied to the table only through the
 * first. The last test covers the separate entry and exit states of production control.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariant>

#include "data/pacotes.h"
#include "data/situacao_exibicao.h"
#include "support/test_database.h"

using namespace pp;
using namespace pp::data;

namespace {
// The table fills this struct by position, so a field inserted in the middle would shift the
// values of every row.
struct Caso {
    RegraSituacao regra;
    bool encerrada;
    // This flag only says whether a closing date exists. Date and user are both needed to count as
    // closed: with SUPERVISOR the answer is "Fechada", with no user it stays "Encerrada".
    bool dataFechamento;
    QString usuarioFechamento;
    // This text is often the answer itself, but the rule may replace it: "Finalizada" with history
    // "P" becomes "Desativada" for industrialised orders and stays "Finalizada" for the others.
    QString servidor;
    // The same letter can count differently under each rule: "Iniciada" with "S" is "Ativa" for
    // industrialised orders but "Programada" for the others.
    QString historico;
    QString esperado;
};

// The rules of the lists, case by case; both the client function and the
// SQL function of the list queries must give these answers.
const Caso kCasos[] = {
    // industrialised orders
    {RegraSituacao::Industrializada, true, false, "", "Encerrada", "P", "Encerrada"},
    {RegraSituacao::Industrializada, true, true, "SUPERVISOR", "Fechada", "P", "Fechada"},
    {RegraSituacao::Industrializada, true, true, "", "Encerrada", "P", "Encerrada"},  // no closing user: not closed
    {RegraSituacao::Industrializada, true, false, "", "Iniciada", "A", "Encerrada"},  // ending wins over history
    {RegraSituacao::Industrializada, false, true, "SUPERVISOR", "Iniciada", "", "Programada"},
    {RegraSituacao::Industrializada, false, false, "", "Iniciada", "A", "Ativa"},
    {RegraSituacao::Industrializada, false, false, "", "Iniciada", "E", "Ativa"},
    {RegraSituacao::Industrializada, false, false, "", "Iniciada", "S", "Ativa"},
    {RegraSituacao::Industrializada, false, false, "", "Iniciada", "P", "Programada"},
    {RegraSituacao::Industrializada, false, false, "", "Iniciada", "", "Programada"},
    {RegraSituacao::Industrializada, false, false, "", "Finalizada", "P", "Desativada"},
    {RegraSituacao::Industrializada, false, false, "", "Finalizada", "A", "Finalizada"},
    {RegraSituacao::Industrializada, false, false, "", "Ag.Aprovação", "", "Ag.Aprovação"},
    {RegraSituacao::Industrializada, false, false, "", "Cancelada", "", "Cancelada"},
    // the other orders
    {RegraSituacao::Ordinaria, false, false, "", "Iniciada", "", "Programada"},
    {RegraSituacao::Ordinaria, false, false, "", "Iniciada", "S", "Programada"},
    {RegraSituacao::Ordinaria, false, false, "", "Iniciada", "P", "Programada"},
    {RegraSituacao::Ordinaria, false, false, "", "Iniciada", "A", "Iniciada"},
    {RegraSituacao::Ordinaria, false, false, "", "Iniciada", "E", "Iniciada"},
    {RegraSituacao::Ordinaria, true, false, "", "Encerrada", "P", "Encerrada"},
    {RegraSituacao::Ordinaria, true, true, "SUPERVISOR", "Fechada", "P", "Fechada"},
    {RegraSituacao::Ordinaria, false, false, "", "Finalizada", "P", "Finalizada"},
};
}  // namespace

TEST(SituacaoExibicaoTest, ClientRuleCaseByCase) {
    for (const auto& c : kCasos) {
        // The date itself is arbitrary; what matters is whether the variant is null.
        const QVariant data = c.dataFechamento ? QVariant(QDateTime(QDate(2026, 1, 2), QTime(8, 0))) : QVariant();
        EstadoOrdem e;
        e.encerrada = c.encerrada;
        // An empty user becomes a null variant here, as a missing column value would arrive.
        e.fechada = ordemFechada(data, c.usuarioFechamento.isEmpty() ? QVariant() : QVariant(c.usuarioFechamento));
        e.situacaoServidor = c.servidor;
        e.situacaoHistorico = c.historico;
        EXPECT_EQ(situacaoExibicao(c.regra, e), c.esperado)
            << c.servidor.toStdString() << "/" << c.historico.toStdString();
    }
}

TEST(SituacaoExibicaoTest, ListSqlGivesTheClientsAnswer) {
    test::TestDb db;
    auto conn = db.connect();
    // The casts give each parameter a definite type, since a null carries none from which the
    // server could choose the function. The function name is put in with arg because an identifier
    // cannot be a bound parameter.
    const QString sql = QStringLiteral(
                            "SELECT %1(:industrializada, :encerramento::timestamp, :fechamento::timestamp,"
                            " :usuario::varchar, :servidor::varchar, :historico::varchar)")
                            .arg(pacotes::SituacaoExibicao);
    for (const auto& c : kCasos) {
        const QDateTime dia(QDate(2026, 1, 2), QTime(8, 0));
        // Dates are sent as a value or null according to the flags. The user goes as it stands,
        // even when empty, so the SQL function must treat empty text as no closing user.
        const QVariant sqlAnswer =
            conn->scalar(sql, {{"industrializada", c.regra == RegraSituacao::Industrializada ? 1 : 0},
                               {"encerramento", c.encerrada ? QVariant(dia) : QVariant()},
                               {"fechamento", c.dataFechamento ? QVariant(dia.addDays(1)) : QVariant()},
                               {"usuario", c.usuarioFechamento},
                               {"servidor", c.servidor},
                               {"historico", c.historico}});
        // The values follow the member order of EstadoOrdem. The closed flag is worked out here
        // from date and user, without ordemFechada.
        EstadoOrdem e{c.encerrada, c.dataFechamento && !c.usuarioFechamento.isEmpty(), c.servidor, c.historico};
        EXPECT_EQ(sqlAnswer.toString(), situacaoExibicao(c.regra, e))
            << c.servidor.toStdString() << "/" << c.historico.toStdString();
    }
}

TEST(SituacaoExibicaoTest, ProductionControlStates) {
    // With "W" the result is "A" for entry and exit alike, even though the entry call passes a
    // history letter.
    EXPECT_EQ(estadoEntrada("W", "A"), "A");
    EXPECT_EQ(estadoSaida("W", ""), "A");
    EXPECT_EQ(estadoEntrada("A", "A"), "I");
    EXPECT_EQ(estadoEntrada("A", "E"), "I");
    // For an order in "A", entry is "F" after "S" or "P", and "I" after "A" or "E".
    EXPECT_EQ(estadoEntrada("A", "S"), "F");
    EXPECT_EQ(estadoEntrada("A", "P"), "F");
    EXPECT_EQ(estadoSaida("A", "A"), "I");
    EXPECT_EQ(estadoSaida("A", "S"), "I");
    // Exit mirrors entry here: "E" gives "F", while "S" keeps it at "I".
    EXPECT_EQ(estadoSaida("A", "E"), "F");
    EXPECT_EQ(estadoSaida("C", ""), "F");
}

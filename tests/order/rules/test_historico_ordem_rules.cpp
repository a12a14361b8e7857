// The history of an order as the commands write it: one row per followed
// value that changed, with the action, the session user and the reason
// given, in the command's own transaction.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>
#include <string>

#include "order/rules/encerramento_ordem.h"
#include "order/rules/historico_ordem_rules.h"
#include "order/rules/liberacao_ordem.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/installation_settings.h"
#include "platform/transaction.h"
#include "support/ordens_teste.h"
#include "support/test_database.h"
#include "webhooks/local_receiver.h"

namespace pp::historico_ordem {
namespace {

// ---------------------------------------------------------------- states compared

TEST(HistoricoOrdemAlteracoes, OneRowPerChangedValue) {
    // A state holds one slot per followed field, in the order of campos(), so its length must
    // match that list.
    const int nCampos = campos().size();
    // Fields not named here stay null. A name has to exist in campos(), since indexOf gives -1 for
    // an unknown one and that is no valid slot.
    auto valores = [&](std::initializer_list<std::pair<const char*, QVariant>> v) {
        Valores l(nCampos);
        for (const auto& [campo, valor] : v) l[campos().indexOf(QString::fromLatin1(campo))] = valor;
        return l;
    };
    // Midnight makes the stored text predictable: the date prints as "2026-03-02 00:00:00".
    const QDateTime dia(QDate(2026, 3, 2), QTime(0, 0));
    const Valores base = valores({{"DATA_PROGRAMACAO", dia},
                                  {"ID_LINHA_PRODUCAO", 7LL},
                                  {"QUANTIDADE", 100.0},
                                  {"SITUACAO", QStringLiteral("A")},
                                  {"LIBERADO", 0LL}});
    struct Caso {
        const char* nome;
        // Both states map an order id to its values, so an id found on one side only stands for a
        // new order or one that is gone.
        Estado antes, depois;
        QStringList esperado;  // campo|anterior|novo
    };
    Valores moved = base;
    // The slots are addressed by position: 0 is DATA_PROGRAMACAO and 2 is QUANTIDADE, as the
    // expected rows of "two values" show. Reordering campos() means changing these indexes.
    moved[0] = dia.addDays(2);
    moved[2] = 250.5;
    Valores zeroToNull = base;
    zeroToNull[4] = QVariant();  // 0 and null are the same value
    // The new order sets five values but expects four rows: its LIBERADO is 0, which equals the
    // null it starts from, so it counts as unchanged.
    const QList<Caso> casos = {
        {"nothing changed", {{1, base}}, {{1, base}}, {}},
        {"0 against null", {{1, base}}, {{1, zeroToNull}}, {}},
        {"two values", {{1, base}}, {{1, moved}},
         {"DATA_PROGRAMACAO|2026-03-02 00:00:00|2026-03-04 00:00:00", "QUANTIDADE|100|250.5"}},
        {"a new order starts from nothing", {}, {{5, base}},
         {"DATA_PROGRAMACAO||2026-03-02 00:00:00", "ID_LINHA_PRODUCAO||7", "QUANTIDADE||100", "SITUACAO||A"}},
        {"an order gone writes nothing", {{1, base}}, {}, {}},
    };
    for (const Caso& c : casos) {
        QStringList obtido;
        for (const AlteracaoOrdem& a : alteracoes(c.antes, c.depois, QStringLiteral("COPIA"), QStringLiteral("m"))) {
            // Null becomes an empty text between the bars, and whole numbers lose their decimals:
            // 100.0 reads "100" while 250.5 stays "250.5".
            obtido << a.campo + u'|' + textoHistorico(a.valorAnterior).toString() + u'|' +
                          textoHistorico(a.valorNovo).toString();
            EXPECT_EQ(a.acao, "COPIA");
            EXPECT_EQ(a.motivo, "m");
        }
        // Comparing the joined rows also fixes their order, which follows campos().
        EXPECT_EQ(obtido.join(u';').toStdString(), c.esperado.join(u';').toStdString()) << c.nome;
    }
}

// ---------------------------------------------------------------- the commands

class HistoricoComandosTest : public ::testing::Test {
protected:
    // The declaration order matters: admin is initialised from testDb, so testDb has to come
    // first.
    test::TestDb testDb;
    db::ConnectionPtr admin = testDb.admin();
    db::Database sessao{QStringLiteral("Data_Base")};
    // The installation settings are shared by the whole process. This copy is taken when the
    // fixture is built, before SetUp replaces them, and TearDown puts it back.
    InstallationSettings anterior = InstallationSettings::get();

    void SetUp() override {
        InstallationSettings s;
        s.rolePassword = test::ClusterSettings::get().rolePassword;
        // Short time limits keep a webhook call that gets no answer from holding up the tests.
        s.webhookConnectTimeoutSeconds = 3;
        s.webhookTimeoutSeconds = 5;
        InstallationSettings::set(s);
        // This session user is the name expected at the end of each history row.
        const QString usuario = QStringLiteral("PLANEJADOR");
        sessao.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + testDb.serverName(),
                          QStringLiteral("USER NAME=") + usuario,
                          QStringLiteral("PASSWORD=") + test::ClusterSettings::get().password(usuario),
                          QStringLiteral("DEFAULT COMPANY=1")});
        // The session takes over a connection already opened on the test copy. It is separate from
        // admin, so admin sees only what the session has committed.
        sessao.attach(testDb.connect(usuario));
    }
    void TearDown() override { InstallationSettings::set(anterior); }

    // A line that ends on any date after production, reopens within 3 days
    // and closes in parts when `parcial`.
    long long linha(bool parcial = false) {
        // The `parcial` flag sets two things together, the type of the line here and the
        // permission to close in the update below.
        const long long l = test::criaLinhaTeste(*admin, parcial ? QStringLiteral("D") : QStringLiteral("I"));
        admin->exec("update norda_pcp.linha_producao set valida_data_encerramento_op = 'M', reabertura_producao = 3,"
                    " permite_fechar_op_elaboracao = :p where id_linha_producao = :l",
                    {{"p", parcial ? 1 : 0}, {"l", l}});
        return l;
    }
    long long ordem(long long l, bool liberado) {
        test::OrdemTeste o;
        o.linha = l;
        o.liberado = liberado;
        return test::criaOrdemTeste(*admin, o);
    }
    // The order's history rows in the order written: campo|anterior|novo|
    // acao|motivo|usuario; a timestamp of today reads "agora".
    // a time of today other than midnight reads "agora"
#define AGORA(c)                                                                                          \
    "CASE WHEN " c " like CAST(current_date AS text) || ' __:__:__'"                                      \
    " AND " c " <> CAST(current_date AS text) || ' 00:00:00' THEN 'agora' ELSE coalesce(" c ", '') END"
    std::string historico(long long id) const {
        // concat_ws skips null arguments, so nulls in the values and the reason are turned into
        // empty texts; otherwise the later columns would move to the left. Ordering by id gives
        // the order of writing.
        const db::Result r = admin->exec(
            "select concat_ws('|', campo, " AGORA("valor_anterior") ", " AGORA("valor_novo") ","
            "       acao, coalesce(motivo, ''), usuario)"
            "  from norda_pcp.historico_alteracao_pcp where id_tabela_pcp = :id order by id_historico_alteracao_pcp",
            {{"id", id}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l.join(u'\n').toStdString();
    }
#undef AGORA
    // Each call builds a new service, so nothing is carried from one step to the next except what
    // is in the database.
    encerramento_ordem::Servico encerramento() { return encerramento_ordem::Servico(sessao); }
    liberacao_ordem::Servico liberacao() { return liberacao_ordem::Servico(sessao.connection()); }
};

TEST_F(HistoricoComandosTest, ReleaseEndCloseReopenAndTheirUndos) {
    using encerramento_ordem::Tela;
    using liberacao_ordem::Acao;
    const long long id = ordem(linha(), false);
    // The end date is passed as a plain date, so it is stored at midnight and reads as a date,
    // while the closing time reads "agora".
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");

    struct Passo {
        const char* nome;
        // The command is stored and run later in the loop. It returns true when the step went as
        // expected, which is why the repeated release negates `alterado`.
        std::function<bool()> comando;
        QStringList linhas;  // the rows this step adds
    };
    // The steps build on each other: the order goes up through release, end and close, and comes
    // back down in the reverse order. Moving or removing one changes the state the next one starts
    // from.
    const QList<Passo> passos = {
        {"release", [&] { return liberacao().executa(double(id), Acao::Liberar, true, "E").alterado; },
         {"LIBERADO|0|1|LIBERACAO||PLANEJADOR"}},
        {"release again: already released", [&] { return !liberacao().executa(double(id), Acao::Liberar, true, "E").alterado; },
         {}},
        {"end with a reason",
         [&] { return encerramento().encerrar(double(id), QDate::currentDate(), Tela::Lista, "Rendimento baixo").feito; },
         {"SITUACAO|A|C|ENCERRAMENTO|Rendimento baixo|PLANEJADOR",
          "DATA_ENCERRAMENTO||" + hoje + "|ENCERRAMENTO|Rendimento baixo|PLANEJADOR"}},
        {"close", [&] { return encerramento().fechar(double(id)).feito; },
         {"DATA_FECHAMENTO||agora|FECHAMENTO||PLANEJADOR"}},
        {"reopen", [&] { return encerramento().reabrir(double(id)).feito; },
         {"DATA_FECHAMENTO|agora||REABERTURA||PLANEJADOR"}},
        {"reactivate", [&] { return encerramento().reativar(double(id)).feito; },
         {"SITUACAO|C|A|REATIVACAO||PLANEJADOR", "DATA_ENCERRAMENTO|" + hoje + "||REATIVACAO||PLANEJADOR"}},
        {"undo the release", [&] { return liberacao().executa(double(id), Acao::Desfazer, true, "E").alterado; },
         {"LIBERADO|1|0|ESTORNO_LIBERACAO||PLANEJADOR"}},
    };
    QStringList esperado;
    for (const Passo& p : passos) {
        // A failed step ends the test, because the later ones would start from the wrong state.
        ASSERT_TRUE(p.comando()) << p.nome;
        esperado << p.linhas;
        // The expected rows pile up, so each step also proves that the earlier rows were neither
        // changed nor removed.
        EXPECT_EQ(historico(id), esperado.join(u'\n').toStdString()) << p.nome;
    }
}

TEST_F(HistoricoComandosTest, PartialClosureAddedAndDeleted) {
    const long long id = ordem(linha(true), true);
    // 31 March of next year is a month end that always lies in the future, whatever day the test
    // runs.
    const QDate fimMes(QDate::currentDate().year() + 1, 3, 31);
    // Receives the id of the new closure, which the deletion below needs.
    double enc = 0;
    const encerramento_ordem::Resultado r =
        encerramento().inserirEncerramentoParcial(double(id), QStringLiteral("E"), fimMes, &enc);
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    const QString dia = fimMes.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
    EXPECT_EQ(historico(id), ("ENCERRAMENTO_PARCIAL||" + dia + "|ENCERRAMENTO_PARCIAL||PLANEJADOR").toStdString());
    ASSERT_TRUE(encerramento().excluirEncerramento(enc).feito);
    // Deleting the closure keeps its first row and adds a second with the date moved from the new
    // value to the previous one.
    EXPECT_EQ(historico(id), ("ENCERRAMENTO_PARCIAL||" + dia + "|ENCERRAMENTO_PARCIAL||PLANEJADOR\n" +
                              "ENCERRAMENTO_PARCIAL|" + dia + "||EXCLUSAO_ENC_PARCIAL||PLANEJADOR")
                                 .toStdString());
}

TEST_F(HistoricoComandosTest, RolledBackCommandLeavesNoRow) {
    const long long id = ordem(linha(), true);
    // The order is ended directly in the table, not by the command, so its history is still empty
    // when the closing starts.
    admin->exec("update norda_pcp.tabela_pcp set situacao = 'C', data_encerramento = current_date"
                " where id_tabela_pcp = :id",
                {{"id", id}});
    // the receiver refuses the closing's document: the closing rolls back whole
    test::LocalReceiver receptor(test::LocalReceiver::answer(500, R"({"status":"ERRO","message":"Falha"})"));
    // admin is outside the session's transaction, so the session already sees this address when it
    // closes the order.
    admin->exec("update norda_mat.integracao_api set url = :url, usuario = 'integrador', senha = 'S3nha-teste'"
                " where upper(nome) = 'CALVETRAWEBHOOKS'",
                {{"url", QString::fromStdString(receptor.url())}});
    const encerramento_ordem::Resultado r = encerramento().fechar(double(id));
    ASSERT_FALSE(r.feito);
    // Read through admin, so this is the committed state and not the session's own view.
    EXPECT_TRUE(admin->scalar("select data_fechamento from norda_pcp.tabela_pcp where id_tabela_pcp = :id",
                              {{"id", id}})
                    .isNull());
    EXPECT_EQ(historico(id), "");

    // and a command's rows leave with its transaction when it is not committed
    {
        // The scope is never committed, so leaving the block rolls back the update and its history
        // row together.
        db::TransactionScope scope(sessao.connection());
        // The record must be built before the update, since it supplies the earlier state that
        // grava compares with the current one.
        Registro registro(sessao.connection(), {id});
        sessao.connection().exec("update norda_pcp.tabela_pcp set quantidade = 42 where id_tabela_pcp = :id",
                                 {{"id", id}});
        // Only the quantity changed, so one row is written.
        EXPECT_EQ(registro.grava(QStringLiteral("GRAVACAO")), 1);
    }
    EXPECT_EQ(historico(id), "");
}

}  // namespace
}  // namespace pp::historico_ordem

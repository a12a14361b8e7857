// Reloading the planner with its day loads on the large data set, with a
// capacity for every line: the list statement, the loads statement, the
// dataset, the planner's layout and loads, against the same two statements
// run alone through libpq; then 50 selected cards moved at once (one
// transaction, with their history rows) and undone.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and pp_perf (db/perf/generate.sh, 200,000 orders; generated when missing).
// The line measured gets extra orders and every line its capacities inside a
// transaction that is rolled back before the move; the move and its undo
// commit, and their history rows are deleted: pp_perf is left as it was.
#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTabWidget>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/bench_support.h"
#include "core/dataset.h"
#include "core/messages.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/rules/capacidade_linha_sql.h"
#include "scheduling/rules/lista_ordens_sql.h"
#include "scheduling/week_planner.h"

using namespace pp;

namespace {

// Nine measured runs; the loop starts at -1, so ten take place. With an odd number of samples the
// median is one of the times measured.
constexpr int kRuns = 9;
// The window is filled up to this count and never trimmed: a line that already has more orders is
// measured with all of them.
constexpr int kOrdensNaJanela = 2000;
// An upper limit. When fewer cards qualify, fewer are moved, and the final check compares against
// the number really selected.
constexpr int kCartoesMovidos = 50;
constexpr long long kLinha = 1001;
const char* const kBanco = "pp_perf";

// Goes on through the overload question (capacity is advice).
class Prosseguir : public Messages {
public:
    // Answering here without opening a window matters because the run is unattended: a modal
    // question would wait for ever, and that wait would also fall inside the timed move.
    MsgResult show(const QString&, const QString&, MsgIcon, MsgButtons, QWidget*) override {
        ++perguntas;
        return MsgResult::Yes;
    }
    int execDialog(QDialog*) override { return 0; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    int perguntas = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // This has to precede QApplication, whose constructor loads the platform plugin. A value
    // already set in the environment is kept, so the run can still be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    // Exit code 2 means that the benchmark could not run, 1 that it ran and missed a target or a
    // check, and 0 that everything held.
    if (!cluster) return 2;
    if (!bench::garanteBancoPerf(*cluster, kBanco)) return 2;
    Prosseguir mensagens;
    Messages::install(&mensagens);

    int status = 0;
    try {
        // The administrator's session serves only to look up the line's company, which the
        // planner's session needs as an argument. The variable is then given that second
        // connection, and all the timed work runs on it.
        auto con = cluster->admin(kBanco);
        const int empresa = static_cast<int>(
            con->scalar("SELECT codigo_empresa FROM norda_pcp.linha_producao WHERE id_linha_producao = :l",
                        {{"l", kLinha}})
                .toLongLong());
        con = cluster->planejador(kBanco, empresa);  // the planner's session, as the host hands it over
        // The setup stays uncommitted, so only this connection sees it. The form and the bare
        // statements must therefore both use this connection, or they would read different rows.
        con->begin();
        const QDate base = QDate::currentDate();
        const long long naJanela = con->scalar(
                                          "SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_linha_producao = :l"
                                          " AND data_programacao BETWEEN CAST(:b AS date) - interval '1 month'"
                                          " AND CAST(:b AS date) + interval '1 month'",
                                          {{"l", kLinha}, {"b", base}})
                                       .toLongLong();
        if (naJanela < kOrdensNaJanela) {
            // Only the shortfall is inserted: with 500 orders in the window, 1,500 are added, with
            // ids 90000001 to 90001500. The remainder of g by 61 spreads them from 30 days before
            // the base date to 30 days after it. SQL arrays count from 1, so g = 1 takes element
            // 2, 'C', and g = 3 takes element 1, 'A'.
            con->exec(
                "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                " origem, descricao, operacao, data_programacao, id_familia, quantidade,"
                " id_linha_producao, liberado)"
                " SELECT 90000000 + g, l.codigo_empresa, (ARRAY['A','C','P'])[1 + g % 3], g, 'M',"
                "        'OP extra ' || g, 'P', CAST(:b AS date) - 30 + CAST(g % 61 AS integer), 3, 10 + g % 7,"
                "        l.id_linha_producao, g % 2"
                "   FROM generate_series(1, :n) g, norda_pcp.linha_producao l"
                "  WHERE l.id_linha_producao = :l",
                {{"b", base}, {"n", kOrdensNaJanela - naJanela}, {"l", kLinha}});
        }
        // a capacity for every line and weekday, and a date exception a week on
        con->exec(
            "INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, dia_semana, capacidade, "
            "unidade)"
            " SELECT l.codigo_empresa, l.id_linha_producao, d, 400, 'kg'"
            "   FROM norda_pcp.linha_producao l, generate_series(1, 7) d"
            "  WHERE NOT EXISTS (SELECT 1 FROM norda_pcp.capacidade_linha c"
            "                     WHERE c.id_linha_producao = l.id_linha_producao AND c.dia_semana = d)");
        // These rows carry a date instead of a weekday, and 100 instead of 400. NOT EXISTS passes
        // over a line that already has a row for that date.
        con->exec(
            "INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, data, capacidade, unidade)"
            " SELECT l.codigo_empresa, l.id_linha_producao, CAST(:b AS date) + 7, 100, 'kg'"
            "   FROM norda_pcp.linha_producao l"
            "  WHERE NOT EXISTS (SELECT 1 FROM norda_pcp.capacidade_linha c"
            "                     WHERE c.id_linha_producao = l.id_linha_producao AND c.data = CAST(:b AS date) + 7)",
            {{"b", base}});

        // Attached before the form exists, so that its queries run inside the open transaction.
        // Being declared first, the database is also destroyed after the form.
        db::Database database(QStringLiteral("Data_Base"));
        database.attach(con);
        TF_ProgramacaoOrdemProducao lista;
        lista.resize(1400, 800);
        lista.FormShow();
        // The row found in the dataset is used directly as the combo box index, so the combo must
        // list the rows of Q_Empresa in the same order.
        const int linha = lista.Q_Empresa->findRow("ID_LINHA_PRODUCAO", {kLinha});
        if (linha < 0) throw std::runtime_error("the line is not offered to the planner");
        lista.DBLookupComboBox1->setCurrentIndex(linha);
        if (lista.PageControl1->currentWidget() != lista.TabProgramada)
            lista.PageControl1->setCurrentWidget(lista.TabProgramada);
        // Without loads the planner would do less work than the two bare statements it is compared
        // with, and the ratio would look better than it is.
        if (!lista.DBPlanner2->mostraCargas()) throw std::runtime_error("the planner shows no loads");

        // Built only after the line and the tab are chosen, because it takes the parameters the
        // form has set by then. Both sides thus run the same statement with the same values.
        const bench::Consulta consulta(QString::fromUtf8(lista_ordens_sql::MainTable), lista.MainTable->params());
        db::Params pc;
        pc.set("ID_LINHA_PRODUCAO", kLinha);
        pc.set("DATA_INICIO", lista.DBPlanner2->primeiroDia());
        // Columns count from 0, so the last day is column dias() - 1: with 7 days shown, column 6.
        pc.set("DATA_FINAL", lista.DBPlanner2->diaDaColuna(lista.DBPlanner2->dias() - 1));
        const bench::Consulta cargas(QString::fromUtf8(capacidade_linha_sql::CargaPorDia), pc);

        std::vector<double> libpq, recarga;
        int linhas = 0;
        // Run -1 warms up both sides and is checked like the others, but its times are dropped.
        // Runs 0 to 8 are printed as 1 to 9.
        for (int run = -1; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            PGresult* res = consulta.executa(con->handle());
            PGresult* res2 = cargas.executa(con->handle());
            // The clock is read before the results are checked, so the time covers the two
            // statements and nothing else.
            const double a = t.nsecsElapsed() / 1e6;
            if (PQresultStatus(res) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(res));
            if (PQresultStatus(res2) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(res2));
            // Only the list statement gives the expected row count; it has to be read before
            // PQclear frees the result.
            linhas = PQntuples(res);
            PQclear(res);
            PQclear(res2);

            t.restart();
            lista.B_LocalizaClick();
            // Called explicitly so that the layout is finished before the clock is read.
            lista.DBPlanner2->atualizaLayout();
            const double b = t.nsecsElapsed() / 1e6;
            // Equal counts show that both sides loaded the same list; otherwise the ratio would
            // compare different amounts of work.
            if (lista.MainTable->recordCount() != linhas)
                throw std::runtime_error("the list did not load the statement's rows");
            if (run < 0) continue;
            libpq.push_back(a);
            recarga.push_back(b);
            std::printf("run %d: libpq %.1f ms, reload with loads %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(recarga);
        std::printf("line %lld: %d rows, %d planner cards, %d days with loads\n", kLinha, linhas,
                    lista.DBPlanner2->cartoes(), static_cast<int>(lista.DBPlanner2->cargas().size()));
        std::printf(
            "median: statements alone through libpq %.1f ms, planner reload with loads %.1f ms, ratio %.3f"
            " (target <= 1.1)\n",
            a, b, b / a);
        // With 20.0 ms for the statements, a reload of 21.8 ms gives 1.09 and passes, while 22.5
        // ms gives 1.125 and fails. The move is still measured after a miss.
        if (b / a > 1.1) status = 1;

        // The setup goes; 50 cards of the line's own orders are then
        // selected and moved one day on at once, which commits (a move is a
        // command of its own), and undone, which commits again; the history
        // rows both wrote are removed afterwards, so pp_perf stays as it was.
        con->rollback();
        // The form still holds the orders just rolled back. Without this reload, cards that no
        // longer exist in the database could be selected.
        lista.B_LocalizaClick();
        lista.DBPlanner2->atualizaLayout();
        QList<int> rows;
        // A card qualifies when TABELA_MAE is zero or null, it has a column, and the next day is
        // also on show. With 7 days, columns 0 to 5 qualify and column 6 does not.
        for (int r = 0; r < lista.MainTable->recordCount() && rows.size() < kCartoesMovidos; ++r)
            if (lista.MainTable->valueAt(r, "TABELA_MAE").toLongLong() == 0 &&
                lista.DBPlanner2->colunaDaLinha(r) >= 0 &&
                lista.DBPlanner2->colunaDaLinha(r) + 1 < lista.DBPlanner2->dias())
                rows.append(r);
        // A second session sees only committed rows, so the counts below also prove that the move
        // and the undo were committed.
        auto admin = cluster->admin(kBanco);
        // The highest id before the move separates old history from new; an empty table gives 0.
        // This relies on nobody else writing history during the run.
        const long long ultimo =
            admin->scalar("SELECT coalesce(max(id_historico_alteracao_pcp), 0) FROM norda_pcp.historico_alteracao_pcp")
                .toLongLong();
        QElapsedTimer t;
        t.start();
        lista.DBPlanner2ItensMove(rows, 1);
        const double mover = t.nsecsElapsed() / 1e6;
        // PostgreSQL keeps in xmin the transaction that wrote each row, so the distinct values
        // count the transactions. One commit for each of 50 cards would give 50 here instead of 1.
        const long long transacoes = admin
                                         ->scalar(
                                             "SELECT count(DISTINCT xmin::text) FROM norda_pcp.historico_alteracao_pcp"
                                             " WHERE id_historico_alteracao_pcp > :u AND acao = 'MOVER'",
                                             {{"u", ultimo}})
                                         .toLongLong();
        const long long movidas = admin
                                      ->scalar(
                                          "SELECT count(*) FROM norda_pcp.historico_alteracao_pcp"
                                          " WHERE id_historico_alteracao_pcp > :u AND acao = 'MOVER'",
                                          {{"u", ultimo}})
                                      .toLongLong();
        t.restart();
        lista.btnDesfazerMovimentoClick();
        const double desfazer = t.nsecsElapsed() / 1e6;
        const long long desfeitas = admin
                                        ->scalar(
                                            "SELECT count(*) FROM norda_pcp.historico_alteracao_pcp"
                                            " WHERE id_historico_alteracao_pcp > :u AND acao = 'DESFAZER'",
                                            {{"u", ultimo}})
                                        .toLongLong();
        // Filtering by id alone removes the rows of the move and of the undo together. It must
        // come after all three counts.
        admin->exec("DELETE FROM norda_pcp.historico_alteracao_pcp WHERE id_historico_alteracao_pcp > :u",
                    {{"u", ultimo}});
        std::printf(
            "moved %d selected cards in %.1f ms: %lld history rows written by %lld transaction(s);"
            " undone in %.1f ms (%lld rows)\n",
            static_cast<int>(rows.size()), mover, movidas, transacoes, desfazer, desfeitas);
        // For 50 cards this expects 50 rows moved, 1 transaction and 50 rows undone. If no card
        // qualified, the transaction count is 0 and the run fails instead of passing on nothing.
        if (movidas != rows.size() || transacoes != 1 || desfeitas != rows.size()) status = 1;
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    // The handler is a local of main, so it is uninstalled before it goes out of scope. The form,
    // declared inside the try block, is already destroyed by now.
    Messages::install(nullptr);
    return status;
}

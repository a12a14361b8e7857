// Opening the items of an order with 50 items (sales orders, customer orders
// and 1,000 production weighings on each, among a million on the large data
// set) into the items query and its grid grouped by process, against the
// same statement run alone through libpq. Then one item is saved as the
// order form saves it (the checks before the post, the apply, the stored
// produced quantity, the inputs and the audit) inside a transaction that is
// rolled back, and the tables that statement and that save read by a
// sequential scan are listed: none of the large ones may be.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the database of db/perf/generate.sh (pp_perf); when it is missing the
// benchmark runs the generator first.
#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/bench_support.h"
#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "framework/dataset_model.h"
#include "framework/grouped_grid_view.h"
#include "order/rules/itens_rules.h"
#include "order/rules/itens_sql.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/result.h"

using namespace pp;

namespace {

constexpr int kRuns = 9;
const char* const kBanco = "pp_perf";
// Tables of at least this many rows are large: none may be scanned.
constexpr long long kGrande = 10000;

// Tables this transaction read by a sequential scan, with their size.
std::vector<std::pair<std::string, long long>> varreduras(db::Connection& con) {
    const db::Result r = con.exec(QStringLiteral(
        "select x.schemaname || '.' || x.relname, coalesce(c.reltuples, 0)::bigint\n"
        "  from pg_stat_xact_user_tables x join pg_class c on c.oid = x.relid\n"
        " where x.seq_scan > 0 order by 2 desc"));
    std::vector<std::pair<std::string, long long>> l;
    for (int i = 0; i < r.rowCount(); ++i) l.emplace_back(r.value(i, 0).toString().toStdString(), r.value(i, 1).toLongLong());
    return l;
}

bool relataVarreduras(const char* oque, db::Connection& con) {
    bool grande = false;
    std::printf("%s: tables read by a sequential scan:", oque);
    const auto l = varreduras(con);
    if (l.empty()) std::printf(" none");
    for (const auto& [tabela, linhas] : l) {
        std::printf(" %s (%lld rows)", tabela.c_str(), linhas);
        if (linhas >= kGrande) grande = true;
    }
    std::printf("\n");
    return grande;
}


}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    if (!cluster) return 2;
    if (!bench::garanteBancoPerf(*cluster, kBanco)) return 2;

    int status = 0;
    try {
        auto con = cluster->planejador(kBanco, 2);
        db::Database database(QStringLiteral("Data_Base"));
        database.attach(con);
        const db::Result cab = con->exec(QStringLiteral(
            "select t.id_tabela_pcp, t.id_linha_producao, t.codigo_empresa, t.operacao, l.tipo_processo, t.situacao,\n"
            "       t.origem, coalesce(t.id_ordem_venda, 0), coalesce(t.lote_abate_etiqueta, 0), t.data_programacao,\n"
            "       t.liberado, coalesce(t.turno1, 0)\n"
            "  from norda_pcp.tabela_pcp t join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
            " where t.descricao = 'OP perf 50 itens'"));
        if (cab.rowCount() != 1) throw std::runtime_error("the 50-item order is missing: drop pp_perf and run again");
        itens::Cabecalho c;
        c.ordem = cab.value(0, 0).toLongLong();
        c.linha = cab.value(0, 1).toLongLong();
        c.empresa = cab.value(0, 2).toInt();
        c.operacao = cab.value(0, 3).toString();
        c.tipoProcesso = cab.value(0, 4).toString();
        c.situacao = cab.value(0, 5).toString();
        c.origem = cab.value(0, 6).toString();
        c.ordemVenda = cab.value(0, 7).toLongLong();
        c.loteAbateEtiqueta = cab.value(0, 8).toInt();
        c.dataProgramacao = cab.value(0, 9).toDateTime();
        c.liberado = cab.value(0, 10).toInt();
        c.turno[0] = cab.value(0, 11).toInt();

        // The items query as the order form opens it, under its grid grouped by process.
        UpdateSql upd;
        Dataset itens;
        itens.setSql(QString::fromUtf8(itens_sql::ItemTabelaPcp));
        upd.setInsertSql(QString::fromUtf8(itens_sql::ItemInsert));
        upd.setModifySql(QString::fromUtf8(itens_sql::ItemModify));
        upd.setDeleteSql(QString::fromUtf8(itens_sql::ItemDelete));
        itens.setUpdateObject(&upd);
        itens.setKeyFields(QStringLiteral("ID_ITEM_TABELA_PCP"));
        itens.afterOpen += [](Dataset& d) {
            for (const char* campo : {"QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA", "TOTAL_ALOCADO", "SALDO_CONTRATO"})
                if (Field* f = d.findField(QString::fromLatin1(campo))) f->setDisplayFormat(QStringLiteral(",0.000"));
        };
        const db::Params params{{QStringLiteral("ID_TABELA_PCP"), c.ordem},
                                {QStringLiteral("ID_LINHA_PRODUCAO"), c.linha},
                                {QStringLiteral("TIPO_ORDEM"), QVariant()},
                                {QStringLiteral("CODIGO_EMPRESA"), 0}};
        for (const auto& [nome, valor] : params.items()) itens.setParam(nome, valor);
        DatasetModel modelo(&itens);
        modelo.addColumn(QStringLiteral("DESCRICAO_PROCESSO"), QStringLiteral("Processo"), 140);
        modelo.addColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), 70);
        modelo.addColumn(QStringLiteral("NOME_PRODUTO"), QStringLiteral("Descrição"), 260);
        modelo.addColumn(QStringLiteral("ID_ORDEM_VENDA"), QStringLiteral("Ordem Venda"), 90);
        modelo.addColumn(QStringLiteral("TOTAL_ALOCADO"), QStringLiteral("Programado"), 90);
        modelo.addColumn(QStringLiteral("SALDO_CONTRATO"), QStringLiteral("A Programar"), 90);
        modelo.addColumn(QStringLiteral("QUANTIDADE_PRODUZIR"), QStringLiteral("Quantidade"), 90);
        GroupedDatasetModel agrupado(&modelo);
        agrupado.setShowFooters(false);
        agrupado.setShowTotal(false);
        agrupado.setGroupField(QStringLiteral("SEQUENCIA_PROCESSO"), QStringLiteral("Processo"),
                               QStringLiteral("DESCRICAO_PROCESSO"));

        const bench::Consulta consulta(QString::fromUtf8(itens_sql::ItemTabelaPcp), params);
        std::printf("query plan (EXPLAIN, top lines):\n");
        PGresult* plano = consulta.executa(con->handle(), "EXPLAIN (COSTS OFF) ");
        if (PQresultStatus(plano) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(plano));
        for (int r = 0; r < PQntuples(plano) && r < 60; ++r) std::printf("  %s\n", PQgetvalue(plano, r, 0));
        PQclear(plano);

        std::vector<double> libpq, abre;
        int linhas = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            const double a = consulta.mede(con->handle(), linhas);

            t.restart();
            itens.close();
            itens.open();
            const double b = t.nsecsElapsed() / 1e6;
            if (itens.recordCount() != linhas) throw std::runtime_error("the items query did not load the statement's rows");
            if (run < 0) continue;
            libpq.push_back(a);
            abre.push_back(b);
            std::printf("run %d: libpq %.2f ms, items %.2f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(abre);
        std::printf("order %lld: %d items in %d grid rows\n", c.ordem, linhas, agrupado.rowCount());
        std::printf("median: statement alone through libpq %.2f ms, items query and grid %.2f ms, ratio %.3f (target <= 1.3)\n",
                    a, b, b / a);
        if (b / a > 1.3) status = 1;

        // What opening reads, then what a save reads, each in its own
        // transaction that is rolled back.
        con->execScript(QStringLiteral("BEGIN"));
        itens.close();
        itens.open();
        if (relataVarreduras("opening the items", *con)) status = 1;
        con->execScript(QStringLiteral("ROLLBACK"));

        con->execScript(QStringLiteral("BEGIN"));
        QElapsedTimer t;
        t.start();
        itens.first();
        itens.edit();
        const QVariant anterior = itens.value(QStringLiteral("QUANTIDADE_PRODUZIR"));
        const QVariant registroAnterior = itens.value(QStringLiteral("REGISTRO_ROTULO"));
        itens.setValue(QStringLiteral("QUANTIDADE_PRODUZIR"), anterior.toDouble() + 1000);
        itens::Contexto ctx;
        ctx.cabecalho = c;
        ctx.item = itens::itemDaLinha(itens);
        ctx.quantidadeAnterior = anterior;
        const itens::Verificacao v = itens::verificaItem(*con, ctx);
        if (v.recusado()) throw std::runtime_error("the save was refused: " + v.recusa.toStdString());
        for (auto it = v.valores.cbegin(); it != v.valores.cend(); ++it)
            if (itens.findField(it.key())) itens.setValue(it.key(), it.value());
        itens.setValue(QStringLiteral("ID_ORDEM_VENDA_ITEM"), itens.value(QStringLiteral("ID_ORDEM_VENDA")));
        itens.post();
        itens.applyUpdates();
        itens::Item salvo = itens::itemDaLinha(itens);
        itens::aposGravarItem(*con, c, salvo, registroAnterior);
        std::printf("item save (checks, apply, inputs, audit): %.1f ms\n", t.nsecsElapsed() / 1e6);
        if (relataVarreduras("saving an item", *con)) status = 1;
        con->execScript(QStringLiteral("ROLLBACK"));
        itens.cancelUpdates();
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    return status;
}

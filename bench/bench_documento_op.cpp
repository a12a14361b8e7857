// Building the production order document of a large deboning order on the
// large data set: the document's statements, the conversion to JSON and the
// text, against the same statements run alone through libpq.
//
// The order (40 products, 20,000 lots, 10,000 weighings, 2,000 carcasses,
// 500 requisition items, 320 inputs) is committed, because the document
// reads on a connection of its own, and removed at the end. Needs the
// private cluster's settings (PP_SETTINGS, set by tools/bench.sh) and the
// database of db/perf/generate.sh (pp_perf), which is generated when missing.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/connection.h"
#include "platform/sql_params.h"
#include "webhooks/Webhooks_API_Ordem_Producao.h"
#include "webhooks/ordem_producao_sql.h"
#include "webhooks/resultado_json.h"

using namespace pp;

namespace {

// These are the measured runs; the loop starts at -1, so the statements and the document are each
// run ten times and nine times are kept.
constexpr int kRuns = 9;
const char* const kBanco = "pp_perf";
// The same number is written out in the SQL of kCria and kRemove, and the ids of the dependent
// rows are built from it. A new value must be changed in all of them together.
constexpr long long kOrdem = 95000001;
const QString kChave = QString::number(kOrdem);

// The large order: a deboning order of family 1 on the demo's deboning line.
const char* const kCria = R"SQL(
insert into norda_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material)
select 19000 + g, 'Corte Perf ' || g, 'KG', 'P' from generate_series(1, 40) g;
insert into norda_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_grupo,
  codigo_almoxarifado, movimentacao_producao)
select 29000 + g, 19000 + g, 'Corte Perf ' || g, 19000 + g,
       case when g <= 30 then 1 when g <= 35 then 2 else 3 end, 101, case when g % 10 = 0 then 'M' else 'A' end
  from generate_series(1, 40) g;
insert into norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, data_abertura,
  data_encerramento, data_programacao, id_familia, id_linha_producao)
values (95000001, 1, 'C', 'P', 'P', current_date - 3, current_date - 1 + time '17:00', current_date - 1, 1, 1);
insert into norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  id_processo, quantidade_produzida)
select 950000010 + g, 95000001, 1, 29000 + g, 3, 100 + g from generate_series(1, 40) g;
insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, peso, codigo_almoxarifado, sobra)
select 9500000000 + g, 1, 95000001, 950000010 + 1 + g % 40, 29000 + 1 + g % 40, case when g % 50 = 0 then 4 else 1 end,
       current_date - 1 + time '08:00' + g * interval '1 second', 18 + (g % 40) / 10.0, 101,
       case when g % 50 = 0 then 1 else 0 end
  from generate_series(1, 20000) g;
insert into norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_processo)
select 950000000 + g, 95000001, 1, 11001, 1 from generate_series(1, 4) g;
insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
  id_lote_entrada, data_movimento)
select 9500000000 + g, 950000000 + 1 + g % 4, g, 50 + g % 30, 11001,
       case when g % 100 = 0 then 9500000000 + g * 2 end, current_date - 1 + time '07:00'
  from generate_series(1, 10000) g;
insert into norda_pcp.quarteio (id_quarteio, id_tabela_pcp, estornado)
select 950000000 + g, 95000001, 0 from generate_series(1, 20) g;
insert into norda_pec.carcaca_pesagem (id_carcaca_pesagem, id_especie_gado, peso_banda_a, peso_banda_b,
  codigo_almoxarifado, id_quarteio)
select 9500000000 + g, 1 + g % 2, 110 + g % 9, 108 + g % 7, 103, 950000000 + 1 + g % 20
  from generate_series(1, 2000) g;
insert into norda_mat.requisicao (id_requisicao, codigo_empresa, id_tabela_pcp, tipo)
select 950000000 + g, 1, 95000001, 'M' from generate_series(1, 50) g;
insert into norda_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, codigo_almoxarifado,
  quantidade, quantidade_retirada)
select 9500000000 + g, 950000000 + 1 + g % 50, 3004 + g % 3, 102, 2, 1.5 + g % 4 from generate_series(1, 500) g;
insert into norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, especie,
  sequencial_produto, codigo_almoxarifado, consumo_real, descartar, insumo_rastreado)
select 9500000000 + g, 95000001, 3001 + g % 6, case when g % 6 < 3 then 'E' else 'I' end, 29000 + 1 + g % 40, 102,
       0.5 + g % 7, case when g % 17 = 0 then 1 else 0 end, 0
  from generate_series(1, 320) g;
)SQL";

// The order of the deletes matters. Weighings, carcasses and requisition items are found through
// their parent rows, so they go while those parents still exist, and weighings go before the lots
// they refer to. Products go before the materials they name. The ranges 29001 to 29040 and 19001
// to 19040 are the 40 rows kCria inserts. Without the order every delete matches nothing, so the
// script can also run first.
const char* const kRemove = R"SQL(
delete from norda_pec.pesagem_desossa where id_ordem_producao in
  (select id_ordem_producao from norda_pcp.ordem_producao where id_tabela_pcp = 95000001);
delete from norda_pec.carcaca_pesagem where id_quarteio in
  (select id_quarteio from norda_pcp.quarteio where id_tabela_pcp = 95000001);
delete from norda_pcp.quarteio where id_tabela_pcp = 95000001;
delete from norda_pcp.lote_entrada where id_tabela_pcp = 95000001;
delete from norda_mat.item_requisicao where id_requisicao in
  (select id_requisicao from norda_mat.requisicao where id_tabela_pcp = 95000001);
delete from norda_mat.requisicao where id_tabela_pcp = 95000001;
delete from norda_pcp.tabela_pcp where id_tabela_pcp = 95000001;
delete from norda_ven.produto where sequencial_produto between 29001 and 29040;
delete from norda_mat.material where codigo_material between 19001 and 19040;
)SQL";

// A statement ready for PQexecParams: the SQL after translation, and one text value for each name
// the translation returned, in the same order. Adding or reordering values apart from the SQL
// would bind them to the wrong parameters.
struct Comando {
    std::string sql;
    std::vector<std::string> valores;
};

// Translates the named parameters and fills in their values. TIPO_PROCESSO gets D and any other
// name gets the order's key, so a statement that gains a parameter of another meaning needs a case
// of its own here.
Comando comando(const QString& texto) {
    const db::TranslatedSql t = db::translateNamedParams(texto);
    Comando c;
    c.sql = t.sql.toStdString();
    for (const QString& nome : t.names)
        // the translation lower-cases the names
        c.valores.push_back(nome.compare(u"TIPO_PROCESSO", Qt::CaseInsensitive) == 0 ? std::string("D")
                                                                                    : kChave.toStdString());
    return c;
}

// Runs the command with an optional prefix, such as EXPLAIN, and returns a result that the caller
// must free with PQclear. Anything but a set of rows is turned into an exception, so callers need
// not check the status. The pointers passed to libpq point into the strings of c, which must live
// until the call returns.
PGresult* executa(PGconn* con, const Comando& c, const std::string& prefixo = std::string()) {
    // the values' texts as they are now (a moved command moves its strings)
    std::vector<const char*> ptrs;
    std::vector<Oid> tipos;  // typed as the database layer types them: the key int8, the text unknown
    for (const std::string& v : c.valores) {
        ptrs.push_back(v.c_str());
        // The type is chosen from the value itself: D gets 0, which leaves the type to the server,
        // and 95000001 gets 20, the OID of int8. Another text value would be declared int8 unless
        // this test is extended.
        tipos.push_back(v == "D" ? 0 : 20);
    }
    const std::string texto = prefixo + c.sql;
    // With no lengths and no formats given, libpq takes the values as null-terminated text; the
    // final 0 asks for the results as text too.
    PGresult* r =
        PQexecParams(con, texto.c_str(), static_cast<int>(ptrs.size()), tipos.data(), ptrs.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        // The message belongs to the result, so it is copied before PQclear frees it.
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    if (!cluster) return 2;
    if (!bench::garanteBancoPerf(*cluster, kBanco)) return 2;

    int status = 0;
    // Opened outside the try block so that the removal at the end can still use it after a failed
    // measurement.
    auto admin = cluster->admin(kBanco);
    try {
        admin->execScript(QString::fromUtf8(kRemove));  // left over by an interrupted run
        // The rows are inserted under the NORDA role, and the role is reset before ANALYZE. The
        // statistics are refreshed because the plans checked below depend on the planner knowing
        // about the 20,000 lots and the other new rows.
        admin->execScript(
            QStringLiteral("SET ROLE \"NORDA\";") + QString::fromUtf8(kCria) +
            QStringLiteral("RESET ROLE; ANALYZE norda_pcp.lote_entrada, norda_pec.pesagem_desossa, norda_pcp.quarteio,"
                           " norda_pec.carcaca_pesagem, norda_mat.requisicao, norda_mat.item_requisicao,"
                           " norda_pcp.item_tabela_pcp_insumo, norda_ven.produto, norda_pcp.ordem_producao;"));
        // The integration connection as the module opens it: the planner with
        // the rights role.
        auto con = cluster->planejador(kBanco);

        namespace sql = webhooks::ordem_producao_sql;
        const std::vector<Comando> comandos = {comando(sql::DadosOrdemProducao()), comando(sql::MateriaPrima()),
                                               comando(sql::InsumosGerais()),      comando(sql::Produtos()),
                                               comando(sql::InsumosProdutos()),    comando(sql::ConsumoConsolidado())};
        // These labels run parallel to comandos and are read with the same index, so both lists
        // must keep the same order and length.
        const char* const nomes[] = {"order",    "raw material",   "requisitions",
                                     "products", "product inputs", "consolidated"};

        std::printf("query plans (EXPLAIN: sequential scans of the orders, items or raw material):\n");
        bool varredura = false;
        for (size_t i = 0; i < comandos.size(); ++i) {
            PGresult* plano = executa(con->handle(), comandos[i], "EXPLAIN (COSTS OFF) ");
            std::string achadas;
            for (int r = 0; r < PQntuples(plano); ++r) {
                // Each result row is one line of the plan. The space after the table names below
                // ends the match at the full name: a scan of item_tabela_pcp with an alias is
                // found by its own entry only, and one of item_tabela_pcp_insumo by none.
                const std::string l = PQgetvalue(plano, r, 0);
                // the generator's large tables (orders, items, raw material)
                for (const char* tabela : {"tabela_pcp ", "item_tabela_pcp ", "ordem_producao "})
                    if (l.find(std::string("Seq Scan on ") + tabela) != std::string::npos) achadas += " " + l;
            }
            PQclear(plano);
            std::printf("  %-15s %s\n", nomes[i], achadas.empty() ? "indexed" : achadas.c_str());
            // One scan in any of the six statements is enough to fail the benchmark, however fast
            // the document was.
            if (!achadas.empty()) varredura = true;
        }

        std::vector<double> libpq, documento;
        size_t tamanho = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            // Each result is freed as soon as it arrives, inside the measured time, and the six
            // statements run one after the other on the connection the document is also given.
            for (const Comando& c : comandos) PQclear(executa(con->handle(), c));
            const double a = t.nsecsElapsed() / 1e6;

            t.restart();
            // The measured time runs from reading the order to the finished text. The dump is
            // compact (-1 means no indentation), and bytes that are not valid UTF-8 are replaced
            // instead of raising an exception.
            const std::string texto = webhooks::envelope(QStringLiteral("OP"), QStringLiteral("insert"), kChave,
                                                         TOrdem_Producao::Dados(*con, kChave))
                                          .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            const double b = t.nsecsElapsed() / 1e6;
            // Taken before the warm-up run is skipped; the value printed at the end is the size
            // from the last run.
            tamanho = texto.size();
            if (run < 0) continue;
            libpq.push_back(a);
            documento.push_back(b);
            std::printf("run %d: statements through libpq %.1f ms, document %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(documento);
        std::printf("order %lld: document of %zu bytes\n", kOrdem, tamanho);
        std::printf("median: statements alone through libpq %.1f ms, document %.1f ms, ratio %.3f (target <= 1.2)\n", a,
                    b, b / a);
        // With 50 ms for the statements, a document of 58 ms is 1.16 and passes, while 62 ms is
        // 1.24 and gives 1. A sequential scan gives 1 at any ratio.
        if (b / a > 1.2 || varredura) status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    // The order was committed, so it has to be deleted explicitly, whether the measurement
    // finished or threw. A failure here has its own handler and turns the status into 2, even
    // after a run that met its target.
    try {
        admin->execScript(QString::fromUtf8(kRemove));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "removing the order failed: %s\n", e.what());
        status = 2;
    }
    return status;
}

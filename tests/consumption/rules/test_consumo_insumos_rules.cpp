// Input consumption without widgets: the search's checks and statement, the
// context of an order, typed warehouses and cost objects, finalising and
// reopening the entry (each refusal writing nothing), and the callers'
// checks.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>

#include "consumption/rules/consumo_fixture.h"
#include "consumption/rules/consumo_insumos_rules.h"
#include "consumption/rules/consumo_insumos_sql.h"
#include "platform/connection.h"

namespace pp::test {
namespace {

using namespace pp::consumo;

// Each refused row has a single fault, so its text belongs to one check. 30/12/1899 is the zero
// date and counts as not filled in, just like a null QDate. A period that starts and ends on the
// same day is accepted, although the message asks for a later end.
TEST(ConsumoInsumosRules, SearchRefusalsAndSituation) {
    const QDate hoje(2026, 12, 15), zero(1899, 12, 30);
    struct Caso {
        QDate inicio, fim;
        bool pendente, finalizado;
        const char* texto;
    };
    const QList<Caso> casos{
        {zero, hoje, true, true, "O período de encerramento deve ser informado corretamente!"},
        {hoje, QDate(), true, true, "O período de encerramento deve ser informado corretamente!"},
        {hoje, hoje.addDays(-1), true, true, "A data final deve ser maior que a data inicial!"},
        {hoje, hoje, false, false, "É Necessário Informar uma Situação!"},
        {hoje, hoje, true, false, ""},
    };
    // An empty text stands for acceptance, as in the last row.
    for (const Caso& c : casos)
        EXPECT_EQ(validaPesquisa(c.inicio, c.fim, c.pendente, c.finalizado).texto, QString::fromUtf8(c.texto))
            << c.texto;
    // The two check boxes become one letter for the search statement. With neither set the result
    // is empty, a choice validaPesquisa already refuses.
    EXPECT_EQ(situacaoPesquisa(true, false), "P");
    EXPECT_EQ(situacaoPesquisa(false, true), "F");
    EXPECT_EQ(situacaoPesquisa(true, true), "T");
    EXPECT_EQ(situacaoPesquisa(false, false), "");
}

// The flags of celulaEditavel are finalised, discarded and traced, in that order. Tracing locks
// only the real consumption, because finalising replaces it with the sum of the entries; the other
// two flags lock all three editable columns.
TEST(ConsumoInsumosRules, CellRulesAndColours) {
    using C = ColunaInsumo;
    EXPECT_TRUE(celulaEditavel(false, false, false, C::ConsumoReal));
    EXPECT_FALSE(celulaEditavel(false, false, true, C::ConsumoReal));  // traced: the sum
    EXPECT_TRUE(celulaEditavel(false, false, true, C::Almoxarifado));
    EXPECT_TRUE(celulaEditavel(false, false, true, C::ObjetoCusto));
    for (C c : {C::ConsumoReal, C::Almoxarifado, C::ObjetoCusto}) {
        EXPECT_FALSE(celulaEditavel(true, false, false, c));  // finalised
        EXPECT_FALSE(celulaEditavel(false, true, false, c));  // discarded
    }
    // Columns outside the three editable ones stay locked even when no flag is set.
    EXPECT_FALSE(celulaEditavel(false, false, false, C::Outra));
    EXPECT_EQ(corFundoFoco(), QColor(10, 36, 106));
    // The first flag beats the second, and both beat the letter: with both set the text is white
    // even for "M", with the second alone it is gray, and only without flags does "M" give blue
    // and "A" black.
    EXPECT_EQ(corTexto(true, true, "M"), QColor(Qt::white));
    EXPECT_EQ(corTexto(false, true, "M"), QColor(Qt::gray));
    EXPECT_EQ(corTexto(false, false, "M"), QColor(Qt::blue));
    EXPECT_EQ(corTexto(false, false, "A"), QColor(Qt::black));
}

class ConsumoRules : public ConsumoFixture {
protected:
    // Call this anew instead of keeping the reference, since conecta() replaces the session behind
    // it.
    db::Connection& con() { return *session; }
    // Rows of the search statement for one day, line and situation.
    QList<long long> pesquisa(const QDate& inicio, const QDate& fim, const QString& situacao, long long linha = 0) {
        const db::Result r = con().exec(QString::fromUtf8(consumo_insumos_sql::OrdemProducao),
                                        {{"ID_LINHA_PRODUCAO", linha},
                                         {"DATA_INICIO", inicio},
                                         {"DATA_FINAL", fim},
                                         {"SITUACAO", situacao}});
        QList<long long> ids;
        // An order with several closures yields several rows, so an id can repeat; callers should
        // test with contains() and not by size.
        for (int i = 0; i < r.rowCount(); ++i) ids << r.value(i, "id_tabela_pcp").toLongLong();
        return ids;
    }
};

TEST_F(ConsumoRules, SearchTakesWholeDaysAndSituations) {
    const QDate ontem = QDate::currentDate().addDays(-1);
    // The search passes plain dates, which as timestamps mean midnight. An end at 23:59:30 is
    // found only if the last day counts up to its end.
    const long long tarde = criaOrdem(kLinhaEmbutidos, "data_encerramento = current_date - 1 + time '23:59:30'");
    // Ended yesterday at 17:00 by default, so apart from the hour it differs from `tarde` only in
    // being finalised.
    const long long finalizada = criaOrdem(kLinhaEmbutidos, "data_finalizacao_consumo = current_date");
    EXPECT_TRUE(pesquisa(ontem, ontem, "T").contains(tarde)) << "the whole last day";
    // The days before and after must both miss the order, which pins the period down at each edge.
    EXPECT_FALSE(pesquisa(ontem.addDays(-1), ontem.addDays(-1), "T").contains(tarde));
    EXPECT_FALSE(pesquisa(ontem.addDays(1), ontem.addDays(1), "T").contains(tarde));
    struct Caso {
        const char* situacao;
        bool pendente, finalizada;
    };
    // "P" must find `tarde` and miss `finalizada`, "F" the reverse, and "T" must find both.
    for (const Caso& c : {Caso{"P", true, false}, Caso{"F", false, true}, Caso{"T", true, true}}) {
        const QList<long long> ids = pesquisa(ontem, ontem, c.situacao, kLinhaEmbutidos);
        EXPECT_EQ(ids.contains(tarde), c.pendente) << c.situacao;
        EXPECT_EQ(ids.contains(finalizada), c.finalizada) << c.situacao;
    }
    // another line's order is not found when a line is chosen
    EXPECT_FALSE(pesquisa(ontem, ontem, "T", kLinhaParcial).contains(tarde));
    // closures: one row per closure, found by the closure's date
    const long long parcial = criaOrdem(kLinhaParcial, "data_encerramento = NULL");
    // The order has no end date of its own here, so it can match yesterday only through this
    // closure.
    const long long enc = criaEncerramento(parcial, "E");
    const db::Result r = con().exec(QString::fromUtf8(consumo_insumos_sql::OrdemProducao),
                                    {{"ID_LINHA_PRODUCAO", kLinhaParcial},
                                     {"DATA_INICIO", ontem},
                                     {"DATA_FINAL", ontem},
                                     {"SITUACAO", "T"}});
    bool achou = false;
    // The demo plant may have other rows for this line and day, so the row is looked up by order
    // id and not by position.
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.value(i, "id_tabela_pcp").toLongLong() == parcial) {
            achou = true;
            EXPECT_EQ(r.value(i, "id_tabela_pcp_encerramento").toLongLong(), enc);
            EXPECT_EQ(r.value(i, "descricao_elaboracao").toString(), QString::fromUtf8("Produção em Elaboração"));
            EXPECT_EQ(r.value(i, "processo").toString(), "Industrializado");
        }
    EXPECT_TRUE(achou);
}

TEST_F(ConsumoRules, ContextRefusesLinesWithoutInputControlOrOfAnotherUser) {
    // The closure argument 0 in the call below asks for the order itself, without a closure.
    const long long semInsumo = criaOrdem(kLinhaSemInsumo);
    LeituraContexto l = leContexto(con(), semInsumo, 0);
    // `contexto` is empty on refusal and `recusa` then holds the reason.
    EXPECT_FALSE(l.contexto);
    EXPECT_EQ(l.recusa.texto, QString::fromUtf8("Atenção! A Linha de Produção da O.P. %1 não controla insumos ou não "
                                                "está liberada para o usuário.")
                                  .arg(semInsumo));
    const long long embutidos = criaOrdem(kLinhaEmbutidos);
    conecta(QStringLiteral("OPERADOR"));  // lines 1 and 5 only
    // The same order is accepted a few lines further down for the planner, so it is the user's
    // lines that decide here and not the order.
    EXPECT_FALSE(leContexto(con(), embutidos, 0).contexto);
    conecta();
    l = leContexto(con(), embutidos, 0);
    // The lines below dereference the context, so the test has to stop here if there is none.
    ASSERT_TRUE(l.contexto);
    EXPECT_EQ(l.contexto->idLinha, kLinhaEmbutidos);
    EXPECT_EQ(l.contexto->empresaLinha, 1);
    EXPECT_FALSE(l.contexto->finalizado);
    EXPECT_EQ(l.contexto->processo, "Embutidos");
    // a closure that is not the order's
    const long long outra = criaOrdem(kLinhaParcial);
    // Order and closure both exist, and the order alone was accepted above; only the mismatch
    // between them can cause the refusal.
    const long long enc = criaEncerramento(outra, "F");
    EXPECT_FALSE(leContexto(con(), embutidos, enc).contexto);
}

TEST_F(ConsumoRules, TypedWarehouseAndCostObject) {
    struct Caso {
        QVariant digitado;
        bool aceito;
        const char* texto;
    };
    // Null and blank input count as missing. "1x" is not a number and gets the same answer as the
    // unknown 999 instead of a conversion error from the database. Store 202 exists but belongs to
    // company 2, while the call passes company 1.
    const QList<Caso> almox{
        {QVariant(), false, "Atenção! É necessário informar o almoxarifado."},
        {"  ", false, "Atenção! É necessário informar o almoxarifado."},
        {"999", false, "Atenção! Almoxarifado não cadastrado."},
        {"1x", false, "Atenção! Almoxarifado não cadastrado."},
        {"202", false, "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção."},
        {"103", true, ""},
    };
    for (const Caso& c : almox) {
        const Validacao v = validaAlmoxarifado(con(), c.digitado, 1);
        EXPECT_EQ(v.aceito, c.aceito) << c.digitado.toString().toStdString();
        EXPECT_EQ(v.mensagem.texto, QString::fromUtf8(c.texto));
        // The accepted row is the one for store 103, so the constant is enough.
        if (c.aceito) EXPECT_EQ(v.valor.toLongLong(), 103);
    }
    // under "< Todas >" the order's line company decides: company 2's store
    EXPECT_TRUE(validaAlmoxarifado(con(), "202", 2).aceito);

    // A cost object is optional, unlike the warehouse: null passes silently. The unknown 777 is
    // accepted with a message and an emptied value, whereas the inactive 506 is refused. Callers
    // must therefore look at the message even when `aceito` is true.
    const QList<Caso> objetos{
        {QVariant(), true, ""},
        {"777", true, "Objeto de Custo não encontrado!!"},
        {"506", false, "Objeto de Custo não esta Ativo!!"},
        {"502", true, ""},
    };
    for (const Caso& c : objetos) {
        const Validacao v = validaObjetoCusto(con(), c.digitado);
        EXPECT_EQ(v.aceito, c.aceito) << c.digitado.toString().toStdString();
        EXPECT_EQ(v.mensagem.texto, QString::fromUtf8(c.texto));
    }
    EXPECT_TRUE(validaObjetoCusto(con(), "777").valor.isNull()) << "an unknown cost object is cleared";
    EXPECT_EQ(validaObjetoCusto(con(), "502").valor.toLongLong(), 502);

    // the searches: the line's company's stores; the user's active cost
    // objects, only the account's when it has several
    auto codigos = [&](const QString& sql, int coluna) {
        QList<long long> l;
        const db::Result r = con().exec(sql);
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, coluna).toLongLong();
        // Sorted so that the comparison does not depend on the row order of the statement.
        std::sort(l.begin(), l.end());
        return l;
    };
    // The warehouse search has the code in column 0, the cost object search in column 1.
    EXPECT_EQ(codigos(sqlPesquisaAlmoxarifados(2), 0), (QList<long long>{201, 202, 203}));
    EXPECT_EQ(codigos(sqlPesquisaObjetosCusto(con(), QVariant()), 1),
              (QList<long long>{501, 502, 503, 504, 505, 601, 602}));
    // Account 3102 narrows the list to its own objects, so 601 and 602 drop out; 4102 below gives
    // the same list as no account. The inactive 506 appears in none of them.
    EXPECT_EQ(codigos(sqlPesquisaObjetosCusto(con(), 3102), 1), (QList<long long>{501, 502, 503, 504, 505}));
    EXPECT_EQ(codigos(sqlPesquisaObjetosCusto(con(), 4102), 1),
              (QList<long long>{501, 502, 503, 504, 505, 601, 602}));
}

// Each case breaks one rule on an otherwise valid order, calls finalizaConsumo and then checks
// that message, icon, dates and stored consumption are as they should be after a refusal.
TEST_F(ConsumoRules, FinaliseRefusalsWriteNothing) {
    auto a = db.admin();
    // accounts: one hidden from finance, one inactive, the parent (not last level)
    a->execScript(QStringLiteral(
        "INSERT INTO norda_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
        " codigo_conta_pai, visivel_financeiro, ativa) VALUES"
        " (39001, '3.9.01', 'Oculta', 1, 3000, 0, 1), (39002, '3.9.02', 'Inativa', 1, 3000, 1, 0),"
        " (49001, '4.9.01', 'Outra empresa', 2, NULL, 1, 1);"));
    struct Caso {
        const char* nome;
        QString insumo;      // SET of the one input
        QString linha;       // SET of line 4 (restored after)
        const char* texto;
        MsgIcon icone = MsgIcon::Warning;
    };
    const QString material = QStringLiteral("Condimento Preparado");
    const QList<Caso> casos{
        {"no real consumption", "consumo_real = 0", "",
         "ATENÇÃO: O Consumo Real do Material Condimento Preparado deve ser maior que zero!"},
        {"no warehouse", "codigo_almoxarifado = NULL", "",
         "ATENÇÃO: É necessário informar o Almoxarifado do Material Condimento Preparado"},
        {"accounting without account", "codigo_conta_contabil = NULL", "",
         "ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o "
         "Material Condimento Preparado.",
         MsgIcon::Information},
        {"cost centre without cost object", "codigo_objeto_custo = NULL", "",
         "ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material Condimento Preparado.",
         MsgIcon::Information},
        {"account of another company", "codigo_conta_contabil = 49001", "",
         "ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !"},
        {"not visible", "codigo_conta_contabil = 39001", "",
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, "
         "verifique !"},
        {"not last level", "codigo_conta_contabil = 3000", "",
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !"},
        {"inactive", "codigo_conta_contabil = 39002", "",
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. Por favor, verifique !"},
        {"cost object not the account's", "codigo_objeto_custo = 601", "",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU "
         "\robjeto custo não está ativo, por favor, verifique !"},
        {"inactive cost object without account", "codigo_conta_contabil = NULL, codigo_objeto_custo = 506",
         "tipo_movimentacao_requisicao = 12",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU "
         "\robjeto custo não está ativo, por favor, verifique !"},
        {"no movement type", "", "tipo_movimentacao_requisicao = NULL",
         "Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / Insumos\" - "
         "Grupo \"Insumos\". Por Favor, verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const long long ordem = criaOrdem(kLinhaEmbutidos);
        // This first input is valid in every case. The messages name the material of the second,
        // so the check has to go on past an input that passes.
        criaInsumo(ordem, 3004, 2, 2.5);
        const long long insumo = criaInsumo(ordem, 3005, 1.5, 1.6, c.insumo);
        // Written on every pass, so a line change made by one case does not carry over to the
        // next.
        a->exec(QStringLiteral("UPDATE norda_pcp.linha_producao SET ") +
                (c.linha.isEmpty() ? QStringLiteral("tipo_movimentacao_requisicao = 10") : c.linha) +
                QStringLiteral(" WHERE id_linha_producao = 4"));
        // Read after `extra` has been applied, so it holds the faulty value itself, such as 0 in
        // the first case.
        const QVariant antes = valor("SELECT consumo_real FROM norda_pcp.item_tabela_pcp_insumo"
                                     " WHERE id_item_tabela_pcp_insumo = :i",
                                     {{"i", insumo}});
        const Resultado r = finalizaConsumo(con(), ordem, 0);
        EXPECT_FALSE(r.feito);
        EXPECT_FALSE(r.finalizado);
        EXPECT_EQ(r.mensagem.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.mensagem.icone, c.icone);
        // The header must stay open as well as the inputs unchanged.
        EXPECT_TRUE(finalizacaoOrdem(ordem).isNull());
        EXPECT_FALSE(session->inTransaction()) << "the refusal ends its transaction";
        EXPECT_EQ(valor("SELECT consumo_real FROM norda_pcp.item_tabela_pcp_insumo"
                        " WHERE id_item_tabela_pcp_insumo = :i",
                        {{"i", insumo}}),
                  antes);
    }
    // The last case left the type null. Without this reset the order below could be refused for
    // the line and not for being open.
    a->exec("UPDATE norda_pcp.linha_producao SET tipo_movimentacao_requisicao = 10 WHERE id_linha_producao = 4");
    // an order that was never ended (nor any closure of it)
    const long long aberta = criaOrdem(kLinhaEmbutidos, "data_encerramento = NULL, situacao = 'A'");
    // A valid input, so that the missing end is the only reason left to refuse.
    criaInsumo(aberta, 3004, 2, 2);
    const Resultado r = finalizaConsumo(con(), aberta, 0);
    EXPECT_EQ(r.mensagem.texto, QString::fromUtf8("Operação não permitida! Ordem de Produção não esta Encerrada."));
    EXPECT_TRUE(finalizacaoOrdem(aberta).isNull());
}

// Follows one order through a refusal, a successful finalisation and a repeated one. On success,
// traced inputs get the sum of their entries, while discarded inputs and replaced ones keep their
// stored value.
TEST_F(ConsumoRules, SubstituteConsumptionAndTracedSumsOnFinalise) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    // the seasoning of the sheet was not used; its substitute (3007) was
    const long long condimento = criaInsumo(ordem, 3005, 1.5, 0);
    // Zero consumption is refused as long as no substitute has been used.
    Resultado r = finalizaConsumo(con(), ordem, 0);
    EXPECT_EQ(r.mensagem.texto,
              QString::fromUtf8("ATENÇÃO: O Consumo Real do Material Condimento Preparado deve ser maior que zero!"));
    // Nothing changes on the seasoning itself: the 1.4 recorded for its substitute is what makes
    // its zero acceptable.
    criaInsumo(ordem, 3007, 0, 1.4);
    // a traced input: its consumption is the sum of its entries
    const long long sal = criaInsumo(ordem, 3004, 2, 99, "insumo_rastreado = 1");
    // Finalising must overwrite the stored 99 with 1.25 + 0.5 = 1.75.
    db.admin()->exec("INSERT INTO norda_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo, quantidade, lote)"
                     " VALUES (:i, 1.25, 'L1'), (:i, 0.5, 'L2')",
                     {{"i", sal}});
    // a discarded input keeps what it had stored
    const long long descartado = criaInsumo(ordem, 3001, 3, 7, "descartar = 1, insumo_rastreado = 1");
    // Handles the substitute, the traced sum and the discarded input in one call, so a fault in
    // one of them shows up beside the others.
    r = finalizaConsumo(con(), ordem, 0);
    EXPECT_TRUE(r.feito) << r.mensagem.texto.toStdString();
    EXPECT_TRUE(r.finalizado);
    EXPECT_EQ(finalizacaoOrdem(ordem).toDate(), QDate::currentDate());
    EXPECT_EQ(valor("SELECT usuario_finalizacao_consumo FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :o",
                    {{"o", ordem}})
                  .toString(),
              "PLANEJADOR");
    // Reads the stored value each time it is called, so it shows what finalising left in the
    // table.
    auto real = [&](long long i) {
        return valor("SELECT consumo_real FROM norda_pcp.item_tabela_pcp_insumo WHERE id_item_tabela_pcp_insumo = :i",
                     {{"i", i}})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(real(sal), 1.75);
    // This input is traced but has no entries, so summing would have turned its 7 into 0; the
    // discard flag must be looked at first.
    EXPECT_DOUBLE_EQ(real(descartado), 7);
    EXPECT_DOUBLE_EQ(real(condimento), 0);
    // a second finalisation (another user's screen) is refused with the state
    r = finalizaConsumo(con(), ordem, 0);
    // `feito` tells whether this call did the work, `finalizado` the state the entry is in now.
    // Here they differ, because the earlier call had already finalised it.
    EXPECT_FALSE(r.feito);
    EXPECT_TRUE(r.finalizado);
    EXPECT_EQ(r.mensagem.texto,
              QString::fromUtf8("Atenção! A situação do consumo desta O.P. foi alterada por outro usuário. Verifique."));
}

// Which rows get the date depends on the closure: with none it is the order, with 'E' the closure
// alone, with 'F' the closure and the order. Reopening must clear what was set and is refused once
// the closure or the order is shut.
TEST_F(ConsumoRules, FinaliseAndReopenByClosureType) {
    // without closure: the order
    const long long simples = criaOrdem(kLinhaEmbutidos);
    criaInsumo(simples, 3004, 2, 2);
    ASSERT_TRUE(finalizaConsumo(con(), simples, 0).feito);
    EXPECT_FALSE(finalizacaoOrdem(simples).isNull());
    // Undoes both the date and the user, as the two checks on the order row below confirm.
    Resultado r = reabreConsumo(con(), simples, 0);
    EXPECT_TRUE(r.feito);
    EXPECT_FALSE(r.finalizado);
    EXPECT_TRUE(finalizacaoOrdem(simples).isNull());
    EXPECT_TRUE(valor("SELECT usuario_finalizacao_consumo FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :o",
                      {{"o", simples}})
                    .isNull());
    // reopening what is open: another user reopened it meanwhile
    r = reabreConsumo(con(), simples, 0);
    EXPECT_FALSE(r.feito);
    EXPECT_FALSE(r.mensagem.vazia());

    // a partial closure 'E': the closure only
    const long long parcial = criaOrdem(kLinhaParcial, "data_encerramento = NULL, situacao = 'A'");
    const long long e = criaEncerramento(parcial, "E");
    // Tied to closure `e`, so it is the input that finalising this closure has to consider.
    criaInsumo(parcial, 3004, 2, 2, QString(), e);
    ASSERT_TRUE(finalizaConsumo(con(), parcial, e).feito);
    EXPECT_FALSE(finalizacaoEncerramento(e).isNull());
    // The order stays open, since another closure can still follow, as it does below.
    EXPECT_TRUE(finalizacaoOrdem(parcial).isNull());
    ASSERT_TRUE(reabreConsumo(con(), parcial, e).feito);
    EXPECT_TRUE(finalizacaoEncerramento(e).isNull());

    // a final closure 'F': the closure and the order
    const long long f = criaEncerramento(parcial, "F");
    // Closure `e` was reopened just before and the only input belongs to it. Neither its open
    // state nor the lack of inputs on `f` keeps the final closure from being finalised.
    ASSERT_TRUE(finalizaConsumo(con(), parcial, f).feito);
    EXPECT_FALSE(finalizacaoEncerramento(f).isNull());
    EXPECT_FALSE(finalizacaoOrdem(parcial).isNull());
    // shut: reopening is refused and nothing changes
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp_encerramento SET data_fechamento = now(),"
                     " usuario_fechamento = 'SUPERVISOR' WHERE id_tabela_pcp_encerramento = :e",
                     {{"e", f}});
    // Refused because of data_fechamento on the closure. `finalizado` stays true, as the entry is
    // still in that state.
    r = reabreConsumo(con(), parcial, f);
    EXPECT_FALSE(r.feito);
    EXPECT_TRUE(r.finalizado);
    EXPECT_EQ(r.mensagem.texto, QString::fromUtf8("ATENÇÃO: a finalização da digitação dos consumos não poderá ser "
                                                  "desfeita, pois a ordem de produção já foi fechada."));
    // For a final closure both dates have to survive the refusal, not just the one on the closure.
    EXPECT_FALSE(finalizacaoEncerramento(f).isNull());
    EXPECT_FALSE(finalizacaoOrdem(parcial).isNull());
    // the order itself shut
    ASSERT_TRUE(finalizaConsumo(con(), simples, 0).feito);
    // Here the shutting date is on the order, which has no closure, so the check has to look at
    // the order row too.
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET data_fechamento = now(), usuario_fechamento = 'SUPERVISOR'"
                     " WHERE id_tabela_pcp = :o",
                     {{"o", simples}});
    EXPECT_FALSE(reabreConsumo(con(), simples, 0).feito);
    EXPECT_FALSE(finalizacaoOrdem(simples).isNull());
}

// Covers the check made before the consumption entry is opened: it either refuses with a message
// or returns the line, closure and date to work with.
TEST_F(ConsumoRules, CallersChecks) {
    struct Caso {
        const char* nome;
        long long linha;
        QString extra;
        bool encerramento;
        const char* texto;  // %1: the order
        MsgIcon icone;
    };
    const QList<Caso> casos{
        {"not ended", kLinhaEmbutidos, "data_encerramento = NULL, situacao = 'A'", false,
         "Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!", MsgIcon::Error},
        {"shut", kLinhaEmbutidos, "data_fechamento = now(), usuario_fechamento = 'SUPERVISOR'", false,
         "Operação não permitida! A Ordem de Produção >> %1 << está fechada.", MsgIcon::Information},
        {"no closure", kLinhaParcial, "data_encerramento = NULL", false,
         "Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.", MsgIcon::Information},
        {"ended", kLinhaEmbutidos, "", false, "", MsgIcon::Warning},
        {"with its closure", kLinhaParcial, "data_encerramento = NULL", true, "", MsgIcon::Warning},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const long long ordem = criaOrdem(c.linha, c.extra);
        long long enc = 0;
        // With two closures, one from 40 days ago and one from yesterday, the later must be
        // returned. It is also the 'F' one and has the higher id, so this case does not show which
        // of these decides.
        if (c.encerramento) {
            criaEncerramento(ordem, "E", "data_encerramento = current_date - 40");
            enc = criaEncerramento(ordem, "F");
        }
        const OrdemParaConsumo o = verificaOrdemParaConsumo(con(), ordem);
        // The order number is known only now, so it is filled in here. An empty text is compared
        // as it is, because QString::arg warns when there is no place marker.
        EXPECT_EQ(o.recusa.texto, *c.texto ? QString::fromUtf8(c.texto).arg(ordem) : QString());
        // After a refusal the remaining fields are not checked, so nothing here promises what they
        // contain.
        if (!o.recusa.vazia()) {
            EXPECT_EQ(o.recusa.icone, c.icone);
            continue;
        }
        EXPECT_EQ(o.idLinha, c.linha);
        // Stays 0 for an order without closures, the same value that leContexto and
        // finalizaConsumo take to mean the order itself.
        EXPECT_EQ(o.idEncerramento, enc);
        // Yesterday comes from the order's own end date in the first accepted case and from the
        // 'F' closure in the second, where the order has none.
        EXPECT_EQ(o.data, QDate::currentDate().addDays(-1));
    }
}

}  // namespace
}  // namespace pp::test

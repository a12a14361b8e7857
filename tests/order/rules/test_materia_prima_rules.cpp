// Raw material and leftovers of an order without widgets: the sixteen checks
// of a save in their order, the items' traceability code, a new row's
// values, delete refusals, the costing texts, the traced item's balance and
// the server's generation from the technical sheets, on a copy of the demo
// plant.
#include <gtest/gtest.h>

#include <functional>

#include "order/rules/materia_prima_rules.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

using materia_prima::Cabecalho;
using materia_prima::Contexto;
using materia_prima::Linha;
using materia_prima::Parametros;

// Holds one valid input for the save check, made of header `c`, parameters `p`, row `l` and
// context `x`, over an order with one item. A test spoils one part of it and calls `verifica()`,
// which hands all four to the rules. Rows are arranged through the admin connection and the rules
// run on `con`. The members are public because the case lambdas reach them through a reference to
// this base class.
class MateriaPrimaRulesTest : public ::testing::Test {
public:
    // May be called again inside a test: it creates another order and item and puts c, l, p and x
    // back to accepted values. Rows already written to the database remain.
    void SetUp() override {
        con = db.connect(QStringLiteral("PLANEJADOR"), 1);
        ordem = novaOrdem(1, "P", "P");
        item = novoItem(ordem);
        // Must describe the order just inserted, since the header is filled by hand and not read
        // from the table.
        c = cabecalho(ordem, 1, "P", "P");
        l = Linha{};
        p = Parametros{};
        x = Contexto{};
        // From here the row is made acceptable: a new row with slaughter date, origin, product and
        // SIF. Each refusal in the tests removes or changes one of these or adds a condition
        // around them.
        l.inserindo = true;
        l.idOrdemProducao = 81000001;
        l.dataAbate = QDate(2024, 2, 1);
        l.idProcedencia = 1;
        l.codigoProduto = 1001;
        l.sif = "12";
        // The limit for origin 'T' counts back from this date, so tests compute their dates from
        // it instead of using fixed ones.
        x.hoje = QDate::currentDate();
    }
    // Writes only the table row. Calls pass the same line, origin and operation to `cabecalho`
    // when the rules should see the order as stored.
    long long novaOrdem(int linha, const QString& origem, const QString& operacao) {
        return db.admin()
            ->scalar("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao,"
                     " data_programacao, id_linha_producao, descricao, id_familia)"
                     " VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', :o, :op, current_date, :l, 'teste', 1)"
                     " RETURNING id_tabela_pcp",
                     {{"o", origem}, {"op", operacao}, {"l", linha}})
            .toLongLong();
    }
    // The cast gives the parameter a type even when no date is passed and it is NULL. Product
    // 12001 and quantity 100 are the base of the amounts expected when raw material is generated.
    long long novoItem(long long o, const QVariant& dataAbate = QVariant()) {
        return db.admin()
            ->scalar("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                     " sequencial_produto, quantidade_produzir, data_abate)"
                     " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, 12001, 100, CAST(:d AS timestamp))"
                     " RETURNING id_item_tabela_pcp",
                     {{"o", o}, {"d", dataAbate}})
            .toLongLong();
    }
    // The default product 11001 is the sequential number behind code 1001, the product of the
    // fixture's row, so adding this row already makes that one a duplicate. Pass another product
    // to avoid it; `sobra` 1 makes a leftover.
    long long novaMateria(long long o, long long produto = 11001, int sobra = 0) {
        return db.admin()
            ->scalar("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                     " quantidade, sequencial_produto, sobra, id_recepcao_produto, sif)"
                     " VALUES (nextval('norda_pcp.sq_ordem_producao'), :o, 1, 5, :p, :s, NULL, '77')"
                     " RETURNING id_ordem_producao",
                     {{"o", o}, {"p", produto}, {"s", sobra}})
            .toLongLong();
    }
    // Does no lookup: fields not set here, such as obrigaOrdemRecebimento, keep the struct's
    // defaults until a test changes them.
    Cabecalho cabecalho(long long o, int linha, const QString& origem, const QString& operacao) {
        Cabecalho h;
        h.ordem = o;
        h.idLinhaProducao = linha;
        h.codigoEmpresa = 1;
        h.origem = origem;
        h.operacao = operacao;
        h.idFamilia = 1;
        h.descricaoFamilia = "Bovino Traseiro";
        return h;
    }
    // Reads the members as they are at the moment of the call, so a test can change one field and
    // ask again.
    materia_prima::Verificacao verifica() { return materia_prima::verificaMateriaPrima(*con, c, p, l, x); }
    void exec(const QString& sql, const db::Params& params = {}) { db.admin()->exec(sql, params); }

    TestDb db;
    db::ConnectionPtr con;
    long long ordem = 0;
    long long item = 0;
    Cabecalho c;
    Parametros p;
    Linha l;
    Contexto x;
};

TEST_F(MateriaPrimaRulesTest, SaveChecksInOrder) {
    // `regra` is the number of the check that refuses, with 0 for an accepted row.
    struct Caso {
        const char* nome;
        std::function<void(MateriaPrimaRulesTest&)> prepara;
        int regra;
        MsgIcon icone;
    };
    const QList<Caso> casos{
        {"accepted", [](auto&) {}, 0, MsgIcon::None},
        {"1 date changed with a deboning weighing",
         [](auto& t) {
             // The weighing hangs on a stored raw-material row, so the case has to edit that row
             // and not insert a new one.
             const long long mp = t.novaMateria(t.ordem);
             t.exec("INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                    " forma_entrada) VALUES (81000001, :m, 1, 10, 'M')",
                    {{"m", mp}});
             // Turns the input into an edit of that row. The previous date, 31 January, differs
             // from the fixture's 1 February, and that difference is what triggers the check.
             t.l.inserindo = false;
             t.l.idOrdemProducao = mp;
             t.l.dataAbateAnterior = QDate(2024, 1, 31);
         },
         1, MsgIcon::Warning},
        {"2 date changed with slaughter lots",
         [](auto& t) {
             // The same edit as in the case before, with a linked slaughter lot in place of the
             // weighing. min() picks one existing lot, so a single link is inserted.
             const long long mp = t.novaMateria(t.ordem);
             t.exec("INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao,"
                    " id_linha_producao_abate, id_lote_abate) SELECT 81000001, :m, 2, min(id_lote_abate)"
                    " FROM norda_pec.lote_abate",
                    {{"m", mp}});
             t.l.inserindo = false;
             t.l.idOrdemProducao = mp;
             t.l.dataAbateAnterior = QDate(2024, 1, 31);
         },
         2, MsgIcon::Warning},
        {"3 items with two slaughter dates once produced",
         [](auto& t) {
             // The fixture's item gets 1 February and a second item 2 February; the production lot
             // then makes the difference count.
             t.exec("UPDATE norda_pcp.item_tabela_pcp SET data_abate = '2024-02-01' WHERE id_item_tabela_pcp = :i",
                    {{"i", t.item}});
             t.novoItem(t.ordem, QDate(2024, 2, 2));
             t.exec("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                    " id_item_tabela_pcp, data_producao, peso) VALUES (nextval('norda_pcp.sq_lote_entrada'), 1, :o, :i,"
                    " localtimestamp, 20)",
                    {{"o", t.ordem}, {"i", t.item}});
             t.x.itemAtual = t.item;
         },
         3, MsgIcon::Error},
        {"5 no slaughter date for a destination that needs one",
         [](auto& t) {
             // This changes every destination and stays in force for the later cases. They are not
             // affected because each works on a new order whose item has no sales order and so no
             // destination.
             t.exec("UPDATE norda_pec.destino_abate SET data_abate = 1");
             t.exec("UPDATE norda_pcp.item_tabela_pcp SET id_ordem_venda = (SELECT min(id_ordem_venda)"
                    " FROM norda_ven.ordem_venda WHERE id_destino_abate IS NOT NULL) WHERE id_item_tabela_pcp = :i",
                    {{"i", t.item}});
             t.l.dataAbate = QVariant();
         },
         5, MsgIcon::Information},
        {"7 no origin", [](auto& t) { t.l.idProcedencia = QVariant(); }, 7, MsgIcon::Information},
        {"7 before 12: two failures show the earlier",
         [](auto& t) {
             // Missing origin breaks check 7 and the two flags break check 12. Only the lower
             // number may come back.
             t.l.idProcedencia = QVariant();
             t.l.ignoraPesagemConferencia = 1;
             t.l.ignoraLeituraEtiqueta = 1;
         },
         7, MsgIcon::Information},
        {"8 purchase invoice without receipt",
         [](auto& t) { t.x.valorizacaoCusto = "NOTA FISCAL DE COMPRA"; }, 8, MsgIcon::Information},
        {"8 slaughter of the day without date",
         [](auto& t) {
             // The costing text decides what is required: the purchase invoice needs a receipt,
             // the slaughter of the day needs a date.
             t.x.valorizacaoCusto = "ABATE DO DIA SELECIONADO";
             t.l.dataAbate = QVariant();
         },
         8, MsgIcon::Information},
        {"9 slaughter lot without date",
         [](auto& t) {
             // Without the lot number a missing date is accepted here, as the item has no
             // destination; naming a lot makes the date necessary.
             t.l.dataAbate = QVariant();
             t.l.numeroLoteAbate = 1;
         },
         9, MsgIcon::Warning},
        {"10 product required", [](auto& t) {
             // The parameter makes the product compulsory; the next case reaches the same number
             // through a duplicate.
             t.p.exigeProdutoMateriaPrima = 1;
             t.l.codigoProduto = QVariant();
         }, 10, MsgIcon::Warning},
        {"10 product already on the order", [](auto& t) { t.novaMateria(t.ordem); }, 10, MsgIcon::Warning},
        {"11 lot outside the family",
         [](auto& t) {
             t.p.utilizaRendimento = 1;
             t.l.numeroLoteProducao = 10;  // a production lot of the industrialised families
         },
         11, MsgIcon::Error},
        {"11 lot required (a production lot on a reprocessing order is no lot)",
         [](auto& t) {
             // Only the header in memory becomes 'R'; the stored order keeps 'P'. The rule
             // therefore judges by the header it is given.
             t.c.operacao = "R";
             t.l.numeroLoteProducao = 1;
             t.p.versaoControleEstoque = 2;
         },
         11, MsgIcon::Warning},
        {"12 both exceptions",
         [](auto& t) {
             // Each exception sets one flag; it is the two together that are refused.
             t.l.ignoraPesagemConferencia = 1;
             t.l.ignoraLeituraEtiqueta = 1;
         },
         12, MsgIcon::Warning},
        {"13 running in production control",
         [](auto& t) {
             // The history row has a start and no end, which is what marks the order as running.
             t.p.localizaMateriaPrimaDesossa = 1;
             t.exec("INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio,"
                    " usuario_inicio) VALUES (:o, 'A', localtimestamp(0), 'X')",
                    {{"o", t.ordem}});
         },
         13, MsgIcon::Error},
        {"14 process required", [](auto& t) { t.p.possuiEtapasProducao = 1; }, 14, MsgIcon::Warning},
        {"15 'T' slaughter date before the limit",
         [](auto& t) {
             t.c.origem = "T";
             t.c.idLinhaProducao = 3;  // 5 days back
             t.l.dataAbate = t.x.hoje.addDays(-6);
         },
         15, MsgIcon::Error},
        {"a receipt of another company is never stored",
         [](auto& t) {
             // The receipt belongs to company 2 and the header to company 1. The refusal comes
             // even though the header does not demand a receipt.
             t.exec("INSERT INTO norda_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade,"
                    " data_recepcao) VALUES (81099, 2, 7, localtimestamp(0))");
             t.l.idRecepcaoProduto = 81099;
         },
         16, MsgIcon::Warning},
        {"16a receipt required", [](auto& t) { t.c.obrigaOrdemRecebimento = 1; }, 16, MsgIcon::Error},
        {"16b another receipt on the order",
         [](auto& t) {
             // The other row uses product 11002 so that it does not count as a duplicate and stop
             // at check 10. It then holds receipt 2 against receipt 1 of the row being saved.
             t.c.obrigaOrdemRecebimento = 1;
             const long long mp = t.novaMateria(t.ordem, 11002);
             t.exec("UPDATE norda_pcp.ordem_producao SET id_recepcao_produto = 2 WHERE id_ordem_producao = :m",
                    {{"m", mp}});
             t.l.idRecepcaoProduto = 1;
         },
         16, MsgIcon::Warning},
        {"16c traced receipt without traced item",
         [](auto& t) {
             // Receipt 1 is traced, so naming it alone is not enough: the traced item must be
             // given too.
             t.c.obrigaOrdemRecebimento = 1;
             t.l.idRecepcaoProduto = 1;
         },
         16, MsgIcon::Error},
        {"16d traced item without balance",
         [](auto& t) {
             // Goes one step further than the case before: the item is named, and now its balance
             // refuses.
             t.c.obrigaOrdemRecebimento = 1;
             t.l.idRecepcaoProduto = 1;
             t.l.idRecepcaoItemRastreado = 1;  // nothing received through it in the demo
         },
         16, MsgIcon::Error},
    };
    for (const Caso& caso : casos) {
        // Gives each case a new order and clean inputs. Since rows of earlier cases stay, ids
        // written by hand must not repeat within one table across the cases.
        SetUp();
        caso.prepara(*this);
        const auto v = verifica();
        EXPECT_EQ(v.regra, caso.regra) << caso.nome << ": " << v.recusa.toStdString();
        // The icon is compared for refusals only; an accepted row has none to show.
        if (caso.regra != 0) EXPECT_EQ(v.icone, caso.icone) << caso.nome;
    }
}

TEST_F(MateriaPrimaRulesTest, AcceptedRowPassesItsSlaughterDataToTheItems) {
    // The code is the SIF padded to four digits, the date as ddMMyy and four fixed Ø: "12" and 1
    // February 2024 give 0012, 010224 and ØØØØ. Without a numeric SIF or without a date there is
    // no code.
    EXPECT_EQ(materia_prima::codigoRastreabilidade("12", QDate(2024, 2, 1)).toString(),
              QString::fromUtf8("0012010224ØØØØ"));
    EXPECT_TRUE(materia_prima::codigoRastreabilidade("S12", QDate(2024, 2, 1)).isNull()) << "a SIF that is no number";
    EXPECT_TRUE(materia_prima::codigoRastreabilidade("12", QVariant()).isNull());

    // A second item, so that the check below can tell "all items" from "the current item".
    novoItem(ordem);
    auto v = verifica();
    ASSERT_FALSE(v.recusado()) << v.recusa.toStdString();
    // Asserted, not merely expected, because the optional is dereferenced below.
    ASSERT_TRUE(v.itens);
    // The check also resolves the typed code 1001 into the sequential number 11001 that the row
    // stores.
    EXPECT_EQ(v.sequencialProduto.toLongLong(), 11001);
    // The save check only prepares the values for the items; this separate call writes them.
    materia_prima::atualizaItens(*con, *v.itens);
    // DISTINCT folds equal items into one row. An item left behind would appear as a second one.
    const db::Result r = db.admin()->exec(
        "SELECT DISTINCT rastreabilidade, sif, data_abate::date FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o",
        {{"o", ordem}});
    ASSERT_EQ(r.rowCount(), 1) << "every item";
    EXPECT_EQ(r.value(0, 0).toString(), QString::fromUtf8("0012010224ØØØØ"));
    EXPECT_EQ(r.value(0, 1).toString(), "12");
    EXPECT_EQ(r.value(0, 2).toDate(), QDate(2024, 2, 1));

    // a refused row passes nothing on
    l.idProcedencia = QVariant();
    EXPECT_FALSE(verifica().itens);
    // leftovers never do
    l.idProcedencia = 1;
    // The origin is valid again here, so being a leftover is the only reason why no values come
    // back.
    x.sobra = true;
    EXPECT_FALSE(verifica().itens);
}

TEST_F(MateriaPrimaRulesTest, DuplicatesBySlaughterLotAndTheTendalLimit) {
    // with lots printed on labels the same product passes with another lot
    exec("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,"
         " id_lote_abate) SELECT 81000002, :o, 1, 11001, min(id_lote_abate) FROM norda_pec.lote_abate",
         {{"o", ordem}});
    // With the parameter off the slaughter lot is ignored and the same product on the same order
    // is a duplicate.
    EXPECT_EQ(verifica().regra, 10);
    // Now product and lot are compared together. The stored row has a lot and the new one has
    // none, so they differ.
    p.imprimeLoteAbateTesteira = 1;
    EXPECT_EQ(verifica().regra, 0) << "another (no) slaughter lot";

    c = cabecalho(ordem, 3, "T", "P");
    // Another product keeps the duplicate rule out of the way while the date limit is tried.
    l.codigoProduto = 1002;
    l.dataAbate = x.hoje.addDays(-5);
    EXPECT_EQ(verifica().regra, 0) << "the limit day itself passes";
    // One day past the limit. The text must name the limit itself, today minus 5, and not the date
    // entered.
    l.dataAbate = x.hoje.addDays(-6);
    const auto v = verifica();
    EXPECT_EQ(v.regra, 15);
    EXPECT_EQ(v.recusa, QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ") +
                            x.hoje.addDays(-5).toString("dd/MM/yyyy"));
}

TEST_F(MateriaPrimaRulesTest, ReclassificationNewRowsAndDelete) {
    // Operation 'C' is a reclassification, which may have one origin product. An order without
    // rows accepts its first.
    const long long rc = novaOrdem(1, "P", "C");
    const Cabecalho h = cabecalho(rc, 1, "P", "C");
    EXPECT_TRUE(materia_prima::verificaInclusao(*con, h).isEmpty());
    novaMateria(rc, 11001, 1);
    EXPECT_TRUE(materia_prima::verificaInclusao(*con, h).isEmpty()) << "a leftover is no origin";
    // This is the first real origin, so from now on another row is refused.
    novaMateria(rc);
    EXPECT_EQ(materia_prima::verificaInclusao(*con, h),
              QString::fromUtf8("Atenção! Para reclassificação de Produtos só é permitido um produto de origem para "
                                "cada Ordem de Produção!"));

    // new rows: the current item's SIF, else the company's; a leftover falls back to the raw material's
    exec("UPDATE norda_pcp.item_tabela_pcp SET sif = '4321' WHERE id_item_tabela_pcp = :i", {{"i", item}});
    // The item's own SIF comes first; the next check passes 0 for "no current item" and gets the
    // company's.
    EXPECT_EQ(materia_prima::valoresNovaLinha(*con, c, item, false).sif.toString(), "4321");
    const QString sifEmpresa = db.admin()->scalar("SELECT sif FROM norda_fis.empresa WHERE codigo_empresa = 1").toString();
    EXPECT_EQ(materia_prima::valoresNovaLinha(*con, c, 0, false).sif.toString(), sifEmpresa);
    // With '0' as the company's SIF a leftover finds nothing usable there and takes the '77' of
    // the raw material inserted next.
    exec("UPDATE norda_fis.empresa SET sif = '0' WHERE codigo_empresa = 1");
    novaMateria(ordem);
    EXPECT_EQ(materia_prima::valoresNovaLinha(*con, c, 0, true).sif.toString(), "77");
    // For origin 'T' the flag depends on the operation: 'R' starts with label reading ignored, 'P'
    // does not.
    EXPECT_EQ(materia_prima::valoresNovaLinha(*con, cabecalho(ordem, 3, "T", "R"), 0, false).ignoraLeituraEtiqueta, 1);
    EXPECT_EQ(materia_prima::valoresNovaLinha(*con, cabecalho(ordem, 3, "T", "P"), 0, false).ignoraLeituraEtiqueta, 0);

    // delete: lots, then terminals, then weighings, then production control; nothing written
    const long long mp = novaMateria(ordem, 11002);
    // A lambda rather than a stored result, because each call must see the rows added or removed
    // just before it.
    auto exclusao = [&] { return materia_prima::verificaExclusao(*con, c, p, mp, true); };
    EXPECT_FALSE(exclusao().recusado());
    EXPECT_TRUE(exclusao().avisoItens) << "the items warning, and the delete goes on";
    // The terminal is added first and the lot second. When both are present the lot's text wins,
    // which proves the order of the checks and not just the order of the inserts.
    exec("INSERT INTO norda_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao,"
         " id_parametro_balanca) VALUES (81000001, :m, 1)",
         {{"m", mp}});
    EXPECT_EQ(exclusao().recusa, QString::fromUtf8("É Necessário excluir os Terminais Vinculados a Matéria-Prima"));
    exec("INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate,"
         " id_lote_abate) SELECT 81000001, :m, 2, min(id_lote_abate) FROM norda_pec.lote_abate",
         {{"m", mp}});
    EXPECT_EQ(exclusao().recusa, QString::fromUtf8("É Necessário excluir os Lotes Vinculados a Matéria-Prima"));
    // Both links have to go, or the weighing check behind them would not be reached.
    exec("DELETE FROM norda_pcp.ordem_producao_lote WHERE id_ordem_producao = :m", {{"m", mp}});
    exec("DELETE FROM norda_pcp.ordem_producao_terminal WHERE id_ordem_producao = :m", {{"m", mp}});
    exec("INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, forma_entrada)"
         " VALUES (81000002, :m, 1, 10, 'M')",
         {{"m", mp}});
    EXPECT_TRUE(materia_prima::existePesagemDesossa(*con, mp));
    EXPECT_EQ(exclusao().recusa,
              QString::fromUtf8("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!"));
    // The check only decides. The row is still there after all these calls, so deleting it is left
    // to the caller.
    EXPECT_EQ(db.admin()->scalar("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_ordem_producao = :m",
                                 {{"m", mp}})
                  .toLongLong(),
              1);
}

TEST_F(MateriaPrimaRulesTest, CostingTexts) {
    // A code without a text of its own is returned unchanged, as XYZ shows.
    const QList<QPair<QString, QString>> casos{{"NF", "NOTA FISCAL DE COMPRA"},
                                               {"CMP", "CUSTO MÉDIO PONDERADO"},
                                               {"AB", "ABATE DO DIA SELECIONADO"},
                                               {"ANT", "ABATE DO DIA ANTERIOR"},
                                               {"MAN", "VALORIZAÇÃO MANUAL"},
                                               {"XYZ", "XYZ"}};
    for (const auto& [codigo, texto] : casos) {
        // XYZ is left out of the comparison with the query because its CASE has no ELSE and would
        // yield NULL instead of the code.
        EXPECT_EQ(materia_prima::textoValorizacaoCusto(codigo), texto);
        // the dialog's query gives the same text
        if (codigo != "XYZ")
            EXPECT_EQ(con->scalar("SELECT descritivo_valorizacao_custo FROM (SELECT p.metodo_custo_mp,"
                                  " CASE p.metodo_custo_mp WHEN 'NF' THEN 'NOTA FISCAL DE COMPRA'"
                                  " WHEN 'AB' THEN 'ABATE DO DIA SELECIONADO' WHEN 'ANT' THEN 'ABATE DO DIA ANTERIOR'"
                                  " WHEN 'MAN' THEN 'VALORIZAÇÃO MANUAL' WHEN 'CMP' THEN 'CUSTO MÉDIO PONDERADO'"
                                  " END descritivo_valorizacao_custo FROM norda_pcp.procedencia p"
                                  " WHERE p.metodo_custo_mp = :m LIMIT 1) s",
                                  {{"m", codigo}})
                          .toString(),
                      texto);
    }
}

TEST_F(MateriaPrimaRulesTest, GeneratesRawMaterialFromTheSheets) {
    // sheet of the item's product: 2 raw material lines (one through a component) and an input
    exec("INSERT INTO norda_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, fator) VALUES"
         " (81001, 'Ficha', 'P', 2), (81002, 'Componente', 'C', 1)");
    // Item 81002 pulls in the component sheet, whose raw material 1002 has to reach the order.
    // Item 81004 is of kind 'I' and must not, and item 81005 leads back to the first sheet.
    exec("INSERT INTO norda_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, tipo, codigo_material,"
         " id_ficha_tecnica_componente, quantidade, especie) VALUES"
         " (81001, 81001, 'M', 1001, NULL, 1.5, 'M'), (81002, 81001, 'C', NULL, 81002, 4, NULL),"
         " (81003, 81002, 'M', 1002, NULL, 0.5, 'M'), (81004, 81001, 'M', 3001, NULL, 1, 'I'),"
         " (81005, 81002, 'C', NULL, 81001, 1, NULL)");  // a cycle back to the first sheet ends
    // 12001 is the product `novoItem` puts on the order, so this link is what leads the generation
    // to the sheet.
    exec("UPDATE norda_ven.produto SET id_ficha_tecnica = 81001 WHERE sequencial_produto = 12001");
    // One row for a product the sheet asks for and one leftover of the component's product. The
    // first should be reused, the second must not be mistaken for raw material. Both start with
    // quantity 5.
    const long long existente = novaMateria(ordem, 11001);
    const long long sobra = novaMateria(ordem, 11002, 1);
    materia_prima::geraMateriaPrima(*con, ordem);
    // Sorting by product and then by leftover fixes the positions: 11001 first, then raw material
    // 11002, then leftover 11002.
    const db::Result r = db.admin()->exec(
        "SELECT sequencial_produto, quantidade::float8, sobra, id_ordem_producao FROM norda_pcp.ordem_producao"
        " WHERE id_tabela_pcp = :o ORDER BY sequencial_produto, sobra",
        {{"o", ordem}});
    // Only for the failure messages: lists each row as product/quantity/leftover/id.
    QString linhas;
    for (int i = 0; i < r.rowCount(); ++i)
        linhas += QStringLiteral("%1/%2/%3/%4 ").arg(r.value(i, 0).toString(), r.value(i, 1).toString(),
                                                      r.value(i, 2).toString(), r.value(i, 3).toString());
    // Three rows mean the input was skipped, the cycle added nothing and the existing row was not
    // doubled.
    ASSERT_EQ(r.rowCount(), 3) << linhas.toStdString();
    EXPECT_EQ(r.value(0, 3).toLongLong(), existente) << linhas.toStdString() << "the existing row takes the quantity";
    // The item's 100 times 1.5 per sheet, divided by the sheet's factor 2, gives 75. It replaces
    // the old 5 and is not added to it.
    EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 100 * 1.5 / 2);
    EXPECT_EQ(r.value(1, 0).toLongLong(), 11002) << "a new row for the component's raw material";
    EXPECT_EQ(r.value(1, 2).toInt(), 0);
    // The component is needed 100 × 4 / 2 = 200 times, and each takes 0.5 of product 11002, which
    // gives 100. The component's own factor is 1 and changes nothing.
    EXPECT_DOUBLE_EQ(r.value(1, 1).toDouble(), 100 * 4 / 2.0 * 0.5);
    EXPECT_EQ(r.value(2, 3).toLongLong(), sobra) << "the leftover is left alone";
    EXPECT_DOUBLE_EQ(r.value(2, 1).toDouble(), 5);
}

}  // namespace
}  // namespace pp::test

// Items of an order without widgets, on a copy of the demo plant: the save
// checks in their order with their texts and boxes, the sales-order
// balance, defaults, delete, the save's follow-up (produced quantity,
// inputs, audit) and the stand-in server functions.
#include <gtest/gtest.h>

#include <functional>

#include "core/display_format.h"
#include "order/rules/itens_dialogo_rules.h"
#include "order/rules/itens_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

using itens::Caixa;

// Fixture for the tests that need the demo plant. A fresh TestDb is built for each test, so rows
// changed by one do not reach the next. Arrangement and read-back go through db.admin(), while the
// rules run on con as user PLANEJADOR. con is declared after db and is therefore released before
// it.
class ItensRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second argument is the company the session works for. The balance test connects
        // again with 2, because distributions are held per company.
        con = db.connect(QStringLiteral("PLANEJADOR"), 1);
        // The ids are looked up by description. If the demo plant renames an order, toLongLong()
        // turns the empty answer into 0 and the tests fail later, far from the cause.
        ordem = db.admin()->scalar("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Desossa - itens'")
                    .toLongLong();
        ordemSuinos =
            db.admin()->scalar("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Desossa Suínos - distribuição'")
                .toLongLong();
    }

    // Builds the order header the rules expect from the stored row. Values are taken by column
    // position, so a change to the SELECT list must be matched in the assignments below. A missing
    // sales order arrives as 0, not as null.
    itens::Cabecalho cabecalho(long long id) {
        const db::Result r = db.admin()->exec(
            "SELECT t.id_tabela_pcp, t.id_linha_producao, t.codigo_empresa, t.operacao, l.tipo_processo, t.situacao,"
            " t.origem, coalesce(t.id_ordem_venda, 0), t.lote_abate_etiqueta, t.data_programacao,"
            " t.turno1, t.turno2, t.turno3, t.turno4"
            " FROM norda_pcp.tabela_pcp t JOIN norda_pcp.linha_producao l USING (id_linha_producao)"
            " WHERE t.id_tabela_pcp = :o",
            {{"o", id}});
        itens::Cabecalho c;
        c.ordem = r.value(0, 0).toLongLong();
        c.linha = r.value(0, 1).toLongLong();
        c.empresa = r.value(0, 2).toInt();
        c.operacao = r.value(0, 3).toString();
        c.tipoProcesso = r.value(0, 4).toString();
        c.situacao = r.value(0, 5).toString();
        c.origem = r.value(0, 6).toString();
        c.ordemVenda = r.value(0, 7).toLongLong();
        c.loteAbateEtiqueta = r.value(0, 8).toInt();
        c.dataProgramacao = r.value(0, 9).toDateTime();
        // turno1 to turno4 sit in columns 10 to 13, directly after data_programacao, and fill
        // turno[0] to turno[3].
        for (int n = 0; n < 4; ++n) c.turno[n] = r.value(0, 10 + n).toInt();
        return c;
    }

    // A new Picanha item of the deboning order that every check accepts.
    itens::Contexto base() {
        // Other tests change one or two values of this item and expect exactly one check to react,
        // so every value here has to satisfy all checks. Priority is 2 because the order already
        // holds a Picanha with priority 1, which is what check 3 refuses.
        itens::Contexto ctx;
        ctx.cabecalho = cabecalho(ordem);
        ctx.dialogo = true;
        itens::Item& i = ctx.item;
        i.inserindo = true;
        // Midnight of today serves as both production and label date, so the offsets in the tests
        // are whole days and no time of day enters the comparisons.
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        const QList<QPair<QString, QVariant>> v{
            {"ID_ITEM_TABELA_PCP", 990001}, {"ID_TABELA_PCP", ordem}, {"CODIGO_EMPRESA", 1},
            {"CODIGO_PRODUTO", 2001}, {"SEQUENCIAL_PRODUTO", 12001}, {"NOME_PRODUTO", "Picanha Bovina"},
            {"NUMERO_LOTE", 1}, {"ID_PARAMETRO_LOTE", 1}, {"ID_IDIOMA", 1}, {"ID_LAYOUT_EXP", 1},
            {"ID_PROCESSO", 3}, {"PRIORIDADE_PRODUCAO", 2}, {"QTD_MINIMA_PECAS", 1}, {"QTD_MAXIMA_PECAS", 1},
            {"LIMITE_MINIMO_PESO", 18}, {"LIMITE_MAXIMO_PESO", 22}, {"QUANTIDADE_PRODUZIR", 100},
            {"TIPO_UNIDADE_MEDIDA", "P"}, {"SITUACAO", "A"}, {"DATA_PRODUCAO", hoje}, {"DATA_ETIQUETA", hoje},
            {"IMPRIME_ETIQUETA_PALLET", 0}, {"ENDERECAR_AUTOMATICAMENTE", 0}, {"GERA_CONSUMO_AUTO_OP_DESTINO", 0},
            {"QUANTIDADE_PRODUZIDA", 0}, {"EXIGE_CONTROLE_CONTRA_MARCA", 0}, {"PERCENTUAL_DESOSSA", 0},
            {"RENDIMENTO_PRODUTO", 0}, {"SIF", "1234"}, {"IMPRIMIR_DATA_ABATE_REPROCESSO", 0}};
        for (const auto& [k, x] : v) i.define(k, x);
        return ctx;
    }
    // The same as an item being changed, read with these values.
    static void editando(itens::Contexto& ctx) {
        // The order matters to callers: antigos and quantidadeAnterior are snapshots of the values
        // at this moment. What a test defines before the call counts as already stored, and what
        // it defines afterwards counts as the user's change.
        ctx.item.inserindo = false;
        ctx.item.antigos = ctx.item.valores;
        ctx.quantidadeAnterior = ctx.item.valor("QUANTIDADE_PRODUZIR");
    }
    // Uses whatever con points to at the time of the call, so a test that replaces con also
    // changes the company the checks run for.
    itens::Verificacao verifica(const itens::Contexto& ctx) { return itens::verificaItem(*con, ctx); }

    TestDb db;
    db::ConnectionPtr con;
    long long ordem = 0;
    long long ordemSuinos = 0;
};

// Guards the assumption behind the other tests. If the base item stops passing, look here first,
// since their failures would only be a consequence.
TEST_F(ItensRulesTest, TheBaseItemPasses) {
    const itens::Verificacao v = verifica(base());
    EXPECT_FALSE(v.recusado()) << v.numero << " " << v.recusa.toStdString();
}

// Each check refuses with its own text and box; the refusal names the first
// that fails.
TEST_F(ItensRulesTest, ChecksInOrderWithTheirTextsAndBoxes) {
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    // Gives product 13007 a row for language 1, the language of the base item. The case for check
    // 26 needs it to get past the language check 19 and reach the blocked product.
    db.admin()->exec("INSERT INTO norda_ven.produto_pcp (sequencial_produto, id_idioma) VALUES (13007, 1)");
    // One row of the table: the expected check number, the change that provokes it, the start of
    // the text and the box. The same number may appear several times, because a check such as 31
    // or 34 can refuse with different texts.
    struct Caso {
        int numero;
        std::function<void(itens::Contexto&)> muda;
        const char* inicio;
        Caixa caixa;
    };
    // The changes are kept as small as possible so that all earlier checks still pass. Checks 20,
    // 21, 23, 24, 27 and 35 depend on stored rows or on an item being edited and have tests of
    // their own further down.
    const QList<Caso> casos{
        {1, [](auto& c) { c.item.define("EXIGE_CONTROLE_CONTRA_MARCA", 1); },
         "ATENÇÃO!  É necessário informar a Contra Marca.", Caixa::Aviso},
        {2, [](auto& c) { c.item.define("PRIORIDADE_PRODUCAO", 0); }, "ATENÇÃO!  É necessário informar a prioridade",
         Caixa::Aviso},
        {3, [](auto& c) { c.item.define("PRIORIDADE_PRODUCAO", 1); },
         "ATENÇÃO! Já existe um produto \"2001\" com a prioridade \"1\" cadastrado para está ordem", Caixa::Erro},
        {4, [](auto& c) { c.item.define("QTD_MINIMA_PECAS", 0); }, "Atenção! Quantidade mínima peças", Caixa::Atencao},
        {5, [](auto& c) { c.item.define("QTD_MAXIMA_PECAS", 0); }, "Atenção! Quantidade máxima peças", Caixa::Atencao},
        {6, [](auto& c) { c.item.define("LIMITE_MINIMO_PESO", 0); }, "Atenção! Limite Peso Mínimo", Caixa::Atencao},
        {7, [](auto& c) { c.item.define("LIMITE_MAXIMO_PESO", 0); }, "Atenção! Limite Peso Máximo", Caixa::Atencao},
        {8, [&](auto& c) { c.item.define("DATA_ABATE", hoje.addDays(1)); }, "Atenção! Data Etiqueta inválida!",
         Caixa::Atencao},
        {9,
         [&](auto& c) {
             // A slaughter date of tomorrow alone stops at check 8, which compares it with the
             // label date. Only with the label date emptied does the comparison with today's
             // production date, check 9, get its turn.
             c.item.define("DATA_ABATE", hoje.addDays(1));
             c.item.define("DATA_ETIQUETA", QVariant());
         },
         "Atenção! Data de Produção inválida!", Caixa::Atencao},
        {10, [](auto& c) { c.item.define("IMPRIME_ETIQUETA_PALLET", 1); },
         "Atenção! Não é possível utilizar impressão de etiqueta Pallet", Caixa::Atencao},
        {12, [](auto& c) { c.item.define("ENDERECAR_AUTOMATICAMENTE", 1); },
         "Atenção! Foi marcado para Endereçar Automaticamente", Caixa::Atencao},
        {13, [](auto& c) { c.item.define("ID_ENDERECO_ALMOXARIFADO", 101); }, "Atenção! Foi informado o Endereço porém",
         Caixa::Atencao},
        {14, [](auto& c) { c.item.define("QUANTIDADE_PRODUZIR", 0); },
         "Atenção! Informe valor maior que zero no campo \"Quantidade a Produzir\"!", Caixa::Atencao},
        {15,
         [](auto& c) {
             // Address and flag must be set together: the flag alone is refused by check 12 and an
             // address alone by check 13. With both present, the block on address 106 is what
             // remains.
             c.item.define("ID_ENDERECO_ALMOXARIFADO", 106);
             c.item.define("ENDERECAR_AUTOMATICAMENTE", 1);
         },
         "ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"", Caixa::Aviso},
        {16, [&](auto& c) { c.item.define("DATA_ETIQUETA", hoje.addDays(6)); },
         "Data Etiqueta não pode ser maior que ( 5) dias da Data Produção", Caixa::Atencao},
        {18, [](auto& c) { c.item.define("ID_IDIOMA", QVariant()); }, "Atenção! Informe o Idioma na aba", Caixa::Aviso},
        {19, [](auto& c) { c.item.define("ID_IDIOMA", 4); },
         " Operação não permitida!\rÉ necessário cadastrar o idioma 4 no cadastro de produtos.", Caixa::Advertencia},
        {22,
         [](auto& c) {
             // The product, its sales order and the countermark item have to match, otherwise
             // another check would answer first. The sum takes in what other items have already
             // scheduled, so 11,300 is refused although it is below 12,000 by itself.
             c.item.define("CODIGO_PRODUTO", 2003);
             c.item.define("SEQUENCIAL_PRODUTO", 12003);
             c.item.define("ID_ORDEM_VENDA", 5003);
             c.item.define("ID_OV_CONTRA_MARCA_ITEM", 1);
             c.item.define("QUANTIDADE_PRODUZIR", 11300);  // 800 already on another item: 12,100 of 12,000
         },
         "Atenção! A Soma dos Itens a Produzir 12100,00 Kg, não pode ser maior que 12000,00 Kg", Caixa::Erro},
        {25,
         [](auto& c) {
             // SEQUENCIAL_PRODUTO still holds the valid 12001, which shows that a known sequence
             // number does not rescue an unknown code.
             c.item.define("CODIGO_PRODUTO", 999999);  // a code no product has
         },
         "Produto não cadastrado. Informe um produto", Caixa::Erro},
        {26,
         [](auto& c) {
             // Code and sequence number move together so that they name the same product. The
             // expected text has nothing between the colon and the line break, where the reason
             // for the block would stand.
             c.item.define("CODIGO_PRODUTO", 3007);
             c.item.define("SEQUENCIAL_PRODUTO", 13007);
         },
         "Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos.", Caixa::Erro},
        {28,
         [](auto& c) {
             // Sales order 5002 does not carry Picanha. Check 28 has a second text for expedited
             // orders, tested separately with order 5004.
             c.item.define("ID_ORDEM_VENDA", 5002);
         },
         "Produto inexistente nesta ordem de venda !", Caixa::Erro},
        {31, [](auto& c) { c.item.define("NUMERO_LOTE", 2); },
         "Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".", Caixa::Aviso},
        {31, [](auto& c) { c.item.define("CODIGO_LOGISTICA", 12); }, "O valor do Campo Código Logística", Caixa::Informacao},
        {31, [](auto& c) { c.item.define("ID_LAYOUT_EXP", QVariant()); }, "Atenção! Layout Etiqueta Testeita Padrão",
         Caixa::Erro},
        {31, [](auto& c) { c.item.define("ID_LAYOUT_EXP", 5); }, "O Layout (5) encontra-se inativo!", Caixa::Erro},
        {31, [](auto& c) { c.item.define("ID_LAYOUT_ETIQUETA_PALLET", 5); }, "O Layout Etiqueta Pallet (5)", Caixa::Erro},
        {32, [](auto& c) { c.item.define("ID_LAYOUT_EXP_SECUNDARIO", 5); }, "O Layout (5) encontra-se inativo!", Caixa::Erro},
        {32, [](auto& c) { c.item.define("ID_LAYOUT_EXP_SECUNDARIO", 1); },
         "Não é permitido informar o Layout Testeira Secundário igual", Caixa::Erro},
        {33, [](auto& c) { c.item.define("ID_PROCESSO", QVariant()); },
         "Operação não permitida! É obrigatório informar o Processo.", Caixa::Aviso},
        {33, [](auto& c) { c.item.define("ID_PROCESSO", 12); }, "ATENÇÃO! Processo não localizado ou não parametrizado",
         Caixa::Aviso},
        {34, [](auto& c) { c.item.define("GERA_CONSUMO_AUTO_OP_DESTINO", 1); },
         "Operação não permitida! É obrigatório informar a Linha Produção Destino.", Caixa::Aviso},
        {34,
         [](auto& c) {
             // The case before shows that the flag without a destination line is refused earlier
             // in the same check. Here line and process are given, so the process itself is
             // judged.
             c.item.define("GERA_CONSUMO_AUTO_OP_DESTINO", 1);
             c.item.define("ID_LINHA_PRODUCAO_DESTINO", 2);
             c.item.define("ID_PROCESSO_DESTINO", 1);
         },
         "Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática.",
         Caixa::Aviso},
        {36,
         [](auto& c) {
             // The prepayment test is accepted with this same product, language and layout, but
             // there the item also names a sales order and a countermark item and dialogo is off.
             c.item.define("CODIGO_PRODUTO", 2003);
             c.item.define("SEQUENCIAL_PRODUTO", 12003);
             c.item.define("ID_IDIOMA", 3);
             c.item.define("ID_LAYOUT_EXP", 2);
         },
         "O Produto 2003 pertence a uma linha de exportação", Caixa::Aviso},
        {37,
         [](auto& c) {
             // At the base quantity of 100 the sum check 22 stays quiet, so the unit is what gets
             // refused. Raising the quantity too far would make check 22 answer instead.
             c.item.define("CODIGO_PRODUTO", 2003);
             c.item.define("SEQUENCIAL_PRODUTO", 12003);
             c.item.define("ID_ORDEM_VENDA", 5003);
             c.item.define("ID_OV_CONTRA_MARCA_ITEM", 2);
             c.item.define("TIPO_UNIDADE_MEDIDA", "U");
         },
         "Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG", Caixa::Erro},
        {38, [](auto& c) { c.item.define("SEQUENCIAL_PEDIDO", 7002); }, "ATENÇÃO! Pedido não localizado.", Caixa::Aviso},
        {38,
         [](auto& c) {
             // The text writes the ordered quantity with a decimal comma and three places: 300,000
             // means three hundred. 300.5 exceeds it by half a unit.
             c.item.define("SEQUENCIAL_PEDIDO", 7001);
             c.item.define("QUANTIDADE_PRODUZIR", 300.5);
         },
         "ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (300,000).",
         Caixa::Aviso},
    };
    for (const Caso& c : casos) {
        // A new context for each case keeps the change of one row from leaking into the next.
        itens::Contexto ctx = base();
        c.muda(ctx);
        const itens::Verificacao v = verifica(ctx);
        SCOPED_TRACE(QStringLiteral("check %1: %2").arg(c.numero).arg(v.recusa).toStdString());
        // Since the first failing check is the one reported, the right number also proves that no
        // earlier check reacted to the change.
        EXPECT_EQ(v.numero, c.numero);
        // Only the beginning is compared, because the rest of a text may carry values taken from
        // the data.
        EXPECT_TRUE(v.recusa.startsWith(QString::fromUtf8(c.inicio))) << v.recusa.toStdString();
        EXPECT_EQ(v.caixa, c.caixa);
    }
}

TEST_F(ItensRulesTest, TwoFailingChecksShowTheEarlier) {
    itens::Contexto ctx = base();
    // The faults are added from the later check to the earlier: 14, then 6, then 2. The answer
    // follows the order of the checks, not the order in which the values were set.
    ctx.item.define("QUANTIDADE_PRODUZIR", 0);  // 14
    ctx.item.define("LIMITE_MINIMO_PESO", 0);   // 6
    EXPECT_EQ(verifica(ctx).numero, 6);
    ctx.item.define("PRIORIDADE_PRODUCAO", 0);  // 2
    EXPECT_EQ(verifica(ctx).numero, 2);
}

TEST_F(ItensRulesTest, LabelDateLimitIsInclusive) {
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    itens::Contexto ctx = base();
    // Five days is the limit quoted in the text of check 16. The fifth day after production still
    // passes and the sixth is refused.
    ctx.item.define("DATA_ETIQUETA", hoje.addDays(5));
    EXPECT_FALSE(verifica(ctx).recusado());
    ctx.item.define("DATA_ETIQUETA", hoje.addDays(6));
    EXPECT_EQ(verifica(ctx).numero, 16);
    // Without a production date the programming day counts.
    ctx.item.define("DATA_PRODUCAO", QVariant());
    // With the production date empty, the same five days are counted from the programming day in
    // the order header, so that day plus five passes as well.
    ctx.item.define("DATA_ETIQUETA", ctx.cabecalho.dataProgramacao.addDays(5));
    EXPECT_FALSE(verifica(ctx).recusado());
}

TEST_F(ItensRulesTest, ProducedQuantityComparedAtThreePlaces) {
    struct Caso {
        double produzida, produzir;
        bool recusa;
    };
    // Both quantities count at three places. 10.0004 becomes 10.000 and is not above 10.000, while
    // 10.002 is above 10.001. The halves go to the even digit: 10.0005 counts as 10.000 and
    // passes, 10.0015 counts as 10.002 and is refused. Rounding halves upward would break the
    // third case.
    for (const Caso& c : {Caso{10.0004, 10.000, false}, Caso{10.002, 10.001, true}, Caso{10.0005, 10.000, false},
                          Caso{10.0015, 10.001, true}}) {
        itens::Contexto ctx = base();
        editando(ctx);
        ctx.item.define("QUANTIDADE_PRODUZIDA", c.produzida);
        ctx.item.define("QUANTIDADE_PRODUZIR", c.produzir);
        const itens::Verificacao v = verifica(ctx);
        SCOPED_TRACE(c.produzida);
        // Only check 27 is of interest here. In the accepted cases another check could still
        // refuse without failing this line.
        EXPECT_EQ(v.numero == 27, c.recusa) << v.recusa.toStdString();
        if (c.recusa) {
            EXPECT_EQ(v.recusa, " Atenção: Quantidade à produzir menor que Quantidade produzida! ");
            EXPECT_EQ(v.caixa, Caixa::Informacao);
            // The refusal also names the field it concerns.
            EXPECT_EQ(v.campo, "QUANTIDADE_PRODUZIR");
        }
    }
}

TEST_F(ItensRulesTest, SalesOrderOfAProducedItemCannotChange) {
    itens::Contexto ctx = base();
    editando(ctx);
    ctx.item.define("QUANTIDADE_PRODUZIDA", 5);
    // The snapshot taken by editando has no sales order, so this counts as a change from none to
    // 5001. Together with a produced quantity of 5 it triggers check 24, which is reported with
    // excecao set.
    ctx.item.define("ID_ORDEM_VENDA", 5001);
    const itens::Verificacao v = verifica(ctx);
    EXPECT_EQ(v.numero, 24);
    EXPECT_TRUE(v.excecao);
}

TEST_F(ItensRulesTest, ExpeditedSalesOrderCancelsTheEdit) {
    itens::Contexto ctx = base();
    ctx.item.define("ID_ORDEM_VENDA", 5004);  // expedited, has Picanha
    itens::Verificacao v = verifica(ctx);
    EXPECT_EQ(v.numero, 28);
    EXPECT_EQ(v.recusa, "Operação não Permitida!\r\nOrdem de Venda Expedida.");
    // Besides refusing, this result sets cancela, which the other text of check 28 is not tested
    // for.
    EXPECT_TRUE(v.cancela);
    // An item that already had it keeps it.
    editando(ctx);
    // antigos now holds 5004 as well, so the sales order is unchanged and the expedition no longer
    // matters. The test rules out check 28 only and leaves open what other checks say.
    v = verifica(ctx);
    EXPECT_NE(v.numero, 28) << v.recusa.toStdString();
}

// Distribution of company 2: 100 distributed, 80 on another item, 30 here.
TEST_F(ItensRulesTest, BalanceOfADistributedSalesOrder) {
    db.admin()->exec("UPDATE norda_ven.item_distribuicao_producao SET quantidade = 100"
                     " WHERE id_ordem_venda = 5006 AND sequencial_produto = 12602");
    // Only this order's item is on the sales order.
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET id_ordem_venda = NULL WHERE id_ordem_venda = 5006");
    // The order headers must be cleared too, since an item also counts for a sales order through
    // its order's header, not only through its own column.
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET id_ordem_venda = NULL WHERE id_ordem_venda = 5006");
    // The update touches every item of the order. The totals expected below, starting from 80,
    // hold only while the demo plant keeps a single item there.
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET sequencial_produto = 12602, quantidade_produzir = 80, id_ordem_venda = 5006"
                     " WHERE id_tabela_pcp = :o",
                     {{"o", ordemSuinos}});
    con = db.connect(QStringLiteral("PLANEJADOR"), 2);
    itens::Contexto ctx = base();
    ctx.cabecalho = cabecalho(ordemSuinos);
    ctx.dialogo = false;
    // These overwrite the base values with an item of company 2. The process is emptied: check 33
    // refuses that on the base item, but here, with dialogo off, the item passes once its quantity
    // fits.
    const QList<QPair<QString, QVariant>> v{{"ID_TABELA_PCP", ordemSuinos}, {"CODIGO_EMPRESA", 2}, {"CODIGO_PRODUTO", 2602},
                                            {"SEQUENCIAL_PRODUTO", 12602},  {"ID_ORDEM_VENDA", 5006}, {"ID_PROCESSO", QVariant()},
                                            {"PRIORIDADE_PRODUCAO", 2},     {"QUANTIDADE_PRODUZIR", 30}};
    for (const auto& [k, x] : v) ctx.item.define(k, x);
    const itens::Verificacao r = verifica(ctx);
    EXPECT_EQ(r.numero, 23);
    // Scheduled is 80 + 30 = 110. Still open before this item is 100 - 80 = 20, which the text
    // offers as the quantity to schedule.
    EXPECT_EQ(r.recusa, QStringLiteral("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de "
                                       "Venda!\rProgramado: 110 A Programar: 20"));
    EXPECT_EQ(r.caixa, Caixa::Informacao);
    EXPECT_DOUBLE_EQ(r.valores.value("TOTAL_ALOCADO").toDouble(), 110);
    // The balance includes the new item: 100 - 110 = -10. A negative balance is what separates
    // this refusal from the 20 that fits below.
    EXPECT_DOUBLE_EQ(r.valores.value("SALDO_CONTRATO").toDouble(), -10);

    // 20 fits; more than the distributed 100 is check 20.
    ctx.item.define("QUANTIDADE_PRODUZIR", 20);
    // 80 + 20 = 100 uses up the distribution exactly, and a balance of zero is accepted.
    EXPECT_FALSE(verifica(ctx).recusado()) << verifica(ctx).recusa.toStdString();
    ctx.item.define("QUANTIDADE_PRODUZIR", 101);
    // 101 is above the 100 distributed even without the other item, so check 20 answers before the
    // balance check 23 is reached.
    EXPECT_EQ(verifica(ctx).numero, 20);
    // Editing the stored item: its own quantity counts once.
    ctx.item.define("QUANTIDADE_PRODUZIR", 30);
    editando(ctx);
    ctx.quantidadeAnterior = 10;  // as if this item held 10 of the 80
    const itens::Saldo s = itens::atualizaValoresItem(*con, ctx.cabecalho, ctx.item, ctx.quantidadeAnterior);
    // In an edit the previous quantity is taken out before the new one is added: 80 - 10 + 30 =
    // 100, which leaves a balance of 0.
    EXPECT_DOUBLE_EQ(s.totalAlocado, 100);
    EXPECT_DOUBLE_EQ(s.saldoContrato, 0);
    // A product changed in the edit counts its whole quantity again.
    ctx.item.antigos.insert("CODIGO_PRODUTO", 2601);
    // With a different product in antigos, the previous 10 belonged to that other product and is
    // not taken out: 80 + 30 = 110.
    EXPECT_DOUBLE_EQ(itens::atualizaValoresItem(*con, ctx.cabecalho, ctx.item, ctx.quantidadeAnterior).totalAlocado, 110);
    // No distribution for the company.
    db.admin()->exec("DELETE FROM norda_ven.item_distribuicao_producao WHERE id_ordem_venda = 5006 AND sequencial_produto = 12602");
    ctx.item.antigos.insert("CODIGO_PRODUTO", 2602);
    const itens::Verificacao semDistribuicao = verifica(ctx);
    // Check 20 also covers the missing distribution, with its own text. The product code in
    // antigos was put back first so that the item again counts as unchanged.
    EXPECT_EQ(semDistribuicao.numero, 20);
    EXPECT_TRUE(semDistribuicao.recusa.startsWith("Não existe Distribuição de Produção cadastrada para a empresa (2)\r"));
}

TEST_F(ItensRulesTest, PrePaymentWithoutAdvanceOrWithTooLittle) {
    itens::Contexto ctx = base();
    ctx.dialogo = false;
    const QList<QPair<QString, QVariant>> v{{"CODIGO_PRODUTO", 2003}, {"SEQUENCIAL_PRODUTO", 12003}, {"ID_ORDEM_VENDA", 5003},
                                            {"ID_OV_CONTRA_MARCA_ITEM", 1}, {"ID_IDIOMA", 3}, {"ID_LAYOUT_EXP", 2}};
    for (const auto& [k, x] : v) ctx.item.define(k, x);
    // With the demo plant's advance the item is accepted, so the refusals below come from the two
    // changes to the payment rows.
    EXPECT_FALSE(verifica(ctx).recusado()) << verifica(ctx).recusa.toStdString();
    // The paid advance below 30 % of the stored items' value.
    db.admin()->exec("UPDATE norda_fin.ordem_pagamento_item SET valor_vinculado = 100 WHERE id_ordem_venda = 5003");
    itens::Verificacao r = verifica(ctx);
    EXPECT_EQ(r.numero, 21);
    // The required advance is 30 % of the stored value: 1,968.00 corresponds to items worth
    // 6,560.00. The 100.00 now linked is far below it. The text is searched, not compared whole,
    // as it has a leading part before this passage.
    EXPECT_TRUE(r.recusa.contains("não corresponde aos 30% conforme condição de pagamento! Valor Adiantamento Calculado R$1.968,00"
                                  " Valor Adiantamento Pago R$100,00"))
        << r.recusa.toStdString();
    // No advance order at all.
    db.admin()->exec("DELETE FROM norda_fin.ordem_pagamento_item WHERE id_ordem_venda = 5003");
    r = verifica(ctx);
    // Same check number as the insufficient advance, but with a text of its own, so the number
    // alone does not tell the two apart.
    EXPECT_EQ(r.numero, 21);
    EXPECT_EQ(r.recusa, "Ordem Venda (5003) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma "
                        "ordem de pagamento de adiantamento vinculada!");
    EXPECT_EQ(r.caixa, Caixa::Advertencia);
}

TEST_F(ItensRulesTest, RowTakesQuantityTraceabilityAndClearedValues) {
    itens::Contexto ctx = base();
    // cabecalho() does not read the total weight, so it is set by hand. The quantity derived from
    // the two percentages depends on it.
    ctx.cabecalho.pesoTotal = 2000;
    ctx.item.define("PERCENTUAL_DESOSSA", 10);
    ctx.item.define("RENDIMENTO_PRODUTO", 50);
    ctx.item.define("DATA_ABATE", QDateTime(QDate::currentDate(), QTime(0, 0)));
    ctx.item.define("ID_LINHA_PRODUCAO_DESTINO", 2);
    const itens::Verificacao v = verifica(ctx);
    ASSERT_FALSE(v.recusado()) << v.recusa.toStdString();
    EXPECT_DOUBLE_EQ(v.valores.value("QUANTIDADE_PRODUZIR").toDouble(), 100);  // 10 % × 50 % × 2,000
    const QString dia = QDate::currentDate().toString("ddMMyy");
    // The code is built from the SIF number, the slaughter date as ddMMyy, the lot at two digits
    // and the company at two digits. Lot and company are both 1 here, hence 0101.
    EXPECT_EQ(v.valores.value("RASTREABILIDADE").toString(), "1234" + dia + "0101");
    // In valores a key that is present with null means the column is to be emptied, while an
    // absent key leaves the item's value alone. Both contains and isNull are therefore needed:
    // value() returns null for an absent key too.
    EXPECT_TRUE(v.valores.contains("ID_LINHA_PRODUCAO_DESTINO"));
    EXPECT_TRUE(v.valores.value("ID_LINHA_PRODUCAO_DESTINO").isNull());
    // A typed code stays; no slaughter date clears it.
    ctx.item.define("RASTREABILIDADE", "DIGITADO");
    EXPECT_FALSE(verifica(ctx).valores.contains("RASTREABILIDADE"));
    ctx.item.define("DATA_ABATE", QVariant());
    // An empty slaughter date wins over a typed code: DIGITADO is still in the item, yet the
    // result carries a null for it.
    EXPECT_TRUE(verifica(ctx).valores.value("RASTREABILIDADE").isNull());
}

TEST_F(ItensRulesTest, ProductionControlRefusesAProductChange) {
    db.admin()->exec("INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario_inicio)"
                     " VALUES (:o, 'A', localtimestamp(0), 'OPERADOR')",
                     {{"o", ordem}});
    itens::Contexto ctx = base();
    editando(ctx);
    // An open production control does not block the edit as such. Only the change of product made
    // next is refused.
    EXPECT_FALSE(verifica(ctx).recusado());
    ctx.item.define("CODIGO_PRODUTO", 2002);
    ctx.item.define("SEQUENCIAL_PRODUTO", 12002);
    const itens::Verificacao v = verifica(ctx);
    EXPECT_EQ(v.numero, 35);
    EXPECT_EQ(v.recusa, "Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.");
}

TEST_F(ItensRulesTest, StandInServerFunctions) {
    // The slaughter date is fixed at 4 March 2026, so 040326 stands in each non-empty result. Only
    // SIF number, lot and company vary.
    auto rastro = [&](const QVariant& sif, const QVariant& lote, int empresa = 1) {
        return db.admin()
            ->scalar("SELECT pkg_parametros.formata_cod_rastreabilidade(:e, :s, DATE '2026-03-04', :l)",
                     {{"e", empresa}, {"s", sif}, {"l", lote}})
            .toString();
    };
    // The expected strings are adjacent literals joined by the compiler, split to show the parts.
    // SIF 12 is padded to 0012, lot 7 to 07 and company 1 to 01.
    EXPECT_EQ(rastro("12", "7"), "0012040326" "07" "01");
    EXPECT_EQ(rastro("1234", "123"), "1234040326" "123" "01");  // the lot is never cut
    EXPECT_EQ(rastro("1234", QVariant()), "1234040326" "ØØ" "01");
    // An empty or non-numeric SIF number yields no code. A null from the server also reads as an
    // empty string through toString(), so this does not distinguish the two.
    EXPECT_EQ(rastro("", "1"), "");
    EXPECT_EQ(rastro("SIF", "1"), "");
    EXPECT_EQ(rastro("1234", "1", 12), "123404032601" "12");

    // Scheduled of a sales order: its own items and those through the order's,
    // not cancelled orders, by company when asked.
    auto alocado = [&](long long ov, long long produto, int empresa) {
        return db.admin()->scalar("SELECT pkg_ordem_venda.total_alocado(:ov, :p, :e)", {{"ov", ov}, {"p", produto}, {"e", empresa}})
            .toDouble();
    };
    // Company 0 asks for all companies together. The next two lines show that the whole amount
    // belongs to company 2 and none of it to company 1.
    const double antes = alocado(5006, 12601, 0);
    EXPECT_DOUBLE_EQ(alocado(5006, 12601, 2), antes);
    EXPECT_DOUBLE_EQ(alocado(5006, 12601, 1), 0);
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET situacao = 'X' WHERE id_tabela_pcp = :o", {{"o", ordemSuinos}});
    // Cancelling the order with situation X takes its 1,000 out of the total, while the remainder
    // of antes still counts.
    EXPECT_DOUBLE_EQ(alocado(5006, 12601, 0), antes - 1000);
    EXPECT_EQ(db.admin()->scalar("SELECT pkg_ordem_venda.valida_pre_pagto_faturamento(5003)").toInt(), 1);
    EXPECT_EQ(db.admin()->scalar("SELECT pkg_ordem_venda.valida_pre_pagto_faturamento(5001)").toInt(), 0);
}

TEST_F(ItensRulesTest, DefaultsOfANewItem) {
    const itens::Cabecalho cab = cabecalho(ordem);
    const QVariantMap v = itens::valoresNovoItem(*con, cab, 990002, false, QVariant());
    EXPECT_EQ(v.value("SITUACAO").toString(), "A");
    EXPECT_DOUBLE_EQ(v.value("QUANTIDADE_PRODUZIR").toDouble(), 999999999);
    EXPECT_EQ(v.value("QTD_MINIMA_PECAS").toInt(), 1);  // line 1 does not ask for pieces
    EXPECT_EQ(v.value("FORMATO_DATA_ETIQUETA").toString(), "DD/MM/YYYY");
    // The newest item lends its product; the priority is the next of that product.
    const QVariant produto = v.value("SEQUENCIAL_PRODUTO");
    // 12002 is the product of the newest item of the order. Its one stored item has priority 1, so
    // the proposal below is 2.
    EXPECT_EQ(produto.toLongLong(), 12002);
    EXPECT_EQ(v.value("PRIORIDADE_PRODUCAO").toInt(), 2);
    EXPECT_EQ(v.value("TURNO1").toInt(), 1);
    EXPECT_EQ(v.value("TURNO2").toInt(), 0);
    EXPECT_EQ(itens::geraPrioridadeProducao(*con, 12601, QVariant(), cab.ordem), 1);
}

TEST_F(ItensRulesTest, DeleteSkipsProducedAndRefusesPrintedLabels) {
    const db::Result r = db.admin()->exec(
        "SELECT i.id_item_tabela_pcp, i.sequencial_produto FROM norda_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = :o"
        " ORDER BY i.id_item_tabela_pcp",
        {{"o", ordem}});
    // An assertion, because the next lines read rows 0 to 2 directly. Ordering by id fixes which
    // row is which product.
    ASSERT_EQ(r.rowCount(), 3);
    const long long picanha = r.value(0, 0).toLongLong(), contrafile = r.value(1, 0).toLongLong(),
                    alcatra = r.value(2, 0).toLongLong();
    // A single produced item refuses.
    itens::Exclusao e = itens::verificaExclusao(*con, {{picanha, 5}});
    EXPECT_EQ(e.recusa, " Exclusão não permitida, item já produzido!");
    // Printed internal labels refuse the whole delete.
    e = itens::verificaExclusao(*con, {{picanha, 0}, {alcatra, 0}});
    EXPECT_EQ(e.recusa, " Exclusão não permitida, existem etiquetas internas impressas!");
    // Alcatra has the printed labels, yet Picanha is not offered for deletion either: a refusal
    // returns no ids at all.
    EXPECT_TRUE(e.ids.isEmpty());
    // Mixed: the produced one is skipped and counted.
    db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                     " codigo_material, origem, especie, sequencial_produto)"
                     " VALUES (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :o, 3004, 'M', 'I', 12001),"
                     "        (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :o, 3005, 'M', 'I', 12003)",
                     {{"o", ordem}});
    e = itens::verificaExclusao(*con, {{picanha, 0}, {contrafile, 3}});
    EXPECT_TRUE(e.recusa.isEmpty());
    // Unlike a single produced item, a produced one within a selection does not refuse. Contrafilé
    // with 3 produced is left out and counted in pulados, and only Picanha goes on to excluiItens.
    EXPECT_EQ(e.ids, QList<long long>{picanha});
    EXPECT_EQ(e.pulados, 1);
    itens::excluiItens(*con, ordem, e.ids);
    auto conta = [&](const char* onde) {
        return db.admin()->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE id_tabela_pcp = :o").arg(onde), {{"o", ordem}})
            .toInt();
    };
    // One of three items was deleted. The two inputs inserted above then show how inputs follow:
    // the one for product 12001 belonged to the deleted item, the one for 12003 did not.
    EXPECT_EQ(conta("norda_pcp.item_tabela_pcp"), 2);
    // The deleted product's hand-entered input went; the kept product's stays.
    EXPECT_EQ(db.admin()->scalar("SELECT string_agg(sequencial_produto::text, ',') FROM norda_pcp.item_tabela_pcp_insumo"
                                 " WHERE id_tabela_pcp = :o AND origem = 'M'",
                                 {{"o", ordem}})
                  .toString(),
              "12003");
}

TEST_F(ItensRulesTest, AuditOfTheLabelRegistration) {
    // The general audit switch is set to 0 on purpose: the label registration is logged all the
    // same, as the count below shows.
    db.admin()->exec("UPDATE norda.config_norda SET ativa_log_auditoria = 0");
    auto linhas = [&] {
        return db.admin()->scalar("SELECT count(*) FROM norda.log_norda WHERE campo = 'REGISTRO_ROTULO'").toInt();
    };
    const int antes = linhas();
    // Returns true only when a row was written. A change from A1 to B2 is logged, a first entry
    // with no previous value is not, and neither is an unchanged value.
    EXPECT_TRUE(itens::auditaRegistroRotulo(*con, ordem, "2001 - Picanha Bovina", "A1", "B2"));
    EXPECT_FALSE(itens::auditaRegistroRotulo(*con, ordem, "2001 - Picanha Bovina", QVariant(), "X"));
    EXPECT_FALSE(itens::auditaRegistroRotulo(*con, ordem, "2001 - Picanha Bovina", "B2", "B2"));
    EXPECT_EQ(linhas(), antes + 1);
    const db::Result r = db.admin()->exec(
        "SELECT form, action, observacao, valor_anterior, valor_atual, usuario FROM norda.log_norda"
        " WHERE campo = 'REGISTRO_ROTULO' ORDER BY id_log_norda DESC LIMIT 1");
    EXPECT_EQ(r.value(0, 0).toString(), "F_ProgramacaoOrdemProducaoDetalhe");
    EXPECT_EQ(r.value(0, 1).toString(), "UPDATE");
    EXPECT_EQ(r.value(0, 2).toString(), QStringLiteral("Ordem de Produção: %1; Produto: 2001 - Picanha Bovina").arg(ordem));
    EXPECT_EQ(r.value(0, 3).toString(), "A1");
    EXPECT_EQ(r.value(0, 4).toString(), "B2");
    // The user recorded is the one of con, on which the rule ran, even though the row is read back
    // through the admin connection.
    EXPECT_EQ(r.value(0, 5).toString(), "PLANEJADOR");
}

// Save follow-up in the caller's transaction: a product change clears the
// stored produced quantity, and a rollback leaves it.
TEST_F(ItensRulesTest, ProductChangeClearsTheStoredProducedQuantityOnlyWhenCommitted) {
    const long long item =
        db.admin()->scalar("SELECT min(id_item_tabela_pcp) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}})
            .toLongLong();
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET quantidade_produzida = 7 WHERE id_item_tabela_pcp = :i", {{"i", item}});
    itens::Contexto ctx = base();
    // The id of a real row replaces the made-up 990001, so the follow-up has a stored quantity to
    // clear. It is set before editando so that the snapshot holds the same item.
    ctx.item.define("ID_ITEM_TABELA_PCP", item);
    editando(ctx);
    // Defined after the snapshot, so antigos still says 2001 and the follow-up sees a change of
    // product.
    ctx.item.define("CODIGO_PRODUTO", 2002);
    {
        // The scope ends without commit(), which undoes what aposGravarItem wrote. The follow-up
        // must therefore work inside the caller's transaction and not commit by itself.
        db::TransactionScope scope(*con);
        itens::aposGravarItem(*con, ctx.cabecalho, ctx.item, QVariant());
    }  // rolled back
    auto produzida = [&] {
        return db.admin()->scalar("SELECT quantidade_produzida FROM norda_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = :i",
                                  {{"i", item}});
    };
    EXPECT_DOUBLE_EQ(produzida().toDouble(), 7);
    {
        db::TransactionScope scope(*con);
        itens::aposGravarItem(*con, ctx.cabecalho, ctx.item, QVariant());
        scope.commit();
    }
    // The stored quantity becomes null, not 0.
    EXPECT_TRUE(produzida().isNull());
}

// Picanha's sheet: the packaging component opens its sheet below it, the
// component with an empty sheet is a leaf; a component that leads back to
// a sheet on its path stops there.
TEST_F(ItensRulesTest, TechnicalSheetTree) {
    QList<itens_dialogo::NoFicha> nos = itens_dialogo::arvoreFichaTecnica(*con, 2);
    // Collects the children of a node in list order. Nodes are linked by key, not by description,
    // because the same sheet can occur at several places in the tree. An empty parent key marks
    // the top level.
    auto filhos = [&](const QString& pai) {
        QStringList l;
        for (const auto& n : nos)
            if (n.chavePai == pai) l << n.descricao;
        return l;
    };
    auto chave = [&](const QString& descricao) {
        for (const auto& n : nos)
            if (n.descricao == descricao) return n.chave;
        return QString();
    };
    // The sheet itself is not a node: its components form the top level. The order of the list is
    // part of the expectation.
    EXPECT_EQ(filhos(""), (QStringList{"Embalagem de Cortes 20kg", "Componente sem itens", "Traseiro Bovino com Osso"}));
    EXPECT_EQ(filhos(chave("Embalagem de Cortes 20kg")).size(), 3);
    EXPECT_TRUE(filhos(chave("Componente sem itens")).isEmpty());
    // A cycle: the empty component now contains Picanha's sheet again.
    db.admin()->exec("INSERT INTO norda_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, tipo, sequencia,"
                     " id_ficha_tecnica_componente, quantidade) VALUES (82002, 82001, 'C', 1, 2, 1)");
    nos = itens_dialogo::arvoreFichaTecnica(*con, 2);
    // The tree was rebuilt, so the key is looked up anew. The lambdas capture nos by reference and
    // read the new list.
    const QString ciclo = chave("Componente sem itens");
    ASSERT_EQ(filhos(ciclo), QStringList{"Picanha Bovina"});
    QString volta;
    // Finds the returning Picanha through its parent key, which picks out this one occurrence
    // whatever else carries the same description.
    for (const auto& n : nos)
        if (n.chavePai == ciclo) volta = n.chave;
    EXPECT_TRUE(filhos(volta).isEmpty()) << "the sheet already on the path is a leaf";
    // Whoever fills a tree view in one pass needs each parent to exist before its children, so
    // every non-empty chavePai must match a key at a smaller index.
    for (int i = 0; i < nos.size(); ++i)  // parents come first
        if (!nos[i].chavePai.isEmpty()) {
            bool antes = false;
            for (int j = 0; j < i; ++j) antes = antes || nos[j].chave == nos[i].chavePai;
            EXPECT_TRUE(antes) << nos[i].chave.toStdString();
        }
}

TEST(ItensDialogoRules, LockMatrixAndProposals) {
    struct Caso {
        const char* situacao;
        int liberado;
        bool editando;
        double produzida, etiquetas;
        bool trava;
    };
    // Situation C and the released flag lock by themselves. Produced quantity and labels lock only
    // while an existing item is edited: the last row has 5 of each and stays open because editando
    // is false.
    for (const Caso& c : {Caso{"C", 0, false, 0, 0, true}, Caso{"A", 1, false, 0, 0, true}, Caso{"A", 0, true, 1, 0, true},
                          Caso{"A", 0, true, 0, 2, true}, Caso{"A", 0, true, 0, 0, false}, Caso{"A", 0, false, 0, 0, false},
                          Caso{"P", 0, false, 5, 5, false}})
        EXPECT_EQ(itens_dialogo::desabilitaEdicao(c.situacao, c.liberado, c.editando, c.produzida, c.etiquetas), c.trava)
            << c.situacao << c.liberado << c.editando << c.produzida << c.etiquetas;
    // Without given limits the proposal is the weight plus and minus the percentage: 5 % of 20 is
    // 1, hence 19 and 21. A limit that is already given, 18.5 below, is kept.
    const itens_dialogo::Limites l = itens_dialogo::limitesPeso(QVariant(), QVariant(), 20, 5);
    EXPECT_DOUBLE_EQ(l.minimo, 19);
    EXPECT_DOUBLE_EQ(l.maximo, 21);
    EXPECT_DOUBLE_EQ(itens_dialogo::limitesPeso(18.5, QVariant(), 20, 5).minimo, 18.5);
    EXPECT_DOUBLE_EQ(*itens_dialogo::quantidadeEncomenda(100, 60), 40);
    // Nothing left over gives no value, not 0, so the caller must test the optional before reading
    // it. With 100 and 60 the remainder is 40.
    EXPECT_FALSE(itens_dialogo::quantidadeEncomenda(100, 100).has_value());
    EXPECT_DOUBLE_EQ(itens_dialogo::quantidadePallet("C", 40, 25), 40);
    // For K the 40 is multiplied by 25 to give 1,000, while C returns the 40 as it is.
    EXPECT_DOUBLE_EQ(itens_dialogo::quantidadePallet("K", 40, 25), 1000);
    // E counts the 30 days from the first date, 10 January, and reaches 9 February. A counts from
    // the second, 5 January, and reaches 4 February. If A has no second date the result is an
    // invalid date and does not fall back on the first.
    EXPECT_EQ(itens_dialogo::dataValidade("E", QDateTime(QDate(2026, 1, 10), QTime()), QVariant(), 30), QDate(2026, 2, 9));
    EXPECT_EQ(itens_dialogo::dataValidade("A", QDateTime(QDate(2026, 1, 10), QTime()), QDateTime(QDate(2026, 1, 5), QTime()), 30),
              QDate(2026, 2, 4));
    EXPECT_FALSE(itens_dialogo::dataValidade("A", QDateTime(QDate(2026, 1, 10), QTime()), QVariant(), 30).isValid());
    EXPECT_TRUE(itens_dialogo::unidadeBloqueada(5003, 0, 0, 0));
    // A sales order blocks the unit by itself, as the line above shows. For 7001 in the second
    // position the third argument decides: with 1 the unit is blocked, with 0 it stays free.
    EXPECT_TRUE(itens_dialogo::unidadeBloqueada(0, 7001, 1, 1));
    EXPECT_FALSE(itens_dialogo::unidadeBloqueada(0, 7001, 0, 1));
}

}  // namespace
}  // namespace pp::test

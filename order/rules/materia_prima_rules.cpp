/*
 * Decides whether a raw material row of a production order may be added, saved or deleted, and
 * writes the rows that hang on it. For a save, the caller hands over the order header, the plant
 * parameters, the typed row and its context; the check returns either one refusal with its message
 * and field, or the values to store. Changes to the order's items are only prepared there and are
 * written by a separate call after the check has passed. The attach, remove and generate functions
 * open and commit their own transactions, while the item update opens none and relies on its
 * caller for that.
 */
#include "order/rules/materia_prima_rules.h"

#include <QCoreApplication>
#include <QDateTime>

#include "data/codigos.h"
#include "order/rules/controle_producao_ordem_rules.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/materia_prima_sql.h"
#include "order/rules/processo_ordem_rules.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp::materia_prima {

namespace {

QString trO(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

using data::vazio;

// Text that gives no code ends as 0 here, so callers that must tell it from a real zero test the
// code first.
long long inteiro(const QVariant& v) { return data::codigoDigitado(v).toLongLong(); }

// The validity test keeps text that is not a code from passing as zero, since inteiro would turn
// it into 0.
bool vazioOuZero(const QVariant& v) { return vazio(v) || (data::codigoDigitado(v).isValid() && inteiro(v) == 0); }

// Reduces a date or a timestamp to its day, so that comparisons ignore the time. A null gives an
// invalid QDate, which callers test with isValid; two invalid dates compare as equal.
QDate dia(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return v.toDateTime().date();
}

// Two empty values are equal and an empty one differs from a filled one. The rest is compared as
// trimmed text, so a number 12 matches "12 " but not "012".
bool mesmoValor(const QVariant& a, const QVariant& b) {
    if (vazio(a) || vazio(b)) return vazio(a) == vazio(b);
    return a.toString().trimmed() == b.toString().trimmed();
}

// Builds a fresh result, so values already worked out for the save are dropped on a refusal and
// cannot be stored by mistake. The rule number ties the message to the numbered steps of
// verificaMateriaPrima.
Verificacao recusa(int regra, const QString& texto, MsgIcon icone, const QString& legenda = QString(),
                   const QString& campo = QString()) {
    Verificacao v;
    v.regra = regra;
    v.recusa = texto;
    v.icone = icone;
    v.legenda = legenda;
    v.campo = campo;
    return v;
}

QString advertencia() { return QStringLiteral(".:: Advertência ::."); }
QString informacao() { return QStringLiteral(".:: Informação ::."); }

}  // namespace

// verificaMateriaPrima compares the costing method with these long texts, not with the short
// codes, so a wording changed here must change there too. A code outside the list comes back
// trimmed but otherwise unchanged.
QString textoValorizacaoCusto(const QString& metodo) {
    const QString m = metodo.trimmed();
    if (m == QLatin1String("NF")) return QStringLiteral("NOTA FISCAL DE COMPRA");
    if (m == QLatin1String("AB")) return QStringLiteral("ABATE DO DIA SELECIONADO");
    if (m == QLatin1String("ANT")) return QStringLiteral("ABATE DO DIA ANTERIOR");
    if (m == QLatin1String("MAN")) return QStringLiteral("VALORIZAÇÃO MANUAL");
    if (m == QLatin1String("CMP")) return QStringLiteral("CUSTO MÉDIO PONDERADO");
    return m;
}

// ---- a new row ------------------------------------------------------------------------

QString verificaInclusao(db::Connection& con, const Cabecalho& c) {
    // Only a reclassification order is limited; the others return an empty text, which means the
    // row may be added.
    if (!data::ehCodigo(c.operacao, data::OperacaoOrdem::Reclassificacao)) return {};
    const long long n = con.scalar(S(materia_prima_sql::MateriaPrimasDaOrdem), {{QStringLiteral("ID_TABELA_PCP"), c.ordem}})
                            .toLongLong();
    // The count is taken before the new row exists, so 0 lets the first origin product in and 1
    // already refuses the second.
    if (n == 0) return {};
    return trO("Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de "
               "Produção!");
}

// Works out the defaults of a row that is about to be inserted. The sif is searched in up to three
// places, each tried only if the earlier ones gave nothing usable: the current item, the
// production line and, for a leftover, the order's first raw material.
NovaLinha valoresNovaLinha(db::Connection& con, const Cabecalho& c, long long itemAtual, bool sobra) {
    NovaLinha n;
    // Label reading is ignored by default only when both hold: the origin is the Tendal and the
    // operation is a reprocess.
    n.ignoraLeituraEtiqueta = data::ehCodigo(c.origem, data::OrigemOrdem::Tendal) &&
                                      data::ehCodigo(c.operacao, data::OperacaoOrdem::Reprocesso)
                                  ? 1
                                  : 0;
    // An item id of 0 or less means that no item is selected, so the query is skipped.
    if (itemAtual > 0) {
        const db::Result r = con.exec(S(materia_prima_sql::ItemPorId), {{QStringLiteral("ID_ITEM_TABELA_PCP"), itemAtual}});
        if (r.rowCount() > 0 && !vazio(r.value(0, 0))) n.sif = r.value(0, 0);
    }
    // Only an empty sif falls through to the line; a zero found on the item is kept at this point.
    if (vazio(n.sif)) {
        const db::Result r =
            con.exec(S(materia_prima_sql::LinhaEmpresa), {{QStringLiteral("ID_LINHA_PRODUCAO"), data::codigoDigitado(c.idLinhaProducao)}});
        if (r.rowCount() > 0 && !vazio(r.value(0, 1))) n.sif = r.value(0, 1);
    }
    // For a leftover a zero counts as missing too, so the first raw material may replace it. If
    // that has none either, the value found before stays.
    if (sobra && vazioOuZero(n.sif)) {
        const QVariant s =
            con.scalar(S(materia_prima_sql::SifPrimeiraMateriaPrima), {{QStringLiteral("ID_TABELA_PCP"), c.ordem}});
        if (!vazio(s)) n.sif = s;
    }
    return n;
}

// ---- checks before a row is saved ---------------------------------------------------------

QVariant codigoRastreabilidade(const QVariant& sif, const QVariant& dataAbate) {
    // A date that cannot be read gives a null code, as does a sif outside the range below, so
    // callers never get a partly filled one.
    const QDate d = dia(dataAbate);
    if (!d.isValid()) return {};
    bool ok = false;
    const int n = sif.toString().trimmed().toInt(&ok);
    // The limit of 9999 keeps the first part at four characters, and with it the length of the
    // whole code.
    if (!ok || n < 0 || n > 9999) return {};
    // A sif of 123 becomes 0123; two digits each for day, month and year follow, then the four
    // fixed characters, 14 in all.
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + d.toString(QStringLiteral("ddMMyy")) +
           QStringLiteral("ØØØØ");
}

// A missing date or sif is bound as null, not as an empty value. The day is bound without its
// time, the same way the checks compare it.
void atualizaItens(db::Connection& con, const AtualizacaoItens& a) {
    con.exec(S(materia_prima_sql::AtualizaItensAbate),
             {{QStringLiteral("ID_TABELA_PCP"), a.ordem},
              {QStringLiteral("DATA_ABATE"), dia(a.dataAbate).isValid() ? QVariant(dia(a.dataAbate)) : QVariant()},
              {QStringLiteral("SIF"), vazio(a.sif) ? QVariant() : QVariant(a.sif.toString())},
              {QStringLiteral("RASTREABILIDADE"), a.rastreabilidade}});
}

double saldoRastreado(db::Connection& con, const QVariant& idRecepcaoItemRastreado) {
    const QVariant id = data::codigoDigitado(idRecepcaoItemRastreado);
    // An id that cannot be read counts as no balance, which the traced item check below refuses.
    if (id.isNull()) return 0;
    return con.scalar(S(materia_prima_sql::SaldoRastreado), {{QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), id}})
        .toDouble();
}

// Runs the numbered checks in order and returns at the first that fails, so the user sees one
// message at a time. The order matters beyond that: the duplicate test of step 10 needs the
// slaughter lot from step 9, the lot search of step 11 needs the leftover flag set just before it,
// and steps 13 and 16 need the product id from step 10. A new check must come after the values it
// reads.
Verificacao verificaMateriaPrima(db::Connection& con, const Cabecalho& c, const Parametros& p, const Linha& l,
                                 const Contexto& x) {
    Verificacao v;
    const QVariant idOp = l.idOrdemProducao;
    const bool editando = !l.inserindo;
    const bool temData = dia(l.dataAbate).isValid();
    // An insert has no earlier date to protect, so only an edit can count as a change. Clearing a
    // date that was set counts as well.
    const bool dataMudou = editando && dia(l.dataAbate) != dia(l.dataAbateAnterior);

    // 1-2. a slaughter date already used by weighings or slaughter lots
    if (dataMudou) {
        // Weighings are tested before slaughter lots, so a row with both gets the weighing
        // message.
        if (existePesagemDesossa(con, l.idOrdemProducao))
            return recusa(1, trO("Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe "
                                 "pesagem da Desossa!"),
                          MsgIcon::Warning, QString(), QStringLiteral("DATA_ABATE"));
        if (con.scalar(S(materia_prima_sql::LotesDaMateriaPrima), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOp}})
                .toLongLong() > 0)
            return recusa(2, trO("Não é permitido alterar a Data de Abate, existem lotes de abate informados!"),
                          MsgIcon::Warning, QString(), QStringLiteral("DATA_ABATE"));
    }

    // 3. the items' slaughter dates once something was produced
    if (temData && x.itemAtual > 0) {
        // The test depends on the current item alone: without one, or with nothing in its second
        // column, the dates of the order's items are not looked at.
        const db::Result item =
            con.exec(S(materia_prima_sql::ItemPorId), {{QStringLiteral("ID_ITEM_TABELA_PCP"), x.itemAtual}});
        if (item.rowCount() > 0 && item.value(0, 1).toDouble() > 0) {
            const db::Result datas =
                con.exec(S(materia_prima_sql::DataAbateItens), {{QStringLiteral("ID_TABELA_PCP"), c.ordem}});
            // With several dates among the items no single date could match, so this case gets its
            // own message before the comparison with the one date.
            if (datas.rowCount() > 1)
                return recusa(3, trO("Existem itens à produzir com \"data de abate\" diferentes.\rAcerte os itens para "
                                     "deixar com uma data de abate única!"),
                              MsgIcon::Error, advertencia(), QStringLiteral("DATA_ABATE"));
            if (datas.rowCount() == 1 && datas.value(0, 0).toDate() != dia(l.dataAbate))
                return recusa(3,
                              trO("A \"data de abate\" informada é diferente da cadastrada nos itens à serem "
                                  "produzidos.\rTodos os itens possuem data de abate \"%1\"!")
                                  .arg(datas.value(0, 0).toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                              MsgIcon::Error, advertencia(), QStringLiteral("DATA_ABATE"));
        }
    }

    // 4. the short note
    v.observacaoReduzida = vazio(l.observacao) ? QVariant() : QVariant(l.observacao.toString().left(250));

    // 5. the items take this row's slaughter data (written once every check passed)
    if (!temData || x.sobra) {
        // A leftover, or a row without a date, prepares no item update; it only has to pass the
        // test of whether the destination demands a date.
        if (con.scalar(S(materia_prima_sql::DestinoExigeDataAbate), {{QStringLiteral("ID_TABELA_PCP"), c.ordem}})
                .toLongLong() > 0)
            return recusa(5, trO("Operação não realizada! Data Abate não foi informada. Por favor Verifique!"),
                          MsgIcon::Information, QStringLiteral(".:: Advertência  ::."), QStringLiteral("DATA_ABATE"));
    } else {
        // Nothing is written yet, because a later step may still refuse the row; the caller passes
        // this to atualizaItens afterwards. The tracing code may be null here when the sif is not
        // a number from 0 to 9999.
        AtualizacaoItens a;
        a.ordem = c.ordem;
        a.dataAbate = l.dataAbate;
        a.sif = l.sif;
        a.rastreabilidade = codigoRastreabilidade(l.sif, l.dataAbate);
        v.itens = a;
    }

    // 7. origin
    if (vazioOuZero(l.idProcedencia))
        return recusa(7, trO("Operação não realizada! Procedência não foi informada."), MsgIcon::Information,
                      informacao(), QStringLiteral("ID_PROCEDENCIA"));

    // 8. what the costing method needs
    if (x.valorizacaoCusto == QLatin1String("NOTA FISCAL DE COMPRA") && vazioOuZero(l.idRecepcaoProduto))
        return recusa(8, trO("Operação não realizada! Ordem de Recebimento deve ser informada."), MsgIcon::Information,
                      informacao(), QStringLiteral("ID_RECEPCAO_PRODUTO"));
    // The date was optional up to here for orders whose destination does not ask for it; this
    // costing method makes it compulsory.
    if (x.valorizacaoCusto == QLatin1String("ABATE DO DIA SELECIONADO") && !temData)
        return recusa(8, trO("Operação não realizada! Data do Abate deve ser informada."), MsgIcon::Information,
                      informacao(), QStringLiteral("DATA_ABATE"));

    // 9. the single slaughter lot
    if (vazio(l.numeroLoteAbate)) {
        v.idLoteAbate = QVariant();
    } else {
        // The lot number is looked up together with the date and the slaughter line, so without a
        // date the search has no full key.
        if (!temData)
            return recusa(9, trO("Atenção, informe a data do Abate!"), MsgIcon::Warning, QString(),
                          QStringLiteral("DATA_ABATE"));
        const db::Result r = con.exec(S(materia_prima_sql::LoteAbatePorNumero),
                                      {{QStringLiteral("NUMERO_LOTE"), data::codigoDigitado(l.numeroLoteAbate)},
                                       {QStringLiteral("DATA_ABATE"), dia(l.dataAbate)},
                                       {QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), data::codigoDigitado(l.idLinhaProducaoAbate)}});
        // A number that is not found gives a null lot id and no refusal at this step.
        v.idLoteAbate = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
    }

    // 10. product, unit and duplicates
    if (vazio(l.codigoProduto)) {
        // Either parameter alone makes the product compulsory. If neither does, the row is stored
        // without a product and the unit and duplicate tests are skipped.
        if (p.exigeProdutoMateriaPrima == 1 || p.versaoControleEstoque == 2)
            return recusa(10, trO("É Necessário Informar o Produto!"), MsgIcon::Warning, QString(),
                          QStringLiteral("CODIGO_PRODUTO"));
        v.sequencialProduto = QVariant();
    } else {
        const db::Result r = con.exec(S(materia_prima_sql::ProdutoPorCodigo),
                                      {{QStringLiteral("CODIGO_PRODUTO"), data::codigoDigitado(l.codigoProduto)}});
        v.sequencialProduto = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
        // Compares the id found, not the typed code, with the one stored before, so retyping the
        // same product is no change. An insert always counts as one.
        const bool produtoMudou = l.inserindo || !mesmoValor(v.sequencialProduto, l.sequencialProdutoAnterior);
        if (produtoMudou) {
            // alteraUnidade tells the caller to store the unit even when it is null; without it
            // the row keeps the unit it has.
            v.alteraUnidade = true;
            v.codigoUnidadeMedida = r.rowCount() > 0 ? r.value(0, 1) : QVariant();
        }
        // Must follow the product test, because it overrides the unit taken from the product. It
        // clears the unit even on an edit that leaves the product alone.
        if (p.utilizaUnMedidaInsumo == 0) {
            v.alteraUnidade = true;
            v.codigoUnidadeMedida = QVariant();
        }
        // When lots are printed at the belt, the same product may stand on the order once per
        // slaughter lot, so a change of lot alone can create a duplicate. Otherwise the lot is
        // ignored.
        const bool porLote = p.imprimeLoteAbateTesteira == 1;
        const bool loteMudou = porLote && !mesmoValor(v.idLoteAbate, l.idLoteAbateAnterior);
        // An edit that touches neither product nor lot skips the query, so changing a note does
        // not bring up the duplicate message.
        if (produtoMudou || loteMudou) {
            const long long repetidos =
                con.scalar(S(materia_prima_sql::ProdutoRepetido),
                           {{QStringLiteral("ID_TABELA_PCP"), c.ordem},
                            {QStringLiteral("ID_ORDEM_PRODUCAO"), idOp},
                            {QStringLiteral("SEQUENCIAL_PRODUTO"), v.sequencialProduto},
                            {QStringLiteral("POR_LOTE"), porLote ? 1 : 0},
                            {QStringLiteral("ID_LOTE_ABATE"), v.idLoteAbate}})
                    .toLongLong();
            if (repetidos > 0)
                return recusa(10, trO("Produto Informado já Cadastrado para Esta O.P."), MsgIcon::Warning, QString(),
                              QStringLiteral("CODIGO_PRODUTO"));
        }
    }

    // 11. production lot, its family and its type
    v.sobra = x.sobra ? (vazio(l.sobra) ? QVariant(1) : l.sobra) : QVariant(0);
    // Starts from the lot the row already has; the branches below replace it, clear it or leave
    // it.
    v.idParametroLote = l.idParametroLote;
    {
        const QString operacao = lote_ordem::operacaoLote(c.operacao);
        // The leftover flag is part of the search, so the same lot number may be found for a
        // leftover and not for a normal row, or the reverse.
        const auto lote =
            lote_ordem::buscaLote(con, c.codigoEmpresa, l.numeroLoteProducao, operacao, static_cast<int>(inteiro(v.sobra)));
        if (lote) {
            v.idParametroLote = lote->idParametroLote;
            // The family counts only with yields in use and an origin other than the Tendal. The
            // family query stands last so that it runs only when the first two conditions hold.
            if (p.utilizaRendimento == 1 && !data::ehCodigo(c.origem, data::OrigemOrdem::Tendal) &&
                !lote_ordem::lotePertenceFamilia(con, lote->idParametroLote, c.idFamilia))
                return recusa(11, lote_ordem::mensagemLoteForaDaFamilia(c.descricaoFamilia), MsgIcon::Error, QString(),
                              QStringLiteral("NUMERO_LOTE_PRODUCAO"));
            const QString tipo = lote_ordem::verificaTipoLote(c.operacao, lote->operacao);
            if (!tipo.isEmpty())
                return recusa(11, tipo, MsgIcon::Warning, QString(), QStringLiteral("NUMERO_LOTE_PRODUCAO"));
        } else {
            // An empty or zero number removes the lot from the row. Any other number that is not
            // found keeps the earlier id, unless stock control version 2 is on, which refuses both
            // cases.
            if (vazioOuZero(l.numeroLoteProducao)) v.idParametroLote = QVariant();
            if (p.versaoControleEstoque == 2)
                return recusa(11, trO("É Necessário Informar o Lote!"), MsgIcon::Warning, QString(),
                              QStringLiteral("NUMERO_LOTE_PRODUCAO"));
        }
    }

    // 12. one exception at most
    if (l.ignoraPesagemConferencia == 1 && l.ignoraLeituraEtiqueta == 1)
        return recusa(12, trO("Operação não Permitida! É Necessário informar somente um dos campos \"Ignorar Pesagem "
                              "Conferência\" ou \"Ignorar Leitura Etiqueta\"!"),
                      MsgIcon::Warning);

    // 13. a product change while the plant consumes the order
    if (p.localizaMateriaPrimaDesossa == 1 && data::ehCodigo(c.origem, data::OrigemOrdem::Producao) &&
        (l.inserindo || !mesmoValor(v.sequencialProduto, l.sequencialProdutoAnterior)) &&
        controle_producao::ordemAtivaNoControleProducao(con, c.ordem))
        return recusa(13, controle_producao::mensagemOrdemAtivaNoControleProducao(), MsgIcon::Error);

    // 14. process
    {
        // The process rules live in processo_ordem; this step only gathers their input. A pass may
        // still ask for the process to be cleared, which is handed on in limpaProcesso.
        processo_ordem::ProcessoLinha pl;
        pl.possuiEtapas = p.possuiEtapasProducao == 1;
        pl.sobra = x.sobra;
        pl.idProcesso = l.idProcesso;
        pl.idLinhaProducao = c.idLinhaProducao;
        pl.ordem = c.ordem;
        pl.idOrdemProducao = l.idOrdemProducao;
        const processo_ordem::VerificacaoProcesso vp = processo_ordem::verificaProcesso(con, pl);
        if (vp.recusado()) return recusa(14, vp.recusa, vp.icone, QString(), QStringLiteral("ID_PROCESSO"));
        v.limpaProcesso = vp.limpa;
    }

    // 15. how old a slaughter date may be on a hanging-carcass order
    if (temData && data::ehCodigo(c.origem, data::OrigemOrdem::Tendal)) {
        const db::Result r =
            con.exec(S(materia_prima_sql::LinhaEmpresa), {{QStringLiteral("ID_LINHA_PRODUCAO"), data::codigoDigitado(c.idLinhaProducao)}});
        // No row or a null number of days means that the line sets no age limit.
        if (r.rowCount() > 0 && !r.value(0, 0).isNull()) {
            // With today the 20th and 5 days allowed, the limit is the 15th: a slaughter on the
            // 15th passes and one on the 14th is refused.
            const QDate limite = x.hoje.addDays(-r.value(0, 0).toLongLong());
            if (dia(l.dataAbate) < limite)
                return recusa(15,
                              trO("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a %1")
                                  .arg(limite.toString(QStringLiteral("dd/MM/yyyy"))),
                              MsgIcon::Error, QString(), QStringLiteral("DATA_ABATE"));
        }
    }

    // A receipt that is not one of the order's company is never stored (the
    // receipt's exit says so and keeps the number for correction).
    if (!vazioOuZero(l.idRecepcaoProduto) &&
        con.scalar(S(materia_prima_sql::RecepcaoDaEmpresa), {{QStringLiteral("ID_RECEPCAO_PRODUTO"), data::codigoDigitado(l.idRecepcaoProduto)},
                                                             {QStringLiteral("CODIGO_EMPRESA"), data::codigoDigitado(c.codigoEmpresa)}})
                .toLongLong() == 0)
        return recusa(16, trO("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"),
                      MsgIcon::Warning, QStringLiteral("Atenção"), QStringLiteral("ID_RECEPCAO_PRODUTO"));

    // 16. the goods receipt the line obliges, and its traced item
    if (c.obrigaOrdemRecebimento == 1) {
        if (vazioOuZero(l.idRecepcaoProduto))
            return recusa(16, trO("Necessário informar o campo Ordem Recebimento!"), MsgIcon::Error, QString(),
                          QStringLiteral("ID_RECEPCAO_PRODUTO"));
        const QVariant recepcao = data::codigoDigitado(l.idRecepcaoProduto);
        // An order works from one receipt: if another is already in use, its number is shown in
        // the message so that the user can see which one to enter.
        const QVariant outra = con.scalar(S(materia_prima_sql::OutraRecepcao),
                                          {{QStringLiteral("ID_TABELA_PCP"), c.ordem},
                                           {QStringLiteral("ID_ORDEM_PRODUCAO"), idOp},
                                           {QStringLiteral("ID_RECEPCAO_PRODUTO"), recepcao}});
        if (!outra.isNull())
            return recusa(16,
                          trO("Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de "
                              "Recebimento ( %1 ), divergente da que esta inserindo!")
                              .arg(outra.toString()),
                          MsgIcon::Warning, QString(), QStringLiteral("ID_RECEPCAO_PRODUTO"));
        const db::Result rr =
            con.exec(S(materia_prima_sql::RecepcaoRastreabilidade), {{QStringLiteral("ID_RECEPCAO_PRODUTO"), recepcao}});
        // Both columns must agree, the tracing flag at 1 and its type at "P", before a traced item
        // becomes compulsory. One given without that obligation still goes through the tests
        // below.
        const bool rastreiaProduto = rr.rowCount() > 0 && rr.value(0, 0).toLongLong() == 1 &&
                                     rr.value(0, 1).toString() == QLatin1String("P");
        const bool temRastreado = !vazioOuZero(l.idRecepcaoItemRastreado);
        if (rastreiaProduto && !temRastreado)
            return recusa(16, trO("Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com "
                                  "Rastreabilidade Produto Acabado! Verifique."),
                          MsgIcon::Error, QString(), QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
        if (temRastreado) {
            const QVariant rastreado = data::codigoDigitado(l.idRecepcaoItemRastreado);
            // The balance is tested only for a new row or a changed item, so a row that keeps its
            // traced item can be saved again after the balance has run out.
            if ((l.inserindo || !mesmoValor(rastreado, l.idRecepcaoItemRastreadoAnterior)) &&
                saldoRastreado(con, rastreado) <= 0)
                return recusa(16, trO("Atenção! O ID Rastreamento não possui saldo a produzir"), MsgIcon::Error,
                              QString(), QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
            // The same idea as with the receipt: the order stays with the traced item entered
            // first.
            const QVariant outro = con.scalar(S(materia_prima_sql::OutroRastreado),
                                              {{QStringLiteral("ID_TABELA_PCP"), c.ordem},
                                               {QStringLiteral("ID_ORDEM_PRODUCAO"), idOp},
                                               {QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), rastreado}});
            if (!outro.isNull())
                return recusa(16,
                              trO("ID Rastreamento não pode ser diferente do Inserido Inicialmente ( %1 ) ! Verifique.")
                                  .arg(outro.toString()),
                              MsgIcon::Error, QString(), QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
            // Searches the item together with the receipt, so an item that exists under another
            // receipt is refused as not registered for this one.
            const db::Result ri = con.exec(S(materia_prima_sql::RastreadoDaRecepcao),
                                           {{QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), rastreado},
                                            {QStringLiteral("ID_RECEPCAO_PRODUTO"), recepcao}});
            if (ri.rowCount() == 0)
                return recusa(16, trO("ID Rastreamento não cadastrado para a Ordem Recebimento Informado! Verifique."),
                              MsgIcon::Error, QString(), QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
            // Uses the product id found in step 10. If the row was left without a product while
            // the traced item has one, the two differ and the row is refused.
            if (!mesmoValor(ri.value(0, 0), v.sequencialProduto))
                return recusa(16, trO("Produto informado no Rastreamento divergênte do produto da Matéria-Prima! "
                                      "Verifique."),
                              MsgIcon::Error, QString(), QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
        }
    }
    // Reached only when no step refused, so the refusal text is still empty and the values
    // gathered above are ready for the save.
    return v;
}

// ---- delete ------------------------------------------------------------------------------

bool existePesagemDesossa(db::Connection& con, long long idOrdemProducao) {
    return con.scalar(S(materia_prima_sql::PesagensDesossa), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}})
               .toLongLong() > 0;
}

QString mensagemExcluirItens() { return trO("Necessário excluir os Itens"); }

// Stops at the first obstacle: attached lots, then terminals, then deboning weighings, then an
// order active in the production control. Attached rows come first because the user can remove
// them and try again.
Exclusao verificaExclusao(db::Connection& con, const Cabecalho& c, const Parametros& p, long long idOrdemProducao,
                          bool habilitadoUE) {
    Exclusao e;
    if (habilitadoUE) {
        const long long itens =
            con.scalar(QStringLiteral("select count(*) from norda_pcp.item_tabela_pcp"
                                      " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)"),
                       {{QStringLiteral("ID_TABELA_PCP"), c.ordem}})
                .toLongLong();
        // This is a notice and not a refusal: it is set apart from the message and may come back
        // together with one or without.
        e.avisoItens = itens > 0;
    }
    const db::Params id{{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}};
    if (con.scalar(S(materia_prima_sql::LotesDaMateriaPrima), id).toLongLong() > 0) {
        e.recusa = trO("É Necessário excluir os Lotes Vinculados a Matéria-Prima");
        return e;
    }
    if (con.scalar(S(materia_prima_sql::TerminaisDaMateriaPrima), id).toLongLong() > 0) {
        e.recusa = trO("É Necessário excluir os Terminais Vinculados a Matéria-Prima");
        return e;
    }
    if (existePesagemDesossa(con, idOrdemProducao)) {
        e.recusa = trO("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!");
        return e;
    }
    // Asked last and only with the parameter on and an order of production origin, so other plants
    // are spared the query.
    if (p.localizaMateriaPrimaDesossa == 1 && data::ehCodigo(c.origem, data::OrigemOrdem::Producao) &&
        controle_producao::ordemAtivaNoControleProducao(con, c.ordem)) {
        e.recusa = controle_producao::mensagemOrdemAtivaNoControleProducao();
        // Of the refusals here only this one sets an icon; the earlier ones keep the default of
        // the result.
        e.icone = MsgIcon::Error;
    }
    return e;
}

// ---- "&Atualizar Matéria-Prima" ------------------------------------------------------------

QString perguntaAtualizar() { return trO("Deseja Atualizar as Matérias-Primas?"); }

// The codes are joined with commas on a line of their own between two carriage returns, so 10 and
// 20 appear as "10, 20".
QString mensagemSemFichaTecnica(const QStringList& codigos) {
    return trO("Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \r") + codigos.join(QStringLiteral(", ")) +
           QStringLiteral("\r") + trO(" não possuem Ficha Técnica.");
}

// The calculation is done by one statement for the whole order inside one transaction, so its
// changes are committed together.
void geraMateriaPrima(db::Connection& con, long long ordem) {
    db::TransactionScope t(con);
    con.exec(S(materia_prima_sql::CalculaFichaTecnica), {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    t.commit();
}

// ---- rows attached to a raw material row ------------------------------------------------------

int anexaLotesAbate(db::Connection& con, long long idOrdemProducao, const QVariant& idLinhaProducaoAbate,
                    const QStringList& idsLoteAbate) {
    int n = 0;
    // Each lot has its own transaction, so those already committed stay in place if a later one
    // fails. An empty list opens none and returns 0.
    for (const QString& id : idsLoteAbate) {
        db::TransactionScope t(con);
        con.exec(S(materia_prima_sql::InsereLote), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                                                    {QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), data::codigoDigitado(idLinhaProducaoAbate)},
                                                    {QStringLiteral("ID_LOTE_ABATE"), data::codigoDigitado(id)}});
        t.commit();
        ++n;
    }
    return n;
}

QString removeLoteAbate(db::Connection& con, long long ordem, long long idOrdemProducao, long long idOrdemProducaoLote,
                        long long idLoteAbate) {
    // Asked before the transaction opens, since labels already produced with the lot in this order
    // rule out the removal. An empty return text means that the lot was removed.
    if (con.scalar(S(materia_prima_sql::LoteEmEtiqueta),
                   {{QStringLiteral("ID_LOTE_ABATE"), idLoteAbate}, {QStringLiteral("ID_TABELA_PCP"), ordem}})
            .toLongLong() > 0)
        return QCoreApplication::translate(
            "pp::TF_ProgramacaoOrdemProducaoDetalheMateria",
            "Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!");
    db::TransactionScope t(con);
    // The row's own id is passed together with that of the raw material row it hangs on, so both
    // must come from the same selection.
    con.exec(S(materia_prima_sql::ExcluiLote), {{QStringLiteral("ID_ORDEM_PRODUCAO_LOTE"), idOrdemProducaoLote},
                                                {QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    t.commit();
    return {};
}

int anexaTerminais(db::Connection& con, long long idOrdemProducao, const QStringList& idsBalanca) {
    int n = 0;
    // Works like the attaching of lots: one commit for each terminal, and the count covers those
    // that were inserted.
    for (const QString& id : idsBalanca) {
        db::TransactionScope t(con);
        con.exec(S(materia_prima_sql::InsereTerminal), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                                                        {QStringLiteral("ID_PARAMETRO_BALANCA"), data::codigoDigitado(id)}});
        t.commit();
        ++n;
    }
    return n;
}

// Asks no question first and returns nothing; any confirmation belongs to the caller.
void removeTerminal(db::Connection& con, long long idOrdemProducao, long long idOrdemProducaoTerminal) {
    db::TransactionScope t(con);
    con.exec(S(materia_prima_sql::ExcluiTerminal), {{QStringLiteral("ID_ORDEM_PRODUCAO_TERMINAL"), idOrdemProducaoTerminal},
                                                    {QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    t.commit();
}

// Adds one origin at a time and does not look for an existing one, so a caller with several calls
// it once for each.
void insereProcedencia(db::Connection& con, long long idOrdemProducao, long long idDestinoAbate) {
    db::TransactionScope t(con);
    con.exec(S(materia_prima_sql::InsereProcedencia), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                                                       {QStringLiteral("ID_DESTINO_ABATE"), idDestinoAbate}});
    t.commit();
}

void excluiProcedencia(db::Connection& con, long long idOrdemProducao, long long idOrdemProducaoProcedencia) {
    db::TransactionScope t(con);
    con.exec(S(materia_prima_sql::ExcluiProcedencia),
             {{QStringLiteral("ID_ORDEM_PRODUCAO_PROCEDENCIA"), idOrdemProducaoProcedencia},
              {QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    t.commit();
}

}  // namespace pp::materia_prima

/*
 * Checks, prepares and deletes the items of a production order and answers with result values that
 * carry the message for the user. itemDaLinha turns a dataset row into an Item holding current and
 * old values, and verificaItem takes that Item with the order's header through numbered checks,
 * stopping at the first refusal and collecting the values the row has to take. aposGravarItem
 * belongs after the row has been stored, because it works from what changed in it. A deletion has
 * two steps in fixed order: verificaExclusao picks the ids that may go, and excluiItens removes
 * them in one transaction. Nothing is kept in memory between calls; what they share is in the
 * database, including the work list that verificaExclusao clears and fills.
 */
#include "order/rules/itens_rules.h"

#include <QCoreApplication>
#include <cmath>

#include "core/dataset.h"
#include "core/display_format.h"
#include "core/field.h"
#include "data/codigos.h"
#include "data/sequencias.h"
#include "order/rules/controle_producao_ordem_rules.h"
#include "order/rules/destino_ordem_rules.h"
#include "order/rules/insumos_rules.h"
#include "order/rules/itens_sql.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/processo_ordem_rules.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp::itens {

namespace {

QString S(const char* sql) { return QString::fromUtf8(sql); }

// The context string is part of the key under which Qt looks up a translation, so changing it
// would make existing translations of these texts miss. Without a translation the source text
// itself is shown, which is why the messages are written as the user should read them.
QString T(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", texto); }

// Null and text that is not a number both give 0. The checks that test a field with "== 0"
// therefore refuse an empty field and a typed zero alike.
double num(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
// Goes through double so that a numeric column arriving as "12.00" still gives 12, and rounds to
// the nearest whole number, halves away from zero: 2.5 gives 3. Whole numbers stay exact up to
// 2^53.
long long inteiroDe(const QVariant& v) { return v.isNull() ? 0 : static_cast<long long>(std::llround(v.toDouble())); }
using data::vazio;

// A number in a message: the shortest text, with the session's separators.
QString numeroTexto(double v) { return formatNumber(v, QString()); }

// Rounded to 3 places, halves to even.
double arredonda3(double v) {
    // Check 27 rounds both quantities with this before comparing them, so a difference beyond the
    // third decimal, such as 10.0004 against 10, does not refuse the item.
    const double escala = v * 1000.0;
    // Handles the values that are not on a tie. Its result is used only when the test below finds
    // that the fraction is not a half.
    const double r = std::nearbyint(escala);  // the default rounding mode rounds halves to even
    // 10.0005 is not exact in binary: compare with a small tolerance.
    if (std::fabs(std::fabs(escala - std::trunc(escala)) - 0.5) < 1e-7) {
        // On a tie the lower neighbour is kept if it is even, otherwise the upper one is taken.
        // 1.0005 scales to about 1000.5, floor 1000 is even, result 1.000; 1.0015 scales to about
        // 1001.5, floor 1001 is odd, result 1.002. Negative values work too, because floor goes
        // down: -1001.5 has floor -1002, which is even and stays.
        const double baixo = std::floor(escala);
        return (std::fmod(baixo, 2.0) == 0 ? baixo : baixo + 1) / 1000.0;
    }
    // Reached only away from a tie, where the nearest integer is unambiguous: 1.0007 scales to
    // 1000.7 and gives 1.001.
    return r / 1000.0;
}

// Builds the answer of a failed check. The number is that of the section in verificaItem, and
// several refusals can share one. The field stays empty when the message concerns no single field.
// Extra marks such as excecao and cancela are set by the check itself on the returned value.
Verificacao recusa(int numero, const QString& texto, Caixa caixa, const QString& campo = QString()) {
    Verificacao v;
    v.numero = numero;
    v.recusa = texto;
    v.caixa = caixa;
    v.campo = campo;
    return v;
}

// Only an answer of exactly 1 counts as active; a null answer becomes 0 and so counts as inactive.
// Callers first test that the id is not zero, since an unset layout is not an inactive one.
bool layoutAtivo(db::Connection& con, const QVariant& id) {
    return inteiroDe(con.scalar(S(itens_sql::LayoutAtivo), {{QStringLiteral("ID_LAYOUT_EXP"), id}})) == 1;
}

}  // namespace

// Takes a snapshot of the row, so the checks can run and change values without touching the
// dataset. Old values are copied as well because mudou needs both sides to tell an edit from an
// untouched field.
Item itemDaLinha(const Dataset& d) {
    Item item;
    // Any state other than Insert is treated as a change of an existing item, which switches on
    // the checks about produced quantities and changed fields.
    item.inserindo = d.state() == DatasetState::Insert;
    for (int i = 0; i < d.fieldCount(); ++i) {
        Field& f = d.field(i);
        // Both maps are keyed in upper case, the spelling used for field names throughout the
        // checks, whatever case the dataset declares them in.
        item.valores.insert(f.name().toUpper(), f.value());
        item.antigos.insert(f.name().toUpper(), f.oldValue());
    }
    return item;
}

double Item::numero(const QString& campo) const { return num(valor(campo)); }
long long Item::inteiro(const QString& campo) const { return inteiroDe(valor(campo)); }

// Decides on content, not on type: a field that returns from an edit control as text must not look
// changed just because the stored value was a number.
bool Item::mudou(const QString& campo) const {
    const QVariant a = antigo(campo), b = valor(campo);
    // With null on both sides nothing changed. With null on one side only it is a change, unless
    // vazio counts both as empty, so a null that became an empty text does not set off the checks
    // on changed fields.
    if (a.isNull() || b.isNull()) return a.isNull() != b.isNull() && !(vazio(a) && vazio(b));
    bool okA = false, okB = false;
    // Values that both read as numbers are compared as numbers: "10" and "10.00" are equal, and so
    // are "007" and "7". If either side is not a number, the trimmed texts are compared instead.
    const double na = a.toString().trimmed().toDouble(&okA), nb = b.toString().trimmed().toDouble(&okB);
    if (okA && okB) return na != nb;
    return a.toString().trimmed() != b.toString().trimmed();
}

// ---------------------------------------------------------------- balance, priority, defaults

Saldo atualizaValoresItem(db::Connection& con, const Cabecalho& cab, const Item& item,
                          const QVariant& quantidadeAnterior) {
    // Works out how much of a sales order's product is planned once this item has its present
    // quantity. verificaItem calls it twice: first to learn whether the order distributes
    // production, later for the balance that goes on the row. quantidadeAnterior must be the
    // quantity the stored item has in the database.
    Saldo s;
    // A sales order on the production order's header wins over the one on the item, the same
    // precedence verificaItem uses for checks 20 to 23.
    s.ordemVenda = cab.ordemVenda != 0 ? cab.ordemVenda : item.inteiro(QStringLiteral("ID_ORDEM_VENDA"));
    if (s.ordemVenda != 0) {
        const db::Result r = con.exec(S(itens_sql::EmpresaOrdemVenda), {{QStringLiteral("ID_ORDEM_VENDA"), s.ordemVenda}});
        if (r.rowCount() > 0) {
            s.empresaOrdemVenda = static_cast<int>(inteiroDe(r.value(0, 0)));
            s.distribui = static_cast<int>(inteiroDe(r.value(0, 1)));
        }
    }
    // Without a sales order there is nothing to balance, so the totals are not queried.
    if (s.ordemVenda == 0) return s;
    // scalar reads the first column of the line's statement, which is the line's company. It is
    // passed to the totals only when the order distributes production; otherwise 0 goes in its
    // place.
    const QVariant empresaLinha = con.scalar(S(itens_sql::LinhaDaOrdem), {{QStringLiteral("ID_LINHA_PRODUCAO"), cab.linha}});
    const db::Result t = con.exec(
        S(itens_sql::TotaisOrdemVenda),
        {{QStringLiteral("ID_ORDEM_VENDA"), s.ordemVenda},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), item.valor(QStringLiteral("SEQUENCIAL_PRODUTO"))},
         {QStringLiteral("CODIGO_EMPRESA"), s.distribui == 1 ? inteiroDe(empresaLinha) : 0},
         {QStringLiteral("DISTRIBUI"), s.distribui}});
    const double banco = num(t.value(0, 0));
    s.totalAlocar = num(t.value(0, 1));
    const double produzir = item.numero(QStringLiteral("QUANTIDADE_PRODUZIR"));
    // The stored total already contains this item's old quantity, so an edit takes that out before
    // adding the new one: 500 stored, 200 before, 250 now gives 550. A new item, or one moved to
    // another sales order or product, has no share in this total yet, so its quantity is simply
    // added: 500 and 250 give 750.
    if (item.inserindo || item.mudou(QStringLiteral("ID_ORDEM_VENDA")) || item.mudou(QStringLiteral("CODIGO_PRODUTO")))
        s.totalAlocado = banco + produzir;
    else
        s.totalAlocado = banco - num(quantidadeAnterior) + produzir;
    // Negative when more is planned than the sales order asks for: 500 to allocate and 550
    // allocated gives -50. Check 23 refuses that only for orders that distribute production.
    s.saldoContrato = s.totalAlocar - s.totalAlocado;
    return s;
}

// Returns the statement's answer unchanged; nothing is added here, so any step to a following
// priority has to come from the statement. A null answer becomes 0, which check 2 refuses while
// the dialog is open.
int geraPrioridadeProducao(db::Connection& con, const QVariant& sequencialProduto, const QVariant& idItem,
                           long long ordem) {
    return static_cast<int>(inteiroDe(con.scalar(S(itens_sql::MaiorPrioridade),
                                                 {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                                  {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto},
                                                  {QStringLiteral("ID_ITEM_TABELA_PCP"), idItem}})));
}

// Builds the starting values of a new item as a map from column to value and leaves it to the
// caller to put them on the row. Later steps overwrite earlier ones, so what the newest item lends
// wins over the fixed defaults, and a column absent from the map was deliberately not given a
// value.
QVariantMap valoresNovoItem(db::Connection& con, const Cabecalho& cab, long long idItem, bool habilitadoUE,
                            const QVariant& sifMateriaPrima) {
    QVariantMap v;
    v[QStringLiteral("ID_ITEM_TABELA_PCP")] = idItem;
    v[QStringLiteral("ID_TABELA_PCP")] = cab.ordem;
    v[QStringLiteral("CODIGO_EMPRESA")] = cab.empresa;
    v[QStringLiteral("SITUACAO")] = QStringLiteral("A");
    // Both weight limits start at 0, which checks 6 and 7 refuse, so the user has to fill them in
    // before the item can be accepted.
    for (const char* c : {"LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO", "PERCENTUAL_VARIACAO_EMBALAGEM", "PALLET_DISTINTO",
                          "TOLERANCIA", "PERCENTUAL_DESOSSA", "IMPRIMIR_DATA_ABATE_REPROCESSO",
                          "GERA_CONSUMO_AUTO_OP_DESTINO", "IMPRIME_ETIQUETA_PALLET", "ENDERECAR_AUTOMATICAMENTE"})
        v[QString::fromLatin1(c)] = 0;
    const db::Result linha = con.exec(S(itens_sql::LinhaDaOrdem), {{QStringLiteral("ID_LINHA_PRODUCAO"), cab.linha}});
    // A line that is not found counts as one where pieces are not entered, so the item gets the
    // fixed range of one piece.
    const bool informaPecas = linha.rowCount() > 0 && inteiroDe(linha.value(0, QStringLiteral("informar_qtde_pecas"))) != 0;
    // Where the line has pieces entered, the minimum starts at 0 and check 4 holds the item back
    // until somebody types it. Otherwise minimum and maximum are both 1 and pass checks 4 and 5
    // without input.
    v[QStringLiteral("QTD_MINIMA_PECAS")] = informaPecas ? 0 : 1;
    v[QStringLiteral("QTD_MAXIMA_PECAS")] = informaPecas ? 999999999 : 1;
    // Large enough to pass check 14 untouched. For a sales order that distributes production it
    // exceeds any smaller distributed quantity, so check 20 then asks for a real one.
    v[QStringLiteral("QUANTIDADE_PRODUZIR")] = 999999999.0;
    v[QStringLiteral("TIPO_UNIDADE_MEDIDA")] = QStringLiteral("P");
    v[QStringLiteral("UNIDADE_PRODUZIDA_PALLET")] = QStringLiteral("C");
    v[QStringLiteral("FORMATO_DATA_ETIQUETA")] = QStringLiteral("DD/MM/YYYY");
    v[QStringLiteral("IMPRIME_VALIDADE")] = 1;
    v[QStringLiteral("IMPRIME_DATA_PRODUCAO")] = 1;
    v[QStringLiteral("IMPRIME_RASTREABILIDADE")] = 1;

    // The order's newest item lends its lot, language, product and layouts.
    const db::Result ultimo = con.exec(S(itens_sql::VerificaItem), {{QStringLiteral("ID_TABELA_PCP"), cab.ordem}});
    if (ultimo.rowCount() > 0) {
        // These are copied even when null, so the new item repeats the newest one exactly in these
        // columns. The result is read by lower-case column names, while the map keeps the
        // upper-case names of the row.
        for (const char* c : {"NUMERO_LOTE", "ID_PARAMETRO_LOTE", "ID_IDIOMA", "ID_LAYOUT_EXP", "CODIGO_PRODUTO",
                              "SEQUENCIAL_PRODUTO", "ID_PROCESSO", "DESCRICAO_PROCESSO", "DESCRICAO_LOTE",
                              "DESCRICAO_IDIOMA", "NOME_PRODUTO", "DESCRICAO_LAYOUT", "FATOR_RASTREABILIDADE_DESOSSA"})
            v[QString::fromLatin1(c)] = ultimo.value(0, QString::fromLatin1(c).toLower());
        // These layouts are optional: a null or zero id is not copied, so the column stays out of
        // the map instead of receiving an empty layout.
        for (const char* c : {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_ETIQUETA_PALLET"}) {
            const QVariant x = ultimo.value(0, QString::fromLatin1(c).toLower());
            if (inteiroDe(x) != 0) v[QString::fromLatin1(c)] = x;
        }
    }
    const QVariant sifLinha = linha.rowCount() > 0 ? linha.value(0, QStringLiteral("sif")) : QVariant();
    // With habilitadoUE the raw material's value comes first and the line's is the fallback, and
    // the column is set even if both are empty. Without it only the line's value counts, and an
    // empty one leaves the column out.
    if (habilitadoUE)
        v[QStringLiteral("SIF")] = !vazio(sifMateriaPrima) ? sifMateriaPrima : sifLinha;
    else if (!vazio(sifLinha))
        v[QStringLiteral("SIF")] = sifLinha;
    // Reads the product's sequence by position, so the column order of the VerificaItem statement
    // matters here, unlike the reads by name above. Without a product on the newest item no
    // priority is proposed and the user has to give one.
    if (ultimo.rowCount() > 0 && !ultimo.isNull(0, 6))
        v[QStringLiteral("PRIORIDADE_PRODUCAO")] = geraPrioridadeProducao(con, ultimo.value(0, 6), idItem, cab.ordem);
    // Otherwise the production date stays out of the map, and check 16 falls back on the
    // programming date of the header.
    if (cab.dataProducaoIgualProgram == 1) v[QStringLiteral("DATA_PRODUCAO")] = cab.dataProgramacao;
    // Fills TURNO1 to TURNO4 from turno[0] to turno[3]. Only a 1 switches a shift on; any other
    // number is stored as 0.
    for (int n = 0; n < 4; ++n) v[QStringLiteral("TURNO%1").arg(n + 1)] = cab.turno[n] == 1 ? 1 : 0;
    return v;
}

// ---------------------------------------------------------------- helpers of the checks

double quantidadeProduzirEncomenda(db::Connection& con, const QVariant& sequencialPedido, const QVariant& idItem,
                                   const QVariant& sequencialProduto) {
    // What other items already plan for the customer order's product; no rows or a null sum count
    // as 0. The item's own id goes along because check 38 compares its full quantity with the
    // remainder, and counting it here too would charge it twice.
    return num(con.scalar(S(itens_sql::QuantidadeProduzirEncomenda),
                          {{QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido},
                           {QStringLiteral("ID_ITEM_TABELA_PCP"), idItem},
                           {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}}));
}

QVariant rastreabilidade(db::Connection& con, int empresa, const QVariant& sif, const QVariant& dataAbate,
                         long long ordem) {
    // Without a slaughter date there is no traceability to compute, so null is returned and no
    // statement runs. Check 30 clears the field in the same case.
    if (dataAbate.isNull()) return QVariant();
    // The lot belongs to the order, not to the item, so every item of the order is looked up with
    // the same one.
    const QVariant lote = con.scalar(S(itens_sql::LoteAbateDaOrdem), {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    // A null SIF or lot is passed on as null. Converting it with toString first would turn it into
    // an empty text, which SQL does not treat as null.
    return con.scalar(S(itens_sql::Rastreabilidade),
                      {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                       {QStringLiteral("SIF"), sif.isNull() ? QVariant() : QVariant(sif.toString().trimmed())},
                       {QStringLiteral("DATA_ABATE"), dataAbate},
                       {QStringLiteral("NUMERO_LOTE"), lote.isNull() ? QVariant() : QVariant(lote.toString())}});
}

// ---------------------------------------------------------------- checks

Verificacao verificaItem(db::Connection& con, const Contexto& ctx) {
    const Cabecalho& cab = ctx.cabecalho;
    // A working copy: values set by one check are seen by the later ones, while the caller's item
    // stays as it was.
    Item item = ctx.item;
    QVariantMap valores;  // what the row takes, refused or not
    // Sets a value in two places: in the working copy for the checks that follow, and in the list
    // the caller gets back. Calling item.define directly would lose the value on the way to the
    // row.
    auto define = [&](const QString& campo, const QVariant& v) {
        item.define(campo, v);
        valores.insert(campo.toUpper(), v);
    };
    // Every refusal leaves through here, so values set before it still reach the caller. Returning
    // recusa directly would drop, for example, the totals set just before check 23 refuses.
    auto falha = [&](Verificacao v) {
        v.valores = valores;
        return v;
    };
    const bool editando = !item.inserindo;
    const QVariant idItem = item.valor(QStringLiteral("ID_ITEM_TABELA_PCP"));
    const QVariant sequencial = item.valor(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // Read once and used by several checks, by position: 0 is the company, 1 the slaughter lot
    // control, 2 whether the line has stages, 4 the days allowed for the label date.
    const db::Result linha = con.exec(S(itens_sql::LinhaDaOrdem), {{QStringLiteral("ID_LINHA_PRODUCAO"), cab.linha}});
    // If the line is not found, the order's own company stands in for checks 20 and 31a.
    const int empresaLinha = linha.rowCount() > 0 ? static_cast<int>(inteiroDe(linha.value(0, 0))) : cab.empresa;

    // 1. counter-mark
    if (item.inteiro(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")) == 1 &&
        item.inteiro(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")) == 0)
        return falha(recusa(1, T("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique."), Caixa::Aviso));
    // 2-3. priority
    const long long prioridade = item.inteiro(QStringLiteral("PRIORIDADE_PRODUCAO"));
    // Outside the dialog a priority of 0 is accepted and the test for a duplicate below is skipped
    // as well.
    if (ctx.dialogo && prioridade == 0)
        return falha(recusa(2, T("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique."),
                            Caixa::Aviso, QStringLiteral("PRIORIDADE_PRODUCAO")));
    if (prioridade != 0) {
        // The statement answers with the text of the product that already holds this priority,
        // which the message quotes; null means the priority is free. The item's own id goes along,
        // as 0 when it has none yet.
        const QVariant outro = con.scalar(S(itens_sql::PrioridadeRepetida),
                                          {{QStringLiteral("ID_TABELA_PCP"), cab.ordem},
                                           {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial},
                                           {QStringLiteral("PRIORIDADE_PRODUCAO"), prioridade},
                                           {QStringLiteral("ID_ITEM_TABELA_PCP"), inteiroDe(idItem)}});
        if (!outro.isNull())
            return falha(recusa(3,
                                T("ATENÇÃO! Já existe um produto \"") + outro.toString() + T("\" com a prioridade \"") +
                                    QString::number(prioridade) +
                                    T("\" cadastrado para está ordem de produção. Por favor verifique."),
                                Caixa::Erro, QStringLiteral("PRIORIDADE_PRODUCAO")));
    }
    // 4-7. limits
    if (item.numero(QStringLiteral("QTD_MINIMA_PECAS")) == 0)
        return falha(recusa(4, T("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"),
                            Caixa::Atencao));
    if (item.numero(QStringLiteral("QTD_MAXIMA_PECAS")) == 0)
        return falha(recusa(5, T("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais"),
                            Caixa::Atencao));
    if (item.numero(QStringLiteral("LIMITE_MINIMO_PESO")) == 0)
        return falha(
            recusa(6, T("Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais."), Caixa::Atencao));
    if (item.numero(QStringLiteral("LIMITE_MAXIMO_PESO")) == 0)
        return falha(
            recusa(7, T("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais."), Caixa::Atencao));
    // 8-9. dates against the slaughter date
    const QVariant abate = item.valor(QStringLiteral("DATA_ABATE"));
    const QVariant etiqueta = item.valor(QStringLiteral("DATA_ETIQUETA"));
    const QVariant producao = item.valor(QStringLiteral("DATA_PRODUCAO"));
    // A missing date on either side passes, and so do equal ones. Checks 8 and 9 compare date and
    // time, whereas check 16 compares calendar days.
    if (!abate.isNull() && !etiqueta.isNull() && abate.toDateTime() > etiqueta.toDateTime())
        return falha(recusa(8, T("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate."),
                            Caixa::Atencao));
    if (!abate.isNull() && !producao.isNull() && abate.toDateTime() > producao.toDateTime())
        return falha(recusa(
            9, T("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."),
            Caixa::Atencao));
    // 10-11. pallet
    if (item.inteiro(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) == 1) {
        // The conflict with the line's slaughter lot control is tested before the quantity per
        // pallet, so the user is not asked for a quantity on a line where pallet labels are
        // impossible anyway.
        if (linha.rowCount() > 0 && inteiroDe(linha.value(0, 1)) == 1)
            return falha(recusa(10,
                                T("Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de "
                                  "Produção com o Controle de Lote Abate ativo!"),
                                Caixa::Atencao));
        if (item.numero(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")) == 0)
            return falha(recusa(
                11, T("Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!"),
                Caixa::Atencao));
    }
    // 12-13. address
    const long long endereco = item.inteiro(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    // Flag and address have to go together. Flag 1 without an address is refused as 12, an address
    // with flag 0 as 13; both set or both empty pass.
    const long long enderecar = item.inteiro(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"));
    if (enderecar == 1 && endereco == 0)
        return falha(recusa(12, T("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!"),
                            Caixa::Atencao));
    if (enderecar == 0 && endereco != 0)
        return falha(recusa(13, T("Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!"),
                            Caixa::Atencao));
    // 14. quantity
    if (item.numero(QStringLiteral("QUANTIDADE_PRODUZIR")) <= 0)
        return falha(recusa(14, T("Atenção! Informe valor maior que zero no campo \"Quantidade a Produzir\"!"),
                            Caixa::Atencao, QStringLiteral("QUANTIDADE_PRODUZIR")));
    // 15. blocked address
    if (endereco != 0) {
        // Only the state "B" refuses; the second column is the reason quoted in the message. An
        // address for which no row comes back is not refused by this check.
        const db::Result b = con.exec(S(itens_sql::EnderecoBloqueado), {{QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), endereco}});
        if (b.rowCount() > 0 && b.value(0, 0).toString() == QLatin1String("B"))
            return falha(recusa(15,
                                T("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"") +
                                    b.value(0, 1).toString() + T("\" !"),
                                Caixa::Aviso));
    }
    // 16. label date too far ahead
    if (!etiqueta.isNull() && linha.rowCount() > 0 && !linha.isNull(0, 4)) {
        // A null in this column means the line sets no limit, so the whole check is skipped; a
        // stored 0 does limit, to the base day itself.
        const long long dias = inteiroDe(linha.value(0, 4));
        // Counts from the production date or, when there is none, from the programming date. With
        // 3 days and production on the 10th, a label date of the 13th passes and the 14th is
        // refused. Without a valid base the check does not apply.
        const QDate base = !producao.isNull() ? producao.toDate() : cab.dataProgramacao.date();
        if (base.isValid() && etiqueta.toDate() > base.addDays(dias))
            return falha(recusa(16,
                                T("Data Etiqueta não pode ser maior que ( ") + QString::number(dias) +
                                    T(") dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! "),
                                Caixa::Atencao));
    }
    // 17. the sales order the checks use
    const long long ordemVenda = cab.ordemVenda != 0 ? cab.ordemVenda : item.inteiro(QStringLiteral("ID_ORDEM_VENDA"));
    // 18-19. language
    if (vazio(item.valor(QStringLiteral("ID_IDIOMA"))))
        return falha(recusa(18, T("Atenção! Informe o Idioma na aba \"Layout Etiquetas\""), Caixa::Aviso,
                            QStringLiteral("ID_IDIOMA")));
    // It is enough that a row exists for this product and language; its content is not read.
    if (con.exec(S(itens_sql::IdiomaDoProduto), {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial},
                                                 {QStringLiteral("ID_IDIOMA"), item.valor(QStringLiteral("ID_IDIOMA"))}})
            .rowCount() == 0)
        return falha(recusa(19,
                            T(" Operação não permitida!\rÉ necessário cadastrar o idioma ") +
                                item.valor(QStringLiteral("ID_IDIOMA")).toString() + T(" no cadastro de produtos."),
                            Caixa::Advertencia, QStringLiteral("ID_IDIOMA")));
    // Checks 20 to 23 use the header's sales order if there is one, else the item's. Checks 28, 36
    // and 37 look at the item's own sales order alone, so the two variables must not be merged.
    if (ordemVenda != 0) {
        // 20. distribution of production
        const Saldo s0 = atualizaValoresItem(con, cab, item, ctx.quantidadeAnterior);
        // Only the distribution flag of this first balance is used; the totals are put on the row
        // later, at check 23.
        if (s0.distribui == 1) {
            // The distribution is looked up for the company of the production line, which can
            // differ from the order's company. No row means that company has no share in this
            // sales order.
            const db::Result d = con.exec(S(itens_sql::Distribuicao), {{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda},
                                                                       {QStringLiteral("CODIGO_EMPRESA"), empresaLinha},
                                                                       {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial}});
            if (d.rowCount() == 0)
                return falha(recusa(20,
                                    T("Não existe Distribuição de Produção cadastrada para a empresa (") +
                                        QString::number(empresaLinha) + T(")\r") +
                                        T("Acesse os cadastros de \"Ordem de Venda\" e \"Distribuição de Produção de "
                                          "Venda\" para poder continuar."),
                                    Caixa::Advertencia));
            const double distribuida = num(d.value(0, 0));
            // Planning exactly the distributed quantity is allowed. This compares the item alone;
            // the sum over all items is the business of check 23.
            if (item.numero(QStringLiteral("QUANTIDADE_PRODUZIR")) > distribuida)
                return falha(recusa(20,
                                    T("A quantidade distribuida na Ordem de Venda (") + numeroTexto(distribuida) +
                                        T(") é menor do que a quantidade a produzir informada(") +
                                        numeroTexto(item.numero(QStringLiteral("QUANTIDADE_PRODUZIR"))) + T(")"),
                                    Caixa::Advertencia, QStringLiteral("QUANTIDADE_PRODUZIR")));
        }
        // 21. pre-payment
        const db::Params ov{{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda}};
        // The logic is inverted compared with a search for errors: a row coming back means the
        // sales order may proceed, and no row is the refusal.
        if (con.exec(S(itens_sql::ValidaFormaPgtoOvDestino), ov).rowCount() == 0)
            return falha(recusa(21,
                                T("Ordem Venda (") + QString::number(ordemVenda) +
                                    T(") está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma "
                                      "ordem de pagamento de adiantamento vinculada!"),
                                Caixa::Advertencia));
        const db::Result adiantamento = con.exec(S(itens_sql::ValidaValorAdiantamento),
                                                 {{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda},
                                                  {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial}});
        // No row here means no advance is required for this product, and the amount paid is not
        // looked up.
        if (adiantamento.rowCount() > 0) {
            const db::Result pago = con.exec(S(itens_sql::ValidaValorAdPago), ov);
            // Without a payment row the amount counts as 0, so any positive advance is refused.
            // With 3000.00 calculated and 2500.00 paid the item is refused; with 3000.00 paid it
            // passes.
            const double totalPago = pago.rowCount() > 0 ? num(pago.value(0, QStringLiteral("total_valor_vinculado"))) : 0;
            const double itemAdiantamento = num(adiantamento.value(0, QStringLiteral("total_item_adiantamento")));
            if (itemAdiantamento > totalPago)
                return falha(recusa(
                    21,
                    T("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao "
                      "Adiantamento pago não corresponde aos ") +
                        numeroTexto(num(adiantamento.value(0, QStringLiteral("percentual_adiantamento")))) +
                        T("% conforme condição de pagamento! Valor Adiantamento Calculado R$") +
                        formatNumber(itemAdiantamento, QStringLiteral(",0.00")) + T(" Valor Adiantamento Pago R$") +
                        (pago.rowCount() > 0 ? formatNumber(totalPago, QStringLiteral(",0.00")) : QStringLiteral("0")),
                    Caixa::Advertencia));
        }
        // 22. counter-mark
        const long long contraMarca = item.inteiro(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"));
        if (contraMarca != 0) {
            const db::Result cm = con.exec(S(itens_sql::ContraMarca), {{QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), contraMarca},
                                                                       {QStringLiteral("ID_ITEM_TABELA_PCP"), inteiroDe(idItem)}});
            // Column 0 is the counter-mark's quantity, 1 its sales order, 2 its product and 3 what
            // other items already plan for it. If no row comes back, the three comparisons are
            // skipped.
            if (cm.rowCount() > 0) {
                // Affects only the wording of the message; the quantities are compared as they
                // are, without conversion between units.
                const QString unidade = item.texto(QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("P")
                                            ? T("Kg")
                                            : T("Caixas");
                // With 800 already planned and a counter-mark of 1000, an item of 200 reaches the
                // limit and passes, while 300 makes 1100 and is refused.
                const double soma = num(cm.value(0, 3)) + item.numero(QStringLiteral("QUANTIDADE_PRODUZIR"));
                const double quantidade = num(cm.value(0, 0));
                if (soma > quantidade)
                    return falha(recusa(22,
                                        T("Atenção! A Soma dos Itens a Produzir ") + formatNumber(soma, "0.00") + " " +
                                            unidade + T(", não pode ser maior que ") +
                                            formatNumber(quantidade, "0.00") + " " + unidade +
                                            T(" Informado na contra marca! "),
                                        Caixa::Erro));
                // Quantity, product and sales order are tested in this order, so a counter-mark
                // that differs in several respects is reported with the first of them only.
                if (inteiroDe(cm.value(0, 2)) != inteiroDe(sequencial))
                    return falha(recusa(22, T("Atenção! Produto informado no item é diferente do produto da contra marca! "),
                                        Caixa::Erro));
                if (inteiroDe(cm.value(0, 1)) != ordemVenda)
                    return falha(recusa(
                        22, T("Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! "),
                        Caixa::Erro));
            }
        }
        // 23. balance
        const Saldo s = atualizaValoresItem(con, cab, item, ctx.quantidadeAnterior);
        // Set before the test below, so the row shows the totals that explain the refusal even
        // when the item is not accepted.
        define(QStringLiteral("TOTAL_ALOCADO"), s.totalAlocado);
        define(QStringLiteral("TOTAL_ALOCAR"), s.totalAlocar);
        define(QStringLiteral("SALDO_CONTRATO"), s.saldoContrato);
        // Orders that do not distribute production keep a negative balance on the row without
        // being refused. The second figure in the message is what would still fit: 250 to produce
        // with a balance of -50 gives 200.
        if (s.distribui == 1 && s.saldoContrato < 0)
            return falha(recusa(23,
                                T("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de "
                                  "Venda!\rProgramado: ") +
                                    numeroTexto(s.totalAlocado) + T(" A Programar: ") +
                                    numeroTexto(item.numero(QStringLiteral("QUANTIDADE_PRODUZIR")) + s.saldoContrato),
                                Caixa::Informacao, QStringLiteral("QUANTIDADE_PRODUZIR")));
    } else {
        // Without a sales order, totals left from an earlier one must not stay on the row.
        // TOTAL_ALOCAR is not touched here.
        define(QStringLiteral("TOTAL_ALOCADO"), 0);
        define(QStringLiteral("SALDO_CONTRATO"), 0);
    }
    // 24. produced items keep their sales order
    const double produzida = item.numero(QStringLiteral("QUANTIDADE_PRODUZIDA"));
    // A new item has no earlier sales order to lose, so only edits are tested. This is the one
    // refusal marked with excecao, which lets the caller treat it differently from the others.
    if (editando && item.mudou(QStringLiteral("ID_ORDEM_VENDA")) && produzida > 0) {
        Verificacao v = recusa(24, T("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!"),
                               Caixa::Erro);
        v.excecao = true;
        return falha(v);
    }
    // 25-26. product
    const db::Result produto =
        con.exec(S(itens_sql::Produto), {{QStringLiteral("CODIGO_PRODUTO"), item.inteiro(QStringLiteral("CODIGO_PRODUTO"))}});
    // A null code was searched as 0, so the field is tested together with the result. Past this
    // point the product row is known to exist, and checks 26, 31, 33 and 36 read it without
    // testing again.
    if (vazio(item.valor(QStringLiteral("CODIGO_PRODUTO"))) || produto.rowCount() == 0)
        return falha(recusa(25, T("Produto não cadastrado. Informe um produto para inclusão da ordem de produção."),
                            Caixa::Erro, QStringLiteral("CODIGO_PRODUTO")));
    if (produto.value(0, QStringLiteral("bloqueado")).toBool())
        return falha(recusa(26, T("Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos."),
                            Caixa::Erro, QStringLiteral("CODIGO_PRODUTO")));
    // 27. quantity below what was produced
    if (editando && arredonda3(produzida) > arredonda3(item.numero(QStringLiteral("QUANTIDADE_PRODUZIR"))))
        return falha(recusa(27, T(" Atenção: Quantidade à produzir menor que Quantidade produzida! "), Caixa::Informacao,
                            QStringLiteral("QUANTIDADE_PRODUZIR")));
    // 28. the item's sales order has the product and is not expedited
    const long long ovItem = item.inteiro(QStringLiteral("ID_ORDEM_VENDA"));
    // An item without a sales order of its own skips this check, even if the header carries one.
    if (ovItem != 0) {
        const db::Result ov = con.exec(S(itens_sql::ProdutoNaOrdemVenda),
                                       {{QStringLiteral("ID_ORDEM_VENDA"), ovItem}, {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial}});
        // Refused both when the sales order yields no row and when its row says that the product
        // is not in it.
        if (ov.rowCount() == 0 || !ov.value(0, 1).toBool())
            return falha(recusa(28, T("Produto inexistente nesta ordem de venda !"), Caixa::Erro,
                                QStringLiteral("ID_ORDEM_VENDA")));
        // An expedited sales order can't be newly attached, but an item that already points to it
        // can still be edited. The cancela mark singles this refusal out for the caller.
        if (inteiroDe(ov.value(0, 0)) == 1 && (item.inserindo || item.mudou(QStringLiteral("ID_ORDEM_VENDA")))) {
            Verificacao v = recusa(28, T("Operação não Permitida!\r\nOrdem de Venda Expedida."), Caixa::Aviso);
            v.cancela = true;
            return falha(v);
        }
    }
    // 29. quantity from the deboning percentage
    const double desossa = item.numero(QStringLiteral("PERCENTUAL_DESOSSA"));
    const double rendimento = item.numero(QStringLiteral("RENDIMENTO_PRODUTO"));
    // Replaces any typed quantity once both percentages are filled: 40 percent of deboning, 75
    // percent of yield and a total weight of 2000 give 0.40 * 0.75 * 2000 = 600. Checks 37 and 38
    // then work with the derived quantity.
    if (desossa != 0 && rendimento != 0)
        define(QStringLiteral("QUANTIDADE_PRODUZIR"), desossa / 100.0 * rendimento / 100.0 * cab.pesoTotal);
    // 30. traceability
    if (abate.isNull())
        define(QStringLiteral("RASTREABILIDADE"), QVariant());
    else if (vazio(item.valor(QStringLiteral("RASTREABILIDADE"))))
        define(QStringLiteral("RASTREABILIDADE"),
               rastreabilidade(con, item.valor(QStringLiteral("CODIGO_EMPRESA")).isNull()
                                        ? cab.empresa
                                        : static_cast<int>(item.inteiro(QStringLiteral("CODIGO_EMPRESA"))),
                               item.valor(QStringLiteral("SIF")), abate, cab.ordem));
    // 31. only while the dialog shows
    if (ctx.dialogo) {
        // a. lot type
        const std::optional<lote_ordem::LoteOrdem> lote =
            lote_ordem::buscaLote(con, empresaLinha, item.valor(QStringLiteral("NUMERO_LOTE")),
                                  lote_ordem::operacaoLote(cab.operacao), 0);
        // A lot that was found is judged by its operation against the order's; if none was found,
        // the general message for the order's operation is used. An empty text means the lot is
        // accepted.
        const QString tipoLote = lote ? lote_ordem::verificaTipoLote(cab.operacao, lote->operacao)
                                      : lote_ordem::mensagemTipoLote(cab.operacao);
        if (!tipoLote.isEmpty()) return falha(recusa(31, tipoLote, Caixa::Aviso, QStringLiteral("NUMERO_LOTE")));
        // b. logistics code
        const QVariant logistica = item.valor(QStringLiteral("CODIGO_LOGISTICA"));
        // The code is optional, so null passes, and both 0 and 9 are inside the range.
        if (!logistica.isNull() && (num(logistica) < 0 || num(logistica) > 9))
            return falha(recusa(31, T("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! "),
                                Caixa::Informacao, QStringLiteral("CODIGO_LOGISTICA")));
        // c. balance (23 already put it on the row)
        // d. reprocess slaughter date print on a produced item
        if (produzida > 0 && item.mudou(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")))
            return falha(recusa(31,
                                T("Não é permitido alterar o parâmetro \"Imprime data abate na saída da produção para "
                                  "ordens de reprocesso\" , pois existem  ") +
                                    numeroTexto(produzida) + T(" peças produzidas."),
                                Caixa::Aviso));
        // e. retroactive production date
        if (ctx.estoqueOnLine && !producao.isNull() && cab.dataProgramacao.isValid()) {
            const QVariant diasParam =
                con.scalar(S(itens_sql::DiasLimiteProdRetroativa), {{QStringLiteral("CODIGO_EMPRESA"), cab.empresa}});
            // A null parameter counts as 0 days, in which case production may not lie before the
            // programming date at all.
            const long long dias = inteiroDe(diasParam);
            const QDate limite = cab.dataProgramacao.date().addDays(-dias);
            // With programming on the 20th and 5 days, the 15th is still allowed and the 14th
            // refused. Items in a situation other than "A" are tested only if the date was
            // changed, so an older item can be edited in other fields without tripping over a date
            // accepted earlier.
            if (producao.toDate() < limite &&
                (item.texto(QStringLiteral("SITUACAO")) == QLatin1String("A") || item.mudou(QStringLiteral("DATA_PRODUCAO"))))
                return falha(recusa(31,
                                    T("Operação não permitida!\r\nInforme uma data de produção maior ou igual a ") +
                                        limite.toString(QStringLiteral("dd/MM/yyyy")) + T(" (data de programação menos ") +
                                        QString::number(dias) + T(" dias)"),
                                    Caixa::Aviso, QStringLiteral("DATA_PRODUCAO")));
        }
        // f. (a product change clears the stored produced quantity in the save)
        // g-i. layouts and pallet
        const QString forma = produto.value(0, QStringLiteral("forma_movimentacao")).toString();
        // The standard layout is demanded only for this pair of movement settings of the product;
        // for other products it may stay empty and the loop below skips it.
        if (forma == QLatin1String("C") &&
            produto.value(0, QStringLiteral("movimentacao_producao")).toString() == QLatin1String("A") &&
            item.inteiro(QStringLiteral("ID_LAYOUT_EXP")) == 0)
            return falha(recusa(31, T("Atenção! Layout Etiqueta Testeita Padrão não informado! "), Caixa::Erro,
                                QStringLiteral("ID_LAYOUT_EXP")));
        // An id of zero or null means no layout was chosen and passes. The loop hands its own
        // column name to the refusal, so the field reported is the one holding the inactive
        // layout.
        for (const char* c : {"ID_LAYOUT_EXP", "ID_LAYOUT_EXP_REPROCESSO"}) {
            const QVariant id = item.valor(QString::fromLatin1(c));
            if (inteiroDe(id) != 0 && !layoutAtivo(con, id))
                return falha(recusa(31, T("O Layout (") + id.toString() + T(") encontra-se inativo! Por favor, verifique! "),
                                    Caixa::Erro, QString::fromLatin1(c)));
        }
        const QVariant pallet = item.valor(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET"));
        if (inteiroDe(pallet) != 0 && !layoutAtivo(con, pallet))
            return falha(recusa(31,
                                T("O Layout Etiqueta Pallet (") + pallet.toString() +
                                    T(") encontra-se inativo! Por favor, verifique! "),
                                Caixa::Erro, QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET")));
        // Makes the pallet label compulsory for this kind of product. Setting the flag brings
        // check 10 into play, so such a product is refused on a line with slaughter lot control.
        if (forma == QLatin1String("L") && item.inteiro(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) == 0)
            return falha(recusa(31,
                                T("Atenção! Este produto está configurado para gerar movimentação \"Agrupada por Lote\". "
                                  "Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!"),
                                Caixa::Aviso));
    }
    // 32. secondary front label
    const QVariant secundario = item.valor(QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO"));
    // Unlike the layout tests in 31, this one also runs when the dialog is not open. It applies
    // only when a secondary layout was chosen.
    if (inteiroDe(secundario) != 0) {
        if (!layoutAtivo(con, secundario))
            return falha(recusa(32, T("O Layout (") + secundario.toString() + T(") encontra-se inativo! Por favor, verifique! "),
                                Caixa::Erro, QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO")));
        // Tested before the comparison of the two layouts, so a missing standard layout gets its
        // own message instead of passing as merely different.
        if (item.inteiro(QStringLiteral("ID_LAYOUT_EXP")) == 0)
            return falha(recusa(32,
                                T("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira "
                                  "Padrão! Por favor, verifique! "),
                                Caixa::Erro, QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO")));
        if (item.inteiro(QStringLiteral("ID_LAYOUT_EXP")) == inteiroDe(secundario))
            return falha(recusa(32,
                                T("Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira "
                                  "Padrão! Por favor, verifique! "),
                                Caixa::Erro, QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO")));
    }
    // 33. process and groups (the raw material dialog's leftover flag is not read)
    processo_ordem::ProcessoLinha pl;
    pl.possuiEtapas = linha.rowCount() > 0 && inteiroDe(linha.value(0, 2)) == 1;
    pl.idProcesso = item.valor(QStringLiteral("ID_PROCESSO"));
    pl.idLinhaProducao = cab.linha;
    pl.ordem = cab.ordem;
    pl.idItemTabelaPcp = inteiroDe(idItem);
    const processo_ordem::VerificacaoProcesso vp = processo_ordem::verificaProcesso(con, pl);
    // The process check can ask for the process to be cleared. The null is recorded before its
    // refusal is looked at, so the row loses the process in either case; a process already null is
    // not listed as a change.
    if (vp.limpa && !item.valor(QStringLiteral("ID_PROCESSO")).isNull()) define(QStringLiteral("ID_PROCESSO"), QVariant());
    if (vp.recusado())
        return falha(recusa(33, vp.recusa, vp.icone == MsgIcon::Error ? Caixa::Erro : Caixa::Aviso,
                            QStringLiteral("ID_PROCESSO")));
    // Only a process that was kept is examined. When the answer is true, the product's technical
    // sheet must have exactly one item marked as raw material: none and more than one are both
    // refused, with different messages.
    if (!vp.limpa &&
        con.scalar(S(itens_sql::SaidaAutomaticaAnterior), {{QStringLiteral("ID_PROCESSO"), item.valor(QStringLiteral("ID_PROCESSO"))},
                                                            {QStringLiteral("ID_LINHA_PRODUCAO"), cab.linha}})
            .toBool()) {
        const long long n =
            inteiroDe(con.scalar(S(itens_sql::MateriaPrimaNaFicha), {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial}}));
        // The common start of both messages; the product row can be read here because check 25 has
        // already ensured that it exists.
        const QString inicio = T("OPERAÇÃO NÃO PERMITIDA! O Produto ") + item.texto(QStringLiteral("CODIGO_PRODUTO")) +
                               QStringLiteral(" - ") + produto.value(0, QStringLiteral("descricao")).toString();
        if (n == 0)
            return falha(recusa(33,
                                inicio + T(" não possui nenhum item configurado como \"Matéria-Prima\" dentro da "
                                           "Ficha Técnica. Por favor verifique."),
                                Caixa::Erro));
        if (n > 1)
            return falha(recusa(33,
                                inicio + T(" possui mais de um item configurado como \"Matéria-Prima\" dentro da "
                                           "Ficha Técnica. Por favor verifique."),
                                Caixa::Erro));
    }
    // 34. destination order
    if (item.inteiro(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")) != 1) {
        // Without the flag, a destination left from an earlier choice is removed. The test for
        // null keeps fields that were already empty out of the list of values to write.
        if (!item.valor(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")).isNull())
            define(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"), QVariant());
        if (!item.valor(QStringLiteral("ID_PROCESSO_DESTINO")).isNull())
            define(QStringLiteral("ID_PROCESSO_DESTINO"), QVariant());
    } else {
        if (item.inteiro(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")) == 0)
            return falha(recusa(34,
                                T("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor "
                                  "verifique."),
                                Caixa::Aviso, QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")));
        if (item.inteiro(QStringLiteral("ID_PROCESSO_DESTINO")) == 0)
            return falha(recusa(34, T("Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique."),
                                Caixa::Aviso, QStringLiteral("ID_PROCESSO_DESTINO")));
        // The process is looked up together with the destination line. Anything but "A" is
        // refused, and that includes a null answer, so both fields must be filled before this
        // query makes sense.
        const QVariant entrada = con.scalar(S(itens_sql::PesagemEntradaDestino),
                                            {{QStringLiteral("ID_LINHA_PRODUCAO"), item.valor(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"))},
                                             {QStringLiteral("ID_PROCESSO"), item.valor(QStringLiteral("ID_PROCESSO_DESTINO"))}});
        if (entrada.toString() != QLatin1String("A"))
            return falha(recusa(34,
                                T("Operação não permitida! O Processo Destino informado não está configurado como "
                                  "Entrada Automática. Por favor verifique."),
                                Caixa::Aviso, QStringLiteral("ID_PROCESSO_DESTINO")));
    }
    // 35. running in production control
    if (editando && (item.mudou(QStringLiteral("CODIGO_PRODUTO")) || item.mudou(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")) ||
                     item.mudou(QStringLiteral("ID_PROCESSO"))) &&
        controle_producao::ordemAtivaNoControleProducao(con, cab.ordem))
        return falha(recusa(35, controle_producao::mensagemOrdemAtivaNoControleProducao(), Caixa::Erro));
    // 36. export product needs a sales order
    if (ctx.dialogo && inteiroDe(produto.value(0, QStringLiteral("produto_exportacao"))) == 1 && ovItem == 0)
        return falha(recusa(36,
                            T("O Produto ") + item.texto(QStringLiteral("CODIGO_PRODUTO")) +
                                T(" pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda "
                                  "para produção!"),
                            Caixa::Aviso, QStringLiteral("ID_ORDEM_VENDA")));
    // 37. destination lot size
    if (ovItem != 0) {
        // Built from the working copy, so it carries the quantity derived in check 29. The item's
        // id lets the destination rule recognise the row being edited; a result that holds a value
        // is a refusal.
        destino_ordem::ItemDestino atual;
        atual.idItemTabelaPcp = idItem;
        atual.tipoUnidadeMedida = item.texto(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
        atual.quantidadeProduzir = item.numero(QStringLiteral("QUANTIDADE_PRODUZIR"));
        if (const auto r = destino_ordem::validaDestinoOP(con, static_cast<double>(ovItem), atual))
            return falha(recusa(37, r->mensagem, Caixa::Erro, QStringLiteral("QUANTIDADE_PRODUZIR")));
    }
    // 38. customer order
    if (item.numero(QStringLiteral("SEQUENCIAL_PEDIDO")) > 0) {
        const db::Result p = con.exec(S(itens_sql::PedidoEncomenda),
                                      {{QStringLiteral("SEQUENCIAL_PEDIDO"), item.valor(QStringLiteral("SEQUENCIAL_PEDIDO"))},
                                       {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial}});
        if (p.rowCount() == 0) {
            // The client's name on the row came with an order that can no longer be confirmed, so
            // it is cleared even though the item is refused.
            define(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
            return falha(recusa(38, T("ATENÇÃO! Pedido não localizado. Por favor verifique."), Caixa::Aviso,
                                QStringLiteral("SEQUENCIAL_PEDIDO")));
        }
        // What is left of the customer order for this item: 1000 ordered and 700 planned elsewhere
        // leave 300. An item of 300 passes and one of 301 is refused.
        const double resta = num(p.value(0, 0)) - quantidadeProduzirEncomenda(con, item.valor(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                                                              idItem, sequencial);
        if (item.numero(QStringLiteral("QUANTIDADE_PRODUZIR")) > resta)
            return falha(recusa(38,
                                T("ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do "
                                  "pedido (") +
                                    formatNumber(resta, QStringLiteral("0.000")) + T("). Por favor verifique."),
                                Caixa::Aviso, QStringLiteral("QUANTIDADE_PRODUZIR")));
    }
    // Accepted, but the caller still has to write valores to the row: the totals, the derived
    // quantity, the traceability and the cleared fields exist so far only in the working copy.
    Verificacao ok;
    ok.valores = valores;
    return ok;
}

// ---------------------------------------------------------------- add and modify

QString verificaMateriaPrimaPrimeiro(db::Connection& con, const Cabecalho& cab, bool habilitadoUE, int possuiEtapas) {
    // An empty answer means items may be added. The raw material is demanded first only when all
    // conditions hold: habilitadoUE set, no stages on the line, operation "P" and process type "T"
    // or "D". The query comes last, so orders outside these conditions cost no database access.
    if (!habilitadoUE || possuiEtapas != 0 || cab.operacao != QLatin1String("P")) return QString();
    if (cab.tipoProcesso != QLatin1String("T") && cab.tipoProcesso != QLatin1String("D")) return QString();
    if (con.scalar(S(itens_sql::OrdemTemMateriaPrima), {{QStringLiteral("ID_TABELA_PCP"), cab.ordem}}).toBool())
        return QString();
    return T("Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima");
}

// Has three outcomes: nothing set when the item may go on, a refusal when no raw material of the
// order has a slaughter lot, and a question when only some of them lack it.
Precondicao verificaLoteAbate(db::Connection& con, const Cabecalho& cab) {
    Precondicao p;
    if (cab.loteAbateEtiqueta != 1) return p;
    const QString aviso = T("Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"");
    const db::Result r = con.exec(S(itens_sql::LotesAbateDaMateriaPrima), {{QStringLiteral("ID_TABELA_PCP"), cab.ordem}});
    bool algum = false;
    // Column 3 tells whether the raw material has its slaughter lot. An order without raw material
    // rows leaves this false and is refused as well.
    for (int i = 0; i < r.rowCount(); ++i) algum = algum || r.value(i, 3).toBool();
    if (!algum) {
        p.recusa = aviso;
        return p;
    }
    // Only the first raw material without a lot is named, and its id goes back with the question
    // so the caller can open that one. If every row has its lot, the loop ends without setting
    // anything.
    for (int i = 0; i < r.rowCount(); ++i) {
        if (r.value(i, 3).toBool()) continue;
        p.pergunta = aviso + T("\rDeseja informar Lote Abate para a Matéria-Prima ") + r.value(i, 1).toString() +
                     QStringLiteral(" - ") + r.value(i, 2).toString();
        p.materiaPrima = inteiroDe(r.value(i, 0));
        break;
    }
    return p;
}

// ---------------------------------------------------------------- save

bool auditaRegistroRotulo(db::Connection& con, long long ordem, const QString& produto, const QVariant& anterior,
                          const QVariant& atual) {
    // Returns true only when a record was written. Filling the label registration for the first
    // time is not audited, since there is no earlier value to preserve; changing it or clearing it
    // is.
    if (vazio(anterior) || anterior.toString() == atual.toString()) return false;
    const QVariant flag = con.scalar(QStringLiteral("select ativa_log_auditoria from norda.config_norda limit 1"));
    // Only a stored 0 lets the record be written; null or any other number ends here. The column's
    // name suggests otherwise, so go by this test when changing it.
    if (flag.isNull() || flag.toDouble() != 0) return false;
    // A cleared registration is stored as null, not as an empty text, so the record shows that the
    // value was removed.
    con.exec(S(itens_sql::AuditoriaRegistroRotulo),
             {{QStringLiteral("FORM"), QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe")},
              {QStringLiteral("OBSERVACAO"),
               QStringLiteral("Ordem de Produção: ") + QString::number(ordem) + QStringLiteral("; Produto: ") + produto},
              {QStringLiteral("VALOR_ANTERIOR"), anterior.toString()},
              {QStringLiteral("VALOR_ATUAL"), atual.isNull() ? QVariant() : QVariant(atual.toString())}});
    return true;
}

// Expects the item as it was before the save, with its old values intact: reading the row again
// afterwards would make mudou find no difference. It opens no transaction of its own, so the
// caller decides whether these steps stand or fall with the save.
void aposGravarItem(db::Connection& con, const Cabecalho& cab, const Item& item, const QVariant& registroAnterior) {
    // The quantity stored as produced belonged to the former product, so it is cleared when the
    // code changes. A new item has none to clear.
    if (!item.inserindo && item.mudou(QStringLiteral("CODIGO_PRODUTO")))
        con.exec(S(itens_sql::LimpaQuantidadeProduzida),
                 {{QStringLiteral("ID_ITEM_TABELA_PCP"), item.valor(QStringLiteral("ID_ITEM_TABELA_PCP"))}});
    // Runs for the whole order after every save, not only for this item, and after the produced
    // quantity has been cleared.
    insumos::recalculaInsumos(con, cab.ordem, 0);
    auditaRegistroRotulo(con, cab.ordem,
                         item.texto(QStringLiteral("CODIGO_PRODUTO")) + QStringLiteral(" - ") +
                             item.texto(QStringLiteral("NOME_PRODUTO")),
                         registroAnterior, item.valor(QStringLiteral("REGISTRO_ROTULO")));
}

// ---------------------------------------------------------------- delete

Exclusao verificaExclusao(db::Connection& con, const QList<LinhaExclusao>& linhas) {
    // With a single line a produced item is an outright refusal. With several, produced items are
    // left out and counted in pulados: three selected with one produced gives two ids and one
    // skipped. An empty selection returns neither ids nor a refusal.
    Exclusao e;
    // The list is a table used by the label query below. Ids left from an earlier call would be
    // tested along with the new ones and could refuse a permitted deletion.
    con.exec(S(itens_sql::LimpaListaExclusao));
    if (linhas.size() == 1) {
        if (linhas.first().quantidadeProduzida != 0) {
            e.recusa = T(" Exclusão não permitida, item já produzido!");
            return e;
        }
        e.ids << linhas.first().id;
    } else {
        for (const LinhaExclusao& l : linhas) {
            if (l.quantidadeProduzida != 0)
                ++e.pulados;
            else
                e.ids << l.id;
        }
    }
    for (long long id : e.ids) con.exec(S(itens_sql::InsereListaExclusao), {{QStringLiteral("ID"), id}});
    // One item with printed internal labels blocks the entire selection, so the ids are emptied
    // and a caller that looks only at them deletes nothing. With no ids left, the query is not
    // needed.
    if (!e.ids.isEmpty() && con.scalar(S(itens_sql::EtiquetasInternasDaLista)).toBool()) {
        e.recusa = T(" Exclusão não permitida, existem etiquetas internas impressas!");
        e.ids.clear();
    }
    return e;
}

// Deletes what it is given without testing again, so the ids must come from verificaExclusao. An
// empty list still recalculates the order's inputs.
void excluiItens(db::Connection& con, long long ordem, const QList<long long>& ids) {
    db::TransactionScope scope(con);
    for (long long id : ids) {
        const db::Params p{{QStringLiteral("ID_TABELA_PCP"), ordem}, {QStringLiteral("ID_ITEM_TABELA_PCP"), id}};
        // The item's manual inputs go first, while the item they belong to still exists.
        con.exec(S(itens_sql::ExcluiInsumosManuaisDoItem), p);
        con.exec(S(itens_sql::ExcluiItem), p);
    }
    // Done once after the loop and inside the transaction, so the deletions and the inputs
    // recalculated from the remaining items are committed together.
    insumos::recalculaInsumos(con, ordem, 0);
    scope.commit();
}

// ---------------------------------------------------------------- grid and dialog

QColor corItem(const QString& situacao) {
    // Any situation other than "A" and "P", an empty one included, is drawn in black.
    if (situacao == QLatin1String("A")) return QColor(Qt::blue);
    if (situacao == QLatin1String("P")) return QColor(Qt::red);
    return QColor(Qt::black);
}

bool aProgramarVermelho(const QString& situacao) {
    return situacao == QLatin1String("A") || situacao == QLatin1String("C");
}

bool ordemVendaEditavel(db::Connection& con, const QString& situacao, bool temDataProgramacao, long long ordem,
                        const QVariant& sequencialProduto) {
    // Settles the cases that need no query first. "P" and "C" are locked, and anything else that
    // is not "A" is open. Only "A" depends on more: the order needs a programming date, and
    // nothing of the product may have been produced.
    if (situacao == QLatin1String("P") || situacao == QLatin1String("C")) return false;
    if (situacao != QLatin1String("A")) return true;
    if (!temDataProgramacao) return false;
    // Looks at the product across the whole order, not at one item, so production on another item
    // of the same product locks the field too. A null sum counts as 0 and leaves it editable.
    return num(con.scalar(S(itens_sql::ProduzidoDoProduto), {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                                              {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}})) <= 0;
}

}  // namespace pp::itens

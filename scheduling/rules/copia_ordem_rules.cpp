/*
 * Checks a request to copy production orders, lists the products the copy would leave out and
 * carries the copy out. verifica returns the first refusal, or an empty Recusa when all is in
 * order; the product lookups supply the texts of the further questions. copia repeats none of
 * these checks, so the caller must have run them and obtained the answers first. Each lookup reads
 * the database anew, and with origin 0 the sources are whatever the list holds at that moment.
 */
#include "scheduling/rules/copia_ordem_rules.h"

#include <QCoreApplication>

#include "data/historico_alteracao.h"
#include "order/rules/historico_ordem_rules.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "platform/transaction.h"
#include "scheduling/rules/copia_ordem_sql.h"

namespace pp::copia_ordem {

namespace {

// Texts are looked up under the copy dialog's class name, and the source text is the key: changing
// even a double space in it loses its translation.
QString trC(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoCopiar", text); }

QString data(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// An empty date goes to the database as null.
QVariant nulaOu(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

// The text must not be empty, because recusado() judges by it alone.
Recusa recusa(const QString& texto, MsgIcon icone, Campo campo, const QString& titulo = QString()) {
    Recusa r;
    r.texto = texto;
    r.icone = icone;
    r.campo = campo;
    r.titulo = titulo;
    return r;
}

// Reads by column name, so any statement used with it must return codigo_produto and descricao;
// further columns, such as the counts, do not matter here.
QList<Produto> produtos(const db::Result& r) {
    QList<Produto> l;
    for (int i = 0; i < r.rowCount(); ++i)
        l.append({r.value(i, QStringLiteral("codigo_produto")).toString(),
                  r.value(i, QStringLiteral("descricao")).toString()});
    return l;
}

}  // namespace

Recusa verifica(db::Connection& con, const Pedido& p) {
    // Kept outside the condition because the slaughter-date check below reads the line's process
    // type and limit from it.
    db::Result linha;
    if (!p.idLinha.isNull())
        linha = con.exec(S(copia_ordem_sql::LinhaDestino), {{QStringLiteral("ID_LINHA_PRODUCAO"), p.idLinha}});
    // LinhaDestino also gives no row for an inactive line or one the user has no access to, so
    // these cases share this refusal.
    if (p.idLinha.isNull() || linha.rowCount() == 0)
        return recusa(trC("Linha de Produção não  existe  ou está  desativada"), MsgIcon::Warning, Campo::Linha);

    // Compared only when both dates are filled in; slaughter and production on the same day pass.
    if (p.abate.isValid() && p.producao.isValid() && p.abate > p.producao)
        return recusa(trC("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."),
                      MsgIcon::Warning, Campo::DataProducao, trC("Atenção"));

    if (p.estoqueOnLine && p.producao.isValid() && p.programacao.isValid()) {
        const int limite = static_cast<int>(p.diasLimiteRetroativa.toLongLong());
        // With programming on 20/03 and a limit of 5 days, production on 15/03 passes and on 14/03
        // is refused. An empty parameter converts to 0, so production may then not precede
        // programming at all.
        const QDate minima = p.programacao.addDays(-limite);
        if (p.producao < minima)
            return recusa(trC("Operação não permitida!") + u'\n' +
                              trC("Informe uma data de produção maior ou igual a ") + data(minima) +
                              trC(" (data de programação menos ") + QString::number(limite) + trC(" dias)"),
                          MsgIcon::Warning, Campo::DataProducao);
    }

    if (p.abate.isValid() && linha.value(0, QStringLiteral("tipo_processo")).toString() == QLatin1String("T")) {
        // Counted back from the server's date, not from the programming date: on 10/03 with a
        // limit of 3 days, 07/03 is the earliest slaughter date accepted.
        const QDate minima = p.dataServidor.addDays(
            -static_cast<int>(linha.value(0, QStringLiteral("dias_limite_data_abate")).toLongLong()));
        if (p.abate < minima)
            return recusa(trC("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ") + data(minima),
                          MsgIcon::Error, Campo::DataAbate);
    }

    // A single order must be found, while for the list the query counts the numbers that fail, so
    // there 0 is the good result.
    const bool origemValida =
        p.origem != 0
            ? con.exec(S(copia_ordem_sql::OrdemOrigem), {{QStringLiteral("ID_TABELA_PCP"), p.origem}}).rowCount() > 0
            : con.scalar(S(copia_ordem_sql::OrdensInvalidasDaLista)).toLongLong() == 0;
    if (!origemValida) return recusa(trC("Ordem produção inválida !"), MsgIcon::Error, Campo::Origem);

    // With generic orders the date may stay empty, and copia then passes null for it.
    if (!p.usaOrdemGenerica && !p.programacao.isValid())
        return recusa(trC("ATENÇÃO: É necessário informar a data de programação !"), MsgIcon::Error,
                      Campo::DataProgramacao);
    // An empty Recusa has no text, which is how the caller sees that nothing was refused.
    return {};
}

QString listaProdutos(const QList<Produto>& produtos) {
    QString s;
    for (const Produto& p : produtos)
        s += QStringLiteral("   ") + p.codigo + QStringLiteral(" - ") + p.descricao + u'\n';
    return s;
}

QList<Produto> produtosRepetidos(db::Connection& con, long long origem) {
    QList<Produto> l;
    // A product repeated in two sources is listed once.
    for (const Produto& p :
         produtos(con.exec(S(copia_ordem_sql::ProdutosRepetidos), {{QStringLiteral("ID_TABELA_PCP"), origem}}))) {
        // Only the code is compared, so the first description found for it is the one shown. The
        // order by code from the query is kept.
        bool visto = false;
        for (const Produto& q : l) visto = visto || q.codigo == p.codigo;
        if (!visto) l.append(p);
    }
    return l;
}

// An empty text tells the caller there is nothing to ask.
QString perguntaRepetidos(const QList<Produto>& produtos) {
    if (produtos.isEmpty()) return QString();
    return trC("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência "
               "de mais de um item do mesmo.") +
           u'\n' + trC("Abaixo segue relação dos produtos: ") + u'\n' + listaProdutos(produtos) +
           trC("Deseja Continuar ?");
}

ForaDaFamilia produtosForaDaFamilia(db::Connection& con, long long origem, long long total, bool utilizaRendimento) {
    ForaDaFamilia f;
    f.total = total;
    const db::Result r = con.exec(
        S(copia_ordem_sql::ProdutosForaDaFamilia),
        {{QStringLiteral("ID_TABELA_PCP"), origem}, {QStringLiteral("UTILIZA_RENDIMENTO"), utilizaRendimento ? 1 : 0}});
    f.produtos = produtos(r);
    for (int i = 0; i < r.rowCount(); ++i) f.itens += r.value(i, QStringLiteral("itens")).toLongLong();
    return f;
}

QString textoForaDaFamilia(const ForaDaFamilia& f) {
    if (f.nenhum()) return QString();
    const QString lista = u'\n' + trC("Abaixo segue relação dos produtos: ") + u'\n' + listaProdutos(f.produtos);
    if (f.todos())
        return trC("ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de "
                   "rendimento!") +
               lista;
    return trC("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não "
               "cadastrado(s) para a familia de rendimento!") +
           lista + trC("Deseja Continuar ?");
}

void copia(db::Connection& con, const Pedido& p, bool copiarMateriaPrima, int quantidade) {
    // Opened before anything is read, so the mark, the copies and their history belong to the same
    // transaction.
    db::TransactionScope scope(con);
    // Must be read before the copy runs: gravaCriadas receives it afterwards as the mark
    // separating the new orders from those already there.
    const long long limite = historico_ordem::maiorNumero(con);
    con.exec(S(copia_ordem_sql::CopiarOrdemProducao),
             {{QStringLiteral("id_ordem_producao"), p.origem},
              {QStringLiteral("data_producao"), nulaOu(p.producao)},
              {QStringLiteral("data_abate"), nulaOu(p.abate)},
              {QStringLiteral("data_programacao"), nulaOu(p.programacao)},
              {QStringLiteral("id_linha_producao"), p.idLinha},
              {QStringLiteral("data_etiqueta"), nulaOu(p.etiqueta)},
              {QStringLiteral("copiar_materia_prima"), copiarMateriaPrima ? 1 : 0},
              {QStringLiteral("p_quantidade"), quantidade}});
    // each copy's history starts with the values it was made with
    historico_ordem::gravaCriadas(con, limite, QString::fromLatin1(data::historico_alteracao::AcaoCopia));
    // Reached only when both the copies and their history were written; an exception on the way
    // skips it.
    scope.commit();
}

}  // namespace pp::copia_ordem

/*
 * Works out which followed columns of an order changed between two readings, passes the
 * differences on to be written as history rows, and turns stored history back into readable text.
 * le() takes a snapshot, alteracoes() compares two, and Registro keeps the earlier one between its
 * construction and grava(). Orders created by a command take another route: maiorNumero() has to
 * run before the inserts, and gravaCriadas() afterwards compares the new orders with an empty
 * state. For display, linhas() passes each stored field, action and value through the lookup
 * functions at the end.
 */
#include "order/rules/historico_ordem_rules.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "data/historico_alteracao.h"
#include "order/rules/cabecalho_ordem_rules.h"
#include "order/rules/historico_ordem_sql.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::historico_ordem {

namespace {

// The result's column of each field, in the order of campos().
const char* const Colunas[] = {"data_programacao", "id_linha_producao",  "quantidade",
                               "situacao",         "liberado",           "data_encerramento",
                               "data_fechamento",  "encerramento_parcial", "fechamento_parcial"};

// Numbers are tested after parsing, so "0", "0.000" and " 0 " all count as empty, while text that
// does not parse, such as "A", does not.
bool vazio(const QVariant& texto) {
    if (texto.isNull()) return true;
    const QString t = texto.toString().trimmed();
    if (t.isEmpty()) return true;
    bool numero = false;
    const double v = t.toDouble(&numero);
    return numero && v == 0;
}

// The context has to equal the one in the QT_TRANSLATE_NOOP entries below; with another context
// the lookup would fall back to the source text.
QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", texto); }

}  // namespace

const QList<QString>& campos() {
    // Built once from Colunas, so index c here names the same field as index c of a Valores list.
    // Adding or reordering a column in that array changes both together.
    static const QList<QString> lista = [] {
        QList<QString> l;
        for (const char* c : Colunas) l.append(QString::fromLatin1(c).toUpper());
        return l;
    }();
    return lista;
}

Estado le(db::Connection& con, const QList<long long>& ids) {
    Estado estado;
    if (ids.isEmpty()) return estado;
    QStringList partes;
    for (long long id : ids) partes << QString::number(id);
    // Ids 12 and 15 are bound as the single text {12,15}, which the statement casts to bigint[].
    const db::Result r = con.exec(QString::fromUtf8(historico_ordem_sql::Acompanhados),
                                  {{QStringLiteral("IDS"), u'{' + partes.join(u',') + u'}'}});
    for (int i = 0; i < r.rowCount(); ++i) {
        Valores v;
        // Values are fetched by column name but stored by position, so the statement must return
        // each name in Colunas as a column or alias, in whatever order.
        for (const char* c : Colunas) v.append(r.value(i, QString::fromLatin1(c)));
        estado.insert(r.value(i, QStringLiteral("id_tabela_pcp")).toLongLong(), v);
    }
    return estado;
}

// Walks only the orders in `depois`, so an order found in `antes` alone yields no row. For an
// order in both, quantity 500 to 600 gives one row, and liberado null to 0 gives none.
QList<AlteracaoOrdem> alteracoes(const Estado& antes, const Estado& depois, const QString& acao,
                                 const QString& motivo) {
    QList<AlteracaoOrdem> linhas;
    QList<long long> ids = depois.keys();
    // QHash keys come in no defined order; sorting makes the rows come out by order number, then
    // by campos() order.
    std::sort(ids.begin(), ids.end());
    const QList<QString>& nomes = campos();
    for (long long id : ids) {
        const Valores& novo = depois.value(id);
        // An unknown id yields an empty list here, so each earlier value below becomes a null
        // QVariant and each non-empty new value produces a row.
        const Valores anterior = antes.value(id);
        for (int c = 0; c < nomes.size() && c < novo.size(); ++c) {
            const QVariant velho = c < anterior.size() ? anterior.at(c) : QVariant();
            // The comparison is made on the textoHistorico() texts, while the row carries the
            // original variants.
            const QVariant textoVelho = textoHistorico(velho);
            const QVariant textoNovo = textoHistorico(novo.at(c));
            // Skips only when both sides are empty. A change from 5 to 0 or from 0 to 5 still goes
            // on to the comparison and is recorded.
            if (vazio(textoVelho) && vazio(textoNovo)) continue;
            if (textoVelho == textoNovo) continue;
            AlteracaoOrdem a;
            a.idTabelaPcp = id;
            a.campo = nomes.at(c);
            a.valorAnterior = velho;
            a.valorNovo = novo.at(c);
            a.acao = acao;
            a.motivo = motivo;
            linhas.append(a);
        }
    }
    return linhas;
}

// The connection is held by reference and must outlive this object. The reading uses ids_ because
// the parameter has already been moved from.
Registro::Registro(db::Connection& con, QList<long long> ids) : con_(con), ids_(std::move(ids)) {
    antes_ = le(con_, ids_);
}

// Orders added through acrescenta() since the last reading are missing from antes_, so they are
// written as new, with nothing as their earlier values.
int Registro::grava(const QString& acao, const QString& motivo) {
    Estado depois = le(con_, ids_);
    const QList<AlteracaoOrdem> linhas = alteracoes(antes_, depois, acao, motivo);
    GravaHistoricoAlteracao(con_, linhas);
    // The new reading becomes the baseline, so a second grava() writes only what changed after
    // this one. It is replaced after the write, so an exception there leaves the old baseline in
    // place.
    antes_ = std::move(depois);
    return linhas.size();
}

long long maiorNumero(db::Connection& con) {
    return con.scalar(QString::fromUtf8(historico_ordem_sql::MaiorNumero)).toLongLong();
}

QList<long long> criadasNaTransacao(db::Connection& con, long long limite) {
    const db::Result r =
        con.exec(QString::fromUtf8(historico_ordem_sql::CriadasNaTransacao), {{QStringLiteral("LIMITE"), limite}});
    QList<long long> ids;
    for (int i = 0; i < r.rowCount(); ++i) ids.append(r.value(i, 0).toLongLong());
    return ids;
}

// Has to run in the transaction that made the orders, because the query selects by the current
// transaction. When it finds none, le() returns an empty state without querying and the result is
// 0.
int gravaCriadas(db::Connection& con, long long limite, const QString& acao) {
    const QList<AlteracaoOrdem> linhas = alteracoes({}, le(con, criadasNaTransacao(con, limite)), acao);
    GravaHistoricoAlteracao(con, linhas);
    return linhas.size();
}

// ---------------------------------------------------------------- the tab

QList<Linha> linhas(db::Connection& con, long long idTabelaPcp) {
    // The columns are read by position below, so the select list of DaOrdem must keep its order.
    const db::Result r =
        con.exec(QString::fromUtf8(historico_ordem_sql::DaOrdem), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
    QList<Linha> l;
    l.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        // The stored name is kept apart from its label because textoValor() chooses the format by
        // the stored name.
        const QString campo = r.value(i, 2).toString();
        Linha x;
        x.dataHora = r.value(i, 0).toDateTime();
        x.usuario = r.value(i, 1).toString();
        x.campo = rotuloCampo(campo);
        x.anterior = textoValor(campo, r.value(i, 3));
        x.novo = textoValor(campo, r.value(i, 4));
        x.acao = rotuloAcao(r.value(i, 5).toString());
        x.motivo = r.value(i, 6).toString();
        l.append(x);
    }
    return l;
}

QString rotuloCampo(const QString& campo) {
    // The table holds untranslated source texts and tr() runs at each lookup, so a static table
    // does not freeze the language of the first call.
    static const QHash<QString, const char*> rotulos = {
        {QStringLiteral("DATA_PROGRAMACAO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Data de Programação")},
        {QStringLiteral("ID_LINHA_PRODUCAO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Linha de Produção")},
        {QStringLiteral("QUANTIDADE"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade")},
        {QStringLiteral("SITUACAO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Situação")},
        {QStringLiteral("LIBERADO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Liberada")},
        {QStringLiteral("DATA_ENCERRAMENTO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Data de Encerramento")},
        {QStringLiteral("DATA_FECHAMENTO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Data de Fechamento")},
        {QStringLiteral("ENCERRAMENTO_PARCIAL"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Encerramento Parcial")},
        {QStringLiteral("FECHAMENTO_PARCIAL"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Fechamento Parcial")},
        {QStringLiteral("PRODUCAO"), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Produção")},
    };
    const auto it = rotulos.constFind(campo);
    return it == rotulos.constEnd() ? campo : tr(*it);
}

QString rotuloAcao(const QString& acao) {
    namespace h = data::historico_alteracao;
    // DaOrdem also produces action names as literals in its SQL. A name that equals none of these
    // keys is shown raw.
    static const QHash<QString, const char*> rotulos = {
        {QString::fromLatin1(h::AcaoMover), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Movimento no Plano")},
        {QString::fromLatin1(h::AcaoDesfazer), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Movimento Desfeito")},
        {QString::fromLatin1(h::AcaoGravacao), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Gravação")},
        {QString::fromLatin1(h::AcaoCopia), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Cópia")},
        {QString::fromLatin1(h::AcaoOrdemMae), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "OP Mãe")},
        {QString::fromLatin1(h::AcaoLiberacao), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Liberação")},
        {QString::fromLatin1(h::AcaoEstornoLiberacao), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Estorno da Liberação")},
        {QString::fromLatin1(h::AcaoEncerramento), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Encerramento")},
        {QString::fromLatin1(h::AcaoReativacao), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Reativação")},
        {QString::fromLatin1(h::AcaoFechamento), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Fechamento")},
        {QString::fromLatin1(h::AcaoReabertura), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Reabertura")},
        {QString::fromLatin1(h::AcaoEncerramentoParcial), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Encerramento Parcial")},
        {QString::fromLatin1(h::AcaoExclusaoEncerramento), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Exclusão de Encerramento Parcial")},
        {QString::fromLatin1(h::AcaoControleProducao), QT_TRANSLATE_NOOP("pp::TF_ProgramacaoOrdemProducaoDetalhe", "Controle de Produção")},
    };
    const auto it = rotulos.constFind(acao);
    return it == rotulos.constEnd() ? acao : tr(*it);
}

QString textoValor(const QString& campo, const QVariant& valor) {
    // Null leaves before the field tests; otherwise a null release would read as "Não".
    if (valor.isNull() || !valor.isValid()) return QString();
    const QString t = valor.toString();
    if (campo == QLatin1String("SITUACAO")) {
        // A situation code without a description is shown as the code itself.
        const QString d = descricaoSituacaoCabecalho(t);
        return d.isEmpty() ? t : d;
    }
    if (campo == QLatin1String("LIBERADO")) return t == QLatin1String("1") ? tr("Sim") : tr("Não");
    if (campo == QLatin1String("PRODUCAO")) {
        if (t == QLatin1String("A")) return tr("Entrada e Saída");
        if (t == QLatin1String("E")) return tr("Somente Entrada");
        if (t == QLatin1String("S")) return tr("Somente Saída");
        if (t == QLatin1String("P")) return tr("Parada");
        return t;
    }
    // dates are stored in ISO form, with or without the time
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Tried for the remaining fields whatever their name. "2024-03-05 14:30:00" parses at the
    // first attempt and becomes 05/03/2024 14:30:00; "2024-03-05" needs the second, gets midnight
    // and shows as 05/03/2024. A stored time of exactly midnight is therefore shown without the
    // time. "500" fails both and is returned unchanged.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    if (dt.isValid())
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return t;
}

}  // namespace pp::historico_ordem

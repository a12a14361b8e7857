/*
 * Builds the trees for the trace of an order, the search and the recall, and lays a tree out as a
 * paged report. An entry point runs the statements of rastreio_sql and turns their rows into No
 * nodes. Links between orders arrive flat, as pairs of an order and its neighbour, and
 * penduraOrdens nests them; the search and the recall share arvoreDosAchados, which depends on how
 * its rows are sorted. linhas flattens a finished tree, and RastreioReport draws those lines,
 * numbering the pages at the end. Column names, type letters and parameter names must agree with
 * the statements.
 */
#include "trace/rules/rastreio_rules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <functional>

#include "core/display_format.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "trace/rules/rastreio_sql.h"

namespace pp::rastreio {

namespace {

// The context is the dialog's class name, so these texts share its translations; with another
// context the existing ones would no longer match.
QString T(const char* texto) { return QCoreApplication::translate("pp::TF_Rastreio", texto); }

// The statements hold characters outside ASCII, such as the ' · ' separator in Origens, so their
// bytes are read as UTF-8.
QString S(const char* sql) { return QString::fromUtf8(sql); }

// Accepts a date-time, a date, or text starting with yyyy-MM-dd. The text form serves the customer
// orders packed by the search statements: "2024-03-05" becomes "05/03/2024". Null gives an empty
// text, and text without such a date comes back unchanged.
QString textoData(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QDate d = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

// Blank only when both values are null; a single null counts as 0. The two-argument arg() fills
// both places in one pass, so the first number is never searched for placeholders.
QString textoCaixas(const QVariant& caixas, const QVariant& peso) {
    if (caixas.isNull() && peso.isNull()) return QString();
    return T("%1 cx · %2 kg")
        .arg(formatNumber(caixas.toDouble(), QStringLiteral(",0")),
             formatNumber(peso.toDouble(), QStringLiteral(",0.000")));
}

// The description is added after arg() has run, so a percent sign and digit inside it cannot be
// taken for a placeholder.
QString textoOrdem(const QVariant& id, const QVariant& descricao) {
    QString t = T("OP %1").arg(id.toString());
    if (!descricao.toString().isEmpty()) t += QStringLiteral(" - ") + descricao.toString();
    return t;
}

// Reads its columns by name from row i, so a statement whose rows come here has to select
// id_tabela_pcp, descricao, descricao_linha and data_programacao under those names.
No noOrdem(const db::Result& r, int i) {
    No n;
    n.idTabelaPcp = r.value(i, QStringLiteral("id_tabela_pcp")).toLongLong();
    n.texto = textoOrdem(r.value(i, QStringLiteral("id_tabela_pcp")), r.value(i, QStringLiteral("descricao")));
    n.detalhe = r.value(i, QStringLiteral("descricao_linha")).toString();
    n.data = textoData(r.value(i, QStringLiteral("data_programacao")));
    return n;
}

// A heading node: idTabelaPcp stays 0, so it is not mistaken for an order.
No grupo(const QString& texto, QList<No> filhos) {
    No n;
    n.texto = texto;
    n.filhos = std::move(filhos);
    return n;
}

// The walks' estimates run far above what they read (a recursive term is
// guessed at many times its seeds), which made the server compile them
// with JIT: seconds of compiling for a read of milliseconds. JIT is off for
// the session while the trace reads and back as it was afterwards (a
// rolled-back transaction takes the change back itself).
class SemJit {
public:
    // Keep the guard in a named variable: a temporary would be destroyed at once and turn JIT back
    // on before the reads. The connection must outlive it.
    explicit SemJit(db::Connection& connection) : connection_(connection) {
        anterior_ = connection_.scalar(QStringLiteral("select current_setting('jit')")).toString();
        // The false argument makes the setting last for the session instead of the current
        // transaction, which is why the destructor has to put it back.
        if (anterior_ != QLatin1String("off"))
            connection_.exec(QStringLiteral("select set_config('jit', 'off', false)"));
    }
    // Does nothing when JIT was already off, since the constructor changed nothing then. An
    // exception leaving a destructor would end the program, so a failed restore is swallowed.
    ~SemJit() {
        if (anterior_.isEmpty() || anterior_ == QLatin1String("off")) return;
        try {
            // In a failed transaction the server refuses further statements until the rollback, so
            // the restore is not tried.
            if (!connection_.transactionFailed())
                connection_.exec(QStringLiteral("select set_config('jit', :v, false)"),
                                 {{QStringLiteral("v"), anterior_}});
        } catch (...) {
        }
    }
    SemJit(const SemJit&) = delete;
    SemJit& operator=(const SemJit&) = delete;

private:
    db::Connection& connection_;
    QString anterior_;
};

// Orders linked to their neighbour (the order they consumed from, or were
// consumed by), hung under `raiz`: each order once, at the shallowest depth
// it is reached, so that a cycle of links ends.
struct Ligacao {
    long long id = 0;
    long long vizinho = 0;
    No no;
};

// Works in two passes: a breadth-first walk from `raiz` picks one link for each order it reaches,
// then the tree is built from the picked links. With root 1 and the links 5 under 1, 6 under 5 and
// 5 under 6, the result is 1 > 5 > 6; the last link is dropped because 5 is already placed. Links
// that cannot be reached from the root are left out.
QList<No> penduraOrdens(long long raiz, const QList<Ligacao>& ligacoes) {
    QHash<long long, QList<int>> filhosDe;
    for (int i = 0; i < ligacoes.size(); ++i) filhosDe[ligacoes[i].vizinho].append(i);
    QHash<long long, int> escolhida;  // order -> the link that places it
    // The root counts as seen from the start, so a link leading back to it never hangs it under
    // itself.
    QSet<long long> vistos{raiz};
    QList<long long> fila{raiz};
    // The queue grows while it is walked, so it is read by index; iterators would not survive the
    // appends.
    for (int k = 0; k < fila.size(); ++k)
        for (int i : filhosDe.value(fila[k]))
            if (!vistos.contains(ligacoes[i].id)) {
                vistos.insert(ligacoes[i].id);
                escolhida.insert(ligacoes[i].id, i);
                fila.append(ligacoes[i].id);
            }
    std::function<QList<No>(long long)> monta = [&](long long pai) {
        QList<No> nos;
        for (int i : filhosDe.value(pai)) {
            // Compares the link and not just the order: an order with two neighbours has two
            // links, and only the picked one may place it. This also keeps the recursion finite.
            if (escolhida.value(ligacoes[i].id, -1) != i) continue;
            No n = ligacoes[i].no;
            // Appended after any children the node already has, so in the search and recall trees
            // an order's customer orders come before the orders that consumed from it.
            n.filhos += monta(ligacoes[i].id);
            nos.append(n);
        }
        return nos;
    };
    return monta(raiz);
}

No noPedido(const QString& tipo, const QVariant& chave, const QString& nome, const QVariant& data) {
    No n;
    n.texto = (tipo == QLatin1String("S") ? T("Ordem Venda %1") : T("Pedido %1")).arg(chave.toString());
    n.detalhe = nome;
    n.data = textoData(data);
    return n;
}

QString textoAchado(const QString& tipo, const QString& nome) {
    if (tipo == QLatin1String("A")) return T("Lote Abate %1").arg(nome);
    if (tipo == QLatin1String("E")) return T("Etiqueta %1").arg(nome);
    if (tipo == QLatin1String("G")) return T("Etiqueta Rastreabilidade %1").arg(nome);
    if (tipo == QLatin1String("L")) return T("Lote Produto %1").arg(nome);
    return T("Lote Rastreado %1").arg(nome);
}

// The origin matters only for the last case, a consumer; 'U' and 'P' come from the seed rows,
// which have no origin.
QString textoRelacao(const QString& relacao, long long origem) {
    if (relacao == QLatin1String("U")) return T("Usou");
    if (relacao == QLatin1String("P")) return T("Produziu");
    return T("Consumiu produto da OP %1").arg(origem);
}

// The rows of the search and recall statements: one found thing after the
// other, each with the orders that used or made it and their consumers.
QList<No> arvoreDosAchados(const db::Result& r) {
    // One pass over the rows, with `i` shared by both loops: the inner one consumes the rows of
    // one found thing and leaves `i` on the next. This needs the rows of a found thing to be
    // adjacent, which the statement's order by on date, name, type and key provides.
    QList<No> raizes;
    int i = 0;
    while (i < r.rowCount()) {
        const QString tipo = r.value(i, QStringLiteral("tipo")).toString();
        const QVariant chave = r.value(i, QStringLiteral("chave"));
        No achado;
        achado.texto = textoAchado(tipo, r.value(i, QStringLiteral("nome")).toString());
        achado.data = textoData(r.value(i, QStringLiteral("data")));
        QList<Ligacao> ligacoes;
        QHash<QPair<long long, long long>, int> indice;  // (order, neighbour) -> link
        for (; i < r.rowCount() && r.value(i, QStringLiteral("tipo")).toString() == tipo &&
               r.value(i, QStringLiteral("chave")) == chave;
             ++i) {
            // The left join yields a row without an order for a found thing that no order touched;
            // the node is kept and gets its notice below.
            if (r.value(i, QStringLiteral("id_tabela_pcp")).isNull()) continue;
            const long long id = r.value(i, QStringLiteral("id_tabela_pcp")).toLongLong();
            const long long origem = r.value(i, QStringLiteral("id_origem")).toLongLong();
            const QString relacao = textoRelacao(r.value(i, QStringLiteral("relacao")).toString(), origem);
            const auto k = qMakePair(id, origem);
            // An order that both used and made the lot has two rows with the same key, 'P' sorted
            // before 'U'. The second only extends the text of the first: "Produziu · Desossa"
            // becomes "Usou · Produziu · Desossa".
            if (indice.contains(k)) {  // used and made
                No& n = ligacoes[indice.value(k)].no;
                n.detalhe = relacao + QStringLiteral(" · ") + n.detalhe;
                continue;
            }
            Ligacao l;
            l.id = id;
            l.vizinho = origem;
            l.no = noOrdem(r, i);
            l.no.detalhe = relacao + (l.no.detalhe.isEmpty() ? QString() : QStringLiteral(" · ") + l.no.detalhe);
            // These are the totals of the order's boxes that are not cancelled, not the share that
            // came from the found lot.
            l.no.quantidade = textoCaixas(r.value(i, QStringLiteral("caixas")), r.value(i, QStringLiteral("peso")));
            // Customer orders come packed one to a line as name|key|date|type, so "Cliente
            // X|4501|2024-03-05|V" becomes "Pedido 4501" with the name as detail and 05/03/2024 as
            // date.
            const QStringList pedidos =
                r.value(i, QStringLiteral("pedidos")).toString().split(u'\n', Qt::SkipEmptyParts);
            for (const QString& p : pedidos) {
                const QStringList c = p.split(u'|');
                if (c.size() < 4) continue;
                l.no.filhos.append(noPedido(c[3], c[1], c[0], c[2]));
            }
            indice.insert(k, static_cast<int>(ligacoes.size()));
            ligacoes.append(l);
        }
        // Seed rows have a null origin, which toLongLong() turns into 0, so 0 is the root that the
        // direct orders hang from.
        achado.filhos = penduraOrdens(0, ligacoes);
        if (achado.filhos.isEmpty()) achado.detalhe = T("Nenhuma OP usou ou produziu.");
        raizes.append(achado);
    }
    return raizes;
}

}  // namespace

QString textoNaoEncontrado() { return T("Lote ou etiqueta não encontrado."); }

// Same order as the fields of No: texto, detalhe, data, quantidade. layoutPages reads exactly four
// titles by index.
QStringList titulosColunas() { return {T("Item"), T("Detalhe"), T("Data"), T("Quantidade")}; }

// Runs one statement after another for the same order and assembles up to three branches under it:
// "Origem", "Destino" and, when there is one, the mother. An unknown order returns with the title
// alone, before the other statements run.
Arvore rastreiaOrdem(db::Connection& connection, long long idTabelaPcp) {
    Arvore a;
    a.titulo = T("Rastreamento");
    const db::Params p{{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}};
    const SemJit semJit(connection);
    const db::Result ordem = connection.exec(S(rastreio_sql::Ordem), p);
    if (ordem.rowCount() == 0) return a;
    a.subtitulo = textoOrdem(idTabelaPcp, ordem.value(0, QStringLiteral("descricao")));
    No raiz = noOrdem(ordem, 0);

    // backward
    QList<No> lotes, recepcoes, procedencias;
    // Maps a reception's key to its position in `recepcoes`. A position stays valid while the list
    // grows, where a pointer to the element might not.
    QHash<long long, int> recepcaoDe;
    const db::Result o = connection.exec(S(rastreio_sql::Origens), p);
    for (int i = 0; i < o.rowCount(); ++i) {
        const QString tipo = o.value(i, QStringLiteral("tipo")).toString();
        No n;
        n.detalhe = o.value(i, QStringLiteral("detalhe")).toString();
        n.data = textoData(o.value(i, QStringLiteral("data")));
        const QString nome = o.value(i, QStringLiteral("nome")).toString();
        if (tipo == QLatin1String("A")) {
            n.texto = T("Lote Abate %1").arg(nome);
            if (!o.value(i, QStringLiteral("quantidade")).isNull())
                n.quantidade =
                    T("%1 cabeças")
                        .arg(formatNumber(o.value(i, QStringLiteral("quantidade")).toDouble(), QStringLiteral(",0")));
            lotes.append(n);
        } else if (tipo == QLatin1String("R")) {
            n.texto = T("Recepção %1").arg(nome);
            recepcaoDe.insert(o.value(i, QStringLiteral("chave")).toLongLong(), static_cast<int>(recepcoes.size()));
            recepcoes.append(n);
        } else if (tipo == QLatin1String("T")) {
            n.texto = T("Lote Rastreado %1").arg(nome);
            // 'R' sorts before 'T' in the statement, so the receptions are already mapped when a
            // traced lot looks for its parent. A lot whose reception is not among them goes to the
            // top level of the group.
            const int pai = recepcaoDe.value(o.value(i, QStringLiteral("chave_pai")).toLongLong(), -1);
            if (pai >= 0)
                recepcoes[pai].filhos.append(n);
            else
                recepcoes.append(n);
        } else if (tipo == QLatin1String("P")) {
            n.texto = T("Procedência: %1").arg(nome);
            procedencias.append(n);
        } else {
            n.texto = T("Destino Abate: %1").arg(nome);
            procedencias.append(n);
        }
    }
    QList<Ligacao> fornecedoras;
    const db::Result f = connection.exec(S(rastreio_sql::OrdensFornecedoras), p);
    for (int i = 0; i < f.rowCount(); ++i)
        fornecedoras.append({f.value(i, QStringLiteral("id_tabela_pcp")).toLongLong(),
                             f.value(i, QStringLiteral("id_origem")).toLongLong(), noOrdem(f, i)});
    QList<No> tras;
    if (!lotes.isEmpty()) tras.append(grupo(T("Lotes de Abate"), lotes));
    if (!recepcoes.isEmpty()) tras.append(grupo(T("Recepções"), recepcoes));
    if (!procedencias.isEmpty()) tras.append(grupo(T("Procedências"), procedencias));
    // The direct suppliers carry the traced order as neighbour, so it is the root of the nesting;
    // the same holds for the consumers below.
    const QList<No> ordensTras = penduraOrdens(idTabelaPcp, fornecedoras);
    if (!ordensTras.isEmpty()) tras.append(grupo(T("OPs Fornecedoras"), ordensTras));

    // forward
    QList<No> lotesProduto;
    QHash<long long, int> loteDoItem;
    const db::Result lp = connection.exec(S(rastreio_sql::LotesProduto), p);
    for (int i = 0; i < lp.rowCount(); ++i) {
        No n;
        const QString codigo = lp.value(i, QStringLiteral("rastreabilidade")).toString();
        n.texto = T("Lote Produto %1").arg(codigo.isEmpty() ? QStringLiteral("—") : codigo);
        n.detalhe = lp.value(i, QStringLiteral("codigo_produto")).toString() + QStringLiteral(" - ") +
                    lp.value(i, QStringLiteral("descricao_produto")).toString();
        n.data = textoData(lp.value(i, QStringLiteral("data_producao")));
        n.quantidade = textoCaixas(lp.value(i, QStringLiteral("caixas")), lp.value(i, QStringLiteral("peso")));
        loteDoItem.insert(lp.value(i, QStringLiteral("id_item_tabela_pcp")).toLongLong(),
                          static_cast<int>(lotesProduto.size()));
        lotesProduto.append(n);
    }
    // Boxes with no item, or with an item missing from the list above, are collected here, so that
    // no box the statement returns is lost.
    QList<No> semItem;
    const db::Result et = connection.exec(S(rastreio_sql::Etiquetas), p);
    for (int i = 0; i < et.rowCount(); ++i) {
        No n;
        n.texto = T("Etiqueta %1").arg(et.value(i, QStringLiteral("id_lote_entrada")).toString());
        n.data = textoData(et.value(i, QStringLiteral("data_producao")));
        n.quantidade = formatNumber(et.value(i, QStringLiteral("peso")).toDouble(), QStringLiteral(",0.000")) +
                       QStringLiteral(" kg");
        const int lote = loteDoItem.value(et.value(i, QStringLiteral("id_item_tabela_pcp")).toLongLong(), -1);
        if (lote >= 0)
            lotesProduto[lote].filhos.append(n);
        else
            semItem.append(n);
    }
    if (!semItem.isEmpty()) lotesProduto.append(grupo(T("Etiquetas sem item"), semItem));
    QList<Ligacao> consumidoras;
    const db::Result c = connection.exec(S(rastreio_sql::OrdensConsumidoras), p);
    for (int i = 0; i < c.rowCount(); ++i)
        consumidoras.append({c.value(i, QStringLiteral("id_tabela_pcp")).toLongLong(),
                             c.value(i, QStringLiteral("id_origem")).toLongLong(), noOrdem(c, i)});
    QList<No> pedidos;
    const db::Result pv = connection.exec(S(rastreio_sql::Pedidos), p);
    for (int i = 0; i < pv.rowCount(); ++i) {
        No n = noPedido(pv.value(i, QStringLiteral("tipo")).toString(), pv.value(i, QStringLiteral("chave")),
                        pv.value(i, QStringLiteral("nome")).toString(), pv.value(i, QStringLiteral("data")));
        const long long via = pv.value(i, QStringLiteral("id_tabela_pcp")).toLongLong();
        // Marks customer orders reached through a consumer: when 100 is traced and its boxes went
        // into 120, a customer order served by 120 shows "via OP 120". One served by both orders
        // is listed twice.
        if (via != idTabelaPcp) n.quantidade = T("via OP %1").arg(via);
        pedidos.append(n);
    }
    QList<No> frente;
    if (!lotesProduto.isEmpty()) frente.append(grupo(T("Lotes de Produto e Etiquetas"), lotesProduto));
    const QList<No> ordensFrente = penduraOrdens(idTabelaPcp, consumidoras);
    if (!ordensFrente.isEmpty()) frente.append(grupo(T("OPs Consumidoras"), ordensFrente));
    if (!pedidos.isEmpty()) frente.append(grupo(T("Pedidos de Clientes"), pedidos));

    // Both branches are added even when they have no groups, so the shape of the tree does not
    // depend on the data.
    raiz.filhos.append(grupo(T("Origem"), tras));
    raiz.filhos.append(grupo(T("Destino"), frente));

    // the mother and its orders
    if (!ordem.value(0, QStringLiteral("id_tabela_pcp_mae")).isNull()) {
        // The mother's number is not that of an order, so idTabelaPcp stays 0. The list under it
        // includes the traced order itself.
        No mae;
        mae.texto = T("OP Mãe %1").arg(ordem.value(0, QStringLiteral("id_tabela_pcp_mae")).toString());
        mae.detalhe = ordem.value(0, QStringLiteral("descricao_mae")).toString();
        mae.data = textoData(ordem.value(0, QStringLiteral("data_programacao_mae")));
        const db::Result irmas = connection.exec(S(rastreio_sql::OrdensIrmas), p);
        for (int i = 0; i < irmas.rowCount(); ++i) mae.filhos.append(noOrdem(irmas, i));
        raiz.filhos.append(mae);
    }
    a.raizes.append(raiz);
    return a;
}

// Trims the text and searches it both as a number and as text. "0081001" looks for slaughter lot
// and label 81001, but for product lots, traced lots and weighing labels spelled exactly
// "0081001". Blank text skips the database and ends in the same message as a search without
// results.
Pesquisa pesquisaLote(db::Connection& connection, int empresa, const QString& texto) {
    Pesquisa p;
    const QString t = texto.trimmed();
    p.arvore.titulo = T("Rastreamento");
    p.arvore.subtitulo = T("Pesquisa: %1").arg(t);
    if (!t.isEmpty()) {
        bool numero = false;
        const long long n = t.toLongLong(&numero);
        const SemJit semJit(connection);
        const db::Result r =
            connection.exec(S(rastreio_sql::Pesquisa), {{QStringLiteral("EMPRESA"), empresa},
                                                        {QStringLiteral("NUMERO"), numero ? QVariant(n) : QVariant()},
                                                        {QStringLiteral("TEXTO"), t}});
        p.arvore.raizes = arvoreDosAchados(r);
    }
    if (p.arvore.vazia()) p.mensagem = textoNaoEncontrado();
    return p;
}

Arvore relatorioRecall(db::Connection& connection, int empresa, const QDate& de, const QDate& ate) {
    Arvore a;
    a.titulo = T("Relatório de Recall");
    // Set before the dates are checked, so a rejected period still has its heading.
    a.subtitulo = T("Período: %1 a %2")
                      .arg(de.toString(QStringLiteral("dd/MM/yyyy")), ate.toString(QStringLiteral("dd/MM/yyyy")));
    if (!de.isValid() || !ate.isValid() || de > ate) return a;
    const SemJit semJit(connection);
    const db::Result r = connection.exec(
        S(rastreio_sql::Recall),
        {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("DE"), de}, {QStringLiteral("ATE"), ate}});
    a.raizes = arvoreDosAchados(r);
    return a;
}

// Depth-first, parents before children. The lines point into `arvore`, so it must outlive them and
// stay unchanged; passing a temporary tree would leave dangling pointers.
QList<Linha> linhas(const Arvore& arvore) {
    QList<Linha> ls;
    std::function<void(const QList<No>&, int)> percorre = [&](const QList<No>& nos, int nivel) {
        for (const No& n : nos) {
            ls.append({nivel, &n});
            percorre(n.filhos, nivel + 1);
        }
    };
    percorre(arvore.raizes, 0);
    return ls;
}

// ------------------------------------------------------------------ report

namespace {
constexpr int Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Direita = Qt::AlignRight | Qt::AlignVCenter;

// Cuts a text to what fits a column at 8 points (about 4.6 units a letter).
QString cabe(const QString& texto, double largura) {
    // A width of 100 gives 100 / 4.6 = 21 letters after truncation, so a text of 30 is cut to 20
    // letters plus the ellipsis.
    const int maximo = static_cast<int>(largura / 4.6);
    if (texto.size() <= maximo) return texto;
    // qMax keeps the count from going negative in a very narrow column, where left() would return
    // the whole text.
    return texto.left(qMax(0, maximo - 1)) + QChar(0x2026);
}
}  // namespace

// Lays the rows out first and writes the footers afterwards. The first page is opened before the
// loop, so an empty tree still gives one page with its headings.
QList<ReportPage> RastreioReport::layoutPages(const std::function<void(int page)>& progress) {
    const QRectF area = printableRect();
    const double w = area.width();
    // The shares add up to 1, so the columns fill the width; the last one is placed from the right
    // edge and relies on that.
    const double larguras[] = {w * 0.40, w * 0.32, w * 0.11, w * 0.17};
    const QStringList titulos = titulosColunas();
    const QString emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    const QList<Linha> ls = linhas(arvore_);
    QList<ReportPage> paginas;
    double y = 0;
    auto novaPagina = [&] {
        paginas.append(ReportPage());
        ReportPage& pg = paginas.last();
        pg.text(QRectF(0, 0, w, 22), arvore_.titulo, QStringLiteral("Titulo"), Esquerda, 12, true);
        pg.text(QRectF(0, 22, w * 0.7, 16), arvore_.subtitulo, QStringLiteral("Subtitulo"), Esquerda, 9);
        pg.text(QRectF(w * 0.7, 22, w * 0.3, 16), emissao, QStringLiteral("Emissao"), Direita, 8);
        double x = 0;
        for (int c = 0; c < 4; ++c) {
            pg.text(QRectF(x, 44, larguras[c], AlturaLinha), titulos[c], QStringLiteral("Coluna"),
                    c == 3 ? Direita : Esquerda, 8, true);
            x += larguras[c];
        }
        pg.line(QPointF(0, 44 + AlturaLinha), QPointF(w, 44 + AlturaLinha));
        y = 44 + AlturaLinha + 2;
    };
    novaPagina();
    for (const Linha& l : ls) {
        // Keeps the bottom row free for the page number. With a height of 800, rows start at 60
        // and must end by 784, which gives 51 rows a page.
        if (y + AlturaLinha > area.height() - AlturaLinha - 2) {
            if (progress) progress(static_cast<int>(paginas.size()));
            novaPagina();
        }
        // Fetched again for each row, because opening a page appends to the list and may move the
        // earlier ones.
        ReportPage& pg = paginas.last();
        // The indent stops at half the column so that deep nodes keep room for text: in a column
        // of 200 it reaches the limit of 100 at depth 9.
        const double recuo = qMin(l.nivel * Recuo, larguras[0] / 2);
        pg.text(QRectF(recuo, y, larguras[0] - recuo, AlturaLinha), cabe(l.no->texto, larguras[0] - recuo),
                QStringLiteral("Item"), Esquerda, 8, l.nivel == 0);
        pg.text(QRectF(larguras[0], y, larguras[1], AlturaLinha), cabe(l.no->detalhe, larguras[1]),
                QStringLiteral("Detalhe"));
        pg.text(QRectF(larguras[0] + larguras[1], y, larguras[2], AlturaLinha), l.no->data, QStringLiteral("Data"));
        pg.text(QRectF(w - larguras[3], y, larguras[3], AlturaLinha), cabe(l.no->quantidade, larguras[3]),
                QStringLiteral("Quantidade"), Direita);
        y += AlturaLinha;
    }
    if (progress) progress(static_cast<int>(paginas.size()));
    // The total is known only once the rows are placed, hence this second pass.
    const int total = static_cast<int>(paginas.size());
    for (int i = 0; i < total; ++i)
        paginas[i].text(QRectF(0, area.height() - AlturaLinha, w, AlturaLinha),
                        T("Página %1 de %2").arg(i + 1).arg(total), QStringLiteral("Pagina"), Direita);
    return paginas;
}

}  // namespace pp::rastreio

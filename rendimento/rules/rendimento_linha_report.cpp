/*
 * Turns the yield dataset into plain rows, adds totals and lays the result out as pages.
 * rendimentoDasLinhas() copies the records, gradeRendimento() groups them by line and renders them
 * as text with totals, and layoutPages() draws that text grid with page breaks. Yield and variance
 * are computed from the weights of a row or total rather than read from the dataset, so detail and
 * total rows share one calculation. Missing values travel as empty optionals up to the text
 * formatting.
 */
#include "rendimento/rules/rendimento_linha_report.h"

#include <QCoreApplication>
#include <cmath>

#include "core/dataset.h"
#include "order/rules/rendimento_ordem.h"

namespace pp {

namespace {

// Uses the dialog's translation context, so texts found in both places share one translation.
QString trR(const char* texto) { return QCoreApplication::translate("pp::TF_RendimentoLinha", texto); }

// Three decimals, like the round(..., 3) in the statement: 74.54649 becomes 74.546.
double arredonda(double v) { return std::round(v * 1000.0) / 1000.0; }

constexpr int Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Direita = Qt::AlignRight | Qt::AlignVCenter;

QStringList titulos() {
    return {trR("Linha"),         trR("Dia"),          trR("OPs"),        trR("Matéria-Prima (kg)"),
            trR("Produtos (kg)"), trR("Rendimento %"), trR("Esperado %"), trR("Variação")};
}

// The cells must keep the order of titulos() and of the width table in layoutPages(). The first
// cell is passed in so that a total row can carry its label there.
QStringList textos(const RendimentoLinhaDia& r, const QString& primeira) {
    using namespace rendimento_ordem;
    return {primeira,
            r.dia.isValid() ? r.dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            QString::number(r.ordens),
            textoPeso(r.entrada),
            textoPeso(r.saida),
            textoPercentual(r.rendimento()),
            textoPercentual(r.esperado),
            textoVariacao(r.variacao())};
}

}  // namespace

std::optional<double> RendimentoLinhaDia::rendimento() const {
    // Without raw material there is no yield, which is not the same as 0 %. With 1000 kg in and
    // 745.5 kg out the result is 74.55.
    if (entrada <= 0) return std::nullopt;
    return arredonda(100.0 * saida / entrada);
}

std::optional<double> RendimentoLinhaDia::variacao() const {
    const std::optional<double> r = rendimento();
    if (!r || !esperado) return std::nullopt;
    // In percentage points, negative when below the expected yield: 74.55 against 76 gives -1.45.
    // Rounding again removes the binary residue of the subtraction.
    return arredonda(*r - *esperado);
}

QList<RendimentoLinhaDia> rendimentoDasLinhas(const Dataset& d) {
    QList<RendimentoLinhaDia> l;
    if (!d.active()) return l;
    for (int r = 0; r < d.recordCount(); ++r) {
        RendimentoLinhaDia x;
        x.linha = d.valueAt(r, QStringLiteral("DESCRICAO_LINHA")).toString();
        x.dia = d.valueAt(r, QStringLiteral("DIA")).toDate();
        x.ordens = d.valueAt(r, QStringLiteral("ORDENS")).toInt();
        x.entrada = d.valueAt(r, QStringLiteral("ENTRADA")).toDouble();
        x.saida = d.valueAt(r, QStringLiteral("SAIDA")).toDouble();
        const QVariant e = d.valueAt(r, QStringLiteral("ESPERADO"));
        if (!e.isNull()) x.esperado = e.toDouble();
        l.append(x);
    }
    return l;
}

RendimentoLinhaDia totalRendimento(const QList<RendimentoLinhaDia>& linhas, const QString& legenda) {
    // dia is left invalid, which makes the day cell empty; layoutPages() recognises total rows by
    // that.
    RendimentoLinhaDia t;
    t.linha = legenda;
    double pesoEsperado = 0, entradaComEsperado = 0;
    for (const RendimentoLinhaDia& l : linhas) {
        t.ordens += l.ordens;
        t.entrada += l.entrada;
        t.saida += l.saida;
        // Rows without an expected yield count in the weights but not in this average. 1000 kg at
        // 70 and 500 kg at 76 give (70000 + 38000) / 1500 = 72, where a plain mean would say 73.
        if (l.esperado) {
            pesoEsperado += l.entrada * *l.esperado;
            entradaComEsperado += l.entrada;
        }
    }
    t.entrada = arredonda(t.entrada);
    t.saida = arredonda(t.saida);
    if (entradaComEsperado > 0) t.esperado = arredonda(pesoEsperado / entradaComEsperado);
    return t;
}

QList<QStringList> gradeRendimento(const RendimentoPeriodo& p) {
    QList<QStringList> g{titulos()};
    for (int i = 0; i < p.linhas.size();) {
        // A group is a run of neighbouring rows with the same linha, so the list must arrive
        // sorted by it. Rows A, A, B become headings, A, A, Total A, B, Total B, period total:
        // seven entries.
        int j = i;
        while (j < p.linhas.size() && p.linhas[j].linha == p.linhas[i].linha) ++j;
        const QList<RendimentoLinhaDia> daLinha = p.linhas.mid(i, j - i);
        for (const RendimentoLinhaDia& l : daLinha) g.append(textos(l, l.linha));
        g.append(textos(totalRendimento(daLinha, QString()), trR("Total ") + p.linhas[i].linha));
        i = j;
    }
    // Summed from the rows again, not from the line totals, which are already rounded.
    if (!p.linhas.isEmpty()) g.append(textos(totalRendimento(p.linhas, QString()), trR("Total do Período")));
    return g;
}

QString RendimentoLinhaReport::documentName() const { return trR("Rendimento por Linha"); }

QList<ReportPage> RendimentoLinhaReport::layoutPages(const std::function<void(int page)>& progress) {
    QList<ReportPage> paginas;
    const QRectF area(QPointF(0, 0), printableRect().size());
    // widths of the columns, in parts of the page
    const double partes[] = {0.25, 0.10, 0.06, 0.13, 0.13, 0.11, 0.11, 0.11};
    const QList<QStringList> grade = gradeRendimento(periodo_);
    const QStringList cab = titulos();

    auto linha = [&](ReportPage& p, double y, const QStringList& t, bool negrito, const QString& nome) {
        double x = 0;
        // The eight shares add up to 1, so the columns fill the width exactly; a ninth column
        // would read past the array.
        for (int c = 0; c < t.size(); ++c) {
            const double w = area.width() * partes[c];
            p.text(QRectF(x + 2, y, w - 4, AlturaLinha), t[c], nome, c < 2 ? Esquerda : Direita, 8, negrito);
            x += w;
        }
    };
    // The returned reference points into paginas and may be invalid after the next append, so the
    // caller takes the new one each time.
    auto novaPagina = [&]() -> ReportPage& {
        paginas.append(ReportPage());
        ReportPage& p = paginas.last();
        p.text(QRectF(0, 0, area.width() * 0.6, 20), trR("Rendimento por Linha"), QStringLiteral("Titulo"), Esquerda,
               12, true);
        p.text(QRectF(0, 20, area.width() * 0.6, 16),
               trR("Período: ") + periodo_.inicio.toString(QStringLiteral("dd/MM/yyyy")) + trR(" a ") +
                   periodo_.fim.toString(QStringLiteral("dd/MM/yyyy")),
               QStringLiteral("Periodo"), Esquerda, 8);
        p.text(QRectF(area.width() * 0.5, 0, area.width() * 0.5, 20),
               trR("Emissão: ") + periodo_.emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + trR("   Usuário: ") +
                   periodo_.usuario,
               QStringLiteral("Emissao"), Direita, 7);
        // The page is already appended, so size() is its number, counted from 1.
        p.text(QRectF(area.width() * 0.5, 20, area.width() * 0.5, 16), trR("Página %1").arg(paginas.size()),
               QStringLiteral("Pagina"), Direita, 7);
        p.box(QRectF(0, AlturaTitulo - 2, area.width(), AlturaLinha + 2), QColor(230, 230, 230));
        linha(p, AlturaTitulo - 1, cab, true, QStringLiteral("Cabecalho"));
        return p;
    };

    ReportPage* p = &novaPagina();
    double y = AlturaTitulo + AlturaLinha + 2;
    // Only the headings came back, so the period has no rows.
    if (grade.size() == 1)
        p->text(QRectF(0, y, area.width(), AlturaLinha), trR("Nenhum registro no período."), QStringLiteral("Vazio"),
                Esquerda, 8);
    for (int i = 1; i < grade.size(); ++i) {
        // A row that would cross the bottom edge moves to a new page whole. Rows start at 44 + 15
        // + 2 = 61, so a height of 800 holds 49 rows of 15.
        if (y + AlturaLinha > area.height()) {
            // Reports the page just filled; the last page is reported after the loop.
            if (progress) progress(static_cast<int>(paginas.size()));
            p = &novaPagina();
            y = AlturaTitulo + AlturaLinha + 2;
        }
        const bool total = grade[i][1].isEmpty();
        if (total) p->line(QPointF(0, y), QPointF(area.width(), y));
        linha(*p, y, grade[i], total, total ? QStringLiteral("Total") : QStringLiteral("Linha"));
        y += AlturaLinha;
    }
    if (progress) progress(static_cast<int>(paginas.size()));
    return paginas;
}

}  // namespace pp

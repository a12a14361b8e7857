/*
 * Prints the weekly plan of a production line and keeps track of which moves have already been
 * printed. The moves since the last print are read into a list, the report lays them out after the
 * week pages, and registering the print stores the newest history id of that same list as the next
 * starting point. Layout works in one pass over the plan held in plano_, opening pages through one
 * helper that draws title and legend; page numbers come last because they need the total. The same
 * day, total and card texts also feed a plain grid of strings.
 */
#include "scheduling/rules/plano_semanal_report.h"

#include <QFile>
#include <QPageSize>

#include "core/display_format.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/capacidade_linha_sql.h"

namespace pp {

namespace {

constexpr int Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Centro = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor CorTitulos(192, 192, 192);
// Monday comes first because QDate::dayOfWeek() runs from 1 for Monday to 7 for Sunday, and
// textoDia subtracts 1. The date must be valid: an invalid one has day 0 and would index before
// the array.
const char* const NomesDias[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};

QString textoDia(const QDate& d) {
    return QString::fromUtf8(NomesDias[d.dayOfWeek() - 1]) + u' ' + d.toString(QStringLiteral("dd/MM/yyyy"));
}

// "42.300 / 40.000 kg · 106 %", or the day's total alone without a capacity.
QString textoTotal(const carga_linha::CargaDia& c) {
    if (c.capacidade) return carga_linha::textoCarga(c);
    return QStringLiteral("Total: ") + carga_linha::textoQuantidade(c.quantidade);
}

QString cabecalhoCartao(const CartaoPlano& c) {
    // A mother card shows its number alone, without a quantity.
    if (c.mae) return QStringLiteral("OP Mãe ") + c.numero;
    return QStringLiteral("OP ") + c.numero + QStringLiteral(" · ") + carga_linha::textoQuantidade(c.quantidade);
}

// History values arrive as text, so "2024-03-05 00:00:00" is parsed and printed as 05/03/2024.
// Text in another form, or an empty value, is passed on unchanged.
QString dataHistorico(const QVariant& v) {
    const QDateTime d = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

}  // namespace

QList<OrdemMovida> leOrdensMovidas(db::Connection& connection, const QVariant& idLinha) {
    QList<OrdemMovida> movidas;
    // Without a line there is nothing to look up, and the query is not run.
    if (idLinha.isNull()) return movidas;
    const db::Result r = connection.exec(QString::fromUtf8(capacidade_linha_sql::OrdensMovidasDesdeImpressao),
                                         {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}});
    for (int i = 0; i < r.rowCount(); ++i) {
        OrdemMovida m;
        // Not printed; registraImpressaoPlano needs it to record how far this list reached.
        m.idHistorico = r.value(i, QStringLiteral("id_historico_alteracao_pcp")).toLongLong();
        m.numero = r.value(i, QStringLiteral("id_tabela_pcp")).toString();
        m.descricao = r.value(i, QStringLiteral("descricao")).toString();
        m.de = dataHistorico(r.value(i, QStringLiteral("valor_anterior")));
        m.para = dataHistorico(r.value(i, QStringLiteral("valor_novo")));
        m.usuario = r.value(i, QStringLiteral("usuario")).toString();
        m.quando = r.value(i, QStringLiteral("data_hora")).toDateTime();
        m.acao = r.value(i, QStringLiteral("acao")).toString();
        movidas.append(m);
    }
    return movidas;
}

// Pass the list that was actually printed, not one read again afterwards: a move recorded between
// reading and printing would then be marked as printed without having been on paper.
void registraImpressaoPlano(db::Connection& connection, const QVariant& idLinha, const QList<OrdemMovida>& listadas) {
    long long ultimo = 0;
    // Takes the highest id rather than the last, so the order of the list does not matter: ids 41,
    // 57 and 49 give 57.
    for (const OrdemMovida& m : listadas) ultimo = qMax(ultimo, m.idHistorico);
    QVariant ate;
    if (ultimo > 0) {
        ate = ultimo;
    } else {
        // nothing listed: the next print starts after the newest row there is
        ate = connection.scalar(QString::fromUtf8(capacidade_linha_sql::UltimoHistorico));
    }
    connection.exec(
        QString::fromUtf8(capacidade_linha_sql::RegistraImpressao),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}, {QStringLiteral("ID_HISTORICO_ALTERACAO_PCP"), ate}});
}

// One column per day of the whole plan, not split into weeks: a row of dates, a row of totals,
// then one row per card position. Two days with 3 and 1 cards give 2 + 3 = 5 rows, and the shorter
// day is filled with empty strings so that all rows have the same length.
QList<QStringList> gradePlano(const PlanoSemanal& plano) {
    QList<QStringList> linhas;
    QStringList dias, totais;
    int maxCartoes = 0;
    for (const DiaPlano& d : plano.dias) {
        dias.append(textoDia(d.dia));
        totais.append(textoTotal(d.carga));
        maxCartoes = qMax(maxCartoes, static_cast<int>(d.cartoes.size()));
    }
    linhas.append(dias);
    linhas.append(totais);
    for (int i = 0; i < maxCartoes; ++i) {
        QStringList linha;
        for (const DiaPlano& d : plano.dias)
            linha.append(i < d.cartoes.size() ? cabecalhoCartao(d.cartoes[i]) + u'\n' + d.cartoes[i].texto : QString());
        linhas.append(linha);
    }
    return linhas;
}

QPageLayout PlanoSemanalReport::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QString PlanoSemanalReport::documentName() const { return QStringLiteral("Plano Semanal"); }

QList<ReportPage> PlanoSemanalReport::layoutPages(const std::function<void(int page)>& progress) {
    QList<ReportPage> paginas;
    // Only the size of the printable area is taken, so all positions below count from its own top
    // left corner.
    const QRectF area(QPointF(0, 0), printableRect().size());
    // Always seven columns, so a week with fewer days leaves the right side empty instead of
    // widening its days.
    const double largura = area.width() / 7;
    // Strip kept free at the bottom of each page: the legend starts 4 units into it and the page
    // number takes the lowest 12.
    const double rodape = AlturaLegenda + 14;

    // The reference returned points into paginas and may dangle once another page is appended, so
    // callers must take the new one after each call.
    auto novaPagina = [&](const QString& subtitulo) -> ReportPage& {
        paginas.append(ReportPage());
        ReportPage& p = paginas.last();
        p.text(QRectF(0, 0, area.width() * 0.6, 20), QStringLiteral("Plano Semanal - ") + plano_.linha,
               QStringLiteral("Titulo"), Esquerda, 12, true);
        p.text(QRectF(0, 20, area.width() * 0.6, 16), subtitulo, QStringLiteral("Semana"), Esquerda, 8);
        p.text(QRectF(area.width() * 0.6, 0, area.width() * 0.4, 20),
               QStringLiteral("Emissão: ") + plano_.emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                   QStringLiteral("   Usuário: ") + plano_.usuario,
               QStringLiteral("Emissao"), Qt::AlignRight | Qt::AlignVCenter, 7);
        // legend
        const double y = area.height() - rodape + 4;
        // These colours are fixed here, while the cards bring their own in fundo and cor; a change
        // to the card colours must be repeated in this table.
        struct Item {
            const char* texto;
            QColor fundo, cor;
        } const legenda[] = {
            {"Não liberada", Qt::white, QColor(128, 128, 128)}, {"Liberada", QColor(255, 255, 192), Qt::blue},
            {"Processada", QColor(200, 240, 200), Qt::blue},    {"Em pausa", QColor(200, 240, 200), Qt::red},
            {"Concluída", QColor(200, 240, 200), Qt::black},    {"Fechada", QColor(200, 240, 200), QColor(0, 128, 0)},
            {"OP Mãe", Qt::white, QColor(255, 128, 0)}};
        double x = 0;
        p.text(QRectF(x, y, 50, AlturaLegenda), QStringLiteral("Legenda:"), QStringLiteral("Legenda"), Esquerda, 7,
               true);
        x += 50;
        for (const Item& i : legenda) {
            PageItem& b = p.box(QRectF(x, y + 3, 14, AlturaLegenda - 6), i.fundo);
            b.color = i.cor;
            b.lineWidth = 1.5;
            p.text(QRectF(x + 18, y, 90, AlturaLegenda), QString::fromUtf8(i.texto), QStringLiteral("Legenda:Item"),
                   Esquerda, 7)
                .color = i.cor;
            x += 110;
        }
        return p;
    };

    // one page per week, continued while a day has more cards than fit
    for (int inicio = 0; inicio < plano_.dias.size(); inicio += 7) {
        // Weeks are cut by position, not by calendar: 10 days give one page with days 0 to 6 and
        // one with 7 to 9. The plan must therefore start on the day meant for the first column.
        const int fim = qMin(inicio + 7, static_cast<int>(plano_.dias.size()));
        const QString subtitulo =
            QStringLiteral("Semana de ") + plano_.dias[inicio].dia.toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral(" a ") + plano_.dias[fim - 1].dia.toString(QStringLiteral("dd/MM/yyyy"));
        const double topoCartoes = AlturaTitulo + AlturaDia + AlturaCarga + 4;
        // Whole cards that fit between the headings and the bottom strip: 500 free units and cards
        // of 60 would give 8. The minimum of 1 keeps the loop below advancing, since a step of 0
        // would never end.
        const int porPagina = qMax(1, static_cast<int>((area.height() - rodape - topoCartoes) / AlturaCartao));
        int maior = 0;
        for (int d = inicio; d < fim; ++d) maior = qMax(maior, static_cast<int>(plano_.dias[d].cartoes.size()));
        // The test for 0 gives a week without cards its page as well. With 8 cards to a page and
        // 17 in the fullest day, pages start at cards 0, 8 and 16.
        for (int desde = 0; desde == 0 || desde < maior; desde += porPagina) {
            ReportPage& p = novaPagina(desde == 0 ? subtitulo : subtitulo + QStringLiteral(" (continuação)"));
            for (int d = inicio; d < fim; ++d) {
                const DiaPlano& dia = plano_.dias[d];
                const double x = (d - inicio) * largura;
                p.box(QRectF(x, AlturaTitulo, largura, AlturaDia), CorTitulos);
                p.text(QRectF(x, AlturaTitulo, largura, AlturaDia), textoDia(dia.dia), QStringLiteral("Dia"), Centro, 8,
                       true);
                // The load level sets the colour of the total, lightened so the text stays
                // readable; a level without a colour gets light grey. Only an excess is printed in
                // bold.
                const carga_linha::Nivel nivel = carga_linha::nivel(dia.carga);
                const QColor cor = carga_linha::corNivel(nivel);
                PageItem& caixa = p.box(QRectF(x, AlturaTitulo + AlturaDia, largura, AlturaCarga),
                                        cor.isValid() ? cor.lighter(170) : QColor(245, 245, 245));
                caixa.color = QColor(160, 160, 160);
                p.text(QRectF(x + 2, AlturaTitulo + AlturaDia, largura - 4, AlturaCarga), textoTotal(dia.carga),
                       QStringLiteral("Carga:") + dia.dia.toString(Qt::ISODate), Centro, 7,
                       nivel == carga_linha::Nivel::Excesso);
                // A day whose cards ended on an earlier page keeps its headings but draws nothing
                // here. Positions restart on each page: with desde at 8, card 10 goes to the third
                // place.
                for (int i = desde; i < qMin(desde + porPagina, static_cast<int>(dia.cartoes.size())); ++i) {
                    const CartaoPlano& c = dia.cartoes[i];
                    const QRectF r(x + 2, topoCartoes + (i - desde) * AlturaCartao, largura - 4, AlturaCartao - 3);
                    // A card without colours of its own falls back to black on white.
                    PageItem& b = p.box(r, c.fundo.isValid() ? c.fundo : QColor(Qt::white));
                    b.color = c.cor.isValid() ? c.cor : QColor(Qt::black);
                    b.lineWidth = 1.5;
                    p.text(QRectF(r.x() + 3, r.y() + 1, r.width() - 6, 12), cabecalhoCartao(c),
                           QStringLiteral("Cartao"), Esquerda, 7, true)
                        .color = b.color;
                    p.text(QRectF(r.x() + 3, r.y() + 13, r.width() - 6, r.height() - 14), c.texto,
                           QStringLiteral("Cartao:Texto"), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 6);
                }
            }
            // The callback is optional, and calling an empty std::function would throw.
            if (progress) progress(static_cast<int>(paginas.size()));
        }
    }
    // A plan without days still gets a page with title and legend.
    if (paginas.isEmpty()) novaPagina(QString());

    // the orders moved since the last print, on pages of their own
    {
        const QList<OrdemMovida>& movidas = plano_.movidas;
        // Opened even when nothing was moved, so the print says so explicitly. It is a pointer
        // because a continuation page has to replace it; titulos captures it by reference and so
        // draws on the current page.
        ReportPage* p = &novaPagina(QStringLiteral("Ordens movidas desde a última impressão"));
        // The order of these columns must match that of valores below, which is paired with them
        // by index.
        struct Coluna {
            const char* titulo;
            double largura;
        } const colunas[] = {{"O.P.", 60}, {"Descrição", 330}, {"De", 80},        {"Para", 80},
                             {"Ação", 80}, {"Usuário", 110},   {"Data/Hora", 120}};
        auto titulos = [&](double y) {
            double x = 0;
            for (const Coluna& c : colunas) {
                p->box(QRectF(x, y, c.largura, AlturaLinha), CorTitulos);
                p->text(QRectF(x + 2, y, c.largura - 4, AlturaLinha), QString::fromUtf8(c.titulo),
                        QStringLiteral("Movidas:Titulo"), Esquerda, 7, true);
                x += c.largura;
            }
        };
        double y = AlturaTitulo;
        titulos(y);
        y += AlturaLinha;
        if (movidas.isEmpty())
            p->text(QRectF(0, y, area.width(), AlturaLinha), QStringLiteral("Nenhuma ordem movida."),
                    QStringLiteral("Movidas:Nenhuma"), Esquerda, 7);
        for (const OrdemMovida& m : movidas) {
            // Checked before the row is drawn, so that no row runs into the legend; the headings
            // are repeated on the new page.
            if (y + AlturaLinha > area.height() - rodape) {
                p = &novaPagina(QStringLiteral("Ordens movidas desde a última impressão (continuação)"));
                y = AlturaTitulo;
                titulos(y);
                y += AlturaLinha;
            }
            // Any action other than DESFAZER is printed as a move.
            const QString valores[] = {
                m.numero,
                m.descricao,
                m.de,
                m.para,
                m.acao == QLatin1String("DESFAZER") ? QStringLiteral("Desfeito") : QStringLiteral("Movida"),
                m.usuario,
                m.quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))};
            double x = 0;
            for (int i = 0; i < 7; ++i) {
                p->text(QRectF(x + 2, y, colunas[i].largura - 4, AlturaLinha), valores[i],
                        QStringLiteral("Movidas:Linha"), Esquerda, 7);
                x += colunas[i].largura;
            }
            y += AlturaLinha;
        }
        // Called once after the whole list, so continuation pages of the moves are reported
        // together.
        if (progress) progress(static_cast<int>(paginas.size()));
    }
    // page numbers
    for (int i = 0; i < paginas.size(); ++i)
        paginas[i].text(QRectF(area.width() - 120, area.height() - 12, 120, 12),
                        QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size()), QStringLiteral("Pagina"),
                        Qt::AlignRight | Qt::AlignVCenter, 7);
    return paginas;
}

}  // namespace pp

/*
 * Lays out the printed sheet of one production order as a list of pages. abre() fills the three
 * queries for an order number, and layoutPages() walks the master rows and hands the data to a
 * Montador, which draws texts, boxes and lines into the pages. The Montador keeps one vertical
 * position, y_, that every printed band moves down; when a band would reach the footer it closes
 * the page and starts another. A group header has to come before its parts, because it creates the
 * first page, and paginas() comes last, because it closes the final one.
 */
#include "scheduling/rules/ficha_ordem_report.h"

#include <QDateTime>

#include "core/dataset.h"
#include "core/display_format.h"
#include "data/codigos.h"
#include "scheduling/rules/ficha_ordem_sql.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// Vertical centring is part of all three, so text sits in the middle of its band whatever the
// band's height.
constexpr int Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Direita = Qt::AlignRight | Qt::AlignVCenter;
constexpr int Centro = Qt::AlignHCenter | Qt::AlignVCenter;

const QColor CorSecao(220, 220, 220);
const QColor CorTitulos(192, 192, 192);  // silver

// Sizes for table cells and column headings; the page header, footer and group header pass their
// own sizes.
constexpr double FonteDetalhe = 7;
constexpr double FonteTitulos = 6;
constexpr double Espaco = 8;  // between the group header and the parts
constexpr double Recuo = 2;   // text inside its cell

// One printed column: its heading, the name its cells carry in the display
// list and its place.
struct Coluna {
    // Read as UTF-8, so accents are fine here.
    const char* titulo;
    // Read as Latin-1, so it is kept to plain letters. The part's name goes in front of it: the
    // plate cell of the raw material is called "Materia:Placa".
    const char* nome;
    // Columns are set side by side from x = 0. The widths add up to 1035 for the raw material and
    // 1045 for the products; nothing checks them against the page, so widening one column pushes
    // all the later ones to the right.
    double largura;
    int alinhamento;
};

// "Matéria-Prima": the raw material, quantity first.
const Coluna ColunasMateria[] = {
    {"Quantidade", "Quantidade", 60, Direita},
    {"Placa", "Placa", 55, Esquerda},
    {"Observação", "Observacao", 100, Esquerda},
    {"Procedência", "Procedencia", 110, Esquerda},
    {"Produto", "Produto", 170, Esquerda},
    {"Data Abate", "DataAbate", 60, Centro},
    {"Lote Abate", "LoteAbate", 50, Direita},
    {"SIF", "SIF", 45, Esquerda},
    {"Certificado", "Certificado", 80, Esquerda},
    {"Recepção", "Recepcao", 55, Direita},
    {"Linha Abate", "LinhaAbate", 90, Esquerda},
    {"Sobra", "Sobra", 40, Centro},
    {"Ignorar Pesagem", "IgnorarPesagem", 60, Centro},
    {"Ignorar Leitura", "IgnorarLeitura", 60, Centro},
};

// "Produtos a Produzir".
const Coluna ColunasProdutos[] = {
    {"Produto", "Produto", 45, Direita},
    {"Descrição", "Descricao", 135, Esquerda},
    {"Quantidade", "Quantidade", 65, Direita},
    {"Destino", "Destino", 75, Esquerda},
    {"Ordem Venda", "OrdemVenda", 100, Esquerda},
    {"Observações", "Observacoes", 95, Esquerda},
    {"Lote", "Lote", 35, Direita},
    {"Etiqueta", "Etiqueta", 80, Esquerda},
    {"Layout", "Layout", 90, Esquerda},
    {"Data", "Data", 60, Centro},
    {"Validade", "Validade", 50, Direita},
    {"Und.", "Unidade", 30, Centro},
    {"Estimat. Cx", "EstimativaCaixas", 55, Direita},
    {"Rotulo", "Rotulo", 60, Esquerda},
    {"Rastreabilidade", "Rastreabilidade", 70, Esquerda},
};

// A null date prints as an empty cell.
QString dataTexto(const QVariant& v) {
    if (v.isNull()) return QString();
    return formatDateTime(v.toDateTime(), QStringLiteral("DD/MM/YYYY"));
}

// Null becomes empty text before any formatting is tried.
QString texto(const QVariant& v) { return v.isNull() ? QString() : formatValue(v, QString()); }

// Only 1 gives "Sim"; a null reads as 0 and so prints "Não".
QString simNao(const QVariant& v) { return v.toInt() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"); }

// Lays the pages out top to bottom: page header and footer on every page,
// a new page when a band does not fit, the column headings of the part
// being printed repeated at the top of a new page.
class Montador {
public:
    Montador(QSizeF area, const QImage& logo, const QString& usuario, const QDate& emissao,
             const std::function<void(int)>& progresso)
        : area_(area), logo_(logo), usuario_(usuario), emissao_(emissao), progresso_(progresso) {}

    // Finishes the run, and is to be called once: each call draws a footer on the last page. When
    // no group was printed it first makes a page, so an order that was not found still yields one
    // sheet with header and footer.
    QList<ReportPage> paginas() {
        if (paginas_.isEmpty()) novaPagina();
        fechaPagina();
        return paginas_;
    }

    // Prints the framed box with line, order, family and programming date. It creates the first
    // page when there is none, which materiaPrima() and produtos() rely on.
    void cabecalhoGrupo(const Dataset& mestre, int row) {
        if (paginas_.isEmpty()) novaPagina();
        // Two text rows of 18 plus 2 units of air above and below, 40 in all. With Espaco the
        // first part on a fresh page starts at 60 + 40 + 8 = 108.
        const double h = 2 * 18 + 4;
        garante(h);
        ReportPage& p = pagina();
        p.box(QRectF(0, y_, area_.width(), h), QColor(), true);
        // Draws a bold label and its value right after it. For the left column the value starts at
        // 0 + 2 + 130 = 132 and ends at 552, just short of the right column at 560; longer labels
        // or values must keep that gap.
        auto campo = [&](double x, double yy, const char* rotulo, double larguraRotulo, const QString& valor,
                         const char* nome, double larguraValor) {
            p.text(QRectF(x + Recuo, yy, larguraRotulo, 18), QString::fromUtf8(rotulo), QStringLiteral("Rotulo"),
                   Esquerda, 9, true);
            p.text(QRectF(x + Recuo + larguraRotulo, yy, larguraValor, 18), valor, QString::fromLatin1(nome), Esquerda,
                   9);
        };
        const double y1 = y_ + 2, y2 = y_ + 2 + 18;
        campo(0, y1, "Linha Produção:", 130, texto(mestre.valueAt(row, QStringLiteral("DESCRICAO"))), "Linha", 420);
        campo(560, y1, "Ordem Produção:", 135, texto(mestre.valueAt(row, QStringLiteral("ID_TABELA_PCP"))), "Ordem",
              300);
        campo(0, y2, "Família:", 130, texto(mestre.valueAt(row, QStringLiteral("DESCRICAO_FAMILIA"))), "Familia", 420);
        campo(560, y2, "Data Programação:", 135, dataTexto(mestre.valueAt(row, QStringLiteral("DATA_PROGRAMACAO"))),
              "DataProgramacao", 300);
        y_ += h + Espaco;
    }

    // The raw material with its total.
    void materiaPrima(const Dataset& ds) {
        const QString parte = QStringLiteral("Materia");
        iniciaParte(QStringLiteral("Matéria-Prima"), parte, ColunasMateria);
        double total = 0;
        for (int r = 0; r < ds.recordCount(); ++r) {
            auto v = [&](const char* campo) { return ds.valueAt(r, QString::fromLatin1(campo)); };
            // A null quantity adds 0 to the total, while its cell below is left empty.
            const double quantidade = v("QUANTIDADE").toDouble();
            total += quantidade;
            // The values are matched to ColunasMateria by position, so a column added or moved
            // there needs the same change in this list.
            linha(parte, ColunasMateria,
                  {v("QUANTIDADE").isNull() ? QString() : formatNumber(quantidade, QStringLiteral("#,0;-#,0")),
                   texto(v("PLACA")), texto(v("OBSERVACAO")), texto(v("DESCRICAO_PROCEDENCIA")), texto(v("PRODUTO")),
                   dataTexto(v("DATA_ABATE")), texto(v("NUMERO_LOTE")), texto(v("SIF")), texto(v("NUMERO_CERTIFICADO")),
                   texto(v("ID_RECEPCAO_PRODUTO")), texto(v("LINHA_ABATE")), simNao(v("SOBRA")),
                   simNao(v("IGNORA_PESAGEM_CONFERENCIA")), simNao(v("IGNORA_LEITURA_ETIQUETA"))});
        }
        // the total under the quantity column
        quebraSeNecessario(parte, ColunasMateria, AlturaLinhaTotal);
        // Taken after the break check, since the total may have moved to a new page.
        ReportPage& p = pagina();
        p.line(QPointF(0, y_ + 0.5), QPointF(area_.width(), y_ + 0.5));
        const Coluna& q = ColunasMateria[0];
        // Uses the width and inset of the first column so that the total lines up under the
        // quantities; it relies on the quantity staying first in ColunasMateria. The sum is of the
        // unformatted values.
        p.text(QRectF(Recuo, y_ + 1, q.largura - 2 * Recuo, AlturaLinhaTotal - 1),
               formatNumber(total, QStringLiteral("#,0;-#,0")), parte + QStringLiteral(":Total"), Direita, FonteDetalhe,
               true);
        p.text(QRectF(q.largura + Recuo, y_ + 1, 100, AlturaLinhaTotal - 1), QStringLiteral("Total"),
               QStringLiteral("Rotulo"), Esquerda, FonteDetalhe, true);
        y_ += AlturaLinhaTotal + Espaco;
    }

    // Prints the products in query order, without a total. Rows go to linha(), which breaks the
    // page where needed.
    void produtos(const Dataset& ds) {
        const QString parte = QStringLiteral("Produtos");
        iniciaParte(QStringLiteral("Produtos a Produzir"), parte, ColunasProdutos);
        for (int r = 0; r < ds.recordCount(); ++r) {
            auto v = [&](const char* campo) { return ds.valueAt(r, QString::fromLatin1(campo)); };
            const QVariant estimativa = v("ESTIMATIVA_CAIXAS");
            // Matched to ColunasProdutos by position, and some headings differ from their field:
            // "Ordem Venda" shows CONTRATO and "Etiqueta" shows REFERENCIA_ORDEM_VENDA. The
            // quantity is already text from the query, including " Ilimitado", so it is not
            // formatted again. The estimate is null for unit items and unlimited quantities, which
            // gives "-".
            linha(
                parte, ColunasProdutos,
                {texto(v("CODIGO_PRODUTO")), texto(v("DESCRICAO_PRODUTO")), v("QUANTIDADE").toString(),
                 texto(v("DESTINO")), texto(v("CONTRATO")), texto(v("OBSERVACAO")), texto(v("LOTE")),
                 texto(v("REFERENCIA_ORDEM_VENDA")), texto(v("LAYOUT")), dataTexto(v("DATA_ETIQUETA")),
                 texto(v("VALIDADE")), texto(v("UNIDADE")),
                 estimativa.isNull() ? QStringLiteral("-") : formatNumber(estimativa.toDouble(), QStringLiteral(",0")),
                 texto(v("REGISTRO_ROTULO")), texto(v("RASTREABILIDADE"))});
        }
        y_ += Espaco;
    }

private:
    // 14 + 2 = 16 units, the extra room being for the rule drawn above the total.
    static constexpr double AlturaLinhaTotal = FichaOrdemProducao::AlturaLinha + 2;

    double corpoTopo() const { return FichaOrdemProducao::AlturaCabecalho; }
    double corpoFim() const { return area_.height() - FichaOrdemProducao::AlturaRodape; }
    // The reference goes stale once novaPagina() appends to the list, so take it after any call
    // that may break the page, not before. The list must not be empty.
    ReportPage& pagina() { return paginas_.last(); }

    // Closes the current page before appending the next, because fechaPagina() draws on the last
    // page and numbers it by the list's size. Then y_ returns to the top of the body.
    void novaPagina() {
        if (!paginas_.isEmpty()) fechaPagina();
        paginas_.append(ReportPage());
        ReportPage& p = pagina();
        // page header: logo at the left, the title
        if (!logo_.isNull()) p.image(QRectF(0, 0, 150, 50), logo_, QStringLiteral("Logotipo"));
        // Leaves 160 units free on both sides, so the title is centred on the page and clear of
        // the 150 wide logo.
        p.text(QRectF(160, 0, area_.width() - 320, 50), QStringLiteral("Programação Produção"),
               QStringLiteral("Titulo"), Centro, 16, true);
        p.line(QPointF(0, 54), QPointF(area_.width(), 54), 1);
        y_ = corpoTopo();
    }

    // Draws the footer in the band that corpoFim() keeps free of rows. The right-hand fields are
    // placed from the page's right edge, the program name from the left.
    void fechaPagina() {
        ReportPage& p = pagina();
        const double topo = area_.height() - FichaOrdemProducao::AlturaRodape;
        const double y = topo + 6, h = FichaOrdemProducao::AlturaRodape - 8;
        p.line(QPointF(0, topo + 2), QPointF(area_.width(), topo + 2));
        const double w = area_.width();
        p.text(QRectF(0, y, 300, h), QStringLiteral("NORDA - Sistema de Gestão Empresarial"), QStringLiteral("Sistema"),
               Esquerda, 8);
        p.text(QRectF(w - 560, y, 55, h), QStringLiteral("Emissão:"), QStringLiteral("Rotulo"), Esquerda, 8);
        p.text(QRectF(w - 505, y, 90, h), emissao_.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("Emissao"),
               Esquerda, 8);
        p.text(QRectF(w - 400, y, 250, h), usuario_, QStringLiteral("NomeUsuario"), Esquerda, 8);
        p.text(QRectF(w - 140, y, 40, h), QStringLiteral("Pag.:"), QStringLiteral("Rotulo"), Esquerda, 8);
        // The page being closed is the last in the list, so the list's size is its number. The
        // total number of pages is not known yet at this point.
        p.text(QRectF(w - 100, y, 100, h), QString::number(paginas_.size()), QStringLiteral("Pagina"), Direita, 8);
        // Reports a page when it is finished, with its number; an empty callback is skipped.
        if (progresso_) progresso_(static_cast<int>(paginas_.size()));
    }

    // A new page when `altura` does not fit under what is printed.
    bool garante(double altura) {
        // The 0.01 absorbs rounding in the added heights, so a band that ends exactly at the
        // footer does not cause a page break. The result tells the caller whether it has to repeat
        // its headings.
        if (y_ + altura <= corpoFim() + 0.01) return false;
        novaPagina();
        return true;
    }

    // Prints the grey heading band at y_ and moves below it. N is deduced from the array, so the
    // loop follows the column table's length.
    template <size_t N>
    void titulos(const QString& parte, const Coluna (&colunas)[N]) {
        ReportPage& p = pagina();
        p.box(QRectF(0, y_, area_.width(), FichaOrdemProducao::AlturaTitulos), CorTitulos, false);
        double x = 0;
        for (const Coluna& c : colunas) {
            // Word wrap lets a heading such as "Ignorar Pesagem" use two lines within its 60 - 2 *
            // 2 = 56 units.
            p.text(QRectF(x + Recuo, y_, c.largura - 2 * Recuo, FichaOrdemProducao::AlturaTitulos),
                   QString::fromUtf8(c.titulo), parte + QStringLiteral(":Titulo"), c.alinhamento | Qt::TextWordWrap,
                   FonteTitulos, true);
            x += c.largura;
        }
        y_ += FichaOrdemProducao::AlturaTitulos;
    }

    // The part's title bar and column headings, kept on one page with its
    // first row.
    template <size_t N>
    void iniciaParte(const QString& titulo, const QString& parte, const Coluna (&colunas)[N]) {
        // Asks for 18 + 22 + 14 = 54 units together, so a title is not left alone at the foot of a
        // page. A part without rows still prints its title and headings.
        garante(FichaOrdemProducao::AlturaSecao + FichaOrdemProducao::AlturaTitulos + FichaOrdemProducao::AlturaLinha);
        ReportPage& p = pagina();
        p.box(QRectF(0, y_, area_.width(), FichaOrdemProducao::AlturaSecao), CorSecao, true);
        p.text(QRectF(Recuo, y_, area_.width() - 2 * Recuo, FichaOrdemProducao::AlturaSecao), titulo,
               QStringLiteral("Secao"), Esquerda, 9, true);
        y_ += FichaOrdemProducao::AlturaSecao;
        titulos(parte, colunas);
    }

    // After a break only the column headings come back, not the title bar: rows on a continued
    // page start at 60 + 22 = 82.
    template <size_t N>
    void quebraSeNecessario(const QString& parte, const Coluna (&colunas)[N], double altura) {
        if (garante(altura)) titulos(parte, colunas);
    }

    // Prints one table row and the thin grey rule under it. The break check is made for the whole
    // row, so a row is not split between pages.
    template <size_t N>
    void linha(const QString& parte, const Coluna (&colunas)[N], const QStringList& valores) {
        quebraSeNecessario(parte, colunas, FichaOrdemProducao::AlturaLinha);
        ReportPage& p = pagina();
        double x = 0;
        for (size_t i = 0; i < N; ++i) {
            const Coluna& c = colunas[i];
            // value() gives empty text when the list is shorter than the column table, so a
            // missing entry leaves a blank cell instead of reading past the end.
            p.text(QRectF(x + Recuo, y_, c.largura - 2 * Recuo, FichaOrdemProducao::AlturaLinha), valores.value(int(i)),
                   parte + u':' + QString::fromLatin1(c.nome), c.alinhamento, FonteDetalhe);
            x += c.largura;
        }
        p.line(QPointF(0, y_ + FichaOrdemProducao::AlturaLinha),
               QPointF(area_.width(), y_ + FichaOrdemProducao::AlturaLinha), 0.25)
            .color = QColor(200, 200, 200);
        y_ += FichaOrdemProducao::AlturaLinha;
    }

    QSizeF area_;
    QImage logo_;
    QString usuario_;
    QDate emissao_;
    std::function<void(int)> progresso_;
    QList<ReportPage> paginas_;
    double y_ = 0;
};

}  // namespace

// The public pointers are declared before the owning unique_ptrs and are therefore initialised
// first; they start as null and are set in the body, once the datasets exist. They own nothing.
FichaOrdemProducao::FichaOrdemProducao()
    : Q_Relatorio(nullptr),
      Q_Desossa(nullptr),
      Q_ItemProducao(nullptr),
      relatorio_(std::make_unique<Dataset>()),
      desossa_(std::make_unique<Dataset>()),
      itemProducao_(std::make_unique<Dataset>()) {
    Q_Relatorio = relatorio_.get();
    Q_Desossa = desossa_.get();
    Q_ItemProducao = itemProducao_.get();
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setSql(QString::fromUtf8(ficha_ordem_sql::Relatorio));
    Q_Desossa->setObjectName(QStringLiteral("Q_Desossa"));
    Q_Desossa->setSql(QString::fromUtf8(ficha_ordem_sql::Desossa));
    Q_ItemProducao->setObjectName(QStringLiteral("Q_ItemProducao"));
    Q_ItemProducao->setSql(QString::fromUtf8(ficha_ordem_sql::ItemProducao));
}

// Defined here because the header only forward-declares Dataset, and the unique_ptrs need the
// complete type to delete it.
FichaOrdemProducao::~FichaOrdemProducao() = default;

// Closes whatever an earlier order left open, then opens the master before the details, which copy
// its parameter.
void FichaOrdemProducao::abre(const QVariant& idTabelaPcp) {
    fecha();
    Q_Relatorio->setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    Q_Relatorio->open();
    // the detail queries take the order from the master's parameter
    for (Dataset* detalhe : {Q_Desossa, Q_ItemProducao}) {
        detalhe->setParam(QStringLiteral("ID_TABELA_PCP"), Q_Relatorio->param(QStringLiteral("ID_TABELA_PCP")));
        detalhe->open();
    }
}

void FichaOrdemProducao::fecha() {
    clear();
    Q_Relatorio->close();
    Q_Desossa->close();
    Q_ItemProducao->close();
}

// False as well while the master is closed, so documentName() can call it at any time before
// reading row 0.
bool FichaOrdemProducao::ordemEncontrada() const { return Q_Relatorio->active() && !Q_Relatorio->isEmpty(); }

// A4 landscape is 297 x 210 mm; the 10 mm margins leave 277 x 190 mm for printing.
QPageLayout FichaOrdemProducao::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// For order 123 this gives "Programação Produção - OP 123"; without a found order, the title
// alone.
QString FichaOrdemProducao::documentName() const {
    QString nome = QStringLiteral("Programação Produção");
    if (ordemEncontrada())
        nome += QStringLiteral(" - OP ") + texto(Q_Relatorio->valueAt(0, QStringLiteral("ID_TABELA_PCP")));
    return nome;
}

QList<ReportPage> FichaOrdemProducao::layoutPages(const std::function<void(int page)>& progress) {
    // the logo once per run: a missing logo, or any failure, leaves the area empty
    logotipo_ = QImage();
    // The image was emptied just before, so a failed load does not bring back the logo of an
    // earlier run. Swallowing the exception lets the sheet print without it.
    try {
        logotipo_ = LogotipoEmpresa();
    } catch (...) {
    }
    usuario_ = UsuarioBanco();
    emissao_ = QDate::currentDate();

    Montador m(printableRect().size(), logotipo_, usuario_, emissao_, progress);
    if (Q_Relatorio->active()) {
        // one group per origin of the order
        for (int r = 0; r < Q_Relatorio->recordCount(); ++r) {
            m.cabecalhoGrupo(*Q_Relatorio, r);
            // The origin decides which parts the group gets: raw material for Producao only,
            // products for every origin. Both parts come from queries for the whole order, not for
            // the master row.
            const auto origem =
                data::deCodigo<data::OrigemOrdem>(Q_Relatorio->valueAt(r, QStringLiteral("ORIGEM")).toString());
            if (origem == data::OrigemOrdem::Producao && Q_Desossa->active()) m.materiaPrima(*Q_Desossa);
            if (Q_ItemProducao->active()) m.produtos(*Q_ItemProducao);
        }
    }
    return m.paginas();
}

}  // namespace pp

/*
 * Prints a table view as a plain listing. CriaRelatorio reads the visible columns of the grid and
 * lays them out across the page, turning it to landscape if they do not fit; imprimeCorpo then
 * draws one page for each call, using the stored layout and fetching the cell texts from the model
 * as it goes. The model is only pointed to, so it must stay alive until the last page is done.
 */
#include "framework/U_Listagem5.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <algorithm>

#include "framework/listing_column_info.h"

namespace pp {

LayoutListagem calculaLayoutListagem(const QList<ColunaGradeListagem>& colunas) {
    LayoutListagem layout;
    for (const ColunaGradeListagem& c : colunas) {
        // A new printable goes 10 units right of the rightmost one (the first at 1).
        int left = 1;
        // Columns 100 and 50 wide go at 1 and at 1 + 100 + 10 = 111, so the second ends at 161.
        for (const ColunaListada& l : layout.colunas) left = std::max(left, l.esquerda + l.coluna.largura + 10);
        const int right = left + c.largura;
        // The first column that overflows portrait turns the whole page; there is no way back, and
        // the columns already placed keep their positions.
        if (right > TF_Relatorio_Default5::larguraUtil(layout.paisagem) && !layout.paisagem) {
            layout.paisagem = true;
            layout.deslocamentoRodape = TF_Listagem5::DeslocamentoPaisagem;
        }
        // A column too wide even for landscape is left out. It takes no space, so a narrower one
        // after it may still fit.
        if (right > TF_Relatorio_Default5::larguraUtil(layout.paisagem)) continue;
        layout.colunas.append({c, left});
    }
    return layout;
}

QList<ColunaGradeListagem> colunasDaGrade(const QTableView* grid) {
    QList<ColunaGradeListagem> result;
    const QAbstractItemModel* model = grid->model();
    if (!model) return result;
    const QHeaderView* header = grid->horizontalHeader();
    // Walks the header in the order shown on screen, so columns that the user has moved print
    // where they are seen.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int col = header->logicalIndex(visual);
        // A hidden column is not shown to the user, so it is not printed either.
        if (col < 0 || grid->isColumnHidden(col)) continue;
        ColunaGradeListagem c;
        c.titulo = model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        c.campo = nomeCampoDaColuna(model, col);
        c.largura = grid->columnWidth(col);
        c.numerica = colunaNumerica(model, col);
        // The model's own column number is kept because imprimeCorpo reads the cells by it,
        // whatever the visual order.
        c.colunaModelo = col;
        result.append(c);
    }
    return result;
}

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {}

void TF_Listagem5::CriaRelatorio(const QTableView* grid) {
    // A null grid, or one without a model, leaves nothing to print: imprimeCorpo then counts 0
    // rows.
    model_ = grid ? grid->model() : nullptr;
    if (!model_) return;
    layout_ = calculaLayoutListagem(colunasDaGrade(grid));
    paisagem = layout_.paisagem;
    deslocamentoRodape = layout_.deslocamentoRodape;
}

// Returns true while rows remain, which asks for another page. proximaLinha_ keeps its value
// between calls, so the next page starts at the first row not yet printed, and the titles are
// drawn again on each page.
bool TF_Listagem5::imprimeCorpo(QPainter& painter, const QRectF& area, int) {
    painter.save();
    // Column header band: silver, bold titles.
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), AlturaTitulos), QColor(0xC0, 0xC0, 0xC0));
    QFont bold = painter.font();
    bold.setPointSizeF(8);
    bold.setBold(true);
    QFont normal = bold;
    normal.setBold(false);
    painter.setFont(bold);
    for (const ColunaListada& c : layout_.colunas) {
        const Qt::Alignment align = (c.coluna.numerica ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.drawText(QRectF(c.esquerda, area.top(), c.coluna.largura, AlturaTitulos), align, c.coluna.titulo);
    }
    painter.setFont(normal);
    double y = area.top() + AlturaTitulos;
    const int rows = model_ ? model_->rowCount() : 0;
    // A row is started only if its full height fits, so no row is cut at the foot of the page.
    while (proximaLinha_ < rows && y + AlturaLinha <= area.bottom()) {
        for (const ColunaListada& c : layout_.colunas) {
            const Qt::Alignment align = (c.coluna.numerica ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            const QString text =
                model_->data(model_->index(proximaLinha_, c.coluna.colunaModelo), Qt::DisplayRole).toString();
            painter.drawText(QRectF(c.esquerda, y, c.coluna.largura, AlturaLinha), align, text);
        }
        y += AlturaLinha;
        ++proximaLinha_;
    }
    painter.restore();
    return proximaLinha_ < rows;
}

}  // namespace pp

/*
 * Extends the single search to return a list of texts, one for each selected row. It relies on the
 * inherited executa to open the query and run the dialog, then turns the grid selection into
 * sorted row numbers and reads the result column straight from the still open query. The selection
 * is cleared before each use because the grid outlives a single search.
 */
#include "framework/C_PesquisaMultiplaSelecao5.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QItemSelectionModel>
#include <QToolButton>
#include <algorithm>

#include "framework/data_grid_view.h"
#include "core/dataset.h"
#include "framework/exception_guard.h"
#include "core/field.h"

namespace pp {

namespace {
// The value as the list of texts carries it: numbers with a point, dates
// dd/mm/yyyy.
QString texto(const QVariant& v) {
    // A null becomes an empty text, so the list keeps one entry for each row.
    if (v.isNull()) return QString();
    switch (v.metaType().id()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        case QMetaType::Double:
            // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as "0.3".
            // The point does not depend on the locale.
            return QString::number(v.toDouble(), 'g', 15);
        default:
            return v.toString();
    }
}
}  // namespace

TF_PesquisaMultiplaSelecao5::TF_PesquisaMultiplaSelecao5(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaMultiplaSelecao5"));
    B_SelecionaTudo = criaBotao(QStringLiteral("B_SelecionaTudo"),
                                tr("Selecionar &Tudo"),
                                QString(), 3, QIcon::fromTheme(QStringLiteral("edit-select-all")));
    posicionaBotoesDesenho();
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(B_SelecionaTudo, &QToolButton::clicked, this, guard([this] { B_SelecionaTudoClick(); }));
}

void TF_PesquisaMultiplaSelecao5::B_SelecionaTudoClick() { DBGrid1->selectAll(); }

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& SQL, int ResultField, int DefaultField,
                                                             int DefaultOperator, TPesquisaStyle Style,
                                                             const QString& OrderField) {
    return Open(SQL, db::Params(), ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& SQL, const db::Params& Params,
                                                             int ResultField, int DefaultField, int DefaultOperator,
                                                             TPesquisaStyle Style, const QString& OrderField) {
    // Keeps the query open until the list is built, then closes it, also after Cancel or an
    // exception.
    struct CloseQuery {
        Dataset* query;
        ~CloseQuery() {
            guarded([this] { query->close(); });
        }
    } closeQuery{Query};
    DBGrid1->clearSelection();
    if (!executa(SQL, Params, DefaultField, DefaultOperator, Style, OrderField)) return std::nullopt;
    QStringList values;
    // An empty list means OK without a usable row or column; only Cancel gives nullopt.
    if (!Query->active() || Query->isEmpty() || ResultField < 1 || ResultField > Query->fieldCount()) return values;
    QList<int> rows;
    // The selection holds one index for each cell, so a row selected across 4 columns appears 4
    // times and is kept once.
    for (const QModelIndex& index : DBGrid1->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row())) rows << index.row();
    // Selected indexes come in no promised order; sorting restores the order of the grid.
    std::sort(rows.begin(), rows.end());
    // With nothing selected the current record stands in, so OK without a selection still returns
    // one value.
    if (rows.size() <= 1) rows = {Query->recNo()};
    for (const int row : rows) values << texto(Query->valueAt(row, ResultField - 1));
    return values;
}

}  // namespace pp

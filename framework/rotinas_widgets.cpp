/*
 * Three independent groups of routines: switching editors between editable and locked, arranging a
 * toolbar, and exporting a grid to a workbook. The toolbar functions share a dynamic property on
 * the controls that remembers their single-row position, so wrapping can be undone.
 * OrganizaBarraFerramentas places the controls on one row and then lets QuebraBarraEmLinhas wrap
 * them. The export asks for a path, checks it, writes the visible data and reports success;
 * failures leave as AppError.
 */
#include "framework/rotinas_widgets.h"

#include <xlsxwriter.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

#include "core/messages.h"
#include "platform/db_error.h"

namespace pp {

void HabilitaControles(QWidget* container, bool habilita) {
    if (!container) return;
    // Only direct children, because the recursion below goes deeper by itself. A full search would
    // also reach the inner line edits of combo and spin boxes.
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Line edits become read-only rather than disabled, so their text can still be
            // selected and copied.
            edit->setReadOnly(!habilita);
        } else if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                   qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractButton*>(w) ||
                   qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            w->setEnabled(habilita);  // their inner parts follow; not descended into
        } else if (auto* group = qobject_cast<QGroupBox*>(w); group && group->property("RadioGroup").toBool()) {
            // A group box marked as a radio group is switched as a whole; other group boxes are
            // treated as containers and descended into.
            group->setEnabled(habilita);
        } else if (!w->children().isEmpty()) {
            HabilitaControles(w, habilita);
        }
    }
}

namespace {
constexpr char kXEmLinhaUnica[] = "xEmLinhaUnica";  // where a wrapped control stands in the single row
}

void DesfazQuebraBarra(QWidget* toolbar) {
    if (!toolbar) return;
    for (QWidget* w : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant x = w->property(kXEmLinhaUnica);
        // Without a stored position the control was not wrapped and stays where it is.
        if (!x.isValid()) continue;
        w->move(x.toInt(), 0);
        // Setting an invalid value removes the dynamic property, so a second call does nothing.
        // The bar's height is left for QuebraBarraEmLinhas to adjust.
        w->setProperty(kXEmLinhaUnica, QVariant());
    }
}

void QuebraBarraEmLinhas(QWidget* toolbar) {
    if (!toolbar) return;
    // Positions must be measured on the single row. On an already wrapped bar, the positions from
    // the wrapped rows would be stored as the originals.
    DesfazQuebraBarra(toolbar);
    QList<QWidget*> visiveis;
    int alturaLinha = 0, direita = 0;
    for (QWidget* w : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls count for the row height but not for the width.
        alturaLinha = qMax(alturaLinha, w->height());
        if (w->isHidden()) continue;
        visiveis << w;
        direita = qMax(direita, w->x() + w->width());
    }
    if (alturaLinha == 0) return;
    int linhas = 1;
    // Until the bar is shown its width means nothing: it stays one row.
    if (toolbar->isVisible() && direita > toolbar->width()) {
        // Child order need not match the order on screen, so the controls are sorted by position;
        // equal positions keep their child order.
        std::stable_sort(visiveis.begin(), visiveis.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        int x = 0, y = 0;
        for (QWidget* w : visiveis) {
            // In a bar 200 wide, controls of 90, 80 and 60 put the first two on one row up to 170;
            // 170 + 60 exceeds 200, so the third starts the next row. The test x > 0 keeps a
            // control wider than the bar from leaving an empty row before it.
            if (x > 0 && x + w->width() > toolbar->width()) {
                x = 0;
                y += alturaLinha;
                ++linhas;
            }
            // Stored before the move, and for the first row too, since closing gaps may shift
            // those controls as well.
            w->setProperty(kXEmLinhaUnica, w->x());
            w->move(x, y);
            x += w->width();
        }
    }
    if (toolbar->height() != linhas * alturaLinha) toolbar->setFixedHeight(linhas * alturaLinha);
}

void OrganizaBarraFerramentas(QWidget* toolbar) {
    if (!toolbar) return;
    // The loop below keeps each control's y, so controls still on a lower row would stay there.
    DesfazQuebraBarra(toolbar);
    const auto controls = toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int maxTag = -1;
    // A control without a tag reads as 0 here; with no children maxTag stays -1 and nothing is
    // placed.
    for (QWidget* w : controls) maxTag = qMax(maxTag, w->property("Tag").toInt());
    int x = 0;
    for (int tag = 0; tag <= maxTag; ++tag) {
        for (QWidget* w : controls) {
            // A missing tag would also convert to 0, so its presence is tested separately.
            if (!w->property("Tag").isValid() || w->property("Tag").toInt() != tag) continue;
            // A hidden control takes no room but still claims its tag: the loop ends at it, and
            // another control with the same tag is not placed.
            if (!w->isHidden()) {
                w->move(x, w->y());
                x += w->width();
            }
            break;  // only the first control of each tag
        }
    }
    QuebraBarraEmLinhas(toolbar);
}

namespace {
void writeXlsx(QAbstractItemView* grid, const QString& path) {
    QAbstractItemModel* model = grid->model();
    if (!model) return;
    auto* table = qobject_cast<QTableView*>(grid);
    QList<int> columns;
    // Column visibility is only known for a QTableView; other views export all columns of the
    // model.
    for (int c = 0; c < model->columnCount(); ++c)
        if (!table || !table->isColumnHidden(c)) columns << c;
    if (table) {  // in the order the user sees them
        std::sort(columns.begin(), columns.end(), [table](int a, int b) {
            return table->horizontalHeader()->visualIndex(a) < table->horizontalHeader()->visualIndex(b);
        });
    }
    const QByteArray file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) throw AppError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(workbook);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    for (int i = 0; i < columns.size(); ++i) {
        // Titles fill row 0, so model row r lands in sheet row r + 1.
        const QByteArray title = model->headerData(columns[i], Qt::Horizontal).toString().toUtf8();
        worksheet_write_string(sheet, 0, i, title.constData(), bold);
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int i = 0; i < columns.size(); ++i) {
            const QModelIndex index = model->index(r, columns[i]);
            // The edit value decides the cell's type, while the display value supplies the text
            // where the type is neither numeric nor a date.
            const QVariant edit = model->data(index, Qt::EditRole);
            const QVariant display = model->data(index, Qt::DisplayRole);
            const int type = edit.metaType().id();
            // A cell is left out only if it has neither a value nor a text to show.
            if (edit.isNull() && display.toString().isEmpty()) continue;
            if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double ||
                type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Float) {
                // Stored as a number, without the grid's formatting, so the spreadsheet can
                // calculate with it.
                worksheet_write_number(sheet, r + 1, i, edit.toDouble(), nullptr);
            } else if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
                // A plain date takes the start of its day. A time of day is stored to the whole
                // second, though the cell format shows only the date.
                const QDateTime dt = type == QMetaType::QDate ? edit.toDate().startOfDay() : edit.toDateTime();
                lxw_datetime when = {dt.date().year(), dt.date().month(),  dt.date().day(),
                                     dt.time().hour(), dt.time().minute(), static_cast<double>(dt.time().second())};
                worksheet_write_datetime(sheet, r + 1, i, &when, dateFormat);
            } else {
                const QByteArray text = display.toString().toUtf8();
                worksheet_write_string(sheet, r + 1, i, text.constData(), nullptr);
            }
        }
    }
    // The library writes the file and frees the workbook here, so a full disk or a locked file
    // shows up only in this result.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        throw AppError(
            QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(path, QString::fromUtf8(lxw_strerror(error))));
}
}  // namespace

void ExportaGridExcel(QAbstractItemView* grid) {
    const QString path = Messages::instance().saveFileName(grid, QStringLiteral("Exportar dados do grid"),
                                                           QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)"),
                                                           QStringLiteral("Null"));
    if (path.isEmpty()) return;
    // The save dialog does not confirm overwriting, so the question is asked here; an answer other
    // than Yes leaves the file untouched.
    if (QFileInfo::exists(path) &&
        Messages::question(QStringLiteral("Arquivo já existe. Deseja substituí-lo?")) != MsgResult::Yes)
        return;
    // The legacy binary format is not written: only the open format is.
    const QString extension = u'.' + QFileInfo(path).suffix().toUpper();
    // The comparison ignores case, because the suffix was upper-cased: lista.xlsx gives .XLSX and
    // passes.
    if (extension != QStringLiteral(".XLSX")) throw AppError(QStringLiteral("Extensão de arquivo não suportada!"));
    writeXlsx(grid, path);
    // Reached only when writing succeeded, since writeXlsx() throws on failure.
    Messages::information(QStringLiteral("Exportação do grid concluída."));
}

}  // namespace pp

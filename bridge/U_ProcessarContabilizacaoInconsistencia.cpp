/*
 * Loads the recorded accounting inconsistencies, shows them in a grid and prints them as a
 * landscape report. abrirLista must run first: it fills the one result that the grid's model, the
 * accessors and the report all read, so the printout matches what the grid shows without a new
 * query. A single column table gives both grid and report their fields, titles and order. The
 * report headings are set once, at construction.
 */
#include "bridge/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QIcon>
#include <QToolButton>
#include <QTableView>
#include <QVBoxLayout>

#include "session/U_NORDA.h"
#include "framework/exception_guard.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/result.h"

namespace pp {

namespace {

// field is the column name in the query's result and title is UTF-8 text. The grid ignores width;
// only the report uses it.
struct Column {
    const char* field;
    const char* title;
    int width;  // report width in points
};
// With a gap of 6 points between columns, the report's columns start at 0, 56, 127, 223, 284 and
// 370, and the last ends at 570. A wider or added column must still fit the printable width of a
// landscape page.
const Column kColumns[] = {
    {"codigo_empresa", "Empresa", 50}, {"data", "Data", 65},           {"chave", "Chave", 90},
    {"especie", "Espécie", 55},        {"documento", "Documento", 80}, {"descricao", "Descrição", 200}};

// Formats a value the same way for grid, report and valor. Only a pure date gets the day-first
// format, so 2024-03-05 becomes 05/03/2024; other types use QVariant's own conversion, which gives
// an empty string for a null value.
QString cellText(const db::Result& r, int row, const char* field) {
    const QVariant v = r.value(row, QString::fromLatin1(field));
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// Reads from the form's result by reference instead of copying the rows. It has no way to announce
// changed rows to the view, so each load needs a new model.
class InconsistenciaModel : public QAbstractTableModel {
public:
    explicit InconsistenciaModel(const db::Result& rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {}
    int rowCount(const QModelIndex& = {}) const override { return rows_.rowCount(); }
    int columnCount(const QModelIndex& = {}) const override { return std::size(kColumns); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return cellText(rows_, index.row(), kColumns[index.column()].field);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return QString::fromUtf8(kColumns[section].title);
    }

private:
    const db::Result& rows_;
};

}  // namespace

// The result object exists from the start, so the accessors can dereference rows_ before
// abrirLista has run, and abrirLista only replaces its contents.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), rows_(std::make_unique<db::Result>()) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(760, 420);
    grid = new QTableView(Panel_Client);
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    B_Imprime = criaBotao(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprime a relação"), 0,
                          QIcon::fromTheme(QStringLiteral("document-print")));
    B_Sair->setProperty("Tag", 1);
    posicionaBotoesDesenho();
    // B_ImprimeClick reports a missing printer by throwing, and an exception must not pass through
    // Qt's event loop, hence the guard around the slot.
    connect(B_Imprime, &QToolButton::clicked, this, guard([this] { B_ImprimeClick(); }));
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    FormCreate();
}

// Defined here because the header only forward-declares db::Result, and unique_ptr needs the
// complete type to delete it.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    // Prepares the headings of the report only; the rows wait for abrirLista. Both ends of the
    // period are the server's current date, as in "05/03/2024 a 05/03/2024".
    empresa = NomeEmpresa(EmpresaAtual());
    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    periodo = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::abrirLista() {
    *rows_ = db::Database::alias().connection().exec(
        QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao "
                       "from norda_fis.inconsistencia_contabilizacao i order by i.data, i.especie"));
    // setModel does not delete the model it replaces, which would otherwise stay as a child of the
    // grid until the form closes. On the first call the pointer is null and the delete does
    // nothing.
    delete grid->model();
    grid->setModel(new InconsistenciaModel(*rows_, grid));
}

bool TF_ProcessarContabilizacaoInconsistencia::listaVazia() const { return rows_->rowCount() == 0; }
int TF_ProcessarContabilizacaoInconsistencia::linhas() const { return rows_->rowCount(); }

// Takes a field name of the query, such as "descricao", not a column title. The row counts from 0
// and must be below linhas().
QString TF_ProcessarContabilizacaoInconsistencia::valor(int row, const QString& column) const {
    return cellText(*rows_, row, column.toLatin1().constData());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    if (QPrinterInfo::availablePrinters().isEmpty()) throw AppError(tr("Nenhuma impressora instalada."));
    QPrinter printer(QPrinterInfo::defaultPrinter());
    imprimir(printer);
}

void TF_ProcessarContabilizacaoInconsistencia::imprimir(QPrinter& printer) {
    // Set before the page rectangle is read, because the width and height below depend on the
    // orientation.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&printer)) throw AppError(tr("Não foi possível iniciar a impressão."));
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // At 300 dots per inch the scale is about 4.17, so a printable width of 3300 pixels becomes
    // 792 points.
    const double scale = printer.resolution() / 72.0;  // report units are points
    p.scale(scale, scale);
    const int width = static_cast<int>(page.width() / scale);
    const int height = static_cast<int>(page.height() / scale);
    const QFont normal(QStringLiteral("DejaVu Sans"), 8);
    QFont bold = normal;
    bold.setBold(true);
    QFont title = normal;
    title.setPointSize(12);
    title.setBold(true);
    int y = 0;
    int pageNumber = 1;
    // Draws everything on a page except its rows, the page number at the foot included. It
    // captures by reference, so it prints the current pageNumber, and it leaves y at the first row
    // and the normal font selected for the rows that follow.
    auto header = [&] {
        p.setFont(title);
        p.drawText(QRect(0, 0, width, 20), Qt::AlignRight | Qt::AlignVCenter,
                   tr("Relação Inconsistências Contabilização"));
        p.setFont(bold);
        p.drawText(QRect(0, 24, width / 2, 14), Qt::AlignLeft, tr("Empresa:") + u' ' + empresa);
        p.drawText(QRect(width / 2, 24, width / 2, 14), Qt::AlignRight, tr("Período:") + u' ' + periodo);
        p.drawLine(0, 42, width, 42);
        int x = 0;
        for (const Column& c : kColumns) {
            p.drawText(QRect(x, 46, c.width, 14), Qt::AlignLeft, QString::fromUtf8(c.title));
            x += c.width + 6;
        }
        p.drawText(QRect(0, height - 14, width, 14), Qt::AlignRight,
                   tr("Página:") + u' ' + QString::number(pageNumber));
        y = 64;
        p.setFont(normal);
    };
    // Called before the loop, so an empty list still prints one page with its headings.
    header();
    for (int r = 0; r < rows_->rowCount(); ++r) {
        // Keeps the last 20 points free for the page number. With a height of 560, rows start at
        // 64 and the 34th starts at 526 and ends at 540, which still fits; the 35th would end at
        // 554 and opens a new page.
        if (y + 14 > height - 20) {
            printer.newPage();
            // Raised before header runs, since header prints the number.
            ++pageNumber;
            header();
        }
        int x = 0;
        for (const Column& c : kColumns) {
            // A single line turns line breaks in the text into spaces, and the rectangle clips
            // what is too long, so a long description cannot run into the next row.
            p.drawText(QRect(x, y, c.width, 14), Qt::AlignLeft | Qt::TextSingleLine, cellText(*rows_, r, c.field));
            x += c.width + 6;
        }
        y += 14;
    }
    p.end();
}

}  // namespace pp

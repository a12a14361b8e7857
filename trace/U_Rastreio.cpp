/*
 * Dialog that traces slaughter lots, product lots and labels through production and shows the
 * result as a tree. A text search, a recall over a slaughter date range and a double click on an
 * order each ask the rastreio functions for a new tree and pass it to mostra. That method keeps
 * the tree in arvore_ and rebuilds the widget from it. Printing, PDF and spreadsheet output read
 * arvore_, not the widget, so they give the last tree shown.
 */
#include "trace/U_Rastreio.h"

#include <QDateEdit>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <xlsxwriter.h>

#include "core/messages.h"
#include "framework/U_Preview.h"
#include "framework/exception_guard.h"
#include "framework/wait_cursor.h"
#include "platform/database.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {
// Item data role on column 0 that carries the idTabelaPcp of a node, read back on double click.
constexpr int ColunaOrdem = Qt::UserRole + 1;

// The items of `nos` with their descendants, not yet in a tree (a whole
// tree handed over at once costs far less than item by item).
QList<QTreeWidgetItem*> itens(const QList<rastreio::No>& nos) {
    QList<QTreeWidgetItem*> lista;
    lista.reserve(nos.size());
    for (const rastreio::No& n : nos) {
        // The order of the strings fixes the columns: text, detail, date, quantity. Column 3,
        // aligned right below, is therefore the quantity.
        auto* item = new QTreeWidgetItem(QStringList{n.texto, n.detalhe, n.data, n.quantidade});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // A zero id is not stored. Reading the role then yields an invalid QVariant, which
        // converts to 0, and the double click ignores the item.
        if (n.idTabelaPcp) item->setData(0, ColunaOrdem, n.idTabelaPcp);
        // Recursion builds the whole subtree first; addChildren then gives the parent ownership of
        // it.
        if (!n.filhos.isEmpty()) item->addChildren(itens(n.filhos));
        lista.append(item);
    }
    return lista;
}
}  // namespace

// With a null sessao the dialog works on the "Data_Base" alias. The company is read once here, so
// searches and recalls keep using it for as long as the dialog lives.
TF_Rastreio::TF_Rastreio(QWidget* parent, db::Database* sessao)
    : QDialog(parent),
      sessao_(sessao ? *sessao : db::Database::alias(QStringLiteral("Data_Base"))),
      empresa_(EmpresaAtual()) {
    setObjectName(QStringLiteral("TF_Rastreio"));
    setWindowTitle(tr("Rastreamento"));
    resize(1000, 600);

    auto* lblPesquisa = new QLabel(tr("Lote Abate, Lote Produto ou Etiqueta:"), this);
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setMaxLength(40);
    B_Pesquisar = new QPushButton(tr("&Pesquisar"), this);
    B_Pesquisar->setObjectName(QStringLiteral("B_Pesquisar"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(lblPesquisa);
    topo->addWidget(edtPesquisa, 1);
    topo->addWidget(B_Pesquisar);

    Arvore = new QTreeWidget(this);
    Arvore->setObjectName(QStringLiteral("Arvore"));
    Arvore->setColumnCount(4);
    Arvore->setHeaderLabels(rastreio::titulosColunas());
    Arvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Arvore->header()->resizeSection(0, 380);
    Arvore->header()->resizeSection(1, 320);
    Arvore->header()->resizeSection(2, 90);

    auto* lblDe = new QLabel(tr("Recall: abate de"), this);
    edtDe = new QDateEdit(QDate::currentDate().addDays(-7), this);
    edtDe->setObjectName(QStringLiteral("edtDe"));
    edtDe->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDe->setCalendarPopup(true);
    auto* lblAte = new QLabel(tr("a"), this);
    edtAte = new QDateEdit(QDate::currentDate(), this);
    edtAte->setObjectName(QStringLiteral("edtAte"));
    edtAte->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtAte->setCalendarPopup(true);
    B_Recall = new QPushButton(tr("Relatório de &Recall"), this);
    B_Recall->setObjectName(QStringLiteral("B_Recall"));
    B_Imprimir = new QPushButton(tr("&Imprimir"), this);
    B_Imprimir->setObjectName(QStringLiteral("B_Imprimir"));
    B_Exportar = new QPushButton(tr("E&xportar"), this);
    B_Exportar->setObjectName(QStringLiteral("B_Exportar"));
    B_Fechar = new QPushButton(tr("&Fechar"), this);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblDe);
    rodape->addWidget(edtDe);
    rodape->addWidget(lblAte);
    rodape->addWidget(edtAte);
    rodape->addWidget(B_Recall);
    rodape->addStretch();
    rodape->addWidget(B_Imprimir);
    rodape->addWidget(B_Exportar);
    rodape->addWidget(B_Fechar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(Arvore, 1);
    layout->addLayout(rodape);

    connect(B_Pesquisar, &QPushButton::clicked, this, [this] { guarded([this] { B_PesquisarClick(); }); });
    connect(edtPesquisa, &QLineEdit::returnPressed, this, [this] { guarded([this] { B_PesquisarClick(); }); });
    connect(B_Recall, &QPushButton::clicked, this, [this] { guarded([this] { B_RecallClick(); }); });
    connect(B_Imprimir, &QPushButton::clicked, this, [this] { guarded([this] { B_ImprimirClick(); }); });
    connect(B_Exportar, &QPushButton::clicked, this, [this] { guarded([this] { B_ExportarClick(); }); });
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Arvore, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        // The id is read from column 0 whichever column was clicked. It is copied out first
        // because rastreiaOrdem ends in mostra, whose clear() deletes this item.
        const long long ordem = item ? item->data(0, ColunaOrdem).toLongLong() : 0;
        if (ordem > 0) guarded([&] { rastreiaOrdem(ordem); });
    });
    // Starts with a title and no nodes, so that printing or exporting before the first search
    // still has a titled, empty tree to work on.
    mostra(rastreio::Arvore{tr("Rastreamento"), QString(), {}});
}

// Takes the tree by value so callers can move theirs in. Replacing arvore_ and the widget items
// together keeps the screen and the printed or exported output in step.
void TF_Rastreio::mostra(rastreio::Arvore arvore) {
    arvore_ = std::move(arvore);
    // Repainting is held back until the items are replaced and expanded.
    Arvore->setUpdatesEnabled(false);
    Arvore->clear();
    // The items must be in the widget before expandToDepth below, which acts only on what the tree
    // already holds.
    Arvore->addTopLevelItems(itens(arvore_.raizes));
    // the first levels open: the order and its two directions, each found lot
    Arvore->expandToDepth(1);
    Arvore->setUpdatesEnabled(true);
    setWindowTitle(arvore_.subtitulo.isEmpty() ? arvore_.titulo
                                               : arvore_.titulo + QStringLiteral(" - ") + arvore_.subtitulo);
}

void TF_Rastreio::rastreiaOrdem(long long idTabelaPcp) {
    WaitCursor espera;
    mostra(rastreio::rastreiaOrdem(sessao_.connection(), idTabelaPcp));
}

void TF_Rastreio::B_PesquisarClick() {
    rastreio::Pesquisa p;
    {
        // The inner block ends the wait cursor before a message box can open.
        WaitCursor espera;
        p = rastreio::pesquisaLote(sessao_.connection(), empresa_, edtPesquisa->text());
    }
    // A message means there is no new tree to show: the previous one stays, and the search text is
    // selected so that typing replaces it.
    if (!p.mensagem.isEmpty()) {
        Messages::information(p.mensagem);
        edtPesquisa->setFocus();
        edtPesquisa->selectAll();
        return;
    }
    mostra(std::move(p.arvore));
}

void TF_Rastreio::B_RecallClick() {
    WaitCursor espera;
    mostra(rastreio::relatorioRecall(sessao_.connection(), empresa_, edtDe->date(), edtAte->date()));
}

void TF_Rastreio::B_ImprimirClick() {
    rastreio::RastreioReport relatorio(arvore_);
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_Rastreio::B_ExportarClick() {
    const QString arquivo =
        Messages::instance().saveFileName(this, tr("Exportar"), tr("Planilha (*.xlsx)"), QStringLiteral("xlsx"));
    // An empty name means that no file was chosen, so nothing is written and no message appears.
    if (arquivo.isEmpty()) return;
    const QString erro = exportaXlsx(arquivo);
    if (!erro.isEmpty()) Messages::error(erro);
}

// Returns an empty string on success, otherwise the message to show with the report's own reason
// appended. exportaXlsx follows the same convention.
QString TF_Rastreio::salvaPdf(const QString& arquivo) const {
    rastreio::RastreioReport relatorio(arvore_);
    QString motivo;
    if (!relatorio.savePdf(arquivo, &motivo))
        return tr("Não foi possível gravar o arquivo \"%1\".").arg(arquivo) + u' ' + motivo;
    return QString();
}

QString TF_Rastreio::exportaXlsx(const QString& arquivo) const {
    // Held in a named variable so that the pointer passed to workbook_new stays valid during the
    // call.
    const QByteArray caminho = QFile::encodeName(arquivo);
    lxw_workbook* livro = workbook_new(caminho.constData());
    if (!livro) return tr("Não foi possível criar o arquivo \"%1\".").arg(arquivo);
    lxw_worksheet* folha = workbook_add_worksheet(livro, "Rastreamento");
    // The format belongs to the workbook and is released with it, so it is not freed here.
    lxw_format* negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    // libxlsxwriter expects UTF-8. Each temporary from toUtf8() lives until its call returns,
    // which is enough because the library keeps its own copy of the text.
    worksheet_write_string(folha, 0, 0, arvore_.titulo.toUtf8().constData(), negrito);
    worksheet_write_string(folha, 1, 0, arvore_.subtitulo.toUtf8().constData(), nullptr);
    // the depth as a number first, so that the sheet can be filtered by it
    const QStringList titulos = QStringList{tr("Nível")} + rastreio::titulosColunas();
    for (int c = 0; c < titulos.size(); ++c)
        worksheet_write_string(folha, 3, static_cast<lxw_col_t>(c), titulos[c].toUtf8().constData(), negrito);
    // The tree flattened into rows, each with its depth and a pointer to its node.
    const QList<rastreio::Linha> ls = rastreio::linhas(arvore_);
    for (int l = 0; l < ls.size(); ++l) {
        // Rows count from zero: title in 0, subtitle in 1, 2 left blank, headings in 3. The first
        // node, l = 0, thus lands in row 4, which the spreadsheet displays as row 5.
        const auto linha = static_cast<lxw_row_t>(l + 4);
        const rastreio::No& n = *ls[l].no;
        worksheet_write_number(folha, linha, 0, ls[l].nivel, nullptr);
        // Two spaces per level keep the hierarchy visible in a flat sheet; a node at level 2 gets
        // four spaces before its text.
        const QString item = QString(ls[l].nivel * 2, u' ') + n.texto;
        // Same order as the tree columns, shifted one to the right by the depth column. Dates and
        // quantities go out as text, exactly as displayed; only the depth is a number.
        const QString colunas[] = {item, n.detalhe, n.data, n.quantidade};
        for (int c = 0; c < 4; ++c)
            worksheet_write_string(folha, linha, static_cast<lxw_col_t>(c + 1), colunas[c].toUtf8().constData(),
                                   nullptr);
    }
    // Widths in characters: 45 for text and detail, 16 for date and quantity. The depth column
    // keeps the default.
    worksheet_set_column(folha, 1, 2, 45, nullptr);
    worksheet_set_column(folha, 3, 4, 16, nullptr);
    // The file is actually written here, so disk errors show up only now. The call also frees the
    // workbook, even when it fails, so livro, folha and negrito must not be used afterwards.
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        return tr("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, QString::fromUtf8(lxw_strerror(erro)));
    return QString();
}

}  // namespace pp

/*
 * Shows a paged report on screen in a modal window and sends it to a printer or a PDF file.
 * Execute hands the report to the viewer and opens the window; showing it resets the zoom and
 * focuses the page edit, and that focus event is what generates the pages. The page edit doubles
 * as the keyboard control, because an event filter turns its cursor and paging keys into
 * scrolling. The viewer signals page and status changes back, which refresh the edit and the
 * status line. Printing and saving generate the pages first if the report has none yet.
 */
#include "framework/U_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "core/paged_report.h"
#include "framework/NumEdit.h"
#include "framework/exception_guard.h"
#include "framework/page_viewer.h"

namespace pp {

namespace {

// A caption beside its control, as one piece of the toolbar.
QWidget* rotulado(QWidget* toolbar, const QString& caption, QWidget* control, int width, int tag) {
    auto* box = new QWidget(toolbar);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(4);
    auto* label = new QLabel(caption, box);
    label->setBuddy(control);
    // The page edit and the combo box are created without a parent; this makes the box, and
    // through it the toolbar, their owner.
    control->setParent(box);
    layout->addWidget(label);
    layout->addWidget(control);
    box->setFixedSize(width, 42);
    box->setProperty("Tag", tag);
    return box;
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1024, 720);
    // The printers are looked up at each click on the print button, so one installed while the
    // window is open counts. A replacement must be set after construction, which fills in this
    // default.
    impressoraDisponivel = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };

    // ---- toolbar
    B_Sair = criaBotao(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"), 10,
                       QIcon::fromTheme(QStringLiteral("application-exit")));
    B_Imprime = criaBotao(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"), 20,
                          QIcon::fromTheme(QStringLiteral("document-print")));
    B_SalvarPdf =
        criaBotao(QStringLiteral("B_SalvarPdf"), tr("Salvar &PDF"), tr("Gravar o relatório em um arquivo PDF"), 30,
                  QIcon::fromTheme(QStringLiteral("document-save")));
    B_SalvarPdf->setFixedWidth(90);
    criaSeparador(QStringLiteral("Separator1"), 40);
    SpeedButton3 = criaBotaoPagina(QStringLiteral("SpeedButton3"), tr("Primeira página"), 50,
                                   style()->standardIcon(QStyle::SP_MediaSkipBackward));
    SpeedButton4 = criaBotaoPagina(QStringLiteral("SpeedButton4"), tr("Página anterior"), 60,
                                   style()->standardIcon(QStyle::SP_MediaSeekBackward));
    NumEdit1 = new TNumEdit;
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    rotulado(ToolBar1, tr("Paginação"), NumEdit1, 140, 70);
    SpeedButton5 = criaBotaoPagina(QStringLiteral("SpeedButton5"), tr("Próxima página"), 80,
                                   style()->standardIcon(QStyle::SP_MediaSeekForward));
    SpeedButton6 = criaBotaoPagina(QStringLiteral("SpeedButton6"), tr("Última página"), 90,
                                   style()->standardIcon(QStyle::SP_MediaSkipForward));
    criaSeparador(QStringLiteral("Separator2"), 100);
    AdrockComboBox1 = new QComboBox;
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order must match the Zoom enum, because the chosen index is compared with its values:
    // "75%" is entry 6 and Z75 is 6.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    AdrockComboBox1->setFixedWidth(150);
    rotulado(ToolBar1, tr("Zoom"), AdrockComboBox1, 200, 110);
    posicionaBotoesDesenho();

    // ---- viewer and status line
    auto* client = new QVBoxLayout(Panel_Client);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    ppViewer1 = new PageViewer(Panel_Client);
    L_Status = new QLabel(Panel_Client);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setFrameShape(QFrame::Panel);
    L_Status->setFrameShadow(QFrame::Sunken);
    L_Status->setContentsMargins(4, 1, 4, 1);
    client->addWidget(ppViewer1, 1);
    client->addWidget(L_Status);

    // ---- pop-up menu
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = criaItemMenu(PopupMenu1, QStringLiteral("Imprime1"), tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
                            B_Imprime);
    SalvarPdf1 = criaItemMenu(PopupMenu1, QStringLiteral("SalvarPdf1"), tr("Salvar PDF"),
                              QKeySequence(Qt::CTRL | Qt::Key_S), B_SalvarPdf);
    // Adding the action to the form as well as to the menu lets its shortcut work while the menu
    // is closed.
    auto criaItem = [this](const QString& name, const QString& caption, const QKeySequence& key) {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        PopupMenu1->addAction(a);
        addAction(a);
        return a;
    };
    Irparapgina1 =
        criaItem(QStringLiteral("Irparapgina1"), tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = criaItem(QStringLiteral("Zoom1"), tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = criaItemMenu(PopupMenu1, QStringLiteral("Sair1"), tr("Sair"), QKeySequence(Qt::Key_Escape), B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // ---- wiring
    connect(B_Sair, &QToolButton::clicked, this, guard([this] { B_SairClick(); }));
    connect(B_Imprime, &QToolButton::clicked, this, guard([this] { B_ImprimeClick(); }));
    connect(B_SalvarPdf, &QToolButton::clicked, this, guard([this] { B_SalvarPdfClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guard([this] { ppViewer1->firstPage(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guard([this] { ppViewer1->priorPage(); }));
    connect(SpeedButton5, &QToolButton::clicked, this, guard([this] { ppViewer1->nextPage(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, guard([this] { ppViewer1->lastPage(); }));
    connect(Irparapgina1, &QAction::triggered, this, guard([this] { Irparapgina1Click(); }));
    connect(Zoom1, &QAction::triggered, this, guard([this] { Zoom1Click(); }));
    connect(NumEdit1, &TNumEdit::exited, this, guard([this] { NumEdit1Exit(); }));
    // Connected after the entries were added: the first entry moves the index from -1 to 0, which
    // would otherwise run the handler while the form is still being built.
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { guarded([&] { AdrockComboBox1Change(index); }); });
    connect(ppViewer1, &PageViewer::pageChanged, this, [this](int page) { ppViewer1PageChange(page); });
    connect(ppViewer1, &PageViewer::statusChanged, this, [this](const QString& t) { ppViewer1StatusChange(t); });
    // The filter sees the edit's focus and key events before the edit does; without it, focusing
    // the edit would generate no pages.
    NumEdit1->installEventFilter(this);
    setTabOrder(NumEdit1, AdrockComboBox1);
}

TF_Preview::~TF_Preview() = default;

QToolButton* TF_Preview::criaBotaoPagina(const QString& name, const QString& hint, int tag, const QIcon& glyph) {
    QToolButton* b = criaBotao(name, QString(), hint, tag, glyph);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setFixedSize(32, ButtonHeight);
    return b;
}

void TF_Preview::Execute(PagedReport& report) {
    // The report must be set before the window shows, since showing leads to NumEdit1Enter, which
    // does nothing without it. Only the address is kept here, so the caller's report has to
    // outlive the showing.
    report_ = &report;
    ppViewer1->setReport(&report);
    Messages::exec(this);
}

void TF_Preview::FormShow() {
    // Cleared before anything here can move the focus, because NumEdit1Enter skips the generation
    // while it is true. The next line can already do so: if the index changes,
    // AdrockComboBox1Change focuses the edit.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(LarguraPagina);
    // Set directly as well, because setCurrentIndex sends no signal when the entry is already
    // current, as on the first showing.
    ppViewer1->setZoomSetting(PageViewer::ZoomSetting::PageWidth);
    // the page edit takes the focus at once, so the pages are generated now
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    guarded([this] { FormShow(); });
}

void TF_Preview::B_SairClick() { close(); }

void TF_Preview::B_ImprimeClick() {
    if (!report_) return;
    if (!impressoraDisponivel()) {
        Messages::warning(
            tr("Nenhuma impressora está configurada neste computador. Use \"Salvar PDF\" para gravar o "
               "relatório em um arquivo."));
        return;
    }
    // The dialog's page range needs the real page count, so the pages must exist before it opens.
    if (!report_->generated()) ppViewer1->generatePages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report_->pageLayout());
    printer.setDocName(report_->documentName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Imprimir"));
    // An empty report still offers 1 to 1, so that the maximum does not drop below the minimum.
    dialog.setMinMax(1, std::max(1, report_->pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (Messages::exec(&dialog) != QDialog::Accepted) return;
    // These defaults are passed on unless the user picks a page range; picking 2 to 4 passes 2 and
    // 4.
    int from = 1, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    report_->print(printer, from, to);
}

void TF_Preview::B_SalvarPdfClick() {
    if (!report_) return;
    const QString path =
        Messages::instance().saveFileName(this, tr("Salvar PDF"), tr("Arquivos PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means that no file was chosen. Asking before generating spares a cancelled
    // save the work.
    if (path.isEmpty()) return;
    if (!report_->generated()) ppViewer1->generatePages();
    QString motivo;
    if (!report_->savePdf(path, &motivo))
        Messages::error(tr("Não foi possível gravar o arquivo \"%1\".").arg(path) + u'\n' + motivo);
}

void TF_Preview::NumEdit1Enter() {
    if (Executed || !report_) return;
    ppViewer1->generatePages();
    // Set only after the pages were generated: if generatePages throws, the flag stays false and
    // the next focus tries again.
    Executed = true;
}

void TF_Preview::NumEdit1Exit() { irParaPaginaDigitada(); }

void TF_Preview::irParaPaginaDigitada() {
    if (ppViewer1->pageCount() == 0) return;
    // an empty edit, 0 or a number past the end: the nearest page
    const double typed = NumEdit1->Value();
    // With 12 pages, 0 gives 1, 40 gives 12 and 7 stays 7. The limits are applied before rounding,
    // so a huge number is never converted to int.
    const int page = typed < 1 ? 1 : typed > ppViewer1->pageCount() ? ppViewer1->pageCount() : int(std::lround(typed));
    ppViewer1->gotoPage(page);
    // Writes back the page really shown, so that a number out of range does not stay in the edit.
    NumEdit1->setValue(ppViewer1->pageNumber());
}

// True makes eventFilter swallow the key. The keys handled here return true even when nothing can
// move, such as Page Up at the top of page 1, so they do not reach the edit; digits and other keys
// fall to the default and edit the number.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    PageViewer& v = *ppViewer1;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            irParaPaginaDigitada();
            return true;
        case Qt::Key_PageUp:
            // Scrolls within the page first. Only at its top does it turn back a page, and then to
            // the bottom of that page, so that reading upwards goes on where it left off; Page
            // Down mirrors this.
            if (!v.atTop()) {
                v.scrollSteps(0, -10);
            } else if (v.pageNumber() > 1) {
                v.priorPage();
                v.scrollToBottom();
            }
            return true;
        case Qt::Key_PageDown:
            if (!v.atBottom()) {
                v.scrollSteps(0, 10);
            } else if (v.pageNumber() < v.pageCount()) {
                v.nextPage();
                v.scrollToTop();
            }
            return true;
        case Qt::Key_End:
            if (ctrl)
                v.lastPage();
            else
                v.scrollToBottom();
            return true;
        case Qt::Key_Home:
            if (ctrl)
                v.firstPage();
            else
                v.scrollToTop();
            return true;
        case Qt::Key_Left:
            v.scrollSteps(-1, 0);
            return true;
        case Qt::Key_Up:
            v.scrollSteps(0, -1);
            return true;
        case Qt::Key_Right:
            v.scrollSteps(1, 0);
            return true;
        case Qt::Key_Down:
            v.scrollSteps(0, 1);
            return true;
        default:
            return false;
    }
}

void TF_Preview::AdrockComboBox1Change(int index) {
    switch (index) {
        case LarguraPagina:
            ppViewer1->setZoomSetting(PageViewer::ZoomSetting::PageWidth);
            break;
        case PaginaInteira:
            ppViewer1->setZoomSetting(PageViewer::ZoomSetting::WholePage);
            break;
        case TamanhoNormal:
            ppViewer1->setZoomPercentage(100);
            break;
        default: {
            static const int percentuais[] = {10, 25, 50, 75, 100, 150};
            // Z10 is 3, so "75%" at index 6 reads entry 3 of the table, which is 75. The range
            // check also ignores -1, the index of a combo box with nothing selected.
            if (index >= Z10 && index <= Z150) ppViewer1->setZoomPercentage(percentuais[index - Z10]);
            break;
        }
    }
    // Gives the focus back so that the paging keys work again right after a zoom choice.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::ppViewer1PageChange(int page) { NumEdit1->setValue(page); }

void TF_Preview::ppViewer1StatusChange(const QString& text) { L_Status->setText(text); }

void TF_Preview::Irparapgina1Click() {
    NumEdit1->setFocus(Qt::ShortcutFocusReason);
    // With the number selected, typing replaces it. The jump itself comes with Enter or on leaving
    // the edit.
    NumEdit1->selectAll();
}

void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1) {
        switch (event->type()) {
            case QEvent::FocusIn:
                // Breaks instead of returning true, so that the edit still gets its own focus
                // event.
                guarded([this] { NumEdit1Enter(); });
                break;
            case QEvent::ShortcutOverride: {
                // the menu's keys stay the menu's while the page edit has the
                // focus (a line edit would take Ctrl+Z as undo)
                auto* k = static_cast<QKeyEvent*>(event);
                const QKeySequence typed(k->keyCombination());
                // Returning true keeps the event from the edit, so it cannot claim the key. The
                // list is written out by hand: a new menu item with a shortcut must be added here
                // too.
                for (QAction* a : {Imprime1, SalvarPdf1, Irparapgina1, Zoom1, Sair1})
                    if (a->shortcut() == typed) return true;
                break;
            }
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(event);
                bool consumed = false;
                guarded([&] { consumed = NumEdit1KeyDown(k->key(), k->modifiers()); });
                if (consumed) return true;
                break;
            }
            default:
                break;
        }
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

}  // namespace pp

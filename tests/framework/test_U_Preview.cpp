// The report preview on a three-page report: generation once per showing,
// paging by keys and typed numbers, zoom, print and "Salvar PDF".
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/paged_report.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"
#include "framework/page_viewer.h"
#include "support/scripted_messages.h"

using namespace pp;

namespace {

// Three landscape pages, each saying which it is; counts its layouts.
class TresPaginas : public PagedReport {
public:
    int layouts = 0;
    QPageLayout pageLayout() const override {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
    }

protected:
    // `progress` may be empty, and calling an empty std::function throws, hence the check before
    // it is told the number of each finished page.
    QList<ReportPage> layoutPages(const std::function<void(int)>& progress) override {
        ++layouts;
        QList<ReportPage> pages;
        for (int p = 1; p <= 3; ++p) {
            ReportPage page;
            // The last argument names the text, and textsOf finds it by that name. The printed
            // number starts at 1 while page() counts from 0, so page(1) holds "Página 2".
            page.text(QRectF(0, 0, 400, 30), QStringLiteral("Página %1").arg(p), QStringLiteral("Titulo"));
            // The box spans 0 to 300 across and 40 to 140 down from the printable corner; the
            // painting test probes its centre, (150, 90).
            page.box(QRectF(0, 40, 300, 100), Qt::lightGray);
            pages << page;
            if (progress) progress(p);
        }
        return pages;
    }
};

// Pages in a PDF file (its page objects).
int paginasPdf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    // `[^s]` leaves out the "/Type /Pages" node, which would otherwise add to the count. The
    // search reads raw bytes, so it relies on the page objects being stored uncompressed.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(page));
}

// One form and one report serve all showings of a test, so what a showing must reset, such as the
// generation, can be checked by calling executa twice. Members are destroyed in reverse order: the
// preview goes before the report and the scripted messages declared above it.
class PreviewTest : public ::testing::Test {
protected:
    // Runs the preview modally; `actions` play the user while it is shown.
    void executa(const std::function<void(TF_Preview&)>& actions) {
        // The handler is queued before Execute because the modal call takes it from the queue and
        // returns only after it has run. Its captured references are good for that long only.
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* f = static_cast<TF_Preview*>(d);
            f->show();
            f->activateWindow();
            // Qt gives the keyboard focus only in an active window, and the tests read
            // focusWidget() and rely on the focus to generate the pages. The events are then
            // processed so that this is done before `actions` start.
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            QApplication::processEvents();
            actions(*f);
            f->close();
            return int(QDialog::Accepted);
        });
        preview.Execute(report);
    }
    // Selecting all makes the typed text replace the old number. An empty text needs a Backspace,
    // since keyClicks with no characters would leave the selected number in place.
    static void digita(TNumEdit* edit, const QString& text) {
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

    test::ScriptedMessages msgs;
    TresPaginas report;
    TF_Preview preview;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(PreviewTest, PagesAreGeneratedOnceWhenThePageEditGetsTheFocus) {
    executa([&](TF_Preview& f) {
        EXPECT_EQ(QApplication::focusWidget(), f.NumEdit1);
        EXPECT_TRUE(f.Executed);
        EXPECT_EQ(report.layouts, 1);
        EXPECT_EQ(f.ppViewer1->pageNumber(), 1);
        EXPECT_EQ(f.NumEdit1->Value(), 1);
        EXPECT_EQ(f.L_Status->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Visualização"));
        // a second focus in the same showing generates nothing
        f.AdrockComboBox1->setFocus();
        f.NumEdit1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.NumEdit1);
        EXPECT_EQ(report.layouts, 1);
    });
    // a new showing generates them again
    executa([&](TF_Preview&) { EXPECT_EQ(report.layouts, 2); });
}

TEST_F(PreviewTest, KeysOfThePageEditMoveThroughPagesAndScroll) {
    executa([&](TF_Preview& f) {
        PageViewer& v = *f.ppViewer1;
        f.AdrockComboBox1->setCurrentIndex(TF_Preview::Z150);  // a page taller than the window
        // More than ten steps of travel are needed, or Page Down would stop at the bottom and the
        // exact scroll value below would not be reached.
        ASSERT_GT(v.verticalScrollBar()->maximum(), 10 * PageViewer::ScrollStep);

        QTest::keyClick(f.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(v.pageNumber(), 3);
        EXPECT_EQ(f.NumEdit1->Value(), 3);
        QTest::keyClick(f.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(v.pageNumber(), 1);
        QTest::keyClick(f.NumEdit1, Qt::Key_End);
        EXPECT_EQ(v.pageNumber(), 1) << "End stays on the page";
        EXPECT_TRUE(v.atBottom());
        QTest::keyClick(f.NumEdit1, Qt::Key_Home);
        EXPECT_TRUE(v.atTop());

        digita(f.NumEdit1, QStringLiteral("2"));
        QTest::keyClick(f.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(v.pageNumber(), 2);

        // Page Down scrolls 10 steps, and at the bottom goes on to the next page, at its top
        QTest::keyClick(f.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(v.pageNumber(), 2);
        // Exactly ten steps from 0 also shows that the typed page was opened at its top.
        EXPECT_EQ(v.verticalScrollBar()->value(), 10 * PageViewer::ScrollStep);
        // Jumping to the bottom separates the two duties of Page Down: the next press has nothing
        // left to scroll and must change the page.
        v.scrollToBottom();
        QTest::keyClick(f.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(v.pageNumber(), 3);
        EXPECT_TRUE(v.atTop());
        // Page Up at the top goes back to the previous page, at its bottom
        QTest::keyClick(f.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(v.pageNumber(), 2);
        EXPECT_TRUE(v.atBottom());
        QTest::keyClick(f.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(v.pageNumber(), 2);
        EXPECT_EQ(v.verticalScrollBar()->value(), v.verticalScrollBar()->maximum() - 10 * PageViewer::ScrollStep);

        // arrows scroll one step and leave the typed text alone
        const int h = v.horizontalScrollBar()->value();
        QTest::keyClick(f.NumEdit1, Qt::Key_Right);
        EXPECT_EQ(v.horizontalScrollBar()->value(), h + PageViewer::ScrollStep);
        const int y = v.verticalScrollBar()->value();
        QTest::keyClick(f.NumEdit1, Qt::Key_Up);
        EXPECT_EQ(v.verticalScrollBar()->value(), y - PageViewer::ScrollStep);
    });
}

TEST_F(PreviewTest, ATypedPageOutsideTheReportGoesToTheNearestPage) {
    // The cases run in one showing, each from the page the one before left: "0" goes from 2 to 1,
    // "" stays on 1, "99" is cut to 3, "3" stays and "1" goes back.
    const struct {
        const char* typed;
        int page;
    } cases[] = {{"0", 1}, {"", 1}, {"99", 3}, {"3", 3}, {"1", 1}};
    executa([&](TF_Preview& f) {
        f.ppViewer1->gotoPage(2);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            digita(f.NumEdit1, QString::fromLatin1(c.typed));
            QTest::keyClick(f.NumEdit1, Qt::Key_Enter);
            EXPECT_EQ(f.ppViewer1->pageNumber(), c.page);
            // The edit is rewritten too: after "99" it shows 3, not the typed number.
            EXPECT_EQ(f.NumEdit1->Value(), c.page);
        }
        // leaving the edit goes to the typed page too
        digita(f.NumEdit1, QStringLiteral("2"));
        f.AdrockComboBox1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f.ppViewer1->pageNumber(), 2);
    });
}

TEST_F(PreviewTest, ZoomChoices) {
    executa([&](TF_Preview& f) {
        PageViewer& v = *f.ppViewer1;
        EXPECT_EQ(f.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(v.zoomSetting(), PageViewer::ZoomSetting::PageWidth);
        EXPECT_NEAR(v.pageRect().width(), v.viewport()->width() - 2 * v.margin(), 1.0);

        // Ctrl+Z (not the line edit's undo) takes the focus to the zoom choice
        QTest::keyClick(f.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), f.AdrockComboBox1);
        f.AdrockComboBox1->setCurrentIndex(TF_Preview::TamanhoNormal);
        EXPECT_DOUBLE_EQ(v.zoomPercentage(), 100.0);
        // At 100 % one report unit, 1/96 inch, is one pixel, so the widths agree without a factor.
        EXPECT_DOUBLE_EQ(v.pageRect().width(), report.pageSize().width());
        EXPECT_EQ(QApplication::focusWidget(), f.NumEdit1) << "the focus returns to the page edit";

        f.AdrockComboBox1->setCurrentIndex(TF_Preview::Z25);
        EXPECT_DOUBLE_EQ(v.zoomPercentage(), 25.0);
        f.AdrockComboBox1->setCurrentIndex(TF_Preview::PaginaInteira);
        EXPECT_LE(v.pageRect().height(), v.viewport()->height() - 2 * v.margin() + 1);
        EXPECT_LE(v.pageRect().width(), v.viewport()->width() - 2 * v.margin() + 1);
    });
}

TEST_F(PreviewTest, SalvarPdfWritesEveryPage) {
    const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
    msgs.savePaths.push_back(path);
    executa([&](TF_Preview& f) { QTest::keyClick(f.NumEdit1, Qt::Key_S, Qt::ControlModifier); });
    EXPECT_EQ(paginasPdf(path), 3);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();

    // a file that cannot be written is told, and nothing else happens
    msgs.savePaths.push_back(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    executa([&](TF_Preview& f) { f.B_SalvarPdf->click(); });
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Não foi possível gravar o arquivo")));
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Error);
}

TEST_F(PreviewTest, PrintGoesThroughThePrintDialog) {
    // no printer installed: the user is told, and no dialog opens
    preview.impressoraDisponivel = [] { return false; };
    executa([&](TF_Preview& f) { QTest::keyClick(f.NumEdit1, Qt::Key_P, Qt::ControlModifier); });
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Salvar PDF")));
    EXPECT_EQ(msgs.dialogTitles.size(), 1) << "only the preview itself";

    // a printer: pages 2 to 3 chosen in the dialog are printed
    msgs.clear();
    preview.impressoraDisponivel = [] { return true; };
    const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
    executa([&](TF_Preview& f) {
        // Queued while the preview's own handler is running, this one is kept for the next dialog
        // to open, the print dialog.
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* dialog = qobject_cast<QPrintDialog*>(d);
            EXPECT_NE(dialog, nullptr);
            // ASSERT_NE cannot be used here, as it returns void and the lambda returns int; the
            // early return keeps the null pointer from being used.
            if (!dialog) return int(QDialog::Rejected);
            QPrinter* printer = dialog->printer();
            // Output goes to a PDF file so that the pages can be counted: 2 to 3 of the three
            // gives 2.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(2, 3);
            return int(QDialog::Accepted);
        });
        f.B_Imprime->click();
    });
    EXPECT_EQ(paginasPdf(path), 2);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();

    // the dialog cancelled prints nothing
    const QString cancelado = dir.filePath(QStringLiteral("cancelado.pdf"));
    executa([&](TF_Preview& f) {
        msgs.dialogs.push_back([&](QDialog* d) {
            // The file name is set although the dialog is rejected: a print that went ahead would
            // leave this file behind.
            static_cast<QPrintDialog*>(d)->printer()->setOutputFileName(cancelado);
            return int(QDialog::Rejected);
        });
        f.B_Imprime->click();
    });
    EXPECT_FALSE(QFile::exists(cancelado));
}

TEST(PagedReportTest, PagesPaintAndPrintFromTheSameList) {
    TresPaginas report;
    EXPECT_FALSE(report.generated());
    report.generate();
    ASSERT_EQ(report.pageCount(), 3);
    EXPECT_EQ(report.page(1).textsOf(QStringLiteral("Titulo")), QStringList{QStringLiteral("Página 2")});
    // landscape A4 less 10 mm margins, in units of 1/96 inch
    EXPECT_NEAR(report.pageSize().width(), 297 / 25.4 * 96, 0.01);
    EXPECT_NEAR(report.printableRect().width(), 277 / 25.4 * 96, 0.01);

    // the page painted on an image has the text's box where the list says
    QImage image(report.pageSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target has the page's own size, so the scale is 1 and list coordinates can be used as
    // pixels once the margin is added.
    report.paintPage(0, painter, QRectF(QPointF(0, 0), report.pageSize()));
    painter.end();
    // Ten millimetres of margin are about 37.8 units, so the probe falls near (188, 128), while
    // (5, 5) lies inside the margin.
    const QPointF inBox = report.printableRect().topLeft() + QPointF(150, 90);
    EXPECT_EQ(image.pixelColor(inBox.toPoint()), QColor(Qt::lightGray));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << "the margin stays empty";
    EXPECT_EQ(report.layouts, 1) << "painting replays the list";
}

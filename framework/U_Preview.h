#pragma once
// The module's print preview: one report, shown page by page, maximised and
// modal. The pages are generated when the page edit first gets the focus
// (it takes it when the window shows), once per showing; from here the
// report goes to a printer through the print dialog or to a PDF file.
#include <functional>

#include "framework/C_Form5.h"

class QComboBox;
class QLabel;

namespace pp {

class PagedReport;
class PageViewer;
class TNumEdit;

class TF_Preview : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report to the viewer and shows the form modally.
    void Execute(PagedReport& report);

    PageViewer* ppViewer1;
    QLabel* L_Status;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QToolButton* B_SalvarPdf;
    QToolButton* SpeedButton3;   // first page
    QToolButton* SpeedButton4;   // previous page
    QToolButton* SpeedButton5;   // next page
    QToolButton* SpeedButton6;   // last page
    TNumEdit* NumEdit1;          // "Paginação"
    QComboBox* AdrockComboBox1;  // "Zoom"
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* SalvarPdf1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

    // The report's pages have been generated for this showing.
    bool Executed = false;

    // Whether a printer is installed (tests replace it).
    std::function<bool()> impressoraDisponivel;

    // Zoom entries, in the order of the zoom choice.
    enum Zoom { LarguraPagina, PaginaInteira, TamanhoNormal, Z10, Z25, Z50, Z75, Z100, Z150 };

    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void B_SalvarPdfClick();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // Returns true when the key belongs to the page edit's key table.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change(int index);
    void ppViewer1PageChange(int page);
    void ppViewer1StatusChange(const QString& text);
    void Irparapgina1Click();
    void Zoom1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* criaBotaoPagina(const QString& name, const QString& hint, int tag, const QIcon& glyph);
    // Goes to the page typed in the page edit (the nearest that exists).
    void irParaPaginaDigitada();
    PagedReport* report_ = nullptr;
};

}  // namespace pp

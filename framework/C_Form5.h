#pragma once
// Base frames of every screen: the white toolbar strip (TF_Global_Form5) and
// the simple form with its exit button and Enter-key rule (TF_Single_Form5).
#include <QDialog>

class QAction;
class QFrame;
class QIcon;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace pp {

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    QFrame* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    // Toolbar buttons sit on it at absolute x positions; each carries the
    // dynamic property "Tag" that fixes its place in the layout.
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    // Where descendants put their controls (give it a layout).
    QWidget* Panel_Client;

    // A flat toolbar button: glyph above a bold navy caption, hint as tooltip.
    // It takes no keyboard focus, as the field being edited must keep it.
    QToolButton* criaBotao(const QString& name, const QString& caption, const QString& hint, int tag,
                           const QIcon& glyph);
    // A thin vertical divider between button groups.
    QFrame* criaSeparador(const QString& name, int tag);
    // Places the toolbar's children from the left in the order of their tags
    // (design positions; invisible ones keep their place, as the forms do
    // until a descendant lays the bar out again).
    void posicionaBotoesDesenho();
    // Fits every toolbar button to its caption, shifting what follows it.
    void ajustaBotoesAosTitulos();

    // A key typed in any control of the form reaches FormKeyPress first.
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }

protected:
    // Returns true when the key was consumed.
    virtual bool FormKeyPress(QKeyEvent* event);
    // A menu item with a shortcut that clicks `button` (so the key and the
    // button always do the same, a replaced click handler included).
    QAction* criaItemMenu(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key,
                          QToolButton* button);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    static constexpr int ButtonWidth = 70;
    static constexpr int ButtonHeight = 42;

private:
    bool keyPreview_ = false;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void B_SairClick();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// The Enter-key rule shared by the base forms: on Enter the focus moves to
// the next control, except in the controls that use Enter themselves; a
// plain data grid moves to its next column instead (wrapping) and still
// receives the key. `toolkitGridsKeepEnter`: cells of toolkit grids keep it.
// Returns true when the key must not reach the control.
bool regraEnter(QWidget* form, QKeyEvent* event, bool toolkitGridsKeepEnter);

}  // namespace pp

#pragma once
// Base of every form that edits one record of a query its caller owns: the
// record is inserted, changed, deleted or viewed in place, and saving is one
// transaction around post and apply of the query's cached updates.
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "framework/C_Form5.h"
#include "core/messages.h"

class QTableView;

namespace pp {

class Dataset;

// What view-only mode changed on one component, to be put back.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
};

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    Dataset* MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // View-only mode: set by AlteraRegistro for a user without update
    // rights; the next activation records and locks the commands, grids
    // and editors. Entry 0 stands for the detached show handler.
    bool SaveObjectsNow = false;
    QList<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;

    QPointer<QWidget> FirstTabField;
    // Called inside the save and delete transactions after the apply and
    // before the commit (true after a deletion).
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // For detail grids on descendant forms; no handlers in the base.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    // Entry methods. Each makes `MTable` the edited query.
    void NovoRegistro(Dataset& MTable);
    void AlteraRegistro(Dataset& MTable);
    // `Retorno` is the answer used when `Pergunta` is false.
    void ExcluiRegistro(Dataset& MTable, bool Pergunta, MsgResult Retorno);
    void ConsultaRegistro(Dataset& MTable);

    void Novo();
    void Altera();
    void Cancela();
    // Posts and applies the record in one transaction (joined when one is
    // open); a form may wrap steps of its own around it.
    virtual void Grava();
    void ExecutaOnExit();
    void CliqueTitulo(QTableView* grid, int column);

    // The form is locked for viewing (read-only change or consultation).
    bool somenteConsulta() const { return viewOnly_ || consulting_; }
    // The one check every handler that changes the record (or writes on its
    // own) makes first: the record is being edited or inserted, the form is
    // not for viewing only (nor about to become so), and a change of an
    // existing record is within the user's rights.
    bool podeModificar() const;

    virtual void FormShow();
    virtual void FormActivate();
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    // Texts of the form (Portuguese; the catalogues translate them).
    static QString IDS_0();
    static QString IDS_1();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void leDireitos();
    // Runs the form modally; afterwards cancels a record still being edited.
    void mostra();
    void entraModoConsulta();
    void desfazModoConsulta();
    void aplicaDireitoInclusao();
    bool podeFechar();

    bool showHandlerAttached_ = true;
    bool viewOnly_ = false;
    bool consulting_ = false;
};

}  // namespace pp

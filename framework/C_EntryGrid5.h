#pragma once
// Base of every record list form: the main query shown in grids, the record
// commands of the toolbar and their menu keys, the user's rights read on
// every show, the filter and the automatic listing of the visible grid.
#include <QPointer>

#include "framework/C_Form5.h"

class QDialog;
class QTableView;

namespace pp {

class Dataset;
class DatasetModel;
class UpdateSql;

// Copies the criteria rows of one filter-criteria table into another (same
// columns in the same order): the target is emptied (its rows live only in
// the cache), then every source row is appended field by field by position.
void copiaCriterios(Dataset& origem, Dataset& destino);

// An empty criteria table: five blank-padded text columns whose rows are
// kept only in the cache (its update object's statements write nothing).
void preparaTabelaCriterios(Dataset& criterios, UpdateSql& upd);

class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    Dataset* MainTable;
    DatasetModel* DS_MainTable;
    UpdateSql* UPD_MainTable;
    Dataset* Q_Criterio_Filtro2;
    UpdateSql* Upd_Criterio;
    QPointer<QDialog> F_FiltroGlobal2;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The grid the print command lists (the first one set of the three).
    QTableView* Grid = nullptr;
    QTableView* cxGridTV = nullptr;
    QTableView* cxGridBandTV = nullptr;

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QFrame* Template_Separator1;
    QFrame* Template_Separator2;
    QFrame* Template_Separator3;

    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    void Ativa_Desativa_Botoes();
    // Orders the plain grid's query by the field of `column` (of Grid's model).
    void CliqueTitulo(int column);
    // The same for a toolkit table view, toggling ascending and descending.
    void CliqueTituloCxGrid(QTableView* pGrid, int column);

    virtual void FormShow();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QString textoListagem() const;
    // FormShow opens MainTable as it stands; a list that sets its parameters
    // and opens it itself turns this off, so showing it runs the statement once.
    bool abreTabelaAoMostrar = true;
};

}  // namespace pp

/*
 * Shows the rows of a main query and keeps the record commands in step with them and with the
 * user's rights. Each show runs FormShow, which opens the criteria table, reads the rights, opens
 * MainTable unless a descendant turned that off and refreshes the commands. The dataset's open,
 * post and delete events trigger the same refresh through Ativa_Desativa_Botoes. Creating,
 * changing and deleting are empty virtual handlers here, for descendants to fill. Filter criteria
 * live in Q_Criterio_Filtro2 between uses of the dialog and are dropped when the form closes.
 */
#include "framework/C_EntryGrid5.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "session/U_NORDA.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/U_Listagem5.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/comandos.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/listing_column_info.h"
#include "framework/title_click_order.h"
#include "core/update_sql.h"
#include "core/user_rights.h"

namespace pp {

namespace {

// Enables a visible button; a hidden one keeps whatever state it had.
void habilitaSeVisivel(QToolButton* b, bool enabled) {
    // Tests isHidden and not isVisible, because a button in a window not yet shown is not visible
    // either, though nobody hid it, and would then be skipped.
    if (!b->isHidden()) b->setEnabled(enabled);
}

}  // namespace

// The condition 1 = 0 lets no row through, so opening the query gives just the columns. The rpad
// lengths set their widths: 2 characters for conector, 30 for campo, 40 for each value.
void preparaTabelaCriterios(Dataset& criterios, UpdateSql& upd) {
    // On the session's "Data_Base" component, the dataset's default.
    criterios.setSql(
        QStringList{QStringLiteral("select rpad(' ', 2) conector, rpad(' ', 30) campo,"),
                    QStringLiteral("       rpad(' ', 15) operador, rpad(' ', 40) valor1, rpad(' ', 40) valor2"),
                    QStringLiteral("where 1 = 0")});
    // Statements that write nothing: they only let the cached rows be edited.
    upd.setInsertSql(QStringLiteral("/* inserido para permitir inserir */"));
    upd.setModifySql(QStringLiteral("/* inserido para permitir alterar */"));
    upd.setDeleteSql(QStringLiteral("/* inserido para permitir excluir */"));
    criterios.setUpdateObject(&upd);
}

// The two datasets must be different objects: the target is closed before the source rows are
// counted, so copying a table onto itself would lose its rows. An empty source leaves the target
// open and empty.
void copiaCriterios(Dataset& origem, Dataset& destino) {
    destino.close();
    destino.open();
    const int rows = origem.recordCount();
    // Taking the smaller count keeps the index valid on both sides: with 5 source fields and 4
    // target fields, positions 0 to 3 are copied and the last is ignored.
    const int fields = std::min(origem.fieldCount(), destino.fieldCount());
    for (int row = 0; row < rows; ++row) {
        destino.append();
        for (int f = 0; f < fields; ++f) destino.field(f).setValue(origem.valueAt(row, f));
        destino.post();
    }
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setSizeGripEnabled(true);

    MainTable = new Dataset(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    UPD_MainTable = new UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    DS_MainTable = new DatasetModel(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    Q_Criterio_Filtro2 = new Dataset(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Upd_Criterio = new UpdateSql(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    preparaTabelaCriterios(*Q_Criterio_Filtro2, *Upd_Criterio);

    QStyle* st = style();
    Template_Separator1 = criaSeparador(QStringLiteral("Template_Separator1"), 0);
    B_Novo = criaBotao(QStringLiteral("B_Novo"), tr("&Novo"),
                       tr("Cria um novo registro"), 10,
                       st->standardIcon(QStyle::SP_FileIcon));
    B_Altera = criaBotao(QStringLiteral("B_Altera"), tr("&Altera"),
                         tr("Altera o registro corrente"), 20,
                         st->standardIcon(QStyle::SP_FileDialogDetailedView));
    B_Exclui = criaBotao(QStringLiteral("B_Exclui"), tr("&Exclui"),
                         tr("Exclui o registro corrente"), 30,
                         st->standardIcon(QStyle::SP_TrashIcon));
    Template_Separator2 = criaSeparador(QStringLiteral("Template_Separator2"), 40);
    B_Localiza = criaBotao(QStringLiteral("B_Localiza"), tr("&Localiza"),
                           tr("Localiza um registro"), 50,
                           st->standardIcon(QStyle::SP_BrowserReload));
    B_Pesquisa_Principal =
        criaBotao(QStringLiteral("B_Pesquisa_Principal"), tr("&Pesquisa"),
                  tr("Localiza um registro"), 60,
                  st->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Pesquisa_Principal->hide();
    B_Filtro = criaBotao(QStringLiteral("B_Filtro"), tr("&Filtro"),
                         tr("Filtra os dados"), 70,
                         st->standardIcon(QStyle::SP_FileDialogListView));
    B_Print = criaBotao(QStringLiteral("B_Print"), tr("&Imprime"),
                        tr("Imprime relatório de conferência"), 80,
                        st->standardIcon(QStyle::SP_DialogSaveButton));
    Template_Separator3 = criaSeparador(QStringLiteral("Template_Separator3"), 90);
    B_Sair = criaBotao(QStringLiteral("B_Sair"), tr("&Sair"),
                       tr("Fechar a janela"), 100,
                       st->standardIcon(QStyle::SP_DialogCloseButton));
    posicionaBotoesDesenho();

    // Virtual calls, so a descendant's handler is the one the button runs.
    conectaComando(B_Novo, this, [this] { B_NovoClick(); });
    conectaComando(B_Altera, this, [this] { B_AlteraClick(); });
    conectaComando(B_Exclui, this, [this] { B_ExcluiClick(); });
    conectaComando(B_Localiza, this, [this] { B_LocalizaClick(); });
    conectaComando(B_Filtro, this, [this] { B_FiltroClick(); });
    conectaComando(B_Print, this, [this] { B_PrintClick(); });
    conectaComando(B_Sair, this, [this] { B_SairClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = criaItemMenu(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"),
                         QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 =
        criaItemMenu(PopupMenu1, QStringLiteral("Altera1"), tr("&Altera"),
                     QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 =
        criaItemMenu(PopupMenu1, QStringLiteral("Exclui1"), tr("&Exclui"),
                     QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 =
        criaItemMenu(PopupMenu1, QStringLiteral("Filtro1"), tr("&Filtro"),
                     QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 =
        criaItemMenu(PopupMenu1, QStringLiteral("Imprime1"), tr("&Imprime"),
                     QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = criaItemMenu(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"),
                         QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);

    auto refresh = [this](Dataset&) { Ativa_Desativa_Botoes(); };
    // Opening, posting and deleting can move the list between empty and filled, as when the first
    // row is posted or the last one deleted, and the commands that need a row depend on that.
    MainTable->afterOpen += refresh;
    MainTable->afterPost += refresh;
    MainTable->afterDelete += refresh;

    // FormCreate: from now on the audit log writes.
    MarcaFormularioListaCriado();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // FormDestroy
    try {
        // The dataset is a child of the form and is deleted by the base destructor, so it still
        // exists here. The catch is needed because an exception leaving a destructor ends the
        // program.
        MainTable->close();
    } catch (...) {
        // closing a dataset of a gone connection has nothing left to undo
    }
}

void TF_EntryGrid5::FormShow() {
    // Opened only when closed, so showing the form again without having closed it keeps the
    // criteria of the last filter.
    if (!Q_Criterio_Filtro2->active()) Q_Criterio_Filtro2->open();
    QCoreApplication::processEvents();  // paint the window before the queries run
    const DireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    // A table that is already open is left as it is, so another show does not run its query again.
    if (abreTabelaAoMostrar && !MainTable->active()) MainTable->open();
    // Called even though afterOpen does the same, because that event doesn't fire when the table
    // was already open or is left for the descendant to open, and the rights may have changed.
    Ativa_Desativa_Botoes();
}

// Creating depends on the insert right alone and works on an empty or closed list; the other three
// commands also need a row. With rows and NO_Delete set, B_Altera and B_Print are enabled and
// B_Exclui is not.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    if (MainTable->active() && !MainTable->isEmpty()) {
        habilitaSeVisivel(B_Altera, true);  // without update rights it opens read-only
        habilitaSeVisivel(B_Print, true);
        habilitaSeVisivel(B_Exclui, !NO_Delete);
    } else {
        habilitaSeVisivel(B_Altera, false);
        habilitaSeVisivel(B_Exclui, false);
        habilitaSeVisivel(B_Print, false);
    }
    // The menu actions copy the buttons, so this part must come last. The action of a hidden
    // button follows the state that button kept.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(int column) {
    // Works on the dataset of the grid's model, which a descendant may have set to something other
    // than MainTable. With no Grid, or a column outside the model, the click does nothing.
    auto* dm = Grid ? qobject_cast<DatasetModel*>(Grid->model()) : nullptr;
    if (!dm || column < 0 || column >= dm->columnCount()) return;
    ordenaPorCampo(*dm->dataset(), nomeCampoDaColuna(dm, column));
}

void TF_EntryGrid5::CliqueTituloCxGrid(QTableView* pGrid, int column) {
    if (!pGrid) return;
    // A view from another window is replaced by the view of the same name in this form, so the
    // sort applies to this form's own data.
    QTableView* view = pGrid->window() == this ? pGrid : findChild<QTableView*>(pGrid->objectName());
    auto* dm = view ? qobject_cast<DatasetModel*>(view->model()) : nullptr;
    if (!dm || column < 0 || column >= dm->columnCount()) return;
    // Only a second click on a column already sorted ascending gives DESC. A click on another
    // column, or on one sorted descending, gives ASC.
    const bool ascendente = dm->sortColumn() == column && dm->sortOrder() == Qt::AscendingOrder;
    ordenaPorCampo(*dm->dataset(), nomeCampoDaColuna(dm, column),
                   ascendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // The indicator is the memory that the next click reads, so it has to be updated for the
    // toggle to work. It comes after the sort, so an exception there leaves it showing the old
    // order.
    dm->setSortIndicator(column, ascendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::B_LocalizaClick() { retiraFoco(this); }

void TF_EntryGrid5::B_FiltroClick() {
    // The filter dialog lives for this one command; its criteria come from
    // and, when confirmed, go back to this list's saved criteria.
    auto* filtro = new TF_FiltroGlobal2(this);
    F_FiltroGlobal2 = filtro;
    struct Release {
        TF_FiltroGlobal2* dialog;
        // The destructor runs on every way out, including an exception from Filtro. deleteLater
        // postpones the deletion to the event loop, so the dialog can still be read below, and
        // F_FiltroGlobal2 turns null when it is gone.
        ~Release() { dialog->deleteLater(); }
    } release{filtro};
    copiaCriterios(*Q_Criterio_Filtro2, *filtro->Q_Criterio);
    filtro->Filtro(*MainTable);
    // The criteria are copied back only on confirmation; after a cancelled dialog the saved ones
    // stay as they were.
    if (filtro->OK) copiaCriterios(*filtro->Q_Criterio, *Q_Criterio_Filtro2);
}

QString TF_EntryGrid5::textoListagem() const { return tr("Listagem "); }

void TF_EntryGrid5::B_PrintClick() {
    QTableView* grade = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!grade) return;
    TF_Listagem5 relatorio;
    relatorio.CriaRelatorio(grade);
    // The text ends in a blank that separates it from the title: a window titled "Itens" gives
    // "Listagem Itens".
    relatorio.QRLabel1 = textoListagem() + windowTitle();
    relatorio.visualiza();
}

void TF_EntryGrid5::B_SairClick() { close(); }

bool TF_EntryGrid5::FormKeyPress(QKeyEvent* event) { return regraEnter(this, event, false); }

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // Qt also sends a show event when a minimized window is restored, so FormShow must bear being
    // run repeatedly; its active() tests are what allow that.
    guarded([this] { FormShow(); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    // FormClose: the criteria of this list go with it.
    guarded([this] { Q_Criterio_Filtro2->close(); });
    TF_Global_Form5::closeEvent(event);
}

}  // namespace pp

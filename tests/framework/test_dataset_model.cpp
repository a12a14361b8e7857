/*
 * Checks that DatasetModel shows a Dataset as a Qt item model without keeping rows of its own, and
 * that DataGridView holds its current row equal to the dataset's. Reads go straight to the
 * dataset. A write through setData first moves the dataset to the cell's row, which posts the row
 * being left, then sets the field; if the move or the text is refused, setData returns false. Row
 * numbers of model and dataset are the same and start at zero, which the tests rely on when they
 * compare recNo with an index.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "framework/banded_header.h"
#include "framework/data_grid_view.h"
#include "core/dataset_fixture.h"
#include "framework/dataset_model.h"
#include "core/display_format.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "support/scripted_messages.h"

using namespace pp;

class DatasetModelTest : public test::DatasetFixture {
protected:
    void SetUp() override {
        DatasetFixture::SetUp();
        tick = &ds.addClientField("SELECIONADO", db::FieldType::Integer);
        ds.addCalculatedField("DOBRO", db::FieldType::Float);
        // DOBRO is computed from QTD, so a change of QTD shows in it before the post: 1000.5 gives
        // 2001.
        ds.onCalcFields += [](Dataset& d) { d.setValue("DOBRO", d.field("QTD").asFloat() * 2); };
    }
    Field* tick = nullptr;
    test::ScriptedMessages messages;
};

TEST_F(DatasetModelTest, ShowsTheDatasetWithoutCopyingRows) {
    DatasetModel model(&ds);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    ds.open();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 8) << "every visible field when no column was defined";
    ds.field("FOTO").setVisible(false);
    EXPECT_EQ(model.columnCount(), 7) << "a hidden field leaves the automatic columns";
    // Opening was the first reset and the change of columns is the second. The count has to stay
    // at two through the edit and post below, since a reset makes views lose their selection and
    // current cell.
    EXPECT_EQ(resets.count(), 2);
    ds.field("QTD").setDisplayFormat(",0.000");
    const int qtd = model.columnOf("qtd");
    EXPECT_EQ(model.data(model.index(0, qtd)).toString(), "1.234,500");
    EXPECT_EQ(model.data(model.index(0, qtd), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(model.headerData(qtd, Qt::Horizontal).toString(), "QTD");

    // values changed in the dataset are what the model shows: nothing was copied
    ds.locate("ID", 2);
    ds.edit();
    ds.setValue("NOME", "Mudou");
    EXPECT_EQ(model.data(model.index(1, model.columnOf("NOME"))).toString(), "Mudou") << "typed values show at once";
    // Drops the signals of the typing, so that the last one left belongs to the post.
    changes.clear();
    ds.post();
    EXPECT_EQ(resets.count(), 2) << "a post is no reset";
    ASSERT_GE(changes.count(), 1);
    // Arguments 0 and 1 are the top left and bottom right cells; both in row 1 means this signal
    // redraws just the posted row.
    EXPECT_EQ(changes.last().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.last().at(1).toModelIndex().row(), 1);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // A new row is announced as one inserted row and its cancel as one removed row, which lets
    // views keep their state.
    ds.append();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
    ds.cancel();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DatasetModelTest, CheckBoxColumnsWriteTheirValuesThroughTheDataset) {
    DatasetModel model(&ds);
    GridColumn check;
    check.field = "SELECIONADO";
    check.checkBox = true;
    check.checkedValue = 1;
    check.uncheckedValue = 0;
    check.postOnCheck = true;
    const int c = model.addColumn(check);
    model.addColumn("NOME", "Nome", 200);
    ds.open();
    // The index is used again after both ticks, which works because posting neither resets the
    // model nor moves this row.
    const QModelIndex cell = model.index(2, c);
    EXPECT_TRUE(model.flags(cell) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model.data(cell, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The cell gives no text, otherwise the stored 0 or 1 would be drawn beside the box.
    EXPECT_TRUE(model.data(cell, Qt::DisplayRole).isNull());
    ASSERT_TRUE(model.setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.recNo(), 2) << "the dataset moved to the ticked row";
    EXPECT_EQ(ds.state(), DatasetState::Browse) << "posted at once";
    EXPECT_EQ(ds.value("SELECIONADO").toInt(), 1);
    EXPECT_EQ(model.data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(model.setData(cell, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(ds.value("SELECIONADO").toInt(), 0);

    // a tick column without postOnCheck leaves the row in edit, as a grid
    // does, and moving on posts it
    GridColumn plain = check;
    plain.postOnCheck = false;
    // setColumns replaces both earlier columns, so the tick column is now the only one, column 0.
    model.setColumns({plain});
    ASSERT_TRUE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    // Ticking row 1 makes the dataset leave row 0, which posts that tick; row 1 becomes the
    // current row.
    ASSERT_TRUE(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.valueAt(0, "SELECIONADO").toInt(), 1);
    EXPECT_EQ(ds.recNo(), 1);
}

TEST_F(DatasetModelTest, EditsGoThroughTheDatasetAndReadOnlyCellsRefuse) {
    DatasetModel model(&ds);
    const int nome = model.addColumn("NOME");
    const int qtd = model.addColumn("QTD");
    const int dobro = model.addColumn("DOBRO");
    GridColumn locked;
    locked.field = "DATA";
    locked.readOnly = true;
    const int data = model.addColumn(locked);
    ds.open();
    EXPECT_TRUE(model.flags(model.index(0, nome)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, dobro)) & Qt::ItemIsEditable) << "calculated";
    EXPECT_FALSE(model.flags(model.index(0, data)) & Qt::ItemIsEditable) << "read-only column";

    // The language decides how typed numbers are read: with the point for thousands and the comma
    // for decimals, 1.000,5 is 1000.5.
    setDisplayLanguage(1);
    ASSERT_TRUE(model.setData(model.index(1, qtd), QString("1.000,5")));
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), 1000.5);
    // RawValueRole gives the number itself, free of display format, and the row is still in edit,
    // so the calculated field follows unposted values.
    EXPECT_DOUBLE_EQ(model.data(model.index(1, dobro), DatasetModel::RawValueRole).toDouble(), 2001.0);
    // Bad text ends in a message and a false result; an exception must not leave setData, as Qt
    // calls it from its own event handling.
    EXPECT_FALSE(model.setData(model.index(1, qtd), QString("abc"))) << "a text that is no number";
    EXPECT_EQ(messages.shown.size(), 1);
    ASSERT_TRUE(model.setData(model.index(3, nome), QString("Outra")));
    EXPECT_EQ(ds.updateStatusAt(1), UpdateStatus::Modified) << "leaving the row posted it";
    EXPECT_EQ(ds.recNo(), 3);

    // a refused post keeps the dataset on its row
    ds.beforePost += [](Dataset&) { throw EAbort(); };
    // The dataset still holds the edit of row 3, so writing to row 0 needs a post first. The
    // handler refuses it, the move does not happen and the text for row 0 is dropped.
    EXPECT_FALSE(model.setData(model.index(0, nome), QString("Não")));
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.field("NOME").asString(), "Outra");
    EXPECT_EQ(messages.shown.size(), 1) << "the abort is silent";

    model.setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, nome)) & Qt::ItemIsEditable);
    model.setReadOnly(false);
    // a rule may keep single cells from editing
    model.setCellEditable([nome](int row, int column) { return !(row == 2 && column == nome); });
    EXPECT_FALSE(model.flags(model.index(2, nome)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(1, nome)) & Qt::ItemIsEditable);
    // The rule binds setData as well as flags, so code that skips the flags is refused too.
    EXPECT_FALSE(model.setData(model.index(2, nome), QString("Bloqueada")));
    model.setCellEditable({});
    // The handler above still refuses posts, so the edit on row 3 has to be cancelled before the
    // update object is taken away.
    ds.cancel();
    ds.setUpdateObject(nullptr);
    EXPECT_FALSE(model.flags(model.index(0, nome)) & Qt::ItemIsEditable) << "dataset not modifiable";
}

TEST_F(DatasetModelTest, ColoursFontsBandsAndTitleClicks) {
    DatasetModel model(&ds);
    const int band = model.addBand("Quantidades");
    model.addColumn("ID");
    GridColumn q;
    q.field = "QTD";
    q.band = band;
    const int qtd = model.addColumn(q);
    q.field = "DOBRO";
    const int dobro = model.addColumn(q);
    // The current row is tested first, so a current row with an empty QTD stays white on blue; red
    // is for the others with no QTD.
    model.setRowStyle([&](const CellContext& c, CellStyle& s) {
        if (c.current) {
            s.foreground = QColor(Qt::white);
            s.background = QColor(Qt::darkBlue);
        } else if (ds.valueAt(c.row, "QTD").isNull()) {
            s.foreground = QColor(Qt::red);
        }
    });
    model.setCellStyle([&](const CellContext& c, CellStyle& s) {
        if (c.column == dobro && !c.current) {
            QFont bold;
            bold.setBold(true);
            s.font = bold;
        }
    });
    ds.open();
    EXPECT_EQ(model.data(model.index(0, qtd), Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkBlue));
    EXPECT_EQ(model.data(model.index(2, qtd), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Row 1 matches neither branch. An invalid value, not some default colour, lets the view use
    // its own palette.
    EXPECT_FALSE(model.data(model.index(1, qtd), Qt::ForegroundRole).isValid());
    EXPECT_TRUE(model.data(model.index(1, dobro), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.data(model.index(1, qtd), Qt::FontRole).isValid());

    EXPECT_EQ(model.headerData(qtd, Qt::Horizontal, DatasetModel::BandRole).toInt(), band);
    EXPECT_EQ(model.headerData(dobro, Qt::Horizontal, DatasetModel::BandCaptionRole).toString(), "Quantidades");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, DatasetModel::BandRole).toInt(), -1);
    model.setBandVisible(band, false);
    EXPECT_FALSE(model.column(qtd).visible);
    EXPECT_FALSE(model.column(dobro).visible);

    QSignalSpy clicks(&model, &DatasetModel::titleClicked);
    model.clickTitle(qtd);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), qtd);
    model.setSortIndicator(qtd, Qt::DescendingOrder);
    EXPECT_EQ(model.sortColumn(), qtd);
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
}

TEST_F(DatasetModelTest, GridFollowsTheDatasetBothWays) {
    DatasetModel model(&ds);
    const int band = model.addBand("Produto");
    GridColumn id;
    id.field = "ID";
    id.band = band;
    id.width = 60;
    model.addColumn(id);
    model.addColumn("NOME", "Nome", 150);
    GridColumn hidden;
    hidden.field = "DATA";
    hidden.visible = false;
    model.addColumn(hidden);
    ds.open();
    DataGridView grid;
    grid.setDatasetModel(&model);
    grid.resize(500, 300);
    grid.show();
    // An invisible column keeps its number in the model and is only hidden in the view, so column
    // numbers mean the same in both.
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(1), 150);
    EXPECT_TRUE(grid.bandedHeader()->hasBands());
    // A plain header on the same model serves as the measure: the banded one has to be taller by
    // the room for its band captions.
    QHeaderView plain(Qt::Horizontal);
    plain.setModel(&model);
    EXPECT_GT(grid.bandedHeader()->sizeHint().height(), plain.sizeHint().height());
    grid.grab();  // paints the bands

    ds.locate("ID", 3);
    EXPECT_EQ(grid.currentIndex().row(), 2) << "dataset -> view";
    grid.setCurrentIndex(model.index(0, 1));
    EXPECT_EQ(ds.recNo(), 0) << "view -> dataset";

    // a move refused by the dataset puts the view back
    ds.edit();
    ds.setValue("NOME", "Digitado");
    ds.beforePost += [](Dataset&) { throw EAbort(); };
    grid.setCurrentIndex(model.index(3, 1));
    // Lets a correction queued during the change of the current cell take effect before the check.
    QApplication::processEvents();
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ds.cancel();

    // title clicks reach the model
    QSignalSpy clicks(&model, &DatasetModel::titleClicked);
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicks.count(), 1);
    model.setSortIndicator(1, Qt::AscendingOrder);
    EXPECT_TRUE(grid.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), 1);
}

TEST_F(DatasetModelTest, MultiSelectKeepsTheOrderRowsWereMarked) {
    DatasetModel model(&ds);
    ds.open();
    DataGridView grid;
    grid.setDatasetModel(&model);
    grid.setMultiSelect(true);
    // Select without Clear adds to the marks already made, as a user does with Ctrl held.
    auto mark = [&](int row) {
        grid.selectionModel()->select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    mark(3);
    mark(1);
    mark(2);
    // The bookmarks come in the order 3, 1, 2, not in row order; taking out row 1 below leaves 3,
    // 2.
    EXPECT_EQ(ds.selectedRows(), QList<Bookmark>({ds.bookmarkAt(3), ds.bookmarkAt(1), ds.bookmarkAt(2)}));
    grid.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(ds.selectedRows(), QList<Bookmark>({ds.bookmarkAt(3), ds.bookmarkAt(2)}));
}

TEST_F(DatasetModelTest, PickListAndLookupColumnsShowTextsAndEditThroughTheGrid) {
    Dataset especies;
    especies.setSql("SELECT * FROM (VALUES ('E', 'Embalagem'), ('I', 'Insumo')) v(codigo, descricao)");
    DatasetModel model(&ds);
    const int nome = model.addColumn("NOME", "Nome", 120);
    GridColumn tipo;
    tipo.field = "TIPO";
    tipo.lookupDataset = &especies;
    tipo.lookupKeyField = "CODIGO";
    tipo.lookupListField = "DESCRICAO";
    GridColumn marca;
    marca.field = "SELECIONADO";
    // The two lists run in parallel: a stored 1 shows Sim.
    marca.pickValues = {0, 1};
    marca.pickTexts = {"Não", "Sim"};
    ds.addClientField("TIPO", db::FieldType::Text);
    const int t = model.addColumn(tipo);
    const int m = model.addColumn(marca);
    ds.open();
    EXPECT_EQ(model.data(model.index(0, t)).toString(), "");
    ds.edit();
    ds.setValue("TIPO", "I");
    ds.setValue("SELECIONADO", 1);
    EXPECT_EQ(model.data(model.index(0, t)).toString(), "") << "the lookup list is closed";
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    especies.open();
    EXPECT_GE(changes.count(), 1) << "opening the list redraws";
    EXPECT_EQ(model.data(model.index(0, t)).toString(), "Insumo");
    EXPECT_EQ(model.data(model.index(0, m)).toString(), "Sim");
    ds.post();

    // editing through the grid's editors
    DataGridView grid;
    grid.setDatasetModel(&model);
    grid.resize(400, 200);
    grid.show();
    grid.setCurrentIndex(model.index(1, t));
    grid.edit(model.index(1, t));
    auto* combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    combo->setCurrentIndex(0);
    // Hands the choice over as the view does when an editor is committed. Entry 0 shows Embalagem,
    // so the code E is stored.
    grid.itemDelegate()->setModelData(combo, &model, model.index(1, t));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.value("TIPO").toString(), "E");

    grid.setCurrentIndex(model.index(1, nome));
    grid.edit(model.index(1, nome));
    auto* line = grid.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Bisteca");
    line->setText("Bisteca na grade");
    grid.itemDelegate()->setModelData(line, &model, model.index(1, nome));
    EXPECT_EQ(ds.value("NOME").toString(), "Bisteca na grade");
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    grid.setCurrentIndex(model.index(2, nome));
    EXPECT_EQ(ds.state(), DatasetState::Browse) << "leaving the row posted it";
    EXPECT_EQ(ds.updateStatusAt(1), UpdateStatus::Modified);
}

TEST_F(DatasetModelTest, AFailingColourRuleIsReportedOnce) {
    DatasetModel model(&ds);
    // The rule throws for each of the four rows, yet one message is expected: views ask for
    // colours at every repaint, and a message each time would leave the user no way to work.
    model.setRowStyle([](const CellContext&, CellStyle&) { throw AppError("regra de cor"); });
    ds.open();
    for (int r = 0; r < model.rowCount(); ++r) model.data(model.index(r, 0), Qt::ForegroundRole);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "regra de cor");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "1") << "the text still shows";
}

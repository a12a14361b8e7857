// A grid that only groups its rows (no footers, no total row): headers by a
// key field shown through a description, marking several rows into the
// dataset's selection without the group rows, double-clicks on data rows.
#include <QApplication>
#include <QSignalSpy>

#include "core/dataset_fixture.h"
#include "framework/dataset_model.h"
#include "framework/grouped_grid_view.h"

using namespace pp;

namespace {

class GroupedGridViewTest : public test::DatasetFixture {
protected:
    // An override replaces the base version, so it has to call DatasetFixture::SetUp itself before
    // it uses the dataset.
    void SetUp() override {
        DatasetFixture::SetUp();
        // two groups by a sequence, shown by a description
        ds.setSql(QStringList{"SELECT id, nome, qtd, CASE WHEN id < 3 THEN 1 ELSE 2 END seq,",
                              "       CASE WHEN id < 3 THEN 'Desossa' ELSE 'Embalagem' END descricao",
                              "FROM public.item ORDER BY 4, id"});
        // ORDER BY 4 sorts on seq, which keeps the rows of one group together, and id fixes the
        // order inside it; the tests rely on this when they name rows by number.
        ds.open();
    }
};

TEST_F(GroupedGridViewTest, GroupsWithoutFootersOrTotalShowingTheDescription) {
    DatasetModel source(&ds);
    GroupedDatasetModel m(&source);
    m.setShowFooters(false);
    m.setShowTotal(false);
    EXPECT_EQ(m.rowCount(), 4) << "no groups: the rows alone";
    m.setGroupField("SEQ", "Processo", "DESCRICAO");
    ASSERT_EQ(m.rowCount(), 6);
    using K = GroupedDatasetModel::RowKind;
    // Four source rows in two groups of two give row 0 header, rows 1 and 2 data, row 3 header,
    // rows 4 and 5 data.
    const QList<K> kinds{K::GroupHeader, K::Data, K::Data, K::GroupHeader, K::Data, K::Data};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(m.rowKind(r), kinds[r]) << r;
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), "Processo: Desossa");
    EXPECT_EQ(m.data(m.index(3, 0)).toString(), "Processo: Embalagem");
    // Two headers stand above view row 4, so it is source row 4 - 2 = 2; the other way round,
    // source row 3 is view row 3 + 2 = 5.
    EXPECT_EQ(m.sourceRow(4), 2);
    EXPECT_EQ(m.rowOfSource(3), 5);
    m.setGroupField("SEQ", QString(), "DESCRICAO");
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), "Desossa") << "no caption: the value alone";
    m.setShowFooters(true);
    m.setShowTotal(true);
    // 4 data rows + 2 headers + 2 footers + 1 total = 9.
    EXPECT_EQ(m.rowCount(), 9) << "footers and total back on";
    m.setGroupField(QString(), QString());
    m.setShowTotal(false);
    m.setShowFooters(false);
    EXPECT_EQ(m.rowCount(), 4) << "grouping switched off again (a line without stages)";
}

TEST_F(GroupedGridViewTest, MarksDataRowsOnlyAndReportsDoubleClicks) {
    DatasetModel source(&ds);
    GroupedDatasetModel m(&source);
    m.setShowFooters(false);
    m.setShowTotal(false);
    m.setGroupField("SEQ", "Processo", "DESCRICAO");
    // Declared after the models, so the view is destroyed before them.
    GroupedGridView v;
    v.setGroupedModel(&m);
    v.setMultiSelect(true);
    v.resize(500, 300);
    v.show();
    QApplication::processEvents();

    // Row 0 is a header and must add nothing; view rows 2 and 5 are source rows 1 and 3, the two
    // bookmarks expected below.
    v.selectionModel()->select(m.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v.selectionModel()->select(m.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v.selectionModel()->select(m.index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(ds.selectedRows().size(), 2) << "the group header is never marked";
    EXPECT_EQ(ds.selectedRows()[0], ds.bookmarkAt(1));
    EXPECT_EQ(ds.selectedRows()[1], ds.bookmarkAt(3));

    // the dataset moving does not unmark what the user marked
    ds.setRecNo(2);
    EXPECT_EQ(ds.selectedRows().size(), 2);
    // Record numbers count from 0 here: record 2 is view row 4, below both headers.
    EXPECT_EQ(m.sourceRow(v.currentIndex().row()), 2) << "the view follows the dataset";

    QSignalSpy clicks(&v, &GroupedGridView::dataRowDoubleClicked);
    // Emitting the view's own signal stands for the mouse, so no click position has to be worked
    // out.
    emit v.doubleClicked(m.index(3, 1));
    EXPECT_EQ(clicks.count(), 0) << "a group header says nothing";
    emit v.doubleClicked(m.index(4, 1));
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries the source row, 2, and not the view row, 4.
    EXPECT_EQ(clicks.first().at(0).toInt(), 2);
}

}  // namespace

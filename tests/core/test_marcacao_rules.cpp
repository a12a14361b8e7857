/*
 * Checks tick marks held in a client-only column of a dataset: ticking one row, ticking all,
 * clearing all and inverting. The fixture adds the column, opens the dataset and keeps the
 * column's index, which the tick calls take instead of its name. One test mixes ticks with
 * cancelled, posted and saved edits; the other compares the row lists returned with the rows found
 * ticked, and counts the signals sent on the way.
 */
#include <QSignalSpy>

#include "core/dataset_fixture.h"
#include "core/marcacao_rules.h"
#include "platform/db_error.h"

using namespace pp;
using test::DatasetFixture;

namespace {

class MarcacaoTest : public DatasetFixture {
protected:
    void SetUp() override {
        DatasetFixture::SetUp();
        ds.addClientField("SELECIONADO", db::FieldType::Integer);
        ds.open();
        campo = ds.field("SELECIONADO").index();
    }
    QList<int> marcadas() {
        QList<int> out;
        // Rows are walked in ascending order, so the result compares directly with a list of
        // zero-based row numbers.
        for (int r = 0; r < ds.recordCount(); ++r)
            if (marcacao::marcada(ds, r, campo)) out << r;
        return out;
    }
    int campo = -1;
    // Row 2 stands for a mother row: it may never be ticked.
    marcacao::PodeMarcar semLinha2 = [](int row) { return row != 2; };
};

}  // namespace

TEST_F(MarcacaoTest, TicksLiveOnTheClientAcrossEditsAndWriteNothing) {
    // the current row is being edited: the tick reaches its edit buffer too
    ds.setRecNo(1);
    ds.edit();
    EXPECT_TRUE(marcacao::marca(ds, 1, campo, true));
    // The return value reports a change, not the state: the tick is already there, so this is
    // false.
    EXPECT_FALSE(marcacao::marca(ds, 1, campo, true)) << "already ticked";
    EXPECT_EQ(ds.value("SELECIONADO").toInt(), 1);
    EXPECT_FALSE(ds.modified()) << "a tick is not typing";
    ds.cancel();
    EXPECT_EQ(ds.valueAt(1, "SELECIONADO").toInt(), 1) << "cancelling the edit keeps the tick";
    EXPECT_TRUE(marcacao::marca(ds, 3, campo, true));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_FALSE(ds.updatesPending());

    // a real edit of a ticked row still writes only its data
    ds.setRecNo(3);
    ds.edit();
    ds.setValue("NOME", "Picanha Nobre");
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 4").toString(), "Picanha Nobre");
    // One log entry belongs to the name edit; the ticks on rows 1 and 3 added none.
    EXPECT_EQ(dbValue("SELECT count(*) FROM public.item_log").toLongLong(), 1);
    EXPECT_EQ(marcadas(), QList<int>({1, 3}));

    EXPECT_THROW(ds.setClientValueAt(0, ds.field("NOME").index(), "x"), AppError) << "data fields are refused";
    ds.close();
    ds.open();
    EXPECT_TRUE(marcadas().isEmpty()) << "reopening drops the ticks";
}

TEST_F(MarcacaoTest, SelectAllNoneAndInvertSkipRowsThatCannotBeTicked) {
    marcacao::marca(ds, 1, campo, true);
    // The spies start after the first tick, so its signals are not counted.
    QSignalSpy resets(&ds, &Dataset::resetDone);
    QSignalSpy linhas(&ds, &Dataset::rowChanged);

    // Row 1 is already ticked and row 2 is refused, so only 0 and 3 are returned as changed.
    EXPECT_EQ(marcacao::selecionarTodos(ds, campo, semLinha2), QList<int>({0, 3}));
    EXPECT_EQ(marcadas(), QList<int>({0, 1, 3}));
    EXPECT_EQ(resets.count(), 1) << "the screens are told once";
    EXPECT_EQ(linhas.count(), 0);

    EXPECT_EQ(marcacao::inverterSelecao(ds, campo, semLinha2), QList<int>({0, 1, 3}));
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(marcacao::inverterSelecao(ds, campo, semLinha2), QList<int>({0, 1, 3}));
    EXPECT_EQ(marcadas(), QList<int>({0, 1, 3}));

    // An empty predicate is accepted; row 2 is not listed because it has no tick to clear.
    EXPECT_EQ(marcacao::desmarcarTodos(ds, campo, {}), QList<int>({0, 1, 3}));
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(dbValue("SELECT count(*) FROM public.item_log").toLongLong(), 0);
}

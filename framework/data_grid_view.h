#pragma once
// A data grid: a table view over a DatasetModel with a banded header. It
// keeps the view's current row and the dataset's current row together (a
// move refused by the dataset, say a post aborted in beforePost, puts the
// view back), applies the model's column widths and visibility, passes
// title clicks to the model, shows its "ordered by" indicator, and with
// multi-select writes the marked rows to the dataset's selectedRows() in the
// order they were marked.
#include <QTableView>

namespace pp {

class BandedHeaderView;
class DatasetModel;

class DataGridView : public QTableView {
    Q_OBJECT
public:
    explicit DataGridView(QWidget* parent = nullptr);
    ~DataGridView() override;

    void setDatasetModel(DatasetModel* model);
    DatasetModel* datasetModel() const { return model_; }
    BandedHeaderView* bandedHeader() const { return header_; }

    void setMultiSelect(bool multiSelect);
    bool multiSelect() const { return multiSelect_; }

    // Re-applies widths and hidden columns from the model.
    void applyColumns();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followDataset(int row);
    void selectionToDataset();

    DatasetModel* model_ = nullptr;
    BandedHeaderView* header_;
    bool multiSelect_ = false;
    bool syncing_ = false;
};

}  // namespace pp

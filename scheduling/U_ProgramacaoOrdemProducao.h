#pragma once
// The module's main window: the production scheduling list.
#include <QDialog>

namespace pp {

class TF_ProgramacaoOrdemProducao : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);
};

}  // namespace pp

#pragma once
// List of the accounting inconsistencies the server recorded when an online
// accounting failed, with its printed report.
#include "framework/C_Form5.h"
#include <QString>
#include <memory>

class QPrinter;
class QTableView;
class QToolButton;

namespace pp {

namespace db {
class Result;
}

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void FormCreate();
    // Opens Q_Inconsistencia.
    void abrirLista();
    bool listaVazia() const;
    int linhas() const;
    QString valor(int row, const QString& column) const;

    void B_ImprimeClick();
    // The report "Relação Inconsistências Contabilização" on `printer`.
    void imprimir(QPrinter& printer);

    QString empresa;  // report heading "Empresa:"
    QString periodo;  // report heading "Período:"
    QTableView* grid;
    QToolButton* B_Imprime;

private:
    std::unique_ptr<db::Result> rows_;
};

}  // namespace pp

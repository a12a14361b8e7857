#pragma once
// List of the accounting inconsistencies the server recorded when an online
// accounting failed, with its printed report.
#include <QDialog>
#include <QString>
#include <memory>

class QPrinter;
class QTableView;
class QPushButton;

namespace pp {

namespace db {
class Result;
}

class TF_ProcessarContabilizacaoInconsistencia : public QDialog {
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
    QPushButton* B_Imprime;
    QPushButton* B_Sair;

private:
    std::unique_ptr<db::Result> rows_;
};

}  // namespace pp

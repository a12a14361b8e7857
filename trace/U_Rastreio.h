#pragma once
// "Rastreamento": the trace of an order as a tree (backward to its slaughter
// lots, receptions and origins; forward to its product lots and labels, the
// orders that consumed its boxes, its customer orders and its mother), the
// search of a slaughter lot, product lot or label, and the recall report of
// a slaughter period. What is shown is printed through the preview and
// exported to a spreadsheet. Opened by "Rastrear" on the list and the order
// form; the statements and the tree are trace/rules/rastreio_rules'.
#include <QDialog>

#include "trace/rules/rastreio_rules.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pp {

namespace db {
class Database;
}

class TF_Rastreio : public QDialog {
    Q_OBJECT
public:
    // On the session `sessao` ("Data_Base" when none), for the session's company.
    explicit TF_Rastreio(QWidget* parent = nullptr, db::Database* sessao = nullptr);

    QLineEdit* edtPesquisa;  // slaughter lot, product lot or label
    QPushButton* B_Pesquisar;
    QTreeWidget* Arvore;
    QDateEdit* edtDe;  // recall period
    QDateEdit* edtAte;
    QPushButton* B_Recall;
    QPushButton* B_Imprimir;
    QPushButton* B_Exportar;
    QPushButton* B_Fechar;

    // Shows the trace of an order (a double click on an order does the same).
    void rastreiaOrdem(long long idTabelaPcp);
    void B_PesquisarClick();
    void B_RecallClick();
    void B_ImprimirClick();
    void B_ExportarClick();
    // What is shown to a spreadsheet; the reason when it could not be
    // written, empty on success.
    QString exportaXlsx(const QString& arquivo) const;
    // What is shown to a PDF file (as the preview's "Salvar PDF" does).
    QString salvaPdf(const QString& arquivo) const;

    const rastreio::Arvore& arvore() const { return arvore_; }

private:
    void mostra(rastreio::Arvore arvore);
    db::Database& sessao_;
    int empresa_;
    rastreio::Arvore arvore_;
};

}  // namespace pp

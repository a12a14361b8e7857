#pragma once
// "Capacidade da Linha": the capacity of one production line for each
// weekday and the exceptions on given dates. Users who may not change
// orders read it only. One transaction per save.
#include <QDialog>
#include <QVariant>

#include "scheduling/rules/capacidade_linha_rules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pp {

namespace db {
class Database;
}

class TF_CapacidadeLinha : public QDialog {
    Q_OBJECT
public:
    // The line `idLinha` (`descricao` shown); read-only when `somenteLeitura`.
    TF_CapacidadeLinha(const QVariant& idLinha, const QString& descricao, bool somenteLeitura,
                       QWidget* parent = nullptr, db::Database* sessao = nullptr);

    QLineEdit* edUnidade;
    QLineEdit* edSemana[7];
    QTableWidget* GridExcecoes;  // "Data", "Capacidade"
    QPushButton* B_IncluirExcecao;
    QPushButton* B_ExcluirExcecao;
    QPushButton* B_Gravar;
    QPushButton* B_Cancelar;

    void carrega();
    // Checks what was typed, stores it and closes; a refusal shows why and
    // stores nothing.
    void B_GravarClick();
    void B_IncluirExcecaoClick();
    void B_ExcluirExcecaoClick();

private:
    db::Database& sessao() const;
    QVariant idLinha_;
    bool somenteLeitura_;
    db::Database* sessao_;
    capacidade_linha::Capacidades lidas_;
};

}  // namespace pp

#pragma once
// The automatic listing of a grid: one printed column per grid column, side
// by side from the left in grid order, switching the page to landscape on the
// first column that does not fit a portrait page and leaving out the columns
// that do not fit a landscape one either.
#include <QList>
#include <QString>

#include "framework/U_Relatorio_Default5.h"

class QAbstractItemModel;
class QTableView;

namespace pp {

struct ColunaGradeListagem {
    QString titulo;
    QString campo;
    int largura = 0;        // units (the grid's pixels)
    bool numerica = false;  // right-aligned
    int colunaModelo = -1;  // where the rows' texts come from
};

struct ColunaListada {
    ColunaGradeListagem coluna;
    int esquerda = 0;
};

struct LayoutListagem {
    bool paisagem = false;
    int deslocamentoRodape = 0;
    QList<ColunaListada> colunas;
};

// Lays the columns out as the listing prints them (no printer needed).
LayoutListagem calculaLayoutListagem(const QList<ColunaGradeListagem>& colunas);

// The grid's columns as the listing sees them: the visible ones in the
// order the user sees them, with title, width and alignment.
QList<ColunaGradeListagem> colunasDaGrade(const QTableView* grid);

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    static constexpr int DeslocamentoPaisagem = 328;
    static constexpr int AlturaTitulos = 20;
    static constexpr int AlturaLinha = 17;

    // Fills the listing from a grid (a plain or a banded view over a dataset
    // model); without a model it stays empty.
    void CriaRelatorio(const QTableView* grid);
    const LayoutListagem& layout() const { return layout_; }
    const QAbstractItemModel* dados() const { return model_; }

protected:
    bool imprimeCorpo(QPainter& painter, const QRectF& area, int pagina) override;
    void iniciaImpressao() override { proximaLinha_ = 0; }

private:
    const QAbstractItemModel* model_ = nullptr;
    LayoutListagem layout_;
    int proximaLinha_ = 0;
};

}  // namespace pp

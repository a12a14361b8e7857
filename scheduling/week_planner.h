#pragma once
// A week planner over a dataset: days side by side as columns over whole
// weeks (Monday first), each day with 100 positions from top to bottom, one
// card per row of the dataset that has a date in the grid. The rows are not
// copied: the planner keeps only where each card sits and reads the card's
// text and look from the dataset when it paints it.
//
// A click selects the card's row in the dataset, a double click asks for the
// row to be opened, and dragging a card to another day asks for it to be
// moved there (the owner stores it). Ctrl+click adds or takes a card from
// the selection, Shift+click selects the cards from the last clicked one to
// this one; dragging one of several selected cards asks for all of them to
// move by the same number of days. Once a card is focused (clicked), the
// arrow keys move the focus between cards (with Shift: adding to the
// selection), Enter asks for the focused card to be opened and Ctrl+Left /
// Ctrl+Right for the selected cards to move one day; with no card focused
// the arrow keys scroll. Page Up/Down, Home/End and the mouse wheel (with
// Shift: across days) scroll.
//
// Given the loads of the days (setCargas), a band under the day names shows
// each day's planned quantity against its capacity as a bar and a figure;
// with no capacity on any day the band is not there.
#include <QAbstractScrollArea>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

#include "scheduling/rules/aparencia_cartao.h"
#include "scheduling/rules/carga_linha_rules.h"

namespace pp {

class Dataset;

class TWeekPlanner : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int Posicoes = 100;

    explicit TWeekPlanner(QWidget* parent = nullptr);
    ~TWeekPlanner() override;

    // The item source: the dataset and the fields mapped to a card's day,
    // position and text (defaults DATA_PROGRAMACAO, CAMPO_RESOURCE,
    // NUMERO_DESCRICAO_OP).
    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return dataset_; }
    void setCampos(const QString& data, const QString& posicao, const QString& texto);
    // An inactive source shows no cards and ignores the dataset.
    void setAtivo(bool ativo);
    bool ativo() const { return ativo_; }

    // The days shown: whole weeks from the Monday on or before `de` to the
    // Sunday on or after `ate`.
    void setGrade(const QDate& de, const QDate& ate);
    QDate primeiroDia() const { return primeiroDia_; }
    int dias() const { return dias_; }
    QDate diaDaColuna(int coluna) const { return primeiroDia_.addDays(coluna); }
    int colunaDoDia(const QDate& dia) const;  // -1 outside the grid

    void setPrimeiraColunaVisivel(int coluna);
    int primeiraColunaVisivel() const;
    int primeiraPosicaoVisivel() const;

    // Whether cards may be dragged at all, and which rows may move.
    void setMovimentoPermitido(bool permitido) { movimentoPermitido_ = permitido; }
    bool movimentoPermitido() const { return movimentoPermitido_; }
    void setCartaoMovel(std::function<bool(int row)> movel) { cartaoMovel_ = std::move(movel); }
    // The look of a row's card.
    void setAparencia(std::function<AparenciaCartao(int row)> aparencia) { aparencia_ = std::move(aparencia); }

    // The row of the card the user selected (a click), -1 when none; a
    // reload clears it.
    int linhaSelecionada() const { return linhaSelecionada_; }
    void selecionaLinha(int row);
    // The selected cards' rows (at least the selected card's), by day and
    // position; Ctrl/Shift+click and Shift+arrows select several.
    QList<int> linhasMarcadas();
    bool linhaMarcada(int row) const { return marcadas_.contains(row); }
    void marcaLinhas(const QList<int>& rows);

    // The day loads shown in the band under the day names (cleared by an
    // empty map).
    void setCargas(const carga_linha::Cargas& cargas);
    const carga_linha::Cargas& cargas() const { return cargas_; }
    bool mostraCargas() const { return mostraCargas_; }
    int alturaCabecalho() const { return AlturaCabecalho + (mostraCargas_ ? AlturaCarga : 0); }
    // Lays the cards out now (normally done lazily before painting).
    void atualizaLayout();
    int cartoes();               // cards laid out
    int cartoesSemLugar();       // rows in the grid with no free position left
    int colunaDaLinha(int row);  // -1 when the row has no card
    int posicaoDaLinha(int row);
    // Geometry in viewport coordinates (for hit tests and tests).
    QRect retanguloCelula(int coluna, int posicao) const;
    QRect retanguloCartao(int row);           // empty when the row has no card
    int linhaEm(const QPoint& ponto);         // the row of the card there, or -1
    int colunaEm(const QPoint& ponto) const;  // -1 outside the days

    static constexpr int LarguraDia = 150;
    static constexpr int AlturaPosicao = 64;
    static constexpr int AlturaCabecalho = 34;
    static constexpr int AlturaCarga = 30;

signals:
    void itemSelecionado(int row);
    void itemDuploClique(int row);
    void itemMovido(int row, const QDate& novoDia);
    // Several selected cards dragged together, or the selection moved by
    // the keyboard: every row by `dias` days.
    void itensMovidos(const QList<int>& rows, int dias);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Cartao {
        int row;
        int coluna;
        int posicao;
    };
    void sujaLayout();
    void garanteLayout();
    void ajustaBarras();
    int colunasVisiveis() const;
    int posicoesVisiveis() const;
    void pintaCabecalho(class QPainter& p, int primeira, int ultima);
    void pintaCartao(class QPainter& p, const Cartao& c, const QRect& r);
    void pintaCarga(class QPainter& p, const QRect& r, const carga_linha::CargaDia& carga);
    void limpaSelecao();
    bool temFoco();
    // The card next to the focused one: across days (dx) or within its day (dy).
    int cartaoVizinho(int row, int dx, int dy);
    void focaLinha(int row, bool acrescenta);
    void garanteVisivel(int row);
    // The rows of the selection that may move (none when moving is off).
    QList<int> linhasMoveis(const QList<int>& rows) const;
    Dataset* dataset_ = nullptr;
    QString campoData_ = QStringLiteral("DATA_PROGRAMACAO");
    QString campoPosicao_ = QStringLiteral("CAMPO_RESOURCE");
    QString campoTexto_ = QStringLiteral("NUMERO_DESCRICAO_OP");
    bool ativo_ = true;
    QDate primeiroDia_;
    int dias_ = 0;
    bool movimentoPermitido_ = true;
    std::function<bool(int)> cartaoMovel_;
    std::function<AparenciaCartao(int)> aparencia_;

    bool layoutSujo_ = true;
    int campoTextoIdx_ = -1;
    std::vector<Cartao> cartoes_;
    std::vector<int> lugares_;        // dias_ * Posicoes: index into cartoes_ or -1
    std::vector<int> cartaoDaLinha_;  // per dataset row: index into cartoes_ or -1
    int semLugar_ = 0;

    int linhaPressionada_ = -1;
    int linhaSelecionada_ = -1;
    QSet<int> marcadas_;
    int ancora_ = -1;  // where a Shift+click range starts
    carga_linha::Cargas cargas_;
    bool mostraCargas_ = false;
    QPoint pontoPressionado_;
    bool arrastando_ = false;
    int colunaAlvo_ = -1;
};

}  // namespace pp

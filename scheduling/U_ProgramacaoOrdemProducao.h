#pragma once
// The module's main window: the production orders and mother orders of one
// production line in four views (generic orders, the week planner of
// programmed orders, industrialised orders by period, production for
// customer orders). It owns the order form and the mother-order form; the
// order form edits the current row of MainTable in place, so the header
// rules of MainTableBeforePost are the order form's too.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "framework/C_EntryGrid5.h"
#include "order/rules/botao_fechar_rules.h"

class QAbstractButton;
class QComboBox;
class QDate;
class QDateEdit;
class QRadioButton;
class QTabWidget;

namespace pp {

class DataGridView;
class TF_ProgramacaoOrdemProducaoDetalhe;
class TF_ProgramacaoOrdemProducaoDetalheMae;
class TWeekPlanner;

class TF_ProgramacaoOrdemProducao : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducao() override;

    // ---- queries -----------------------------------------------------------
    Dataset* Q_Empresa;      // lines of the user; its current row is the current line
    Dataset* Q_Parametros;   // planning parameters of the current line's company
    Dataset* Q_Funcionario;  // whether the user may end orders
    Dataset* Q_TabelaMae;    // the mother order being edited or deleted
    UpdateSql* UPD_TabelaMae;

    TF_ProgramacaoOrdemProducaoDetalhe* F_ProgramacaoOrdemProducaoDetalhe;
    TF_ProgramacaoOrdemProducaoDetalheMae* F_ProgramacaoOrdemProducaoDetalheMae;

    // ---- controls ------------------------------------------------------------
    QComboBox* DBLookupComboBox1;  // "Linha Produção"
    QTabWidget* PageControl1;
    QWidget* TabGenerica;
    QWidget* TabProgramada;
    QWidget* TabIndustrializados;
    QWidget* TabProducaoEncomenda;
    QRadioButton* rbAtiva;
    QRadioButton* rbConcluida;
    QRadioButton* rbPausa;
    DataGridView* cxGrid1;
    DatasetModel* cxGrid1DBTableView1;
    QDateEdit* cxDatePeriodo;  // "Data Base"
    TWeekPlanner* DBPlanner2;
    QDateEdit* edtDataInicio;  // "Período"
    QDateEdit* edtDataFinal;
    DataGridView* cxGrid2;
    DatasetModel* cxGrid2DBBandedTableView1;
    int BandaAtivacao = -1;
    int BandaTurno = -1;
    int BandaControleProducao = -1;

    QToolButton* b_copiar;
    QToolButton* btnOPMae;
    QToolButton* B_Encerrar;
    QToolButton* B_Insumos;
    QToolButton* b_fechar;
    QToolButton* SpeedButton1;  // "&Gerar Consumo"
    QToolButton* btnLiberarOP;
    QAction* Localiza1;

    // ---- form state ------------------------------------------------------------
    bool abrindoQuery = false;  // MainTable is being reloaded: no caption updates
    bool estoqueOnLine = false;
    bool AceitaMotivo = false;
    // Ticked orders of the industrialised view and the release caption each
    // calls for; both emptied whenever MainTable opens.
    QList<double> opsSelecionadas;
    QStringList legendasSelecionadas;

    // What b_fechar does next (its caption is derived from it).
    EstadoBotaoFechar estadoFechar() const { return estadoFechar_; }

    // ---- handlers ----------------------------------------------------------------
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void DBLookupComboBox1Change(int index);
    void PageControl1Change();

    void MainTableAfterOpen();
    void MainTableAfterScroll();
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableAfterPost();
    void DS_MainTableStateChange();
    void Q_TabelaMaeBeforeDelete();

    // Sets the caption of a close button (this list's or the order form's)
    // from the current order's closures; returns the state it shows.
    EstadoBotaoFechar setarCaptionBotaoFechar(QAbstractButton* botao);
    void ReposicionarCalendario();
    void AjustaQntdTurnos();
    // Moves the planner card of a row to another day and stores it at once.
    void DBPlanner2ItemMove(int row, const QDate& dia);

    // The current line's column (Q_Empresa); null without lines.
    QVariant linhaAtual(const QString& campo) const;
    bool linhaIndustrializada() const;
    bool formularioOrdemVisivel() const;

private:
    void criaToolbar();
    void conectaComandos();
    void criaAbas();
    void abreParametros();
    void preencheLinhas();
    void mostraAba(QWidget* aba, bool visivel);
    void ativaAba(QWidget* aba);
    QWidget* abaAtual() const;
    bool abaGenericaAtiva() const;
    void habilitaPorMae(bool incluiCopiaImpressao);
    void executaAlteraSeHabilitado();
    void ligaGrades();
    // Reload; `ativaVisaoDaLinha` first brings the line's own view to the
    // front (on show), otherwise the view in front stays.
    void recarrega(bool ativaVisaoDaLinha);

    EstadoBotaoFechar estadoFechar_ = EstadoBotaoFechar::Fechar;
    QString tipoCarregado_;  // :TIPO of the last reload
    int mudandoAba_ = 0;
    // Fields a planner card's look reads, resolved at each open.
    struct IndicesCartao {
        int mae = -1, liberado = -1, processado = -1, dataFechamento = -1, usuarioFechamento = -1, situacao = -1;
    } indices_;
};

}  // namespace pp

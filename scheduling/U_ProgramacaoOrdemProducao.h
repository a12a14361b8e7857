#pragma once
// The module's main window: the production orders and mother orders of one
// production line in four views (generic orders, the week planner of
// programmed orders, industrialised orders by period, production for
// customer orders). It owns the order form and the mother-order form; the
// order form edits the current row of MainTable in place, so the header
// rules of MainTableBeforePost are the order form's too.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "framework/C_EntryGrid5.h"
#include "framework/form_sob_demanda.h"
#include "order/rules/botao_fechar_rules.h"
#include "scheduling/rules/movimento_plano_rules.h"

class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QPushButton;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace pp {

class DataGridView;
class FichaOrdemProducao;
class TF_ProgramacaoOrdemProducaoDetalhe;
class TF_ProgramacaoOrdemProducaoDetalheMae;
class TWeekPlanner;
struct PlanoSemanal;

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
    UpdateSql* UPD_MoveCartao;  // a card moved on the planner: its programming date only

    // Built when first used, then kept as long as the list.
    FormSobDemanda<TF_ProgramacaoOrdemProducaoDetalhe> F_ProgramacaoOrdemProducaoDetalhe{this};
    FormSobDemanda<TF_ProgramacaoOrdemProducaoDetalheMae> F_ProgramacaoOrdemProducaoDetalheMae{this};
    // The printed order sheet with its queries Q_Relatorio, Q_Desossa and
    // Q_ItemProducao, open only while the sheet is being shown.
    std::unique_ptr<FichaOrdemProducao> ppReport1;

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
    QToolButton* btnReenviarIntegracoes;  // open webhook deliveries
    QAction* Localiza1;

    // ---- form state ------------------------------------------------------------
    bool abrindoQuery = false;  // MainTable is being reloaded: no caption updates
    bool estoqueOnLine = false;
    bool AceitaMotivo = false;
    // Ticked orders of the industrialised view and the release caption each
    // calls for; both emptied whenever MainTable opens.
    QList<double> opsSelecionadas;
    QStringList legendasSelecionadas;

    // ---- industrialised view: ticking, production input and output, shifts
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    // The ticked orders, in the order they were ticked (mother rows are
    // never ticked).
    QList<double> ordensSelecionadas() const { return opsSelecionadas; }
    // Whether the tick cell of `campo` (SELECIONADO, ATIVA_ENTRADA,
    // ATIVA_SAIDA, TURNO1..TURNO4) may change on a row: never on a mother
    // row; the order's tick always; input, output and shifts only while the
    // order is not ended and the user may change orders.
    bool celulaIndustrializadaEditavel(int row, const QString& campo) const;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void cxGrid2DBBandedTableView1SELECIONADOPropertiesEditValueChanged(int row, bool marcado);
    // "Ent" / "Saí" changed on a row: switch production input / output of
    // the ticked orders (checks, stop reason, one transaction, reload).
    void cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(int row, bool ligar);
    void cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(int row, bool ligar);
    // Shift "1o.".."4o." (turno 1..4) changed on a row: the ticked orders
    // that are not ended take it, with their items and raw material.
    void cxGrid2DBBandedTableView1TURNOPropertiesEditValueChanged(int row, int turno, bool marcado);
    // Any cell edit: the after-scroll rules again.
    void cxGrid2DBBandedTableView1EditValueChanged();
    // The release caption an order calls for.
    static QString legendaLiberacao(bool liberado);

    // ---- production for customer orders ("Produção por encomenda")
    QTabWidget* pgcProducaoEncomenda = nullptr;  // "a Programar", "Em Produção", "Liberar Expedição"
    QWidget* tsPEAProgramar = nullptr;
    QWidget* tsPEEmProducao = nullptr;
    QWidget* tsPELiberarExpedicao = nullptr;
    Dataset* Q_PEAProgramar = nullptr;
    Dataset* Q_PEEmProducao = nullptr;
    Dataset* Q_PELiberarExpedicao = nullptr;
    DataGridView* cxGridPEAProgramar = nullptr;
    DataGridView* cxGridPEEmProducao = nullptr;
    DataGridView* cxGridPELiberarExpedicao = nullptr;
    QPushButton* btnProgramarEncomenda = nullptr;
    QPushButton* btnLiberarExpedicao = nullptr;
    QPushButton* btnPELiberarExpedicaoMarcarTodos = nullptr;
    QPushButton* btnPELiberarExpedicaoDesmarcarTodos = nullptr;
    QPushButton* btnPELiberarExpedicaoInverterMarcacao = nullptr;
    // Entering the tab starts on "a Programar"; changing sub-tab reopens
    // that sub-tab's query.
    void TabProducaoEncomendaShow();
    void pgcProducaoEncomendaChange();
    void btnProgramarEncomendaClick();
    void btnLiberarExpedicaoClick();
    void btnPELiberarExpedicaoMarcarTodosClick();
    void btnPELiberarExpedicaoDesmarcarTodosClick();
    void btnPELiberarExpedicaoInverterMarcacaoClick();
    // The "OP" cell: what the orders serving a customer order produced.
    void abreDetalheEncomenda(const QVariant& sequencialPedido);

    // What b_fechar does next (its caption is derived from it).
    EstadoBotaoFechar estadoFechar() const { return estadoFechar_; }

    // ---- handlers ----------------------------------------------------------------
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    // The current order's sheet in the preview.
    void B_PrintClick() override;
    // Writes the sheet of an order of the user's lines to a PDF file (for
    // hosts without a printer); returns why it could not, empty on success.
    Q_INVOKABLE QString salvaFichaOrdemPdf(qlonglong idTabelaPcp, const QString& arquivo);
    void DBLookupComboBox1Change(int index);
    void PageControl1Change();

    void MainTableAfterOpen();
    void MainTableAfterScroll();
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableAfterPost();
    void DS_MainTableStateChange();
    void Q_TabelaMaeBeforeDelete();
    void Q_TabelaMaeAfterInsert();

    // "C&opiar": copies the current order, the selected planner card or the
    // ticked industrialised orders; reloads after a copy.
    void b_copiarClick();
    // "N&ova OP Mãe": a new mother order of the current line.
    void btnOPMaeClick();
    void btnReenviarIntegracoesClick();
    // "&Liberar OP" / "&Desfazer Liberação": releases the ticked orders (or
    // undoes their release) after one question and one permission check.
    void btnLiberarOPClick();

    // Sets the caption of a close button (this list's or the order form's)
    // from the current order's closures; returns the state it shows.
    EstadoBotaoFechar setarCaptionBotaoFechar(QAbstractButton* botao);
    void ReposicionarCalendario();
    void AjustaQntdTurnos();
    // Moves the planner card of a row to another day and stores it at once.
    void DBPlanner2ItemMove(int row, const QDate& dia);
    // Input consumption of the current order (one ticked order at most).
    void B_InsumosClick();

    // ---- ending and closing (U_ProgramacaoOrdemProducao_encerramento.cpp) ----
    // "Encerrar": ends the ticked orders on one date.
    void B_EncerrarClick();
    // Ends the order on `data`; false when it was refused (the refusal
    // shown).
    bool EncerrarReabrirOP(const QDate& data, double idTabelaPcp);
    // Ends ("E", on `data`) or reactivates the current order of MainTable;
    // `botao` shows the state that follows.
    bool encerrarReatiavarOP(const QString& operacao, QAbstractButton* botao, const QDate& data = QDate());
    // "&Fechar" / "&Reabrir": the ticked orders.
    void b_fecharClick();
    // Closes ("F") or reopens ("R") the current order with its outside-ERP
    // call and documents; false when refused.
    bool FecharReabrirOP(const QString& operacao, QAbstractButton* botao);
    // "&Gerar Consumo": theoretical consumption of the base day.
    void SpeedButton1Click();
    // ---- planned against actual yield (U_ProgramacaoOrdemProducao_rendimento.cpp)
    QToolButton* btnRendimentoLinha;  // "Rendimento por Linha"
    void btnRendimentoLinhaClick();
    // ---- week planning: day loads, several cards at once, undo, printed plan
    QToolButton* btnDesfazerMovimento;  // "Desfazer Movimento" (Ctrl+Z)
    QToolButton* btnImprimirPlano;      // "Imprimir Plano"
    QToolButton* btnCapacidadeLinha;    // "Capacidade da Linha"
    QLabel* lbCargaGenerica;            // the week's day loads under the generic grid
    QAction* ExportarPlano1;            // the plan's grid to a spreadsheet
    // Cards dragged together or moved by the keyboard: every row by `dias`.
    void DBPlanner2ItensMove(const QList<int>& rows, int dias);
    // Moves rows to days in one transaction, all or nothing, after asking
    // once when a day would go above its capacity; false when nothing moved
    // ("Não", nothing to move, no rights). Throws what the write threw.
    bool moveCartoes(const QList<QPair<int, QDate>>& destinos);
    // Writes back the previous dates of this window's last move.
    void btnDesfazerMovimentoClick();
    int niveisDesfazer() const { return desfazer_.niveis(); }
    void btnImprimirPlanoClick();
    // The plan of the visible weeks to a PDF or XLSX file; the reason when
    // it could not be written, empty on success.
    QString salvaPlanoPdf(const QString& arquivo);
    QString exportaPlanoXlsx(const QString& arquivo);
    void btnCapacidadeLinhaClick();
    // "Rastrear" (U_ProgramacaoOrdemProducao_rastreio.cpp): the trace window
    // on the current order, or empty for a search on a mother row.
    QToolButton* btnRastrear;
    void btnRastrearClick();
    // Reads the current line's day loads for the planner's days again.
    void atualizaCargas();
    // Enter on the planner with a card focused opens it; elsewhere the
    // form's Enter rule.
    bool FormKeyPress(QKeyEvent* event) override;

    // The current line's column (Q_Empresa); null without lines.
    QVariant linhaAtual(const QString& campo) const;
    bool linhaIndustrializada() const;
    bool formularioOrdemVisivel() const;

private:
    void criaPlanejamento();
    void criaRastreio();
    void habilitaPlanejamento();
    void gravaMovimentos(const QList<QPair<int, QDateTime>>& destinos, const movimento_plano::Movimentacao& movimento,
                         bool desfazendo);
    PlanoSemanal montaPlano();
    movimento_plano::PilhaDesfazer desfazer_;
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
    // Industrialised view: the selection buttons beside the period, and the
    // grid's tick cells wired to their handlers.
    void criaSelecaoIndustrializados(QBoxLayout* topo);
    void criaAbaProducaoEncomenda();
    // The yield columns of the grids and the yield listing's command.
    void criaRendimento();
    void alteraCelulaIndustrializada(int row, const QString& campo, bool marcado);
    // Keeps the two selection lists in step with a row's tick.
    void atualizaListasSelecao(int row, bool marcado);
    void controlaProducao(bool entrada, int row, bool ligar);
    // Reloads and goes back to the order (the view's edit state again);
    // `manterSelecao` ticks the same orders again.
    void recarregaNaOrdem(double idTabelaPcp, bool manterSelecao = false);

    EstadoBotaoFechar estadoFechar_ = EstadoBotaoFechar::Fechar;
    QString tipoCarregado_;  // :TIPO of the last reload
    int mudandoAba_ = 0;
    // Fields a planner card's look reads, resolved at each open.
    struct IndicesCartao {
        int mae = -1, liberado = -1, processado = -1, dataFechamento = -1, usuarioFechamento = -1, situacao = -1;
    } indices_;
};

}  // namespace pp

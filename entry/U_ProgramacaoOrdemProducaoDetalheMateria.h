#pragma once
// "Detalhes Matéria-Prima": one raw material (or leftover) row of an order,
// on the order form's raw material query: product, quantity, lot, origin and
// its costing method, goods receipt or slaughter date and lot, traceability,
// process and exceptions; and what hangs on the row and is written at once:
// its slaughter lots, weighing terminals and permitted origins. The order
// form owns the new row's values and the save checks.
#include <QVariant>

#include "framework/C_DetailGrid5.h"

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace pp {

class DataBindings;
class DataGridView;
class DatasetModel;
class LookupField;

class TF_ProgramacaoOrdemProducaoDetalheMateria : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheMateria(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMateria() override;

    // Opens a row of `materiaPrima` (the order form's raw material query,
    // positioned on the row `idOrdemProducao`) for a change; false when the
    // row is not there. `sobra`: leftover mode.
    bool abre(Dataset& materiaPrima, const QVariant& idOrdemProducao, bool sobra);

    // What the dialog reads from the order form.
    Dataset* Cabecalho = nullptr;     // the order header
    Dataset* Q_Parametros = nullptr;  // the company's planning parameters
    Dataset* Q_Linha = nullptr;       // the header's line
    Dataset* Q_Lote = nullptr;        // lot parameter lookup

    bool vSobra = false;           // set by the order form before every opening
    bool vProssuiProducao = false;  // the order has production (set at show)

    // The costing text of the row's origin; empty while no origin is read.
    QString valorizacaoCusto() const;
    // Puts the focus on the control of a field (after a refused save).
    void focaCampo(const QString& campo);

    Dataset* Q_DescricaoValorizacaoCusto;
    Dataset* Q_LoteAbate;
    Dataset* Q_Terminal;
    Dataset* Q_Procedencias;

    LookupField* lfProduto;
    QLineEdit* edtProduto;
    QToolButton* btnProduto;
    QLabel* txtProduto;
    QLineEdit* DBEdit1;  // QUANTIDADE
    QLabel* txtUnidadeMedida;
    LookupField* lfLote;
    QLineEdit* edtLote;  // NUMERO_LOTE_PRODUCAO
    QToolButton* b_lote;
    QLabel* txtLote;
    LookupField* lfProcedencia;
    QLineEdit* DBEdit2;  // ID_PROCEDENCIA
    QToolButton* b_procedencia;
    QLabel* DBText1;
    QLabel* txt_DescritivoValorizacaoCusto;
    QDateTimeEdit* AdrockDBDateTimeEdit4;  // DATA_ABATE
    QWidget* pnlLoteAbate;
    LookupField* lfLoteAbate;
    QLineEdit* DBEditLoteAbate;  // NUMERO_LOTE
    QToolButton* b_loteAbate;
    QLabel* DBTextLoteAbate;
    LookupField* lfLinhaProducaoAbate;
    QLineEdit* DBEditLinhaProducaoAbate;
    QToolButton* b_linhaProducaoAbate;
    QLabel* DBTextLinhaProducaoAbate;
    QWidget* pnlRecepcaoProduto;
    LookupField* lfRecepcao;
    QLineEdit* DBEdit6;  // ID_RECEPCAO_PRODUTO
    QToolButton* b_pesquisarecepcao;
    QLabel* DBText2;  // NOME_FORNECEDOR
    QLabel* DBTextPecuarista;
    QLineEdit* DBEdit3;  // PLACA
    QPlainTextEdit* DBMemo1;
    QLabel* lblSif;
    QLineEdit* edtSif;
    QLabel* lblTipoCertificado;
    QLineEdit* edtNumeroCertificado;
    LookupField* lfRastreamento;
    QLineEdit* edtRastreamento;
    QToolButton* btnRastreamento;
    QGroupBox* gbProdutoRastreado;
    QLabel* DBText3;
    QLabel* DBText4;
    QLabel* DBText7;
    QLabel* DBText5;
    QLabel* DBText6;
    QWidget* pnlProcesso;
    LookupField* lfProcesso;
    QLineEdit* edtProcesso;
    QToolButton* btnProcesso;
    QLabel* txtProcesso;
    QWidget* pnlPrincipal;  // the main container (locked by deboning weighings)

    QTabWidget* PGC_Procedencias;
    QWidget* tsExcecao;
    QGroupBox* gpbExcecao;
    QCheckBox* cbxSobra;
    QCheckBox* cbxIgnorar;
    QCheckBox* chkLeituraEtiqueta;
    QWidget* tsProcedencias;
    DataGridView* CXG_Procedencias;
    DatasetModel* CXG_ProcedenciasDBTableView;
    QPushButton* B_SelecionarTodos;
    QPushButton* B_DesmarcarTodos;
    QPushButton* B_Inverter;

    QTabWidget* pgLoteAbate;
    QWidget* tsLoteAbate;
    QLineEdit* edtLinhaAbate;
    QToolButton* btnLinhaAbate;
    QLabel* txtLinhaAbate;
    QPushButton* btnAdicionarLoteAbate;
    QPushButton* btnExcluiLoteAbate;
    DataGridView* cxGridLoteAbate;
    QWidget* tsTerminal;  // null once removed
    QPushButton* btnAdicionarTerminal;
    QPushButton* btnExcluirTerminal;
    DataGridView* cxGridTerminal;

    void FormShow() override;
    void B_NovoClick() override;

    void edtProdutoExit();
    void btnProdutoClick();
    void edtLoteExit();
    void b_loteClick();
    void DBEdit2Exit();
    void b_procedenciaClick();
    void limpaDataAbate();
    void habilitaRecepcao(bool certificadoDaRecepcao);
    void DBEdit6Exit();
    void b_pesquisarecepcaoClick();
    void edtRastreamentoExit();
    void btnRastreamentoClick();
    void DBEditLinhaProducaoAbateExit();
    void b_linhaProducaoAbateClick();
    void DBEditLoteAbateExit();
    void b_loteAbateClick();
    void edtLinhaAbateExit();
    void btnLinhaAbateClick();
    void btnAdicionarLoteAbateClick();
    void btnExcluiLoteAbateClick();
    void btnAdicionarTerminalClick();
    void btnExcluirTerminalClick();
    void procedenciaMarcada(int linha, bool marcada);
    void B_SelecionarTodosClick();
    void B_DesmarcarTodosClick();
    void B_InverterClick();
    void edtProcessoExit();
    void btnProcessoClick();
    void cbxSobraClick();

protected:
    bool FormKeyPress(QKeyEvent* event) override;

private:
    void criaCampos();
    void criaPaginasLote();
    void criaPaginasProcedencia();
    void vincula();
    QVariant cab(const char* campo) const;
    long long idOrdemProducao() const;
    bool editando() const;
    void setaCor(QWidget* w, bool habilitado);
    void habilita(QWidget* w, bool habilitado);
    void abreLista(Dataset* d);
    // The row being edited or inserted is saved first, its cache cleared so
    // that the next save updates it, and put back into edit.
    void gravaLinhaPendente();
    void marcaTodas(int alvo);  // 1, 0; -1 inverts
    QString tipoProcessoLinha() const;
    void limpaRastreado(bool limpaId);

    DataBindings* bindings_ = nullptr;
};

}  // namespace pp

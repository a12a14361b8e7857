#pragma once
// "Itens Ordem de Produção": adds or changes one item of a production order
// on the order form's items query: product, lot, process, quantity and unit,
// priority, situation, sales order or customer order, and on its tabs the
// label, validity, traceability, storage, destination, pallet and tare
// settings. The order form owns the row's defaults and save checks; the
// dialog checks fields as the user leaves them.
#include <QString>
#include <QVariant>
#include <functional>

#include "framework/C_DetailGrid5.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace pp {

class DataBindings;
class DataGridView;
class LookupField;

class TF_ProgramacaoOrdemProducaoDetalheItem : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheItem(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheItem() override;

    // Set by the order form: the header (the list's row), its line query and
    // its query of the order's items; called by "&Novo" before the new row.
    Dataset* Cabecalho = nullptr;
    Dataset* LinhaOrdem = nullptr;
    Dataset* ItensOrdem = nullptr;
    std::function<void()> aoNovo;
    // Also the order form's: its slaughter-plant mode and raw material (the
    // SIF of its current row locks the item's SIF).
    bool habilitadoUE = false;
    Dataset* MateriaPrima = nullptr;

    // ---- state --------------------------------------------------------------
    double vOldProduto = 0;
    double vOldSequencialPedido = 0;
    bool vDesabilitaTodosCamposParaEdicao = false;
    bool vAtivaCadProdutoSuprimento = false;

    // ---- queries ------------------------------------------------------------
    Dataset* Q_Produto;
    Dataset* Q_Parametros;
    Dataset* Q_Linha;
    Dataset* Q_Valida_Produto;
    Dataset* Q_Layout_Exp_OV;
    Dataset* Q_DataAbateLote;
    Dataset* Q_LinhaProducaoDestino;
    Dataset* Q_ProcessoDestino;
    Dataset* qryFichaTecnica;
    Dataset* Q_Processo;
    Dataset* Q_Unidade;

    // ---- top area -------------------------------------------------------------
    LookupField* lfProduto;
    QLineEdit* DBEdit4;  // CODIGO_PRODUTO
    QToolButton* b_produto;
    QLabel* DBText4;  // NOME_PRODUTO
    LookupField* lfOrdemVenda;
    QLabel* Label5;
    QLineEdit* DBEdit17;  // ID_ORDEM_VENDA
    QToolButton* b_contrato;
    QLabel* DBText6;  // DESCRICAO_ORDEM_VENDA
    LookupField* lfLote;
    QLineEdit* DBEdit1;  // NUMERO_LOTE
    QToolButton* b_lote;
    QLabel* DBText1;  // DESCRICAO_LOTE
    QGroupBox* DBRadioSituacao;
    QButtonGroup* situacoes;
    QWidget* pnlProcesso;
    LookupField* lfProcesso;
    QLineEdit* edtProcesso;  // ID_PROCESSO
    QToolButton* btnProcesso;
    QLabel* txtProcesso;  // DESCRICAO_PROCESSO
    QLabel* lblPrioridadeProducao;
    QLineEdit* edtPrioridadeProducao;
    QGroupBox* AdrockDBRadioGroup2;  // TIPO_UNIDADE_MEDIDA
    QButtonGroup* unidades;
    QLineEdit* DBEdit12;  // QUANTIDADE_PRODUZIR
    QWidget* pnlPedido;
    LookupField* lfPedido;
    QLineEdit* edtPedido;  // SEQUENCIAL_PEDIDO
    QToolButton* btnPedido;
    QLabel* txtPedido;  // RAZAO_SOCIAL_CLIENTE

    // ---- tabs -------------------------------------------------------------------
    QTabWidget* PageControl1;
    // "&Detalhes"
    QLabel* Label24;
    QLineEdit* DBEdit5;  // TOLERANCIA
    QLineEdit* edtContraMarca;
    QToolButton* btnContraMarca;
    QDateTimeEdit* AdrockDBDateTimeEdit1;  // DATA_PRODUCAO
    QCheckBox* DBCheckBox2;                // IMPRIME_DATA_PRODUCAO
    QDateTimeEdit* AdrockDBDateTimeEdit3;  // DATA_ETIQUETA
    QComboBox* DBComboBox1;                // FORMATO_DATA_ETIQUETA
    QCheckBox* DBCheckBox1;                // IMPRIME_VALIDADE
    QLabel* lblDiasValidade;
    QLineEdit* spnDiasValidade;  // DIAS_VALIDADE
    QLabel* lbNomeDataValidade;
    QLabel* lbDataValidade;
    QWidget* pnlDataAbate;
    QDateTimeEdit* AdrockDBDateTimeEdit4;  // DATA_ABATE
    QLineEdit* DBEdit18;                   // RASTREABILIDADE
    QCheckBox* cbIMPRIME_RASTREABILIDADE;
    QLineEdit* DBEdit20;  // SIF
    QLineEdit* DBEdit22;  // CODIGO_LOGISTICA
    QLineEdit* DBEdit21;  // REGISTRO_ROTULO
    QPlainTextEdit* DBMemo1;  // OBSERVACAO
    QWidget* PnlImprimeDataAbate;
    QCheckBox* DBCheckDataAbateProducao;
    // "&Parâmetros Adicionais"
    QLineEdit* DBEdit7;  // DIAS_CONGELAMENTO
    QGroupBox* AdrockDBRadioGroup3;  // SEXO
    QButtonGroup* sexos;
    QLineEdit* spnFatorRstDs;
    QGroupBox* grpLimites;
    QLineEdit* DBEdit9;
    QLineEdit* DBEdit10;
    QLineEdit* DBEdit14;
    QLineEdit* DBEdit15;
    LookupField* lfCamara;
    QLineEdit* DBEdit_Camara;
    LookupField* lfEndereco;
    QLineEdit* DBEdit_Endereco;
    QCheckBox* DBCheckEnderecar;
    QCheckBox* ckbGeraConsumoAutomaticoOutraOP;
    QComboBox* cmbLinhaProducaoDestino;
    QComboBox* cmbProcessoDestino;
    QGroupBox* grpbxPallet;
    QButtonGroup* unidadesPallet;
    QLineEdit* DBEdt_QtdeProduzidaPallet;
    QCheckBox* chkPalletDistinto;
    QCheckBox* DBchkEtiquetaPallet;
    QLabel* txtPrimaria;
    QLabel* txtSecundaria;
    QLabel* txtTerciaria;
    QGroupBox* GroupBoxModificarTara;
    QCheckBox* chkModificarTara;
    QLineEdit* DBEdit11;  // TARA_EMBALAGEM
    QLineEdit* DBEdit13;  // TARA_ORDEM_PRODUCAO
    // "&Layout Etiquetas": language and the six layouts
    LookupField* lfIdioma;
    LookupField* lfLayoutPadrao;
    LookupField* lfLayoutSecundario;
    LookupField* lfLayoutInterna;
    LookupField* lfLayoutInternaSec;
    LookupField* lfLayoutReprocesso;
    LookupField* lfLayoutPallet;
    QWidget* pnlEtiquetaReprocesso;
    // "&Ficha Técnica"
    QWidget* tbFichaTecnica;
    QLabel* lblFichaTecnica;  // the sheet's header: id, type, description, unit, factor
    QTabWidget* pgFichaTecnica;
    QTreeWidget* TreeList1;
    DataGridView* grdProcessos;
    DataGridView* grdUnidades;

    // ---- handlers -----------------------------------------------------------------
    void FormShow() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void DBEdit4Enter();
    void DBEdit4Exit();
    void b_produtoClick();
    void DBEdit1Exit();
    void b_loteClick();
    void edtProcessoExit();
    void btnProcessoClick();
    void DBEdit17Exit();
    void b_contratoClick();
    void edtPedidoEnter();
    void edtPedidoExit();
    void btnPedidoClick();
    void AdrockDBRadioGroup2Click();
    void DBEdit2Exit();
    void layoutExit(LookupField* campo);
    void AdrockDBDateTimeEdit4Exit();
    void DBEdit_CamaraExit();
    void DBEdit_EnderecoExit();
    void DBchkEtiquetaPalletClick();
    void cxDBRdUnidadePalletClick();
    void B_CamaraClick();
    void B_EnderecoClick();
    void btnContraMarcaClick();
    void ckbGeraConsumoAutomaticoOutraOPClick();
    void cmbLinhaProducaoDestinoCloseUp();
    void cbIMPRIME_RASTREABILIDADEClick();
    void DBCheckDataAbateProducaoClick();
    void chkModificarTaraClick();

    // What other lines already schedule of a customer order's product.
    double QuantidadeProduzirEncomenda(double SequencialPedido, double IdItemTabelaPcp, double SequencialProduto);
    // The traceability code from the slaughter date (asks before replacing
    // a code the user typed).
    void calculaRastreabilidade();
    void carregaFichaTecnica();
    void sugereQuantidadePallet(bool forca);
    void habilitaPallet(bool habilita);
    void configuraContraMarca();
    void bloqueiaCamposProduto();
    void sincronizaLayoutsProduto();
    void habilitaGeraConsumoAutomaticoOutraOP(bool status);
    void carregaDataAbateLote();
    void aplicaDataAbateMateriaPrima();
    void mostraValidade();
    // Product and lot fields with their searches (the order form's add and
    // modify open them).
    void habilitaCamposProduto(bool habilita);
    // Puts the focus on the editor of a field (after a refused save).
    void focaCampo(const QString& campo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaTopo(QWidget* pai);
    void criaAbas(QWidget* pai);
    void criaFichaTecnica();
    void conectaAbas();
    // Show steps of the tabs: the slaughter date and traceability locks, the
    // SIF lock, the reprocess panels, the front label a sales order fixes.
    void mostraAbas();
    void travaLayoutPorOrdemVenda();
    QVariant almoxarifadoProducao() const;
    void vincula();
    bool linhaEditando() const;
    bool linhaInserindo() const;
    QVariant valor(const QString& campo) const;
    void define(const QString& campo, const QVariant& v);
    QVariant cab(const char* campo) const;
    int empresaFiltro() const;
    void reabreProduto();
    void aplicaBloqueio();
    bool unidadeLivre() const;
    DataBindings* bindings_ = nullptr;
    QVariant camaraAnterior_;  // the chamber when its field was entered
};

}  // namespace pp

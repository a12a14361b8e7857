#pragma once
// The order form: one production order header edited in place on the list's
// query, with the tabs of what hangs on the order. The list opens it through
// the record detail form's entry methods and validates the header with the
// save rules of order/rules/cabecalho_ordem_rules; the rules that need no
// widget live in order/rules/ordem_form_rules.
#include <QDate>
#include <QList>
#include <array>
#include <memory>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

#include "framework/C_DetailGrid5.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace pp {

class DataBindings;
class DataGridView;
class DatasetModel;
class GroupedDatasetModel;
class GroupedGridView;
class LookupField;
class TF_ProgramacaoOrdemProducaoDetalheMateria;
class TF_ProgramacaoOrdemProducaoDetalheInsumos;
class TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte;
class TF_ProgramacaoOrdemProducaoDetalheItem;
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
class UpdateSql;

namespace ordem {
enum class Aba;
struct RegrasEstado;
}  // namespace ordem
namespace itens {
struct Cabecalho;
struct Item;
}  // namespace itens

class TF_ProgramacaoOrdemProducaoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhe(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalhe() override;

    // ---- state kept while the form is open ------------------------------------
    QString sql_item_pcp;         // the items query as designed
    QVariant vid_linha_producao;  // line seen at the last line change
    int v_versao_controle_estoque = 0;
    QVariant vFormaEntradaPadrao;
    QString situacao_anterior;  // SITUACAO read on show of a new header
    QString situacao_atual;     // SITUACAO as the list's post rules saw it
    bool habilitadoUE = false;
    bool alterou_Item = false;
    QVariant distribuiProducaoOrdemVenda;

    // ---- queries ------------------------------------------------------------------
    Dataset* Q_Linha;
    Dataset* Q_Parametros;
    Dataset* Q_ParametroMateriais;
    Dataset* Q_TurnoProducao;
    Dataset* Q_Status;
    Dataset* Q_EscalaAbate;
    Dataset* Q_TipoRetorno;
    Dataset* Q_TipoCusto;
    Dataset* Q_EspecieEmbalagem;
    Dataset* Q_ItemTabelaPCP;
    Dataset* Q_MateriaPrima;
    Dataset* Q_MateriaPrimaManual;
    Dataset* Q_Insumos;
    Dataset* Q_TabelaPcpEncerramento;
    Dataset* Q_Encerramento;
    Dataset* Q_Remessa;
    Dataset* Q_Retorno;
    Dataset* Q_MixCorte;
    // The lot parameter of a row being entered (items, raw material): company,
    // number, lot operation and leftover flag (order/rules/lote_ordem_rules).
    Dataset* Q_Lote;

    // ---- header -----------------------------------------------------------------------
    QWidget* Panel_Cabecalho;
    // The code / search / description rows; the system's names below are
    // their parts.
    LookupField* lfLinha;
    LookupField* lfFamilia;
    LookupField* lfRecepcao;
    LookupField* lfEntidadeTerceira;
    QLabel* DBText4;                   // ID_TABELA_PCP
    QLabel* DBText6;                   // DATA_ABERTURA
    QDateEdit* AdrockDBDateTimeEdit1;  // DATA_PROGRAMACAO
    QLineEdit* DBEdit6;                // ID_LINHA_PRODUCAO
    QToolButton* b_linha;
    QLabel* DBText8;     // DESCRICAO_LINHA
    QLineEdit* DBEdit1;  // CODIGO_FAMILIA
    QToolButton* b_familia;
    QLabel* DBText1;     // DESCRICAO_FAMILIA
    QLineEdit* DBEdit4;  // DESCRICAO
    QLabel* lblPrioridade;
    QLineEdit* DBEdit5;          // PRIORIDADE
    QGroupBox* cxDBRadioGroup1;  // OPERACAO, rebuilt on show
    QButtonGroup* operacoes;
    QLabel* lblJustificativa;
    QPlainTextEdit* DBMemo1;  // JUSTIFICATIVA_REPROCESSO
    QLabel* DBText7;          // SITUACAO_TABELA_PCP
    QLabel* lblCor;
    QLabel* dbtEncerramento;  // Q_Status
    QLabel* dbtFechamento;
    QLabel* dbtUserFechamento;
    QWidget* pnlTurno;
    QCheckBox* chkTurno[4];  // chkTurno1..chkTurno4
    QWidget* pnlLoteAbate;
    QCheckBox* DBCheckBoxObrigatorioLoteAbate;
    QWidget* pnlRecepcao;
    QLineEdit* DBEditRecepcaoProdiuto;  // ID_RECEPCAO_PRODUTO
    QToolButton* b_pesquisarecepcao;
    QLabel* DBTextRecepcaoProdutos;  // NOME_FORNECEDOR
    QLineEdit* edtEntidadeTerceira;  // CODIGO_ENTIDADE_TERC
    QToolButton* btnEntidadeTerceira;
    QLabel* txtEntidadeTerceira;  // NOME_FANTASIA

    // ---- toolbar (besides B_Novo, B_Grava, B_Sair) -------------------------------------
    QFrame* Divisor;
    QToolButton* B_Pausar;  // hidden, never shown
    QToolButton* B_Fechar;
    QToolButton* b_encerrarOpTendal;
    QToolButton* B_LiberarProgramacao;
    QToolButton* B_Rastrear;  // "Rastrear" (U_ProgramacaoOrdemProducaoDetalhe_rastreio.cpp)

    // ---- tabs ---------------------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget* TabMixCorte;
    QWidget* TabItensProduzir;
    QWidget* TabMateriaPrima;
    QWidget* TabEscalaAbate;
    QWidget* tbInsumos;
    QWidget* tbOutrosInsumosConjunto;
    QWidget* tbFechamento;
    QWidget* tb_BeneficiamentoEx;
    QWidget* TabSobra;
    QGroupBox* gbMateriaPrimaManual;
    QWidget* pnlEncerramentoInsumos;
    QWidget* pnlEncerramentoInsumosConjunta;
    QPushButton* b_EncerrarFechamento;  // closing tab's end / reactivate
    QPushButton* SpeedButton2;          // closing tab's "Consumo Insumos"
    GroupedGridView* cxGridItens;  // grouped by process on lines with stages
    DatasetModel* cxGridItensDBTableView1;
    GroupedDatasetModel* cxGridItensAgrupado;
    GroupedGridView* cxGridMateriaPrima;  // grouped by process on lines with stages
    DatasetModel* cxGridMateriaPrimaDBTableView1;
    DataGridView* cxGridInsumos;
    DatasetModel* cxGridInsumosDBTableView1;
    GroupedGridView* cxGridFechamento;  // manual closing, grouped by process on lines with stages
    DatasetModel* cxGridFechamentoDBTableView1;

    // ---- inputs (U_ProgramacaoOrdemProducaoDetalhe_insumos.cpp) ----------------------------
    UpdateSql* upd_Insumos;
    DataGridView* cxGridInsumosConjunto;
    DatasetModel* cxGridInsumosConjuntoDBTableView1;
    QComboBox* cmbSituacaoParcial;           // closures, "<Todos>" = 0
    QComboBox* cmbEncerramentoProdConjunta;  // the same on the joint production tab
    QLabel* lblMensagemInsumos;              // inputs that cannot be computed
    QLabel* lblMensagemInsumosConjunta;
    QWidget* pnlBotoesInsumos;  // add / delete / refresh
    QWidget* pnlBotoesInsumosConjunta;
    QPushButton* b_adicionarInsumo;
    QPushButton* b_excluirInsumo;
    QPushButton* b_AtualizaInsumos;
    QPushButton* btnAddInsumosProdConjunta;
    QPushButton* btnExcluirInsumosProdConjunta;
    QPushButton* btnAtualizarInsumosProdConjunta;
    QAction* AdicionaInsumo1;  // pop-up "Adiciona"
    QAction* ExcluiInsumo1;    // pop-up "Exclui"
    TF_ProgramacaoOrdemProducaoDetalheInsumos* F_Insumos;

    // Recomputes the inputs from the technical sheets (`encerrando` 1 when
    // production ends) and lists them again.
    void atualizaInsumos(int encerrando);
    void b_adicionarInsumoClick();
    void b_excluirInsumoClick();
    void b_AtualizaInsumosClick();
    void cmbSituacaoParcialExit(QComboBox* combo);
    bool verificaProdutoExisteFicha(const QVariant& sequencialProduto, long long idFicha);
    bool verificaMaterialExisteFicha(const QVariant& sequencialProduto, long long idFicha,
                                     const QVariant& codigoMaterial);
    void Q_InsumosAfterInsert();
    void Q_InsumosBeforePost();
    void Q_InsumosAfterPost();

    // ---- items (U_ProgramacaoOrdemProducaoDetalhe_itens.cpp) --------------------------------
    UpdateSql* Upd_ItemTabelaPCP;
    Dataset* Q_Verifica_Item;
    QPushButton* b_addItem;
    QPushButton* b_modificaItem;
    QPushButton* b_excluiItem;
    QPushButton* btnSelecionarTodosItens;
    QPushButton* btnLimparSelecaoItens;
    QPushButton* btnInverterSelecaoItens;
    QAction* AdicionaItem1;  // pop-up and menu "Adiciona", "Modifica", "Exclui"
    QAction* ModificaItem1;
    QAction* ExcluiItem1;
    TF_ProgramacaoOrdemProducaoDetalheItem* F_ProgramacaoOrdemProducaoDetalheItem;
    QString sender_insert;  // "b_addItem" while an item may be inserted
    bool inserindo = false;
    QVariant quantidade_anterior;
    QVariant Registro_Rotulo_Anterior;
    QVariant vIdOrdemVenda;
    QVariant vEmpresaOrdemVenda;

    void b_addItemClick();
    void b_modificaItemClick();
    void b_excluiItemClick();
    void Q_ItemTabelaPCPAfterInsert();
    void Q_ItemTabelaPCPBeforeEdit();
    void Q_ItemTabelaPCPBeforePost();
    void Q_ItemTabelaPCPAfterPost();
    void AtualizaValoresItem();
    int geraPrioridadeProducao(const QVariant& sequencialProduto, const QVariant& idItem, const QVariant& ordem);
    // The header as the item rules read it.
    itens::Cabecalho cabecalhoItens() const;
    // The items listed again, on the same row when it still exists.
    void abreItens();

    // ---- manual weighings (U_ProgramacaoOrdemProducaoDetalhe_materia_manual.cpp) ---------
    UpdateSql* Upd_MateriaPrimaManual;
    DataGridView* cxGridMateriaPrimaManual;
    DatasetModel* cxGridMateriaPrimaManualDBTableView1;
    QPushButton* btnAdicionaMateriaPrimaManual;
    QPushButton* btnExcluiMateriaPrimaManual;
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* F_MateriaPrimaManual;
    void btnAdicionaMateriaPrimaManualClick();
    void btnExcluiMateriaPrimaManualClick();
    void Q_MateriaPrimaManualAfterInsert();
    void Q_MateriaPrimaManualBeforePost();

    // ---- external processing (U_ProgramacaoOrdemProducaoDetalhe_beneficiamento.cpp) -------
    Dataset* Q_RemessaItens;
    Dataset* Q_RetornoItens;
    UpdateSql* upd_Remessa;
    UpdateSql* upd_Retorno;
    UpdateSql* upd_RetornoItens;
    DataGridView* cxGridRemessa;  // notes, with their item lines below when expanded
    DatasetModel* cxGridRemessaDBTableView1;
    DataGridView* cxGridRemessaItens;
    DatasetModel* cxGridRemessaItensDBTableView1;
    DataGridView* cxGridRetorno;
    DatasetModel* cxGridRetornoDBTableView1;
    DataGridView* cxGridRetornoItens;
    DatasetModel* cxGridRetornoItensDBTableView1;
    QToolButton* btnExpandeRemessa;  // shows / hides the item lines of the focused note
    QToolButton* btnExpandeRetorno;
    QToolButton* btnDocumentoRemessa;  // "Documento" search of the focused row
    QToolButton* btnDocumentoRetorno;
    QPushButton* btnIncluiRemessa;  // "Inclui Item"
    QPushButton* btnExcluiRemessa;  // "Exclui Item"
    QPushButton* btnIncluiRetorno;
    QPushButton* btnExcluiRetorno;
    void btnIncluiRemessaClick();
    void btnExcluiRemessaClick();
    void btnDocumentoRemessaClick();
    void btnIncluiRetornoClick();
    void btnExcluiRetornoClick();
    void btnDocumentoRetornoClick();
    void Q_RemessaAfterOpen();
    void Q_RemessaNewRecord();
    void Q_RemessaBeforePost();
    void Q_RemessaAfterPost();
    void Q_RetornoAfterOpen();
    void Q_RetornoNewRecord();
    void Q_RetornoBeforePost();
    void Q_RetornoAfterPost();  // also after a delete
    // The party code and its search are locked once a remittance exists.
    void aplicaTravaEntidade();
    // Both link queries (and their item lines) for the order and its company.
    void abreBeneficiamento();

    // ---- labels and box tare of the selected items (..._etiqueta.cpp, ..._tara.cpp) --------
    QWidget* pnlBotoesEtiquetaTara;
    QPushButton* b_imprime_etiqueta;  // "Imprime Etiqueta de Identificação"
    QPushButton* btnAlterarTara;      // "Alterar Tara da Caixa"
    // A label for each selected item, in selection order; a refusal stops.
    void b_imprime_etiquetaClick();
    // One product's label; false when it was refused (the message was shown).
    bool ImprimeEtiqueta(const QVariant& codigoProduto);
    void btnAlterarTaraClick();
    // ---- cut mix (U_ProgramacaoOrdemProducaoDetalhe_mix_corte.cpp) ------------------------
    UpdateSql* Upd_MixCorte;
    DataGridView* cxGridMixCorte;
    DatasetModel* cxGridMixCorteDBTableView1;
    QPushButton* SpeedButton4;  // "Inclui Mix Corte"
    QPushButton* SpeedButton6;  // "Exclui Mix Corte"
    void SpeedButton4Click();
    void SpeedButton6Click();
    void Q_MixCorteAfterInsert();
    void Q_MixCorteBeforePost();
    // After a post and after a delete: stored, items and raw material
    // derived and committed together, then both listed again.
    void Q_MixCorteAfterPost();
    void reabreMixCorte();
    // ---- ending, closing and the closing tab (U_ProgramacaoOrdemProducaoDetalhe_encerramento.cpp)
    Dataset* Q_FechamentoAutomatico;
    Dataset* Q_FechamentoManual;
    Dataset* Q_PesadaSaidaDesossa;
    Dataset* Q_MPConsumida;
    UpdateSql* updFechamentoManual;
    QGroupBox* gbFechamentoManual;
    QGroupBox* gbFechamentoAutomatico;
    QGroupBox* gbMPConsumida;
    QTabWidget* pgFechamento;  // "Itens Produzidos" / "Matéria-Prima Consumida"
    GroupedDatasetModel* cxGridFechamentoAgrupado;
    GroupedGridView* cxGridFechamentoAutomatico;
    DatasetModel* cxGridFechamentoAutomaticoDBTableView1;
    GroupedDatasetModel* cxGridFechamentoAutomaticoAgrupado;
    GroupedGridView* cxGridMPConsumida;
    DatasetModel* cxGridMPConsumidaDBTableView1;
    GroupedDatasetModel* cxGridMPConsumidaAgrupado;
    // "&Encerrar Produção" / "&Reativar Produção" of the closing tab and of
    // the toolbar.
    void b_EncerrarFechamentoClick();
    void b_encerrarOpTendalClick();
    // Ends or reactivates this order (`dataEncerrar`: the closing dialog's
    // date on lines that close in parts); false when refused.
    bool encerrarReabrirOP(const QDate& dataEncerrar = QDate());
    // A partial closure of this order; false when refused (shown).
    bool inserirEncerramentoParcial(const QString& tipo, const QDate& data);
    // Deletes a closure of this order (Q_EncerramentoBeforeDelete's rules).
    bool excluiEncerramento(double idEncerramento);
    void reabreEncerramentos();
    // "&Fechar" / "&Reabrir" (also partial).
    void B_FecharClick();
    // The closing tab's four queries and its layout.
    void abreFechamento();
    // Which of its groups show, their grouping by process and the shift column.
    void aplicaLayoutFechamento();
    void Q_FechamentoManualBeforePost();
    // ---- planned against actual yield (U_ProgramacaoOrdemProducaoDetalhe_rendimento.cpp) ----
    QWidget* tbRendimento = nullptr;  // "Rendimento": deboning, offal and hanging-carcass lines
    QLabel* lblRendimentoEntrada = nullptr;
    QLabel* lblRendimentoSaida = nullptr;
    QLabel* lblRendimentoPercentual = nullptr;
    QLabel* lblRendimentoEsperado = nullptr;
    QLabel* lblRendimentoVariacao = nullptr;
    QLabel* lblRendimentoPerda = nullptr;
    QLabel* lblRendimentoTolerancia = nullptr;
    QTableWidget* grdRendimentoItens = nullptr;
    // The order's yield as stored (one statement).
    void abreRendimento();
    // ---- raw material and leftovers (U_ProgramacaoOrdemProducaoDetalhe_materia_prima.cpp) --------
    UpdateSql* Upd_MateriaPrima;
    GroupedDatasetModel* cxGridMateriaPrimaAgrupado;
    GroupedGridView* cxGridSobra;
    DatasetModel* cxGridSobraDBTableView1;
    GroupedDatasetModel* cxGridSobraAgrupado;
    QPushButton* b_addMateria;
    QPushButton* b_modificaMateria;
    QPushButton* b_excluiMateria;
    QPushButton* b_AtualizaMateriaPrima;  // "&Atualizar Matéria-Prima"
    QPushButton* btnAdicionaSobra;
    QPushButton* btnAlteraSobra;
    QPushButton* btnExcluiSobra;
    TF_ProgramacaoOrdemProducaoDetalheMateria* F_Materia;
    // `sobra`: the action came from the leftovers tab.
    void b_addMateriaClick(bool sobra = false);
    void b_modificaMateriaClick(bool sobra = false);
    void b_excluiMateriaClick(bool sobra = false);
    void b_AtualizaMateriaPrimaClick();
    // Opens a raw material row (not a leftover) of this order in the raw
    // material dialog for a change, as its modify button does (the items tab
    // sends the user there when a row lacks its slaughter lot).
    void abreMateriaPrima(const QVariant& idOrdemProducao);
    void Q_MateriaPrimaBeforeInsert();
    void Q_MateriaPrimaAfterInsert();
    void Q_MateriaPrimaBeforePost();
    void Q_MateriaPrimaBeforeDelete();

    // ---- handlers ---------------------------------------------------------------------------
    void FormShow() override;
    void B_GravaClick() override;
    void B_SairClick() override;

    void DBEdit6Exit();                 // line
    void DBEdit1Exit();                 // family
    void AdrockDBDateTimeEdit1Exit();   // programming date
    void DBEditRecepcaoProdiutoExit();  // product reception
    void edtEntidadeTerceiraExit();     // third party
    void cxDBRadioGroup1Exit();         // operation
    void b_linhaClick();
    void b_familiaClick();
    void b_pesquisarecepcaoClick();
    void btnEntidadeTerceiraClick();
    void chkTurnoClick(int turno);  // 1..4
    void DBCheckBoxObrigatorioLoteAbateClick();
    void PageControl1Change();
    // Input consumption of this order; the header takes the stored
    // finalisation afterwards.
    void SpeedButton2Click();

    // The raw material and slaughter schedule tabs' own rules (the date exit
    // runs only these: the tab in front stays).
    void HabilitaTabMateriaPrima();
    void HabilitaTabEscala();
    // Handlers that change the header ask this first: the base form's
    // "may modify" and the order's state (not ended, released or cancelled).
    bool podeAlterarCabecalho() const;
    void VerificaSituacao();
    void VerificaReprocesso();
    // "&Liberar OP" / "&Desfazer Liberação": releases the order for
    // production or undoes its release, as LIBERADO stands.
    void B_LiberarProgramacaoClick();
    // "Rastrear": the trace window on this order.
    void B_RastrearClick();
    // Tab visibility, order and the active tab for the header as it stands.
    void OrdenaAbas();

    // Saves the header with the history rows of the values it changed, in
    // one transaction.
    void Grava() override;
    QWidget* tbHistorico = nullptr;
    QTableWidget* gradeHistorico = nullptr;

    // Saves the header and puts it back into edit, so that a first item,
    // raw material or input line has an order to hang on.
    void GravaCabecalho();

    // A command of a tab (later screens add theirs) enabled by the order's
    // state: `comandos` is a combination of ordem::Comando.
    void registraComando(QWidget* comando, int comandos);

    // The tabs shown, left to right, and the active one (for callers that
    // place things by tab).
    QList<QWidget*> abasVisiveis() const;
    QWidget* abaAtiva() const;

    // What the list's save rules and state tell the open form.
    void registraSituacaoAtual(const QString& situacao);
    void permiteEscolherOperacao(bool permite);
    // The line cannot change while an order is being edited.
    void travaLinha(bool trava);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void criaCabecalho(QVBoxLayout* layout);
    QLabel* rotulo(const QString& texto);
    LookupField* novaPesquisa(QWidget* pai, const std::array<const char*, 3>& nomes);
    void criaLinhaPesquisa(QGridLayout* grade, int linha, const QString& legenda, LookupField*& campo,
                           const std::array<const char*, 3>& nomes);
    void criaLinhaNumero(QGridLayout* grade, int linha);
    void criaLinhaDescricao(QGridLayout* grade, int linha);
    void criaLinhaOperacao(QGridLayout* grade, int linha);
    void criaLinhaJustificativa(QGridLayout* grade, int linha);
    void criaLinhaEncerramento(QGridLayout* grade, int linha);
    void criaLinhaTurnos(QGridLayout* grade, int linha);
    void criaLinhaRecepcao(QGridLayout* grade, int linha);
    void criaAbas(QVBoxLayout* layout);
    QWidget* novaPagina(const char* nome, const QString& legenda);
    DataGridView* novaGrade(QWidget* aba, Dataset* ds, DatasetModel*& modelo);
    void novaGradeSomenteLeitura(QWidget* aba, Dataset* ds);
    void criaAbaMixCorte();
    void criaMixCorte();
    void criaAbaItens();
    void criaBotoesEtiquetaTara();
    // ID_ITEM_TABELA_PCP (or another field) of the items marked in the grid, in marking order.
    QList<QVariant> itensSelecionados(const QString& campo) const;
    void criaAbaMateriaPrima();
    void criaAbaEscalaAbate();
    void criaAbasInsumos();
    void criaInsumos();
    QWidget* criaPainelInsumos(QWidget* aba, QComboBox*& combo, QLabel*& mensagem, QWidget*& botoes,
                               const std::array<const char*, 3>& nomes, std::array<QPushButton*, 3>& criados);
    void configuraGradeInsumos(DatasetModel* modelo);
    bool abaInsumosAtiva() const;
    long long ordemAtual() const;
    // Lists the closures again (combos back on "<Todos>") and the inputs.
    void abreInsumos(bool encerramentos);
    void reabreInsumos();
    void mostraGradeInsumos(bool mostra, const QString& mensagem);
    void criaItens();
    void configuraGradeItens();
    void agrupaItens();
    void ordemVendaCelulaPesquisa();
    void ordemVendaCelulaEscrita();
    void turnoCelula(int turno);
    void gravaItemDaGrade();
    bool verificaPrecondicaoItem();
    bool itemPeloDialogo_ = false;  // the item dialog saves the row itself
    void criaMateriaPrimaManual();
    void criaMateriaPrima();
    void criaSobras();
    GroupedGridView* criaGradeMateriaPrima(QWidget* aba, const char* nome, DatasetModel*& modelo,
                                           GroupedDatasetModel*& agrupado);
    void aplicaMateriaPrima();  // grouping, unit column, the generate button
    void reabreMateriaPrima();
    void preparaDialogoMateria(bool sobra);
    void abreMateriaPrimaManual();
    void criaAbaFechamento();
    void criaFechamento();
    // The header as stored again, after a command changed the order.
    void releCabecalho();
    void criaAbaBeneficiamento();
    QWidget* criaGrupoBeneficiamento(const QString& titulo, Dataset* dsNotas, Dataset* dsItens, DataGridView*& notas, DatasetModel*& modeloNotas,
                                     DataGridView*& itens, DatasetModel*& modeloItens, QToolButton*& expande,
                                     QToolButton*& documento, QPushButton*& inclui, QPushButton*& exclui);
    void mostraItensNota(DataGridView* itens, Dataset* notas, const char* campoNota, bool expandido);
    void postaPendenteBeneficiamento(Dataset* d, bool voltaEdicao);
    void criaAbaSobras();
    // The read-only "Histórico" tab (U_ProgramacaoOrdemProducaoDetalhe_historico):
    // made with the other tabs, shown after the visible ones from `posicao`,
    // read each time it comes to the front.
    void criaAbaHistorico();
    void mostraAbaHistorico(int posicao);
    void abreHistorico();
    void criaAbaRendimento();
    void aplicaAbaRendimento();  // shown for lines with a yield
    void aplicaBotaoFechar();
    void criaToolbar();
    void criaRastreio();
    void conectaComandos();
    void criaDatasets();
    void vincula();
    void reconstroiOperacoes();
    void abreQuery(Dataset* q, const QList<QPair<QString, QVariant>>& params);
    void abreLinha();
    void aplicaAbas();
    void aplicaEscala();
    void aplicaEstado();
    void aplicaTurnos();
    void regraLoteAbate();
    void aplicaCorSituacao();
    void aplicaLiberacao();
    void organizaToolbar();
    void setaValor(const QString& campo, const QVariant& valor);
    QString texto(const QString& campo) const;
    bool cabecalhoEditando() const;
    bool cabecalhoInserindo() const;
    QWidget* pagina(ordem::Aba aba) const;
    void fechaPendentes();

    DataBindings* bindings_ = nullptr;
    QList<QPair<QPointer<QWidget>, int>> comandos_;
    bool bloqueioMixCorte_ = false;
    bool ordemEditavel_ = true;  // the order's state lets it be changed
    bool salvouAoFechar_ = false;
    bool insumoPeloDialogo_ = false;  // the inputs dialog saves the row itself
    // The slaughter data a raw material row passes on to the items, written
    // in that row's save once every check passed.
    struct ItensPendentes;
    std::shared_ptr<ItensPendentes> itensPendentes_;
};

}  // namespace pp

#pragma once
// Statements of an order's raw material and leftovers (NORDA_PCP.ORDEM_PRODUCAO)
// and of what hangs on a raw material row: slaughter lots, terminals and
// permitted origins. Values are always bound; order, row and code numbers
// are cast on the server so that the key indexes serve.

namespace pp::materia_prima_sql {

// ---- the tab's dataset and its update object ----------------------------------
// Q_MateriaPrima: the rows of an order with coalesce(SOBRA,0) = :SOBRA, every
// stored column and the descriptions the grids and the dialog show, ordered
// by the process's sequence on the order's line.
extern const char* const MateriaPrima;
extern const char* const Insere;
extern const char* const Altera;
extern const char* const Exclui;

// ---- checks before a row is saved ------------------------------------------------
extern const char* const PesagensDesossa;       // :ID_ORDEM_PRODUCAO
extern const char* const LotesDaMateriaPrima;   // :ID_ORDEM_PRODUCAO
extern const char* const ItemPorId;             // :ID_ITEM_TABELA_PCP (produced quantity, sif)
extern const char* const DataAbateItens;        // Q_DataAbateItem: :ID_TABELA_PCP
extern const char* const DestinoExigeDataAbate; // :ID_TABELA_PCP
extern const char* const AtualizaItensAbate;    // :ID_TABELA_PCP, :DATA_ABATE, :SIF, :RASTREABILIDADE
extern const char* const LoteAbatePorNumero;    // :NUMERO_LOTE, :DATA_ABATE, :ID_LINHA_PRODUCAO_ABATE
extern const char* const ProdutoPorCodigo;      // :CODIGO_PRODUTO
extern const char* const ProdutoRepetido;       // :ID_TABELA_PCP, :ID_ORDEM_PRODUCAO, :SEQUENCIAL_PRODUTO, ...
extern const char* const LinhaEmpresa;          // :ID_LINHA_PRODUCAO (dias_limite_data_abate, sif)
extern const char* const OutraRecepcao;         // :ID_TABELA_PCP, :ID_ORDEM_PRODUCAO, :ID_RECEPCAO_PRODUTO
extern const char* const RecepcaoDaEmpresa;     // :ID_RECEPCAO_PRODUTO, :CODIGO_EMPRESA
extern const char* const RecepcaoRastreabilidade;  // :ID_RECEPCAO_PRODUTO
extern const char* const SaldoRastreado;        // :ID_RECEPCAO_ITEM_RASTREADO
extern const char* const OutroRastreado;        // :ID_TABELA_PCP, :ID_ORDEM_PRODUCAO, :ID_RECEPCAO_ITEM_RASTREADO
extern const char* const RastreadoDaRecepcao;   // :ID_RECEPCAO_ITEM_RASTREADO, :ID_RECEPCAO_PRODUTO
extern const char* const FamiliaDescricao;      // :ID_FAMILIA

// ---- new rows, delete, generating from the sheets -----------------------------------
extern const char* const MateriaPrimasDaOrdem;  // :ID_TABELA_PCP (raw material rows, not leftovers)
extern const char* const SifPrimeiraMateriaPrima;  // :ID_TABELA_PCP
extern const char* const ProdutosSemFichaTecnica;  // :ID_TABELA_PCP
extern const char* const CalculaFichaTecnica;      // :ID_TABELA_PCP
extern const char* const TerminaisDaMateriaPrima;  // :ID_ORDEM_PRODUCAO

// ---- the dialog ------------------------------------------------------------------------
extern const char* const DescricaoValorizacaoCusto;  // Q_DescricaoValorizacaoCusto: :ID_PROCEDENCIA
extern const char* const LoteAbate;                  // Q_LoteAbate: :ID_ORDEM_PRODUCAO
extern const char* const Terminal;                   // Q_Terminal: :ID_ORDEM_PRODUCAO
extern const char* const Procedencias;               // Q_Procedencias: :ID_ORDEM_PRODUCAO
extern const char* const InsereLote;        // :ID_ORDEM_PRODUCAO, :ID_LINHA_PRODUCAO_ABATE, :ID_LOTE_ABATE
extern const char* const ExcluiLote;        // :ID_ORDEM_PRODUCAO_LOTE, :ID_ORDEM_PRODUCAO
extern const char* const LoteEmEtiqueta;    // :ID_LOTE_ABATE, :ID_TABELA_PCP
extern const char* const InsereTerminal;    // :ID_ORDEM_PRODUCAO, :ID_PARAMETRO_BALANCA
extern const char* const ExcluiTerminal;    // :ID_ORDEM_PRODUCAO_TERMINAL, :ID_ORDEM_PRODUCAO
extern const char* const InsereProcedencia; // :ID_ORDEM_PRODUCAO, :ID_DESTINO_ABATE
extern const char* const ExcluiProcedencia; // :ID_ORDEM_PRODUCAO_PROCEDENCIA, :ID_ORDEM_PRODUCAO
extern const char* const ProcessoTipoLinha; // :ID_LINHA_PRODUCAO

extern const char* const ProdutosLinhaT;       // product list, lines of type 'T'
extern const char* const ProdutosFamilia;      // product list, other lines
extern const char* const PesquisaProcedencias;
extern const char* const ProcedenciaPorId;     // :ID_PROCEDENCIA
extern const char* const PesquisaRecepcoes;    // :CODIGO_EMPRESA
extern const char* const RecepcaoDaOrdem;      // :ID_RECEPCAO_PRODUTO, :CODIGO_EMPRESA
extern const char* const PesquisaRastreados;   // :ID_RECEPCAO_PRODUTO, :CODIGO_PRODUTO
extern const char* const RastreadoPorId;       // :ID_RECEPCAO_ITEM_RASTREADO, :ID_RECEPCAO_PRODUTO, :CODIGO_PRODUTO
extern const char* const PesquisaLinhasAbate;
extern const char* const LinhaAbatePorId;      // :ID_LINHA_PRODUCAO
extern const char* const PesquisaLotesAbate;   // :DATA_ABATE, :ID_LINHA_PRODUCAO_ABATE
extern const char* const LoteAbateDescricao;   // :DATA_ABATE, :NUMERO_LOTE, :ID_LINHA_PRODUCAO_ABATE
extern const char* const PesquisaLotesAnexar;  // :DATA_ABATE, :ID_LINHA_PRODUCAO_ABATE, :ID_ORDEM_PRODUCAO
extern const char* const PesquisaTerminais;    // :ID_ORDEM_PRODUCAO
extern const char* const ProducaoDaOrdem;      // :ID_TABELA_PCP

}  // namespace pp::materia_prima_sql

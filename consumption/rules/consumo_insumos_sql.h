#pragma once
// Statements of the input consumption: the search of ended orders, the
// inputs of one order or closure with their update, the checks of warehouse,
// cost object and ledger account, and the finalisation writes.

namespace pp::consumo_insumos_sql {

// Lines with input control of the user, the current company's first, then
// "< Todas > " (id 0).
extern const char* const Linha;
// Ended orders (and their closures) of a line (0: all) whose closing date
// falls in :DATA_INICIO .. :DATA_FINAL (whole days), by :SITUACAO P/F/T.
extern const char* const OrdemProducao;

// What the detail works from: the order, its line and the closure asked for.
extern const char* const Contexto;
// The order and the closure locked for a finalisation or a reopening.
extern const char* const TravaOrdem;
extern const char* const TravaEncerramento;

// The requisitioned inputs of an order (of one closure when given) and the
// update of one of them.
extern const char* const Insumos;
extern const char* const InsumosModifica;

// Typed values.
extern const char* const Almoxarifado;
extern const char* const ObjetoCusto;
extern const char* const PesquisaAlmoxarifados;  // %1: company code
extern const char* const PesquisaObjetosUsuario;
extern const char* const PesquisaObjetosConta;  // %1: account code
extern const char* const ContaContabil;

// Finalisation checks and writes.
extern const char* const DataEncerramentoMaisAntiga;
extern const char* const Contabilizar;
extern const char* const ConsumoSubstitutos;
extern const char* const ContaDaEmpresa;
extern const char* const ObjetoCustoPermitido;
extern const char* const GravaRastreados;
extern const char* const FinalizaOrdem;
extern const char* const FinalizaEncerramento;
extern const char* const ReabreOrdem;
extern const char* const ReabreEncerramento;

// The callers' view of an order: ended, shut, its latest closure.
extern const char* const SituacaoOrdem;
extern const char* const DataFinalizacaoConsumo;

}  // namespace pp::consumo_insumos_sql

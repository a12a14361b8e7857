#pragma once
// Statements of the order form (header lookups, small read-only queries
// and the basic selects of the tab datasets).

namespace pp::ordem_form_sql {

extern const char* const Linha;
extern const char* const Parametros;
extern const char* const ParametroMateriais;
extern const char* const TurnoProducao;
extern const char* const Status;
extern const char* const EscalaAbate;
extern const char* const HabilitadoUE;

extern const char* const ItemTabelaPcp;
extern const char* const MateriaPrima;
extern const char* const Encerramento;

extern const char* const TipoRetorno;
extern const char* const TipoCusto;
extern const char* const EspecieEmbalagem;

// Header exits and searches.
extern const char* const LinhaDoUsuario;
extern const char* const FamiliaPorCodigo;
extern const char* const PesquisaLinhas;
extern const char* const PesquisaFamilias;
extern const char* const ItensDaOrdem;
extern const char* const PesquisaRecepcoes;
extern const char* const PesquisaEntidades;
extern const char* const LotesEntradaDaOrdem;

// Shift n of the order's items and raw material, one statement per table;
// the column comes from the code (turno1..turno4), the value is bound.
extern const char* const TurnoItens[4];
extern const char* const TurnoMateriaPrima[4];

}  // namespace pp::ordem_form_sql

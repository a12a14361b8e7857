#pragma once
// The yield listing "Rendimento por Linha": per production line and
// programming day, the orders with weighings of deboning, offal and
// hanging-carcass lines the user may use (active lines of the permitted
// companies): raw material in, products out, yield, expected yield
// (weighted by raw material in) and variance.

namespace pp::rendimento_linha_sql {

// :DATA_INICIO, :DATA_FINAL (days, both included).
extern const char* const RendimentoLinha;

}  // namespace pp::rendimento_linha_sql

#pragma once
// Statements of the identification labels.

namespace pp::etiqueta_sql {

// The company's identification layout (:codigo_empresa).
extern const char* const Layout;
// The layout when active, with its stored query (:id_layout).
extern const char* const Arquivos;
// Its fields by record and field order (:id_layout_exp).
extern const char* const Campos;

}  // namespace pp::etiqueta_sql

#pragma once
// Statement of the customer-order detail.

namespace pp::detalhe_encomenda_sql {

// One row per item of any order serving the customer order
// (:SEQUENCIAL_PEDIDO): order, product, programming date, to produce,
// produced (the item's figure, or when it has none its produced boxes for
// unit items, their weight otherwise) and the percentage produced (2
// decimals; null when nothing is to be produced).
extern const char* const ProducaoEncomenda;

}  // namespace pp::detalhe_encomenda_sql

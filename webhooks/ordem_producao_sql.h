#pragma once
// Statements of the production order document. Parameters: ID_TABELA_PCP
// (the order), TIPO_PROCESSO (its line's process type). "Lots" are the
// order's entry lots that are production ('PRD') and not cancelled.
#include <QString>

namespace pp::webhooks::ordem_producao_sql {

// The order and its line; 'E'-line and reclassification orders have none.
const QString& DadosOrdemProducao();
// Raw material: weighings, slaughter, quartering, external processing.
const QString& MateriaPrima();
// Material requisitions of the order.
const QString& InsumosGerais();
// Produced lots, external processing items and boning by yield (the
// product row's sequencial_produto is read last, for its inputs).
const QString& Produtos();
// Consumed inputs of every product of the order, by sequencial_produto.
const QString& InsumosProdutos();
// Raw material, product inputs and general inputs summed.
const QString& ConsumoConsolidado();

}  // namespace pp::webhooks::ordem_producao_sql

#pragma once
// Deboning orders written straight into a test database (as the
// administrator) for the yield tests: items with their produced lots and
// raw material with its weighings.
#include <QList>
#include <QString>

#include "platform/connection.h"
#include "support/ordens_teste.h"

namespace pp::test {

struct ItemRendimento {
    int produto = 2002;                  // product code
    double programado = 0;               // quantity to produce
    QList<double> lotes;                 // produced boxes, kg
    QList<double> lotesCancelados = {};  // cancelled boxes, kg
};

struct OrdemRendimento {
    long long linha = 0;
    long long familia = 1;  // "Bovino Traseiro", total yield 72 %; 0: none
    int dias = 0;           // programming day: today + dias
    QList<ItemRendimento> itens;
    QList<double> pesagens;  // weighings of the raw material, kg
};

// The order with its items, lots, raw material (hindquarter) and weighings;
// returns its number.
inline long long criaOrdemRendimento(db::Connection& a, const OrdemRendimento& o) {
    const long long id = a.scalar("SELECT nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    a.exec(
        "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao,"
        " data_programacao, id_familia, id_linha_producao, liberado, prioridade)"
        " VALUES (:id, 1, 'A', 'P', 'Desossa ' || :id, current_date + CAST(:dias AS int), nullif(CAST(:f AS bigint), "
        "0), :l, 1, 1)",
        {{"id", id}, {"dias", o.dias}, {"f", o.familia}, {"l", o.linha}});
    for (const ItemRendimento& i : o.itens) {
        const long long item = a.scalar("SELECT nextval('norda_pcp.sq_item_tabela_pcp')").toLongLong();
        a.exec(
            "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, quantidade_produzir, situacao)"
            " SELECT :item, :id, 1, p.sequencial_produto, :q, 'A' FROM norda_ven.produto p WHERE p.codigo_produto = "
            ":prod",
            {{"item", item}, {"id", id}, {"q", i.programado}, {"prod", i.produto}});
        auto lote = [&](double peso, int cancelado) {
            a.exec(
                "INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                " id_item_tabela_pcp, sequencial_produto, data_producao, especie_movimento, cancelado, peso)"
                " SELECT nextval('norda_pcp.sq_lote_entrada'), 1, :id, :item, p.sequencial_produto,"
                "        current_date + CAST(:dias AS int) + time '10:00', 'PRD', :c, :peso"
                "   FROM norda_ven.produto p WHERE p.codigo_produto = :prod",
                {{"id", id}, {"item", item}, {"dias", o.dias}, {"c", cancelado}, {"peso", peso}, {"prod", i.produto}});
        };
        for (double p : i.lotes) lote(p, 0);
        for (double p : i.lotesCancelados) lote(p, 1);
    }
    const long long mp = a.scalar("SELECT nextval('norda_pcp.sq_ordem_producao')").toLongLong();
    a.exec(
        "INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data,"
        " sequencial_produto, sobra)"
        " SELECT :mp, :id, 1, current_date + CAST(:dias AS int), p.sequencial_produto, 0"
        "   FROM norda_ven.produto p WHERE p.codigo_produto = 1001",
        {{"mp", mp}, {"id", id}, {"dias", o.dias}});
    int n = 0;
    for (double p : o.pesagens)
        a.exec(
            "INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
            " data_movimento, usuario)"
            " VALUES (nextval('norda_pec.sq_pesagem_desossa'), :mp, :n, :p,"
            "         current_date + CAST(:dias AS int) + time '07:00', 'OPERADOR')",
            {{"mp", mp}, {"n", ++n}, {"p", p}, {"dias", o.dias}});
    return id;
}

// A deboning line of its own offered to PLANEJADOR, with a yield tolerance
// (negative: none).
inline long long criaLinhaRendimento(db::Connection& a, double tolerancia = -1) {
    const long long l = criaLinhaTeste(a, QStringLiteral("D"));
    if (tolerancia >= 0)
        a.exec("UPDATE norda_pcp.linha_producao SET tolerancia_rendimento = :t WHERE id_linha_producao = :l",
               {{"t", tolerancia}, {"l", l}});
    return l;
}

}  // namespace pp::test

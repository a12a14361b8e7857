#pragma once
// Orders written straight into a test database (as the administrator) for
// tests of production control: an order with one item and one raw
// material row, its start/stop history and a line of its own.
#include <QString>

#include "platform/connection.h"

namespace pp::test {

struct OrdemTeste {
    long long linha = 0;
    bool liberado = true;
    QString situacao = QStringLiteral("A");
    bool encerrada = false;
    QString historico;  // open history state ('A', 'E', 'S', 'P'); empty: never ran
    QString origem = QStringLiteral("I");
    int dias = 0;  // programming day: today + dias
    int turno1 = 0;
    int produtoItem = 2401;      // product codes
    long long processoItem = 0;  // 0: none
    int produtoMateria = 2602;
    long long processoMateria = 0;
    long long linhaDestino = 0;  // automatic consumption at a destination (0: none)
    long long processoDestino = 0;
};

// A new active line of company 1 offered to PLANEJADOR.
inline long long criaLinhaTeste(db::Connection& admin, const QString& tipo, bool usaTurnos = false) {
    const long long id = admin
                             .scalar(
                                 "INSERT INTO norda_pcp.linha_producao (codigo_empresa, descricao, tipo_processo,"
                                 " utiliza_turno_producao) VALUES (1, 'Linha Teste ' || :t, :t, :u)"
                                 " RETURNING id_linha_producao",
                                 {{"t", tipo}, {"u", usaTurnos ? 1 : 0}})
                             .toLongLong();
    admin.exec("INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('PLANEJADOR', :l)",
               {{"l", id}});
    return id;
}

// Process `processo` at position `sequencia` of a line, with its input
// weighing mode ('A' automatic, 'M' manual).
inline void criaProcessoLinha(db::Connection& admin, long long linha, long long processo, int sequencia,
                              const QString& pesagemEntrada = QStringLiteral("M")) {
    admin.exec(
        "INSERT INTO norda_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, pesagem_entrada)"
        " VALUES (:l, :p, :s, :e)",
        {{"l", linha}, {"p", processo}, {"s", sequencia}, {"e", pesagemEntrada}});
}

// The order; returns its number.
inline long long criaOrdemTeste(db::Connection& a, const OrdemTeste& o) {
    const long long id = a.scalar("SELECT nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    const QString h = o.historico.isEmpty() ? QStringLiteral("-") : o.historico;
    a.exec(
        "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao,"
        " data_programacao, id_linha_producao, liberado, data_encerramento, turno1,"
        " ativa_entrada, ativa_saida, prioridade)"
        " VALUES (:id, 1, :sit, :orig, 'Ordem ' || :id, current_date + CAST(:dias AS int), :l, :lib,"
        "  CASE WHEN CAST(:enc AS int) = 1 THEN localtimestamp(0) END, :t1,"
        "  CASE WHEN :h IN ('A','E') THEN 1 ELSE 0 END, CASE WHEN :h IN ('A','S') THEN 1 ELSE 0 END, :id)",
        {{"id", id},
         {"sit", o.encerrada ? QStringLiteral("C") : o.situacao},
         {"orig", o.origem},
         {"dias", o.dias},
         {"l", o.linha},
         {"lib", o.liberado ? 1 : 0},
         {"enc", o.encerrada ? 1 : 0},
         {"t1", o.turno1},
         {"h", h}});
    if (!o.historico.isEmpty())
        a.exec(
            "INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario_inicio)"
            " VALUES (:id, :h, current_date + CAST(:dias AS int) + time '06:00', 'OPERADOR')",
            {{"id", id}, {"h", o.historico}, {"dias", o.dias}});
    a.exec(
        "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
        " sequencial_produto, turno1, id_processo, gera_consumo_auto_op_destino, id_linha_producao_destino,"
        " id_processo_destino)"
        " SELECT nextval('norda_pcp.sq_item_tabela_pcp'), :id, 1, p.sequencial_produto, :t1,"
        "        nullif(CAST(:proc AS bigint), 0), CASE WHEN :ld <> 0 THEN 1 ELSE 0 END,"
        "        nullif(CAST(:ld AS bigint), 0), nullif(CAST(:pd AS bigint), 0)"
        "   FROM norda_ven.produto p WHERE p.codigo_produto = :prod",
        {{"id", id},
         {"t1", o.turno1},
         {"proc", o.processoItem},
         {"ld", o.linhaDestino},
         {"pd", o.processoDestino},
         {"prod", o.produtoItem}});
    a.exec(
        "INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data,"
        " sequencial_produto, turno1, id_processo)"
        " SELECT nextval('norda_pcp.sq_ordem_producao'), :id, 1, current_date + CAST(:dias AS int),"
        "        p.sequencial_produto, :t1, nullif(CAST(:proc AS bigint), 0)"
        "   FROM norda_ven.produto p WHERE p.codigo_produto = :prod",
        {{"id", id}, {"dias", o.dias}, {"t1", o.turno1}, {"proc", o.processoMateria}, {"prod", o.produtoMateria}});
    return id;
}

}  // namespace pp::test

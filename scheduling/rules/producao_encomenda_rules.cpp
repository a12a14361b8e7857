/*
 * Turns ticked rows into the item list of one family, writes that list into a production order and
 * releases customer orders, with the texts shown for each outcome. A selection ends in either a
 * programme or a refusal. Its items travel as one joined text, which the writer splits again into
 * single calls. Both writers commit after their last statement, so an exception on the way skips
 * the commit.
 */
#include "scheduling/rules/producao_encomenda_rules.h"

#include <QCoreApplication>

#include "platform/connection.h"
#include "platform/transaction.h"
#include "scheduling/rules/producao_encomenda_sql.h"

namespace pp::producao_encomenda {

namespace {

QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", texto); }
QString S(const char* sql) { return QString::fromUtf8(sql); }

// Gives equal ids equal text whatever type the variant holds: a number 12 and the text "12.0" both
// become "12". A value such as 12.5 fails the whole-number test and keeps its own trimmed text.
QString texto(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && d == static_cast<double>(static_cast<long long>(d))) return QString::number(static_cast<long long>(d));
    return v.toString().trimmed();
}

}  // namespace

// The first row sets the family and every later row is compared with it. A refusal leaves
// programacao empty, so callers can test that alone.
Selecao selecaoParaProgramar(const QList<ItemMarcado>& marcados) {
    Selecao s;
    Programacao p;
    bool primeiro = true;
    for (const ItemMarcado& m : marcados) {
        if (primeiro) {
            p.idFamilia = m.idFamilia;
            primeiro = false;
        } else if (texto(m.idFamilia) != texto(p.idFamilia)) {
            s.recusa = tr("Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes");
            return s;
        }
        // Items 7, 7, blank and 9 give 7 and 9; rows that are all blank end in the second refusal.
        const QString item = texto(m.sequencialItemPedido);
        if (!item.isEmpty() && !p.itens.contains(item)) p.itens << item;
    }
    if (p.itens.isEmpty()) {
        s.recusa = tr("Selecione pelo menos um item para programar na OP.");
        return s;
    }
    s.programacao = p;
    return s;
}

QString itensTexto(const QStringList& itens) { return itens.join(QStringLiteral(", ")); }

void programaItens(db::Connection& con, double idTabelaPcp, const QString& itens) {
    db::TransactionScope scope(con);
    // "12, 15," runs two statements, for 12 and 15; an empty text runs none and still commits.
    for (const QString& parte : itens.split(u',')) {
        const QString item = parte.trimmed();
        if (item.isEmpty()) continue;
        con.exec(S(producao_encomenda_sql::GeraItemEncomenda), {{QStringLiteral("P_ID_TABELA_PCP_ORIGEM"), idTabelaPcp},
                                                                {QStringLiteral("P_SEQUENCIAL_ITEM_PEDIDO"), item}});
    }
    scope.commit();
}

// Equal quantities count as complete, and so does 0 of 0.
bool producaoIncompleta(double quantidadeProduzida, double quantidadeProduzir) {
    return quantidadeProduzida < quantidadeProduzir;
}

QString perguntaIncompleta(const QVariant& sequencialPedido) {
    return tr("Atenção! Pedido ") + texto(sequencialPedido) +
           tr(" está com produção incompleta. Confirma a Liberação para Expedição ?");
}

void liberaParaExpedicao(db::Connection& con, const QVariant& sequencialPedido) {
    db::TransactionScope scope(con);
    const db::Params p{{QStringLiteral("sequencial_pedido"), sequencialPedido}};
    con.exec(S(producao_encomenda_sql::PedidoFinalizado), p);
    con.exec(S(producao_encomenda_sql::ItensConcluidos), p);
    scope.commit();
}

QString sucessoExpedicao(const QStringList& pedidos) {
    return tr("Pedido(s) ") + pedidos.join(QStringLiteral(", ")) + tr(" liberado(s) para expedição com sucesso!");
}

}  // namespace pp::producao_encomenda

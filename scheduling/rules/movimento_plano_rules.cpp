/*
 * Supports undoing card moves on the planner. Each move is kept as one level of a bounded stack.
 * Before its old dates go back, the orders are read again and compared with what the move left,
 * and the differences come back as text. The history rows are only built here; nothing in this
 * code writes dates or rows.
 */
#include "scheduling/rules/movimento_plano_rules.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "data/historico_alteracao.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/capacidade_linha_sql.h"

namespace pp::movimento_plano {

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", texto); }
}  // namespace

void PilhaDesfazer::empilha(const Movimentacao& movimento) {
    if (movimento.isEmpty()) return;
    pilha_.push_back(movimento);
    // The front is the oldest level: with Niveis at 50, a 51st move pushes out the first one.
    if (static_cast<int>(pilha_.size()) > Niveis) pilha_.erase(pilha_.begin());
}

void PilhaDesfazer::descartaTopo() {
    // Tolerates an empty stack, whereas topo() needs at least one level.
    if (!pilha_.empty()) pilha_.pop_back();
}

QString motivoRecusaDesfazer(db::Connection& connection, const Movimentacao& movimento) {
    QStringList ids;
    for (const ItemMovido& i : movimento) ids.append(QString::number(i.idTabelaPcp));
    // One statement reads the whole move, with the ids as an array literal such as {12,15}.
    const db::Result r = connection.exec(QString::fromUtf8(capacidade_linha_sql::EstadoOrdensParaDesfazer),
                                         {{QStringLiteral("IDS"), QStringLiteral("{%1}").arg(ids.join(u','))}});
    QHash<long long, int> linhas;
    for (int i = 0; i < r.rowCount(); ++i) linhas.insert(r.value(i, QStringLiteral("id_tabela_pcp")).toLongLong(), i);
    QStringList motivos;
    for (const ItemMovido& item : movimento) {
        const QString op = QString::number(item.idTabelaPcp);
        const auto it = linhas.constFind(item.idTabelaPcp);
        // An order the query did not return no longer exists.
        if (it == linhas.cend()) {
            motivos.append(tr("A OP %1 foi excluída.").arg(op));
            continue;
        }
        const int i = *it;
        // Each state counts only if the order was not already in it when moved. The first reason
        // that applies is the only one given for an order.
        if (!item.fechada && !r.value(i, QStringLiteral("data_fechamento")).isNull())
            motivos.append(tr("A OP %1 foi fechada depois do movimento.").arg(op));
        else if (!item.encerrada && !r.value(i, QStringLiteral("data_encerramento")).isNull())
            motivos.append(tr("A OP %1 foi encerrada depois do movimento.").arg(op));
        else if (!item.liberada && r.value(i, QStringLiteral("liberado")).toLongLong() != 0)
            motivos.append(tr("A OP %1 foi liberada depois do movimento.").arg(op));
        else if (r.value(i, QStringLiteral("data_programacao")).toDateTime() != item.depois)
            motivos.append(tr("A OP %1 foi alterada por outro usuário depois do movimento.").arg(op));
    }
    if (motivos.isEmpty()) return QString();
    return tr("Não é possível desfazer o movimento:") + u'\n' + motivos.join(u'\n');
}

QList<AlteracaoOrdem> historico(const Movimentacao& movimento, bool desfazendo) {
    QList<AlteracaoOrdem> linhas;
    for (const ItemMovido& i : movimento) {
        AlteracaoOrdem a;
        a.idTabelaPcp = i.idTabelaPcp;
        a.campo = QStringLiteral("DATA_PROGRAMACAO");
        // A move from the 10th to the 12th is recorded as 10th to 12th, its undo as 12th to 10th.
        a.valorAnterior = desfazendo ? i.depois : i.antes;
        a.valorNovo = desfazendo ? i.antes : i.depois;
        a.acao = QString::fromLatin1(desfazendo ? data::historico_alteracao::AcaoDesfazer
                                                : data::historico_alteracao::AcaoMover);
        linhas.append(a);
    }
    return linhas;
}

}  // namespace pp::movimento_plano

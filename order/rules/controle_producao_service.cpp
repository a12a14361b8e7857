/*
 * Switches the input or output side of production orders in two stages. planeja reads the ticked
 * orders, refuses a selection that does not fit, and returns a plan with the orders to switch and
 * whether a reason must be asked. executa then checks and switches each planned order inside one
 * transaction. Broken rules are thrown as Recusa with the translated message. The AtivaDesativa
 * statement receives the order, the reason and the side but no direction, so the state checked
 * while planning matters.
 */
#include "order/rules/controle_producao_service.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include "data/codigos.h"
#include "order/rules/controle_producao_sql.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp::controle_producao {

namespace {

QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", texto); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

// Ids travel as double; going through an integer keeps large ones out of exponent notation, where
// 1234567 would print as 1.23457e+06.
QString numero(double id) { return QString::number(static_cast<qint64>(id)); }
QString numero(const QVariant& id) { return numero(id.toDouble()); }
QString dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

const QString kAguardando = data::codigo(data::EstadoControle::AguardandoAprovacao);
const QString kLigada = data::codigo(data::EstadoControle::Iniciada);
const QString kDesligada = data::codigo(data::EstadoControle::Finalizada);

QString msgEstado(Lado lado, bool ligar) {
    if (lado == Lado::Entrada)
        return ligar ? tr("Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas "
                          "ou Desativadas!")
                     : tr("Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!");
    return ligar ? tr("Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou "
                      "Desativadas!")
                 : tr("Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!");
}

}  // namespace

// Builds an array literal so that one parameter carries the whole list: 12 and 15 become {12,15},
// an empty list becomes {}.
QString listaIds(const QList<double>& ids) {
    QStringList partes;
    for (double id : ids) partes << numero(id);
    return u'{' + partes.join(u',') + u'}';
}

// Reads all orders in one query and returns them in the sequence of `ids`. An id without a row is
// left out, so the result can be shorter than the list asked for, and a repeated id would appear
// again.
QList<Ordem> Servico::ordens(const QList<double>& ids, double idLinha) const {
    QList<Ordem> lidas;
    if (ids.isEmpty()) return lidas;
    const db::Result r =
        con_.exec(S(controle_producao_sql::ControleProducao),
                  {{QStringLiteral("IDS"), listaIds(ids)}, {QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}});
    for (int i = 0; i < r.rowCount(); ++i) {
        Ordem o;
        o.id = r.value(i, QStringLiteral("id_tabela_pcp")).toDouble();
        o.situacao = r.value(i, QStringLiteral("situacao")).toString();
        o.liberada = r.value(i, QStringLiteral("liberado")).toLongLong() != 0;
        // Closed means here that a closing date is present, whatever `situacao` says;
        // ativaDesativa tests both.
        o.encerrada = !r.isNull(i, r.columnIndex(QStringLiteral("data_encerramento")));
        o.origem = r.value(i, QStringLiteral("origem")).toString();
        o.descricao = r.value(i, QStringLiteral("descricao")).toString();
        o.ativaEntrada = static_cast<int>(r.value(i, QStringLiteral("ativa_entrada")).toLongLong());
        o.ativaSaida = static_cast<int>(r.value(i, QStringLiteral("ativa_saida")).toLongLong());
        o.dataProgramacao = r.value(i, QStringLiteral("data_programacao")).toDate();
        o.situacaoExibicao = r.value(i, QStringLiteral("situacao_tabela_pcp")).toString();
        o.estadoEntrada = r.value(i, QStringLiteral("situacao_entrada")).toString();
        o.estadoSaida = r.value(i, QStringLiteral("situacao_saida")).toString();
        o.idProcesso = r.value(i, QStringLiteral("id_processo"));
        o.consumoAutomaticoDestino = r.value(i, QStringLiteral("gera_consumo_auto_op_destino")).toLongLong() == 1;
        lidas.append(o);
    }
    // in the order asked
    QList<Ordem> out;
    for (double id : ids)
        for (const Ordem& o : lidas)
            if (o.id == id) {
                out.append(o);
                break;
            }
    return out;
}

Plano Servico::planeja(const Pedido& pedido) const {
    Plano plano;
    plano.pedido = pedido;
    const Lado lado = pedido.lado;

    // Repeated ids are dropped, since an order planned twice would be switched twice by executa.
    QList<double> ids;
    for (double id : pedido.marcadas)
        if (!ids.contains(id)) ids.append(id);
    const QList<Ordem> marcadas = ordens(ids, pedido.idLinha);
    // The current order is read separately when it is not ticked, so the checks below can tell an
    // unreleased order from one that is merely not selected.
    const QList<Ordem> atualLida =
        ids.contains(pedido.idOrdem) ? QList<Ordem>() : ordens({pedido.idOrdem}, pedido.idLinha);
    // Points into `marcadas` or `atualLida`. Both lists are const and live until the method
    // returns, which keeps the pointer valid.
    const Ordem* atual = nullptr;
    for (const Ordem& o : marcadas)
        if (o.id == pedido.idOrdem) atual = &o;
    if (!atual && !atualLida.isEmpty()) atual = &atualLida.first();
    if (!atual) return plano;  // the order is gone: the reload shows it

    // 1. released, 2. ticked, 3. something ticked
    if (!atual->liberada)
        throw Recusa(tr("Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"));
    if (!ids.contains(pedido.idOrdem)) throw Recusa(tr("Atenção! Está OP não esta selecionada. Por favor, verifique!"));
    if (marcadas.isEmpty()) throw Recusa(tr("Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!"));

    // 4. every ticked order in the state of this one, and that state the
    // one the switch starts from (a grid that showed an older value would
    // otherwise flip the order the other way)
    const int alvo = pedido.ligar ? 1 : 0;
    // Switching on makes `alvo` 1, so an order whose side already holds 1 is refused, and
    // switching off refuses one that already holds 0.
    bool diferente = atual->ativa(lado) == alvo;
    for (const Ordem& o : marcadas) {
        if (o.situacaoExibicao != atual->situacaoExibicao) diferente = true;
        if (o.id != atual->id && o.ativa(lado) != atual->ativa(lado)) diferente = true;
    }
    if (diferente) throw Recusa(msgEstado(lado, pedido.ligar));

    for (const Ordem& o : marcadas) {
        // Closed orders and those awaiting approval on this side are passed over without a
        // message, so the plan can hold fewer orders than were ticked.
        if (o.encerrada || o.estado(lado) == kAguardando) continue;
        plano.ordens.append(o);
    }

    // output on: the next process must find its raw material running
    if (lado == Lado::Saida && pedido.ligar)
        for (const Ordem& o : plano.ordens) verificaProximoProcesso(o, pedido.idLinha);

    // A reason is asked when a planned order runs on this side and not on the other, because the
    // switch then leaves neither side running. Turning input off while output still runs asks for
    // none, except for origin T, which asks in both cases.
    const Lado outro = lado == Lado::Entrada ? Lado::Saida : Lado::Entrada;
    for (const Ordem& o : plano.ordens)
        if (o.estado(lado) == kLigada && (o.estado(outro) != kLigada || o.origem == QLatin1String("T")))
            plano.pedeMotivo = true;
    return plano;
}

void Servico::executa(const Plano& plano, const QString& motivo) const {
    // The plan is empty when the current order was not found or when every ticked order was passed
    // over; no transaction is opened then.
    if (plano.ordens.isEmpty()) return;
    const Pedido& p = plano.pedido;
    // One transaction spans the whole plan. A Recusa from any order leaves the loop before the
    // commit, so the orders switched before it are not committed either.
    db::TransactionScope scope(con_);
    for (const Ordem& o : plano.ordens) {
        // Taken from the state planeja read, not from `pedido.ligar`. The checks below run only
        // when this holds; otherwise the order goes straight to the switch.
        const bool liga = o.estado(p.lado) == kDesligada;
        if (p.lado == Lado::Entrada) {
            if (liga && p.localizaMateriaPrimaDesossa) verificaMateriaPrimaDesossa(o, p.idLinha);
            AtivaDesativaEntrada(o.id, motivo);
        } else {
            if (liga) {
                // The result is a text naming the orders that stand in the way; an empty one lets
                // the output be switched on.
                const QString abertas = con_.scalar(S(controle_producao_sql::OpAbertas),
                                                    {{QStringLiteral("P_ID_TABELA_PCP"), o.id},
                                                     {QStringLiteral("P_ID_LINHA_PRODUCAO"), p.idLinha}})
                                            .toString();
                if (!abertas.isEmpty())
                    throw Recusa(tr("Não é possível ativar a OP pois existem OPs não finalizadas: ") + abertas + u'.');
                // This call also links items to the destination orders, so it belongs inside the
                // transaction opened above.
                if (o.consumoAutomaticoDestino) verificaDestinos(o);
            }
            AtivaDesativaSaida(o.id, motivo);
        }
    }
    scope.commit();
}

void Servico::AtivaDesativaEntrada(double idTabelaPcp, const QString& motivo) const {
    ativaDesativa(Lado::Entrada, idTabelaPcp, motivo);
}

void Servico::AtivaDesativaSaida(double idTabelaPcp, const QString& motivo) const {
    ativaDesativa(Lado::Saida, idTabelaPcp, motivo);
}

void Servico::ativaDesativa(Lado lado, double idTabelaPcp, const QString& motivo) const {
    // The order is read again because it may have been closed or sent for approval since the plan
    // was made. If no row comes back, the checks are skipped and just the requested side is
    // switched.
    const QList<Ordem> l = ordens({idTabelaPcp}, 0);
    if (!l.isEmpty()) {
        const Ordem& o = l.first();
        if (o.encerrada || data::ehCodigo(o.situacao, data::SituacaoOrdem::Concluida))
            throw Recusa(tr("ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção ") + numero(idTabelaPcp) +
                         tr(" pois ela já foi encerrada. Por favor verifique."));
        // Awaiting approval ends the call quietly, in line with planeja, which leaves such orders
        // out of the plan.
        if (o.estado(lado) == kAguardando) return;
    }
    const QString entrada = data::codigo(data::SituacaoHistorico::Entrada);
    const QString saida = data::codigo(data::SituacaoHistorico::Saida);
    QStringList lados{lado == Lado::Entrada ? entrada : saida};
    // hanging-carcass orders switch input and output together
    if (!l.isEmpty() && data::ehCodigo(l.first().origem, data::OrigemOrdem::Tendal))
        lados << (lado == Lado::Entrada ? saida : entrada);
    // When called from executa this scope opens inside the one already held on the same
    // connection. It keeps the two sides of a hanging-carcass order under one commit.
    db::TransactionScope scope(con_);
    for (const QString& x : lados)
        con_.exec(S(controle_producao_sql::AtivaDesativa), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                                                            {QStringLiteral("MOTIVO"), motivo},
                                                            {QStringLiteral("LADO"), x}});
    scope.commit();
}

// Each row returned is a conflict and gets its own line in the refusal, as order number, text and
// raw material. No row means the input may be switched on.
void Servico::verificaMateriaPrimaDesossa(const Ordem& o, double idLinha) const {
    const db::Result r =
        con_.exec(S(controle_producao_sql::VerificaOpAtiva),
                  {{QStringLiteral("ID_TABELA_PCP"), o.id}, {QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}});
    if (r.rowCount() == 0) return;
    QStringList ordensAtivas;
    for (int i = 0; i < r.rowCount(); ++i)
        ordensAtivas << tr("O.P: ") + numero(r.value(i, 0)) + QStringLiteral(" - ") + r.value(i, 1).toString() +
                            tr(", Matéria-Prima: ") + r.value(i, 2).toString();
    throw Recusa(tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ") + u'\n' +
                 ordensAtivas.join(QStringLiteral(",\n")));
}

// Makes sure the output of an order has somewhere to go. It passes without further checks when the
// order has no process, when the line has no next process, or when that process does not weigh its
// input automatically.
void Servico::verificaProximoProcesso(const Ordem& o, double idLinha) const {
    if (o.idProcesso.isNull()) return;
    const db::Result proximo =
        con_.exec(S(controle_producao_sql::BuscaProximoProcesso),
                  {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}, {QStringLiteral("ID_PROCESSO"), o.idProcesso}});
    if (proximo.rowCount() == 0) return;
    if (data::modoPesagem(proximo.value(0, QStringLiteral("pesagem_entrada")).toString()) !=
        data::ModoPesagem::Automatica)
        return;
    const QVariant processo = proximo.value(0, QStringLiteral("id_processo"));
    const QString descricaoProcesso = proximo.value(0, QStringLiteral("descricao")).toString();
    const db::Result materia = con_.exec(S(controle_producao_sql::BuscaMateriaPrimaProcesso),
                                         {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha},
                                          {QStringLiteral("ID_PROCESSO"), processo},
                                          {QStringLiteral("DATA_PROGRAMACAO"), o.dataProgramacao}});
    if (materia.rowCount() == 0)
        throw Recusa(tr("Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: ") +
                     descricaoProcesso + tr(" com a data de Programação maior ou igual: ") + dia(o.dataProgramacao) +
                     u'!');
    // Each product to be produced must be raw material of exactly one of the orders found above.
    // With none or several, the automatic consumption would have no single order to go to.
    const db::Result itens =
        con_.exec(S(controle_producao_sql::BuscaItensProduzir),
                  {{QStringLiteral("ID_TABELA_PCP"), o.id}, {QStringLiteral("ID_PROCESSO"), o.idProcesso}});
    for (int i = 0; i < itens.rowCount(); ++i) {
        const long long produto = itens.value(i, QStringLiteral("sequencial_produto")).toLongLong();
        // Distinct orders are counted, not rows: a product listed twice by order 40 gives one
        // entry and passes, while orders 40 and 41 give two and are refused.
        QStringList ordensDoProduto;
        for (int m = 0; m < materia.rowCount(); ++m)
            if (materia.value(m, 1).toLongLong() == produto) {
                const QString op = tr("OP ") + numero(materia.value(m, 0));
                if (!ordensDoProduto.contains(op)) ordensDoProduto << op;
            }
        const QString descricao = itens.value(i, QStringLiteral("descricao")).toString();
        if (ordensDoProduto.size() > 1)
            throw Recusa(tr("Atenção! A Produção de ") + descricao + tr(" gera consumo automático no processo de ") +
                         descricaoProcesso + tr(", e foram localizados mais de uma O.P ativa (") +
                         ordensDoProduto.join(QStringLiteral(", ")) + QStringLiteral(")!"));
        if (ordensDoProduto.isEmpty())
            throw Recusa(tr("Atenção! A Produção de ") + descricao + tr(" gera consumo automático no processo de ") +
                         descricaoProcesso + tr(", não foi localizado este produto cadastrado como Matéria-Prima!"));
    }
}

// For each automatic-consumption destination, finds the one order with its input on and links the
// items to it. Links of earlier destinations have already been written when a later one is
// refused, so the caller's transaction must cover the whole call.
void Servico::verificaDestinos(const Ordem& o) const {
    const db::Result destinos =
        con_.exec(S(controle_producao_sql::DestinosConsumoAutomatico), {{QStringLiteral("ID_TABELA_PCP"), o.id}});
    const QString data = dia(o.dataProgramacao);
    for (int d = 0; d < destinos.rowCount(); ++d) {
        const QVariant linha = destinos.value(d, QStringLiteral("id_linha_producao_destino"));
        const QVariant processo = destinos.value(d, QStringLiteral("id_processo_destino"));
        const QString textoLinha = destinos.value(d, QStringLiteral("linha")).toString();
        const QString textoProcesso = destinos.value(d, QStringLiteral("processo")).toString();
        const db::Result r = con_.exec(S(controle_producao_sql::VerificaOpDestino),
                                       {{QStringLiteral("ID_LINHA_PRODUCAO"), linha},
                                        {QStringLiteral("ID_PROCESSO"), processo},
                                        {QStringLiteral("DATA_PROGRAMACAO"), o.dataProgramacao}});
        if (r.rowCount() == 0)
            throw Recusa(tr("Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: ") +
                         textoLinha + tr(" e Processo: ") + textoProcesso + tr(" na Data de Programação: ") + data +
                         u'!');
        if (r.rowCount() > 1)
            throw Recusa(tr("Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: ") +
                         textoLinha + tr(" e Processo: ") + textoProcesso + tr(" na Data de Programação: ") + data +
                         u'!');
        const QVariant destino = r.value(0, 0);
        // A single match is not enough: its programming date must also equal that of the producing
        // order.
        if (r.value(0, 1).toDate() != o.dataProgramacao)
            throw Recusa(tr("Atenção! A OP ") + numero(destino) + tr(" da Linha de Produção ") + textoLinha +
                         tr(" e Processo ") + textoProcesso + tr(" não está com Data Programação igual a ") + data);
        // The check and the link statement share these parameters, so the items are linked to the
        // very order that was checked.
        const db::Params params{{QStringLiteral("ID_TABELA_PCP"), o.id},
                                {QStringLiteral("ID_LINHA_PRODUCAO"), linha},
                                {QStringLiteral("ID_PROCESSO"), processo},
                                {QStringLiteral("ID_DESTINO"), destino}};
        // Rows are products the destination order does not have as raw material. One is enough to
        // refuse, and the message names the first.
        const db::Result fora = con_.exec(S(controle_producao_sql::ProdutosForaDoDestino), params);
        if (fora.rowCount() > 0)
            throw Recusa(tr("Atenção! O Produto ") + fora.value(0, 0).toString() + QStringLiteral(" - ") +
                         fora.value(0, 1).toString() + tr(" não está cadastrado como Matéria-Prima na OP ") +
                         numero(destino) + tr(" da Linha de Produção ") + textoLinha + tr(" e Processo ") +
                         textoProcesso);
        con_.exec(S(controle_producao_sql::VinculaItensDestino), params);
    }
}

}  // namespace pp::controle_producao

// The list's ending, closing and theoretical consumption commands. The work
// itself is done by the shared service (order/rules/encerramento_ordem):
// these handlers walk the ticked orders, ask, show what comes back and
// reload.
#include <QAbstractButton>
#include <QDateEdit>
#include <QStringList>
#include <QToolButton>

#include "core/dataset.h"
#include "core/messages.h"
#include "entry/U_ProgramacaoOrdemProducaoMotivoRendimento.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/encerramento_ordem_tela.h"
#include "order/rules/encerramento_ordem.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

using encerramento_ordem::Resultado;
using encerramento_ordem::Servico;
using encerramento_ordem::Tela;

// Ends, reactivates, closes and reopens production orders from the list, and generates theoretical
// consumption. The two batch commands collect the ticked rows with marcadasDaLista, reject the
// whole batch if one order is in the wrong state, ask for confirmation and then handle the orders
// one by one. Ending passes each id along, whereas closing and reopening act on the current
// record, so the cursor has to be moved first. After the batch, the list is reloaded at the order
// that was current at the start.
const QString kId = QStringLiteral("ID_TABELA_PCP");
const QString kSelecionado = QStringLiteral("SELECIONADO");

Servico servico() { return Servico(db::Database::alias(QStringLiteral("Data_Base"))); }

// Going through an integer keeps the full number in messages; formatted directly as a double,
// 1234567 would read 1.23457e+06.
QString numero(const QVariant& id) { return QString::number(id.toLongLong()); }

// The ticked orders of the list, in list order, with what the walk
// collects of them.
struct Marcadas {
    // Each ticked order is in ids and todas, in one of encerradas or naoEncerradas, and in one of
    // fechadas or naoFechadas.
    QList<double> ids;
    QStringList todas, encerradas, fechadas, naoEncerradas, naoFechadas;
};

}  // namespace

static Marcadas marcadasDaLista(Dataset& t) {
    Marcadas m;
    // A closed dataset or one without the tick field gives an empty result, which the callers
    // treat as nothing ticked.
    if (!t.active() || !t.findField(kSelecionado)) return m;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.valueAt(r, kSelecionado).toInt() != 1 || t.valueAt(r, QStringLiteral("TABELA_MAE")).toLongLong() != 0)
            continue;
        const QVariant id = t.valueAt(r, kId);
        m.ids << id.toDouble();
        m.todas << numero(id);
        // The two dates are tested independently, so an order that has both is listed as ended and
        // as closed.
        const bool encerrada = !t.valueAt(r, QStringLiteral("DATA_ENCERRAMENTO")).isNull();
        const bool fechada = !t.valueAt(r, QStringLiteral("DATA_FECHAMENTO")).isNull();
        (encerrada ? m.encerradas : m.naoEncerradas) << numero(id);
        (fechada ? m.fechadas : m.naoFechadas) << numero(id);
    }
    return m;
}

void TF_ProgramacaoOrdemProducao::B_EncerrarClick() {
    if (NO_Update || !MainTable->active() || MainTable->isEmpty()) return;
    const double atual = MainTable->value(kId).toDouble();
    const Marcadas m = marcadasDaLista(*MainTable);
    const QString sep = QStringLiteral(", ");
    // Closed orders are tested before ended ones, so an order with both dates is reported as
    // closed. With 10, 11 and 12 ticked and only 11 closed, the message names 11 and none of the
    // three is ended.
    if (!m.fechadas.isEmpty()) {
        Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + m.fechadas.join(sep) +
                        tr(" já esta(ão) fechada(s). Por favor, verifique!"));
        return;
    }
    if (!m.encerradas.isEmpty()) {
        Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + m.encerradas.join(sep) +
                        tr(" já esta(ão) encerrada(s). Por favor, verifique!"));
        return;
    }
    // This can come last because an empty selection leaves the lists tested above empty too.
    if (m.ids.isEmpty()) {
        Messages::error(tr("Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"));
        return;
    }
    if (Messages::question(tr("Deseja Encerrar a(s) Ordem(ns) de Produção? ")) != MsgResult::Yes) return;

    const Servico s = servico();
    // The current order need not be among the ticked ones; it supplies settings for the date
    // dialog. If the service does not find it, the list is reloaded and nothing is ended.
    const std::optional<encerramento_ordem::Ordem> corrente = s.ordem(atual);
    if (!corrente) {
        recarregaNaOrdem(atual);
        return;
    }
    // the date asked before anything is written
    TF_ProgramacaoOrdemProducaoDetalheEncerramento dialogo(this);
    // The proposed date takes the ticked orders into account, but the second argument depends on
    // the current order alone. It is true only when dataProducaoIgualProgram is off and
    // validaDataEncerramento is M.
    dialogo.setData(s.dataPadraoEncerramento(m.ids, *corrente),
                    !corrente->dataProducaoIgualProgram && corrente->validaDataEncerramento == QLatin1String("M"));
    Messages::exec(&dialogo);
    const QDate data = dialogo.data();
    // No reload is needed here, since no order has been ended yet.
    if (!dialogo.vConfirma || !data.isValid()) return;

    // each order alone: a refusal is shown and the next one goes on
    for (double id : m.ids) EncerrarReabrirOP(data, id);
    recarregaNaOrdem(atual);
}

bool TF_ProgramacaoOrdemProducao::EncerrarReabrirOP(const QDate& data, double idTabelaPcp) {
    // a yield beyond the line's tolerance needs a reason, asked before anything is written
    const std::optional<QString> motivo = motivoRendimentoEncerramento(MainTable->connection(), idTabelaPcp, this);
    // No value means the ending is given up for this order, and false is returned without calling
    // encerrar. A value that is present, even an empty one, is passed on.
    if (!motivo) return false;
    return encerramento_ordem::mostraResultado(servico().encerrar(idTabelaPcp, data, Tela::Lista, *motivo));
}

bool TF_ProgramacaoOrdemProducao::encerrarReatiavarOP(const QString& operacao, QAbstractButton* botao,
                                                      const QDate& data) {
    if (!MainTable->active() || MainTable->isEmpty()) return false;
    // This works on the current record and ignores the ticks.
    const double id = MainTable->value(kId).toDouble();
    // Only E ends the order; any other operation code reactivates it.
    const bool encerrando = operacao == QLatin1String("E");
    const Resultado r =
        encerrando ? servico().encerrar(id, data, Tela::Lista) : servico().reativar(id);
    const bool feito = encerramento_ordem::mostraResultado(r);
    // The caption switches to the opposite action only if the service reports the work as done, so
    // a refusal leaves the button as it was.
    if (botao && feito) botao->setText(encerrando ? tr("&Reativar Produção") : tr("&Encerrar Produção"));
    return feito;
}

void TF_ProgramacaoOrdemProducao::b_fecharClick() {
    if (NO_Update || !MainTable->active() || MainTable->isEmpty()) return;
    // partial captions belong to the order form
    const EstadoBotaoFechar estado = estadoFechar_;
    if (estado != EstadoBotaoFechar::Fechar && estado != EstadoBotaoFechar::Reabrir) return;
    const double atual = MainTable->value(kId).toDouble();
    const Marcadas m = marcadasDaLista(*MainTable);
    const QString sep = QStringLiteral(", ");
    // An order that is not ended blocks reopening as well as closing.
    if (!m.naoEncerradas.isEmpty()) {
        Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + m.naoEncerradas.join(sep) +
                        tr(" não esta(ão) encerrada(s). Por favor, verifique!"));
        return;
    }
    const bool fechando = estado == EstadoBotaoFechar::Fechar;
    if (fechando && !m.fechadas.isEmpty()) {
        Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + m.fechadas.join(sep) +
                        tr(" selecionadas já estão fechadas. Por favor, verifique!"));
        return;
    }
    // The required state is mirrored when reopening, where a single order that is still open stops
    // the batch.
    if (!fechando && !m.naoFechadas.isEmpty()) {
        Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + m.naoFechadas.join(sep) +
                        tr(" selecionadas já estão abertas. Por favor, verifique!"));
        return;
    }
    if (m.ids.isEmpty()) {
        Messages::error(tr("Atenção! É necessário selecionar ao menos uma O.P. para Fechar!"));
        return;
    }
    const QString pergunta = fechando ? tr("Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?")
                                      : tr("Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?");
    if (Messages::question(pergunta) != MsgResult::Yes) return;
    for (double id : m.ids) {
        const int row = MainTable->findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {id, 0});
        // FecharReabrirOP takes its id from the current record, so the cursor is placed on the
        // order before the call.
        if (row >= 0) MainTable->setRecNo(row);
        FecharReabrirOP(fechando ? QStringLiteral("F") : QStringLiteral("R"), b_fechar);
    }
    recarregaNaOrdem(atual);
}

bool TF_ProgramacaoOrdemProducao::FecharReabrirOP(const QString& operacao, QAbstractButton* botao) {
    if (!MainTable->active() || MainTable->isEmpty()) return false;
    const double id = MainTable->value(kId).toDouble();
    const Servico s = servico();
    const Resultado r = operacao == QLatin1String("F") ? encerramento_ordem::fecharMostrandoEstoque(s, id, this)
                                                        : s.reabrir(id);
    // Only the result of reopening is shown from here; closing goes through
    // fecharMostrandoEstoque, which receives this form.
    if (operacao != QLatin1String("F")) encerramento_ordem::mostraResultado(r);
    if (botao && r.feito)
        botao->setText(legendaBotaoFechar(operacao == QLatin1String("F") ? EstadoBotaoFechar::Reabrir
                                                                         : EstadoBotaoFechar::Fechar));
    return r.feito;
}

void TF_ProgramacaoOrdemProducao::SpeedButton1Click() {
    if (!SpeedButton1->isEnabled() || NO_Update) return;
    if (Messages::question(tr("Deseja gerar o Consumo Teórico?")) != MsgResult::Yes) return;
    // The scope is the company of the current row and the date in the period field, not the ticked
    // orders. An exception here skips the success message below.
    servico().consumoTeorico(linhaAtual(QStringLiteral("CODIGO_EMPRESA")).toInt(), cxDatePeriodo->date());
    Messages::information(tr("Consumo Teórico gerado com sucesso!"));
}

}  // namespace pp

/*
 * Decides what the order form shows and permits from the values passed in, with no widget or query
 * involved. calculaLayoutAbas crosses the visibility predicates with the order's origin to get the
 * tab list, while calculaEstado turns the order's situation into captions and permissions.
 * comandoHabilitado joins both results: it takes the RegrasEstado of one and the bloqueioMixCorte
 * flag of the other. Nothing is remembered between calls, so a changed header value takes effect
 * only when the caller asks again.
 */
#include "order/rules/ordem_form_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"

namespace pp::ordem {

namespace {
// The context is the form's class name, so these texts share the form's translations; under
// another context the lookup would miss and Qt would return the source text.
QString trR(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }
}  // namespace

bool abaMateriaPrimaVisivel(const QString& tipoProcessoLinha, int versaoControleEstoque, bool pesagem) {
    if (!data::ehCodigo(tipoProcessoLinha, data::TipoProcesso::Tendal) || versaoControleEstoque != 2) return pesagem;
    return true;
}

bool abaEscalaVisivel(const QString& tipoProcesso, const QString& operacao) {
    return data::ehCodigo(tipoProcesso, data::TipoProcesso::Miudos) && data::ehCodigo(operacao, data::OperacaoOrdem::Producao);
}

bool materiaPrimaManualVisivel(int versaoControleEstoque, const QString& formaEntradaPadrao) {
    return versaoControleEstoque == 2 && data::ehCodigo(formaEntradaPadrao, data::ModoPesagem::Manual);
}

// Visibility comes mostly from the line's process type, but the sequence comes from the header's
// origin. The two can disagree, so the origin's sequence is filtered first and visible tabs it
// does not mention are appended afterwards.
LayoutAbas calculaLayoutAbas(const EntradaAbas& e) {
    LayoutAbas l;
    const bool externo = data::ehCodigo(e.tipoProcessoLinha, data::TipoProcesso::BeneficiamentoExterno);
    const bool escala = abaEscalaVisivel(e.tipoProcessoLinha, e.operacao);
    bool materiaPrima = abaMateriaPrimaVisivel(e.tipoProcessoLinha, e.versaoControleEstoque, e.pesagem);
    // The schedule and external processing each displace the raw material tab, even on a weighed
    // order that would otherwise show it.
    if (escala || externo) materiaPrima = false;
    // At most one of the two inputs tabs shows: with controlarInsumo set, producaoConjunta picks
    // which; without it, neither appears.
    const bool insumos = e.controlarInsumo && !e.producaoConjunta;
    const bool insumosConjunto = e.controlarInsumo && e.producaoConjunta;
    bool sobra = true;

    // A Tendal line under stock control version 1 hides the whole page control; the tab list is
    // still computed and returned.
    l.paginasVisiveis = !(data::ehCodigo(e.tipoProcessoLinha, data::TipoProcesso::Tendal) && e.versaoControleEstoque == 1);
    l.prioridadeVisivel = !data::ehCodigo(e.tipoProcessoLinha, data::TipoProcesso::Tendal);
    l.operacaoHabilitada = !externo;
    // Reclassification changes only the two captions here; which tabs show and their sequence do
    // not depend on it.
    const bool reclassificacao = data::ehCodigo(e.operacao, data::OperacaoOrdem::Reclassificacao);
    l.legendaMateriaPrima = reclassificacao ? trR("Origem") : trR("&Matéria-Prima");
    l.legendaItens = reclassificacao ? trR("Destino") : trR("I&tens a Produzir");

    // Order and active tab by the order's origin; the inputs slot holds the
    // joint-production inputs when only they are shown.
    QList<Aba> ordem;
    // Branches that do not assign it keep this choice. If the chosen tab turns out hidden, as for
    // an unweighed order of Tendal origin on a line of another type, the items tab replaces it at
    // the end.
    Aba ativa = Aba::MateriaPrima;
    // Tested before any origin, so a cut-mix line gets this sequence whatever the header's origin
    // says.
    if (e.utilizaMixCorte) {
        ordem = {Aba::MixCorte, Aba::MateriaPrima, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::MixCorte;
        sobra = false;
        l.bloqueioMixCorte = true;
    } else if (data::ehCodigo(e.origem, data::OrigemOrdem::Miudos) && data::ehCodigo(e.operacao, data::OperacaoOrdem::Producao)) {
        ordem = {Aba::EscalaAbate, Aba::Sobra, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::EscalaAbate;
    } else if (data::ehCodigo(e.origem, data::OrigemOrdem::Tendal)) {
        ordem = {Aba::MateriaPrima, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
        sobra = false;
    } else if (data::ehCodigo(e.origem, data::OrigemOrdem::Industrializado)) {
        ordem = {Aba::ItensProduzir, Aba::Sobra, Aba::MateriaPrima, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::ItensProduzir;
    } else if (data::ehCodigo(e.origem, data::OrigemOrdem::BeneficiamentoExterno)) {
        ordem = {Aba::ItensProduzir, Aba::Sobra, Aba::BeneficiamentoEx, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::ItensProduzir;
    } else {
        // "P", "M" with another operation, and origins without a rule of
        // their own keep the design order.
        ordem = {Aba::MateriaPrima, Aba::Sobra, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
    }
    // Each branch above lists Insumos, and a new one has to as well: without it indexOf gives -1
    // and the joint inputs tab would be inserted at position 0, ahead of all others.
    const int slot = static_cast<int>(ordem.indexOf(Aba::Insumos));
    ordem.insert(slot + 1, Aba::InsumosConjunto);

    auto visivel = [&](Aba a) {
        switch (a) {
            case Aba::MixCorte:
                return e.utilizaMixCorte;
            case Aba::ItensProduzir:
                return true;
            case Aba::MateriaPrima:
                return materiaPrima;
            case Aba::EscalaAbate:
                return escala;
            case Aba::Insumos:
                return insumos;
            case Aba::InsumosConjunto:
                return insumosConjunto;
            case Aba::Fechamento:
                return true;
            case Aba::BeneficiamentoEx:
                return externo;
            case Aba::Sobra:
                return sobra;
        }
        // Reached only by a value without a case, so a tab added to Aba stays hidden until it gets
        // its own case above.
        return false;
    };
    // Filtering keeps the sequence. A weighed order of industrialized origin, on a line of no
    // special type that controls inputs without joint production, gives items, leftovers, raw
    // material, inputs, closing.
    for (Aba a : ordem)
        if (visivel(a)) l.visiveis.append(a);
    // A tab the origin's order does not place (the schedule of an order whose
    // origin is not offal, external processing of another origin) goes last.
    for (Aba a : {Aba::MixCorte, Aba::ItensProduzir, Aba::MateriaPrima, Aba::EscalaAbate, Aba::Insumos,
                  Aba::InsumosConjunto, Aba::Fechamento, Aba::BeneficiamentoEx, Aba::Sobra})
        if (visivel(a) && !l.visiveis.contains(a)) l.visiveis.append(a);
    // The items are always there to fall back on.
    l.ativa = l.visiveis.contains(ativa) ? ativa : Aba::ItensProduzir;
    return l;
}

RegrasEstado calculaEstado(const EstadoOrdem& e) {
    RegrasEstado r;
    const QString& s = e.situacao;
    // A released order is read-only even while its situation is active.
    r.editavel = !data::ehCodigo(s, data::SituacaoOrdem::Concluida) && !e.liberado && !data::ehCodigo(s, data::SituacaoOrdem::Cancelada);
    if (data::ehCodigo(s, data::SituacaoOrdem::Ativa)) {
        r.legendaPausar = trR("&Pausar");
        r.legendaEncerrar = trR("&Encerrar Produção");
    } else if (data::ehCodigo(s, data::SituacaoOrdem::Pausa)) {
        // The button that led to a situation becomes the one that undoes it: pause reactivates a
        // paused order, and below, end reactivates an ended one.
        r.legendaPausar = trR("&Reativar Produção");
        r.legendaEncerrar = trR("&Encerrar Produção");
    } else if (data::ehCodigo(s, data::SituacaoOrdem::Concluida)) {
        r.legendaPausar = trR("&Pausar");
        r.legendaEncerrar = trR("&Reativar Produção");
    }
    if (e.editando) {
        // Outside insert or edit both buttons stay off. A paused order cannot be ended directly
        // and an ended one cannot be paused; each has to be reactivated first.
        r.pausarHabilitado = data::ehCodigo(s, data::SituacaoOrdem::Ativa) || data::ehCodigo(s, data::SituacaoOrdem::Pausa);
        r.encerrarHabilitado = data::ehCodigo(s, data::SituacaoOrdem::Ativa) || data::ehCodigo(s, data::SituacaoOrdem::Concluida);
    }
    if (data::ehCodigo(e.operacao, data::OperacaoOrdem::Reprocesso)) {
        r.justificativaVisivel = true;
        const bool aprovada = data::ehCodigo(s, data::SituacaoOrdem::Ativa) || data::ehCodigo(s, data::SituacaoOrdem::Concluida) || data::ehCodigo(s, data::SituacaoOrdem::Pausa);
        // Both conditions are needed: without the workflow an approved reprocess order keeps its
        // justification open to editing.
        r.bloqueioReprocesso = aprovada && e.workflow;
        r.justificativaHabilitada = !r.bloqueioReprocesso;
    }
    r.materiaPrimaBloqueada = data::ehCodigo(s, data::SituacaoOrdem::Concluida);
    // Unlike editavel, this ignores liberado, so a released order can still have its manual
    // closing edited.
    r.fechamentoManualEditavel = !data::ehCodigo(s, data::SituacaoOrdem::Cancelada) && !data::ehCodigo(s, data::SituacaoOrdem::Concluida);
    return r;
}

// comandos is a set of bits and a command must pass the rule of each bit it carries. One marked
// CmdEdicao | CmdMixCorte (0x9) is refused on a cut-mix line even while the order is editable; 0
// is allowed in every state.
bool comandoHabilitado(int comandos, const RegrasEstado& estado, bool bloqueioMixCorte) {
    // Every rule can only take a command away: a read-only order stays
    // read-only whatever the reprocess rule allows.
    if ((comandos & CmdEdicao) && !estado.editavel) return false;
    if ((comandos & CmdReprocesso) && estado.bloqueioReprocesso) return false;
    if ((comandos & CmdMateriaPrima) && estado.materiaPrimaBloqueada) return false;
    if ((comandos & CmdMixCorte) && bloqueioMixCorte) return false;
    return true;
}

QStringList operacoesOferecidas(bool producao, bool reprocesso, bool reclassificacao) {
    QStringList l;
    if (producao) l << data::codigo(data::OperacaoOrdem::Producao);
    if (reprocesso) l << data::codigo(data::OperacaoOrdem::Reprocesso);
    if (reclassificacao) l << data::codigo(data::OperacaoOrdem::Reclassificacao);
    return l;
}

QString textoOperacao(const QString& operacao) {
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Producao)) return trR("Produção");
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Reprocesso)) return trR("Reprocesso");
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Reclassificacao)) return trR("Reclassificação");
    return QString();
}

QString situacaoAposOperacao(const QString& operacao, const QString& situacao, bool inserindo, bool operacaoMudou,
                             bool workflow, bool encerradaOuFechada) {
    if (!inserindo && !operacaoMudou) return situacao;
    const QString ativa = data::codigo(data::SituacaoOrdem::Ativa);
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Producao)) {
        // An ending or closing date outweighs the change of operation.
        if (encerradaOuFechada) return situacao;
        // Waiting for approval survives a change to production, while another situation, a pause
        // included, becomes active.
        return data::ehCodigo(situacao, data::SituacaoOrdem::AguardandoAprovacao) ? situacao : ativa;
    }
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Reprocesso)) {
        // Under the workflow only a new order is sent to approval; an existing one changed to
        // reprocess keeps its situation. The dates are not consulted on this path.
        if (workflow) return inserindo ? data::codigo(data::SituacaoOrdem::AguardandoAprovacao) : situacao;
        return encerradaOuFechada ? situacao : ativa;
    }
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Reclassificacao)) return encerradaOuFechada ? situacao : ativa;
    return situacao;
}

// Compares the displayed text, not the situation code, and exactly: a different case or a
// translated text returns definida false.
CoresSituacao coresSituacao(const QString& s) {
    if (s == QLatin1String("Programada") || s == QLatin1String("Desativada"))
        return {QColor(Qt::gray), QColor(Qt::white), true};
    if (s == QLatin1String("Ativa")) return {QColor(Qt::yellow), QColor(Qt::black), true};
    if (s == QLatin1String("Encerrada") || s == QLatin1String("Fechada"))
        return {QColor(Qt::darkGreen), QColor(Qt::white), true};
    return {};
}

LoteAbate regraLoteAbate(long long loteAbateEtiqueta, long long porOrdem, long long padraoPorOrdem,
                         bool abaMateriaPrimaVisivel, bool semDescricao) {
    LoteAbate r;
    // Here the header value is forced to 0 instead of being left alone, so a hidden box cannot
    // leave an old 1 behind.
    if (loteAbateEtiqueta == 0 || !abaMateriaPrimaVisivel) {
        r.valor = 0;
        return r;
    }
    r.visivel = true;
    if (loteAbateEtiqueta == 1 && porOrdem == 0) {
        r.valor = 1;
    } else if (loteAbateEtiqueta == 1 && porOrdem == 1) {
        // The default is offered only while the order has no description; afterwards valor stays
        // null and the user's choice is kept. Flags 1, 1, 1 give the value 1 for an undescribed
        // order and no value for a described one.
        r.habilitado = true;
        if (semDescricao && padraoPorOrdem == 1) r.valor = 1;
    }
    return r;
}

// rendimentoTotal is a percentage and nothing is rounded: 10 units of 12.5 at 80 give a total of
// 125 and a net weight of 100.
Pesos pesosFamilia(double quantidade, double pesoMedio, double rendimentoTotal) {
    Pesos p;
    p.pesoTotal = quantidade * pesoMedio;
    p.pesoLiquido = rendimentoTotal / 100.0 * p.pesoTotal;
    return p;
}

}  // namespace pp::ordem

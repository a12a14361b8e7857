#include "order/rules/ordem_form_rules.h"

#include <QCoreApplication>

namespace pp::ordem {

namespace {
QString trR(const char* text) { return QCoreApplication::translate("TF_ProgramacaoOrdemProducaoDetalhe", text); }
}  // namespace

bool abaMateriaPrimaVisivel(const QString& tipoProcessoLinha, int versaoControleEstoque, bool pesagem) {
    if (tipoProcessoLinha != QLatin1String("T") || versaoControleEstoque != 2) return pesagem;
    return true;
}

bool abaEscalaVisivel(const QString& tipoProcesso, const QString& operacao) {
    return tipoProcesso == QLatin1String("M") && operacao == QLatin1String("P");
}

bool materiaPrimaManualVisivel(int versaoControleEstoque, const QString& formaEntradaPadrao) {
    return versaoControleEstoque == 2 && formaEntradaPadrao == QLatin1String("M");
}

LayoutAbas calculaLayoutAbas(const EntradaAbas& e) {
    LayoutAbas l;
    const bool externo = e.tipoProcessoLinha == QLatin1String("B");
    const bool escala = abaEscalaVisivel(e.tipoProcessoLinha, e.operacao);
    bool materiaPrima = abaMateriaPrimaVisivel(e.tipoProcessoLinha, e.versaoControleEstoque, e.pesagem);
    if (escala || externo) materiaPrima = false;
    const bool insumos = e.controlarInsumo && !e.producaoConjunta;
    const bool insumosConjunto = e.controlarInsumo && e.producaoConjunta;
    bool sobra = true;

    l.paginasVisiveis = !(e.tipoProcessoLinha == QLatin1String("T") && e.versaoControleEstoque == 1);
    l.prioridadeVisivel = e.tipoProcessoLinha != QLatin1String("T");
    l.operacaoHabilitada = !externo;
    const bool reclassificacao = e.operacao == QLatin1String("C");
    l.legendaMateriaPrima = reclassificacao ? trR("Origem") : trR("&Matéria-Prima");
    l.legendaItens = reclassificacao ? trR("Destino") : trR("I&tens a Produzir");

    // Order and active tab by the order's origin; the inputs slot holds the
    // joint-production inputs when only they are shown.
    QList<Aba> ordem;
    Aba ativa = Aba::MateriaPrima;
    if (e.utilizaMixCorte) {
        ordem = {Aba::MixCorte, Aba::MateriaPrima, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::MixCorte;
        sobra = false;
        l.bloqueioMixCorte = true;
    } else if (e.origem == QLatin1String("M") && e.operacao == QLatin1String("P")) {
        ordem = {Aba::EscalaAbate, Aba::Sobra, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::EscalaAbate;
    } else if (e.origem == QLatin1String("T")) {
        ordem = {Aba::MateriaPrima, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
        sobra = false;
    } else if (e.origem == QLatin1String("I")) {
        ordem = {Aba::ItensProduzir, Aba::Sobra, Aba::MateriaPrima, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::ItensProduzir;
    } else if (e.origem == QLatin1String("B")) {
        ordem = {Aba::ItensProduzir, Aba::Sobra, Aba::BeneficiamentoEx, Aba::Insumos, Aba::Fechamento};
        ativa = Aba::ItensProduzir;
    } else {
        // "P", "M" with another operation, and origins without a rule of
        // their own keep the design order.
        ordem = {Aba::MateriaPrima, Aba::Sobra, Aba::ItensProduzir, Aba::Insumos, Aba::Fechamento};
    }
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
        return false;
    };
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
    r.editavel = s != QLatin1String("C") && !e.liberado && s != QLatin1String("X");
    if (s == QLatin1String("A")) {
        r.legendaPausar = trR("&Pausar");
        r.legendaEncerrar = trR("&Encerrar Produção");
    } else if (s == QLatin1String("P")) {
        r.legendaPausar = trR("&Reativar Produção");
        r.legendaEncerrar = trR("&Encerrar Produção");
    } else if (s == QLatin1String("C")) {
        r.legendaPausar = trR("&Pausar");
        r.legendaEncerrar = trR("&Reativar Produção");
    }
    if (e.editando) {
        r.pausarHabilitado = s == QLatin1String("A") || s == QLatin1String("P");
        r.encerrarHabilitado = s == QLatin1String("A") || s == QLatin1String("C");
    }
    if (e.operacao == QLatin1String("R")) {
        r.justificativaVisivel = true;
        const bool aprovada = s == QLatin1String("A") || s == QLatin1String("C") || s == QLatin1String("P");
        r.bloqueioReprocesso = aprovada && e.workflow;
        r.justificativaHabilitada = !r.bloqueioReprocesso;
    }
    r.materiaPrimaBloqueada = s == QLatin1String("C");
    r.fechamentoManualEditavel = s != QLatin1String("X") && s != QLatin1String("C");
    return r;
}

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
    if (producao) l << QStringLiteral("P");
    if (reprocesso) l << QStringLiteral("R");
    if (reclassificacao) l << QStringLiteral("C");
    return l;
}

QString textoOperacao(const QString& operacao) {
    if (operacao == QLatin1String("P")) return trR("Produção");
    if (operacao == QLatin1String("R")) return trR("Reprocesso");
    if (operacao == QLatin1String("C")) return trR("Reclassificação");
    return QString();
}

QString situacaoAposOperacao(const QString& operacao, const QString& situacao, bool inserindo, bool operacaoMudou,
                             bool workflow, bool encerradaOuFechada) {
    if (!inserindo && !operacaoMudou) return situacao;
    const QString ativa = QStringLiteral("A");
    if (operacao == QLatin1String("P")) {
        if (encerradaOuFechada) return situacao;
        return situacao == QLatin1String("W") ? situacao : ativa;
    }
    if (operacao == QLatin1String("R")) {
        if (workflow) return inserindo ? QStringLiteral("W") : situacao;
        return encerradaOuFechada ? situacao : ativa;
    }
    if (operacao == QLatin1String("C")) return encerradaOuFechada ? situacao : ativa;
    return situacao;
}

CoresSituacao coresSituacao(const QString& s) {
    if (s == QLatin1String("Programada") || s == QLatin1String("Desativada"))
        return {QColor(Qt::gray), QColor(Qt::white), true};
    if (s == QLatin1String("Ativa")) return {QColor(Qt::yellow), QColor(Qt::black), true};
    if (s == QLatin1String("Encerrada") || s == QLatin1String("Fechada"))
        return {QColor(Qt::darkGreen), QColor(Qt::white), true};
    return {};
}

Pesos pesosFamilia(double quantidade, double pesoMedio, double rendimentoTotal) {
    Pesos p;
    p.pesoTotal = quantidade * pesoMedio;
    p.pesoLiquido = rendimentoTotal / 100.0 * p.pesoTotal;
    return p;
}

}  // namespace pp::ordem

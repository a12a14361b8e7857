/*
 * Ends, reactivates, closes and reopens production orders, and records or deletes their partial
 * closures. These operations read the order without a lock and check it, then open a transaction,
 * read it again with the blocking statement, repeat the checks, write and commit. A refusal found
 * inside the transaction is thrown as Recusada, so the scope is left without commit and the
 * refusal becomes the return value. The sample marks are the exception: they are committed in a
 * transaction of their own before the ending starts. Audit entries are written after the commit,
 * so a rolled back operation leaves none.
 */
#include "order/rules/encerramento_ordem.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

#include "data/codigos.h"
#include "data/historico_alteracao.h"
#include "order/rules/encerramento_ordem_sql.h"
#include "order/rules/historico_ordem_rules.h"
#include "order/rules/insumos_rules.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/result.h"
#include "platform/transaction.h"
#include "session/U_NORDA.h"
#include "webhooks/Webhooks_API_Ordem_Producao.h"
#include "webhooks/Webhooks_API_Reclassificacao.h"

namespace pp::encerramento_ordem {

namespace sql = encerramento_ordem_sql;

namespace {

// The list's texts and the order form's texts keep the catalogue of the
// screen that showed them first.
QString trL(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", texto); }
// The context is part of the lookup key: a text asked for under the wrong one of these two helpers
// comes back untranslated.
QString trF(const char* texto) {
    return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", texto);
}

QString S(const char* s) { return QString::fromUtf8(s); }
QString A(const char* acao) { return QString::fromLatin1(acao); }
namespace acao = data::historico_alteracao;
// The id goes through a 64-bit integer because QString::number on a double keeps six digits:
// 1234567 would print as 1.23457e+06.
QString numero(double id) { return QString::number(static_cast<qint64>(id)); }
QString dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
const QString kId = QStringLiteral("ID_TABELA_PCP");
const QString kIdEnc = QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO");
const QString kForm = QStringLiteral("F_ProgramacaoOrdemProducao");

// A text of blanks counts as empty, so a user column filled with spaces does not make an order
// closed.
bool vazio(const QString& s) { return s.trimmed().isEmpty(); }

// A refusal carried out of a transaction, which rolls it back.
struct Recusada {
    // What the operation returns after the rollback. It can also be an ok result, when there turns
    // out to be nothing left to do.
    Resultado resultado;
};

// The server's day.
QDate hoje() { return DataHoraServidor().date(); }

}  // namespace

// The qualification is needed: inside the class the member hides the free function of the same
// name.
QString Ordem::numero() const { return encerramento_ordem::numero(id); }
// Needs both the date and the concluded state; a date alone does not count as ended.
bool Ordem::encerrada() const {
    return dataEncerramento.isValid() && data::ehCodigo(situacao, data::SituacaoOrdem::Concluida);
}
// Looks at the header only. For an order with partial closures, fecharReabrir goes by the last
// closure instead.
bool Ordem::fechada() const { return dataFechamento.isValid() && !vazio(usuarioFechamento); }

// The operation is tested before the process type, so a reclassification made on a deboning line
// gives riRECLASSIFICACAO and not riDESOSSA. Whatever matches none of the tests falls to riABATE.
RecursoIntegracao recursoIntegracao(const QString& operacao, const QString& tipoProcesso) {
    using R = TRecursoIntegracaoProtheus;
    // The one case that carries an extra text; the others return it empty.
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Reclassificacao))
        return {static_cast<int>(R::riRECLASSIFICACAO), QStringLiteral("OP")};
    if (data::ehCodigo(operacao, data::OperacaoOrdem::Reprocesso)) return {static_cast<int>(R::riREPROCESSO), {}};
    if (data::ehCodigo(tipoProcesso, data::TipoProcesso::Desossa)) return {static_cast<int>(R::riDESOSSA), {}};
    if (data::ehCodigo(tipoProcesso, data::TipoProcesso::Tendal)) return {static_cast<int>(R::riQUARTEIO), {}};
    return {static_cast<int>(R::riABATE), {}};
}

// Walks the labels once and returns the ids to be marked now, leaving out those already marked as
// samples. The labels of a lot must stand together and in the order they are to be weighed up: the
// running weight and the sample count restart whenever the lot changes, so a lot split in two runs
// would be sampled as two lots.
QList<double> amostrasDoEncerramento(const QList<PreEtiqueta>& etiquetas) {
    QList<double> marcadas;
    double loteAtual = -1;
    double soma = 0;
    int amostras = 0;
    for (const PreEtiqueta& e : etiquetas) {
        if (e.lote != loteAtual) {
            loteAtual = e.lote;
            soma = 0;
            amostras = 0;
        }
        // Each label is rounded before it is added, so 2.5 and 3.5 add 2 and 4. Samples add their
        // weight too, since the thresholds below are measured over the whole lot.
        soma += std::nearbyint(e.pesoLiquido);  // half to even, as the system rounds
        // An existing sample moves the next threshold on but is not returned again, which keeps a
        // second run from marking extra boxes beside it.
        if (e.amostra) {
            ++amostras;
            continue;
        }
        bool marca = false;
        // A lot whose last label number is null has no last box, so the last-box rule cannot fire
        // for it.
        const bool ultimaDoLote =
            !e.ultimaEtiquetaLote.isNull() && e.ultimaEtiquetaLote.toLongLong() == e.sequencia;
        // The fixed positions are tried before the random spread. A box that is both first and
        // last is marked once, and the spread is only consulted for boxes that no fixed rule took.
        if (e.primeira && e.sequencia == 1) {
            marca = true;
        } else if (e.ultima && ultimaDoLote) {
            marca = true;
        } else if (e.aleatoria) {
            const int primeira = e.primeira ? 1 : 0;
            // The number of steps the weight limit is cut into. With first and last box on and a
            // quantity of 3 it is 1 + 1 + 3 - 1 = 4; with both off it is 2.
            const int divisor = primeira + (e.ultima ? 1 : 0) + e.quantidade - 1;
            // A divisor of 0 or less, or a lot without weight limit, spreads
            // no samples (the division would have no meaning).
            if (divisor > 0 && !e.pesoLimiteLote.isNull()) {
                // For a limit of 1000 and a divisor of 4 the step is 250. With the first box
                // already marked, the next marks fall on the labels that bring the sum to 250,
                // then 500, then 750.
                const double passo = std::nearbyint(e.pesoLimiteLote.toDouble() / divisor);
                // The first box is taken out of the count because it uses up no step. If that rule
                // is on but no box was marked yet, k is 0.
                const int k = amostras - primeira + 1;
                // Keeps the threshold at one full step when k is 0; a plain product would give 0
                // and mark the very next label.
                const double limite = k > 1 ? k * passo : passo;
                // A step can round to 0, as 1 / 4 does, and would then let each label through. A
                // heavy label that passes several thresholds still gives one mark; the following
                // labels catch up.
                if (passo > 0 && soma >= limite) marca = true;
            }
        }
        // The new mark counts at once, so the next label is measured against the next threshold.
        if (marca) {
            marcadas << e.id;
            ++amostras;
        }
    }
    return marcadas;
}

Servico::Servico(db::Database& sessao) : sessao_(sessao) {}

db::Connection& Servico::con() const { return sessao_.connection(); }

// Reads the header and then the last partial closure, giving nothing when the order does not
// exist. The blocking form is used inside a transaction, whose checks and writes then rest on the
// row as it stands there.
std::optional<Ordem> Servico::le(double id, bool bloqueia) const {
    const db::Result r = con().exec(S(bloqueia ? sql::OrdemBloqueada : sql::Ordem), {{kId, id}});
    if (r.rowCount() == 0) return std::nullopt;
    auto v = [&](const char* c) { return r.value(0, QString::fromLatin1(c)); };
    Ordem o;
    o.id = v("id_tabela_pcp").toDouble();
    o.empresa = v("codigo_empresa").toInt();
    o.situacao = v("situacao").toString();
    o.operacao = v("operacao").toString();
    o.origem = v("origem").toString();
    o.liberada = v("liberado").toLongLong() != 0;
    // Cut down to the day, because the date rules and the reactivation window count whole days.
    o.dataEncerramento = v("data_encerramento").toDateTime().date();
    o.dataFechamento = v("data_fechamento").toDateTime();
    o.usuarioFechamento = v("usuario_fechamento").toString();
    o.dataFinalizacaoConsumo = v("data_finalizacao_consumo").toDateTime();
    o.dataProgramacao = v("data_programacao").toDate();
    o.idLinha = v("id_linha_producao");
    o.codigoFamilia = v("codigo_familia");
    o.tipoProcesso = v("tipo_processo").toString();
    o.permiteFecharOpElaboracao = v("permite_fechar_op_elaboracao").toLongLong() == 1;
    o.dataProducaoIgualProgram = v("data_producao_igual_program").toLongLong() == 1;
    o.validaDataEncerramento = v("valida_data_encerramento_op").toString();
    o.reaberturaProducao = v("reabertura_producao").toInt();
    o.utilizaTurno = v("utiliza_turno_producao").toLongLong() == 1;
    // The last closure comes from a second query. Without a row the closure fields keep their
    // defaults, and the columns are read by position: id, type, date and the closing mark, where
    // null means the closure is still open.
    const db::Result u = con().exec(S(sql::UltimoEncerramento), {{kId, id}});
    if (u.rowCount() > 0) {
        o.idUltimoEncerramento = u.value(0, 0);
        o.tipoUltimoEncerramento = u.value(0, 1).toString();
        o.dataUltimoEncerramento = u.value(0, 2).toDate();
        o.ultimoEncerramentoFechado = !u.isNull(0, 3);
    }
    return o;
}

// Reads without the lock, so the result may be out of date by the time an operation runs; the
// operations read the order again themselves.
std::optional<Ordem> Servico::ordem(double id) const { return le(id, false); }

// Sends the ids as one array text, such as {12,15}, in a single parameter. When no production is
// found the result is an invalid date, which the callers test for.
QDate Servico::ultimaProducao(const QList<double>& ids) const {
    QStringList partes;
    for (double id : ids) partes << numero(id);
    return con()
        .scalar(S(sql::UltimaProducao), {{QStringLiteral("IDS"), u'{' + partes.join(u',') + u'}'}})
        .toDate();
}

// The settings of the current order decide for the whole list: either its programmed date or the
// last production over all the ids. If that gives no valid date, the server's day is used.
QDate Servico::dataPadraoEncerramento(const QList<double>& ids, const Ordem& atual) const {
    QDate d = atual.dataProducaoIgualProgram ? atual.dataProgramacao : ultimaProducao(ids);
    return d.isValid() ? d : hoje();
}

// Falls back to the programmed date where the list falls back to today. An order without
// production therefore still has a day to be compared with in the form, while from the list it has
// none.
QDate Servico::ultimaProducaoFormulario(const Ordem& o) const {
    if (o.dataProducaoIgualProgram) return o.dataProgramacao;
    const QDate d = ultimaProducao({o.id});
    return d.isValid() ? d : o.dataProgramacao;
}

// ---------------------------------------------------------------- ending

Resultado Servico::verificaBasicas(const Ordem& o) const {
    // These checks are shared by ending and reactivation, which is why the texts name both. A user
    // without an employee row is refused just like one whose flag is not 1.
    const db::Result f = con().exec(S(sql::Funcionario));
    if (f.rowCount() == 0 || f.value(0, 0).toLongLong() != 1)
        return Resultado::recusa(trL("Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem "
                                     "permissão, verifique o Cadastro do Funcionário."),
                                 Icone::Aviso);
    if (data::ehCodigo(o.situacao, data::SituacaoOrdem::AguardandoAprovacao))
        return Resultado::recusa(trL("Não é possivel Encerrar/Reativar esta Ordem de Produção!") + u'\n' +
                                     trL("O.P ") + o.numero() + trL(" aguardando aprovação!"),
                                 Icone::Aviso, trL("Atenção"));
    // Finalised consumption locks the order in both directions until the consumption entry is
    // reopened.
    if (o.dataFinalizacaoConsumo.isValid())
        return Resultado::recusa(trL("Não é possivel Encerrar/Reativar esta Ordem de Produção!") + u'\n' +
                                     trL("É Necessário Reabrir a Digitação dos Consumos!"),
                                 Icone::Aviso, trL("Atenção"));
    return Resultado::ok();
}

// Closed is tested before ended, so an order that is both gets the message about being closed. The
// release and the reclassification weights are only checked for the form; the list goes straight
// to the basic checks.
Resultado Servico::verificaEncerrar(const Ordem& o, Tela tela) const {
    if (o.fechada())
        return Resultado::recusa(trL("Operação não permitida! A Ordem de Produção >> ") + o.numero() +
                                     trL(" << está fechada."),
                                 Icone::Informacao);
    if (o.encerrada())
        return Resultado::recusa(trL("Operação não permitida! A Ordem de Produção >> ") + o.numero() +
                                     trL(" << ja está encerrada. Por favor, verifique!"),
                                 Icone::Informacao);
    if (tela == Tela::Formulario) {
        if (!o.liberada)
            return Resultado::recusa(trF("Operação não permitida! A Ordem de Produção >> ") + o.numero() +
                                         trF(" não está Liberada."),
                                     Icone::Informacao);
        if (data::ehCodigo(o.operacao, data::OperacaoOrdem::Reclassificacao)) {
            // For a reclassification, the weight taken from the source product must equal the
            // weight produced, with no tolerance.
            const db::Result p = con().exec(S(sql::PesosReclassificacao), {{kId, o.id}});
            // exact decimals: the server's numeric text, compared and shown ungrouped
            const QString consumido = p.value(0, 0).toString();
            const QString produzido = p.value(0, 1).toString();
            // The database compares the two as numbers, so 10.50 and 10.5 are equal; comparing the
            // texts would refuse the order.
            if (con().scalar(QStringLiteral("select CAST(:A AS numeric) <> CAST(:B AS numeric)"),
                             {{QStringLiteral("A"), consumido}, {QStringLiteral("B"), produzido}})
                    .toBool()) {
                // Trims the number for the message and puts in a decimal comma: 12.500 becomes
                // 12,5 and 12.000 becomes 12.
                auto texto = [](const QString& n) {
                    QString t = n;
                    // Zeros are cut only behind a decimal point; without this test 1200 would be
                    // shown as 12.
                    if (t.contains(u'.')) {
                        while (t.endsWith(u'0')) t.chop(1);
                        if (t.endsWith(u'.')) t.chop(1);
                    }
                    return t.replace(u'.', u',');
                };
                return Resultado::recusa(trF("Atenção! Faltam itens a serem classificados! Foi consumido ") +
                                             texto(consumido) + trF(" do produto origem e gerado ") +
                                             texto(produzido) + trF(" Kg dos produtos destino! Verifique"),
                                         Icone::Aviso);
            }
        }
    }
    return verificaBasicas(o);
}

Resultado Servico::verificaData(const Ordem& o, const QDate& data, Tela tela) const {
    if (!data.isValid())
        return Resultado::recusa(
            trF("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"), Icone::Aviso);
    // The two screens can judge the same order differently: without production, the form compares
    // with the programmed date and the list has nothing to compare with.
    const QDate ultima = tela == Tela::Formulario ? ultimaProducaoFormulario(o) : ultimaProducao({o.id});
    if (!ultima.isValid()) return Resultado::ok();  // no production: any date
    // M sets a lower bound: with the last production on 10/05, the 9th is refused and the 10th or
    // any later day passes.
    if (o.validaDataEncerramento == QLatin1String("M") && data < ultima)
        return Resultado::recusa(
            trL("A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> ") +
            dia(ultima));
    if (o.validaDataEncerramento == QLatin1String("I") && data != ultima)
        return Resultado::recusa(
            trL("A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> ") +
            dia(ultima));
    return Resultado::ok();
}

// Works out which boxes still need a sample, stores the marks and the lot states, and refuses the
// ending while a sample is uncollected. An order without such labels passes with nothing written.
Resultado Servico::amostras(const Ordem& o) const {
    const db::Result r = con().exec(S(sql::PreEtiquetasAmostragem), {{kId, o.id}});
    if (r.rowCount() == 0) return Resultado::ok();
    QList<PreEtiqueta> etiquetas;
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char* c) { return r.value(i, QString::fromLatin1(c)); };
        PreEtiqueta e;
        e.id = v("id_pre_etiqueta").toDouble();
        e.lote = v("id_lote_separacao").toDouble();
        e.sequencia = v("sequencia_etiqueta").toInt();
        e.pesoLiquido = v("peso_liquido").toDouble();
        e.ultimaEtiquetaLote = v("ultima_etiqueta_lote");
        e.amostra = data::ehCodigo(v("amostra").toString(), data::Amostra::Sim);
        e.coletada = !v("data_coleta_amostra").isNull();
        e.pesoLimiteLote = v("peso_limite_lote");
        e.primeira = v("coleta_primeira_caixa_lote").toLongLong() == 1;
        e.ultima = v("coleta_ultima_caixa_lote").toLongLong() == 1;
        e.aleatoria = v("coleta_aleatoria_caixa_lote").toLongLong() == 1;
        e.quantidade = v("qtde_caixa_coleta_lote").toInt();
        etiquetas << e;
    }
    const QList<double> novas = amostrasDoEncerramento(etiquetas);
    // The marks and the lots' states are kept whatever the ending does
    // next: they tell the plant which boxes to collect.
    bool pendente = false;
    {
        db::TransactionScope scope(con());
        for (double id : novas) con().exec(S(sql::MarcaAmostra), {{QStringLiteral("ID_PRE_ETIQUETA"), id}});
        // Flags the box whose number equals the lot's last one. A lot with a single box is left
        // out, as its last label has sequence 1.
        for (const PreEtiqueta& e : etiquetas)
            if (!e.ultimaEtiquetaLote.isNull() && e.ultimaEtiquetaLote.toLongLong() == e.sequencia &&
                e.sequencia != 1)
                con().exec(S(sql::UltimaEtiquetaLote), {{QStringLiteral("ID_PRE_ETIQUETA"), e.id}});
        // The update of the listed lots takes no lot as a parameter; the lots are handed over
        // through list 11. It is cleared first so that ids from an earlier use do not mix in.
        LimpaClausulaIn(11);
        QSet<double> listados;
        for (const PreEtiqueta& e : etiquetas) {
            // Several labels share a lot, and each lot enters the list once.
            if (!listados.contains(e.lote)) {
                listados.insert(e.lote);
                InsereClausulaIn(11, static_cast<qlonglong>(e.lote));
            }
            // Marks made a moment ago count as well; the labels were read before those marks were
            // written, so e.amostra alone would miss them.
            const bool amostra = e.amostra || novas.contains(e.id);
            // One uncollected sample is enough to hold up the whole order. Its lot is set to
            // pending here, before the update of the listed lots, which has to spare it.
            if (amostra && !e.coletada) {
                pendente = true;
                con().exec(S(sql::LoteSeparacaoSituacao),
                           {{QStringLiteral("ID_LOTE_SEPARACAO"), e.lote}, {QStringLiteral("SITUACAO"), data::codigo(data::SituacaoLoteSeparacao::Pendente)}});
            }
        }
        // With nothing pending, the listed lots are finished without exception. Otherwise they go
        // to open except the pending ones: if lot 8 lacks a sample and lot 7 does not, 8 stays
        // pending and 7 becomes open, not finished.
        if (!pendente)
            con().exec(S(sql::LotesListadosSituacao),
                       {{QStringLiteral("SITUACAO"), data::codigo(data::SituacaoLoteSeparacao::Finalizado)},
                        {QStringLiteral("EXCETO"), QVariant()}});
        else
            con().exec(S(sql::LotesListadosSituacao),
                       {{QStringLiteral("SITUACAO"), data::codigo(data::SituacaoLoteSeparacao::Aberto)},
                        {QStringLiteral("EXCETO"), data::codigo(data::SituacaoLoteSeparacao::Pendente)}});
        scope.commit();
    }
    // The refusal is returned only after the commit, so the boxes to collect are already stored
    // when the user sees the message.
    if (pendente)
        return Resultado::recusa(trL("ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o "
                                     "cadastro de Lotes de Separação"));
    return Resultado::ok();
}

// Checks a new closure against the previous one. The first three tests hold for each type; the
// block below them is only for closures in elaboration. encerrar uses this with type F when the
// form ends an order that allows partial closures.
Resultado Servico::validaEncerramentoParcial(const Ordem& o, const QString& tipo, const QDate& data) const {
    // The same day as the last closure is accepted; only an earlier day is refused.
    if (o.temEncerramento() && data.isValid() && data < o.dataUltimoEncerramento)
        return Resultado::recusa(
            trF("Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!"),
            Icone::Aviso);
    if (o.fechada())
        return Resultado::recusa(trF("Operação não permitida! A Ordem de Produção >> ") + o.numero() +
                                     trF(" << está fechada."),
                                 Icone::Informacao);
    // Closures are closed one at a time: a new one can start only after the last one has been
    // closed.
    if (o.temEncerramento() && !o.ultimoEncerramentoFechado)
        return Resultado::recusa(trF("Operação não permitida! O encerramento anterior não esta fechado."),
                                 Icone::Informacao);
    if (data::ehCodigo(tipo, data::TipoEncerramento::EmElaboracao)) {
        if (!data.isValid()) return Resultado::recusa(trF("Atenção! Informe a data de Encerramento!"), Icone::Aviso);
        // Leap years count: 28/02/2023 passes, while 28/02/2024 is refused because that month has
        // 29 days.
        if (data.day() != data.daysInMonth())
            return Resultado::recusa(trF("Atenção! Somente é permitido informar o último dia do mês, para "
                                         "encerramento em Elaboração!"),
                                     Icone::Aviso);
        if (!o.liberada)
            return Resultado::recusa(trF("Operação não permitida! A Ordem de Produção >> ") + o.numero() +
                                         trF(" não está Liberada."),
                                     Icone::Informacao);
        // the whole month of the date (a month closed in the first days of
        // the next one is still that month's)
        const QDate inicio(data.year(), data.month(), 1);
        // The date is known to be the month's last day by now, so it can serve as the end of the
        // range. The test reads as (!n) == 0, which is true when at least one row was found; the
        // same form is used in the other existence checks.
        if (!con().exec(S(sql::EncerramentoNoMes), {{kId, o.id}, {QStringLiteral("INICIO"), inicio},
                                                    {QStringLiteral("FIM"), data}})
                 .rowCount() == 0)
            return Resultado::recusa(trF("Atenção! Encerramento já informado para esse mês!"), Icone::Aviso);
        // A closure in elaboration is meant for an order that has produced nothing yet, so a
        // single row is enough to refuse.
        if (!con().exec(S(sql::PossuiProducao), {{kId, o.id}}).rowCount() == 0)
            return Resultado::recusa(trF("Atenção! Esta O.P. já possui produção!"), Icone::Aviso);
        if (!con().exec(S(sql::PesagemAposData), {{kId, o.id}, {QStringLiteral("DIA"), data}}).rowCount() == 0)
            return Resultado::recusa(trF("Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação "
                                         "superior à Data de Encerramento!"),
                                     Icone::Aviso);
    }
    return Resultado::ok();
}

// Inserts the closure and then ties weighings of the order to it, which needs the new id first. It
// opens no transaction, so the caller must hold one; otherwise a failure between the two
// statements would leave a closure without its weighings.
double Servico::insereEncerramento(const Ordem& o, const QString& tipo, const QDate& data) const {
    const double novo = con()
                            .scalar(S(sql::InsereEncerramento), {{kId, o.id},
                                                                 {QStringLiteral("DATA_ENCERRAMENTO"), data},
                                                                 {QStringLiteral("TIPO"), tipo}})
                            .toDouble();
    con().exec(S(sql::VinculaPesagens), {{kId, o.id}, {kIdEnc, novo}});
    return novo;
}

// Stores the yield rows of an ended order. The exit weights are added up first, because the
// closing query needs their total as a parameter. reativaNaTransacao deletes the yield rows again,
// so a second ending does not add to those of the first.
void Servico::gravaRendimentos(const Ordem& o) const {
    const db::Result saida = con().exec(S(sql::PesadaSaidaDesossa),
                                        {{kId, o.id}, {QStringLiteral("CODIGO_FAMILIA"), o.codigoFamilia}});
    double pesoSaida = 0;
    for (int i = 0; i < saida.rowCount(); ++i) pesoSaida += saida.value(i, QStringLiteral("peso_saida")).toDouble();
    const db::Result r = con().exec(S(sql::FechamentoManual), {{kId, o.id},
                                                               {QStringLiteral("CODIGO_FAMILIA"), o.codigoFamilia},
                                                               {QStringLiteral("PESO_SAIDA"), pesoSaida}});
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString tipo = r.value(i, QStringLiteral("tipo")).toString();
        // Only rows of type R and D are stored as yields; the query may return others.
        if (tipo != QLatin1String("R") && tipo != QLatin1String("D")) continue;
        // a row that cannot be written is left out; the ending goes on
        try {
            // The savepoint confines a failed insert to its own row. Without it the error could
            // spoil the ending's whole transaction, even though the exception is swallowed below.
            db::Savepoint sp(con());
            con().exec(S(sql::InsereRendimento),
                       {{kId, o.id},
                        {QStringLiteral("SEQUENCIAL_PRODUTO"), r.value(i, QStringLiteral("sequencial_produto"))},
                        {QStringLiteral("QUANTIDADE"), r.value(i, QStringLiteral("pecas_produzidas"))},
                        {QStringLiteral("PESO"), r.value(i, QStringLiteral("quantidade_produzida"))}});
            sp.release();
        } catch (const std::exception&) {
        }
    }
}

// Ends an order from the list or from the form. The form does more: it can insert the final
// closure, recalculates the inputs and stores the yields.
Resultado Servico::encerrar(double id, const QDate& data, Tela tela, const QString& motivo) const {
    std::optional<Ordem> lida = le(id, false);
    if (!lida) return Resultado::recusa(trL("Ordem produção inválida !"));
    // every check before anything is written
    if (Resultado r = verificaEncerrar(*lida, tela); !r) return r;
    if (Resultado r = verificaData(*lida, data, tela); !r) return r;
    // Only the form inserts a final closure, so only the form has to pass the closure checks.
    if (tela == Tela::Formulario && lida->permiteFecharOpElaboracao)
        if (Resultado r = validaEncerramentoParcial(*lida, QStringLiteral("F"), data); !r) return r;
    // Runs last because it commits marks of its own: an order refused by an earlier check is left
    // untouched. It is not repeated inside the transaction below.
    if (Resultado r = amostras(*lida); !r) return r;

    try {
        db::TransactionScope scope(con());
        // The decision rests on this second read; the first one only spares a transaction when the
        // refusal is already plain.
        const std::optional<Ordem> o = le(id, true);
        if (!o) throw Recusada{Resultado::recusa(trL("Ordem produção inválida !"))};
        // what another user may have changed since
        if (Resultado r = verificaEncerrar(*o, tela); !r) throw Recusada{r};
        if (Resultado r = verificaData(*o, data, tela); !r) throw Recusada{r};
        // Set up before the first write, while grava is called once the writes are done. The other
        // operations keep the same order.
        historico_ordem::Registro historico(con(), {static_cast<long long>(id)});
        std::optional<Ordem> atual = o;
        if (tela == Tela::Formulario && o->permiteFecharOpElaboracao) {
            if (Resultado r = validaEncerramentoParcial(*o, QStringLiteral("F"), data); !r) throw Recusada{r};
            insereEncerramento(*o, QStringLiteral("F"), data);
            // The insert has created a new last closure, and o still carries the previous one.
            // Without this read the consumption below would be calculated for the wrong closure.
            atual = le(id, false);
        }
        con().exec(S(sql::SituacaoItens), {{kId, id}, {QStringLiteral("SITUACAO"), data::codigo(data::SituacaoItem::Concluida)}});
        con().exec(S(sql::FechaHistorico), {{kId, id}});
        con().exec(S(sql::EncerraCabecalho), {{kId, id}, {QStringLiteral("DATA_ENCERRAMENTO"), data}});
        // The two calculations exclude each other, and an order that fits neither gets none. From
        // the list no closure is inserted, so the partial calculation then uses the last one
        // already there, if the order has one.
        if (data::ehCodigo(atual->operacao, data::OperacaoOrdem::Reclassificacao))
            con().exec(S(sql::CalcConsumido), {{kId, id}});
        else if (atual->permiteFecharOpElaboracao && atual->temEncerramento())
            con().exec(S(sql::CalcConsumParc), {{kId, id}, {kIdEnc, atual->idUltimoEncerramento}});
        // The inputs are recalculated before the yields are stored. An order ended from the list
        // gets neither step here.
        if (tela == Tela::Formulario) {
            insumos::recalculaInsumos(con(), static_cast<long long>(id), 1);
            gravaRendimentos(*atual);
        }
        historico.grava(A(acao::AcaoEncerramento), motivo);
        scope.commit();
    } catch (const Recusada& r) {
        // Only refusals are turned into a result. A database error passes on to the caller, and
        // the scope is left without commit in that case too.
        return r.resultado;
    }
    GravaLogAuditoria(QStringLiteral("(Encerramento) - Ordem de Produção: ") + numero(id), QStringLiteral("UPDATE"),
                      kForm);
    return Resultado::ok();
}

// Undoes an ending inside the caller's transaction, which must already hold the order. It is
// shared by reativar and by the deletion of a final closure; both write the history themselves.
Resultado Servico::reativaNaTransacao(const Ordem& o) const {
    if (Resultado r = verificaBasicas(o); !r) return r;
    // The limit day itself still passes: with 5 days, an order ended on the 10th can be
    // reactivated on the 15th but not on the 16th. With 0 only the same day is left, and an order
    // without ending date has no limit.
    if (o.dataEncerramento.isValid() && o.dataEncerramento.daysTo(hoje()) > o.reaberturaProducao)
        return Resultado::recusa(trF("Não é possível Reativar a Produção, pois só é permitido reativar produções "
                                     "encerradas a menos de ") +
                                 QString::number(o.reaberturaProducao) +
                                 trF(" dias! Verifique no cadastro de Linha de Produção!"),
                                 Icone::Informacao);
    // The last history entry tells which side to activate again. With no entry, or one that is
    // neither side, the step is skipped.
    const QString ultimo = con().scalar(S(sql::UltimoHistorico), {{kId, o.id}}).toString();
    if (data::ehCodigo(ultimo, data::SituacaoHistorico::Entrada) || data::ehCodigo(ultimo, data::SituacaoHistorico::Saida))
        con().exec(S(sql::AtivaDesativa), {{kId, o.id}, {QStringLiteral("LADO"), ultimo}});
    // From here on the writes of encerrar are taken back: the yields go, the items become active
    // and the header is reopened. A partial closure is not touched here; only excluirEncerramento
    // deletes it.
    con().exec(S(sql::ExcluiRendimentos), {{kId, o.id}});
    con().exec(S(sql::SituacaoItens), {{kId, o.id}, {QStringLiteral("SITUACAO"), data::codigo(data::SituacaoItem::Ativa)}});
    con().exec(S(sql::ReativaCabecalho), {{kId, o.id}});
    return Resultado::ok();
}

Resultado Servico::reativar(double id) const {
    std::optional<Ordem> lida = le(id, false);
    if (!lida) return Resultado::recusa(trL("Ordem produção inválida !"));
    // A closed order has to be reopened first. The test is made again on the blocked row, since
    // the order may be closed between the two reads.
    if (lida->fechada())
        return Resultado::recusa(trL("Operação não permitida! A Ordem de Produção >> ") + lida->numero() +
                                     trL(" << está fechada."),
                                 Icone::Informacao);
    try {
        db::TransactionScope scope(con());
        const std::optional<Ordem> o = le(id, true);
        if (!o) throw Recusada{Resultado::recusa(trL("Ordem produção inválida !"))};
        if (o->fechada())
            throw Recusada{Resultado::recusa(trL("Operação não permitida! A Ordem de Produção >> ") + o->numero() +
                                                 trL(" << está fechada."),
                                             Icone::Informacao)};
        historico_ordem::Registro historico(con(), {static_cast<long long>(id)});
        // Permission, approval, consumption and the day window are first checked in here, so such
        // a refusal always ends in a rollback.
        if (Resultado r = reativaNaTransacao(*o); !r) throw Recusada{r};
        historico.grava(A(acao::AcaoReativacao));
        scope.commit();
    } catch (const Recusada& r) {
        return r.resultado;
    }
    GravaLogAuditoria(QStringLiteral("(Reativação) - Ordem de Produção: ") + numero(id), QStringLiteral("UPDATE"),
                      kForm);
    return Resultado::ok();
}

// ---------------------------------------------------------------- closing

Resultado Servico::verificaCusto(const Ordem& o, bool reabrindo) const {
    // Finds the one day whose cost matters for this order and refuses if the cost of that day is
    // closed. A company without a criterion row is treated like one whose criterion is not P.
    const db::Result c = con().exec(S(sql::CriterioDataCusto), {{QStringLiteral("CODIGO_EMPRESA"), o.empresa}});
    const QString criterio = c.rowCount() > 0 ? c.value(0, 0).toString() : QString();
    QDate d;
    // With P the programmed date counts: an order programmed for 18/05 and ended on 20/05 is
    // checked against the 18th. Otherwise the last partial closure decides where there is one, and
    // the ending date where there is none.
    if (criterio == QLatin1String("P"))
        d = o.dataProgramacao;
    else
        d = o.permiteFecharOpElaboracao && o.temEncerramento() ? o.dataUltimoEncerramento : o.dataEncerramento;
    // Without a date there is no cost day to look up, so nothing stands in the way.
    if (!d.isValid()) return Resultado::ok();
    if (con()
            .exec(S(sql::CustoFechado), {{QStringLiteral("CODIGO_EMPRESA"), o.empresa}, {QStringLiteral("DIA"), d}})
            .rowCount() == 0)
        return Resultado::ok();
    return Resultado::recusa(
        (reabrindo ? trL("A Ordem de Produção não pode ser reaberta pois o custo do dia ")
                   : trL("A Ordem de Produção não pode ser finalizada pois o custo do dia ")) +
        dia(d) + trL(" foi fechado. Entre em contato com a área de custos!"));
}

Resultado Servico::enviaWebhooks(const Ordem& o, const QString& letra) const {
    // Sausage lines ('E') have no production order document.
    if (data::ehCodigo(o.tipoProcesso, data::TipoProcesso::Embutidos)) return Resultado::ok();
    const QString api = QStringLiteral("CalvetraWebhooks");
    // Starts as a success, so a resource that is not configured counts as delivered and does not
    // block the closing.
    QString resultado = QStringLiteral("OK");
    // Ordinary orders may send two documents: the reclassification, only when the composition
    // query finds rows, and then the production order, only if the first was accepted.
    if (!data::ehCodigo(o.operacao, data::OperacaoOrdem::Reclassificacao)) {
        if (ApiRecursoConfigurado(api, QStringLiteral("Reclassificacao")) &&
            !con().exec(S(sql::DesossaComComposicao), {{kId, o.id}}).rowCount() == 0) {
            TReclassificacao r(sessao_);
            resultado = r.Post_Reclassificacao(o.numero(), letra, QStringLiteral("EP"), QStringLiteral("N"));
        }
        if (resultado == QLatin1String("OK") && ApiRecursoConfigurado(api, QStringLiteral("OrdemProducao"))) {
            // A reclassification already delivered stays delivered if this
            // one fails: the receiver has no way to take it back.
            TOrdem_Producao op(sessao_);
            resultado = op.Post_Ordem_Producao(o.numero(), letra, QStringLiteral("N"));
        }
    } else if (ApiRecursoConfigurado(api, QStringLiteral("OrdemProducao"))) {
        // A reclassification order sends a single document. It depends on the production order
        // resource being configured, but goes out through the reclassification class with OP where
        // the other path passes EP.
        TReclassificacao r(sessao_);
        resultado = r.Post_Reclassificacao(o.numero(), letra, QStringLiteral("OP"), QStringLiteral("N"));
    }
    // Anything other than OK is taken as the receiver's error text and shown to the user as it
    // came.
    if (resultado == QLatin1String("OK")) return Resultado::ok();
    return Resultado::recusa(trL("Erro ao comunicar com o WebHooks ") + u'\r' + resultado);
}

// One path serves both directions, with fechando choosing the checks, the statement and the codes
// sent outside. The outside calls come after the database writes and before the commit, so the
// transaction stays open while they are answered.
Resultado Servico::fecharReabrir(double id, bool fechando, const std::function<void()>& leSemEstoque) const {
    std::optional<Ordem> lida = le(id, false);
    if (!lida) return Resultado::recusa(trL("Ordem produção inválida !"));

    // Runs once on the unlocked read and once on the blocked row, so both reads are judged by the
    // same rules.
    auto verifica = [&](const Ordem& o) -> Resultado {
        // reopening window, in whole days
        if (!fechando && o.dataFechamento.isValid() &&
            o.dataFechamento.date().daysTo(hoje()) > o.reaberturaProducao)
            return Resultado::recusa(trL("Não é possível Reativar a Produção, pois só é permitido reativar produções "
                                         "encerradas a menos de ") +
                                     QString::number(o.reaberturaProducao) +
                                     trL(" dias! Verifique no cadastro de Linha de Produção!"));
        const bool parcial = o.permiteFecharOpElaboracao;
        if (fechando) {
            // Where partial closures exist, the last one decides and not the header. An order
            // closed for April can therefore be closed again once a later closure has been added.
            const bool jaFechada = parcial && o.temEncerramento() ? o.ultimoEncerramentoFechado : o.fechada();
            if (jaFechada)
                return Resultado::recusa(trL("Operação não permitida! A Ordem de Produção >> ") + o.numero() +
                                             trL(" << ja está fechada. Por favor, verifique!"),
                                         Icone::Informacao);
        } else {
            // The mirror of the test above: only something closed can be reopened.
            const bool aberta = parcial && o.temEncerramento() ? !o.ultimoEncerramentoFechado : !o.fechada();
            if (aberta)
                return Resultado::recusa(trL("Atenção! A(s) Ordem(ns) de Produção ") + o.numero() +
                                             trL(" selecionadas já estão abertas. Por favor, verifique!"),
                                         Icone::Informacao);
        }
        // An ordinary order must be concluded. One that allows partial closures needs at least one
        // closure instead, whatever its own state, so it can be closed while production goes on.
        if ((!parcial && !data::ehCodigo(o.situacao, data::SituacaoOrdem::Concluida)) || (parcial && !o.temEncerramento()))
            return Resultado::recusa(trL("É Necessário Encerrar a Ordem de Produção!"), Icone::Aviso);
        return verificaCusto(o, !fechando);
    };
    if (Resultado r = verifica(*lida); !r) return r;

    try {
        db::TransactionScope scope(con());
        const std::optional<Ordem> o = le(id, true);
        if (!o) throw Recusada{Resultado::recusa(trL("Ordem produção inválida !"))};
        if (Resultado r = verifica(*o); !r) throw Recusada{r};
        historico_ordem::Registro historico(con(), {static_cast<long long>(id)});
        // The id of the closure to close or reopen; 0 stands for an order without one.
        const QVariant encerramento =
            o->permiteFecharOpElaboracao && o->temEncerramento() ? o->idUltimoEncerramento : QVariant(0);
        con().exec(S(fechando ? sql::FecharOrdem : sql::ReabrirOrdem), {{kId, id}, {kIdEnc, encerramento}});
        // Stock is counted after the closing statement has run, because the count takes no order
        // as a parameter and relies on what that statement left behind. Reopening skips it.
        if (fechando && con().scalar(S(sql::ContaSemEstoque)).toLongLong() > 0) {
            // Must be called before the throw: the caller can read the missing inputs only while
            // the transaction is still open, as the rollback takes the closing back.
            if (leSemEstoque) leSemEstoque();
            Resultado r = Resultado::recusa(
                trL("Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!"));
            // Lets the caller tell this refusal from the others and show the inputs it has just
            // read.
            r.estoqueNegativo = true;
            throw Recusada{r};
        }
        // The outside ERP is told inside the same transaction: when it
        // refuses, nothing was closed and no document was sent.
        if (IntegracaoProtheusConfigurada()) {
            const RecursoIntegracao ri = recursoIntegracao(o->operacao, o->tipoProcesso);
            QString erro;
            if (!ExecutaIntegracaoProtheus(static_cast<TRecursoIntegracaoProtheus>(ri.recurso), o->numero(),
                                           fechando ? 0 : 2, ri.textoExtra, &erro))
                throw Recusada{Resultado::recusa(erro, Icone::Informacao)};
        }
        // Documents last: a receiver that fails rolls everything back.
        if (Resultado r = enviaWebhooks(*o, fechando ? QStringLiteral("I") : QStringLiteral("D")); !r)
            throw Recusada{r};
        historico.grava(A(fechando ? acao::AcaoFechamento : acao::AcaoReabertura));
        scope.commit();
    } catch (const Recusada& r) {
        return r.resultado;
    }
    GravaLogAuditoria((fechando ? QStringLiteral("(Fechamento) - Ordem de Produção: ")
                                : QStringLiteral("(Reabertura) - Ordem de Produção: ")) +
                          numero(id),
                      QStringLiteral("UPDATE"), kForm);
    return Resultado::ok();
}

// leSemEstoque may be empty. It is called at most once, before fechar returns and inside the open
// transaction, so it should only read.
Resultado Servico::fechar(double id, const std::function<void()>& leSemEstoque) const {
    return fecharReabrir(id, true, leSemEstoque);
}

// Needs no callback, since reopening makes no stock count.
Resultado Servico::reabrir(double id) const { return fecharReabrir(id, false, {}); }

// ---------------------------------------------------------------- partial closures

Resultado Servico::inserirEncerramentoParcial(double id, const QString& tipo, const QDate& data,
                                              double* novoId) const {
    // Adds a closure without ending the order: unlike encerrar, it leaves the items and the header
    // state alone and calculates no consumption.
    std::optional<Ordem> lida = le(id, false);
    if (!lida) return Resultado::recusa(trL("Ordem produção inválida !"));
    if (Resultado r = validaEncerramentoParcial(*lida, tipo, data); !r) return r;
    try {
        db::TransactionScope scope(con());
        const std::optional<Ordem> o = le(id, true);
        if (!o) throw Recusada{Resultado::recusa(trL("Ordem produção inválida !"))};
        if (Resultado r = validaEncerramentoParcial(*o, tipo, data); !r) throw Recusada{r};
        historico_ordem::Registro historico(con(), {static_cast<long long>(id)});
        const double novo = insereEncerramento(*o, tipo, data);
        historico.grava(A(acao::AcaoEncerramentoParcial));
        // The pointer is optional. It is filled before the commit, so the value may be used only
        // when the result is ok.
        if (novoId) *novoId = novo;
        scope.commit();
    } catch (const Recusada& r) {
        return r.resultado;
    }
    return Resultado::ok();
}

// Deletes a partial closure and, if it was the final one of an ended order, reactivates the order
// as well. A closure that no longer exists gives ok, because the wanted state is already reached.
Resultado Servico::excluirEncerramento(double idEncerramento) const {
    auto leEncerramento = [&] { return con().exec(S(sql::Encerramento), {{kIdEnc, idEncerramento}}); };
    const db::Result e0 = leEncerramento();
    if (e0.rowCount() == 0) return Resultado::ok();  // gone meanwhile
    // The caller passes only the closure, so the order to be blocked is found through it.
    const double id = e0.value(0, QStringLiteral("id_tabela_pcp")).toDouble();
    // Takes both the closure and the order, so that it can be repeated with fresh copies of the
    // two inside the transaction.
    auto verifica = [&](const db::Result& e, const Ordem& o) -> Resultado {
        auto v = [&](const char* c) { return e.value(0, QString::fromLatin1(c)); };
        // Closures come off in reverse order: only the latest can be deleted.
        if (v("posteriores").toLongLong() > 0)
            return Resultado::recusa(trF("Atenção! Já possui um encerramento posterior!"), Icone::Aviso);
        if (!v("data_fechamento").isNull())
            return Resultado::recusa(trF("Atenção! Esta O.P. já possui um fechamento parcial!"), Icone::Aviso);
        if (!v("data_finalizacao_consumo").isNull())
            return Resultado::recusa(trF("Atenção! Já foi finalizado os Consumos de Insumos!"), Icone::Aviso);
        const QVariant diaCusto =
            v("data_fechamento").isNull() ? QVariant(v("data_encerramento")) : v("data_fechamento");
        // The cost is looked up for the company of the production line. If the line is missing or
        // has no company, the order's own company is used.
        const QVariant empresa = con().scalar(QStringLiteral("select codigo_empresa from norda_pcp.linha_producao "
                                                             "where id_linha_producao = CAST(:L AS bigint)"),
                                              {{QStringLiteral("L"), o.idLinha}});
        if (!con()
                 .exec(S(sql::CustoIndustrialFechado),
                       {{QStringLiteral("CODIGO_EMPRESA"), empresa.isNull() ? QVariant(o.empresa) : empresa},
                        {QStringLiteral("DIA"), diaCusto}})
                 .rowCount() == 0)
            return Resultado::recusa(trF("Atenção! O custo já foi fechado para este período!"), Icone::Aviso);
        if (o.dataFinalizacaoConsumo.isValid())
            return Resultado::recusa(trF("Atenção! Já foi fechado os Consumos de Insumos!"), Icone::Aviso);
        // Existing production blocks the deletion of a closure in elaboration but not of a final
        // one, which normally has production behind it.
        if (!data::ehCodigo(v("tipo_encerramento").toString(), data::TipoEncerramento::Finalizada) &&
            !con().exec(S(sql::PossuiProducao), {{kId, o.id}}).rowCount() == 0)
            return Resultado::recusa(trF("Atenção! Esta O.P. já possui produção!"), Icone::Aviso);
        return Resultado::ok();
    };
    const std::optional<Ordem> lida = le(id, false);
    if (!lida) return Resultado::ok();
    if (Resultado r = verifica(e0, *lida); !r) return r;
    bool reativou = false;
    try {
        db::TransactionScope scope(con());
        const std::optional<Ordem> o = le(id, true);
        const db::Result e = leEncerramento();
        // Someone else removed it between the two reads. Throwing an ok result leaves the scope
        // without commit and still reports success.
        if (!o || e.rowCount() == 0) throw Recusada{Resultado::ok()};
        if (Resultado r = verifica(e, *o); !r) throw Recusada{r};
        historico_ordem::Registro historico(con(), {static_cast<long long>(id)});
        // a final closure took the order to its end: the order is
        // reactivated with it, in the same transaction
        if (data::ehCodigo(e.value(0, QStringLiteral("tipo_encerramento")).toString(), data::TipoEncerramento::Finalizada) &&
            o->encerrada()) {
            // The reactivation has limits of its own, such as the day window. If it refuses, the
            // closure stays too, so the order cannot remain ended without its final closure.
            if (Resultado r = reativaNaTransacao(*o); !r) throw Recusada{r};
            historico.grava(A(acao::AcaoReativacao));
            reativou = true;
        }
        const db::Params p{{kIdEnc, idEncerramento}};
        // The closure row goes last: its calculated inputs are deleted, and the other inputs and
        // the weighings are released first, so that none of them still points to it.
        con().exec(S(sql::ExcluiInsumosCalculados), p);
        con().exec(S(sql::DesvinculaInsumos), p);
        con().exec(S(sql::DesvinculaPesagens), p);
        con().exec(S(sql::ExcluiEncerramento), p);
        historico.grava(A(acao::AcaoExclusaoEncerramento));
        scope.commit();
    } catch (const Recusada& r) {
        return r.resultado;
    }
    // Deleting a closure is recorded only in the order's history; the audit log gets an entry just
    // for the reactivation that came with it.
    if (reativou)
        GravaLogAuditoria(QStringLiteral("(Reativação) - Ordem de Produção: ") + numero(id),
                          QStringLiteral("UPDATE"), kForm);
    return Resultado::ok();
}

// Runs the theoretical consumption of one company and day as a single statement in its own
// transaction. It makes no checks and returns nothing, so a failure reaches the caller as an
// exception.
void Servico::consumoTeorico(int empresa, const QDate& dia) const {
    db::TransactionScope scope(con());
    con().exec(S(sql::ConsumoTeorico),
               {{QStringLiteral("CODIGO_EMPRESA"), empresa}, {QStringLiteral("DATA_BASE"), dia}});
    scope.commit();
}

}  // namespace pp::encerramento_ordem

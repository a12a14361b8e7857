/*
 * Finds the webhook log rows still marked open, judges each against the present state of its
 * production order, and resends those that still hold. One query, run by le, serves both the
 * listing and the resend, and decide turns each row it returns into an action and a reason.
 * Reenvia walks the chosen ids in ascending order, takes an advisory lock on each, reads and
 * decides the row again, then hands it to the order or the reclassification document. Lock, query
 * and documents share the one session passed in, and a transport failure leaves the remaining ids
 * untried.
 */
#include "webhooks/reenvio_service.h"

#include <algorithm>

#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "webhooks/Webhooks_API_Ordem_Producao.h"
#include "webhooks/Webhooks_API_Reclassificacao.h"

namespace pp::webhooks {

namespace {

const QString kRecursoOrdem = QStringLiteral("OrdemProducao");
// Compared exactly, case and accent included, unlike the resource name, which is matched without
// regard to case.
const QString kInclusao = QStringLiteral("INCLUSÃO");
const QString kExclusao = QStringLiteral("EXCLUSÃO");

// Open attempts of the webhook system's two resources with what decides
// them: whether their resource is configured, the order they name and
// whether it (or, on lines that close during production, its latest
// closure) is closed now.
const QString kTentativas = QStringLiteral(
    "select l.id_integracao_log, l.timestamp_log, r.nome_recurso, l.identificador, l.chave, l.situacao,\n"
    "       l.mensagem_retorno, t.id_tabela_pcp, t.operacao,\n"
    "       case when coalesce(lp.permite_fechar_op_elaboracao, 0) = 1 and e.id_tabela_pcp_encerramento is not null\n"
    "            then e.data_fechamento is not null and coalesce(trim(e.usuario_fechamento), '') <> ''\n"
    "            else t.data_fechamento is not null and coalesce(trim(t.usuario_fechamento), '') <> '' end fechada,\n"
    "       exists (select 1 from norda_mat.integracao_recurso r2\n"
    "                 join norda_mat.integracao_api a2 on a2.id_integracao_api = r2.id_integracao_api\n"
    "                where upper(r2.nome_recurso) = upper(r.nome_recurso)\n"
    "                  and upper(a2.nome) like '%CALVETRAWEBHOOKS%' and a2.url is not null) configurado\n"
    "  from norda_mat.integracao_log l\n"
    "  join norda_mat.integracao_recurso r on r.id_integracao_recurso = l.id_integracao_recurso\n"
    "  join norda_mat.integracao_api ia on ia.id_integracao_api = r.id_integracao_api\n"
    "  left join norda_pcp.tabela_pcp t\n"
    "         on t.id_tabela_pcp = case when l.chave ~ '^[0-9]{1,18}$' then l.chave::bigint end\n"
    "  left join norda_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao\n"
    "  left join lateral (select e.id_tabela_pcp_encerramento, e.data_fechamento, e.usuario_fechamento\n"
    "                       from norda_pcp.tabela_pcp_encerramento e\n"
    "                      where e.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by e.id_tabela_pcp_encerramento desc limit 1) e on true\n"
    " where l.resolve_integracao = 1\n"
    "   and upper(ia.nome) like '%CALVETRAWEBHOOKS%'\n"
    "   and upper(r.nome_recurso) in ('ORDEMPRODUCAO', 'RECLASSIFICACAO')\n"
    "%1"
    " order by l.id_integracao_log");

// The table's oid as first key keeps these locks apart from advisory locks taken for other tables
// in the same way. The second key must be a 4-byte integer, so the modulo folds the bigint id into
// range: 5 stays 5, 2147483650 becomes 3. The call answers false at once instead of waiting for
// the other session.
const QString kTentar = QStringLiteral(
    "select pg_try_advisory_lock('norda_mat.integracao_log'::regclass::oid::integer,\n"
    "                            (CAST(:id AS bigint) % 2147483647)::integer)");
// Must compute the same two keys as kTentar, or the lock stays held until the session ends.
const QString kLiberar = QStringLiteral(
    "select pg_advisory_unlock('norda_mat.integracao_log'::regclass::oid::integer,\n"
    "                          (CAST(:id AS bigint) % 2147483647)::integer)");

// The first test that applies gives the reason, so a missing configuration hides a bad key. The
// query joins an order only for keys of 1 to 18 digits, while toLongLong also takes a sign: "-5"
// passes as numeric here and ends as OrdemNaoEncontrada. For key "123" with "INCLUSÃO", a closed
// order gives Reenviar and an open one Obsoleta.
void decide(TentativaAberta& t, bool configurado, bool ordemExiste, bool fechada, const QString& operacaoOrdem) {
    t.acao = AcaoReenvio::Ignorar;
    bool numerica = false;
    t.chave.toLongLong(&numerica);
    if (!configurado)
        t.motivo = MotivoReenvio::RecursoNaoConfigurado;
    else if (t.identificador != kInclusao && t.identificador != kExclusao)
        t.motivo = MotivoReenvio::OperacaoNaoReenviavel;
    else if (!numerica)
        t.motivo = MotivoReenvio::ChaveNaoNumerica;
    else if (!ordemExiste)
        t.motivo = MotivoReenvio::OrdemNaoEncontrada;
    else if (t.identificador == kInclusao && !fechada) {
        t.acao = AcaoReenvio::Obsoleta;
        t.motivo = MotivoReenvio::OrdemNaoFechada;
    } else if (t.identificador == kExclusao && fechada) {
        t.acao = AcaoReenvio::Obsoleta;
        t.motivo = MotivoReenvio::OrdemFechada;
    } else {
        t.acao = AcaoReenvio::Reenviar;
        t.motivo = MotivoReenvio::Nenhum;
    }
    // Set apart from the decision, so ignored and obsolete attempts carry it too; it stays empty
    // when no order was found.
    if (ordemExiste) t.tipoReclassificacao = operacaoOrdem == u"C" ? QStringLiteral("OP") : QStringLiteral("EP");
}

// Holds the attempt's advisory lock on the session while it is sent.
class TravaTentativa {
public:
    // PostgreSQL session locks are re-entrant: the same session would get this lock a second time,
    // so it only keeps other sessions out, and each success needs its own unlock.
    TravaTentativa(const db::Connection& c, long long id) : c_(c), id_(id) {
        obtida_ = c_.scalar(kTentar, {{QStringLiteral("id"), id_}}).toBool();
    }
    // May run while an exception from the send is unwinding, when a second one escaping would end
    // the program. Without the obtida_ test it would try to release a lock this session never
    // took.
    ~TravaTentativa() {
        if (!obtida_) return;
        try {
            c_.exec(kLiberar, {{QStringLiteral("id"), id_}});
        } catch (...) {
            // the lock goes with the session anyway
        }
    }
    bool obtida() const { return obtida_; }

private:
    const db::Connection& c_;
    long long id_;
    bool obtida_ = false;
};

}  // namespace

ReenvioIntegracoes::ReenvioIntegracoes(db::Database& sessao) : sessao_(sessao) {}

// A null pointer means every open attempt; a list, even an empty one, restricts the result to
// those ids.
std::vector<TentativaAberta> ReenvioIntegracoes::le(const std::vector<long long>* ids) const {
    const db::Connection& c = sessao_.connection();
    db::Result r;
    if (ids) {
        QStringList lista;
        for (long long id : *ids) lista << QString::number(id);
        // The ids travel as one PostgreSQL array literal: 5 and 9 become "{5,9}", and no ids
        // become "{}", which matches nothing. The arg call replaces only "%1"; the "%" signs of
        // the like patterns are not followed by a digit and stay as they are.
        r = c.exec(kTentativas.arg(QStringLiteral("   and l.id_integracao_log = any (CAST(:ids AS bigint[]))\n")),
                   {{QStringLiteral("ids"), u'{' + lista.join(u',') + u'}'}});
    } else {
        r = c.exec(kTentativas.arg(QString()));
    }
    std::vector<TentativaAberta> tentativas;
    tentativas.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        TentativaAberta t;
        t.idLog = r.value(i, 0).toLongLong();
        t.data = r.value(i, 1).toDateTime();
        t.recurso = r.value(i, 2).toString();
        t.identificador = r.value(i, 3).toString();
        t.chave = r.value(i, 4).toString();
        t.situacao = r.value(i, 5).toString();
        t.mensagem = r.value(i, 6).toString();
        // The values are read by position, so the select list and these indexes must change
        // together. Column 7 is the order's id from a left join, and null there means no order
        // matched the key.
        decide(t, r.value(i, 10).toBool(), !r.isNull(i, 7), r.value(i, 9).toBool(), r.value(i, 8).toString());
        tentativas.push_back(std::move(t));
    }
    return tentativas;
}

std::vector<TentativaAberta> ReenvioIntegracoes::TentativasAbertas() const { return le(nullptr); }

// One configured resource of the two is enough here, so a single attempt can still be decided as
// RecursoNaoConfigurado.
bool ReenvioIntegracoes::AlgumRecursoConfigurado() const {
    return sessao_.connection()
               .exec(
                   QStringLiteral("select 1 from norda_mat.integracao_recurso ir\n"
                                  "  join norda_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api\n"
                                  " where upper(ir.nome_recurso) in ('ORDEMPRODUCAO', 'RECLASSIFICACAO')\n"
                                  "   and upper(ia.nome) like '%CALVETRAWEBHOOKS%' and ia.url is not null limit 1"))
               .rowCount() > 0;
}

// Sorting puts the ids in log order and lets unique drop repeats: 9, 5, 9 becomes 5, 9 and yields
// two results.
std::vector<ResultadoReenvio> ReenvioIntegracoes::Reenvia(std::vector<long long> ids) const {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<ResultadoReenvio> resultados;
    // Once set, later ids are still reported but not sent: with 5, 7 and 9 and a transport failure
    // on 5, both 7 and 9 keep the default NaoTentada.
    bool parar = false;
    for (long long id : ids) {
        ResultadoReenvio res;
        res.idLog = id;
        if (parar) {
            resultados.push_back(res);  // não tentada
            continue;
        }
        try {
            // Lives until the end of the try block, so the fresh read, the building and the
            // sending all happen under the lock. It is already released when a catch block runs.
            TravaTentativa trava(sessao_.connection(), id);
            if (!trava.obtida()) {
                res.desfecho = DesfechoReenvio::EmAndamento;
                resultados.push_back(res);
                continue;
            }
            // Decided again under the lock: what was open and true when the
            // list was read may not be any more.
            const std::vector<long long> uma{id};
            const std::vector<TentativaAberta> agora = le(&uma);
            // Empty also for an id that falls outside the query's other filters, which is then
            // reported as JaResolvida too.
            if (agora.empty()) {
                res.desfecho = DesfechoReenvio::JaResolvida;
                resultados.push_back(res);
                continue;
            }
            const TentativaAberta& t = agora.front();
            res.motivo = t.motivo;
            if (t.acao != AcaoReenvio::Reenviar) {
                res.desfecho = t.acao == AcaoReenvio::Obsoleta ? DesfechoReenvio::Obsoleta : DesfechoReenvio::Ignorada;
                resultados.push_back(res);
                continue;
            }
            // Only the two resendable operations get this far, because decide ignores the others,
            // so "D" can only stand for "EXCLUSÃO".
            const QString letra = t.identificador == kInclusao ? QStringLiteral("I") : QStringLiteral("D");
            EnvioWebhook envio;
            // The query matches resource names in upper case, so the spelling may vary here. It
            // lets through just two resources, which makes the else branch the reclassification.
            if (t.recurso.compare(kRecursoOrdem, Qt::CaseInsensitive) == 0) {
                TOrdem_Producao documento(sessao_);
                res.texto = documento.Post_Ordem_Producao(t.chave, letra, QStringLiteral("N"));
                envio = documento.UltimoEnvio();
            } else {
                TReclassificacao documento(sessao_);
                res.texto = documento.Post_Reclassificacao(t.chave, letra, t.tipoReclassificacao, QStringLiteral("N"));
                envio = documento.UltimoEnvio();
            }
            // "OK" alone does not prove a delivery: the document also answers it when there was
            // nothing to send, and enviado tells the two apart.
            if (res.texto == u"OK")
                res.desfecho = envio.enviado ? DesfechoReenvio::Enviada : DesfechoReenvio::NadaAEnviar;
            else
                res.desfecho = DesfechoReenvio::Falhou;
            // Skipped when an exception is thrown, so a failure reported that way marks its own
            // attempt as Falhou and the run goes on with the next id.
            parar = envio.falhouTransporte;
        } catch (const db::DbError& e) {
            res.desfecho = DesfechoReenvio::Falhou;
            res.texto = e.message();
        } catch (const std::exception& e) {
            res.desfecho = DesfechoReenvio::Falhou;
            res.texto = QString::fromUtf8(e.what());
        }
        resultados.push_back(res);
    }
    return resultados;
}

}  // namespace pp::webhooks

/*
 * Prints one product's identification label, from the stored layout to the printer queue.
 * ImprimeEtiqueta checks the layout, runs its query through executaSomenteLeitura, ties each field
 * to a result column, builds the lines and hands them in a temporary file to enviaImpressora. A
 * step that refuses sets mensagem and returns, so the printer is reached only when the earlier
 * steps passed. An empty mensagem with enviado false means there was nothing to print, so callers
 * have to look at both.
 */
#include "order/rules/etiqueta_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>

#include "order/rules/etiqueta_rules.h"
#include "order/rules/etiqueta_sql.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/sql_params.h"

namespace pp::etiqueta {

namespace {

QString trR(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

// The longest a layout's stored query may run.
constexpr int kTempoConsultaSegundos = 10;

QString mensagemParametros() {
    return trR("O Layout informado não possui os parametros necessários para este processo. Por favor verifique.");
}

// The stored query of a layout is administrator data: it runs read only,
// with a time limit, under a savepoint that is rolled back whatever it did
// (in a transaction of its own when none is open), so it can neither write
// nor spoil the caller's transaction. Throws DbError when it fails.
db::Result executaSomenteLeitura(db::Connection& con, const QString& sql, const db::Params& params) {
    // A savepoint needs an open transaction, so one is begun when the caller has none, and only
    // that one is rolled back at the end.
    const bool propria = !con.inTransaction();
    if (propria) con.begin();
    db::Result r;
    std::exception_ptr falha;
    try {
        con.exec(QStringLiteral("SAVEPOINT pp_layout_etiqueta"));
        try {
            con.exec(QStringLiteral("SET LOCAL transaction_read_only = on"));
            con.exec(QStringLiteral("SET LOCAL statement_timeout = '%1s'").arg(kTempoConsultaSegundos));
            r = con.exec(sql, params);
        } catch (...) {
            // Held back rather than thrown at once: after an error PostgreSQL refuses further
            // statements until the rollback to the savepoint, which has to run first to leave the
            // caller a working transaction.
            falha = std::current_exception();
        }
        // Also undoes both SET LOCAL, so the caller's transaction gets back its own write mode and
        // time limit. The savepoint outlives a rollback to it, hence the release.
        con.exec(QStringLiteral("ROLLBACK TO SAVEPOINT pp_layout_etiqueta"));
        con.exec(QStringLiteral("RELEASE SAVEPOINT pp_layout_etiqueta"));
    } catch (...) {
        // Keeps the query's own error when the clean-up fails as well.
        if (!falha) falha = std::current_exception();
    }
    if (propria) con.rollback();
    if (falha) std::rethrow_exception(falha);
    return r;
}

// Exactly one parameter, :codigo_produto (it may repeat).
bool parametrosValidos(const QString& sql) {
    const QStringList nomes = db::translateNamedParams(sql).names;
    if (nomes.isEmpty()) return false;
    for (const QString& n : nomes)
        if (n != u"codigo_produto") return false;
    return true;
}

}  // namespace

// Blocks the calling thread until lp ends: up to 10 s to start, esperaSegundos to run and 2 s
// after a kill, so about 42 s at worst with the default of 30.
QString enviaImpressora(const QString& arquivo, const QString& fila, int esperaSegundos) {
    QStringList argumentos{QStringLiteral("-o"), QStringLiteral("raw")};
    if (!fila.isEmpty()) argumentos << QStringLiteral("-d") << fila;
    argumentos << arquivo;
    QProcess lp;
    // lp's error text then arrives in the same readAll as its normal output and can serve as the
    // reason.
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"), argumentos);
    if (!lp.waitForStarted(10000)) return lp.errorString();
    if (!lp.waitForFinished(esperaSegundos * 1000)) {
        lp.kill();
        lp.waitForFinished(2000);
        return trR("o comando lp não terminou em %1 segundos").arg(esperaSegundos);
    }
    const QString saida = QString::fromLocal8Bit(lp.readAll()).trimmed();
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        return saida.isEmpty() ? trR("o comando lp terminou com o código %1").arg(lp.exitCode()) : saida;
    return QString();
}

Resultado ImprimeEtiqueta(db::Connection& con, const QVariant& empresa, const QVariant& codigoProduto,
                          const QString& fila) {
    Resultado res;
    // 1. the company's identification layout, active
    const db::Result layout = con.exec(QString::fromUtf8(etiqueta_sql::Layout), {{"codigo_empresa", empresa}});
    // Without a row both values stay null, which the next test treats as inactive; the message
    // then shows an empty number.
    const QVariant idLayout = layout.rowCount() > 0 ? layout.value(0, 0) : QVariant();
    const QVariant ativo = layout.rowCount() > 0 ? layout.value(0, 1) : QVariant();
    if (ativo.isNull() || ativo.toInt() == 0) {
        res.mensagem = trR("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                           .arg(idLayout.isNull() ? QString() : idLayout.toString());
        return res;
    }
    const db::Result arquivos = con.exec(QString::fromUtf8(etiqueta_sql::Arquivos), {{"id_layout", idLayout}});
    // No stored query for the layout is not an error: mensagem stays empty and enviado false.
    if (arquivos.rowCount() == 0) return res;
    const QString descricao = arquivos.value(0, QStringLiteral("descricao")).toString();
    const QString sql = arquivos.value(0, QStringLiteral("sql")).toString();

    // 2. the stored query for the product: its columns and rows
    if (!parametrosValidos(sql)) {
        res.mensagem = mensagemParametros();
        return res;
    }
    db::Result dados;
    try {
        dados = executaSomenteLeitura(con, sql, {{"codigo_produto", codigoProduto}});
    } catch (const db::DbError&) {
        // A query stopped by the time limit or for trying to write also ends here, so the message
        // alone does not prove that the parameters are wrong.
        res.mensagem = mensagemParametros();
        return res;
    }

    // 3. the fields, each on a column of the query (or a fixed text)
    struct CampoColuna {
        Campo campo;
        int coluna = -1;  // -1: fixed text
    };
    QList<CampoColuna> campos;
    const db::Result cs = con.exec(QString::fromUtf8(etiqueta_sql::Campos), {{"id_layout_exp", idLayout}});
    for (int r = 0; r < cs.rowCount(); ++r) {
        CampoColuna c;
        c.campo.ordemRegistro = cs.value(r, QStringLiteral("ordem_registro")).toInt();
        c.campo.tipo = cs.value(r, QStringLiteral("tipo")).toString().trimmed().toUpper();
        c.campo.formato = cs.value(r, QStringLiteral("formato")).toString();
        c.campo.tamanho = cs.value(r, QStringLiteral("tamanho")).toInt();
        c.campo.conteudo = cs.value(r, QStringLiteral("conteudo")).toString();
        if (c.campo.tipo == u"V") {
            c.coluna = dados.columnIndex(c.campo.conteudo.trimmed());
            // Checked before the rows are read, so a wrong column name is reported even when the
            // product has no row.
            if (c.coluna < 0) {
                res.mensagem = QStringLiteral("Campo '%1' não encontrado.").arg(c.campo.conteudo);
                return res;
            }
        }
        campos << c;
    }

    // 4. the lines of every row
    try {
        for (int r = 0; r < dados.rowCount(); ++r) {
            QList<QPair<int, QString>> textos;
            for (const CampoColuna& c : campos) {
                const db::FieldType tipo = c.coluna < 0 ? db::FieldType::Text : dados.columnType(c.coluna);
                QVariant valor;
                // A null leaves valor unset, which textoCampo prints as blanks of the field's
                // width.
                if (c.coluna >= 0 && !dados.isNull(r, c.coluna)) {
                    if (tipo == db::FieldType::Integer || tipo == db::FieldType::Float) {
                        // Numbers are passed on as the database's text so that rounding works on
                        // the exact digits; a double could already have changed them.
                        const std::string_view t = dados.text(r, c.coluna);
                        valor = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
                    } else {
                        valor = dados.value(r, c.coluna);
                    }
                }
                if (const auto texto = textoCampo(c.campo, valor, tipo)) textos.append({c.campo.ordemRegistro, *texto});
            }
            res.linhas << montaLinhas(textos);
        }
    } catch (const MascaraInvalida&) {
        res.mensagem =
            trR("Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : %1'!'").arg(descricao);
        // Rows before the failing one have already added their lines; a refused label returns none
        // of them.
        res.linhas.clear();
        return res;
    }
    if (dados.rowCount() == 0) return res;  // no row for the product: nothing to print

    // 5. a private file, sent raw and removed
    QTemporaryFile arquivo(QDir::tempPath() + QStringLiteral("/etiqueta-XXXXXX.txt"));
    if (!arquivo.open()) {
        res.mensagem = trR("Falha ao enviar a etiqueta para a impressora: ") + arquivo.errorString();
        return res;
    }
    arquivo.write(arquivoEtiqueta(res.linhas));
    // Closing flushes the bytes before lp opens the file by name. The object deletes the file when
    // it goes out of scope, so enviaImpressora has to wait for lp to end before this function
    // returns.
    arquivo.close();
    const QString falha = enviaImpressora(arquivo.fileName(), fila);
    if (!falha.isEmpty()) {
        res.mensagem = trR("Falha ao enviar a etiqueta para a impressora: ") + falha;
        return res;
    }
    res.enviado = true;
    return res;
}

}  // namespace pp::etiqueta

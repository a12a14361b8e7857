/*
 * Gives the rest of the program free functions over the current database session: server facts
 * such as the time and user, single-value and single-row lookups, sequence numbers, values stored
 * under a key for later queries, audit entries and calls to integration procedures. Apart from the
 * audit insert, which goes through a separate connection, the SQL runs on the connection returned
 * by session() and so takes part in whatever transaction the caller has open. Two file-level flags
 * persist between calls and affect only auditing. MarcaFormularioListaCriado must run before an
 * audit entry can be written, and ReiniciaEstadoRotinas puts both flags back to their starting
 * state.
 */
#include "session/U_NORDA.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>

#include "session/data_module_library.h"
#include "core/dataset.h"
#include "core/messages.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/sql_params.h"
#include "platform/transaction.h"

namespace pp {

namespace {

db::Connection& session() { return db::Database::alias().connection(); }

// Gate for GravaLogAuditoria: while it is false, audit entries are dropped without a message.
bool listFormCreated = false;
// Limits the audit failure warning to one until ReiniciaEstadoRotinas clears it.
bool auditFailureTold = false;

// Indexed by the numeric value of TRecursoIntegracaoProtheus, so the order here must follow the
// enum. A name moved or inserted on one side only would make a call look up another resource's
// procedure.
const char* const kResourceNames[] = {
    "riGRUPO",      "riFAMILIA",           "riPRODUTO",         "riRECEBIMENTOANIMAIS", "riACERTOPECUARISTA",
    "riABATE",      "riQUARTEIO",          "riDESOSSA",         "riRECLASSIFICACAO",    "riREPROCESSO",
    "riINVENTARIO", "riROMANEIOEXPEDICAO", "riDEVOLUCAOFISICA", "riRECEPCAOPRODUTO"};

// A procedure name read from the integration tables may only be a plain
// (schema.)name; each part is quoted as an identifier.
QString quotedProcedureName(const QString& stored) {
    // Allows at most one dot and no spaces, quotes or leading digits. " Vendas.PRC_Envia " is
    // trimmed, split and folded into the quoted parts vendas and prc_envia; "a.b.c", "a b" and an
    // empty name throw AppError instead.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    const QString name = stored.trimmed();
    if (!plain.match(name).hasMatch())
        throw AppError(QStringLiteral("Nome de procedimento inválido no Console de Integração: %1").arg(name));
    QStringList parts;
    for (const QString& part : name.split(u'.'))
        parts << db::quoteIdentifier(part.toLower());  // unquoted names fold to lower case
    return parts.join(u'.');
}

}  // namespace

// Drops the two-letter prefix of the table entry, so riGRUPO gives GRUPO. The result is compared
// with NOME_RECURSO in the integration tables, so renaming an entry breaks that match.
QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso) {
    return QString::fromLatin1(kResourceNames[static_cast<int>(recurso)]).mid(2);
}

// The server's clock to the whole second, not the workstation's. PostgreSQL fixes localtimestamp
// at the start of the transaction, so repeated calls inside one transaction give the same time.
QDateTime DataHoraServidor() {
    return session().scalar(QStringLiteral("SELECT localtimestamp(0) \"Data\"")).toDateTime();
}

// session_user is the login that opened the connection and does not change with SET ROLE.
QString UsuarioBanco() { return session().scalar(QStringLiteral("select session_user \"USER\"")).toString(); }

long long CodigoUsuarioBanco() {
    // An oid is an unsigned 32-bit number; the cast to bigint keeps values above 2147483647
    // positive.
    return session()
        .scalar(QStringLiteral("select oid::bigint \"CODIGO_USER\" from pg_roles where rolname = session_user"))
        .toLongLong();
}

int EmpresaAtual() { return session().scalar(QStringLiteral("select pkg_norda.get_empresa() EMPRESA")).toInt(); }

QString NomeEmpresa(double codigoEmpresa) {
    // Zero and negative codes stand for all companies and are answered without a query.
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    return session()
        .scalar(QStringLiteral("select RAZAO_SOCIAL NOME from NORDA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
                {{QStringLiteral("empresa"), codigoEmpresa}})
        .toString()
        .toUpper();
}

QImage LogotipoEmpresa() {
    try {
        db::Connection& c = session();
        // In PostgreSQL a failed statement aborts the whole transaction. The savepoint confines a
        // failure to this read, so swallowing the exception below leaves the caller's work usable.
        db::Savepoint sp(c);
        const QVariant logo = c.scalar(
            QStringLiteral("SELECT LOGOTIPO FROM NORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = pkg_norda.get_empresa()"));
        sp.release();
        if (logo.isNull()) return QImage();
        // Bytes in a format Qt cannot decode also give a null image, the same result as no logo.
        return QImage::fromData(logo.toByteArray());
    } catch (...) {
        return QImage();  // no logo is no error
    }
}

QVariant LeConfiguracao(const QString& coluna) {
    const db::Result r =
        session().exec(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM NORDA.CONFIG_NORDA LIMIT 1"));
    // An invalid QVariant means the table has no row. Callers see it as null, just like a null
    // column.
    return r.rowCount() > 0 ? r.value(0, 0) : QVariant();
}

namespace {
// Builds the one-row query shared by BuscaValor and BuscaRegistro; the key is bound as parameter
// 1. There is no ORDER BY, so when several rows match, which one comes back is up to the server.
QString lookupStatement(const QString& tabelas, const QString& colunas, const QString& colunaChave,
                        const QString& condicao) {
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabelas + QStringLiteral(" WHERE ") +
                  colunaChave + QStringLiteral(" = :1");
    // The parentheses keep an OR inside the extra condition. With "X = 1 OR Y = 2" the filter
    // stays key AND (X = 1 OR Y = 2); without them, rows with Y = 2 would match whatever their
    // key.
    if (!condicao.isEmpty()) sql += QStringLiteral("\nAND (") + condicao + u')';
    return sql + QStringLiteral("\nLIMIT 1");
}
}  // namespace

QVariant BuscaValor(const QString& tabelas, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao) {
    // The key is bound as text here, while BuscaRegistro binds the variant with its own type.
    const db::Result r = session().exec(lookupStatement(tabelas, coluna, colunaChave, condicao),
                                        {{QStringLiteral("1"), valorChave.toString()}});
    return r.rowCount() > 0 ? r.value(0, 0) : QVariant();
}

std::unique_ptr<QList<ParametroRegistro>> BuscaRegistro(const QString& tabelas, const QString& colunas,
                                                        const QString& colunaChave, const QVariant& valorChave,
                                                        const QString& condicao) {
    const db::Result r =
        session().exec(lookupStatement(tabelas, colunas, colunaChave, condicao), {{QStringLiteral("1"), valorChave}});
    // nullptr means no row matched; a row that was found gives one entry per column, in the order
    // of the select list.
    if (r.rowCount() == 0) return nullptr;
    auto list = std::make_unique<QList<ParametroRegistro>>();
    for (int c = 0; c < r.columnCount(); ++c) {
        const QVariant v = r.value(0, c);
        // Stays empty for a null column, so in the result a null cannot be told from an empty
        // string.
        QString text;
        if (!v.isNull()) {
            switch (r.columnType(c)) {
                // Dates are written day first with leading zeros, whatever the locale. Other types
                // use QVariant's own text form.
                case db::FieldType::Date:
                    text = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                    break;
                case db::FieldType::DateTime:
                    text = v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                    break;
                default:
                    text = v.toString();
            }
        }
        list->append({r.columnName(c), r.columnType(c), text});
    }
    return list;
}

// Each call uses up a number: a PostgreSQL sequence does not step back on rollback, so gaps are
// normal. The double holds whole numbers exactly up to 9007199254740992.
double ProximoSequencial(const QString& sequencia) {
    const QString name = sequencia.trimmed();
    try {
        // the name is bound, and resolved by the server as a sequence
        return session()
            .scalar(QStringLiteral("SELECT nextval(CAST(:seq AS regclass)) SEQUENCIAL"),
                    {{QStringLiteral("seq"), name}})
            .toDouble();
    } catch (const db::DbError&) {
        throw AppError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

// Removes every value stored under the key. InsereClausulaIn only adds rows, so a key that is
// reused must be cleared first or the earlier values remain in the list.
void LimpaClausulaIn(int chave) {
    session().exec(QStringLiteral("DELETE FROM NORDA.CLAUSULA_IN WHERE CHAVE = :Chave"),
                   {{QStringLiteral("Chave"), chave}});
}

void InsereClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    // The variant's type, not its content, picks the column: the number 12 goes to NUMERO, but the
    // string "12" goes to CARACTER. Types not listed, among them bool and an invalid variant,
    // throw before anything is inserted.
    switch (valor.metaType().id()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::UChar:
        case QMetaType::Char:
            coluna = QStringLiteral("NUMERO");
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            // A plain date shares this timestamp column and is stored as midnight of that day.
            coluna = QStringLiteral("DATA");
            break;
        case QMetaType::QString:
            coluna = QStringLiteral("CARACTER");
            break;
        default:
            throw AppError(QStringLiteral("Tipo de dado inválido!"));
    }
    // Dates are written in ISO order, which the server reads the same way under any date style
    // setting.
    QString texto;
    if (valor.metaType().id() == QMetaType::QDate)
        texto = valor.toDate().toString(Qt::ISODate);
    else if (valor.metaType().id() == QMetaType::QDateTime)
        texto = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
        texto = valor.toString();
    // the value travels as text and the server converts it to the column's type
    session().exec(QStringLiteral("INSERT INTO NORDA.CLAUSULA_IN ( CHAVE , ") + coluna +
                       QStringLiteral(" ) VALUES ( :CHAVE , CAST(CAST(:DADOS AS text) AS ") +
                       (coluna == QStringLiteral("NUMERO") ? QStringLiteral("numeric")
                        : coluna == QStringLiteral("DATA") ? QStringLiteral("timestamp")
                                                           : QStringLiteral("text")) +
                       QStringLiteral(") )"),
                   {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("DADOS"), texto}});
}

void MarcaFormularioListaCriado() { listFormCreated = true; }

void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form) {
    // Logging is on when the flag holds 0; a null or any other value writes nothing.
    const QVariant flag = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (flag.isNull() || flag.toDouble() != 0) return;
    // Entries are also skipped for this one login, and until the list form has been reported as
    // created.
    if (UsuarioBanco() == QStringLiteral("NORDA") || !listFormCreated) return;
    // The entry is written on the second session and committed there, so
    // that it neither commits the caller's pending work nor is lost with it.
    TDataModule_Library* module = DataModule_Library();
    if (!module) return;
    // Two attempts at most. If the first fails, the connection is closed and the second asks the
    // module for a new one; a success returns at once, so the code after the loop runs only when
    // both failed.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        if (db::Connection* autonomous = module->autonomousConnection()) {
            try {
                autonomous->exec(
                    QStringLiteral("INSERT INTO NORDA.LOG_NORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                                   "VALUES (session_user, localtimestamp(0), :form, :action, :log)"),
                    {{QStringLiteral("form"), form}, {QStringLiteral("action"), acao}, {QStringLiteral("log"), log}});
                return;
            } catch (const std::exception&) {
            }
        }
        // a second session that died (or never opened) is opened again once
        module->closeAutonomousConnection();
    }
    // A failed audit entry never stops the operation it records; the user
    // hears of it once.
    if (!auditFailureTold) {
        // Set before the message is shown, so another failure while the dialog is open does not
        // raise a second one.
        auditFailureTold = true;
        // The context and the text together form the translation key; changing either here alone
        // loses the translated message.
        Messages::warning(QCoreApplication::translate(
            "pp::TDataModule_Library",
            "Não foi possível gravar o log de auditoria. A operação foi concluída sem o registro de auditoria."));
    }
}

// Puts back the initial state: auditing waits for MarcaFormularioListaCriado again, and the next
// failure is reported again.
void ReiniciaEstadoRotinas() {
    listFormCreated = false;
    auditFailureTold = false;
}

bool RegistroAlterado(const Dataset& dataset) { return dataset.recordModified(); }

QString NomeEstacao() {
    // Upper-casing comes before the tests below, which therefore compare with upper-case names. It
    // also turns U+00FF into U+0178, which is why that character is looked for as well.
    const QString client = qEnvironmentVariable("ClientName").trimmed().toUpper();
    // The remote client's name is compared without regard to case: a
    // console session reports "Console".
    if (client.isEmpty() || client.size() < 4 || client == QStringLiteral("CONSOLE") ||
        client == QStringLiteral("MS SANS SERIF") || client.contains(u'?') || client.contains(QChar(0x00FF)) ||
        client.contains(QChar(0x0178))) {
        // Only the fallback is cut to 15 characters: "workstation-number-7" becomes
        // "WORKSTATION-NUM". A usable client name is returned at full length.
        return QSysInfo::machineHostName().left(15).toUpper();
    }
    return client;
}

double LayoutExportacaoAtivo(double idLayoutExp) {
    const QVariant v =
        session().scalar(QStringLiteral("SELECT ativo FROM norda_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"),
                         {{QStringLiteral("id_layout_exp"), idLayoutExp}});
    // A null value counts as 0.
    return v.isNull() ? 0 : v.toDouble();
}

// The resource name must match in full, ignoring case, while the API name may appear anywhere in
// the stored name. An API without a URL counts as not configured.
bool ApiRecursoConfigurado(const QString& nomeApi, const QString& nomeRecurso) {
    return session()
               .exec(QStringLiteral("select 1 from norda_mat.integracao_recurso ir "
                                    "join norda_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api "
                                    "where upper(ir.nome_recurso) = upper(:NomeRecurso) "
                                    "and upper(ia.nome) like ('%' || upper(:nomeApi) || '%') "
                                    "and ia.url is not null limit 1"),
                     {{QStringLiteral("NomeRecurso"), nomeRecurso}, {QStringLiteral("nomeApi"), nomeApi}})
               .rowCount() > 0;
}

bool IntegracaoProtheusConfigurada() {
    return session()
               .exec(QStringLiteral("select 1 from norda_mat.integracao_api "
                                    "where upper(nome) like '%PROTHEUS%' and url is not null limit 1"))
               .rowCount() > 0;
}

// Interactive form: runs the overload below and shows its error text to the user. Code that must
// not open a dialog calls the overload with its own string.
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& textoExtra) {
    QString erro;
    if (ExecutaIntegracaoProtheus(recurso, chave, operacao, textoExtra, &erro)) return true;
    Messages::information(erro);
    return false;
}

// Returns false with the reason in erro, which may be null when the caller does not need it; on
// success erro is left untouched. The lookup of the procedure runs outside the try block, so a
// database error there reaches the caller as an exception.
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& textoExtra, QString* erro) {
    auto falha = [erro](const QString& texto) {
        if (erro) *erro = texto;
        return false;
    };
    const QString nomeRecurso = NomeRecursoIntegracao(recurso);
    db::Connection& c = session();
    const QVariant procedure =
        c.scalar(QStringLiteral(" SELECT IR.STORED_PROCEDURE FROM NORDA_MAT.INTEGRACAO_RECURSO IR "
                                "JOIN NORDA_MAT.INTEGRACAO_API IA ON IA.ID_INTEGRACAO_API = IR.ID_INTEGRACAO_API "
                                "WHERE IR.NOME_RECURSO = :NOME_RECURSO AND UPPER(IA.NOME) LIKE '%PROTHEUS%' "
                                "AND IA.URL IS NOT NULL LIMIT 1"),
                 {{QStringLiteral("NOME_RECURSO"), nomeRecurso}});
    // No matching row, a null and a blank procedure name all end in the same message.
    if (procedure.isNull() || procedure.toString().trimmed().isEmpty()) {
        return falha(QStringLiteral("Recurso (") + nomeRecurso +
                     QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique."));
    }
    const QString letra = operacao == 0   ? QStringLiteral("I")
                          : operacao == 1 ? QStringLiteral("U")
                                          : QStringLiteral("D");
    // Only this resource's procedure takes a third argument; for the others textoExtra is ignored.
    // The placeholders and the bound parameters both depend on this flag and must stay in step.
    const bool tresArgumentos = recurso == TRecursoIntegracaoProtheus::riRECLASSIFICACAO;
    try {
        const QString call = QStringLiteral("CALL ") + quotedProcedureName(procedure.toString()) +
                             (tresArgumentos ? QStringLiteral("(CAST(:1 AS text), CAST(:2 AS text), CAST(:3 AS text))")
                                             : QStringLiteral("(CAST(:1 AS text), CAST(:2 AS text))"));
        db::Params params{{QStringLiteral("1"), chave}, {QStringLiteral("2"), letra}};
        if (tresArgumentos) params.set(QStringLiteral("3"), textoExtra);
        // Because the call runs inside a transaction block, PostgreSQL does not let the procedure
        // commit or roll back by itself; its work is kept or lost with the caller's transaction.
        db::Savepoint sp(c);  // a failing call must not spoil the caller's transaction
        c.exec(call, params);
        sp.release();
        return true;
    } catch (const db::DbError& e) {
        return falha(e.message());
    } catch (const AppError& e) {
        // Reached when quotedProcedureName rejects the stored name, so a bad table entry is
        // reported like a failed call.
        return falha(e.text());
    }
}

// Both values are evaluated before the call, unlike with the ?: operator, so neither argument may
// rely on the condition to be valid.
QVariant IIfVariant(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso) {
    return condicao ? seVerdadeiro : seFalso;
}

}  // namespace pp

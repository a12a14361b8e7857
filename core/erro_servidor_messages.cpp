/*
 * Translates a database error into a sentence for the user, chosen by its SQLSTATE. The server's
 * message text is read only where the state alone is not enough: to tell the two sides of a
 * foreign key apart and to find a table or column name. An empty result means that no case
 * matched.
 */
#include "core/erro_servidor_messages.h"

#include <QRegularExpression>

#include "platform/db_error.h"

namespace pp {

namespace {
// A name the server quotes in its message ("on table \"x\"", "column \"x\"").
QString nomeCitado(const QString& texto, const QString& antes) {
    // The prefix is escaped so it matches literally; the capture ends at the next quote, and no
    // match gives an empty name.
    const QRegularExpression re(QRegularExpression::escape(antes) + QStringLiteral(" \"([^\"]+)\""));
    const auto m = re.match(texto);
    return m.hasMatch() ? m.captured(1) : QString();
}
}  // namespace

QString ErroServidor::mensagem(const db::DbError& erro) {
    const QString estado = erro.sqlState();
    const QString texto = erro.message();
    if (estado == QLatin1String("23503")) {
        // One state covers both directions: removing a row others refer to, and writing a row
        // whose parent is absent.
        if (texto.startsWith(QLatin1String("update or delete on table"))) {
            // the last quoted table is the one whose rows refer to this one
            const int em = texto.lastIndexOf(QLatin1String("on table"));
            // For 'update or delete on table "a" violates foreign key constraint "k" on table
            // "b"', searching from the last "on table" yields b.
            const QString tabela = em >= 0 ? nomeCitado(texto.mid(em), QStringLiteral("on table")) : QString();
            return tabela.isEmpty()
                       ? tr("Registro não pode ser excluído ou alterado: existem registros vinculados a ele.")
                       : tr("Registro não pode ser excluído ou alterado: existem registros vinculados a ele (%1).")
                             .arg(tabela);
        }
        return tr("Registro relacionado não cadastrado no sistema.");
    }
    if (estado == QLatin1String("23505")) return tr("Registro já cadastrado no sistema.");
    if (estado == QLatin1String("23514")) return tr("Valor não permitido para este registro.");
    if (estado == QLatin1String("23502")) {
        const QString coluna = nomeCitado(texto, QStringLiteral("column"));
        // Upper case matches how the dataset names unquoted columns.
        return coluna.isEmpty() ? tr("Campo obrigatório não informado.")
                                : tr("Campo obrigatório não informado: %1.").arg(coluna.toUpper());
    }
    if (estado == QLatin1String("22003")) return tr("Valor fora do limite permitido.");
    if (estado == QLatin1String("22P02") || estado == QLatin1String("22007") || estado == QLatin1String("22008") ||
        estado == QLatin1String("22023"))
        return tr("Valor inválido.");
    if (estado == QLatin1String("55P03")) return tr("Registro em uso por outro usuário. Tente novamente.");
    if (estado == QLatin1String("40P01") || estado == QLatin1String("40001"))
        return tr("Operação cancelada por conflito com outro usuário. Tente novamente.");
    if (estado == QLatin1String("57014")) return tr("Operação cancelada: o tempo de espera se esgotou.");
    // A connection that drops may leave no SQLSTATE, because libpq noticed it and not the server,
    // so the raw text is searched then.
    if (estado.startsWith(QLatin1String("08")) || estado == QLatin1String("57P01") ||
        estado == QLatin1String("57P02") || estado == QLatin1String("57P03") ||
        (estado.isEmpty() && (erro.rawText().contains(QLatin1String("server closed the connection")) ||
                              erro.rawText().contains(QLatin1String("no connection to the server")))))
        return tr("Conexão com o banco de dados perdida. Feche o módulo e entre novamente.");
    if (estado == QLatin1String("42501")) return tr("Usuário sem permissão para esta operação.");
    return QString();
}

}  // namespace pp

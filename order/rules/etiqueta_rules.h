#pragma once
// Identification labels: turning the fields of an export layout and one row
// of its stored query into the lines of the label, and the bytes of the
// file sent raw to the printer. No database, no widget.
//
// A layout field is a fixed text (TIPO other than "V") or a value taken
// from a column of the stored query (TIPO "V"), padded with blanks or cut to
// its width (TAMANHO). Numbers and dates go through the field's mask
// (FORMATO), as the database's TO_CHAR would print them with a comma as the
// decimal separator and a point between thousands:
//   numbers: 9 a digit (leading ones blank), 0 a digit (leading zeros kept),
//            G ".", D ",", a literal "," or "." stays, FM no padding; more
//            digits than the mask holds prints "#"; no mask: the plain
//            number with a decimal comma;
//   dates:   DD, MM, YY, YYYY, HH24, MI, SS; blanks, "/", "-", ":", ".",
//            "," and "quoted text" stay; no mask: DD/MM/YYYY.
// A null value or an empty fixed text prints blanks of its width.
// Fields of one record (ordem_registro) lie side by side on one line; a
// new record starts a new line; each line is trimmed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace pp {

namespace db {
enum class FieldType;
}

namespace etiqueta {

struct Campo {
    int ordemRegistro = 0;
    QString tipo;     // "V": a column of the stored query; else a fixed text
    QString formato;  // mask of a number or a date
    int tamanho = 0;
    QString conteudo;  // the fixed text, or the column's name
};

// The text of a mask that cannot be printed (an element the masks do not
// have): the layout is wrong.
struct MascaraInvalida {
    QString mascara;
};

// `numero` as its decimal text ("-1234.5"); throws MascaraInvalida.
QString formataNumero(const QString& numero, const QString& mascara);
QString formataData(const QVariant& valor, const QString& mascara);
// Blanks added or characters cut to exactly `tamanho` (none below 1).
QString rpad(const QString& texto, int tamanho);

// The text a field takes in its line for a value of a column of type
// `tipo` (the value's decimal text for numbers); nullopt when a value field's
// column is of a type labels do not print (the field is left out).
std::optional<QString> textoCampo(const Campo& campo, const QVariant& valor, db::FieldType tipo);

// The lines of one row: (record, text) of each field in order.
QStringList montaLinhas(const QList<QPair<int, QString>>& campos);

// The file: each line in the Windows-1252 code page followed by CR LF; a
// character the code page lacks becomes "?".
QByteArray arquivoEtiqueta(const QStringList& linhas);

}  // namespace etiqueta
}  // namespace pp

/*
 * Turns column values and fixed texts into fixed-width text, joins it into lines and encodes the
 * lines as bytes. textoCampo picks the formatter by column type: formataNumero, which rounds on
 * digit strings, or formataData. The texts of one row go to montaLinhas, and the collected lines
 * to arquivoEtiqueta. The functions share no state; a mask they cannot read leaves as
 * MascaraInvalida, carrying the mask as it was passed in.
 */
#include "order/rules/etiqueta_rules.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "platform/result.h"

namespace pp::etiqueta {

namespace {

// A number's digits: sign, whole part without leading zeros, fraction.
struct Digitos {
    bool negativo = false;
    QString inteiro;
    QString fracao;
};

Digitos digitos(QString texto) {
    texto = texto.trimmed();
    // Exponent notation cannot be split at its point, so it is first written out: "1.5e3" becomes
    // 1500 with 15 decimals.
    if (texto.contains(u'e', Qt::CaseInsensitive))
        texto = QString::number(texto.toDouble(), 'f', 15);
    Digitos d;
    if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
        d.negativo = texto.startsWith(u'-');
        texto.remove(0, 1);
    }
    const qsizetype ponto = texto.indexOf(u'.');
    d.inteiro = ponto < 0 ? texto : texto.left(ponto);
    d.fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    while (d.inteiro.startsWith(u'0')) d.inteiro.remove(0, 1);
    return d;
}

// Rounded to `casas` decimals, halves away from zero.
Digitos arredonda(Digitos d, int casas) {
    QString fracao = d.fracao.leftJustified(casas + 1, u'0');
    const bool sobe = fracao.at(casas) >= u'5';
    // Whole part and kept decimals form one string so that a carry can cross the decimal point:
    // 2.995 to two decimals gives "299", which rises to "300" and splits again into "3" and "00".
    QString todos = d.inteiro + fracao.left(casas);
    if (sobe) {
        int i = static_cast<int>(todos.size()) - 1;
        while (i >= 0 && todos.at(i) == u'9') todos[i--] = u'0';
        // No digit was left to raise: 9.96 to one decimal goes from "99" to "100", that is 10.0,
        // and 0.7 to none goes from an empty string to "1".
        if (i < 0)
            todos.prepend(u'1');
        else
            todos[i] = QChar(todos.at(i).unicode() + 1);
    }
    d.inteiro = todos.left(todos.size() - casas);
    d.fracao = todos.right(casas);
    while (d.inteiro.startsWith(u'0')) d.inteiro.remove(0, 1);
    // A negative value that rounds to zero loses its sign: -0.004 with two decimals prints no
    // minus.
    if (d.inteiro.isEmpty() && !d.fracao.contains(QRegularExpression(QStringLiteral("[1-9]")))) d.negativo = false;
    return d;
}

QString numeroSimples(const QString& numero) {
    Digitos d = digitos(numero);
    while (d.fracao.endsWith(u'0')) d.fracao.chop(1);
    QString r = d.inteiro.isEmpty() ? QStringLiteral("0") : d.inteiro;
    if (!d.fracao.isEmpty()) r += u',' + d.fracao;
    if (d.negativo && r != u"0") r.prepend(u'-');
    return r;
}

}  // namespace

// Splits the mask at its decimal element, rounds to the decimals that follow it and lays the whole
// part right-aligned over the digit places. With "9G990D00", 1234.5 gives "1.234,50" and 0.5 gives
// "0,50".
QString formataNumero(const QString& numero, const QString& mascaraOriginal) {
    QString mascara = mascaraOriginal.trimmed().toUpper();
    if (mascara.isEmpty()) return numeroSimples(numero);
    const bool fm = mascara.startsWith(QLatin1String("FM"));
    if (fm) mascara.remove(0, 2);
    const qsizetype decimal = [&] {
        for (qsizetype i = 0; i < mascara.size(); ++i)
            if (mascara.at(i) == u'D' || mascara.at(i) == u'.') return i;
        return qsizetype(-1);
    }();
    const QString parteInteira = decimal < 0 ? mascara : mascara.left(decimal);
    const QString parteFracao = decimal < 0 ? QString() : mascara.mid(decimal + 1);
    // posicoes counts digit places, not separators; from primeiroZero on, empty places print as
    // zeros. "9G990" has four places and primeiroZero 3.
    int posicoes = 0, primeiroZero = -1;
    for (QChar c : parteInteira) {
        if (c == u'9' || c == u'0') {
            if (c == u'0' && primeiroZero < 0) primeiroZero = posicoes;
            ++posicoes;
        } else if (c != u'G' && c != u',') {
            throw MascaraInvalida{mascaraOriginal};
        }
    }
    for (QChar c : parteFracao)
        if (c != u'9' && c != u'0') throw MascaraInvalida{mascaraOriginal};
    if (posicoes == 0 && parteFracao.isEmpty()) throw MascaraInvalida{mascaraOriginal};
    const int casas = static_cast<int>(parteFracao.size());

    Digitos d = arredonda(digitos(numero), casas);
    // Tested after rounding, since a carry can add a digit: 999.6 under "999" becomes 1000 and
    // prints "####", one more than the mask without FM.
    if (d.inteiro.size() > posicoes) return QString(mascara.size() + 1, u'#');
    // Zero with no decimals still shows its units digit.
    if (d.inteiro.isEmpty() && casas == 0 && primeiroZero < 0) primeiroZero = posicoes - 1;

    // Digits of the whole part, position by position from the left.
    QString inteiro;
    const int vazias = posicoes - static_cast<int>(d.inteiro.size());
    for (int p = 0; p < posicoes; ++p) {
        if (p >= vazias)
            inteiro += d.inteiro.at(p - vazias);
        else
            inteiro += (primeiroZero >= 0 && p >= primeiroZero) ? u'0' : u' ';
    }
    QString r;
    int p = 0;
    // Separators show only after a first digit; until then they become blanks, so 7 under "9G990"
    // is "7" and not ".7".
    bool comecou = false;
    for (QChar c : parteInteira) {
        if (c == u'9' || c == u'0') {
            const QChar digito = inteiro.at(p++);
            comecou = comecou || digito != u' ';
            r += digito;
        } else {
            r += comecou ? (c == u'G' ? u'.' : u',') : u' ';
        }
    }
    if (decimal >= 0) {
        QString fracao = d.fracao;
        // fracao has one digit for each place of parteFracao, so one index serves both. A "0"
        // place stops the loop: 1 under "FM990D099" goes from "000" to "0" and prints "1,0".
        if (fm)  // fill mode drops trailing zeros of "9" places
            for (qsizetype i = fracao.size() - 1; i >= 0 && parteFracao.at(i) == u'9' && fracao.at(i) == u'0'; --i)
                fracao.chop(1);
        r += (mascara.at(decimal) == u'D' ? u',' : u'.') + fracao;
    }
    r = r.trimmed();
    if (d.negativo) r.prepend(u'-');
    return r;
}

QString formataData(const QVariant& valor, const QString& mascaraOriginal) {
    const QDateTime t = valor.typeId() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
    const QString mascara = mascaraOriginal.trimmed().isEmpty() ? QStringLiteral("DD/MM/YYYY") : mascaraOriginal;
    // Elements match in either case, while quoted text is copied from mascara and so keeps its own
    // case.
    const QString m = mascara.toUpper();
    QString r;
    qsizetype i = 0;
    auto dois = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    while (i < m.size()) {
        // Has to come before the YY test, or 2024 would print as 2424.
        if (m.mid(i, 4) == u"YYYY") {
            r += QStringLiteral("%1").arg(t.date().year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (m.mid(i, 4) == u"HH24") {
            r += dois(t.time().hour());
            i += 4;
        } else if (m.mid(i, 2) == u"YY") {
            r += dois(t.date().year() % 100);
            i += 2;
        } else if (m.mid(i, 2) == u"MM") {
            r += dois(t.date().month());
            i += 2;
        } else if (m.mid(i, 2) == u"DD") {
            r += dois(t.date().day());
            i += 2;
        } else if (m.mid(i, 2) == u"MI") {
            r += dois(t.time().minute());
            i += 2;
        } else if (m.mid(i, 2) == u"SS") {
            r += dois(t.time().second());
            i += 2;
        } else if (m.at(i) == u'"') {
            const qsizetype fim = mascara.indexOf(u'"', i + 1);
            if (fim < 0) throw MascaraInvalida{mascaraOriginal};
            r += mascara.mid(i + 1, fim - i - 1);
            i = fim + 1;
        } else if (QStringLiteral(" /-:.,;").contains(m.at(i))) {
            r += m.at(i++);
        } else {
            throw MascaraInvalida{mascaraOriginal};
        }
    }
    return r;
}

QString rpad(const QString& texto, int tamanho) {
    if (tamanho < 1) return QString();
    return texto.leftJustified(tamanho, u' ', true);
}

std::optional<QString> textoCampo(const Campo& campo, const QVariant& valor, db::FieldType tipo) {
    // The comparison is exact, so tipo has to arrive trimmed and in upper case; a "v" would print
    // the column's name as fixed text.
    if (campo.tipo != u"V") return rpad(campo.conteudo, campo.tamanho);
    switch (tipo) {
        case db::FieldType::Integer:
        case db::FieldType::Float: {
            if (valor.isNull()) return rpad(QString(), campo.tamanho);
            QString numero = valor.toString();
            if (valor.typeId() == QMetaType::Double) numero = QString::number(valor.toDouble(), 'f', 10);
            return rpad(formataNumero(numero, campo.formato).trimmed(), campo.tamanho);
        }
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return rpad(valor.isNull() ? QString() : formataData(valor, campo.formato), campo.tamanho);
        case db::FieldType::Text:
            return rpad(valor.toString(), campo.tamanho);
        default:
            // No blanks stand in for the field, so those after it on the line move left.
            return std::nullopt;
    }
}

// Compares each record number only with the previous one, so fields have to arrive grouped by
// record: (1,"A  "), (1,"B"), (2,"C") gives "A  B" and "C". A row without fields still gives one
// empty line.
QStringList montaLinhas(const QList<QPair<int, QString>>& campos) {
    QStringList linhas;
    if (campos.isEmpty()) return {QString()};
    QString linha;
    int grupo = campos.first().first;
    for (const auto& [registro, texto] : campos) {
        if (registro != grupo) {
            linhas << linha.trimmed();
            linha.clear();
            grupo = registro;
        }
        linha += texto;
    }
    linhas << linha.trimmed();
    return linhas;
}

QByteArray arquivoEtiqueta(const QStringList& linhas) {
    // Windows-1252 where it differs from Latin-1 (0x80..0x9F).
    static const char32_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray r;
    for (const QString& linha : linhas) {
        // UCS-4 gives one value per character, so one outside the basic plane becomes a single
        // "?".
        for (char32_t c : linha.toUcs4()) {
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                r += static_cast<char>(c);
                continue;
            }
            // The byte is 0x80 plus the table index: the euro sign, 0x20AC at index 0, becomes
            // 0x80. Zero entries mark bytes without a character.
            char byte = '?';
            for (int i = 0; i < 32; ++i)
                if (kAlto[i] != 0 && kAlto[i] == c) byte = static_cast<char>(0x80 + i);
            r += byte;
        }
        r += "\r\n";
    }
    return r;
}

}  // namespace pp::etiqueta

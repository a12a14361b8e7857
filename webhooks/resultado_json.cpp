/*
 * Turns query results into ordered JSON and wraps a document in its envelope. Column type OIDs are
 * first mapped to a small set of kinds, and valor then converts each cell by its kind, mostly from
 * the server's text. Single rows and whole sets go through the same linha, so both give the same
 * shape. Types and names are worked out once per set and passed along as parallel lists indexed by
 * column.
 */
#include "webhooks/resultado_json.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/db_error.h"
#include "platform/result.h"

namespace pp::webhooks {

namespace {

using json = nlohmann::ordered_json;

enum class Tipo { Texto, Inteiro, Flutuante, Decimal, Moeda, Data, DataHora, Hora, Logico, Bytes };

// Type OIDs of the PostgreSQL catalogue.
std::optional<Tipo> tipoDaColuna(unsigned oid) {
    // A type added here also needs a Tipo with a branch in valor; an unlisted OID makes tiposDe
    // throw.
    switch (oid) {
        case 25:    // text
        case 1043:  // varchar
        case 1042:  // bpchar
        case 18:    // "char"
        case 19:    // name
            return Tipo::Texto;
        case 20:  // int8
        case 21:  // int2
        case 23:  // int4
            return Tipo::Inteiro;
        case 700:  // float4
        case 701:  // float8
            return Tipo::Flutuante;
        case 1700:
            return Tipo::Decimal;
        case 790:
            return Tipo::Moeda;
        case 1082:
            return Tipo::Data;
        case 1114:  // timestamp
        case 1184:  // timestamptz
            return Tipo::DataHora;
        case 1083:
            return Tipo::Hora;
        case 16:
            return Tipo::Logico;
        case 17:
            return Tipo::Bytes;
        default:
            return std::nullopt;
    }
}

std::vector<Tipo> tiposDe(const db::Result& r) {
    std::vector<Tipo> tipos;
    const int n = r.columnCount();
    tipos.reserve(n);
    for (int c = 0; c < n; ++c) {
        const auto t = tipoDaColuna(r.columnOid(c));
        if (!t) throw AppError(QStringLiteral("Cannot find type for field \"%1\"").arg(r.columnName(c)));
        tipos.push_back(*t);
    }
    return tipos;
}

// A whole number when the text has one, else the double it reads as.
json numero(std::string_view s) {
    // Both parses must use up the whole text. "20.5" stops the integer parse at the point and is
    // read as a double, and so is a whole number too large for long long. Empty text gives null.
    long long inteiro = 0;
    auto fim = s.data() + s.size();
    auto r = std::from_chars(s.data(), fim, inteiro);
    if (r.ec == std::errc() && r.ptr == fim) return inteiro;
    double d = 0;
    r = std::from_chars(s.data(), fim, d);
    if (r.ec == std::errc() && r.ptr == fim) return d;
    return nullptr;  // NaN and the like: no number to send
}

// A decimal as the server wrote it: trailing zeros of the fraction carry
// nothing ("3.000" is 3, "20.500" is 20.5).
json decimal(std::string_view s) {
    // Zeros are cut only when there is a point, otherwise "100" would shrink to 1. With "100.00"
    // the loop stops at the point, which goes next, leaving "100" to be read as an integer.
    if (s.find('.') != std::string_view::npos) {
        while (!s.empty() && s.back() == '0') s.remove_suffix(1);
        if (!s.empty() && s.back() == '.') s.remove_suffix(1);
    }
    return numero(s);
}

// Money as "0.00##": the digits of the server's text, at least two and at
// most four decimals, '.' as the separator.
json moeda(std::string_view s) {
    // Keeps digits, sign and point and drops the rest, such as a currency sign or grouping commas:
    // "-$1,234.50" collects "1234" and "50" and comes out as "-1234.50". A parenthesis counts as a
    // minus sign.
    std::string inteiro, fracao;
    bool negativo = false, naFracao = false;
    for (char ch : s) {
        if (ch == '-' || ch == '(')
            negativo = true;
        else if (ch == '.')
            naFracao = true;
        else if (ch >= '0' && ch <= '9')
            (naFracao ? fracao : inteiro) += ch;
    }
    while (inteiro.size() > 1 && inteiro.front() == '0') inteiro.erase(0, 1);
    if (inteiro.empty()) inteiro = "0";
    // Extra decimals are cut, not rounded: "1.23456" gives "1.2345". Zeros then go only down to
    // two places, so "1.5000" gives "1.50".
    if (fracao.size() > 4) fracao.resize(4);
    while (fracao.size() > 2 && fracao.back() == '0') fracao.pop_back();
    while (fracao.size() < 2) fracao += '0';
    return (negativo ? "-" : "") + inteiro + "." + fracao;
}

json valor(const db::Result& r, int row, int c, Tipo tipo) {
    const bool nulo = r.isNull(row, c);
    const std::string_view s = r.text(row, c);
    switch (tipo) {
        case Tipo::Texto:
            return std::string(s);
        case Tipo::Inteiro:
            return nulo ? json(0) : numero(s);
        case Tipo::Flutuante: {
            if (nulo) return 0.0;
            const json n = numero(s);
            // numero reads "3" as an integer; the conversion keeps the member a float, written as
            // 3.0.
            return n.is_number() ? json(n.get<double>()) : n;
        }
        case Tipo::Decimal:
            return nulo ? json(nullptr) : decimal(s);
        case Tipo::Moeda:
            return nulo ? json(nullptr) : moeda(s);
        case Tipo::Data:
            return nulo ? json(nullptr) : json(std::string(s.substr(0, 10)));
        case Tipo::DataHora:
            // The first 19 characters end at the seconds, so a fraction or a zone offset is
            // dropped: "2024-05-07 10:20:30.123-03" becomes "2024-05-07 10:20:30".
            return nulo ? json(nullptr) : json(std::string(s.substr(0, 19)));
        case Tipo::Hora:
            return nulo ? json(nullptr) : json(std::string(s.substr(0, 8)));
        case Tipo::Logico:
            return !nulo && (s == "t" || s == "true");
        case Tipo::Bytes: {
            json bytes = json::array();
            if (!nulo) {
                const QByteArray b = r.value(row, c).toByteArray();
                // Without the cast, a byte above 127 could come out negative where char is signed,
                // 255 as -1.
                for (char ch : b) bytes.push_back(static_cast<unsigned char>(ch));
            }
            return bytes;
        }
    }
    return nullptr;
}

json linha(const db::Result& r, int row, const std::vector<Tipo>& tipos, const std::vector<std::string>& nomes) {
    json objeto = json::object();
    // ordered_json keeps insertion order, which is the select order. Two columns with the same
    // lower-case name share one member, at the first one's place with the last one's value.
    for (int c = 0; c < static_cast<int>(tipos.size()); ++c) objeto[nomes[c]] = valor(r, row, c, tipos[c]);
    return objeto;
}

std::vector<std::string> nomesDe(const db::Result& r) {
    std::vector<std::string> nomes;
    for (int c = 0; c < r.columnCount(); ++c) nomes.push_back(r.columnName(c).toLower().toStdString());
    return nomes;
}

}  // namespace

json linhaJson(const db::Result& r, int row) { return linha(r, row, tiposDe(r), nomesDe(r)); }

std::optional<json> conjuntoJson(const db::Result& r) {
    // Returns before the types are looked up, so a column of an unsupported type throws only when
    // there are rows.
    if (r.rowCount() == 0) return std::nullopt;
    const std::vector<Tipo> tipos = tiposDe(r);
    const std::vector<std::string> nomes = nomesDe(r);
    json linhas = json::array();
    for (int i = 0; i < r.rowCount(); ++i) linhas.push_back(linha(r, i, tipos, nomes));
    return linhas;
}

// Spaces around the key are allowed, so " 42 " gives 42; "12a", empty text and numbers beyond long
// long give 0.
long long chaveNumerica(const QString& chave) {
    bool ok = false;
    const long long n = chave.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

json envelope(const QString& documento, const QString& operacao, const QString& chave, json dados) {
    json e = json::object();
    e["documento"] = documento.toStdString();
    e["operacao"] = operacao.toStdString();
    const std::string texto = chave.trimmed().toStdString();
    const json n = numero(texto);
    // The trimmed key decides whether it is a number, but a key that is not one goes out
    // untrimmed: " 42 " becomes 42, "A7 " keeps its space.
    e["id_integracao"] = n.is_number() ? n : json(chave.toStdString());
    e["dados"] = std::move(dados);
    return e;
}

}  // namespace pp::webhooks

#pragma once
// Query results as the JSON the webhook receivers read: a row is an object
// whose members are the columns in select order (lower-case names), a result
// an array of rows; and the envelope every document travels in. Numbers are
// written from the server's own text, so they keep their stored decimals
// whatever the session language.
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace pp::db {
class Result;
}

namespace pp::webhooks {

// One row. Values by column type: text types string (null ""), int2/4/8
// integer (null 0), float4/8 float (null 0), numeric decimal (null null),
// money string "0.00##" (null null), date "YYYY-MM-DD", timestamp(tz)
// "YYYY-MM-DD hh:mm:ss", time "hh:mm:ss" (null null), bool true/false,
// bytea array of byte values (null []). Any other type throws AppError
// "Cannot find type for field \"name\"".
nlohmann::ordered_json linhaJson(const db::Result& r, int row);

// Every row, first to last; no value at all when there is none (the member
// that would hold it is left out).
std::optional<nlohmann::ordered_json> conjuntoJson(const db::Result& r);

// The document key as the queries take it: a key that is not a whole
// number counts as 0 (no order has it).
long long chaveNumerica(const QString& chave);

// The envelope: "documento", "operacao", "id_integracao" (the key as a
// number when it is one), "dados".
nlohmann::ordered_json envelope(const QString& documento, const QString& operacao, const QString& chave,
                                nlohmann::ordered_json dados);

}  // namespace pp::webhooks

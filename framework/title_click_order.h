#pragma once
// Ordering a list by a column title: the query's SQL keeps its ordering after
// the marker line "/* Clausula ORDER BY */" (and its filter before the
// marker "/* Clausula WHERE */"); a title click replaces the ordering and
// reopens the query.
#include <QString>
#include <QStringList>

namespace pp {

class Dataset;

// The SQL lines with the ordering replaced by `campo` (quoted as an
// identifier) and `direcao` ("", "ASC" or "DESC").
QStringList sqlOrdenadoPor(const QStringList& sql, const QString& campo, const QString& direcao = QString());

// The name the server knows a dataset field's column by.
QString nomeNoServidor(const QString& campo);

// Replaces the ordering of `dataset` and reopens it (hourglass cursor while
// it runs; a failure of the reopen propagates).
void ordenaPorCampo(Dataset& dataset, const QString& campo, const QString& direcao = QString());

}  // namespace pp

/*
 * Asks the server for three denial flags in one query and turns them into booleans; no row leaves
 * the defaults, so nothing is denied.
 */
#include "core/user_rights.h"

#include "platform/connection.h"
#include "platform/database.h"

namespace pp {

namespace {
// Denies only on exactly 1: 0, 2 and null give false, and so does text that is no number.
bool negado(const QVariant& v) { return !v.isNull() && v.toDouble() == 1.0; }
}  // namespace

DireitosUsuario LeDireitosUsuario() {
    const db::Result r = db::Database::alias(QStringLiteral("Data_Base"))
                             .connection()
                             .exec(QStringLiteral("SELECT coalesce(pkg_norda.get_no_insert(), 0) no_insert, "
                                                  "coalesce(pkg_norda.get_no_update(), 0) no_update, "
                                                  "coalesce(pkg_norda.get_no_delete(), 0) no_delete"));
    DireitosUsuario d;
    if (r.rowCount() > 0) {
        d.NO_Insert = negado(r.value(0, 0));
        d.NO_Update = negado(r.value(0, 1));
        d.NO_Delete = negado(r.value(0, 2));
    }
    return d;
}

}  // namespace pp

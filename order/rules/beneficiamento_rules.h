#pragma once
// Rules of the order form's external processing tab without widgets: the
// checks before a remittance or return link is posted, the refusals of the
// add commands, and storing a link (one transaction per post or delete; a
// return's item lines without a cost type become "Matéria-Prima" in the
// same transaction).
#include <QString>
#include <QVariant>

namespace pp {

class Dataset;

namespace db {
class Connection;
}

namespace beneficiamento {

// Caption of the link checks' message boxes.
QString tituloMensagens();

// What a check refused: the text and whether the box is an error (else a
// warning). Empty text: accepted.
struct Recusa {
    QString texto;
    bool erro = false;
    bool recusou() const { return !texto.isEmpty(); }
};

// Remittance before-post: a note is required; a new link, or a link whose
// note changed (`notaMudou`), may not repeat a note the order has already.
Recusa verificaRemessa(db::Connection& con, const QVariant& idTabelaPcp, const QVariant& sequencialNotaSaida,
                       bool inserindo, bool notaMudou);
// Return before-post: a note and a return type are required.
Recusa verificaRetorno(const QVariant& sequencialNotaEntrada, const QVariant& tipoRetorno);

// Refusals of the add commands.
QString mensagemSemEntidade();  // no party on the header
QString mensagemSemRemessa();   // a return needs a remittance

// The party is locked once the order has a remittance.
inline bool entidadeTravada(int remessas) { return remessas > 0; }

// Stores the pending change (post or delete) of the remittance links in one
// transaction; on failure nothing is stored and the change stays pending.
void gravaRemessa(Dataset& remessa);
// The same for the return links; the item lines of the order's return
// notes without a cost type become "MP" in the same transaction (reopen the
// item lines afterwards). Returns the number of lines typed.
int gravaRetorno(Dataset& retorno, const QVariant& idTabelaPcp);
// A cost type chosen on a return item line, stored at once.
void gravaTipoCusto(Dataset& itens);

}  // namespace beneficiamento
}  // namespace pp

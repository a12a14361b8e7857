#pragma once
// Answers the next release-permission dialog as a user would: the user
// (empty keeps the one prefilled), the password, OK; a dialog still open
// after OK (a refused password) is closed.
#include <QLineEdit>

#include "order/U_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "support/scripted_messages.h"

namespace pp::test {

inline void respondePermissao(ScriptedMessages& msgs, const QString& usuario, const QString& senha) {
    msgs.dialogs.push_back([usuario, senha](QDialog* d) {
        auto* p = qobject_cast<TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao*>(d);
        if (!p) {
            ADD_FAILURE() << "not the permission dialog: " << d->objectName().toStdString();
            return int(QDialog::Rejected);
        }
        if (!usuario.isEmpty()) p->Edit1->setText(usuario);
        p->Edit2->setText(senha);
        p->SpeedButton2Click();
        return p->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

}  // namespace pp::test

#pragma once
// "Permissão Usuário": a user with release permission confirms who he is
// with his database password before orders are released or their release
// undone (the order form and the list's bulk release).
#include <QString>

#include "framework/C_Login.h"

namespace pp {

class TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(QWidget* parent = nullptr);

    // True only once the server checked the typed password on a connection
    // of its own (closed at once).
    bool Conectou = false;
    // The user the password proved, as the database names him.
    QString usuario() const;

    // Show: the database user in Edit1, Conectou false, focus on Edit2.
    void FormShow();
    // Leaving Edit1 writes it in upper case (a quoted name stays as typed);
    // leaving Edit2 with some text presses OK.
    void Edit1Exit();
    void Edit2Exit();
    // OK: the typed user and password must connect; otherwise "Senha e
    // usuário não combinam !" and the dialog stays open on the password.
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

    // Shows the dialog modally; the proved user, empty when none was.
    static QString Confirma(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool confirmando_ = false;
};

}  // namespace pp

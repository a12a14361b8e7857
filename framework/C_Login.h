#pragma once
// Small dialog that asks for a database user and password; descendants
// confirm the user by opening a second connection with them (ConfirmaUsuario).
#include "framework/C_Filter5.h"

class QLabel;
class QLineEdit;

namespace pp {

class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr;    // "Digite o nome e a Senha do Usuário"
    QLineEdit* Edit1 = nullptr;  // user
    QLineEdit* Edit2 = nullptr;  // password, shown as "*"

    // Opens a connection of its own ("Database_Login", on the server of the
    // "Data_Base" component) with the typed user and password, closes it at
    // once and tells whether the server accepted them. Never raises.
    bool ConfirmaUsuario() const;
    // The user as typed may be the ERP's name in any case ("supervisor"):
    // it is matched as the database matches names, the password as typed.
    static bool ConectaLogin(const QString& usuario, const QString& senha);
    // The database role a typed user name stands for: upper case unless the
    // name is written in double quotes.
    static QString NomeUsuarioBanco(const QString& digitado);

    static constexpr int kConnectTimeoutSeconds = 5;
};

}  // namespace pp

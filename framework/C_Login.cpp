#include "framework/C_Login.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "platform/connection.h"
#include "platform/database.h"

namespace pp {

namespace {
QString trL(const char* text) { return QCoreApplication::translate("pp::TCF_Login", text); }
}  // namespace

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("CF_Login"));
    auto* row = new QHBoxLayout(Panel_Client);
    Image1 = new QLabel(Panel_Client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    row->addWidget(Image1);
    auto* fields = new QFormLayout;
    Label3 = new QLabel(trL("Digite o nome e a Senha do Usuário"), Panel_Client);
    Label3->setObjectName(QStringLiteral("Label3"));
    fields->addRow(Label3);
    Edit1 = new QLineEdit(Panel_Client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(Panel_Client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    fields->addRow(trL("Usuário"), Edit1);
    fields->addRow(trL("Senha"), Edit2);
    row->addLayout(fields, 1);
}

bool TCF_Login::ConfirmaUsuario() const { return ConectaLogin(Edit1->text(), Edit2->text()); }

QString TCF_Login::NomeUsuarioBanco(const QString& digitado) {
    const QString nome = digitado.trimmed();
    // A name in double quotes is taken as written; any other is the ERP's
    // unquoted name, which the database keeps in upper case.
    if (nome.size() >= 2 && nome.startsWith(u'"') && nome.endsWith(u'"'))
        return nome.mid(1, nome.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return nome.toUpper();
}

bool TCF_Login::ConectaLogin(const QString& usuario, const QString& senha) {
    // Without a user libpq would take the operating-system account, and
    // without a password a trusted socket would let anyone in.
    const QString nome = NomeUsuarioBanco(usuario);
    if (nome.isEmpty() || senha.isEmpty()) return false;
    try {
        db::ConnectionParams p;
        p.server = db::Database::alias(QStringLiteral("Data_Base")).param(QStringLiteral("SERVER NAME"));
        if (p.server.trimmed().isEmpty()) return false;  // never libpq's default server
        p.user = nome;
        p.password = senha;  // as typed: the server's passwords are case-sensitive
        p.connectTimeoutSeconds = kConnectTimeoutSeconds;
        p.applicationName = QStringLiteral("programacao_producao_login");
        const db::ConnectionPtr login = db::Connection::open(p);
        // Only a server that really checked the password proves the user.
        return PQconnectionUsedPassword(login->handle()) == 1;
    } catch (...) {
        return false;  // a refused login is an answer, not an error
    }
}

}  // namespace pp

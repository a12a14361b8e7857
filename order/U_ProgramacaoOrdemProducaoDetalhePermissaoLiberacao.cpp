/*
 * Has a user prove his identity with a password and returns his name to the caller. Confirma
 * resets the fields with FormShow, runs the dialog and returns usuario(), which is empty unless
 * SpeedButton2Click set Conectou. That check also starts when the password field is left, so
 * confirmando_ keeps focus changes from starting it a second time.
 */
#include "order/U_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include <QLineEdit>
#include <QShowEvent>

#include "core/messages.h"
#include "framework/field_exit.h"
#include "session/U_NORDA.h"

namespace pp {

TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(
    QWidget* parent)
    : TCF_Login(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao"));
    setWindowTitle(tr("Permissão Usuário"));
    setOnExit(Edit1, [this](QWidget*) { Edit1Exit(); });
    setOnExit(Edit2, [this](QWidget*) { Edit2Exit(); });
}

QString TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::usuario() const {
    // Conectou decides here, not the dialog's result code.
    return Conectou ? NomeUsuarioBanco(Edit1->text()) : QString();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::FormShow() {
    Edit1->setText(UsuarioBanco());
    Edit2->clear();
    Conectou = false;
    Edit2->setFocus();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::showEvent(QShowEvent* event) {
    TCF_Login::showEvent(event);
    Edit2->setFocus();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Edit1Exit() {
    const QString texto = Edit1->text();
    // maria becomes MARIA, while "Maria" typed with its quotes stays; blanks before the quote do
    // not matter.
    if (!texto.trimmed().startsWith(u'"')) Edit1->setText(texto.toUpper());
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Edit2Exit() {
    // The error box and the closing dialog can take the focus from Edit2; confirmando_ makes those
    // exits do nothing.
    if (!confirmando_ && !Edit2->text().isEmpty()) SpeedButton2Click();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::SpeedButton2Click() {
    if (confirmando_) return;
    confirmando_ = true;
    // The destructor clears the flag on every way out, an exception included.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{confirmando_};
    // OK may come before Edit1 was left, so its text is put in order here too.
    Edit1Exit();
    Conectou = ConfirmaUsuario();
    if (Conectou) {
        RemoveFocus();
        accept();
        return;
    }
    Messages::error(tr("Senha e usuário não combinam !"));
    Edit2->setFocus();
    Edit2->selectAll();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::SpeedButton1Click() {
    Conectou = false;
    confirmando_ = true;  // leaving the password does not press OK
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{confirmando_};
    TCF_Login::SpeedButton1Click();
}

QString TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Confirma(QWidget* parent) {
    TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao dialogo(parent);
    dialogo.FormShow();
    Messages::exec(&dialogo);
    return dialogo.usuario();
}

}  // namespace pp

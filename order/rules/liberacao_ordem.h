#pragma once
// Release of a production order for the shop floor and its undo, without
// widgets: the order form's release button and the scheduling list's bulk
// release share it.
//
// Which way an order goes follows its LIBERADO as the screen shows it
// (acaoPara); the captions come from the action, never the other way
// round. The checks run in the order the users know: for a release the
// destination lot rule and the reception first (whatever the answer to the
// question), then, once confirmed and the permission proved, the slaughter
// date and the export sales order; for an undo the refusal of a closed or
// ended order. executa() writes one order in one transaction: the order
// row (locked and read again), the history row, the reception
// certificates and the customer orders served.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "core/messages.h"

namespace pp {

namespace db {
class Connection;
}

namespace liberacao_ordem {

enum class Acao { Liberar, Desfazer };
enum class Origem { Formulario, Lista };

// A check refused: the text and the icon of its box; nothing was written
// by the step that refused.
class Recusa : public std::runtime_error {
public:
    Recusa(QString mensagem, MsgIcon icone = MsgIcon::Warning)
        : std::runtime_error(mensagem.toStdString()), mensagem_(std::move(mensagem)), icone_(icone) {}
    const QString& mensagem() const { return mensagem_; }
    MsgIcon icone() const { return icone_; }

private:
    QString mensagem_;
    MsgIcon icone_;
};

// What an order with this LIBERADO is offered: undo when released.
Acao acaoPara(bool liberado);
// "&Liberar OP" / "&Desfazer Liberação" and their hints.
QString legenda(Acao acao);
QString dica(Acao acao);
// The question before a release or undo, of one order (form) or of the
// ticked orders (list).
QString pergunta(Acao acao, Origem origem);
// The permission type each action asks for: 'L' to release, 'D' to undo
// ('A' grants both).
QString tipoPermissao(Acao acao);
// The refusal of a user without that permission.
QString semPermissao(Acao acao);
// The permission dialog closed without a proved user.
QString loginNaoConfirmado();

// The order as the release reads it.
struct Contexto {
    bool existe = false;
    bool liberado = false;
    QVariant dataLiberado, usuarioLiberado;
    QString situacao;
    bool fechada = false;                   // closing date set
    bool obrigaOrdemRecebimento = false;    // of its line
    bool utilizaProducaoEncomenda = false;  // of its line's company
};

// The order's stored values after executa().
struct Resultado {
    bool alterado = false;  // LIBERADO changed and a history row was written
    bool liberado = false;
    QVariant dataLiberado;
    QVariant usuarioLiberado;
};

class Servico {
public:
    explicit Servico(db::Connection& con) : con_(con) {}

    Contexto contexto(double idTabelaPcp) const;

    // The checks that come before the question's answer matters. Release:
    // the destination lot rule of every item with a sales order (error
    // box), then the reception the line may require. Undo: a closed order
    // ("Fechada") or an ended one ("Encerrada") is refused. Throws Recusa.
    // `obrigaOrdemRecebimento`: the line's flag as the screen's row carries
    // it (an order not saved yet); without it, the stored order's line.
    void verificaInicio(double idTabelaPcp, Acao acao, std::optional<bool> obrigaOrdemRecebimento = {}) const;

    // Q_PermissaoUsuario: the user (as the database names him) holds the
    // action's permission type or 'A'.
    bool temPermissao(const QString& usuario, Acao acao) const;

    bool ExigeDataAbate(double idTabelaPcp) const;
    bool ValidaDataAbateMaterial(double idTabelaPcp) const;
    // Release, once confirmed: the slaughter date the destination requires
    // must be on the raw material. Throws Recusa.
    void verificaDataAbate(double idTabelaPcp) const;
    // Release, once confirmed: an item of an export sales line needs a
    // sales order (its own or the header's). Throws Recusa.
    void verificaExportacao(double idTabelaPcp) const;

    // Writes one order in one transaction (joined when one is open). With
    // `confirmado` the order is released (or its release undone) with the
    // server's time and the session user, and a history row with
    // `estacao` is written; an order found already in that state is left
    // as it is. Either way a release then fills the reception certificates
    // of the raw material and moves the customer orders it serves to "PR";
    // an undo moves them back to "PL" when nothing was produced for them
    // (both only where the company produces for customer orders). An undo
    // of an order closed or ended meanwhile is refused (Recusa).
    Resultado executa(double idTabelaPcp, Acao acao, bool confirmado, const QString& estacao) const;

    // The list's release of one ticked order: the question was answered and
    // the permission proved for the whole batch. Every check, then
    // executa() confirmed. Throws Recusa.
    Resultado executaDaLista(double idTabelaPcp, Acao acao, const QString& estacao,
                             std::optional<bool> obrigaOrdemRecebimento = {}) const;

private:
    Contexto leContexto(double idTabelaPcp, bool bloqueia) const;
    long long conta(const char* sql, double idTabelaPcp) const;

    db::Connection& con_;
};

}  // namespace liberacao_ordem

}  // namespace pp

/*
 * Turns the result of closing an order into message boxes and, when stock is lacking, the list of
 * inputs.
 */
#include "order/encerramento_ordem_tela.h"

#include <memory>

#include "core/messages.h"
#include "order/U_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

namespace pp::encerramento_ordem {

bool mostraResultado(const Resultado& r) {
    // A refusal without text opens no box and still returns false.
    if (r.feito || r.mensagem.isEmpty()) return r.feito;
    switch (r.icone) {
        case Icone::Erro:
            Messages::error(r.mensagem, r.titulo);
            break;
        case Icone::Aviso:
            Messages::warning(r.mensagem, r.titulo);
            break;
        case Icone::Informacao:
            Messages::information(r.mensagem, r.titulo);
            break;
    }
    return false;
}

Resultado fecharMostrandoEstoque(const Servico& servico, double id, QWidget* parent) {
    // Created before the closing starts because the callback fills it; after the rollback the rows
    // could no longer be read.
    auto dialogo = std::make_unique<TF_ProgramacaoOrdemProducaoInsumosSemEstoque>(parent);
    const Resultado r = servico.fechar(id, [&] { dialogo->VerificaInsumosSemEstoque(); });
    if (r.estoqueNegativo) {
        Messages::error(r.mensagem);
        Messages::exec(dialogo.get());
        return r;
    }
    mostraResultado(r);
    return r;
}

}  // namespace pp::encerramento_ordem

#pragma once
// Whether an order is running in production control (an open period of its
// hour history in state 'A' with a start), which refuses changes to what
// the plant is consuming and producing right now.
#include <QString>

namespace pp {

namespace db {
class Connection;
}

namespace controle_producao {

bool ordemAtivaNoControleProducao(db::Connection& con, long long ordem);
// "Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção." (error)
QString mensagemOrdemAtivaNoControleProducao();

}  // namespace controle_producao

}  // namespace pp

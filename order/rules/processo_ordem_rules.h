#pragma once
// The process of an order's line (items and raw material alike), without
// widgets: the search among the processes of the header's line, the exit
// that shows the process's description, and the check a row's save runs
// (cleared on lines without production stages and for leftovers, otherwise
// required, on the line, and in the group the order's other rows already
// use).
#include <QString>
#include <QVariant>
#include <optional>

#include "core/messages.h"
#include "platform/sql_params.h"

namespace pp {

namespace db {
class Connection;
}

namespace processo_ordem {

// ---- search and exit ------------------------------------------------------------

// "Código", "Descrição", "Grupo" of the processes of a line; bound value
// ID_LINHA_PRODUCAO (parametrosPesquisa). Opened on the first column with
// "Iniciado".
extern const char* const PesquisaProcessos;
db::Params parametrosPesquisa(const QVariant& idLinhaProducao);

// The description of a process of the line; nullopt when the code is not a
// process of that line (or not a number).
std::optional<QString> descricaoProcesso(db::Connection& con, const QVariant& idProcesso,
                                         const QVariant& idLinhaProducao);
// "ATENÇÃO! Processo não localizado. Por favor verifique." (warning, the exit
// clears the description and goes on)
QString mensagemProcessoNaoLocalizado();

// ---- save check -------------------------------------------------------------------

struct ProcessoLinha {
    bool possuiEtapas = false;  // the line's POSSUI_ETAPAS_PRODUCAO = 1
    bool sobra = false;         // a leftover row (raw material dialog in leftover mode)
    QVariant idProcesso;
    QVariant idLinhaProducao;  // the header's line
    long long ordem = 0;       // ID_TABELA_PCP
    // The row being saved, left out of the groups of the order's rows (0: a
    // new row, or a row of the other kind).
    long long idItemTabelaPcp = 0;
    long long idOrdemProducao = 0;
};

struct VerificacaoProcesso {
    bool limpa = false;  // ID_PROCESSO := null (no stages, or a leftover)
    QString recusa;      // empty: accepted
    MsgIcon icone = MsgIcon::Warning;
    QVariant grupo;          // AGRUPAR of the process on the line
    QVariant grupoItens;     // lowest group of the order's other items
    QVariant grupoMaterias;  // lowest group of the order's other raw material rows

    bool recusado() const { return !recusa.isEmpty(); }
};

// In order: cleared without stages or for a leftover; required ("Operação não
// permitida! É obrigatório informar o Processo. Por favor verifique." W); on
// the line ("ATENÇÃO! Processo não localizado ou não parametrizado na Linha de
// Produção. Por favor verifique." W); the items' group, then the raw
// materials' group, when set, equal to the process's (E).
VerificacaoProcesso verificaProcesso(db::Connection& con, const ProcessoLinha& p);

QString mensagemProcessoObrigatorio();
QString mensagemProcessoForaDaLinha();
QString mensagemGrupoItens(const QVariant& grupo);
QString mensagemGrupoMaterias(const QVariant& grupo);

}  // namespace processo_ordem

}  // namespace pp

#pragma once
// Input consumption of ended orders, without widgets: the search's checks,
// the context of one order (or closure) read from the database, the cell
// rules of the inputs grid, the checks of typed warehouses and cost
// objects, the finalisation and reopening of the entry (one transaction
// each, with the order and the closure locked), and the callers' checks.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "core/messages.h"

namespace pp {

class Dataset;

namespace db {
class Connection;
}

namespace consumo {

// A refusal to show; empty when there is none.
struct Mensagem {
    QString texto;
    MsgIcon icone = MsgIcon::Warning;
    bool vazia() const { return texto.isEmpty(); }
};

// ---- search ---------------------------------------------------------------------

// A date the user left empty (a null date or the "zero" date 30/12/1899).
bool dataVazia(const QDate& data);
// "P" only pending, "F" only finalised, "T" both; empty with neither.
QString situacaoPesquisa(bool pendente, bool finalizado);
// The search's refusals, in their order (period unset, inverted, no
// situation).
Mensagem validaPesquisa(const QDate& inicio, const QDate& fim, bool pendente, bool finalizado);
// The statement's parameters for a search.
struct ParametrosPesquisa {
    long long idLinha = 0;  // 0: all lines
    QDate inicio, fim;
    QString situacao;
};

// ---- context ----------------------------------------------------------------------

// One order, or one closure of it, as the entry works on it: always read
// from the database, never from a row of a screen.
struct Contexto {
    long long idTabelaPcp = 0;
    long long idEncerramento = 0;  // 0: the order itself
    long long idLinha = 0;
    int empresa = 0;       // the order's company
    int empresaLinha = 0;  // the company of the order's line (its warehouses)
    QVariant tipoMovimentacao;
    bool producaoConjunta = false;
    QString tipoEncerramento;  // of the closure; empty without one
    bool finalizado = false;   // the entry is finalised (closure's state, else the order's)
    bool fechado = false;      // shut for costing (the closure, else the order)
    // header texts
    QString linha, processo, descricao, elaboracao;
    QDateTime dataProgramacao, dataEncerramento;
};

struct LeituraContexto {
    std::optional<Contexto> contexto;
    Mensagem recusa;  // when there is no context
};

// An order whose line lacks input control or is not the user's is refused;
// a closure that is not the order's (or is gone) likewise.
LeituraContexto leContexto(db::Connection& con, long long idTabelaPcp, long long idEncerramento);

// ---- the inputs grid ------------------------------------------------------------------

enum class ColunaInsumo { ConsumoReal, Almoxarifado, ObjetoCusto, Outra };

// While the entry is open and the input is not discarded: the real
// consumption is typed only for an input that is not traced; warehouse and
// cost object are typed. Nothing once finalised or for a discarded input.
bool celulaEditavel(bool finalizado, bool descartado, bool rastreado, ColunaInsumo coluna);

// Focused row: white on dark blue (RGB 10, 36, 106).
QColor corFundoFoco();
// Text: grey for a discarded input, blue for one entered by hand (origin
// 'M'), black for one from the technical sheet.
QColor corTexto(bool focado, bool descartado, const QString& origem);

// Before an input row is posted: a warehouse or cost object that changed is
// also kept in its ..._ANTERIOR column.
void aplicaAnteriores(Dataset& insumos);

// A typed value checked: accepted (with the value to store) or refused.
struct Validacao {
    bool aceito = false;
    QVariant valor;     // what the field takes when accepted
    Mensagem mensagem;  // shown either way when not empty
};

// Empty, unknown, or of another company than the order's line.
Validacao validaAlmoxarifado(db::Connection& con, const QVariant& digitado, int empresaLinha);
// Empty clears; unknown is cleared with its message; inactive is refused.
Validacao validaObjetoCusto(db::Connection& con, const QVariant& digitado);

// The search of warehouses (of the line's company) and of cost objects
// (the user's; of the account's when it has several).
QString sqlPesquisaAlmoxarifados(int empresaLinha);
QString sqlPesquisaObjetosCusto(db::Connection& con, const QVariant& contaContabil);

// ---- finalising and reopening -------------------------------------------------------------

struct Resultado {
    bool feito = false;       // written and committed
    bool finalizado = false;  // the entry's state after the command (as stored)
    Mensagem mensagem;        // why nothing was written
};

// Checks every input and writes the finalisation, in one transaction with
// the order and the closure locked; nothing is written when a check fails
// or the state is no longer open.
Resultado finalizaConsumo(db::Connection& con, long long idTabelaPcp, long long idEncerramento);
// Reopens a finalised entry while the order (or the closure) is not shut.
Resultado reabreConsumo(db::Connection& con, long long idTabelaPcp, long long idEncerramento);

// ---- the callers (the list's "Insumos", the order form's "Consumo Insumos") -----------------

struct OrdemParaConsumo {
    Mensagem recusa;
    long long idLinha = 0;
    long long idEncerramento = 0;  // the latest closure on lines that close in parts
    QDate data;                    // the closing day: both ends of the period
};
// Ended (or with a closure, on lines that close in parts) and not shut.
OrdemParaConsumo verificaOrdemParaConsumo(db::Connection& con, long long idTabelaPcp);
// The order's stored finalisation date (null while open).
QVariant dataFinalizacaoConsumo(db::Connection& con, long long idTabelaPcp);

}  // namespace consumo
}  // namespace pp

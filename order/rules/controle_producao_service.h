#pragma once
// Production control of orders: switching their production input ("Ent")
// and output ("Saí") on and off in the start/stop history the terminals
// follow, with every check made before, and the shifts of orders. No
// widget: the scheduling list and the closing of orders call it.
//
// A switch of several orders runs in two steps. planeja() reads and checks
// everything that does not depend on the switches themselves, writes
// nothing, and tells whether a stop reason is needed; executa() switches the
// orders in the given order inside one transaction, running the checks
// that must see the earlier switches of the same run (orders still open on
// the line, the deboning raw-material clash, the destinations of automatic
// consumption). A refusal anywhere leaves everything as it was.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace pp {

namespace db {
class Connection;
}

namespace controle_producao {

// A check refused the operation: the text to show the user (an error box);
// nothing was stored.
class Recusa : public std::runtime_error {
public:
    explicit Recusa(QString mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(std::move(mensagem)) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

enum class Lado { Entrada, Saida };

// Production control of one order as stored.
struct Ordem {
    double id = 0;
    QString situacao;  // TABELA_PCP.SITUACAO
    bool liberada = false;
    bool encerrada = false;  // ending date set
    QString origem;
    QString descricao;
    int ativaEntrada = 0, ativaSaida = 0;  // the header's flags
    QDate dataProgramacao;
    QString situacaoExibicao;            // the list's display situation
    QString estadoEntrada, estadoSaida;  // 'A' awaiting approval, 'I' on, 'F' off
    QVariant idProcesso;                 // the process of its items that comes last on the line
    bool consumoAutomaticoDestino = false;

    const QString& estado(Lado lado) const { return lado == Lado::Entrada ? estadoEntrada : estadoSaida; }
    int ativa(Lado lado) const { return lado == Lado::Entrada ? ativaEntrada : ativaSaida; }
};

// A switch asked for on the list: the order whose cell changed, the value
// it was given, the ticked orders in ticking order.
struct Pedido {
    Lado lado = Lado::Entrada;
    bool ligar = true;
    double idOrdem = 0;
    QList<double> marcadas;
    double idLinha = 0;
    // company parameter LOCALIZA_MATERIA_PRIMA_DESOSSA
    bool localizaMateriaPrimaDesossa = false;
};

struct Plano {
    Pedido pedido;
    // The ticked orders to switch, in ticking order: not ended, not awaiting
    // approval.
    QList<Ordem> ordens;
    // Some switch stops an order (its other side is already off): ask for
    // the stop reason once, before executa().
    bool pedeMotivo = false;
};

class Servico {
public:
    explicit Servico(db::Connection& con) : con_(con) {}

    // Production control of orders as stored, in the order asked; orders
    // that do not exist are left out.
    QList<Ordem> ordens(const QList<double>& ids, double idLinha) const;

    // Every check that reads only what is stored; throws Recusa.
    Plano planeja(const Pedido& pedido) const;
    // Switches the plan's orders in one transaction (joined when one is
    // open); throws Recusa, and any refusal or error rolls the whole switch
    // back.
    void executa(const Plano& plano, const QString& motivo) const;

    // Switches an order's input (or output) in its history, as the list and
    // the closing of orders do: an ended order is refused; an order
    // awaiting approval is left alone; an order of origin 'T' (hanging
    // carcasses) switches input and output together. One transaction,
    // joined when one is open.
    void AtivaDesativaEntrada(double idTabelaPcp, const QString& motivo) const;
    void AtivaDesativaSaida(double idTabelaPcp, const QString& motivo) const;

private:
    void ativaDesativa(Lado lado, double idTabelaPcp, const QString& motivo) const;
    void verificaProximoProcesso(const Ordem& o, double idLinha) const;
    void verificaDestinos(const Ordem& o) const;
    void verificaMateriaPrimaDesossa(const Ordem& o, double idLinha) const;

    db::Connection& con_;
};

// The order numbers as a bound list for "= any(CAST(:IDS AS bigint[]))".
QString listaIds(const QList<double>& ids);

}  // namespace controle_producao

}  // namespace pp

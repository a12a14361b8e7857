#pragma once
// Rules of an order's items without widgets: the defaults of a new item,
// the sales-order balance, the production priority, the checks before an
// item is saved (in their fixed order), the save and delete services, the
// slaughter-lot precondition of add and modify, and the grid's colours.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace pp {

class Dataset;
namespace db {
class Connection;
}

namespace itens {

// ---- what the rules read ------------------------------------------------------

// The order header as the order form holds it.
struct Cabecalho {
    long long ordem = 0;
    long long linha = 0;
    int empresa = 0;
    QString operacao;      // 'P', 'R', 'C'
    QString tipoProcesso;  // line's process type
    QString situacao;
    QString origem;
    long long ordemVenda = 0;  // 0: none
    int loteAbateEtiqueta = 0;
    QDateTime dataProgramacao;
    double pesoTotal = 0;
    int turno[4] = {0, 0, 0, 0};
    int liberado = 0;
    int dataProducaoIgualProgram = 0;
};

// One item row: its values now and as read (edit), and whether it is new.
struct Item {
    QVariantMap valores;
    QVariantMap antigos;
    bool inserindo = false;

    QVariant valor(const QString& campo) const { return valores.value(campo.toUpper()); }
    QVariant antigo(const QString& campo) const { return antigos.value(campo.toUpper()); }
    void define(const QString& campo, const QVariant& v) { valores.insert(campo.toUpper(), v); }
    double numero(const QString& campo) const;
    long long inteiro(const QString& campo) const;
    QString texto(const QString& campo) const { return valor(campo).toString(); }
    // Numbers compared as numbers, texts as texts (trimmed); null, '' and 0 apart.
    bool mudou(const QString& campo) const;
};

// The box a refusal shows: W warning, E error, I information, B the warning
// box captioned "Atenção", A the warning box captioned ".:: Advertência ::.".
enum class Caixa { Aviso, Erro, Informacao, Atencao, Advertencia };

// The current row of an items dataset as the rules read it.
Item itemDaLinha(const Dataset& d);

struct Verificacao {
    int numero = 0;  // the check that refused (31 for 31a-i)
    QString recusa;  // empty: accepted
    Caixa caixa = Caixa::Aviso;
    QString campo;          // field whose editor takes the focus
    bool cancela = false;   // the item's edit is cancelled (check 28)
    bool excecao = false;   // raised as an error, not a box (check 24)
    // Values the row takes, refused or not (balance, quantity from the
    // deboning percentage, traceability, cleared process or destination...).
    QVariantMap valores;

    bool recusado() const { return !recusa.isEmpty(); }
};

struct Contexto {
    Cabecalho cabecalho;
    Item item;
    bool dialogo = false;        // the item dialog is showing
    bool estoqueOnLine = false;  // configuration estoque_on_line = 1
    QVariant quantidadeAnterior;  // quantidade_produzir when the edit began
};

// ---- balance, priority, defaults ------------------------------------------------

struct Saldo {
    long long ordemVenda = 0;  // vIdOrdemVenda
    int empresaOrdemVenda = 0;
    int distribui = 0;  // distribuiProducaoOrdemVenda
    double totalAlocado = 0;
    double totalAlocar = 0;
    double saldoContrato = 0;
};
// AtualizaValoresItem: the item's sales-order balance, counting its own
// quantity once.
Saldo atualizaValoresItem(db::Connection& con, const Cabecalho& cab, const Item& item,
                          const QVariant& quantidadeAnterior);

// One more than the highest priority among the order's other items of the
// product (1 when none).
int geraPrioridadeProducao(db::Connection& con, const QVariant& sequencialProduto, const QVariant& idItem,
                           long long ordem);

// Defaults of a new item (Q_ItemTabelaPCPAfterInsert): the values the row
// takes. `sifMateriaPrima` is the current raw material row's SIF.
QVariantMap valoresNovoItem(db::Connection& con, const Cabecalho& cab, long long idItem, bool habilitadoUE,
                            const QVariant& sifMateriaPrima);

// ---- checks --------------------------------------------------------------------------

// Q_ItemTabelaPCPBeforePost: the checks in order; the first that fails.
Verificacao verificaItem(db::Connection& con, const Contexto& ctx);

// What other items already schedule of a customer order's product.
double quantidadeProduzirEncomenda(db::Connection& con, const QVariant& sequencialPedido, const QVariant& idItem,
                                   const QVariant& sequencialProduto);

// The traceability code for the company, SIF, slaughter date and the order's
// first raw material slaughter lot.
QVariant rastreabilidade(db::Connection& con, int empresa, const QVariant& sif, const QVariant& dataAbate,
                         long long ordem);

// ---- add and modify preconditions ------------------------------------------------------

struct Precondicao {
    QString recusa;            // shown as a warning, nothing opens
    QString pergunta;          // asked Yes/No; "Sim" opens `materiaPrima`
    long long materiaPrima = 0;
    bool recusado() const { return !recusa.isEmpty() || !pergunta.isEmpty(); }
};
// Add: raw material first on deboning and hanging lines without stages.
QString verificaMateriaPrimaPrimeiro(db::Connection& con, const Cabecalho& cab, bool habilitadoUE,
                                     int possuiEtapas);
// Add and modify: slaughter lots on every raw material row when the order
// prints the slaughter lot.
Precondicao verificaLoteAbate(db::Connection& con, const Cabecalho& cab);

// ---- save --------------------------------------------------------------------------------

// Inside the save's transaction, after the apply: a product change clears
// the stored produced quantity, the inputs are recomputed and the label
// registration change is audited.
void aposGravarItem(db::Connection& con, const Cabecalho& cab, const Item& item, const QVariant& registroAnterior);

// The audit row of a label registration change (none from an empty value).
bool auditaRegistroRotulo(db::Connection& con, long long ordem, const QString& produto,
                          const QVariant& anterior, const QVariant& atual);

// ---- delete ---------------------------------------------------------------------------------

struct LinhaExclusao {
    long long id = 0;
    double quantidadeProduzida = 0;
};
struct Exclusao {
    QString recusa;  // information box; nothing deleted
    QList<long long> ids;
    int pulados = 0;
};
// Which selected items go: a single produced item refuses; of several,
// the produced are skipped and counted. Items with printed internal labels
// refuse the whole delete.
Exclusao verificaExclusao(db::Connection& con, const QList<LinhaExclusao>& linhas);
// Deletes the items and the order's hand-entered inputs of products no item
// keeps, then recomputes the inputs, in one transaction (joining the caller's).
void excluiItens(db::Connection& con, long long ordem, const QList<long long>& ids);

// ---- grid ------------------------------------------------------------------------------------

// Text colour of a row not focused by item situation; the "A Programar"
// cell is red for 'A' and 'C'.
QColor corItem(const QString& situacao);
bool aProgramarVermelho(const QString& situacao);

// The sales-order edit of the dialog (with its label and contract button):
// open for situations other than A, P, C; for A only with a programming
// date and nothing produced of the product in the order.
bool ordemVendaEditavel(db::Connection& con, const QString& situacao, bool temDataProgramacao, long long ordem,
                        const QVariant& sequencialProduto);

}  // namespace itens

}  // namespace pp

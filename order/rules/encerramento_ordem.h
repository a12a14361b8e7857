#pragma once
// Ending, reactivating, closing and reopening production orders, and their
// partial closures: the one service the scheduling list and the order form
// share. It shows nothing: every check comes back as a refusal with the
// text (and icon) the screen shows; errors of the server are thrown after
// the work is rolled back.
//
// Each command is one transaction per order, with the order's row locked
// and read again inside it, so a change another user made since the list
// was loaded is seen. What must outlive a refusal is committed on its own
// before: the sample labels of an ending. The audit entry is written after
// the commit.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace pp {

namespace db {
class Connection;
class Database;
}  // namespace db

namespace encerramento_ordem {

enum class Icone { Erro, Aviso, Informacao };

// What a command did: done, or refused with the text to show.
struct Resultado {
    bool feito = false;
    QString mensagem;
    Icone icone = Icone::Erro;
    QString titulo;  // the box's caption, when it has one of its own
    // Closing found consumed inputs without stock: the screen shows the
    // message and then the inputs-without-stock list.
    bool estoqueNegativo = false;

    static Resultado ok() { return Resultado{true, {}, Icone::Informacao, {}, false}; }
    static Resultado recusa(QString texto, Icone icone = Icone::Erro, QString titulo = {}) {
        return Resultado{false, std::move(texto), icone, std::move(titulo), false};
    }
    explicit operator bool() const { return feito; }
};

// Which screen asks: the list checks the ending date against the days of
// production only; the order form falls back to the programming date.
enum class Tela { Lista, Formulario };

// An order as stored, with its line's closing rules and its latest closure.
struct Ordem {
    double id = 0;
    int empresa = 0;
    QString situacao, operacao, origem;
    bool liberada = false;
    QDate dataEncerramento;  // null: not ended
    QDateTime dataFechamento;
    QString usuarioFechamento;
    QDateTime dataFinalizacaoConsumo;
    QDate dataProgramacao;
    QVariant idLinha, codigoFamilia;
    QString tipoProcesso;  // of the line
    bool permiteFecharOpElaboracao = false;
    bool dataProducaoIgualProgram = false;
    QString validaDataEncerramento;  // 'M', 'I' or empty
    int reaberturaProducao = 0;      // days; null counts as 0
    bool utilizaTurno = false;
    // latest closure (permitted lines)
    QVariant idUltimoEncerramento;
    QString tipoUltimoEncerramento;
    QDate dataUltimoEncerramento;
    bool ultimoEncerramentoFechado = false;

    QString numero() const;
    bool encerrada() const;  // ending date set and situation 'C'
    bool fechada() const;    // closing date set and closing user not empty
    bool temEncerramento() const { return !idUltimoEncerramento.isNull(); }
};

// The resource of the outside-ERP call for an order: by operation and line.
struct RecursoIntegracao {
    int recurso = 0;  // TRecursoIntegracaoProtheus
    QString textoExtra;
};
RecursoIntegracao recursoIntegracao(const QString& operacao, const QString& tipoProcesso);

// Sample labels of one separation lot as the ending walks them.
struct PreEtiqueta {
    double id = 0;
    double lote = 0;
    int sequencia = 0;
    double pesoLiquido = 0;
    QVariant ultimaEtiquetaLote;
    bool amostra = false;
    bool coletada = false;
    QVariant pesoLimiteLote;
    bool primeira = false, ultima = false, aleatoria = false;
    int quantidade = 0;
};
// Which labels become samples (the ids) when the ending walks them; the
// labels come by lot and sequence. Pure rule, no database.
QList<double> amostrasDoEncerramento(const QList<PreEtiqueta>& etiquetas);

class Servico {
public:
    // Runs on the session component `sessao` (the module's "Data_Base").
    explicit Servico(db::Database& sessao);

    // The order as stored; std::nullopt when it does not exist.
    std::optional<Ordem> ordem(double id) const;
    // The latest production day of the orders (entries and deboning
    // weighings); null when they have none.
    QDate ultimaProducao(const QList<double>& ids) const;
    // The ending date the list proposes for the ticked orders: the latest
    // of their production days; the current order's programming date when
    // its line takes the programming date as production date; the server's
    // day when there is none.
    QDate dataPadraoEncerramento(const QList<double>& ids, const Ordem& atual) const;
    // The last production date the order form shows and checks against.
    QDate ultimaProducaoFormulario(const Ordem& o) const;

    // Checks of ending and reactivating that need no date: permission,
    // awaiting approval, consumption ended; from the form also not released
    // and the reclassification weights.
    Resultado verificaEncerrar(const Ordem& o, Tela tela) const;
    // Ends the order on `data`. The list's steps (already ended, closed,
    // date against production, permission, approval, consumption, sample
    // labels) and, from the form, the final closure of lines that close in
    // parts, the inputs recomputed and the yield records. `motivo`, the
    // reason the user gave for the ending (empty: none was asked), goes
    // with the ending's history rows.
    Resultado encerrar(double id, const QDate& data, Tela tela, const QString& motivo = {}) const;
    // Reactivates an ended order: window of the line, history, yield
    // records deleted, items reopened.
    Resultado reativar(double id) const;

    // Closes (or reopens) the order for costing: the server's procedure on
    // the order or its latest closure, the stock check of consumed inputs
    // (closing only), the outside-ERP call and the webhook documents, one
    // transaction. `leSemEstoque` is called inside it when inputs lack
    // stock (so the screen can read the list before it is rolled back).
    Resultado fechar(double id, const std::function<void()>& leSemEstoque = {}) const;
    Resultado reabrir(double id) const;

    // A partial closure of type 'E' (in elaboration) on `data`, alone in
    // its transaction; new id in `novoId` when given.
    Resultado inserirEncerramentoParcial(double id, const QString& tipo, const QDate& data,
                                         double* novoId = nullptr) const;
    // Deletes a closure (the latest of its order); a final closure
    // reactivates the order first.
    Resultado excluirEncerramento(double idEncerramento) const;

    // Theoretical consumption of a company's day.
    void consumoTeorico(int empresa, const QDate& dia) const;

private:
    db::Connection& con() const;
    std::optional<Ordem> le(double id, bool bloqueia) const;
    Resultado verificaBasicas(const Ordem& o) const;
    Resultado verificaData(const Ordem& o, const QDate& data, Tela tela) const;
    // Sample labels, committed on their own; a refusal when samples are
    // still to be collected.
    Resultado amostras(const Ordem& o) const;
    Resultado validaEncerramentoParcial(const Ordem& o, const QString& tipo, const QDate& data) const;
    double insereEncerramento(const Ordem& o, const QString& tipo, const QDate& data) const;
    void gravaRendimentos(const Ordem& o) const;
    Resultado reativaNaTransacao(const Ordem& o) const;
    Resultado verificaCusto(const Ordem& o, bool reabrindo) const;
    Resultado enviaWebhooks(const Ordem& o, const QString& letra) const;
    Resultado fecharReabrir(double id, bool fechando, const std::function<void()>& leSemEstoque) const;

    db::Database& sessao_;
};

}  // namespace encerramento_ordem

}  // namespace pp

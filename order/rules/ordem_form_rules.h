#pragma once
// Rules of the order form that need no widget: which tabs a kind of order
// shows and in what order, what the order's state lets the user do, the
// operations a line offers, the situation an operation change leads to and
// the family weights.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace pp::ordem {

enum class Aba {
    MixCorte,
    ItensProduzir,
    MateriaPrima,
    EscalaAbate,
    Insumos,
    InsumosConjunto,
    Fechamento,
    BeneficiamentoEx,
    Sobra
};

// What the tab layout depends on: the header's line and flags.
struct EntradaAbas {
    QString tipoProcessoLinha;      // TIPO_PROCESSO of the line
    QString origem;                 // header ORIGEM
    QString operacao;               // header OPERACAO
    int versaoControleEstoque = 0;  // VERSAO_CONTROLE_ESTOQUE
    bool pesagem = false;           // header PESAGEM = 1
    bool controlarInsumo = false;   // line's controlar_insumo = 1
    bool producaoConjunta = false;  // line's producao_conjunta = 1
    bool utilizaMixCorte = false;   // line's utiliza_mix_corte = 1
};

struct LayoutAbas {
    QList<Aba> visiveis;  // the tabs shown, left to right
    Aba ativa = Aba::MateriaPrima;
    bool paginasVisiveis = true;  // the whole page control
    bool prioridadeVisivel = true;
    bool operacaoHabilitada = true;  // external processing fixes the operation
    // Item and raw material add/delete are off on cut-mix lines.
    bool bloqueioMixCorte = false;
    QString legendaMateriaPrima;  // "&Matéria-Prima" or "Origem"
    QString legendaItens;         // "I&tens a Produzir" or "Destino"
};

// The raw material tab before the schedule rule hides it: on hanging-carcass
// lines with stock control version 2 always, else only for weighed orders.
bool abaMateriaPrimaVisivel(const QString& tipoProcessoLinha, int versaoControleEstoque, bool pesagem);
// The slaughter schedule: offal orders of production only.
bool abaEscalaVisivel(const QString& tipoProcesso, const QString& operacao);
// The manual raw material group.
bool materiaPrimaManualVisivel(int versaoControleEstoque, const QString& formaEntradaPadrao);
LayoutAbas calculaLayoutAbas(const EntradaAbas& e);

// ---- state of the order ------------------------------------------------------

struct EstadoOrdem {
    QString situacao;       // header SITUACAO
    bool liberado = false;  // header LIBERADO <> 0
    bool editando = false;  // header in insert or edit
    QString operacao;       // header OPERACAO
    bool workflow = false;  // UTILIZA_WF_PRODUCAO = 1
};

struct RegrasEstado {
    bool editavel = false;  // the situation rule
    // Captions; empty leaves the button's own.
    QString legendaPausar;
    QString legendaEncerrar;
    bool pausarHabilitado = false;
    bool encerrarHabilitado = false;
    bool justificativaVisivel = false;
    bool justificativaHabilitada = false;
    // A reprocess order under the approval workflow past approval.
    bool bloqueioReprocesso = false;
    // An ended order keeps its raw material as it is.
    bool materiaPrimaBloqueada = false;
    bool fechamentoManualEditavel = false;
};
RegrasEstado calculaEstado(const EstadoOrdem& e);

// What a command of the tabs belongs to, for the state rules.
enum Comando {
    CmdEdicao = 0x1,        // enabled only while the order is editable
    CmdReprocesso = 0x2,    // item add/delete, tare, raw material add/delete
    CmdMateriaPrima = 0x4,  // raw material add/alter/delete
    CmdMixCorte = 0x8,      // item and raw material add/delete
};
bool comandoHabilitado(int comandos, const RegrasEstado& estado, bool bloqueioMixCorte);

// ---- header ----------------------------------------------------------------------

// Operation values the line offers, in order ("P", "R", "C").
QStringList operacoesOferecidas(bool producao, bool reprocesso, bool reclassificacao);
QString textoOperacao(const QString& operacao);

// The situation after the operation exit. Only a new order or a real change
// of operation moves it: merely opening a paused or cancelled order keeps it.
// `encerradaOuFechada`: DATA_ENCERRAMENTO or DATA_FECHAMENTO set.
QString situacaoAposOperacao(const QString& operacao, const QString& situacao, bool inserindo, bool operacaoMudou,
                             bool workflow, bool encerradaOuFechada);

struct CoresSituacao {
    QColor fundo;
    QColor texto;
    bool definida = false;
};
// Grey for "Programada"/"Desativada", yellow on black for "Ativa", green for
// "Encerrada"/"Fechada"; other texts keep the design colours.
CoresSituacao coresSituacao(const QString& situacaoTabelaPcp);

// The "slaughter lot on labels" box of the header, from the line's flags.
struct LoteAbate {
    bool visivel = false;
    bool habilitado = false;  // before the produced-lots check of a saved order
    // The value the header takes while it is edited: 0, 1, or null to keep it.
    std::optional<int> valor;
};
// `loteAbateEtiqueta`/`porOrdem`/`padraoPorOrdem`: the line's LOTE_ABATE_ETIQUETA,
// LOTE_ABATE_ETIQUETA_OP and LOTE_ABATE_ETIQUETA_OP_DEFAULT; the default
// applies to an order still without a description.
LoteAbate regraLoteAbate(long long loteAbateEtiqueta, long long porOrdem, long long padraoPorOrdem,
                         bool abaMateriaPrimaVisivel, bool semDescricao);

struct Pesos {
    double pesoTotal = 0;
    double pesoLiquido = 0;
};
Pesos pesosFamilia(double quantidade, double pesoMedio, double rendimentoTotal);

}  // namespace pp::ordem

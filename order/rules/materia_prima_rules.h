#pragma once
// Rules of an order's raw material and leftovers without widgets: the
// costing text of an origin, a new row's values, the checks before a row is
// saved (in order, the first failure wins), the items' slaughter data that a
// saved row passes on, delete, generating the raw material from the
// technical sheets, and the rows attached to a raw material row (slaughter
// lots, terminals, permitted origins), written at once.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/messages.h"

namespace pp {

namespace db {
class Connection;
}

namespace materia_prima {

// ---- costing ----------------------------------------------------------------------

// The text of a costing method: NF "NOTA FISCAL DE COMPRA", AB "ABATE DO DIA
// SELECIONADO", ANT "ABATE DO DIA ANTERIOR", MAN "VALORIZAÇÃO MANUAL", CMP
// "CUSTO MÉDIO PONDERADO", anything else the code itself.
QString textoValorizacaoCusto(const QString& metodo);

// ---- the header and the order form's parameters, as a row's rules read them ----------

struct Cabecalho {
    long long ordem = 0;  // ID_TABELA_PCP
    QVariant idLinhaProducao;
    QVariant codigoEmpresa;
    QString operacao;  // P, R, C
    QString origem;    // P, M, T, E, I, B
    QVariant idFamilia;
    QString descricaoFamilia;
    int obrigaOrdemRecebimento = 0;  // OBRIGA_ORDEM_RECEBIMENTO_OP
};

struct Parametros {
    int exigeProdutoMateriaPrima = 0;  // EXIGE_PRODUTO_MATERIA_PRIMA_OP
    int imprimeLoteAbateTesteira = 0;
    int localizaMateriaPrimaDesossa = 0;
    int versaoControleEstoque = 0;  // "VERSAO_CONTROLE_ESTOQUE"
    int utilizaRendimento = 0;      // "UTILIZA_RENDIMENTO"
    int possuiEtapasProducao = 0;   // the line's POSSUI_ETAPAS_PRODUCAO
    int utilizaUnMedidaInsumo = 0;  // the line's UTILIZA_UN_MEDIDA_INSUMO_CONS
};

// ---- a new row ------------------------------------------------------------------------

// A second raw material row of a reclassification order: "Atenção! Para
// reclassificação de Produtos só é permitido um produto de origem para cada
// Ordem de Produção!" (error); empty when the row may be added.
QString verificaInclusao(db::Connection& con, const Cabecalho& c);

struct NovaLinha {
    QVariant sif;
    int ignoraLeituraEtiqueta = 0;
};
// The SIF of a new row: the current item's (read by its key, 0 for none),
// else the line's company's; in leftover mode, when that is empty or 0, the
// first raw material row's of the order that has one. IGNORA_LEITURA_ETIQUETA
// 1 for 'T' reprocessing orders.
NovaLinha valoresNovaLinha(db::Connection& con, const Cabecalho& c, long long itemAtual, bool sobra);

// ---- checks before a row is saved ---------------------------------------------------------

struct Linha {
    bool inserindo = false;
    long long idOrdemProducao = 0;
    QVariant dataAbate;
    QVariant dataAbateAnterior;  // value before the edit
    QVariant observacao;
    QVariant idProcedencia;
    QVariant numeroLoteAbate;  // NUMERO_LOTE
    QVariant idLoteAbateAnterior;
    QVariant idLinhaProducaoAbate;
    QVariant codigoProduto;
    QVariant sequencialProdutoAnterior;  // null on insert
    QVariant numeroLoteProducao;
    QVariant idParametroLote;
    QVariant sobra;
    int ignoraPesagemConferencia = 0;
    int ignoraLeituraEtiqueta = 0;
    QVariant idProcesso;
    QVariant idRecepcaoProduto;
    QVariant idRecepcaoItemRastreado;
    QVariant idRecepcaoItemRastreadoAnterior;
    QVariant sif;
};

struct Contexto {
    bool sobra = false;           // the dialog's leftover mode (vSobra)
    QString valorizacaoCusto;     // the dialog's costing text; empty while closed
    long long itemAtual = 0;      // the order form's current item (0: none)
    QDate hoje;                   // the server's day
};

// The slaughter data a saved row passes on to every item of the order.
struct AtualizacaoItens {
    long long ordem = 0;
    QVariant dataAbate;
    QVariant sif;
    QVariant rastreabilidade;
};

struct Verificacao {
    int regra = 0;   // the check that refused (1..16), 0 when accepted
    QString recusa;  // empty: accepted
    MsgIcon icone = MsgIcon::Warning;
    QString legenda;  // the box's caption
    QString campo;    // the field to put the focus back on
    // Accepted: what the row takes.
    QVariant observacaoReduzida;
    QVariant idLoteAbate;
    QVariant sequencialProduto;
    bool alteraUnidade = false;
    QVariant codigoUnidadeMedida;
    QVariant idParametroLote;
    QVariant sobra;
    bool limpaProcesso = false;
    // written in the save's transaction once the row is accepted
    std::optional<AtualizacaoItens> itens;

    bool recusado() const { return !recusa.isEmpty(); }
};

Verificacao verificaMateriaPrima(db::Connection& con, const Cabecalho& c, const Parametros& p, const Linha& l,
                                 const Contexto& x);

// "0012" + "010224" + "ØØØØ" for SIF 12 and 1 February 2024; null without a
// slaughter date or with a SIF that is not a number of up to four digits.
QVariant codigoRastreabilidade(const QVariant& sif, const QVariant& dataAbate);
// Writes the slaughter date, SIF and traceability code to every item of
// the order (in the caller's transaction).
void atualizaItens(db::Connection& con, const AtualizacaoItens& a);

// Traced item: received weight less consumed weight.
double saldoRastreado(db::Connection& con, const QVariant& idRecepcaoItemRastreado);

// ---- delete ------------------------------------------------------------------------------

bool existePesagemDesossa(db::Connection& con, long long idOrdemProducao);

struct Exclusao {
    bool avisoItens = false;  // "Necessário excluir os Itens" (warning, the delete goes on)
    QString recusa;
    MsgIcon icone = MsgIcon::Warning;
    QString legenda;

    bool recusado() const { return !recusa.isEmpty(); }
};
// Every refusal of a delete, before any write: linked slaughter lots, then
// terminals of the row; a deboning weighing; the order running in
// production control (when LOCALIZA_MATERIA_PRIMA_DESOSSA = 1 and origin 'P').
Exclusao verificaExclusao(db::Connection& con, const Cabecalho& c, const Parametros& p, long long idOrdemProducao,
                          bool habilitadoUE);
QString mensagemExcluirItens();  // "Necessário excluir os Itens"

// ---- "&Atualizar Matéria-Prima" ------------------------------------------------------------

QString perguntaAtualizar();  // "Deseja Atualizar as Matérias-Primas?"
// "Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \r" + codes +
// "\r" + " não possuem Ficha Técnica."
QString mensagemSemFichaTecnica(const QStringList& codigos);
// Runs the server's generation from the technical sheets for the order in
// one transaction (joining the caller's).
void geraMateriaPrima(db::Connection& con, long long ordem);

// ---- rows attached to a raw material row (each written and committed at once) ------------

// One committed transaction per lot; a failure ends the loop (lots written
// before it stay). Returns how many were written.
int anexaLotesAbate(db::Connection& con, long long idOrdemProducao, const QVariant& idLinhaProducaoAbate,
                    const QStringList& idsLoteAbate);
// Refused (the text) when a production label of the order was made with the
// lot; otherwise deleted and committed.
QString removeLoteAbate(db::Connection& con, long long ordem, long long idOrdemProducao,
                        long long idOrdemProducaoLote, long long idLoteAbate);
int anexaTerminais(db::Connection& con, long long idOrdemProducao, const QStringList& idsBalanca);
void removeTerminal(db::Connection& con, long long idOrdemProducao, long long idOrdemProducaoTerminal);
// A permitted origin ticked or unticked, committed.
void insereProcedencia(db::Connection& con, long long idOrdemProducao, long long idDestinoAbate);
void excluiProcedencia(db::Connection& con, long long idOrdemProducao, long long idOrdemProducaoProcedencia);

}  // namespace materia_prima

}  // namespace pp

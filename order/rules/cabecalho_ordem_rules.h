#pragma once
// Rules of the order header shared by the scheduling list and the order
// form: the texts a save writes and the checks of a save.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace pp {

namespace db {
class Connection;
}

// "Desossa", "Miúdos", "Tendal", "Embutidos", "Industrializado"; empty for
// other letters.
QString descricaoTipoProcesso(const QString& tipoProcesso);
// "Ativa", "Concluida", "Pausa", "Ag.Aprovação", "Cancelado" (the header's own
// spelling); empty for other codes.
QString descricaoSituacaoCabecalho(const QString& situacao);
// Origin of an order of a line: "P" for deboning lines, else the line's
// process letter.
QString origemPorTipoProcesso(const QString& tipoProcesso);
// The planner card text: "OP: n", "Processo: x", a blank line, the description.
QString numeroDescricaoOp(const QString& numero, const QString& processo, const QString& descricao);

namespace cabecalho_ordem {

// What a save of the header reads from the row being saved.
struct Gravacao {
    bool inserindo = false;
    bool editando = false;
    bool formularioVisivel = false;  // the order form is open on the row
    bool usaOrdemGenerica = false;   // company parameter USA_ORDEM_PRODUCAO_GENERICA
    QVariant codigoFamilia;
    QVariant codigoFamiliaAnterior;
    QString tipoProcesso;  // as the row holds it before the save
    QVariant idLinhaProducao;
    QString situacao;
    QVariant dataProgramacao;
    QVariant idTabelaPcp;
    QVariant prioridade;
    QString numero;  // the order number as text
    QString descricao;
    QVariant loteAbateEtiqueta;
    QVariant loteAbateEtiquetaAnterior;
    QVariant codigoEntidadeTerceira;
    QString situacaoTabelaPcp;
    QVariant idRecepcaoProduto;
};

enum class Aviso { Erro, Advertencia };

// The values the save writes into the row, in order, and a refusal. The
// values are written also when the save is refused (a refusal may put a
// value back).
struct Resultado {
    QList<QPair<QString, QVariant>> valores;
    QString recusa;  // empty: the save goes on
    Aviso aviso = Aviso::Erro;
    QString titulo;  // the box's caption; empty for the default one

    bool recusado() const { return !recusa.isEmpty(); }
};

// The save rules of the header, in the order the system runs them: family,
// hanging-carcass family, active line, line texts, programming date,
// position among the day's orders, card text, slaughter lot on labels,
// third party, display situation, reception of the order's company.
Resultado regrasGravacao(db::Connection& con, const Gravacao& g);

// The planner position of an order in its day (CAMPO_RESOURCE): how many
// orders of its line and day come before it, the rule the list numbers its
// rows by (PP_POSICAO_CARTAO).
long long posicaoNoDia(db::Connection& con, const QVariant& idLinhaProducao, const QVariant& dataProgramacao,
                       const QVariant& prioridade, const QVariant& idTabelaPcp);

}  // namespace cabecalho_ordem

}  // namespace pp

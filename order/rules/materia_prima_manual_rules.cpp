/*
 * Decides whether a manual weighing may be saved and supplies the values the save needs. Every
 * rule reads the database through the caller's connection and nothing is kept between calls, so
 * the answers hold only for the rows as they stand at that moment. A save goes through
 * verificaPesagem, which first finds the product's raw material row, then on an insert compares
 * its pieces with the weighings already made, and last resolves the lot. Refusals come back as
 * translated text in the result, not as exceptions.
 */
#include "order/rules/materia_prima_manual_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "order/rules/materia_prima_manual_sql.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::materia_prima_manual {

namespace {

QString trM(const char* text) {
    return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", text);
}
QString trO(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

using data::vazio;

// A code as typed: digits only, else no code.
QVariant codigo(const QVariant& v) {
    // Surrounding blanks are dropped, so " 12 " gives 12, while "12a" and an empty text give a
    // null variant that callers test before they query.
    bool ok = false;
    const long long n = v.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace

std::optional<MateriaPrima> materiaPrimaDoProduto(db::Connection& con, long long ordem, const QVariant& codigoProduto,
                                                  const QVariant& idFamilia) {
    const QVariant produto = codigo(codigoProduto);
    // Without a readable product code there is nothing to look up, so the caller gets the same
    // empty result as for a product outside the order.
    if (produto.isNull()) return std::nullopt;
    const db::Result r = con.exec(S(materia_prima_manual_sql::MateriaPrimaDoProduto),
                                  {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                   {QStringLiteral("CODIGO_PRODUTO"), produto},
                                   {QStringLiteral("ID_FAMILIA"), idFamilia}});
    if (r.rowCount() == 0) return std::nullopt;
    MateriaPrima m;
    // Columns are read by position, so the select list of MateriaPrimaDoProduto must keep its
    // order; column 4, the product code, is skipped because the caller already has it.
    m.idOrdemProducao = r.value(0, 0).toLongLong();
    m.sequencialProduto = r.value(0, 1).toLongLong();
    m.quantidade = r.value(0, 2).toDouble();
    m.descricao = r.value(0, 3).toString();
    m.pesagens = static_cast<int>(r.value(0, 5).toLongLong());
    return m;
}

int proximoNumero(db::Connection& con, long long idOrdemProducao) {
    const QVariant n = con.scalar(S(materia_prima_manual_sql::NumeroPesagem),
                                  {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    // The maximum is null while the row has no weighings, so numbering starts at 1; with a highest
    // number of 7 the next is 8, and gaps left below it are not filled.
    return n.isNull() ? 1 : static_cast<int>(n.toLongLong()) + 1;
}

Lote verificaLote(db::Connection& con, const QVariant& numeroLote, const QVariant& codigoEmpresa,
                  const QVariant& idFamilia, const QString& descricaoFamilia) {
    Lote l;
    const QVariant numero = codigo(numeroLote);
    // A lot number that cannot be read skips the query and ends in the same refusal as a lot that
    // was not found.
    const db::Result r =
        numero.isNull() ? db::Result()
                        : con.exec(S(materia_prima_manual_sql::LoteDoUsuario),
                                   {{QStringLiteral("NUMERO_LOTE"), numero},
                                    {QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa},
                                    {QStringLiteral("ID_FAMILIA"), idFamilia}});
    if (r.isNull() || r.rowCount() == 0) {
        l.recusa = trM("Lote não Cadastrado!");
        l.icone = MsgIcon::Warning;
        return l;
    }
    // Column 2 tells whether the lot belongs to the family; it has a meaning only when a family
    // was given, hence the null test first.
    if (!idFamilia.isNull() && !r.value(0, 2).toBool()) {
        l.recusa = trM("Este Lote não pertence à Família ") + descricaoFamilia + QStringLiteral("!");
        l.icone = MsgIcon::Error;
        return l;
    }
    l.idParametroLote = r.value(0, 0);
    l.descricao = r.value(0, 1).toString();
    return l;
}

Gravacao verificaPesagem(db::Connection& con, const Pesagem& p) {
    Gravacao g;
    const std::optional<MateriaPrima> mp = materiaPrimaDoProduto(con, p.ordem, p.codigoProduto, p.idFamilia);
    if (!mp) {
        g.recusa = trO("Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!");
        g.campo = QStringLiteral("CODIGO_PRODUTO");
        return g;
    }
    if (p.inserindo) {
        // The quantity is cut to whole pieces and must leave room for one more: with 10.9 pieces
        // and 9 weighings, 10 < 10 is false and the insert goes on; with 10 weighings, 10 < 11
        // refuses it. An edit adds no piece, so it skips this test.
        if (static_cast<long long>(mp->quantidade) < mp->pesagens + 1) {
            g.recusa = trO("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima ") +
                       codigo(p.codigoProduto).toString() + QStringLiteral(".");
            g.campo = QStringLiteral("PESO");
            return g;
        }
        g.idOrdemProducao = mp->idOrdemProducao;
        g.sequencialProduto = mp->sequencialProduto;
    }
    // Only the lot's id is taken from the result, which is why the family name, used just in the
    // refusal text, is passed empty. A lot that was refused leaves the id null.
    if (!vazio(p.numeroLote)) {
        const Lote l = verificaLote(con, p.numeroLote, p.codigoEmpresa, p.idFamilia, QString());
        g.idParametroLote = l.idParametroLote;
    }
    return g;
}

QString mensagemProdutoNaoMateriaPrima() {
    return trM("Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!");
}

QString mensagemOrdemComProducaoEncerrada() {
    return trO("Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. Por favor "
               "verifique.");
}

}  // namespace pp::materia_prima_manual

/*
 * Stores an order's cut mixes and has the server derive items and raw material from them. Two
 * paths write: gravaMixCorte flushes the dataset's pending change and runs the derivation in one
 * transaction, while gravaMixes edits the dataset row by row from a list. Both keep a caught error
 * until the transaction scope has ended, and only then touch the dataset's pending state.
 * gravaMixes does not call verificaCabecalho, so its caller has to check the header first.
 */
#include "order/rules/mix_corte_rules.h"

#include <QCoreApplication>
#include <cmath>

#include "core/dataset.h"
#include "data/codigos.h"
#include "order/rules/mix_corte_sql.h"
#include "platform/connection.h"
#include "platform/transaction.h"

namespace pp::mix_corte {

namespace {

// The context string is part of the translation lookup key; if it changes, the source text is
// shown untranslated.
QString trD(const char* text) {
    return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", text);
}
QString trO(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

using data::vazio;

const QString kIdMixCorte = QStringLiteral("ID_MIX_CORTE");

}  // namespace

bool loteVazio(const QVariant& numero) {
    const QString texto = numero.toString().trimmed();
    bool ok = false;
    // The ok flag separates a real zero from text that fails to parse: "000" counts as empty, "A0"
    // does not.
    return texto.isEmpty() || (texto.toLongLong(&ok) == 0 && ok);
}

double quantidadeProgramada(const QVariant& valor) {
    if (valor.isNull()) return 0;
    // 2.71849 becomes 2718.49, then 2718, and is returned as 2.718.
    return std::round(valor.toDouble() * 1000.0) / 1000.0;
}

QString mensagemInformeLote() { return trD("Atenção! Informe o campo Lote!"); }
QString mensagemInformeProcedencia() { return trD("Atenção! Informe o campo Procedência!"); }
QString mensagemInformeQuantidade() { return trO("Atenção! Informe a quantidade programada!"); }

void atualizaProdutosMix(db::Connection& con, const QVariant& idTabelaPcp) {
    con.exec(QString::fromUtf8(mix_corte_sql::AtualizarProdutosMix), {{QStringLiteral("P_ID_TABELA_PCP"), idTabelaPcp}});
}

void gravaMixCorte(Dataset& mixCorte, const QVariant& idTabelaPcp) {
    db::Connection& con = mixCorte.connection();
    std::exception_ptr falha;
    {
        // The inner block ends the scope, and so an uncommitted transaction, before the dataset is
        // restored below.
        db::TransactionScope scope(con);
        try {
            mixCorte.applyUpdates();
            atualizaProdutosMix(con, idTabelaPcp);
            scope.commit();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    if (falha) {
        mixCorte.cancelUpdates();
        std::rethrow_exception(falha);
    }
    // Pending changes are marked as stored only after the commit, so a failed one can still be
    // undone by cancelUpdates.
    mixCorte.commitUpdates();
}

Recusa verificaCabecalho(const Cabecalho& cabecalho) {
    if (vazio(cabecalho.idParametroLote)) return Recusa::Lote;
    if (vazio(cabecalho.idProcedencia)) return Recusa::Procedencia;
    return Recusa::Nenhuma;
}

Resultado gravaMixes(Dataset& mixCorte, const Cabecalho& cabecalho, const QList<LinhaMix>& lista) {
    Resultado r;
    for (const LinhaMix& linha : lista) {
        try {
            db::TransactionScope scope(mixCorte.connection());
            const double quantidade = quantidadeProgramada(linha.quantidade);
            const bool existe = mixCorte.locate(kIdMixCorte, linha.idMixCorte);
            // Tested after rounding, so 0.0004 counts as 0 and removes the mix.
            if (quantidade <= 0) {
                if (existe) mixCorte.deleteRecord();
            } else {
                // locate has already placed the dataset on the mix's row, which edit and
                // deleteRecord then act on.
                if (existe)
                    mixCorte.edit();
                else
                    mixCorte.append();
                mixCorte.setValue(kIdMixCorte, linha.idMixCorte);
                mixCorte.setValue(QStringLiteral("QUANTIDADE_PROGRAMADA"), quantidade);
                mixCorte.setValue(QStringLiteral("ID_PARAMETRO_LOTE"), cabecalho.idParametroLote);
                mixCorte.setValue(QStringLiteral("ID_PROCEDENCIA"), cabecalho.idProcedencia);
                if (!vazio(cabecalho.dataAbate)) mixCorte.setValue(QStringLiteral("DATA_ABATE"), cabecalho.dataAbate);
                mixCorte.post();
            }
            scope.commit();
        } catch (...) {
            // The scope was destroyed while unwinding, so only a row still open for editing is
            // left to drop.
            if (mixCorte.editing()) mixCorte.cancel();
            r.falha = std::current_exception();
            return r;
        }
        ++r.gravados;
    }
    return r;
}

}  // namespace pp::mix_corte

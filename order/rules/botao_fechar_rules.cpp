/*
 * Turns an order's latest closure into the state of the close button, and that state into a
 * translated caption. The variant with a connection fetches the newest closure row and hands it to
 * the plain decision function, which needs no database. Only where partial closing is allowed does
 * the closure matter; elsewhere the order's own closed flag decides.
 */
#include "order/rules/botao_fechar_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "order/rules/cabecalho_ordem_sql.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp {

EstadoBotaoFechar estadoBotaoFechar(bool permiteFecharOpElaboracao, const std::optional<UltimoEncerramento>& ultimo,
                                    bool ordemFechada) {
    if (!permiteFecharOpElaboracao) return ordemFechada ? EstadoBotaoFechar::Reabrir : EstadoBotaoFechar::Fechar;
    if (!ultimo) return EstadoBotaoFechar::FecharParcial;
    if (data::ehCodigo(ultimo->tipo, data::TipoEncerramento::EmElaboracao))
        return ultimo->fechado ? EstadoBotaoFechar::ReabrirParcial : EstadoBotaoFechar::FecharParcial;
    if (data::ehCodigo(ultimo->tipo, data::TipoEncerramento::Finalizada) && !ultimo->fechado) return EstadoBotaoFechar::Fechar;
    return EstadoBotaoFechar::Reabrir;
}

EstadoBotaoFechar estadoBotaoFecharDaOrdem(db::Connection& con, bool permiteFecharOpElaboracao,
                                           const QVariant& idTabelaPcp, bool ordemFechada) {
    std::optional<UltimoEncerramento> ultimo;
    // With a null key no query runs and `ultimo` stays empty, which the decision reads as
    // FecharParcial.
    if (permiteFecharOpElaboracao && !idTabelaPcp.isNull()) {
        const db::Result r = con.exec(QString::fromUtf8(cabecalho_ordem_sql::StatusEncerramentoParcial),
                                      {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
        // Columns are read by position: 0 is the closure type, 1 the closing date, whose presence
        // means closed. Reordering the select list of StatusEncerramentoParcial would break this.
        if (r.rowCount() > 0) ultimo = UltimoEncerramento{r.value(0, 0).toString(), !r.isNull(0, 1)};
    }
    return estadoBotaoFechar(permiteFecharOpElaboracao, ultimo, ordemFechada);
}

QString legendaBotaoFechar(EstadoBotaoFechar estado) {
    const char* texto = "&Fechar";
    switch (estado) {
        case EstadoBotaoFechar::FecharParcial:
            texto = "&Fechar Parcial";
            break;
        case EstadoBotaoFechar::ReabrirParcial:
            texto = "&Reabrir Parcial";
            break;
        case EstadoBotaoFechar::Fechar:
            texto = "&Fechar";
            break;
        case EstadoBotaoFechar::Reabrir:
            texto = "&Reabrir";
            break;
    }
    // The literal is also the lookup key of the translation, so rewording one above loses its
    // translated text.
    return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", texto);
}

}  // namespace pp

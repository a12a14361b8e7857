/*
 * Picks the close button's state from the order's latest closure and turns that state into a
 * translated caption.
 */
#include "scheduling/botao_fechar.h"

#include <QCoreApplication>

namespace pp {

EstadoBotaoFechar estadoBotaoFechar(bool permiteFecharOpElaboracao, const std::optional<UltimoEncerramento>& ultimo,
                                    bool ordemFechada) {
    // Without partial closing, only ordemFechada decides and ultimo is ignored; with it, the
    // reverse holds.
    if (!permiteFecharOpElaboracao) return ordemFechada ? EstadoBotaoFechar::Reabrir : EstadoBotaoFechar::Fechar;
    if (!ultimo) return EstadoBotaoFechar::FecharParcial;
    if (ultimo->tipo == QLatin1String("E"))
        return ultimo->fechado ? EstadoBotaoFechar::ReabrirParcial : EstadoBotaoFechar::FecharParcial;
    if (ultimo->tipo == QLatin1String("F") && !ultimo->fechado) return EstadoBotaoFechar::Fechar;
    // Reached by an "F" closure with fechado set and by any type other than "E" or "F".
    return EstadoBotaoFechar::Reabrir;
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
    // The context is the list window's class, so the captions are looked up among its
    // translations.
    return QCoreApplication::translate("TF_ProgramacaoOrdemProducao", texto);
}

}  // namespace pp

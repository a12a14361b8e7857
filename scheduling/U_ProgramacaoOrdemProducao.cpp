#include "scheduling/U_ProgramacaoOrdemProducao.h"

namespace pp {

TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    setWindowTitle(tr("Programação de Produção"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1024, 700);
}

}  // namespace pp

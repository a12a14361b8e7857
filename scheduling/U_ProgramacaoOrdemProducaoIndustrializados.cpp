// The scheduling list's industrialised view: ticking orders, switching
// their production input and output, and their shifts.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "core/dataset.h"
#include "core/marcacao_rules.h"
#include "core/messages.h"
#include "framework/data_grid_view.h"
#include "framework/exception_guard.h"
#include "order/rules/controle_producao_service.h"
#include "order/rules/turno_ordem_service.h"
#include "scheduling/U_ControleProducaoMotivo.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/grade_industrializados_model.h"

namespace pp {

namespace {

// Turns checkbox edits in the industrialised grid into ticks, production input or output switches
// and shift changes. An edit enters through alteraCelulaIndustrializada, which picks a handler by
// field name, and the handlers repeat the test in celulaIndustrializadaEditavel before acting.
// Ticks live in the SELECIONADO field and also in opsSelecionadas and legendasSelecionadas, two
// parallel lists that must change together. Input, output and shift changes are passed to services
// along with the ticked orders. Once such a service has been called, the list is reloaded through
// recarregaNaOrdem, whether the call succeeds or fails.
const QString kSelecionado = QStringLiteral("SELECIONADO");
const QString kEntrada = QStringLiteral("ATIVA_ENTRADA");
const QString kSaida = QStringLiteral("ATIVA_SAIDA");

// 1..4 for TURNO1..TURNO4, else 0.
int turnoDoCampo(const QString& campo) {
    // The length test comes first because the digit is read at position 5. TURNO3 gives 3, while
    // TURNO5 and TURNOX both give 0, since digitValue returns -1 for a character that is no digit.
    if (campo.size() != 6 || !campo.startsWith(QLatin1String("TURNO"), Qt::CaseInsensitive)) return 0;
    const int n = campo.at(5).digitValue();
    return n >= 1 && n <= 4 ? n : 0;
}

// A null TABELA_MAE converts to 0, so such a row counts as an ordinary order.
bool ehMae(const Dataset& ds, int row) { return ds.valueAt(row, QStringLiteral("TABELA_MAE")).toLongLong() != 0; }

}  // namespace

QString TF_ProgramacaoOrdemProducao::legendaLiberacao(bool liberado) {
    // The caption names the action the button would perform, so a released order gets the text
    // that undoes the release.
    return liberado ? QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", "&Desfazer Liberação")
                    : QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", "&Liberar OP");
}

void TF_ProgramacaoOrdemProducao::criaSelecaoIndustrializados(QBoxLayout* topo) {
    // The button pointer is taken by reference so that the form's member is filled in. The click
    // handler copies clique, because the parameter is gone by the time the button is pressed.
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto,
                     void (TF_ProgramacaoOrdemProducao::*clique)()) {
        b = new QPushButton(texto, TabIndustrializados);
        b->setObjectName(QString::fromLatin1(nome));
        // Without focus on click, pressing a button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        topo->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, clique] { guarded([&] { (this->*clique)(); }); });
    };
    botao(b_SelecionarTodos, "b_SelecionarTodos", tr("Selecionar Todos"),
          &TF_ProgramacaoOrdemProducao::b_SelecionarTodosClick);
    botao(b_DesmarcarTodos, "b_DesmarcarTodos", tr("Desmarcar Todos"),
          &TF_ProgramacaoOrdemProducao::b_DesmarcarTodosClick);
    botao(b_InverterSelecao, "b_InverterSelecao", tr("Inverter Seleção"),
          &TF_ProgramacaoOrdemProducao::b_InverterSelecaoClick);
}

bool TF_ProgramacaoOrdemProducao::celulaIndustrializadaEditavel(int row, const QString& campo) const {
    const Dataset& ds = *MainTable;
    // Mother rows are refused for every field, ticking included.
    if (!ds.active() || row < 0 || row >= ds.recordCount() || ehMae(ds, row)) return false;
    // Ticking comes before the rights and ending tests, so an ended order can still be ticked by a
    // user without update rights.
    if (campo.compare(kSelecionado, Qt::CaseInsensitive) == 0) return true;
    // input, output and shifts: not on an ended order, not without rights
    const bool controlado = campo.compare(kEntrada, Qt::CaseInsensitive) == 0 ||
                            campo.compare(kSaida, Qt::CaseInsensitive) == 0 || turnoDoCampo(campo) > 0;
    return controlado && !NO_Update && ds.valueAt(row, QStringLiteral("DATA_ENCERRAMENTO")).isNull();
}

void TF_ProgramacaoOrdemProducao::alteraCelulaIndustrializada(int row, const QString& campo, bool marcado) {
    // An edit that is refused returns silently and changes neither the dataset nor the lists.
    if (!celulaIndustrializadaEditavel(row, campo)) return;
    if (campo.compare(kSelecionado, Qt::CaseInsensitive) == 0)
        cxGrid2DBBandedTableView1SELECIONADOPropertiesEditValueChanged(row, marcado);
    else if (campo.compare(kEntrada, Qt::CaseInsensitive) == 0)
        cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(row, marcado);
    else if (campo.compare(kSaida, Qt::CaseInsensitive) == 0)
        cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(row, marcado);
    else if (const int turno = turnoDoCampo(campo))
        cxGrid2DBBandedTableView1TURNOPropertiesEditValueChanged(row, turno, marcado);
}

// ---------------------------------------------------------------- selection

void TF_ProgramacaoOrdemProducao::atualizaListasSelecao(int row, bool marcado) {
    const double op = MainTable->valueAt(row, QStringLiteral("ID_TABELA_PCP")).toDouble();
    // The lookup compares doubles for equality, which works because the stored ids come from the
    // same conversion of ID_TABELA_PCP.
    const qsizetype i = opsSelecionadas.indexOf(op);
    if (marcado) {
        // An order already listed keeps its position, so repeated calls neither duplicate it nor
        // change which order is first.
        if (i >= 0) return;
        opsSelecionadas.append(op);
        // The caption is fixed at the moment of ticking and shares the order's index, which is why
        // removal below uses the same i for both lists.
        legendasSelecionadas.append(
            legendaLiberacao(MainTable->valueAt(row, QStringLiteral("LIBERADO")).toLongLong() != 0));
    } else if (i >= 0) {
        opsSelecionadas.removeAt(i);
        legendasSelecionadas.removeAt(i);
        if (opsSelecionadas.isEmpty()) {
            opsSelecionadas = QList<double>();
            legendasSelecionadas = QStringList();
        }
    }
}

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1SELECIONADOPropertiesEditValueChanged(int row,
                                                                                                 bool marcado) {
    if (!celulaIndustrializadaEditavel(row, kSelecionado)) return;
    if (MainTable->recNo() != row) MainTable->setRecNo(row);
    marcacao::marca(*MainTable, row, MainTable->field(kSelecionado).index(), marcado);
    atualizaListasSelecao(row, marcado);
    cxGrid2DBBandedTableView1EditValueChanged();
}

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1EditValueChanged() {
    // This runs before the caption is written, so the first ticked order has the last word on the
    // button. With no ticks, the button keeps whatever text it has after this call.
    MainTableAfterScroll();
    // The release button follows the first ticked order.
    if (!legendasSelecionadas.isEmpty()) btnLiberarOP->setText(legendasSelecionadas.first());
}

void TF_ProgramacaoOrdemProducao::b_SelecionarTodosClick() {
    if (!MainTable->active()) return;
    // The lists are emptied and rebuilt so that they follow the grid. If the third row was ticked
    // first, it moves from the head of the list to its place after the rows above it.
    opsSelecionadas = QList<double>();
    legendasSelecionadas = QStringList();
    const int campo = MainTable->field(kSelecionado).index();
    marcacao::selecionarTodos(*MainTable, campo, [this](int row) { return !ehMae(*MainTable, row); });
    // Every ticked row joins the lists in grid order (also those ticked
    // before, which keep their tick).
    for (int row = 0; row < MainTable->recordCount(); ++row)
        if (marcacao::marcada(*MainTable, row, campo)) atualizaListasSelecao(row, true);
    cxGrid2DBBandedTableView1EditValueChanged();
}

void TF_ProgramacaoOrdemProducao::b_DesmarcarTodosClick() {
    if (!MainTable->active()) return;
    marcacao::desmarcarTodos(*MainTable, MainTable->field(kSelecionado).index(), {});
    // The lists are replaced whole instead of going through atualizaListasSelecao row by row, as
    // no tick is meant to survive.
    opsSelecionadas = QList<double>();
    legendasSelecionadas = QStringList();
    cxGrid2DBBandedTableView1EditValueChanged();
}

void TF_ProgramacaoOrdemProducao::b_InverterSelecaoClick() {
    if (!MainTable->active()) return;
    const int campo = MainTable->field(kSelecionado).index();
    const QList<int> mudadas =
        marcacao::inverterSelecao(*MainTable, campo, [this](int row) { return !ehMae(*MainTable, row); });
    // The new tick of each changed row decides whether its order joins or leaves. With orders 10,
    // 20, 30 and only 20 ticked, the list goes from [20] to [20, 10], then [10], then [10, 30].
    for (int row : mudadas) atualizaListasSelecao(row, marcacao::marcada(*MainTable, row, campo));
    cxGrid2DBBandedTableView1EditValueChanged();
}

// ---------------------------------------------------------------- production control

void TF_ProgramacaoOrdemProducao::recarregaNaOrdem(double idTabelaPcp, bool manterSelecao) {
    // Copied before the reload, so the restore below does not depend on what the reload leaves in
    // the member, and the loop does not walk a list it is appending to.
    const QList<double> selecao = opsSelecionadas;
    B_LocalizaClick();
    // The key includes TABELA_MAE 0 so that a mother row with the same id is not matched. If the
    // order is no longer listed, the cursor stays where the reload put it.
    const int row = MainTable->findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {idTabelaPcp, 0});
    if (row >= 0 && row != MainTable->recNo()) {
        MainTable->setRecNo(row);
        if (!MainTable->editing() && MainTable->canModify()) MainTable->edit();
    }
    if (manterSelecao) {
        const int campo = MainTable->field(kSelecionado).index();
        // Restoring in the old order keeps the first ticked order ahead of the others for the
        // release caption. Orders that the reload no longer lists are dropped.
        for (double op : selecao) {
            const int r = MainTable->findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {op, 0});
            if (r < 0) continue;
            marcacao::marca(*MainTable, r, campo, true);
            atualizaListasSelecao(r, true);
        }
    }
    cxGrid2DBBandedTableView1EditValueChanged();
}

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(int row, bool ligar) {
    controlaProducao(true, row, ligar);
}

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(int row, bool ligar) {
    controlaProducao(false, row, ligar);
}

void TF_ProgramacaoOrdemProducao::controlaProducao(bool entrada, int row, bool ligar) {
    if (!celulaIndustrializadaEditavel(row, entrada ? kEntrada : kSaida)) return;
    // The id is read up front because a row number may point to another order after the reload.
    const double id = MainTable->valueAt(row, QStringLiteral("ID_TABELA_PCP")).toDouble();
    if (MainTable->recNo() != row) MainTable->setRecNo(row);

    controle_producao::Pedido pedido;
    pedido.lado = entrada ? controle_producao::Lado::Entrada : controle_producao::Lado::Saida;
    pedido.ligar = ligar;
    pedido.idOrdem = id;
    pedido.marcadas = opsSelecionadas;
    pedido.idLinha = linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    // The option is on only when the parameters are open, not empty and hold exactly 1; a null
    // value leaves it off.
    pedido.localizaMateriaPrimaDesossa =
        Q_Parametros->active() && !Q_Parametros->isEmpty() &&
        Q_Parametros->value(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA")).toLongLong() == 1;

    const controle_producao::Servico servico(MainTable->connection());
    try {
        // Planning is separate from execution so that the need for a reason is known before the
        // change is carried out.
        const controle_producao::Plano plano = servico.planeja(pedido);
        QString motivo;
        if (plano.pedeMotivo) {
            // asked once, before anything is written
            TF_ControleProducaoMotivo dialogo(this);
            Messages::exec(&dialogo);
            AceitaMotivo = dialogo.Confirma;
            if (!AceitaMotivo) {
                // Cancelling also reloads, so that the grid shows the stored value and not the box
                // the user just switched.
                recarregaNaOrdem(id);
                return;
            }
            motivo = dialogo.motivo();
        }
        // The reason is an empty string when the plan did not ask for one.
        servico.executa(plano, motivo);
    } catch (const controle_producao::Recusa& recusa) {
        // A refusal by the service ends here as a message, while other exceptions go on to the
        // caller after the reload.
        Messages::error(recusa.mensagem());
        recarregaNaOrdem(id);
        return;
    } catch (...) {
        // The reload has its own guard, and the exception rethrown afterwards is the original one.
        guarded([&] { recarregaNaOrdem(id); });
        throw;
    }
    recarregaNaOrdem(id);
}

// ---------------------------------------------------------------- shifts

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1TURNOPropertiesEditValueChanged(int row, int turno,
                                                                                           bool marcado) {
    // The shift number is checked before it builds a field name, so 2 becomes TURNO2 and 0 or 5
    // stops here.
    if (turno < 1 || turno > 4 || !celulaIndustrializadaEditavel(row, QStringLiteral("TURNO%1").arg(turno))) return;
    const double id = MainTable->valueAt(row, QStringLiteral("ID_TABELA_PCP")).toDouble();
    // The edited row takes the shift only when ticked (an unticked row keeps
    // its value); every ticked order that is not ended takes it.
    try {
        // The service receives the ticked orders, not the edited row, whose id serves only to find
        // the place again after the reload.
        turno_ordem::alteraTurnoOrdens(MainTable->connection(), opsSelecionadas, turno, marcado ? 1 : 0);
    } catch (...) {
        guarded([&] { recarregaNaOrdem(id, true); });
        throw;
    }
    // The ticks are kept, so another shift can be set on the same orders without selecting them
    // again.
    recarregaNaOrdem(id, true);
}

}  // namespace pp

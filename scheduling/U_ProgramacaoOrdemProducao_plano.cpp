// The list's week planning: the day loads against the line's capacity,
// moving several cards at once (drag or keyboard) with the overload
// question, undoing this window's moves, the capacity dialog and the printed
// week plan.
#include <xlsxwriter.h>

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include "core/dataset.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "data/historico_alteracao.h"
#include "framework/U_Preview.h"
#include "framework/comandos.h"
#include "framework/exception_guard.h"
#include "platform/connection.h"
#include "platform/transaction.h"
#include "scheduling/U_CapacidadeLinha.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/rules/aparencia_cartao.h"
#include "scheduling/rules/carga_linha_rules.h"
#include "scheduling/rules/plano_semanal_report.h"
#include "scheduling/week_planner.h"
#include "session/U_NORDA.h"
#include "session/historico_alteracao.h"

namespace pp {

// Adds the planning commands, the load footer and the signal for moving several cards. DBPlanner2,
// PopupMenu1 and TabGenerica with its layout must already exist. It ends with
// habilitaPlanejamento, which needs all three buttons created.
void TF_ProgramacaoOrdemProducao::criaPlanejamento() {
    QStyle* st = style();
    btnDesfazerMovimento = criaBotao(QStringLiteral("btnDesfazerMovimento"), tr("Desfazer Movimento"),
                                     tr("Desfazer o último movimento de cartões do plano (Ctrl+Z)"), 89,
                                     st->standardIcon(QStyle::SP_ArrowBack));
    // Qt does not fire the shortcut of a disabled or hidden button, so the state set in
    // habilitaPlanejamento also governs the keyboard undo.
    btnDesfazerMovimento->setShortcut(QKeySequence::Undo);
    btnImprimirPlano = criaBotao(QStringLiteral("btnImprimirPlano"), tr("Imprimir Plano"),
                                 tr("Imprimir o plano das semanas visíveis da linha"), 95,
                                 st->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnCapacidadeLinha = criaBotao(QStringLiteral("btnCapacidadeLinha"), tr("Capacidade da Linha"),
                                   tr("Capacidade da linha por dia da semana e por data"), 96,
                                   st->standardIcon(QStyle::SP_FileDialogInfoView));
    conectaComando(btnDesfazerMovimento, this, [this] { btnDesfazerMovimentoClick(); });
    conectaComando(btnImprimirPlano, this, [this] { btnImprimirPlanoClick(); });
    conectaComando(btnCapacidadeLinha, this, [this] { btnCapacidadeLinhaClick(); });
    ExportarPlano1 = PopupMenu1->addAction(tr("Exportar Plano para Excel"));
    ExportarPlano1->setObjectName(QStringLiteral("ExportarPlano1"));
    conectaComando(ExportarPlano1, this, [this] {
        const QString arquivo = Messages::instance().saveFileName(this, tr("Exportar Plano"), tr("Planilha (*.xlsx)"),
                                                                  QStringLiteral("xlsx"));
        // An empty name means that no file was chosen. The export itself reports by its return
        // value, where empty text means success.
        if (arquivo.isEmpty()) return;
        const QString erro = exportaPlanoXlsx(arquivo);
        if (!erro.isEmpty()) Messages::error(erro);
    });
    // the generic view's footer
    lbCargaGenerica = new QLabel(TabGenerica);
    lbCargaGenerica->setObjectName(QStringLiteral("lbCargaGenerica"));
    // atualizaCargas writes coloured spans into this label, so the format is fixed instead of
    // being left to detection.
    lbCargaGenerica->setTextFormat(Qt::RichText);
    lbCargaGenerica->hide();
    TabGenerica->layout()->addWidget(lbCargaGenerica);
    connect(DBPlanner2, &TWeekPlanner::itensMovidos, this,
            [this](const QList<int>& rows, int dias) { guarded([&] { DBPlanner2ItensMove(rows, dias); }); });
    habilitaPlanejamento();
}

// Must be called after each change to the undo stack or to the current line. The plan commands
// need a line that is not industrialised; undo also needs permission to update and a stored
// movement; the capacity button needs only a line.
void TF_ProgramacaoOrdemProducao::habilitaPlanejamento() {
    const bool planner = !linhaIndustrializada() && !linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")).isNull();
    btnDesfazerMovimento->setVisible(planner);
    btnImprimirPlano->setVisible(planner);
    btnDesfazerMovimento->setEnabled(planner && !NO_Update && !desfazer_.vazia());
    btnImprimirPlano->setEnabled(planner);
    btnCapacidadeLinha->setEnabled(!linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")).isNull());
}

// Reads the loads for the planner's whole range and hands them to the planner and to the footer.
// With no line, an industrialised line or no days, cargas stays empty and so clears what was shown
// before. moveCartoes judges overload by the loads left here, so it has to run after each stored
// change.
void TF_ProgramacaoOrdemProducao::atualizaCargas() {
    const QVariant linha = linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO"));
    carga_linha::Cargas cargas;
    // The test on dias() also protects the last column: with zero days, dias() - 1 would ask for
    // column -1.
    if (!linhaIndustrializada() && !linha.isNull() && DBPlanner2->dias() > 0)
        cargas = carga_linha::leCargas(MainTable->connection(), linha, DBPlanner2->primeiroDia(),
                                       DBPlanner2->diaDaColuna(DBPlanner2->dias() - 1));
    DBPlanner2->setCargas(cargas);
    // the generic view's footer: the base date's week
    QStringList partes;
    if (carga_linha::algumaCapacidade(cargas)) {
        const QDate base = cxDatePeriodo->date();
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 1 - 3 = -2
        // days and a Sunday 1 - 7 = -6, both reaching the Monday of their own week.
        const QDate segunda = base.addDays(1 - base.dayOfWeek());
        for (int d = 0; d < 7; ++d) {
            const QDate dia = segunda.addDays(d);
            const auto c = cargas.constFind(dia);
            // Days outside the planner's range are not in cargas and are left out, as are days
            // without a capacity. A base date far from the planner's days can therefore leave the
            // footer empty.
            if (c == cargas.cend() || !c->capacidade) continue;
            const QColor cor = carga_linha::corNivel(carga_linha::nivel(*c));
            // The three values go into a single arg call, which replaces the markers in one pass,
            // so a percent sign inside the load text cannot be taken for a marker. The load text
            // is escaped because the label reads HTML.
            partes.append(
                QStringLiteral("<span style=\"color:%1\">%2: %3</span>")
                    .arg(carga_linha::nivel(*c) == carga_linha::Nivel::Normal ? QStringLiteral("black") : cor.name(),
                         dia.toString(QStringLiteral("dd/MM")), carga_linha::textoCarga(*c).toHtmlEscaped()));
        }
    }
    lbCargaGenerica->setText(partes.join(QStringLiteral(" &nbsp;|&nbsp; ")));
    lbCargaGenerica->setVisible(!partes.isEmpty());
}

// Lets Enter through to the planner when it has the focus and its selected row is laid out in a
// column. Both Enter keys count, with or without Shift; with Ctrl, Alt or Meta the key goes to the
// base form like any other.
bool TF_ProgramacaoOrdemProducao::FormKeyPress(QKeyEvent* event) {
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    QWidget* foco = QApplication::focusWidget();
    if (enter && (foco == DBPlanner2 || foco == DBPlanner2->viewport()) && DBPlanner2->linhaSelecionada() >= 0 &&
        DBPlanner2->colunaDaLinha(DBPlanner2->linhaSelecionada()) >= 0)
        return false;  // the planner opens its focused card
    return TF_EntryGrid5::FormKeyPress(event);
}

// ---------------------------------------------------------------- moves

void TF_ProgramacaoOrdemProducao::DBPlanner2ItemMove(int row, const QDate& dia) { moveCartoes({{row, dia}}); }

// Turns a shift in days into a target date for each card, so cards from different days keep their
// distance: with dias = 2, cards on the 3rd and the 5th go to the 5th and the 7th. Cards without a
// programming date are left out.
void TF_ProgramacaoOrdemProducao::DBPlanner2ItensMove(const QList<int>& rows, int dias) {
    QList<QPair<int, QDate>> destinos;
    for (int row : rows) {
        if (row < 0 || row >= MainTable->recordCount()) continue;
        const QDate dia = MainTable->valueAt(row, QStringLiteral("DATA_PROGRAMACAO")).toDateTime().date();
        if (dia.isValid()) destinos.append({row, dia.addDays(dias)});
    }
    moveCartoes(destinos);
}

// Common path for moving one or several cards. It returns true only after the move is stored, and
// false when updating is not allowed, no card qualifies or the overload question is declined. A
// failed write leaves as an exception, before the undo stack is touched.
bool TF_ProgramacaoOrdemProducao::moveCartoes(const QList<QPair<int, QDate>>& destinos) {
    if (NO_Update) return false;
    QList<QPair<int, QDateTime>> novos;
    movimento_plano::Movimentacao movimento;
    QList<carga_linha::Movimento> cargas;
    for (const auto& [row, dia] : destinos) {
        if (!dia.isValid() || row < 0 || row >= MainTable->recordCount()) continue;
        // Rows with a non-zero TABELA_MAE are skipped without a message, while the other cards of
        // the same move still go.
        if (MainTable->valueAt(row, QStringLiteral("TABELA_MAE")).toLongLong() != 0) continue;
        movimento_plano::ItemMovido item;
        item.idTabelaPcp = MainTable->valueAt(row, QStringLiteral("ID_TABELA_PCP")).toLongLong();
        // The old value keeps its time of day, whereas the new one is set to midnight. An undo
        // writes this value back, so the time returns too.
        item.antes = MainTable->valueAt(row, QStringLiteral("DATA_PROGRAMACAO")).toDateTime();
        item.depois = QDateTime(dia, QTime(0, 0));
        item.liberada = MainTable->valueAt(row, QStringLiteral("LIBERADO")).toLongLong() != 0;
        item.encerrada = !MainTable->valueAt(row, QStringLiteral("DATA_ENCERRAMENTO")).isNull();
        item.fechada = !MainTable->valueAt(row, QStringLiteral("DATA_FECHAMENTO")).isNull();
        movimento.append(item);
        novos.append({row, item.depois});
        // One entry is added to each of three lists: novos drives the dataset, movimento the
        // history and the undo, cargas the overload check. A card skipped above is missing from
        // all three.
        cargas.append({item.antes.date(), dia, MainTable->valueAt(row, QStringLiteral("QUANTIDADE")).toDouble(),
                       MainTable->valueAt(row, QStringLiteral("SITUACAO")).toString() == QLatin1String("X")});
    }
    if (novos.isEmpty()) return false;
    // capacity is advice: asked once, before anything is written
    const QList<carga_linha::Sobrecarga> sobrecarga = carga_linha::avaliaSobrecarga(DBPlanner2->cargas(), cargas);
    if (!sobrecarga.isEmpty() && Messages::question(carga_linha::perguntaSobrecarga(sobrecarga), MsgButtons::YesNo,
                                                    tr("Capacidade da Linha")) != MsgResult::Yes)
        return false;
    gravaMovimentos(novos, movimento, false);
    // Stacked only after the write has succeeded; otherwise the undo could offer a move that never
    // happened.
    desfazer_.empilha(movimento);
    atualizaCargas();
    habilitaPlanejamento();
    return true;
}

// Stores the dates and their history in one transaction, for moves and undos alike. destinos and
// movimento must describe the same cards. On failure the dataset is put back first and the
// exception is then thrown again to the caller.
void TF_ProgramacaoOrdemProducao::gravaMovimentos(const QList<QPair<int, QDateTime>>& destinos,
                                                  const movimento_plano::Movimentacao& movimento, bool desfazendo) {
    const int atual = MainTable->recNo();
    QList<int> editadas;
    // The exception is kept instead of being handled in the catch, so that the block ends first:
    // the transaction is rolled back and the usual update object restored before any row is
    // reverted.
    std::exception_ptr falha;
    {
        // a move writes the programming date only
        UpdateSql* doCabecalho = MainTable->updateObject();
        // Puts the previous update object back on every way out of the block. It is declared
        // before the transaction scope and so is destroyed after it, once the commit or rollback
        // is done.
        struct Restaura {
            Dataset* ds;
            UpdateSql* upd;
            ~Restaura() { ds->setUpdateObject(upd); }
        } restaura{MainTable, doCabecalho};
        MainTable->setUpdateObject(UPD_MoveCartao);
        db::Connection& con = MainTable->connection();
        db::TransactionScope scope(con);
        try {
            // an undo first locks its orders and checks they may go back
            if (desfazendo) {
                const QString recusa = movimento_plano::motivoRecusaDesfazer(con, movimento);
                if (!recusa.isEmpty()) {
                    Messages::error(recusa);
                    // The reason has already been shown. btnDesfazerMovimentoClick catches this
                    // type to drop the refused level.
                    throw EAbort();
                }
            }
            for (const auto& [row, data] : destinos) {
                if (MainTable->recNo() != row) MainTable->setRecNo(row);
                // If the dataset did not reach the wanted row, stop here; going on would write the
                // date into another card.
                if (MainTable->recNo() != row) throw EAbort();
                MainTable->edit();
                MainTable->setValue(QStringLiteral("DATA_PROGRAMACAO"), data);
                MainTable->post();
                // Noted only after the post, so the list holds the rows with a finished edit. A
                // row that failed halfway is still being edited and is cancelled separately.
                editadas.append(row);
            }
            MainTable->applyUpdates();
            // The history is written inside the same transaction, so no date change is stored
            // without its record, nor a record without its change.
            GravaHistoricoAlteracao(con, movimento_plano::historico(movimento, desfazendo));
            scope.commit();
        } catch (...) {
            falha = std::current_exception();
        }
    }  // rolled back here unless committed
    if (falha) {
        // The cards go back where they were stored (after a conflict the
        // dataset has already read the rows again).
        if (MainTable->editing()) MainTable->cancel();
        if (MainTable->updatesPending())
            for (int row : editadas) {
                // revertRecord works on the current row, so the position is checked again before
                // reverting.
                MainTable->setRecNo(row);
                if (MainTable->recNo() == row) MainTable->revertRecord();
            }
        std::rethrow_exception(falha);
    }
    // The edits stop being pending only after the database commit. Done earlier, a failed commit
    // would leave nothing to revert.
    MainTable->commitUpdates();
    // several cards: the focused one stays current (one card is current already)
    if (destinos.size() > 1 && atual >= 0 && atual < MainTable->recordCount() && MainTable->recNo() != atual)
        MainTable->setRecNo(atual);
}

// Undoes the latest movement as a whole. The level stays on the stack until the outcome is known:
// success, a refusal or a changed record removes it, while another error, such as a lost
// connection, keeps it for a new try.
void TF_ProgramacaoOrdemProducao::btnDesfazerMovimentoClick() {
    if (NO_Update || desfazer_.vazia()) return;
    // A copy, because discarding the top would otherwise take away the data still in use.
    const movimento_plano::Movimentacao movimento = desfazer_.topo();
    QList<QPair<int, QDateTime>> destinos;
    for (const movimento_plano::ItemMovido& item : movimento) {
        // Looked up by key because the row numbers may have changed since the move. The 0 matches
        // TABELA_MAE, as only such rows are ever moved.
        const int row = MainTable->findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {item.idTabelaPcp, 0});
        // One order missing from the loaded plan refuses the whole undo, and does so before
        // anything is written.
        if (row < 0) {
            desfazer_.descartaTopo();
            habilitaPlanejamento();
            Messages::error(tr("Não é possível desfazer o movimento:") + u'\n' +
                            tr("A OP %1 não está mais no plano carregado.").arg(item.idTabelaPcp));
            return;
        }
        destinos.append({row, item.antes});
    }
    try {
        // The reversal is not stacked as a movement of its own, so a second undo goes one step
        // further back instead of repeating this one.
        gravaMovimentos(destinos, movimento, true);
    } catch (const EAbort&) {
        // refused (the reason was shown): this level can never be undone
        desfazer_.descartaTopo();
        habilitaPlanejamento();
        throw;
    } catch (const RegistroAlteradoError&) {
        desfazer_.descartaTopo();
        habilitaPlanejamento();
        throw;
    }
    desfazer_.descartaTopo();
    atualizaCargas();
    habilitaPlanejamento();
}

// ---------------------------------------------------------------- capacity

void TF_ProgramacaoOrdemProducao::btnCapacidadeLinhaClick() {
    const QVariant linha = linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO"));
    if (linha.isNull()) return;
    TF_CapacidadeLinha dialogo(linha, linhaAtual(QStringLiteral("DESCRICAO")).toString(), NO_Update, this);
    // Only an accepted dialog leads to reading the loads again.
    if (Messages::exec(&dialogo) == QDialog::Accepted) atualizaCargas();
}

// ---------------------------------------------------------------- printed plan

PlanoSemanal TF_ProgramacaoOrdemProducao::montaPlano() {
    // Shared by the print, the PDF and the spreadsheet: first the days, then the cards in planner
    // order, then the missing loads, and last the moved orders.
    PlanoSemanal plano;
    plano.linha = linhaAtual(QStringLiteral("DESCRICAO")).toString();
    plano.usuario = UsuarioBanco();
    plano.emissao = DataHoraServidor();
    TWeekPlanner& p = *DBPlanner2;
    // the weeks the planner shows now, whole
    const int primeira = p.primeiraColunaVisivel();
    // With first column 3 and room for 10 days, the last is 3 + 10 - 1 = 12, limited to the
    // planner's final column. qMax counts at least one day when the window is narrower than a
    // column.
    const int ultima = qMin(p.dias() - 1, primeira + qMax(1, p.viewport()->width() / TWeekPlanner::LarguraDia) - 1);
    // Widens the range to whole weeks: a first visible day on a Wednesday goes back 1 - 3 = -2
    // days to Monday, and below a last day on a Friday goes forward 7 - 5 = 2 days to Sunday.
    const QDate de = p.diaDaColuna(primeira).addDays(1 - p.diaDaColuna(primeira).dayOfWeek());
    const QDate ate = p.diaDaColuna(ultima).addDays(7 - p.diaDaColuna(ultima).dayOfWeek());
    QMap<QDate, int> indiceDia;
    for (QDate d = de; d <= ate; d = d.addDays(1)) {
        DiaPlano dia;
        dia.dia = d;
        // A day the planner did not read gets an empty load here and is completed further down.
        dia.carga = p.cargas().value(d);
        indiceDia.insert(d, static_cast<int>(plano.dias.size()));
        plano.dias.append(dia);
    }
    // the cards by day and position, as the planner lays them out
    QList<QPair<int, int>> porPosicao;  // (position, row) per day below
    for (int row = 0; row < MainTable->recordCount(); ++row) {
        const int coluna = p.colunaDaLinha(row);
        if (coluna < 0) continue;
        const auto it = indiceDia.constFind(p.diaDaColuna(coluna));
        if (it == indiceDia.cend()) continue;
        // Day and position share one sortable number. If Posicoes were 10, day 2 at position 3
        // would give 23, and 23 / 10 gives day 2 back. This holds only while positions stay
        // between 0 and Posicoes - 1.
        porPosicao.append({*it * TWeekPlanner::Posicoes + p.posicaoDaLinha(row), row});
    }
    // Pairs compare by key and then by row, so cards with the same day and position follow the
    // dataset's order.
    std::sort(porPosicao.begin(), porPosicao.end());
    for (const auto& [chave, row] : porPosicao) {
        const Dataset& t = *MainTable;
        CartaoPlano c;
        c.mae = t.valueAt(row, QStringLiteral("TABELA_MAE")).toLongLong() != 0;
        c.numero = t.valueAt(row, QStringLiteral("ID_TABELA_PCP")).toString();
        c.texto = t.valueAt(row, QStringLiteral("DESCRICAO")).toString();
        c.quantidade = t.valueAt(row, QStringLiteral("QUANTIDADE")).toDouble();
        const AparenciaCartao a = aparenciaCartao(dadosCartao(
            t.valueAt(row, QStringLiteral("TABELA_MAE")), t.valueAt(row, QStringLiteral("LIBERADO")),
            t.valueAt(row, QStringLiteral("PROCESSADO")), t.valueAt(row, QStringLiteral("DATA_FECHAMENTO")),
            t.valueAt(row, QStringLiteral("USUARIO_FECHAMENTO")), t.valueAt(row, QStringLiteral("SITUACAO"))));
        c.fundo = a.fundo;
        c.cor = a.texto;
        plano.dias[chave / TWeekPlanner::Posicoes].cartoes.append(c);
    }
    // the loads of days the planner did not read (whole weeks at its edges)
    if (!plano.dias.isEmpty() && (!p.cargas().contains(de) || !p.cargas().contains(ate))) {
        const carga_linha::Cargas cargas =
            carga_linha::leCargas(MainTable->connection(), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")), de, ate);
        // Only days absent from the planner are filled in; the others keep the loads it is
        // showing, so paper and screen agree.
        for (DiaPlano& d : plano.dias)
            if (!p.cargas().contains(d.dia)) d.carga = cargas.value(d.dia);
    }
    plano.movidas = leOrdensMovidas(MainTable->connection(), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")));
    return plano;
}

namespace {
// Records the print in a transaction of its own.
void registraImpressao(db::Connection& con, const QVariant& linha, const PlanoSemanal& plano) {
    // The record is kept only if commit is reached; an exception before it undoes the record.
    db::TransactionScope scope(con);
    registraImpressaoPlano(con, linha, plano.movidas);
    scope.commit();
}
}  // namespace

void TF_ProgramacaoOrdemProducao::btnImprimirPlanoClick() {
    if (linhaIndustrializada() || linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")).isNull()) return;
    PlanoSemanalReport relatorio(montaPlano());
    TF_Preview preview(this);
    preview.Execute(relatorio);
    // Records the plan held by the report instead of building a new one, so the moved orders
    // recorded are the same ones the report received.
    registraImpressao(MainTable->connection(), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")), relatorio.plano());
}

// Returns empty text on success and otherwise the message to show. The print is recorded only
// after the file has been saved, so a failed save leaves no record.
QString TF_ProgramacaoOrdemProducao::salvaPlanoPdf(const QString& arquivo) {
    if (linhaIndustrializada() || linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")).isNull())
        return tr("A linha não tem plano semanal.");
    PlanoSemanalReport relatorio(montaPlano());
    QString motivo;
    if (!relatorio.savePdf(arquivo, &motivo))
        return tr("Não foi possível gravar o arquivo \"%1\".").arg(arquivo) + u' ' + motivo;
    registraImpressao(MainTable->connection(), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")), relatorio.plano());
    return QString();
}

// Writes the same plan as a spreadsheet, with the same convention for the returned text. Unlike
// the print and the PDF, it does not record a print.
QString TF_ProgramacaoOrdemProducao::exportaPlanoXlsx(const QString& arquivo) {
    if (linhaIndustrializada() || linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")).isNull())
        return tr("A linha não tem plano semanal.");
    const PlanoSemanal plano = montaPlano();
    const QByteArray caminho = QFile::encodeName(arquivo);
    lxw_workbook* livro = workbook_new(caminho.constData());
    if (!livro) return QStringLiteral("Não foi possível criar o arquivo \"%1\".").arg(arquivo);
    // The sheet and the formats belong to the workbook, which frees them when closed, so none of
    // them is released separately.
    lxw_worksheet* folha = workbook_add_worksheet(livro, "Plano");
    lxw_format* negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    lxw_format* quebra = workbook_add_format(livro);
    format_set_text_wrap(quebra);
    format_set_align(quebra, LXW_ALIGN_VERTICAL_TOP);
    worksheet_write_string(folha, 0, 0, plano.linha.toUtf8().constData(), negrito);
    const QList<QStringList> grade = gradePlano(plano);
    // The sheet has the line's name in row 0 and leaves row 1 blank, so grid row 0 lands in sheet
    // row 2. The first two grid rows are bold headings; the rest wrap their text and align to the
    // top.
    for (int l = 0; l < grade.size(); ++l)
        for (int c = 0; c < grade[l].size(); ++c)
            worksheet_write_string(folha, static_cast<lxw_row_t>(l + 2), static_cast<lxw_col_t>(c),
                                   grade[l][c].toUtf8().constData(), l < 2 ? negrito : quebra);
    // One column for each day: 14 days give columns 0 to 13. Without days, size - 1 would be -1
    // and turn into a huge number in the unsigned column type.
    if (!plano.dias.isEmpty())
        worksheet_set_column(folha, 0, static_cast<lxw_col_t>(plano.dias.size() - 1), 28, nullptr);
    // The file is put together and written here, so a path that cannot be written shows up at this
    // point. The call frees the workbook even when it fails, so livro must not be used afterwards.
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
            .arg(arquivo, QString::fromUtf8(lxw_strerror(erro)));
    return QString();
}

}  // namespace pp

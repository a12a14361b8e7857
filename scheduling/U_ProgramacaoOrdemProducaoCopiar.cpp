/*
 * Dialog that copies one production order, or a set of orders read by a query, to new dates, a
 * target line and a number of copies. Leaving a code field looks its record up and shows the
 * description, and the line's record also decides whether the production date must follow the
 * programming date. The caller sets the list's line and its date rule before the form is shown,
 * because FormShow reads them. Confirming gathers the fields into one request, runs the checks and
 * questions in order and writes only after the last one passes. The form accepts only when the
 * copy has returned.
 */
#include "scheduling/U_ProgramacaoOrdemProducaoCopiar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>

#include "core/dataset.h"
#include "core/messages.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "framework/wait_cursor.h"
#include "order/rules/ordem_form_sql.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/carga_linha_rules.h"
#include "scheduling/rules/copia_ordem_rules.h"
#include "scheduling/rules/copia_ordem_sql.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// The date an empty date edit holds (shown blank).
const QDate kSemData(1752, 9, 14);

// Builds a date edit that can look empty. Qt shows the special text only while the value equals
// the minimum date, so the minimum, the initial value and the empty date must stay the same day.
// The special text is one space because an empty string would switch the feature off and show
// 14/09/1752.
QDateEdit* novaData(QWidget* pai, const char* nome) {
    auto* e = new QDateEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setMinimumDate(kSemData);
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(kSemData);
    return e;
}

// Builds a code field with its search button and description label. The limit of 15 digits keeps
// each typed code within a 64-bit integer, so the toLongLong calls on it cannot overflow; an empty
// field converts to 0.
LookupField* novaPesquisa(QWidget* pai, const char* codigo, const char* botao, const char* descricao) {
    auto* campo = new LookupField(pai);
    campo->edtCodigo->setObjectName(QString::fromLatin1(codigo));
    campo->edtCodigo->setMaximumWidth(90);
    // Whole numbers only.
    campo->edtCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}")), campo->edtCodigo));
    campo->btnPesquisa->setObjectName(QString::fromLatin1(botao));
    campo->lblDescricao->setObjectName(QString::fromLatin1(descricao));
    campo->lblDescricao->setMinimumWidth(260);
    return campo;
}

}  // namespace

TF_ProgramacaoOrdemProducaoCopiar::TF_ProgramacaoOrdemProducaoCopiar(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoCopiar"));
    setWindowTitle(tr("Copiar Ordem Produção..."));

    // The linha counter advances on the last widget of each grid row, so a widget added to a row
    // must go before the one that increments it.
    auto* grade = new QGridLayout(Panel_Client);
    int linha = 0;
    pnlOrigem = new QWidget(Panel_Client);
    pnlOrigem->setObjectName(QStringLiteral("pnlOrigem"));
    auto* lo = new QHBoxLayout(pnlOrigem);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->addWidget(new QLabel(tr("Ordem Produção Origem"), pnlOrigem));
    lfOrdem = novaPesquisa(pnlOrigem, "EdOrdemOrigem", "b_ordem", "lbDescricaoOrdem");
    EdOrdemOrigem = lfOrdem->edtCodigo;
    b_ordem = lfOrdem->btnPesquisa;
    lbDescricaoOrdem = lfOrdem->lblDescricao;
    lo->addWidget(lfOrdem, 1);
    grade->addWidget(pnlOrigem, linha++, 0, 1, 4);

    AdrockDateTimeEdit1 = novaData(Panel_Client, "AdrockDateTimeEdit1");
    AdrockDateTimeEdit2 = novaData(Panel_Client, "AdrockDateTimeEdit2");
    AdrockDateTimeEdit3 = novaData(Panel_Client, "AdrockDateTimeEdit3");
    dedtDataEtiqueta = novaData(Panel_Client, "dedtDataEtiqueta");
    grade->addWidget(new QLabel(tr("Data Produção"), Panel_Client), linha, 0);
    grade->addWidget(AdrockDateTimeEdit1, linha, 1);
    grade->addWidget(new QLabel(tr("Data Abate"), Panel_Client), linha, 2);
    grade->addWidget(AdrockDateTimeEdit2, linha++, 3);
    grade->addWidget(new QLabel(tr("Programação"), Panel_Client), linha, 0);
    grade->addWidget(AdrockDateTimeEdit3, linha, 1);
    grade->addWidget(new QLabel(tr("Data Etiqueta"), Panel_Client), linha, 2);
    grade->addWidget(dedtDataEtiqueta, linha++, 3);

    grade->addWidget(new QLabel(tr("Linha"), Panel_Client), linha, 0);
    lfLinha = novaPesquisa(Panel_Client, "EdLinhaProducao", "b_linha", "lbDescricaoLinha");
    EdLinhaProducao = lfLinha->edtCodigo;
    b_linha = lfLinha->btnPesquisa;
    lbDescricaoLinha = lfLinha->lblDescricao;
    grade->addWidget(lfLinha, linha++, 1, 1, 3);

    cbxCopiarMateriaPrima = new QCheckBox(tr("Copiar Matéria-Prima"), Panel_Client);
    cbxCopiarMateriaPrima->setObjectName(QStringLiteral("cbxCopiarMateriaPrima"));
    grade->addWidget(cbxCopiarMateriaPrima, linha++, 0, 1, 2);
    chkCopiarMaisDeUmaOP = new QCheckBox(tr("Mais de uma Cópia"), Panel_Client);
    chkCopiarMaisDeUmaOP->setObjectName(QStringLiteral("chkCopiarMaisDeUmaOP"));
    grade->addWidget(chkCopiarMaisDeUmaOP, linha, 0, 1, 2);
    lblQuantidade = new QLabel(tr("Quantidade"), Panel_Client);
    edtQuantidade = new QSpinBox(Panel_Client);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    edtQuantidade->setRange(1, 99);
    edtQuantidade->setValue(1);
    grade->addWidget(lblQuantidade, linha, 2);
    grade->addWidget(edtQuantidade, linha++, 3);
    // Both start hidden to match the unticked box; chkCopiarMaisDeUmaOPClick shows them again.
    lblQuantidade->setVisible(false);
    edtQuantidade->setVisible(false);
    grade->setRowStretch(linha, 1);

    // Besides reading the source order, this dataset lends its connection to the line lookups, the
    // checks and the copy itself.
    QryOrdemOrigem = new Dataset(this);
    QryOrdemOrigem->setObjectName(QStringLiteral("QryOrdemOrigem"));
    QryOrdemOrigem->setSql(QString::fromUtf8(copia_ordem_sql::OrdemOrigem));

    lfOrdem->setAcaoPesquisa([this] { b_ordemClick(); });
    lfLinha->setAcaoPesquisa([this] { b_linhaClick(); });
    setOnExit(EdOrdemOrigem, [this](QWidget*) { EdOrdemOrigemExit(); });
    setOnExit(EdLinhaProducao, [this](QWidget*) { EdLinhaProducaoExit(); });
    setOnExit(AdrockDateTimeEdit3, [this](QWidget*) { AdrockDateTimeEdit3Exit(); });
    connect(chkCopiarMaisDeUmaOP, &QCheckBox::toggled, this,
            [this](bool) { guarded([this] { chkCopiarMaisDeUmaOPClick(); }); });
    // The clearing keys in eventFilter work only on edits registered here, so a new date field has
    // to join this list.
    for (QDateEdit* e : {AdrockDateTimeEdit1, AdrockDateTimeEdit2, AdrockDateTimeEdit3, dedtDataEtiqueta})
        e->installEventFilter(this);
    resize(620, 300);
}

TF_ProgramacaoOrdemProducaoCopiar::~TF_ProgramacaoOrdemProducaoCopiar() = default;

// Turns the stored empty day back into a null QDate, so 14/09/1752 never reaches the checks or the
// copy as a real date. Read the edits through this method rather than through date().
QDate TF_ProgramacaoOrdemProducaoCopiar::data(const QDateEdit* edit) {
    return edit->date() == kSemData ? QDate() : edit->date();
}

// Inverse of data(): a null or invalid date is stored as the empty day, which the edit shows
// blank.
void TF_ProgramacaoOrdemProducaoCopiar::setData(QDateEdit* edit, const QDate& date) {
    edit->setDate(date.isValid() ? date : kSemData);
}

bool TF_ProgramacaoOrdemProducaoCopiar::eventFilter(QObject* watched, QEvent* event) {
    // Delete or Backspace on the day empties a date.
    auto* e = qobject_cast<QDateEdit*>(watched);
    if (e && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Section 0 is the day because the display format starts with dd. In the month and year
        // sections both keys keep their normal editing effect.
        if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && e->currentSectionIndex() == 0) {
            setData(e, QDate());
            // Consuming the key stops the edit from also applying it to the date that was just
            // emptied.
            return true;
        }
    }
    return TFilter5::eventFilter(watched, event);
}

// Hiding the panel does not clear the source field; confirming ignores its text in multiple mode
// and sends source 0 instead.
void TF_ProgramacaoOrdemProducaoCopiar::setCopiaMultipla(bool multipla) {
    multipla_ = multipla;
    pnlOrigem->setVisible(!multipla);
}

// Only locks or unlocks the production date. The value itself is copied when the programming date
// is left and once more on confirm.
void TF_ProgramacaoOrdemProducaoCopiar::setIgualProgramacao(bool igual) {
    igualProgramacao_ = igual;
    AdrockDateTimeEdit1->setEnabled(!igual);
}

// Starts the form from the list's line. Here the date rule comes from the list's own setting, not
// from the line's row, and a line without a row just leaves the description blank, with no
// message.
void TF_ProgramacaoOrdemProducaoCopiar::FormShow() {
    cbxCopiarMateriaPrima->setChecked(true);
    EdLinhaProducao->setText(linhaLista.isNull() ? QString() : linhaLista.toString());
    lbDescricaoLinha->clear();
    if (!linhaLista.isNull()) {
        const db::Result r = QryOrdemOrigem->connection().exec(QString::fromUtf8(copia_ordem_sql::LinhaDestino),
                                                               {{QStringLiteral("ID_LINHA_PRODUCAO"), linhaLista}});
        if (r.rowCount() > 0) lbDescricaoLinha->setText(r.value(0, QStringLiteral("descricao")).toString());
    }
    setIgualProgramacao(dataProducaoIgualLista);
    // Called directly because toggled fires only on a change, and the box may already be in its
    // final state.
    chkCopiarMaisDeUmaOPClick();
}

// An emptied programming date empties the production date too, since the null date passes through
// both helpers.
void TF_ProgramacaoOrdemProducaoCopiar::AdrockDateTimeEdit3Exit() {
    if (igualProgramacao_) setData(AdrockDateTimeEdit1, data(AdrockDateTimeEdit3));
}

void TF_ProgramacaoOrdemProducaoCopiar::chkCopiarMaisDeUmaOPClick() {
    const bool mais = chkCopiarMaisDeUmaOP->isChecked();
    lblQuantidade->setVisible(mais);
    edtQuantidade->setVisible(mais);
}

// The spin box keeps its value while hidden, so the tick decides: with 5 entered and the box then
// unticked, the result is 1.
int TF_ProgramacaoOrdemProducaoCopiar::quantidadeCopias() const {
    return chkCopiarMaisDeUmaOP->isChecked() ? edtQuantidade->value() : 1;
}

void TF_ProgramacaoOrdemProducaoCopiar::b_ordemClick() {
    if (!EdOrdemOrigem->isEnabled()) return;
    const QVariant escolha =
        PesquisaGlobal5().Open(QString::fromUtf8(copia_ordem_sql::PesquisaOrdens), 1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    EdOrdemOrigem->setText(escolha.toString());
    // Setting the text from code does not count as leaving the field, so the exit rule is run here
    // to refresh the description.
    executaSaida(EdOrdemOrigem);
}

void TF_ProgramacaoOrdemProducaoCopiar::EdOrdemOrigemExit() {
    // An order the user may not copy (unknown, or of another line) shows no
    // description; the confirm button refuses it.
    QryOrdemOrigem->close();
    // The parameter changes while the query is closed, so the open that follows reads the order
    // now typed. An empty field looks up order 0.
    QryOrdemOrigem->setParam(QStringLiteral("ID_TABELA_PCP"), EdOrdemOrigem->text().toLongLong());
    QryOrdemOrigem->open();
    lbDescricaoOrdem->setText(
        QryOrdemOrigem->isEmpty() ? QString() : QryOrdemOrigem->value(QStringLiteral("DESCRICAO")).toString());
}

void TF_ProgramacaoOrdemProducaoCopiar::b_linhaClick() {
    if (!EdLinhaProducao->isEnabled()) return;
    const QVariant escolha =
        PesquisaGlobal5().Open(QString::fromUtf8(ordem_form_sql::PesquisaLinhas), 1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    EdLinhaProducao->setText(escolha.toString());
    // Runs the exit rule for the chosen line, which loads both its description and its date rule.
    executaSaida(EdLinhaProducao);
}

// An empty line is accepted and goes into the request as null. A typed line must return a row,
// otherwise the field is refused.
void TF_ProgramacaoOrdemProducaoCopiar::EdLinhaProducaoExit() {
    if (EdLinhaProducao->text().trimmed().isEmpty()) {
        lbDescricaoLinha->clear();
        return;
    }
    const db::Result r = QryOrdemOrigem->connection().exec(
        QString::fromUtf8(copia_ordem_sql::LinhaDestino),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), EdLinhaProducao->text().toLongLong()}});
    if (r.rowCount() == 0) {
        lbDescricaoLinha->clear();
        // The code below reads row 0, so it relies on this call not returning.
        abortaCampo(tr("Linha de Produção não  existe  ou está  desativada"), QString(), MsgIcon::Warning,
                    EdLinhaProducao);
    }
    lbDescricaoLinha->setText(r.value(0, QStringLiteral("descricao")).toString());
    // Only the value 1 turns the rule on; a null converts to 0 and leaves the production date
    // free.
    setIgualProgramacao(r.value(0, QStringLiteral("data_producao_igual_program")).toLongLong() == 1);
}

// Skips a field that cannot take focus, such as the source field in multiple mode or a production
// date locked to the programming date.
void TF_ProgramacaoOrdemProducaoCopiar::foco(QWidget* w) {
    if (w && w->isVisibleTo(this) && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// Each refusal or declined question returns before anything is copied and leaves the form open
// with its values. New checks belong before the copy step.
void TF_ProgramacaoOrdemProducaoCopiar::SpeedButton2Click() {
    ExecutaOnExit(this);  // the field being left is checked first
    db::Connection& con = QryOrdemOrigem->connection();

    // 1. the sources
    copia_ordem::Pedido p;
    if (!multipla_) {
        p.origem = EdOrdemOrigem->text().toLongLong();
    } else {
        p.origem = 0;
    }
    // In multiple mode the sources come from the query, where a null or empty result means no
    // order was chosen. In single mode an empty field has become 0 and means the same.
    const bool semOrigem =
        multipla_ ? con.scalar(QString::fromUtf8(copia_ordem_sql::NumerosDaLista)).toString().isEmpty() : p.origem == 0;
    if (semOrigem) {
        Messages::warning(tr("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"));
        return;
    }
    // 2. the question
    if (Messages::question(tr("Deseja copiar a(s) ordem(ns) de produção ") + lbDescricaoOrdem->text() + tr(" ?"),
                           MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // 3. production follows programming
    if (igualProgramacao_) setData(AdrockDateTimeEdit1, data(AdrockDateTimeEdit3));

    // 4.-8. dates, line and sources
    p.producao = data(AdrockDateTimeEdit1);
    p.abate = data(AdrockDateTimeEdit2);
    p.programacao = data(AdrockDateTimeEdit3);
    p.etiqueta = data(dedtDataEtiqueta);
    // An empty field must become null here, because converting its text would give line number 0.
    p.idLinha =
        EdLinhaProducao->text().trimmed().isEmpty() ? QVariant() : QVariant(EdLinhaProducao->text().toLongLong());
    p.estoqueOnLine = estoqueOnLine;
    p.diasLimiteRetroativa = diasLimiteRetroativa;
    p.usaOrdemGenerica = usaOrdemGenerica;
    // Taken from DataHoraServidor rather than this machine's clock, so a wrong local date does not
    // affect the checks.
    p.dataServidor = DataHoraServidor().date();
    const copia_ordem::Recusa r = copia_ordem::verifica(con, p);
    if (r.recusado()) {
        if (r.icone == MsgIcon::Warning)
            Messages::warning(r.texto, r.titulo);
        else
            Messages::error(r.texto, r.titulo);
        // Moves the focus to the field that caused the refusal; Nenhum leaves it where it is.
        switch (r.campo) {
            case copia_ordem::Campo::Origem:
                foco(EdOrdemOrigem);
                break;
            case copia_ordem::Campo::Linha:
                foco(EdLinhaProducao);
                break;
            case copia_ordem::Campo::DataProducao:
                foco(AdrockDateTimeEdit1);
                break;
            case copia_ordem::Campo::DataAbate:
                foco(AdrockDateTimeEdit2);
                break;
            case copia_ordem::Campo::DataProgramacao:
                foco(AdrockDateTimeEdit3);
                break;
            case copia_ordem::Campo::Nenhum:
                break;
        }
        return;
    }

    // 9. products in more than one item
    const QString repetidos = copia_ordem::perguntaRepetidos(copia_ordem::produtosRepetidos(con, p.origem));
    // An empty text means there is nothing to ask, so the question is skipped. The same convention
    // applies to the overload question below.
    if (!repetidos.isEmpty() && Messages::question(repetidos, MsgButtons::YesNo) != MsgResult::Yes) return;

    // 10. a deboning source: products outside its yield family
    if (!multipla_) {
        // Reopened for the number being copied, so ORIGEM and TOTAL belong to this source and not
        // to an earlier lookup.
        QryOrdemOrigem->close();
        QryOrdemOrigem->setParam(QStringLiteral("ID_TABELA_PCP"), p.origem);
        QryOrdemOrigem->open();
        if (!QryOrdemOrigem->isEmpty() &&
            QryOrdemOrigem->value(QStringLiteral("ORIGEM")).toString() == QLatin1String("P")) {
            const copia_ordem::ForaDaFamilia f = copia_ordem::produtosForaDaFamilia(
                con, p.origem, QryOrdemOrigem->value(QStringLiteral("TOTAL")).toLongLong(),
                LeConfiguracao(QStringLiteral("UTILIZA_RENDIMENTO")).toLongLong() == 1);
            if (f.todos()) {
                Messages::error(copia_ordem::textoForaDaFamilia(f));
                return;
            }
            if (!f.nenhum() &&
                Messages::question(copia_ordem::textoForaDaFamilia(f), MsgButtons::YesNo) != MsgResult::Yes)
                return;
        }
    }

    // a day the copies would put above the target line's capacity: asked once
    const QString sobrecarga =
        carga_linha::perguntaSobrecargaCopia(con, p.origem, quantidadeCopias(), p.idLinha, p.programacao);
    if (!sobrecarga.isEmpty() && Messages::question(sobrecarga, MsgButtons::YesNo) != MsgResult::Yes) return;

    // 11. the copy, all or nothing
    {
        // The inner block ends the wait cursor before the form closes, and also when the copy
        // throws.
        WaitCursor espera;
        // An exception here skips accept(), so the caller does not take a failed copy for a
        // finished one.
        copia_ordem::copia(con, p, cbxCopiarMateriaPrima->isChecked(), quantidadeCopias());
    }
    // 12.
    accept();
}

}  // namespace pp

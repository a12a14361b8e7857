/*
 * Dialog that lists production yield for a period, prints it and exports it. Localiza() runs the
 * statement with the two dates and remembers them; the grid shows the dataset through its model,
 * and periodo() turns the same dataset into the plain rows the report lays out. The remembered
 * dates, not the edits, say what the open dataset holds, so printing can tell whether the listing
 * is still current.
 */
#include "rendimento/U_RendimentoLinha.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/messages.h"
#include "framework/U_Preview.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/rotinas_widgets.h"
#include "rendimento/rules/rendimento_linha_report.h"
#include "rendimento/rules/rendimento_linha_sql.h"
#include "session/U_NORDA.h"

namespace pp {

TF_RendimentoLinha::TF_RendimentoLinha(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_RendimentoLinha"));
    setWindowTitle(tr("Rendimento por Linha"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    // The server's date, so the default period does not depend on the workstation's clock.
    const QDate hoje = DataHoraServidor().date();
    auto data = [&](const char* nome, const QDate& valor) {
        auto* e = new QDateEdit(valor, this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return e;
    };
    // The period opens as the current month so far: on 15/03 it runs from 01/03 to 15/03.
    edtDataInicio = data("edtDataInicio", QDate(hoje.year(), hoje.month(), 1));
    edtDataFinal = data("edtDataFinal", hoje);
    topo->addWidget(new QLabel(tr("Período"), this));
    topo->addWidget(edtDataInicio);
    topo->addWidget(new QLabel(tr("a"), this));
    topo->addWidget(edtDataFinal);
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // In a QDialog, push buttons are auto-default, and Enter in a date edit would click one of
        // them; this turns that off.
        b->setAutoDefault(false);
        topo->addWidget(b);
        return b;
    };
    btnLocalizar = botao("btnLocalizar", tr("&Localizar"));
    topo->addStretch(1);
    btnImprimir = botao("btnImprimir", tr("&Imprimir"));
    btnExportar = botao("btnExportar", tr("&Exportar Excel"));
    btnSair = botao("btnSair", tr("&Sair"));
    layout->addLayout(topo);

    Q_Rendimento = new Dataset(this);
    Q_Rendimento->setObjectName(QStringLiteral("Q_Rendimento"));
    Q_Rendimento->setSql(QString::fromUtf8(rendimento_linha_sql::RendimentoLinha));
    // The masks are set by column name each time the dataset opens. A name the statement does not
    // return is skipped, so a renamed column loses its format without an error.
    Q_Rendimento->afterOpen += [](Dataset& d) {
        for (const char* c : {"ENTRADA", "SAIDA"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.000"));
        // The statement rounds these three to three decimals; the mask shows two.
        for (const char* c : {"RENDIMENTO", "ESPERADO", "VARIACAO"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.00"));
        if (Field* f = d.findField(QStringLiteral("DIA"))) f->setDisplayFormat(QStringLiteral("DD/MM/YYYY"));
    };
    // The column names here must match the aliases of the RendimentoLinha statement.
    cxGridDBTableView1 = new DatasetModel(Q_Rendimento, this);
    cxGridDBTableView1->setObjectName(QStringLiteral("cxGridDBTableView1"));
    cxGridDBTableView1->addColumn(QStringLiteral("DESCRICAO_LINHA"), tr("Linha"), 220);
    cxGridDBTableView1->addColumn(QStringLiteral("DIA"), tr("Dia"), 90);
    cxGridDBTableView1->addColumn(QStringLiteral("ORDENS"), tr("OPs"), 50);
    cxGridDBTableView1->addColumn(QStringLiteral("ENTRADA"), tr("Matéria-Prima (kg)"), 120);
    cxGridDBTableView1->addColumn(QStringLiteral("SAIDA"), tr("Produtos (kg)"), 110);
    cxGridDBTableView1->addColumn(QStringLiteral("RENDIMENTO"), tr("Rendimento %"), 90);
    cxGridDBTableView1->addColumn(QStringLiteral("ESPERADO"), tr("Esperado %"), 90);
    cxGridDBTableView1->addColumn(QStringLiteral("VARIACAO"), tr("Variação"), 80);
    cxGridDBTableView1->setReadOnly(true);
    cxGrid = new DataGridView(this);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    cxGrid->setModel(cxGridDBTableView1);
    layout->addWidget(cxGrid, 1);

    connect(btnLocalizar, &QPushButton::clicked, this, guard([this] { Localiza(); }));
    connect(btnImprimir, &QPushButton::clicked, this, guard([this] { btnImprimirClick(); }));
    connect(btnExportar, &QPushButton::clicked, this, guard([this] { btnExportarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_RendimentoLinha::Localiza() {
    const QDate inicio = edtDataInicio->date(), fim = edtDataFinal->date();
    // Equal dates pass and list a single day. The refusal comes before close(), so an earlier
    // listing stays on screen with its own dates.
    if (inicio > fim) {
        Messages::warning(tr("A data inicial não pode ser maior que a data final."));
        edtDataInicio->setFocus();
        return;
    }
    Q_Rendimento->close();
    Q_Rendimento->setParam(QStringLiteral("DATA_INICIO"), inicio);
    Q_Rendimento->setParam(QStringLiteral("DATA_FINAL"), fim);
    Q_Rendimento->open();
    // Recorded only once open() has returned; if the statement throws, the dates of the previous
    // listing remain.
    inicioListado_ = inicio;
    fimListado_ = fim;
}

RendimentoPeriodo TF_RendimentoLinha::periodo() const {
    RendimentoPeriodo p;
    // The edits may have changed since the listing, so the listed dates head the report. Before a
    // first listing they are invalid and the edits stand in; the rows are then empty, because
    // rendimentoDasLinhas() returns none for a closed dataset.
    p.inicio = inicioListado_.isValid() ? inicioListado_ : edtDataInicio->date();
    p.fim = fimListado_.isValid() ? fimListado_ : edtDataFinal->date();
    p.linhas = rendimentoDasLinhas(*Q_Rendimento);
    p.usuario = UsuarioBanco();
    p.emissao = DataHoraServidor();
    return p;
}

void TF_RendimentoLinha::btnImprimirClick() {
    // what is printed is what the period lists now
    if (!Q_Rendimento->active() || inicioListado_ != edtDataInicio->date() || fimListado_ != edtDataFinal->date())
        Localiza();
    // Still closed when Localiza() refused the period and nothing had been listed before.
    if (!Q_Rendimento->active()) return;
    // The report owns its copy of the period, so its pages do not depend on the dataset once it is
    // built.
    RendimentoLinhaReport relatorio(periodo());
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_RendimentoLinha::btnExportarClick() {
    // Unlike printing, this lists only when nothing is open; otherwise the grid goes out as it
    // stands, even if the date edits have since changed.
    if (!Q_Rendimento->active()) Localiza();
    if (!Q_Rendimento->active()) return;
    ExportaGridExcel(cxGrid);
}

}  // namespace pp

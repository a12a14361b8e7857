#pragma once
// The order form on an order of the demo's cut-mix line (line 30), opened
// from the scheduling list as a planner opens it, with helpers to build the
// order's mix rows and to run the cut-mix inclusion dialog from a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/dataset.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "platform/result.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {

class MixCorteFixture : public ListaOrdensFixture {
protected:
    static constexpr long long kLinha = 30;

    // A new order of the cut-mix line programmed for today.
    long long criaOrdem() {
        return dbValue("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem,"
                       " descricao, operacao, data_programacao, id_familia, quantidade, id_linha_producao)"
                       " VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 99, 'P', 'Mix de teste', 'P',"
                       " current_date, 1, 0, 30) RETURNING id_tabela_pcp")
            .toLongLong();
    }
    // A mix row of the order (lot parameter and origin ids), its items and
    // raw material derived as the module does.
    void mix(long long ordem, long long mixCorte, double quantidade, long long lote = 1, long long procedencia = 1,
             const QString& dataAbate = QStringLiteral("current_date - 2")) {
        db.admin()->exec(QStringLiteral("INSERT INTO norda_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix,"
                                        " id_tabela_pcp, id_mix_corte, id_procedencia, id_parametro_lote, data_abate,"
                                        " quantidade_programada) VALUES (nextval('norda_pcp.sq_item_tabela_pcp_mix'),"
                                        " :o, :m, :p, :l, %1, :q)")
                             .arg(dataAbate),
                         {{"o", ordem}, {"m", mixCorte}, {"p", procedencia}, {"l", lote}, {"q", quantidade}});
        db.admin()->exec("SELECT pkg_tabela_pcp.atualizar_produtos_mix(:o)", {{"o", ordem}});
    }
    // The order's stored mix rows: "mix:quantity:lot:origin:slaughter date".
    QStringList mixes(long long ordem) const {
        const db::Result r = db.admin()->exec(
            "SELECT id_mix_corte, quantidade_programada, id_parametro_lote, id_procedencia,"
            "       coalesce(to_char(data_abate, 'YYYY-MM-DD'), '-') dia"
            "  FROM norda_pcp.item_tabela_pcp_mix WHERE id_tabela_pcp = :o ORDER BY id_mix_corte",
            {{"o", ordem}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i)
            l << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(r.value(i, 0).toLongLong())
                     .arg(r.value(i, 1).toDouble())
                     .arg(r.value(i, 2).toLongLong())
                     .arg(r.value(i, 3).toLongLong())
                     .arg(r.value(i, 4).toString());
        return l;
    }
    QString dia(int deslocamento) const {
        return QDate::currentDate().addDays(deslocamento).toString(QStringLiteral("yyyy-MM-dd"));
    }
    long long conta(const char* tabela, long long ordem, bool soMix = true) const {
        return dbValue(QStringLiteral("SELECT count(*) FROM norda_pcp.%1 WHERE id_tabela_pcp = :o%2")
                           .arg(QString::fromLatin1(tabela),
                                soMix ? QStringLiteral(" AND id_item_tabela_pcp_mix IS NOT NULL") : QString()),
                       {{"o", ordem}})
            .toLongLong();
    }

    // The order form on the order, with `acoes` run while it shows.
    void abreOrdem(long long id, std::function<void()> acoes) {
        msgs.clear();
        lista = abreLista();
        selecionaLinha(*lista, kLinha);
        lista->PageControl1->setCurrentWidget(lista->TabProgramada);
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate("ID_TABELA_PCP", id)) << id;
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        bool rodou = false;
        msgs.dialogs.push_back([this, &rodou, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) {
                rodou = true;
                acoes();
            }
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
        lista->B_AlteraClick();
        EXPECT_TRUE(rodou) << "the order form did not open";
    }

    // The next inclusion dialog gets `acoes`; it returns what the dialog's
    // buttons left (Rejected when nothing closed it).
    void noDialogo(std::function<void(TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte&)> acoes) {
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            d->setResult(QDialog::Rejected);
            d->show();
            QApplication::processEvents();
            acoes(*static_cast<TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte*>(d));
            if (d->isVisible()) d->hide();
            return d->result();
        });
    }
    // Types a code into a lookup field of the dialog and leaves it.
    static void digita(QLineEdit* campo, const QString& texto) {
        escreveNoCampo(campo, texto);
        guarded([&] { executaSaida(campo); });
    }
    static void programa(TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d, long long mixCorte,
                         const QVariant& quantidade) {
        Dataset& l = *d.Q_MixCorteItens;
        ASSERT_TRUE(l.locate("ID_MIX_CORTE", mixCorte)) << mixCorte;
        l.edit();
        l.setValue("QUANTIDADE_PROGRAMADA", quantidade);
        l.post();
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

}  // namespace pp::test

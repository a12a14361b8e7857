#pragma once
// The order form and its item dialog opened from the scheduling list on a
// copy of the demo plant, as a planner opens them: the order "Desossa -
// itens" of line 1 (or another), actions run on the form while it shows and
// on the next item dialog, and the order's stored items read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "core/dataset.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheItem.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "platform/db_error.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {

class ItensFormTest : public ListaOrdensFixture {
protected:
    void SetUp() override {
        ListaOrdensFixture::SetUp();
        ordem = dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Desossa - itens'").toLongLong();
    }
    // The order form on the order, with `acoes` run while it shows.
    void abreOrdem(long long linha, long long id, std::function<void()> acoes) {
        msgs.clear();
        lista = abreLista();
        selecionaLinha(*lista, linha);
        // Industrialised lines list their orders in their own view.
        QTabWidget* abas = lista->PageControl1;
        abas->setCurrentWidget(abas->isTabVisible(abas->indexOf(lista->TabProgramada)) ? lista->TabProgramada
                                                                                      : lista->TabIndustrializados);
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate("ID_TABELA_PCP", id)) << id;
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) {
                form->PageControl1->setCurrentWidget(form->TabItensProduzir);
                acoes();
            }
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
        lista->B_AlteraClick();
    }
    // The next item dialog: `acoes` run on it.
    void noDialogo(std::function<void(TF_ProgramacaoOrdemProducaoDetalheItem&)> acoes) {
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            acoes(*static_cast<TF_ProgramacaoOrdemProducaoDetalheItem*>(d));
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
    }
    int itens() { return dbValue("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}}).toInt(); }
    QString estadoItens() {
        return dbValue("SELECT md5(string_agg(t::text, '|' ORDER BY id_item_tabela_pcp)) FROM norda_pcp.item_tabela_pcp t"
                       " WHERE id_tabela_pcp = :o",
                       {{"o", ordem}})
            .toString();
    }
    static bool recusa(const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
    long long ordem = 0;
};

}  // namespace pp::test

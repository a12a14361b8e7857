#pragma once
// The scheduling list on an industrialised line of its own (no demo orders
// on it), with orders programmed today written by the test.
#include "core/dataset.h"
#include "scheduling/lista_fixture.h"
#include "support/ordens_teste.h"

namespace pp::test {

class IndustrializadosFixture : public ListaOrdensFixture {
protected:
    using Ordem = OrdemTeste;

    long long criaLinha(bool usaTurnos = false) {
        linha = criaLinhaTeste(*db.admin(), QStringLiteral("I"), usaTurnos);
        return linha;
    }
    // An order programmed today on the test's line.
    long long criaOrdem(Ordem o = {}) {
        o.linha = linha;
        return criaOrdemTeste(*db.admin(), o);
    }
    // A mother order of the test's line programmed today whose number is
    // `numero` (mother numbers come from a sequence of their own).
    void criaMae(long long numero) {
        db.admin()->exec(
            "INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao,"
            " data_programacao) VALUES (:n, 1, 'Mãe', :l, current_date)",
            {{"n", numero}, {"l", linha}});
    }
    // The list open on the test's line (today's period).
    std::unique_ptr<TF_ProgramacaoOrdemProducao> abreNaLinha() {
        auto f = abreLista();
        selecionaLinha(*f, linha);
        return f;
    }
    // The row of an order (not of a mother with the same number).
    static int linhaDa(TF_ProgramacaoOrdemProducao& f, long long id) {
        return f.MainTable->findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {id, 0});
    }
    long long historicos(long long id) const {
        return dbValue("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :id",
                       {{"id", id}})
            .toLongLong();
    }

    long long linha = 0;
};

}  // namespace pp::test

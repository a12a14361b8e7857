#pragma once
// The scheduling list on a fresh copy of the demo plant: a session of an ERP
// user on the "Data_Base" component with the scheduling screen set (its
// rights come from norda.direito_tela), and helpers to open the list on a
// line and to run the modal order form from a test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/dataset.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {

class ListaOrdensFixture : public ::testing::Test {
protected:
    void conecta(const QString& usuario = QStringLiteral("PLANEJADOR"), int empresa = 1) {
        database.detach();
        session = db.connect(usuario, empresa);
        session->exec("SELECT pkg_norda.set_tela('7173')");
        database.attach(session);
    }
    void SetUp() override { conecta(); }

    // The list shown (offscreen), with no error reported while it opened.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> abreLista() {
        auto f = std::make_unique<TF_ProgramacaoOrdemProducao>();
        f->show();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
        return f;
    }
    // Selects a line in the combo box as the user would.
    static void selecionaLinha(TF_ProgramacaoOrdemProducao& f, long long idLinha) {
        Dataset& e = *f.Q_Empresa;
        const int row = e.findRow("ID_LINHA_PRODUCAO", {idLinha});
        ASSERT_GE(row, 0) << "line " << idLinha << " not offered";
        f.DBLookupComboBox1->setCurrentIndex(row);
        ASSERT_EQ(e.value("ID_LINHA_PRODUCAO").toLongLong(), idLinha);
    }
    // A new active line of the planner with no orders.
    long long novaLinha(const QString& tipo, int empresa = 1) {
        auto a = db.admin();
        const long long id = a->scalar(
                                  "INSERT INTO norda_pcp.linha_producao (codigo_empresa, descricao, tipo_processo)"
                                  " VALUES (:e, 'Linha Nova ' || :t, :t) RETURNING id_linha_producao",
                                  {{"e", empresa}, {"t", tipo}})
                                 .toLongLong();
        a->exec(
            "INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao)"
            " VALUES ('PLANEJADOR', :l)",
            {{"l", id}});
        return id;
    }
    // The next modal form gets `actions` instead of a user.
    void quandoAbrir(std::function<void(QDialog*)> actions) {
        msgs.dialogs.push_back([actions = std::move(actions)](QDialog* d) {
            actions(d);
            return int(QDialog::Accepted);
        });
    }
    QVariant dbValue(const QString& sql, const db::Params& p = {}) const { return db.admin()->scalar(sql, p); }

    ScriptedMessages msgs;
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
};

}  // namespace pp::test

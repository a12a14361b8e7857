/*
 * Checks the shared library routines against a live PostgreSQL database, and a few widget helpers
 * on plain Qt widgets. The database tests first hand a connection to the library, which then runs
 * its queries on it. An administrator connection prepares rows and rights and reads back what was
 * really committed, outside the session's own transaction. Dialogs are scripted through
 * `messages`, which holds queued paths and answers and records what was shown. The audit log also
 * depends on state kept inside the library, so the order of calls in its tests matters.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "framework/rotinas_widgets.h"
#include "session/U_NORDA.h"
#include "core/dataset.h"
#include "core/update_sql.h"
#include "session/data_module_library.h"
#include "bridge/library_fixture.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/result.h"

using namespace pp;

class SharedRoutinesTest : public test::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        standardHandOver();
        // The library gets its connection here, and the routines under test rely on it, so this
        // has to come before any of them is called.
        DBSync(handle);
        admin = db.admin();
    }
    // Works outside the session's transaction. It therefore doesn't see the session's uncommitted
    // rows, which lets a test tell a saved entry from one that was rolled back.
    db::ConnectionPtr admin;
};

TEST_F(SharedRoutinesTest, SessionValues) {
    EXPECT_EQ(UsuarioBanco(), "PLANEJADOR");
    EXPECT_EQ(EmpresaAtual(), 1);
    EXPECT_GT(CodigoUsuarioBanco(), 0);
    // The server's clock and the local one are read at different moments, so a gap of five seconds
    // either way is accepted.
    EXPECT_LE(qAbs(DataHoraServidor().secsTo(QDateTime::currentDateTime())), 5);
    admin->exec("insert into norda_fis.empresa (codigo_empresa, razao_social) values (77, 'Frigorífico Teste Ltda')");
    // The name is stored in mixed case and comes back in capitals, accented letters included.
    EXPECT_EQ(NomeEmpresa(77), QString::fromUtf8("FRIGORÍFICO TESTE LTDA"));
}

TEST_F(SharedRoutinesTest, NomeEmpresaOfZeroRunsNoQuery) {
    DataModule_Library()->Database1().detach();  // any query would now fail
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    // Code 1 does need the query and fails on the detached connection, which proves that the two
    // calls above didn't try one.
    EXPECT_THROW(NomeEmpresa(1), AppError);
}

TEST_F(SharedRoutinesTest, LogotipoIsNullWhenMissingAndNeverFails) {
    EXPECT_FALSE(LogotipoEmpresa().isNull()) << "the demo company has a logo";
    admin->exec("update norda_fis.empresa set logotipo = null");
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    // a transaction stays usable after the lookup
    session->begin();
    DataModule_Library()->Database1().detach();
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    DataModule_Library()->Database1().attach(handle);
    // PostgreSQL refuses further statements in a transaction after an error, until a rollback.
    // This select working shows that the failed logo lookup left the caller's transaction alone.
    EXPECT_EQ(session->scalar("select 1").toInt(), 1);
    session->rollback();
}

TEST_F(SharedRoutinesTest, LeConfiguracaoAndBuscaValor) {
    admin->exec("delete from norda.config_norda");
    EXPECT_TRUE(LeConfiguracao("ativa_log_auditoria").isNull());
    admin->exec("insert into norda.config_norda (ativa_log_auditoria, versao_controle_estoque) values (1, 2)");
    EXPECT_EQ(LeConfiguracao("versao_controle_estoque").toInt(), 2);
    // The argument is used as an SQL expression and not just as a column name, so a caller can
    // turn a null into 0 in the query itself.
    EXPECT_EQ(LeConfiguracao("coalesce(utiliza_rendimento, 0)").toInt(), 0);

    admin->exec(
        "insert into norda_fis.empresa (codigo_empresa, razao_social, uf) values (81, 'A', 'SP'), (82, 'B', 'MG')");
    EXPECT_EQ(BuscaValor("norda_fis.empresa", "razao_social", "codigo_empresa", 81).toString(), "A");
    EXPECT_EQ(BuscaValor("norda_fis.empresa", "razao_social", "codigo_empresa", 81, "uf = 'SP'").toString(), "A");
    // Without the parentheses, AND would bind first and the trailing OR would let company 82
    // through, returning "B". With them company 81 must meet the condition itself; it is in SP and
    // isn't 82, so nothing is found.
    EXPECT_TRUE(
        BuscaValor("norda_fis.empresa", "razao_social", "codigo_empresa", 81, "uf = 'MG' or codigo_empresa = 82")
            .isNull())
        << "the condition is wrapped in parentheses on its own line";
    EXPECT_TRUE(BuscaValor("norda_fis.empresa", "razao_social", "codigo_empresa", 99).isNull());

    // The values come back in the order the columns were asked for, each with its name. A missing
    // row gives an empty result, so the result must be tested before it is read.
    auto row = BuscaRegistro("norda_fis.empresa", "codigo_empresa, razao_social, sif", "codigo_empresa", 82);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->size(), 3);
    EXPECT_EQ((*row)[1].nome, "razao_social");
    EXPECT_EQ((*row)[1].valor, "B");
    EXPECT_EQ((*row)[2].valor, "") << "null as empty text";
    EXPECT_FALSE(BuscaRegistro("norda_fis.empresa", "razao_social", "codigo_empresa", 99));
}

TEST_F(SharedRoutinesTest, ProximoSequencial) {
    const double a = ProximoSequencial(" norda_mat.sq_integracao_log ");
    // The first call passes the name with spaces around it and the second without. Both draw from
    // the same sequence, so the numbers follow each other.
    EXPECT_EQ(ProximoSequencial("norda_mat.sq_integracao_log"), a + 1);
    try {
        ProximoSequencial(" norda_pcp.nao_existe ");
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QString::fromUtf8("Sequence norda_pcp.nao_existe não existe!"));
    }
    // Text that is more than a sequence name ends in an AppError too, like the name that doesn't
    // exist.
    EXPECT_THROW(ProximoSequencial("norda.config_norda; drop table norda.log_norda"), AppError);
}

TEST_F(SharedRoutinesTest, ClausulaInIsTypedAndPrivateToTheSession) {
    InsereClausulaIn(5, 12.5);
    InsereClausulaIn(5, QDate(2026, 3, 1));
    InsereClausulaIn(5, QString("it's"));
    InsereClausulaIn(6, 7);
    // Each value fills the column of its own type and leaves the others null. PostgreSQL sorts
    // nulls last, so the number comes first, then the date, then the text, which is why the checks
    // below read along a diagonal.
    const auto r =
        session->exec("select numero, data, caracter from norda.clausula_in where chave = 5 order by 1, 2, 3");
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 12.5);
    EXPECT_EQ(r.value(1, 1).toDateTime().date(), QDate(2026, 3, 1));
    EXPECT_EQ(r.value(2, 2).toString(), "it's");
    try {
        // A boolean fits none of the three columns and is refused, so key 5 keeps its three rows.
        InsereClausulaIn(5, true);
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QString::fromUtf8("Tipo de dado inválido!"));
    }
    auto other = db.connect();
    EXPECT_EQ(other->scalar("select count(*) from norda.clausula_in").toInt(), 0);
    LimpaClausulaIn(5);
    // Clearing works by key: the three rows of key 5 are gone and the one of key 6 is left.
    EXPECT_EQ(session->scalar("select count(*) from norda.clausula_in").toInt(), 1);
}

TEST_F(SharedRoutinesTest, AuditLogRules) {
    auto count = [this] { return admin->scalar("select count(*) from norda.log_norda").toInt(); };
    admin->exec("delete from norda.config_norda");
    admin->exec("insert into norda.config_norda (ativa_log_auditoria) values (0)");
    GravaLogAuditoria("x", "FECHAR", "F_Teste");
    // The flag is already 0, the value that lets entries through further down, so the missing list
    // form is what holds this one back.
    EXPECT_EQ(count(), 0) << "nothing before a list form was created";

    MarcaFormularioListaCriado();
    // the entry survives a rollback of the caller and does not commit its work
    session->begin();
    // This row stands for the caller's unfinished work. After the rollback the log entry must
    // exist and the row must not, which takes a log written on a connection of its own.
    session->exec("insert into norda_ven.layout_exp (id_layout_exp, descricao) values (901, 'pendente')");
    GravaLogAuditoria("OP 10 fechada", "FECHAR", "F_ProgramacaoOrdemProducao");
    session->rollback();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(admin->scalar("select count(*) from norda_ven.layout_exp where id_layout_exp = 901").toInt(), 0);
    const auto row = admin->exec("select usuario, form, action, observacao from norda.log_norda");
    EXPECT_EQ(row.value(0, 0).toString(), "PLANEJADOR");
    EXPECT_EQ(row.value(0, 1).toString(), "F_ProgramacaoOrdemProducao");
    EXPECT_EQ(row.value(0, 2).toString(), "FECHAR");
    EXPECT_EQ(row.value(0, 3).toString(), "OP 10 fechada");

    // Entries are written while the flag is 0. With 1, null or 2 nothing is added, and since each
    // update counts at the very next call, the flag is read anew every time.
    for (const char* flag : {"1", "null", "2"}) {
        admin->exec(QString("update norda.config_norda set ativa_log_auditoria = %1").arg(flag));
        GravaLogAuditoria("y", "REABRIR", "F");
        EXPECT_EQ(count(), 1) << flag;
    }
}

TEST_F(SharedRoutinesTest, IntegrationChecksAndCalls) {
    // System 1 has an address and system 2 has none. One procedure name is stored in capitals,
    // which still finds the lower-case procedure, and the INVENTARIO entry carries a second
    // statement behind its name.
    admin->execScript(R"(
        create table public.chamadas (args text);
        grant insert, select on public.chamadas to norda_user;
        grant usage on schema public to norda_user;
        create procedure public.fila_protheus(a text, b text) language sql
          as $$ insert into public.chamadas values (a || '|' || b) $$;
        create procedure public.fila_reclass(a text, b text, c text) language sql
          as $$ insert into public.chamadas values (a || '|' || b || '|' || c) $$;
        grant execute on procedure public.fila_protheus(text, text), public.fila_reclass(text, text, text) to norda_user;
        insert into norda_mat.integracao_api values (1, 'Protheus ERP', 'http://x', null, null), (2, 'OUTRA', null, null, null);
        insert into norda_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
          values (1, 1, 'DESOSSA', 'PUBLIC.FILA_PROTHEUS'), (2, 1, 'RECLASSIFICACAO', 'public.fila_reclass'),
                 (3, 2, 'ABATE', 'public.fila_protheus'), (4, 1, 'INVENTARIO', 'public.fila_protheus; drop table norda.log_norda'),
                 (5, 1, 'OrdemProducao', 'ordem_producao');
    )");
    EXPECT_TRUE(IntegracaoProtheusConfigurada());
    // Case is ignored and part of the name is enough: "protheus" finds "Protheus ERP". ABATE is
    // refused for it below because that resource belongs to system 2.
    EXPECT_TRUE(ApiRecursoConfigurado("protheus", "ordemproducao"));
    EXPECT_FALSE(ApiRecursoConfigurado("OUTRA", "ABATE")) << "a system without address";
    EXPECT_FALSE(ApiRecursoConfigurado("protheus", "ABATE"));

    // Operation 1 reaches the procedure as "U" and 2 as "D". The extra text is passed on for
    // RECLASSIFICACAO, whose procedure takes three arguments, and dropped for DESOSSA, whose
    // procedure takes two.
    EXPECT_TRUE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riDESOSSA, "123", 1, "ignored"));
    EXPECT_TRUE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riRECLASSIFICACAO, "9", 2, "it's"));
    const auto calls = admin->exec("select args from public.chamadas order by 1");
    ASSERT_EQ(calls.rowCount(), 2);
    EXPECT_EQ(calls.value(0, 0).toString(), "123|U");
    EXPECT_EQ(calls.value(1, 0).toString(), "9|D|it's");

    EXPECT_FALSE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riABATE, "1", 0));
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().text,
              QString::fromUtf8("Recurso (ABATE) não lozalizado no Console de Integração. Por favor verifique."));

    // a stored name that is not a plain identifier is refused, not run
    session->begin();
    EXPECT_FALSE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riINVENTARIO, "1", 0));
    // Reading the table shows two things: it still exists, and the open transaction still accepts
    // statements after the refusal.
    EXPECT_EQ(session->scalar("select count(*) from norda.log_norda").toInt(), 0);
    // a procedure that fails shows the server's message and keeps the transaction usable
    admin->exec("alter table public.chamadas add constraint curto check (length(args) < 10)");
    messages.clear();
    // The rows already stored have 5 and 8 characters, so the new constraint accepts them. These
    // ten digits plus the separator make at least 11 and break it inside the procedure.
    EXPECT_FALSE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riDESOSSA, "1234567890", 0));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains("curto"));
    EXPECT_EQ(session->scalar("select 1").toInt(), 1);
    session->rollback();
}

TEST(ToolbarLayout, ControlsFollowTheirTagsAndHiddenOnesTakeNoRoom) {
    QWidget bar;
    auto add = [&](int tag, int width, bool hidden) {
        auto* b = new QPushButton(&bar);
        b->setProperty("Tag", tag);
        b->setFixedWidth(width);
        // Every button starts at 500, so one that the routine leaves alone can be told by its
        // position.
        b->move(500, 0);
        b->setHidden(hidden);
        return b;
    };
    auto* c = add(2, 30, false);
    auto* a = add(0, 70, false);
    auto* hidden = add(1, 50, true);
    auto* d = add(3, 40, false);
    auto* second = add(3, 10, false);  // only the first control of a tag is placed
    // Places go by tag and not by order of creation: tag 0 at 0, tag 2 at 70, tag 3 at 70 + 30 =
    // 100. The bar is never shown, so isVisible() would be false for all of them; what counts is
    // whether a button was itself hidden.
    OrganizaBarraFerramentas(&bar);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(hidden->x(), 500);
    EXPECT_EQ(c->x(), 70);
    EXPECT_EQ(d->x(), 100);
    EXPECT_EQ(second->x(), 500);
}

TEST(EnableControls, EditsBecomeReadOnlyOthersDisabledLabelsUntouched) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* panel = new QWidget(&form);
    auto* inner = new QLineEdit(panel);
    auto* check = new QCheckBox(panel);
    auto* combo = new QComboBox(panel);
    auto* date = new QDateEdit(panel);
    auto* grid = new QTableView(panel);
    auto* label = new QLabel(panel);
    HabilitaControles(&form, false);
    EXPECT_TRUE(edit->isReadOnly());
    // A read-only edit stays enabled, so its text can still be selected and copied.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(inner->isReadOnly());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    // Qt disables the children along with their parent. Disabling the panel would take the label
    // and the inner edit with it, so the routine has to go down to the single controls.
    EXPECT_TRUE(panel->isEnabled());
    HabilitaControles(&form, true);
    EXPECT_FALSE(inner->isReadOnly());
    EXPECT_TRUE(date->isEnabled());
}

TEST(WorkstationName, RemoteClientNameOrTheComputerName) {
    const QString own = QSysInfo::machineHostName().left(15).toUpper();
    // The first name is accepted, after its spaces are trimmed and its letters put in capitals.
    // The others, among them an empty one, the word Console and one with a question mark, fall
    // back to the computer's name.
    const struct {
        const char* client;
        QString expected;
    } cases[] = {{"  estacao-07 ", "ESTACAO-07"}, {"", own},     {"abc", own}, {"Console", own},
                 {"MS Sans Serif", own},          {"PC?01", own}};
    for (const auto& c : cases) {
        qputenv("ClientName", c.client);
        EXPECT_EQ(NomeEstacao(), c.expected) << c.client;
    }
    // The variable belongs to the whole process, so it is removed to keep it from reaching later
    // tests.
    qunsetenv("ClientName");
}

TEST_F(SharedRoutinesTest, GridExportWritesXlsxAndRefusesOtherExtensions) {
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({"Código", "Descrição", "Oculta"});
    model.setData(model.index(0, 0), 10);
    model.setData(model.index(0, 1), QString::fromUtf8("Paleta bovina"));
    model.setData(model.index(1, 0), 2.5);
    model.setData(model.index(1, 1), QString("x"));
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnHidden(2, true);
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xlsx");
    // Queues the answer to the save dialog; each export below uses up one path.
    messages.savePaths.push_back(path);
    ExportaGridExcel(&grid);
    EXPECT_EQ(messages.texts().last(), QString::fromUtf8("Exportação do grid concluída."));
    QProcess unzip;
    // An xlsx file is a zip archive that keeps texts in the shared strings and numbers in the
    // sheet, so both parts are read. The test needs the unzip program on the machine.
    unzip.start("unzip", {"-p", path, "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QString::fromUtf8("Paleta bovina")));
    EXPECT_TRUE(xml.contains(QString::fromUtf8("Descrição")));
    EXPECT_FALSE(xml.contains("Oculta")) << "hidden columns are not exported";
    EXPECT_TRUE(xml.contains("<v>2.5</v>")) << "numbers stay numbers";

    // existing file, answer No: untouched
    const auto size = QFile(path).size();
    messages.savePaths.push_back(path);
    messages.answers.push_back(MsgResult::No);
    ExportaGridExcel(&grid);
    EXPECT_EQ(QFile(path).size(), size);

    for (const char* name : {"grid.xls", "grid"}) {
        messages.savePaths.push_back(dir.filePath(name));
        try {
            ExportaGridExcel(&grid);
            FAIL() << name;
        } catch (const AppError& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8("Extensão de arquivo não suportada!")) << name;
        }
    }
    messages.clear();
    // No path is queued any more, which counts as a cancelled dialog: neither an error nor the
    // closing message may follow.
    ExportaGridExcel(&grid);  // cancelled: nothing
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SharedRoutinesTest, RegistroAlteradoByState) {
    Dataset ds(DataModule_Library()->Database1());
    UpdateSql update;
    update.setModifySql(
        "update norda_fis.empresa set razao_social = :razao_social where codigo_empresa = :OLD_codigo_empresa");
    ds.setUpdateObject(&update);
    ds.setSql("select codigo_empresa, razao_social, uf from norda_fis.empresa order by 1");
    EXPECT_FALSE(RegistroAlterado(ds)) << "closed";
    ds.open();
    ASSERT_FALSE(ds.isEmpty());
    EXPECT_FALSE(RegistroAlterado(ds)) << "browse";
    ds.edit();
    EXPECT_FALSE(RegistroAlterado(ds)) << "edit without change";
    // Writing the value a field already has is no change: the contents are compared, and it isn't
    // enough that the field was set.
    ds.setValue("uf", ds.value("uf"));
    EXPECT_FALSE(RegistroAlterado(ds)) << "same text";
    ds.setValue("razao_social", "Outra");
    EXPECT_TRUE(RegistroAlterado(ds));
    ds.cancel();
    ds.insert();
    EXPECT_FALSE(RegistroAlterado(ds)) << "a new record with nothing filled";
    ds.setValue("uf", "SP");
    EXPECT_TRUE(RegistroAlterado(ds));
    // Each edit ends in cancel and none in post, so the company table stays as it was.
    ds.cancel();
}

TEST_F(SharedRoutinesTest, AuditLogReconnectsOnceAndTellsOnceWhenItStillFails) {
    auto count = [this] { return admin->scalar("select count(*) from norda.log_norda").toInt(); };
    admin->exec("delete from norda.config_norda");
    admin->exec("insert into norda.config_norda (ativa_log_auditoria) values (0)");
    MarcaFormularioListaCriado();
    // The first entry makes the library open its second session, so that there is one to cut off
    // below.
    GravaLogAuditoria("primeira", "FECHAR", "F");
    ASSERT_EQ(count(), 1);

    // the second session dies: the next entry opens it again and is written
    admin->exec(
        "select pg_terminate_backend(pid) from pg_stat_activity"
        " where usename = 'PLANEJADOR' and datname = current_database() and pid <> :sessao",
        {{"sessao", session->scalar("select pg_backend_pid()")}});
    // The main session was spared by its process id and stays open. The broken one is replaced
    // within this call, so the entry isn't lost and the user sees no message.
    GravaLogAuditoria("segunda", "FECHAR", "F");
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(messages.shown.isEmpty());

    // no second session can be had: the user is told, once
    admin->exec("revoke insert on norda.log_norda from norda_user");
    // Without the right to insert, a new connection doesn't help either. Both entries are lost,
    // but the second failure stays silent.
    GravaLogAuditoria("terceira", "FECHAR", "F");
    GravaLogAuditoria("quarta", "FECHAR", "F");
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(messages.shown.size(), 1) << messages.texts().join("; ").toStdString();

    // a new load starts afresh: no list form, nothing logged
    LibExit();
    LibraryLoad();
    admin->exec("grant insert on norda.log_norda to norda_user");
    DBSync(handle);
    // The flag is still 0 and the right to insert is back, so the entry is missing because
    // reloading the library also forgot that a list form had been created.
    GravaLogAuditoria("depois", "FECHAR", "F");
    EXPECT_EQ(count(), 2);
}

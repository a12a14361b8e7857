#pragma once
// Shared routines every form calls: server clock, user, company,
// configuration flags, sequences, one-value lookups, scratch "IN" lists,
// audit log and the outside-ERP integration, without widgets (those that
// act on widgets are in framework/rotinas_widgets.h). All run on the
// "Data_Base" database component.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QList>
#include <memory>

namespace pp {

namespace db {
enum class FieldType;
}

// One column of a row found by BuscaRegistro: name, type and value as text.
struct ParametroRegistro {
    QString nome;
    db::FieldType tipo;
    QString valor;
};

enum class TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO
};
// Resource name sent to the database: the member's name without "ri".
QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso);

QDateTime DataHoraServidor();
QString UsuarioBanco();
long long CodigoUsuarioBanco();
int EmpresaAtual();
QString NomeEmpresa(double codigoEmpresa);
// The current company's logo; a null image when there is none or anything fails.
QImage LogotipoEmpresa();
// First row's value of a column (name or expression) of NORDA.CONFIG_NORDA;
// null when the table is empty. The column comes from the code, never from users.
QVariant LeConfiguracao(const QString& coluna);
QVariant BuscaValor(const QString& tabelas, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao = QString());
// Columns of the first row, named after them, as text (empty when null);
// nullptr when no row.
std::unique_ptr<QList<ParametroRegistro>> BuscaRegistro(const QString& tabelas, const QString& colunas,
                                                        const QString& colunaChave, const QVariant& valorChave,
                                                        const QString& condicao = QString());
double ProximoSequencial(const QString& sequencia);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
// Writes on the second session; a dead second session is opened again once
// and the entry retried; when it still fails the user is told once per load.
void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form);
// A record list form was created since load: the audit log writes only then.
void MarcaFormularioListaCriado();
// Library load and LibExit: no list form exists, no audit failure was told.
void ReiniciaEstadoRotinas();
class Dataset;
// The record of an open dataset has unsaved changes (see Dataset::recordModified).
bool RegistroAlterado(const Dataset& dataset);
QString NomeEstacao();
double LayoutExportacaoAtivo(double idLayoutExp);
bool ApiRecursoConfigurado(const QString& nomeApi, const QString& nomeRecurso);
bool IntegracaoProtheusConfigurada();
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& textoExtra = QString());
// The same without a message box: why it failed goes to `erro`.
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& textoExtra, QString* erro);
QVariant IIfVariant(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

}  // namespace pp

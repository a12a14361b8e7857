#pragma once
// A code field with a search button (also F3 in the code edit) and a label
// that shows the description of the code. The search returns the chosen
// code or null; a choice is written into the edit and runs the edit's exit
// check, which fills the description (or refuses the code).
#include <QVariant>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace pp {

class LookupField : public QWidget {
    Q_OBJECT
public:
    explicit LookupField(QWidget* parent = nullptr);
    // A dialog's code field with the object names of its edit, button and
    // label. Numeric codes take digits only (`maxDigitos` > 0 limits their
    // count); the description is at least `larguraDescricao` wide.
    static LookupField* cria(QWidget* pai, const char* edit, const char* botao, const char* texto,
                             int larguraDescricao, bool digitos = true, int maxDigitos = 0);

    QLineEdit* edtCodigo;
    QToolButton* btnPesquisa;
    QLabel* lblDescricao;

    void setPesquisa(std::function<QVariant()> search) { search_ = std::move(search); }
    // A search that writes the chosen code itself and runs the exit check
    // (a form's own search handler, for the button and F3 alike).
    void setAcaoPesquisa(std::function<void()> acao) {
        search_ = [acao = std::move(acao)] {
            acao();
            return QVariant();
        };
    }
    void setDescricao(const QString& text);
    QString descricao() const;
    // Runs the search as the button or F3 does; does nothing while the code
    // cannot be edited.
    void pesquisa();

signals:
    void codigoEscolhido(const QVariant& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<QVariant()> search_;
};

}  // namespace pp

#pragma once
// The error form: shows the user's message for any exception that escaped
// a handler (the server's translation of the raw error), keeps the raw text
// for support, and takes the online-accounting errors to the list of
// accounting inconsistencies instead.
#include <QDialog>
#include <exception>

class QPlainTextEdit;
class QPushButton;
class QMenu;
class QAction;

namespace pp {

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The application's exception event.
    void Translate(std::exception_ptr error);
    void Translate(const QString& rawText);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    QString supportText() const;

    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton1;
    QMenu* PopupMenu1;
    QString sMensagemTecnica;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QAction* copyAction_;
    QAction* closeAction_;
    void translateMessage(const QString& rawText);
    void accountingInconsistencies();
};

// Raw text of an exception as the error form receives it.
QString rawErrorText(std::exception_ptr error);

}  // namespace pp

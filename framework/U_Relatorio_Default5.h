#pragma once
// Base of the printed listings: page header with the company logo at the
// left and the title at the right, page footer with the issue date and the
// page number. Painted with QPainter on a QPrinter; positions are report
// units of 1/96 inch, the units the listing's column widths come in.
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

class QPainter;
class QPrinter;
class QRectF;

namespace pp {

class TF_Relatorio_Default5 : public QObject {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);
    ~TF_Relatorio_Default5() override;

    // Printable width and height of an A4 page (10 mm margins), in units.
    static int larguraUtil(bool paisagem);
    static int alturaUtil(bool paisagem);
    static constexpr double MargemMm = 10.0;

    // QRLabel1: the title, right-aligned in the page header.
    QString QRLabel1 = QStringLiteral("Título do Relatório");
    // QRImage1: the design picture, replaced by the company's logo.
    QImage QRImage1;
    bool QRImage1Enabled = true;
    bool paisagem = false;
    // How far the footer's date and page texts were moved to the right.
    int deslocamentoRodape = 0;
    QString tituloVisualizacao = QStringLiteral("Visualização");
    // Print date and time; set when printing starts.
    QDateTime emissao;

    // Loads the company's logo into QRImage1 on the first call of this
    // report; a missing logo or any failure keeps the design picture, shows
    // nothing and is not tried again.
    void carregaLogotipo();
    bool logotipoTentado() const { return logoTried_; }

    // Prints every page on `printer` (orientation and page size are set here).
    void imprime(QPrinter* printer);
    void imprimePdf(const QString& path);
    // The modal print preview, maximised, zoomed to fit.
    void visualiza();

protected:
    // Height in units of the page body (between header and footer) that the
    // descendant fills; returns false when there is nothing more to print.
    virtual bool imprimeCorpo(QPainter& painter, const QRectF& area, int pagina) = 0;
    virtual void iniciaImpressao() {}

    static constexpr int AlturaCabecalho = 60;
    static constexpr int AlturaRodape = 30;

private:
    void imprimeCabecalho(QPainter& painter, const QRectF& page);
    void imprimeRodape(QPainter& painter, const QRectF& page, int pagina);
    bool logoTried_ = false;
};

}  // namespace pp

// The company logo of the report base: loaded once per report, and a
// missing logo leaves the design picture without any message.
#include <QBuffer>
#include <QImage>

#include "forms_fixture.h"
#include "framework/U_Listagem5.h"

using namespace pp;

namespace {

QByteArray png(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

class ReportLogoTest : public test::FormsFixture {
protected:
    void logo(const QVariant& bytes) {
        db.admin()->exec(
            "INSERT INTO norda_fis.empresa (codigo_empresa, razao_social, logotipo)"
            " VALUES (1, 'Frigorífico Teste', :l)"
            " ON CONFLICT (codigo_empresa) DO UPDATE SET logotipo = excluded.logotipo",
            {{"l", bytes}});
    }
};

}  // namespace

TEST_F(ReportLogoTest, LoadedOncePerReport) {
    logo(png(40, 20));
    TF_Listagem5 rel;
    rel.carregaLogotipo();
    EXPECT_EQ(rel.QRImage1.size(), QSize(40, 20));

    logo(png(80, 10));  // a change is seen by the next report, not by this one
    rel.carregaLogotipo();
    EXPECT_EQ(rel.QRImage1.size(), QSize(40, 20));
    TF_Listagem5 outro;
    outro.carregaLogotipo();
    EXPECT_EQ(outro.QRImage1.size(), QSize(80, 10));
}

TEST_F(ReportLogoTest, MissingOrBrokenLogoKeepsTheDesignPicture) {
    for (const QVariant& bytes : {QVariant(), QVariant(QByteArray("not an image"))}) {
        logo(bytes);
        TF_Listagem5 rel;
        QImage design(5, 5, QImage::Format_RGB32);
        design.fill(Qt::blue);
        rel.QRImage1 = design;
        rel.carregaLogotipo();
        EXPECT_EQ(rel.QRImage1, design);
        EXPECT_TRUE(rel.logotipoTentado());
    }
    EXPECT_TRUE(msgs.shown.isEmpty());

    // A disabled image is never loaded.
    logo(png(40, 20));
    TF_Listagem5 rel;
    rel.QRImage1Enabled = false;
    rel.carregaLogotipo();
    EXPECT_TRUE(rel.QRImage1.isNull());
}

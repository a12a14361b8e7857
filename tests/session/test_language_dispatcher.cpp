// Every catalogue is compiled in and answers for each of its contexts, and
// each context is the one the code asks with: `tr()` of a Q_OBJECT class of
// the module ("pp::Class") or QCoreApplication::translate with that name.
#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "session/language_dispatcher.h"

using namespace pp;

namespace {

struct Mensagem {
    QString contexto;
    QString origem;
    QString traducao;
};

// The first translated message of every context of a catalogue.
QList<Mensagem> primeiraDeCadaContexto(const QString& arquivo) {
    // The reader keeps the latest name and source it has met, which works because a .ts file puts
    // a context's name before its messages and a message's source before its translation.
    QFile f(arquivo);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void and
    // this one returns the list.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QXmlStreamReader xml(&f);
    QList<Mensagem> r;
    QString contexto, origem;
    QSet<QString> vistos;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            contexto = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            origem = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !vistos.contains(contexto)) {
            const QString traducao = xml.readElementText();
            // An empty translation leaves its context out of vistos, so a later message can still
            // stand for it: with a first message empty and a second filled in, the second is
            // returned.
            if (traducao.isEmpty()) continue;
            vistos.insert(contexto);
            r.append({contexto, origem, traducao});
        }
    }
    // atEnd() is also true after a parse error, so a malformed file ends the loop early with a
    // short list; this check tells that apart from a complete read.
    EXPECT_FALSE(xml.hasError()) << arquivo.toStdString();
    return r;
}

// "pp::Class" for every Q_OBJECT class declared in the module's headers.
QSet<QString> classesDoModulo() {
    QSet<QString> classes;
    // Needs a base clause and Q_OBJECT as the first thing in the body, so forward declarations and
    // plain classes do not match. `[^{]*` crosses line breaks, which lets a base list span several
    // lines. "class A final : public QDialog { Q_OBJECT" captures "A".
    static const QRegularExpression declaracao(QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:[^{]*\\{\\s*Q_OBJECT"));
    // every folder of the module: a new screen folder is read without being named here
    const QStringList fora{QStringLiteral("tests"), QStringLiteral("db"), QStringLiteral("tools"),
                           QStringLiteral("bench"), QStringLiteral("host"), QStringLiteral("translations")};
    // Lists top-level folders only; headers lying directly in PP_SOURCE_DIR are not read.
    const QStringList pastas = QDir(QStringLiteral(PP_SOURCE_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pasta : pastas) {
        if (fora.contains(pasta) || pasta.startsWith(QLatin1String("build"))) continue;
        QDirIterator it(QStringLiteral(PP_SOURCE_DIR "/") + pasta, {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString texto = QString::fromUtf8(f.readAll());
            // The "pp::" prefix is added without looking at the namespace in the header, to match
            // the qualified class name that tr() uses as context.
            for (auto m = declaracao.globalMatch(texto); m.hasNext();)
                classes.insert(QStringLiteral("pp::") + m.next().captured(1));
        }
    }
    return classes;
}

}  // namespace

TEST(CatalogosTest, EachContextOfEachCatalogueIsTheOneTheCodeAsksWith) {
    const QSet<QString> classes = classesDoModulo();
    // A known class proves that the folder scan and the pattern work; otherwise an empty set would
    // blame every context of the catalogues.
    ASSERT_TRUE(classes.contains(QStringLiteral("pp::TF_ProgramacaoOrdemProducao")));
    const QStringList catalogos =
        QDir(QStringLiteral(PP_SOURCE_DIR "/translations")).entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(catalogos.isEmpty());
    for (const QString& ts : catalogos) {
        // The file name picks the language: "_es.ts" gives 2 and any other ending gives 3, so a
        // catalogue in a further language needs its own case here.
        const int idioma = ts.endsWith(QLatin1String("_es.ts")) ? 2 : 3;
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(idioma);
        const QList<Mensagem> mensagens = primeiraDeCadaContexto(QStringLiteral(PP_SOURCE_DIR "/translations/") + ts);
        // Without this, a catalogue yielding no messages would pass, as the loop below would check
        // nothing.
        EXPECT_FALSE(mensagens.isEmpty()) << ts.toStdString();
        for (const Mensagem& m : mensagens) {
            EXPECT_TRUE(classes.contains(m.contexto))
                << ts.toStdString() << ": context " << m.contexto.toStdString() << " is no class of the module";
            // translate() takes char pointers, so these arrays must stay alive through the call. A
            // failed lookup returns the source text, which differs from the expected one unless
            // the translation equals its source.
            const QByteArray contexto = m.contexto.toUtf8(), origem = m.origem.toUtf8();
            EXPECT_EQ(QCoreApplication::translate(contexto.constData(), origem.constData()), m.traducao)
                << ts.toStdString() << ": " << m.contexto.toStdString() << " / " << m.origem.toStdString();
        }
        dispatcher.setActiveLanguage(1);
    }
}

TEST(CatalogosTest, TheListWindowTitleFollowsTheLanguage) {
    LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    EXPECT_EQ(TF_ProgramacaoOrdemProducao::tr("Programação de Produção"), QStringLiteral("Production Scheduling"));
    dispatcher.setActiveLanguage(1);
    // Language 1 gives the source text back, so the Portuguese literal is both the lookup key and
    // the expected result.
    EXPECT_EQ(TF_ProgramacaoOrdemProducao::tr("Programação de Produção"), QStringLiteral("Programação de Produção"));
}

TEST(CatalogosTest, QtsOwnButtonsSpeakTheSessionLanguage) {
    pp::LanguageDispatcher d;
    // The "&" shortcut marks belong to the button text and are compared too.
    const struct {
        int language;
        const char *yes, *no, *cancel;
    } cases[] = {{1, "&Sim", "&Não", "Cancelar"}, {2, "&Sí", "&No", "Cancelar"}, {3, "&Yes", "&No", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        d.setActiveLanguage(c.language);
        // Built anew after each switch, so its buttons take their texts in the language under
        // test; it is never shown.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
    d.setActiveLanguage(1);
}

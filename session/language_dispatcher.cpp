/*
 * Switches the application's language by replacing the whole set of installed translators. Each
 * switch removes the previous set, loads the embedded catalogues of the new language, adds Qt's
 * own catalogue and then signals the change. The list of installed translators is the only record
 * of what must be removed and deleted later.
 */
#include "session/language_dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/display_format.h"

// Kept outside the namespace because Q_INIT_RESOURCE declares a global function and does not link
// from inside one.
static void initTranslationResources() {
#ifdef PP_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif
}

namespace pp {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) { initTranslationResources(); }

LanguageDispatcher::~LanguageDispatcher() { removeTranslators(); }

QString LanguageDispatcher::languageName(int language) {
    switch (language) {
        case 2:
            return QStringLiteral("Spanish");
        case 3:
            return QStringLiteral("English");
        default:
            return QStringLiteral("Portuguese");
    }
}

void LanguageDispatcher::removeTranslators() {
    // Only translators that loaded are in this list. Emptying it afterwards keeps the next switch
    // from deleting them twice.
    for (QTranslator* t : installed_) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    installed_.clear();
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3) language = 1;
    // Without this the old catalogues would stay installed and still answer for texts the new ones
    // lack.
    removeTranslators();
    active_ = language;
    setDisplayLanguage(language);  // number separators of the session language
    if (language != 1) {
        // Spanish picks up each file matching "*_es.qm", so a new area's catalogue needs no change
        // here.
        const QString suffix = language == 2 ? QStringLiteral("_es") : QStringLiteral("_en");
        // the module's catalogues, one per area, embedded as resources
        const QStringList files = QDir(QStringLiteral(":/i18n"))
                                      .entryList({QStringLiteral("*") + suffix + QStringLiteral(".qm")}, QDir::Files);
        for (const QString& file : files) {
            auto* t = new QTranslator;
            if (t->load(QStringLiteral(":/i18n/") + file)) {
                QCoreApplication::installTranslator(t);
                installed_.append(t);
            } else {
                // A catalogue that cannot be read is skipped silently, and its texts stay as
                // written in the code.
                delete t;
            }
        }
    }
    // Qt's own texts (standard buttons "Sim", "Não", "Cancelar", dialogs):
    // Portuguese sessions too, since Qt's built-in texts are English.
    const QString qtSuffix = language == 1   ? QStringLiteral("_pt_BR")
                             : language == 2 ? QStringLiteral("_es")
                                             : QStringLiteral("_en");
    auto* qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase") + qtSuffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed_.append(qt);
    } else {
        delete qt;
    }
    // Sent last, so receivers that fetch their texts again already get the new ones. It is sent
    // even when the language is unchanged.
    emit languageChanged(active_);
}

}  // namespace pp

#pragma once
// The language dispatcher every form follows: 1 Portuguese (the texts in
// the code), 2 Spanish, 3 English, through the module's translation
// catalogues and Qt's own texts.
#include <QObject>
#include <QList>

class QTranslator;

namespace pp {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    // 1, 2 or 3; anything else falls back to Portuguese.
    void setActiveLanguage(int language);
    static QString languageName(int language);  // "Portuguese", "Spanish", "English"

signals:
    void languageChanged(int language);

private:
    void removeTranslators();
    int active_ = 1;
    QList<QTranslator*> installed_;
};

}  // namespace pp

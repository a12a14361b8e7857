/*
 * Routes the static message helpers to whichever implementation is current, through two plain
 * pointers. A default must be set or another implementation installed before the first message, or
 * instance() throws. Each helper fills in a Portuguese caption when the caller gives none.
 */
#include "core/messages.h"

#include "platform/db_error.h"

namespace pp {

namespace {
// Neither pointer owns its object, so whoever registers one must keep it alive until it is
// replaced or cleared.
Messages* installed = nullptr;
Messages* defaults = nullptr;

QString defaultCaption(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QStringLiteral("Informação");
        case MsgIcon::Warning:
            return QStringLiteral("Atenção");
        case MsgIcon::Error:
            return QStringLiteral("Erro");
        case MsgIcon::Question:
            return QStringLiteral("Confirmação");
        default:
            return QString();
    }
}
}  // namespace

Messages::~Messages() = default;

Messages& Messages::instance() {
    // The installed one wins, so a setDefault made meanwhile shows its effect only after
    // install(nullptr).
    if (installed) return *installed;
    if (!defaults) throw AppError(QStringLiteral("No message interface is installed."));
    return *defaults;
}

void Messages::setDefault(Messages* messages) { defaults = messages; }

void Messages::install(Messages* messages) { installed = messages; }

void Messages::information(const QString& text, const QString& caption) {
    instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Information) : caption, MsgIcon::Information,
                    MsgButtons::Ok, nullptr);
}

void Messages::warning(const QString& text, const QString& caption) {
    instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Warning) : caption, MsgIcon::Warning,
                    MsgButtons::Ok, nullptr);
}

void Messages::error(const QString& text, const QString& caption) {
    instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Error) : caption, MsgIcon::Error, MsgButtons::Ok, nullptr);
}

MsgResult Messages::question(const QString& text, MsgButtons buttons, const QString& caption) {
    // The helpers take no window, so the implementation receives a null parent and must cope with
    // it.
    return instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Question) : caption, MsgIcon::Question,
                           buttons, nullptr);
}

}  // namespace pp

/*
 * Holds one process-wide set of settings, empty until the first get() or set(). The first get()
 * reads the file and keeps the values, so later edits of the file go unnoticed; a set() made
 * earlier means that get() does not read it.
 */
#include "platform/installation_settings.h"

#include <QSettings>
#include <optional>

namespace pp {

namespace {
std::optional<InstallationSettings>& current() {
    static std::optional<InstallationSettings> s;
    return s;
}
}  // namespace

InstallationSettings InstallationSettings::readFile(const QString& path) {
    InstallationSettings s;
    if (path.isEmpty()) return s;
    QSettings ini(path, QSettings::IniFormat);
    s.rolePassword = ini.value(QStringLiteral("database/role_password")).toString();
    // A missing key gives 10; zero, negative numbers and text that is no number (toInt() gives 0)
    // become 1.
    s.lockTimeoutSeconds = qMax(1, ini.value(QStringLiteral("database/lock_timeout"), 10).toInt());
    s.webhookConnectTimeoutSeconds = qMax(1, ini.value(QStringLiteral("webhooks/connect_timeout"), 10).toInt());
    s.webhookTimeoutSeconds = qMax(1, ini.value(QStringLiteral("webhooks/timeout"), 30).toInt());
    s.webhookCaFile = ini.value(QStringLiteral("webhooks/ca_file")).toString();
    s.labelQueue = ini.value(QStringLiteral("labels/queue")).toString();
    return s;
}

const InstallationSettings& InstallationSettings::get() {
    auto& s = current();
    if (!s) s = readFile(qEnvironmentVariable("PP_SETTINGS"));
    return *s;
}

void InstallationSettings::set(const InstallationSettings& settings) { current() = settings; }

}  // namespace pp

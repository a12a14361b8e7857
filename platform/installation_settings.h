#pragma once
// Installation settings of the module (never built in): read from the INI
// file named by the environment variable PP_SETTINGS, which the host sets.
//   [database] role_password, lock_timeout (seconds a command waits for a
//              row another session holds; default 10)
//   [webhooks] connect_timeout, timeout (seconds), ca_file
//   [labels]   queue
#include <QString>

namespace pp {

struct InstallationSettings {
    QString rolePassword;
    int lockTimeoutSeconds = 10;
    int webhookConnectTimeoutSeconds = 10;
    int webhookTimeoutSeconds = 30;
    QString webhookCaFile;
    QString labelQueue;

    static const InstallationSettings& get();
    // Tests and the host may replace the values read from the file.
    static void set(const InstallationSettings& settings);
    static InstallationSettings readFile(const QString& path);
};

}  // namespace pp

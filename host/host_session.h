#pragma once
// The host's own database session, prepared as the ERP prepares it, and the
// hand-over of the session parameters to a plug-in.
#include <QString>

struct pg_conn;

struct HostSettings {
    QString server;  // host[:port]/database
    QString user;
    QString password;
    QString rolePassword;
    int company = 1;
    int language = 1;
    QString screen = QStringLiteral("7173");
    // Reads the [database] section; false with one line naming the cause
    // in `error` when the file is missing or unreadable, a key is missing or
    // empty, or the company or language is not a number.
    static bool read(const QString& iniPath, HostSettings& settings, QString& error);
};

class HostSession {
public:
    ~HostSession();
    // Connects as the ERP user: role enabled, session settings, company and
    // screen. On failure error() is one line naming the cause (server not
    // reachable, login refused, role password refused, company refused).
    bool open(const HostSettings& settings);
    const QString& error() const { return error_; }
    pg_conn* handle() const { return conn_; }

    // Writes the "*BDE*" rows inside an open transaction; the plug-in's DBSync
    // reads and deletes them in the same transaction, so they are never
    // committed. commit() ends the hand-over.
    bool beginHandOver(const HostSettings& settings);
    bool commit();
    bool rollback();

private:
    bool exec(const char* sql, int nParams = 0, const char* const* values = nullptr);
    pg_conn* conn_ = nullptr;
    QString error_;
};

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
    static HostSettings read(const QString& iniPath);
};

class HostSession {
public:
    ~HostSession();
    // Connects as the ERP user: role enabled, session settings, company and screen.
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

#pragma once
// One blocking HTTP(S) exchange over libcurl: basic authentication sent with
// the first request, no redirects, TLS peer and host verification, connect
// and total time-outs. Credentials go to libcurl on their own, never inside
// the address, so no error text can carry them.
#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace pp::webhooks {

struct HttpRequest {
    QByteArray method;  // "POST", "PUT", "DELETE"
    QString url;
    QByteArray body;            // sent as is
    QList<QByteArray> headers;  // "Name: value"
    QString user;               // basic authentication, when user or password is set
    QString password;
    int connectTimeoutSeconds = 10;
    int timeoutSeconds = 30;
    QString caFile;  // trusted authorities; empty = the system's
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
};

// The exchange did not produce an answer (refused, timed out, TLS refused,
// bad address...). The text never contains the credentials.
class HttpTransportError : public std::runtime_error {
public:
    enum class Kind { Refused, TimedOut, Tls, Other };
    HttpTransportError(Kind kind, const QString& text);
    Kind kind() const { return kind_; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    Kind kind_;
};

// Any answer, whatever its status code, comes back as a response; only a
// missing answer throws HttpTransportError.
HttpResponse sendHttpRequest(const HttpRequest& request);

}  // namespace pp::webhooks

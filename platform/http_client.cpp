/*
 * Runs one HTTP exchange on a fresh libcurl handle and blocks until it ends. sendHttpRequest()
 * copies the request into options, lets appendBody() collect the answer, and returns the status
 * and body. When libcurl reports a failure, kindOf() sorts its code into a few kinds and
 * transportText() turns the kind and the detail into the message of the exception thrown. Handle
 * and header list are owned by smart pointers, so they are released on the throwing paths too.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace pp::webhooks {

HttpTransportError::HttpTransportError(Kind kind, const QString& text)
    : std::runtime_error(text.toStdString()), kind_(kind) {}

namespace {

// Global initialisation must come before the first handle is made; call_once makes concurrent
// first requests wait until it has finished.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may call this several times for one answer, a piece at a time, so it appends. Returning
// any other number than the bytes received would make libcurl abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Both the connect limit and the total limit arrive as CURLE_OPERATION_TIMEDOUT. An unreadable
// authorities file counts as Tls; a host name that does not resolve falls to Other.
HttpTransportError::Kind kindOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return HttpTransportError::Kind::Refused;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpTransportError::Kind::TimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpTransportError::Kind::Tls;
        default:
            return HttpTransportError::Kind::Other;
    }
}

QString transportText(HttpTransportError::Kind kind, const QString& detail) {
    switch (kind) {
        case HttpTransportError::Kind::Refused:
            return QStringLiteral("Não foi possível conectar ao servidor: %1").arg(detail);
        case HttpTransportError::Kind::TimedOut:
            return QStringLiteral("Tempo de espera esgotado na comunicação com o servidor: %1").arg(detail);
        case HttpTransportError::Kind::Tls:
            return QStringLiteral("Falha na conexão segura com o servidor: %1").arg(detail);
        case HttpTransportError::Kind::Other:
            break;
    }
    return QStringLiteral("Falha na comunicação com o servidor: %1").arg(detail);
}

}  // namespace

HttpResponse sendHttpRequest(const HttpRequest& request) {
    initialiseCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw HttpTransportError(
            HttpTransportError::Kind::Other,
            transportText(HttpTransportError::Kind::Other, QStringLiteral("libcurl não inicializou")));
    CURL* h = curl.get();

    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    const std::string url = request.url.toStdString(), user = request.user.toStdString(),
                      password = request.password.toStdString(), caFile = request.caFile.toStdString();

    // libcurl keeps a pointer to this list instead of copying it, so the list has to outlive
    // curl_easy_perform().
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    for (const QByteArray& line : request.headers)
        headers.reset(curl_slist_append(headers.release(), line.constData()));
    // An empty "Expect:" keeps libcurl from waiting for "100 Continue" on
    // larger bodies, which some receivers never send.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process
    // when several threads are running.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // An address with another scheme fails as a transport error of kind Other.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // A redirect is handed back as it came: a 302 gives status 302 and its own body.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Zero would not mean "at once" to libcurl: it selects the built-in connect limit here and no
    // limit at all for the total below. Zero and negative settings therefore become 1 second. The
    // total includes the time spent connecting.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(qMax(1, request.connectTimeoutSeconds)));
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(qMax(1, request.timeoutSeconds)));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name in the address.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.c_str());
    if (!user.empty() || !password.empty()) {
        // Basic only: libcurl then sends the credentials with the first
        // request instead of waiting for a challenge.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.c_str());
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
    } else {
        // Replaces only the method word; the body option below would otherwise make the request a
        // POST, so PUT with a body relies on this line.
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.constData());
    }
    // A POST sets its body even when empty, because libcurl would otherwise ask its read callback
    // for the data. The explicit size lets the body contain zero bytes. The bytes are not copied,
    // so request.body must stay unchanged until the transfer ends.
    if (request.method == "POST" || !request.body.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        const HttpTransportError::Kind kind = kindOf(code);
        // The buffer holds the more specific text, but libcurl may leave it empty; the general
        // text of the code then takes its place.
        QString detail = QString::fromUtf8(errorBuffer).trimmed();
        if (detail.isEmpty()) detail = QString::fromUtf8(curl_easy_strerror(code));
        throw HttpTransportError(kind, transportText(kind, detail));
    }
    // libcurl writes a long through this pointer, so the int field of the response cannot be
    // passed directly.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace pp::webhooks

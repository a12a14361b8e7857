#pragma once
// An HTTP or HTTPS receiver on 127.0.0.1, on a free port, serving in a
// thread of its own for one test. It records every request and answers with
// the responder the test gives it.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pp::test {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    std::string header(const std::string& name) const;
};

class LocalReceiver {
public:
    using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Plain HTTP.
    explicit LocalReceiver(Responder responder);
    // HTTPS with the given certificate and key (PEM files).
    LocalReceiver(const std::string& certFile, const std::string& keyFile, Responder responder);
    ~LocalReceiver();
    LocalReceiver(const LocalReceiver&) = delete;
    LocalReceiver& operator=(const LocalReceiver&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& scheme = "http") const;
    std::vector<ReceivedRequest> requests() const;
    // A responder that answers `status` with `body` as JSON.
    static Responder answer(int status, std::string body);
    // A receiver that never answers: its responder waits until the receiver
    // goes away.
    static std::unique_ptr<LocalReceiver> silent();

private:
    void start(Responder responder);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::shared_ptr<std::atomic<bool>> releaseOnStop_;
};

// A port on 127.0.0.1 that refuses connections while the object lives: the
// socket is bound but never listens.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace pp::test

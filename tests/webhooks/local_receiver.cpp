/*
 * Runs a small HTTP or HTTPS server inside the test process and keeps a copy of what reaches it.
 * Both constructors end in start, which registers one handler for all paths, binds a free port and
 * hands the listening to a thread. The handler runs on the server's threads while the test reads
 * from its own, so the list of requests is shared under a mutex. RefusingPort needs no thread: it
 * only holds a port.
 */
#include "webhooks/local_receiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace pp::test {

std::string ReceivedRequest::header(const std::string& name) const {
    // A missing header and one with an empty value give the same result. httplib compares header
    // names without regard to case.
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

LocalReceiver::LocalReceiver(Responder responder) : server_(std::make_unique<httplib::Server>()) {
    start(std::move(responder));
}

LocalReceiver::LocalReceiver(const std::string& certFile, const std::string& keyFile, Responder responder)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
    if (!server_->is_valid()) throw std::runtime_error("the TLS receiver did not accept its certificate");
    start(std::move(responder));
}

void LocalReceiver::start(Responder responder) {
    auto handler = [this, responder](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock covers only the recording. If it were held while the responder runs, a slow
            // or silent responder would block requests() in the test.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back({req.method, req.path, req.body, req.headers});
        }
        responder(req, res);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    server_->Patch(".*", handler);
    // Bound and listening before the thread starts: no request can come
    // before the receiver is ready.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no free port for the receiver");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

std::unique_ptr<LocalReceiver> LocalReceiver::silent() {
    auto released = std::make_shared<std::atomic<bool>>(false);
    auto receiver = std::make_unique<LocalReceiver>([released](const httplib::Request&, httplib::Response& res) {
        // Gives up after a while, so that a client without a time-out fails
        // the test instead of hanging it.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!*released && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.status = 504;
    });
    // The waiting responder and the receiver share this flag, so the destructor can end the wait.
    receiver->releaseOnStop_ = released;
    return receiver;
}

LocalReceiver::~LocalReceiver() {
    // Must come before the join: the thread would otherwise wait for a silent responder to reach
    // its 8 seconds.
    if (releaseOnStop_) *releaseOnStop_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LocalReceiver::url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
}

std::vector<ReceivedRequest> LocalReceiver::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

LocalReceiver::Responder LocalReceiver::answer(int status, std::string body) {
    return [status, body](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
    };
}

RefusingPort::RefusingPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // Port 0 lets the system choose, so getsockname is needed to learn which port it gave.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("no port to refuse on");
    port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
    if (socket_ >= 0) ::close(socket_);
}

}  // namespace pp::test

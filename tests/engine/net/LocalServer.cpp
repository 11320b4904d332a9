/*
 * Provides the servers that the network tests talk to, and a port that refuses connections. Routes
 * are registered first; start() then binds, runs the accept loop on its own thread and returns
 * once that loop is up. Handlers that must stay silent block on the gate, which the destructor
 * opens before it stops the server and joins the thread. The gate is never closed again, so one
 * opening frees current and later waiters alike.
 */
#include "tests/engine/net/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace nettest {

void Gate::wait() {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups and also a gate opened before the wait began, which
    // returns at once.
    cv_.wait(lock, [this] { return open_; });
}

void Gate::open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    cv_.notify_all();
}

LocalServer::LocalServer() : server_(std::make_unique<httplib::Server>()) {}

LocalServer::LocalServer(const std::string& certFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())),
      tls_(true) {}

LocalServer::~LocalServer() {
    // Must come before stop(): a handler still blocked in wait() would keep its pool thread busy,
    // and the join below would never return.
    gate_.open();
    // The thread exists only after a successful start(), so a server that was never started skips
    // this.
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

void LocalServer::hang(const std::string& path) {
    server_->Get(path, [this](const httplib::Request&, httplib::Response& res) {
        gate_.wait();
        res.set_content("late", "text/plain");
    });
}

void LocalServer::endless(const std::string& path) {
    server_->Get(path, [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [](size_t, httplib::DataSink& sink) {
                                             static const std::string chunk(64 * 1024, 'x');
                                             // httplib calls the provider again and again; write()
                                             // returns false once the client is gone, and that
                                             // ends the response.
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    });
}

void LocalServer::sized(const std::string& path, size_t length) {
    server_->Get(path, [length](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(length, "application/octet-stream",
                                 [length](size_t offset, size_t, httplib::DataSink& sink) {
                                     static const std::string chunk(64 * 1024, 'x');
                                     // The last piece is cut to what remains: a length of 1048577
                                     // is sent as 16 chunks of 65536 bytes and then a single byte.
                                     size_t n = std::min(chunk.size(), length - offset);
                                     return sink.write(chunk.data(), n);
                                 });
    });
}

void LocalServer::start() {
    // Bounds how long a kept-alive connection can hold up stop().
    server_->set_keep_alive_timeout(1);
    // Enough threads that kept-alive connections of many parallel requests never queue others.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Binding happens before the thread starts, so the port is known to url() as soon as start()
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("cannot bind a test server");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only works once the accept loop runs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LocalServer::url(const std::string& path) const {
    // The port is -1 until start() has bound one, so addresses must be built after it.
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

ClosedPort::ClosedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname() below reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot find a free port");
    }
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace nettest

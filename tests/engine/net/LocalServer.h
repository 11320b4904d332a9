#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

// Blocks handlers until the test opens it, so a server can hold an answer back.
class Gate {
  public:
    void wait();
    void open();

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

// A cpp-httplib server (plain or TLS) on 127.0.0.1 and a free port, running on its own thread.
class LocalServer {
  public:
    LocalServer();
    // A TLS server with the given PEM certificate and key.
    LocalServer(const std::string& certFile, const std::string& keyFile);
    // Opens the gate, then stops the server and joins its thread.
    ~LocalServer();

    // Register routes before start().
    httplib::Server& routes() { return *server_; }
    // A route that never answers until the server is stopped.
    void hang(const std::string& path);
    // A route that answers 200 with a body that never ends (chunked, no length), as a broken
    // proxy or a hostile portal may send; it stops when the client goes away.
    void endless(const std::string& path);
    // A route that announces a body of `length` bytes and sends it (or as much as the client
    // takes).
    void sized(const std::string& path, size_t length);
    // Binds and starts serving.
    void start();

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path (https for a TLS server).
    std::string url(const std::string& path) const;
    Gate& gate() { return gate_; }

  private:
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = -1;
    std::thread thread_;
    Gate gate_;
};

// A port on 127.0.0.1 where nothing listens: held bound (so no one else takes it) but never
// listening, so connecting is refused.
class ClosedPort {
  public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace nettest

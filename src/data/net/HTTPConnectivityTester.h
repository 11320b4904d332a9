#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "src/data/net/IConnectivityTest.h"

namespace NuvUtils::Data {

// A connectivity test that fetches one address on a thread of its own: any answer without an
// error status means the address is reachable.
class HTTPConnectivityTester : public IConnectivityTest {
  public:
    // Longest time a request may take, in milliseconds.
    static constexpr int TIMEOUT = 10000;
    // Product setting with the longest answer body accepted, in bytes; a check address answers
    // with a few bytes, so anything longer (a portal or proxy streaming without end) fails the
    // test instead of filling memory.
    static constexpr const char* MAX_BODY_SETTING = "connectivityMaxBodyBytes";
    static constexpr std::int64_t DEFAULT_MAX_BODY_BYTES = 64 * 1024;

    HTTPConnectivityTester(std::string url, bool IsAuthorititive);
    // Never waits for the test's thread: a request still running is cancelled and finishes on
    // its own, without reporting or logging.
    ~HTTPConnectivityTester() override;
    HTTPConnectivityTester(const HTTPConnectivityTester&) = delete;
    HTTPConnectivityTester& operator=(const HTTPConnectivityTester&) = delete;

    bool IsAuthorititive() const override { return IsAuthorititive_; }
    ConnectivityStatus Result() const override;
    engine::Event<IConnectivityTest&>& TestComplete() override { return TestComplete_; }
    // Starts RunTest on a new thread and ends after one frame.
    engine::Routine DoTest() override;

    // The address this test fetches.
    const std::string url;

  private:
    // What the test's thread shares with the test, which may go away first.
    struct Shared;
    // One blocking request; sets the result and raises TestComplete on the calling thread,
    // unless the test has gone away meanwhile.
    static void RunTest(HTTPConnectivityTester* test, std::shared_ptr<Shared> shared,
                        std::string url, std::int64_t maxBodyBytes);

    bool IsAuthorititive_;
    std::shared_ptr<Shared> shared_;
    engine::Event<IConnectivityTest&> TestComplete_;
    bool started_ = false;
};

}  // namespace NuvUtils::Data

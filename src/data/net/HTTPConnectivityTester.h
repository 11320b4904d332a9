#pragma once

#include <atomic>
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

    HTTPConnectivityTester(std::string url, bool IsAuthorititive);
    // Waits for the test's thread, which ends within TIMEOUT.
    ~HTTPConnectivityTester() override;
    HTTPConnectivityTester(const HTTPConnectivityTester&) = delete;
    HTTPConnectivityTester& operator=(const HTTPConnectivityTester&) = delete;

    bool IsAuthorititive() const override { return IsAuthorititive_; }
    ConnectivityStatus Result() const override { return Result_.load(); }
    engine::Event<IConnectivityTest&>& TestComplete() override { return TestComplete_; }
    // Starts RunTest on a new thread and ends after one frame.
    engine::Routine DoTest() override;

    // The address this test fetches.
    const std::string url;

  private:
    // One blocking request; sets Result and raises TestComplete on the calling thread.
    void RunTest();

    bool IsAuthorititive_;
    std::atomic<ConnectivityStatus> Result_{ConnectivityStatus::NOT_CHECKED};
    engine::Event<IConnectivityTest&> TestComplete_;
    std::thread worker_;
};

}  // namespace NuvUtils::Data

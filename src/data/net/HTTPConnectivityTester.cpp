#include "src/data/net/HTTPConnectivityTester.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/net/Http.h"

namespace NuvUtils::Data {

HTTPConnectivityTester::HTTPConnectivityTester(std::string url, bool IsAuthorititive)
    : url(std::move(url)), IsAuthorititive_(IsAuthorititive) {}

HTTPConnectivityTester::~HTTPConnectivityTester() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

engine::Routine HTTPConnectivityTester::DoTest() {
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { RunTest(); });
    }
    co_await engine::NextFrame{};
}

void HTTPConnectivityTester::RunTest() {
    engine::HttpResponse response = engine::Http::Get(url, TIMEOUT / 1000.0, /*keepAlive=*/false);
    if (response.ok) {
        Result_ = ConnectivityStatus::CONNECTED;
        TestComplete_.invoke(*this);
        return;
    }
    engine::Debug::LogError("Test for " + url + " failed!");
    engine::Debug::LogException(std::runtime_error(response.error));
    Result_ = ConnectivityStatus::NOT_CONNECTED;
    TestComplete_.invoke(*this);
}

}  // namespace NuvUtils::Data

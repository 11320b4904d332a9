#include "src/data/net/HTTPConnectivityTester.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/net/Http.h"
#include "src/common/ProductSettings.h"

namespace NuvUtils::Data {

struct HTTPConnectivityTester::Shared {
    // Held while the thread reports, so the test cannot go away half-way through a report.
    std::mutex mutex;
    bool abandoned = false;
    std::atomic<ConnectivityStatus> result{ConnectivityStatus::NOT_CHECKED};
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
};

HTTPConnectivityTester::HTTPConnectivityTester(std::string url, bool IsAuthorititive)
    : url(std::move(url)), IsAuthorititive_(IsAuthorititive), shared_(std::make_shared<Shared>()) {}

HTTPConnectivityTester::~HTTPConnectivityTester() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->abandoned = true;
    }
    shared_->cancel->store(true);
}

ConnectivityStatus HTTPConnectivityTester::Result() const {
    return shared_->result.load();
}

engine::Routine HTTPConnectivityTester::DoTest() {
    if (!started_) {
        started_ = true;
        // Detached: the thread holds what it needs, and the main thread never waits for it.
        std::thread(&HTTPConnectivityTester::RunTest, this, shared_, url,
                    ProductSettings::GetCount(MAX_BODY_SETTING, DEFAULT_MAX_BODY_BYTES))
            .detach();
    }
    co_await engine::NextFrame{};
}

void HTTPConnectivityTester::RunTest(HTTPConnectivityTester* test, std::shared_ptr<Shared> shared,
                                     std::string url, std::int64_t maxBodyBytes) {
    engine::HttpOptions options;
    options.timeoutSeconds = TIMEOUT / 1000.0;
    options.keepAlive = false;
    options.maxBodyBytes = maxBodyBytes;
    options.cancel = shared->cancel;
    engine::HttpResponse response = engine::Http::Get(url, options);

    std::lock_guard lock(shared->mutex);
    if (shared->abandoned) {
        return;
    }
    if (response.ok) {
        shared->result = ConnectivityStatus::CONNECTED;
    } else {
        engine::Debug::LogError("Test for " + url + " failed!");
        engine::Debug::LogException(std::runtime_error(response.error));
        shared->result = ConnectivityStatus::NOT_CONNECTED;
    }
    test->TestComplete_.invoke(*test);
}

}  // namespace NuvUtils::Data

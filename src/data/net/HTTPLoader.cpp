#include "src/data/net/HTTPLoader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/CertHandlerManager.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Data {
namespace {
struct LoaderSettings {
    bool forceNoCache = false;
};

LoaderSettings& settings() {
    return engine::StaticSlot<LoaderSettings>::get();
}

bool isWebAddress(const std::string& url) {
    auto startsWith = [&](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

int timeoutSeconds() {
    std::int64_t seconds =
        ProductSettings::GetCount(HTTPLoader::TIMEOUT_SETTING, HTTPLoader::DEFAULT_TIMEOUT_SECONDS);
    // 0 would mean no limit at all.
    return int(std::clamp<std::int64_t>(seconds, 1, 24 * 60 * 60));
}

bool failed(const engine::WebRequest& request) {
    auto result = request.result();
    return result == engine::WebRequest::Result::ConnectionError ||
           result == engine::WebRequest::Result::ProtocolError;
}
}  // namespace

HTTPLoader::HTTPResult::HTTPResult(std::string _content, std::string _error,
                                   std::optional<std::vector<std::uint8_t>> _bytes)
    : content(std::move(_content)), error(std::move(_error)), bytes(std::move(_bytes)) {}

bool HTTPLoader::forceNoCache() {
    return settings().forceNoCache;
}

void HTTPLoader::forceNoCache(bool value) {
    settings().forceNoCache = value;
}

HTTPLoader::HTTPLoader(std::string address) : url(std::move(address)) {
    if (forceNoCache()) {
        url += url.find('?') != std::string::npos ? "&r=" : "?r=";
        url += std::to_string(engine::Random::Range(1, 10000));
    }
}

HTTPLoader::HTTPLoader(std::string address, std::map<std::string, std::string> data)
    : HTTPLoader(std::move(address)) {
    formData = std::move(data);
}

HTTPLoader::~HTTPLoader() = default;

std::int64_t HTTPLoader::loadedBytes() const {
    return loader ? loader->downloadedBytes() : 0;
}

engine::Routine HTTPLoader::load() {
    std::weak_ptr<bool> alive = alive_;
    co_await engine::EndOfFrame{};
    if (alive.expired()) {
        co_return;
    }
    if (!isWebAddress(url)) {
        if (LoadComplete.count() > 0) {
            LoadComplete.invoke(
                *this, HTTPResult("", "Only http and https addresses can be loaded: " + url,
                                  std::nullopt));
        }
        co_return;
    }
    loader = std::make_unique<engine::WebRequest>(
        formData ? engine::WebRequest::Post(url, *formData) : engine::WebRequest::Get(url));
    loader->timeout = timeoutSeconds();
    loader->maxBodyBytes = ProductSettings::GetCount(MAX_BODY_SETTING, DEFAULT_MAX_BODY_BYTES);
    CertHandlerManager::ApplyCertHandler(*loader);
    co_await loader->SendWebRequest();
    co_await engine::Seconds{0.5f};
    if (alive.expired()) {
        co_return;
    }
    if (LoadComplete.count() == 0) {
        co_return;
    }
    // Requests made here always keep their body in memory, so the bytes are always there.
    if (failed(*loader)) {
        LoadComplete.invoke(*this, HTTPResult("", loader->error(), loader->data()));
    } else {
        LoadComplete.invoke(*this, HTTPResult(loader->text(), "", loader->data()));
    }
}

void HTTPLoader::dispatchEvent(const engine::WebRequest& _loader) {
    if (LoadComplete.count() == 0) {
        Common::Logging::NUVLogger::LogWarning(
            "HTTPLoeader will not dispatch event, no listeners!");
        return;
    }
    LoadComplete.invoke(*this, HTTPResult(_loader.text(), _loader.error(), _loader.data()));
}

}  // namespace NuvUtils::Data

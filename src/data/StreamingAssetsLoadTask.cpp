#include "src/data/StreamingAssetsLoadTask.h"

#include <cctype>
#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "src/data/IOUtility.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Data {
using Common::Logging::NUVLogger;

namespace {
// Tasks under way stay alive until they end, whether or not anyone still holds them. Ended
// tasks are let go at the start of the next frame: ending happens inside the request's own
// completion event, which the task must outlive.
struct Running {
    std::set<std::shared_ptr<StreamingAssetsLoadTask>> tasks;
    Running() {
        engine::FrameHooks::add(engine::FramePhase::BeginFrame, [this] {
            std::erase_if(tasks, [](const auto& task) { return task->isDone(); });
        });
    }
};
std::set<std::shared_ptr<StreamingAssetsLoadTask>>& running() {
    return engine::StaticSlot<Running>::get().tasks;
}

// A file URL for a local path: every byte but the unreserved ones and the separators is
// percent-encoded, so a folder with a space, '#' or '%' in its name still names the file.
std::string fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string extensionOf(const std::string& assetName) {
    return std::filesystem::path(assetName).extension().string();
}
}  // namespace

StreamingAssetsLoadTask::StreamingAssetsLoadTask() = default;
StreamingAssetsLoadTask::~StreamingAssetsLoadTask() = default;

const StreamingAssetsLoadResult& StreamingAssetsLoadTask::result() const {
    if (error_) {
        std::rethrow_exception(error_);
    }
    return result_;
}

std::shared_ptr<StreamingAssetsLoadTask> StreamingAssetsLoadTask::Start(
    const std::string& assetName) {
    auto task = std::make_shared<StreamingAssetsLoadTask>();
    task->assetName_ = assetName;
    try {
        auto path = IOUtility::GetTempFile(extensionOf(assetName));
        if (!path) {
            task->complete({});
            return task;
        }
        task->path_ = *path;
        // A file URL names an absolute path: a relative one would read as a host name.
        std::error_code ec;
        std::string file = std::filesystem::absolute(
                               engine::Application::streamingAssetsPath() + "/" + assetName, ec)
                               .string();
        std::string url = fileUrl(file);
        task->request_ = std::make_unique<engine::WebRequest>(engine::WebRequest::Get(url));
        task->request_->timeout = TIMEOUT_SECONDS;
        task->request_->downloadToFile(task->path_);
        auto operation = task->request_->SendWebRequest();
        running().insert(task);
        std::weak_ptr<StreamingAssetsLoadTask> weak = task;
        operation->completed.add([weak](engine::AsyncOperation&) {
            if (auto t = weak.lock()) {
                t->onFetched();
            }
        });
    } catch (...) {
        task->complete({}, std::current_exception());
    }
    return task;
}

void StreamingAssetsLoadTask::onFetched() {
    try {
        if (request_->result() == engine::WebRequest::Result::Success) {
            NUVLogger::Log("Extracted " + assetName_ + " to " + path_);
            complete({true, path_});
        } else {
            IOUtility::CleanTempFiles(true);
            complete({});
        }
    } catch (...) {
        complete({}, std::current_exception());
    }
}

void StreamingAssetsLoadTask::complete(StreamingAssetsLoadResult result, std::exception_ptr error) {
    result_ = std::move(result);
    error_ = error;
    finish();
}

}  // namespace NuvUtils::Data

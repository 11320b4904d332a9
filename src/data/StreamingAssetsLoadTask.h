#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "src/data/StreamingAssetsLoadResult.h"

namespace engine {
class WebRequest;
}

namespace NuvUtils::Data {

// The copy of a packaged content file into a temporary file, under way on the main thread
// between frames. Routines can `co_await` it; others poll isDone() or listen to `completed`.
class StreamingAssetsLoadTask : public engine::AsyncOperation {
  public:
    StreamingAssetsLoadTask();
    ~StreamingAssetsLoadTask() override;

    // The outcome, once done. Rethrows the error that failed the task, if one did.
    const StreamingAssetsLoadResult& result() const;
    // The error that failed the task, or null.
    std::exception_ptr error() const { return error_; }

    // Starts copying `assetName` from the streaming-assets folder (IOUtility uses this).
    static std::shared_ptr<StreamingAssetsLoadTask> Start(const std::string& assetName);

    // Time limit of the fetch in seconds.
    static constexpr int TIMEOUT_SECONDS = 10;

  private:
    void complete(StreamingAssetsLoadResult result, std::exception_ptr error = nullptr);
    void onFetched();

    std::string assetName_;
    std::string path_;
    std::unique_ptr<engine::WebRequest> request_;
    StreamingAssetsLoadResult result_;
    std::exception_ptr error_;
};

}  // namespace NuvUtils::Data

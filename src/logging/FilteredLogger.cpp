#include "src/logging/FilteredLogger.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace NuvUtils::Common::Logging {

FilteredLogger::FilteredLogger(Tags handledTags) : handledTags_(std::move(handledTags)) {
    if (handledTags_.empty()) {
        engine::Debug::LogError("You created a FilteredLogger that can handle no tags!");
    }
}

Tags FilteredLogger::HandledTags() const {
    std::lock_guard lock(mutex_);
    return handledTags_;
}

void FilteredLogger::HandledTags(Tags value) {
    std::lock_guard lock(mutex_);
    handledTags_ = std::move(value);
}

bool FilteredLogger::CanHandle(const Tags& tags, bool) {
    if (tags.empty()) {
        return false;
    }
    std::lock_guard lock(mutex_);
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) {
        return std::find(handledTags_.begin(), handledTags_.end(), tag) != handledTags_.end();
    });
}

}  // namespace NuvUtils::Common::Logging

#pragma once

#include <mutex>

#include "src/logging/AbstractLogger.h"

namespace NuvUtils::Common::Logging {

// Base of loggers that take only messages carrying one of their tags (the online logger).
// Untagged messages never reach them; tagged captures do.
class FilteredLogger : public AbstractLogger {
  public:
    // Stores the tags as given; with none it reports an error on the console and handles nothing.
    explicit FilteredLogger(Tags handledTags);

    // The tags this logger handles.
    Tags HandledTags() const;
    void HandledTags(Tags value);

    // True when one of the message's tags is handled (exact comparison).
    bool CanHandle(const Tags& tags, bool isCapture) override;

  private:
    mutable std::mutex mutex_;
    Tags handledTags_;
};

}  // namespace NuvUtils::Common::Logging

#pragma once

#include "src/logging/AbstractLogger.h"

namespace NuvUtils::Common::Logging {

// Base of loggers that take every message, captures included (the file logger).
class UnfilteredLogger : public AbstractLogger {
  public:
    bool CanHandle(const Tags&, bool) override { return true; }
};

}  // namespace NuvUtils::Common::Logging

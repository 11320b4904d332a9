#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace NuvUtils::Common::Logging {

// The exception of an exception log call: a reference to a caught exception, or none. Logging is
// synchronous, so the reference only has to live for the call.
class ExceptionRef {
  public:
    ExceptionRef() = default;
    ExceptionRef(std::nullptr_t) {}
    ExceptionRef(const std::exception& error) : error_(&error) {}

    explicit operator bool() const { return error_ != nullptr; }
    const std::exception* get() const { return error_; }
    const std::exception& operator*() const { return *error_; }
    const std::exception* operator->() const { return error_; }

    // The exception's full text form: its type and its message.
    std::string fullText() const;

  private:
    const std::exception* error_ = nullptr;
};

}  // namespace NuvUtils::Common::Logging

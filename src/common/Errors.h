#pragma once

#include <stdexcept>
#include <string>

namespace NuvUtils {

// A caller passed an argument the operation cannot accept.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    // Name of the offending argument, when known.
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

// The operation is not valid in the object's current state.
class InvalidOperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that should follow a format does not.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file or stream operation failed.
class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace NuvUtils

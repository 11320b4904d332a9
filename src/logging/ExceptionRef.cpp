/*
 * Renders an exception as text; a std::runtime_error holding "disk full" gives
 * "std::runtime_error: disk full".
 */
#include "src/logging/ExceptionRef.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace NuvUtils::Common::Logging {

std::string ExceptionRef::fullText() const {
    if (!error_) {
        return "null";
    }
    const char* mangled = typeid(*error_).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; if it fails, the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = (status == 0 && demangled) ? demangled.get() : mangled;
    return type + ": " + error_->what();
}

}  // namespace NuvUtils::Common::Logging

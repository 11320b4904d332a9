/*
 * Turns anything product code throws into one console entry: a message plus a text saying which
 * callback of which object failed. The catch in ExceptionBoundary::call hands the exception to
 * report, which builds both texts with message and describe and writes them through Debug. The
 * helpers above them supply readable type names. No state is kept between calls.
 */
#include "engine/core/ExceptionBoundary.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::string readableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, so std::free and not delete has to release it.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Type of the exception being handled; only inside a catch block.
std::string currentExceptionType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? readableName(*type) : std::string("unknown");
}
}  // namespace

std::string ExceptionBoundary::message(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it gets a fixed text first.
    if (!error) {
        return "unknown exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text ? std::string(text) : std::string("exception of type const char*");
    } catch (...) {
        return "exception of type " + currentExceptionType();
    }
}

std::string ExceptionBoundary::describe(const Object* context, std::string_view callback) {
    std::string where(callback);
    if (!context) {
        return where;
    }
    // The space goes in only after existing text: an empty callback gives "of Mover", not " of
    // Mover".
    auto join = [&where](const std::string& part) { where += where.empty() ? part : " " + part; };
    if (const auto* component = dynamic_cast<const Component*>(context)) {
        join("of " + readableName(typeid(*component)));
        if (component->hasGameObject()) {
            join("on " + component->gameObject().path());
        }
    } else if (const auto* object = dynamic_cast<const GameObject*>(context)) {
        join("on " + object->path());
    } else {
        join("of " + readableName(typeid(*context)));
    }
    return where;
}

void ExceptionBoundary::report(std::exception_ptr error, const Object* context,
                               std::string_view callback) noexcept {
    // Logging runs product code too (log listeners); nothing it throws may leave here.
    try {
        Debug::Write(LogType::Exception, message(error), describe(context, callback));
    } catch (...) {
        // stderr is written directly because another Debug call could run the same throwing
        // listener again.
        std::fputs("[exception] an exception was thrown while logging an exception\n", stderr);
    }
}

}  // namespace engine

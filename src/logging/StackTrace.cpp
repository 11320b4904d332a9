#include "src/logging/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

namespace NuvUtils::Common::Logging {
namespace {
constexpr int kMaxFrames = 128;
constexpr size_t kMaxCachedStacks = 4096;
constexpr size_t kMaxCachedFrames = 65536;

struct Frame {
    bool logging = false;
    std::string line;
};

struct CachedStack {
    std::vector<void*> addresses;
    std::string text;
};

struct ThreadCache {
    std::unordered_map<void*, Frame> frames;
    std::unordered_map<uint64_t, CachedStack> stacks;
};

ThreadCache& cache() {
    thread_local ThreadCache c;
    return c;
}

std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return (status == 0 && out) ? std::string(out.get()) : std::string(name);
}

std::string moduleName(const char* path) {
    if (!path || !*path) {
        return "??";
    }
    std::string_view p(path);
    size_t slash = p.rfind('/');
    return std::string(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

Frame symbolise(void* address) {
    Dl_info info{};
    void* entry = nullptr;
    Frame frame;
    if (dladdr1(address, &info, &entry, RTLD_DL_SYMENT) == 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "?? [%p]", address);
        frame.line = buffer;
        return frame;
    }
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    auto addr = reinterpret_cast<uintptr_t>(address);
    auto base = reinterpret_cast<uintptr_t>(info.dli_fbase);
    auto start = reinterpret_cast<uintptr_t>(info.dli_saddr);
    // dladdr names the nearest exported symbol below the address; it is ours only when the
    // address lies inside it.
    bool inside = info.dli_sname && symbol && addr >= start &&
                  (symbol->st_size == 0 || addr < start + symbol->st_size);
    std::string name = inside ? demangle(info.dli_sname) : std::string("??");
    frame.logging = inside && StackTrace::IsLoggingFrame(name);
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%zx)", static_cast<size_t>(addr - base));
    frame.line = name + " (" + moduleName(info.dli_fname) + offset;
    return frame;
}

const Frame& frameOf(ThreadCache& c, void* address) {
    auto it = c.frames.find(address);
    if (it != c.frames.end()) {
        return it->second;
    }
    if (c.frames.size() >= kMaxCachedFrames) {
        c.frames.clear();
    }
    return c.frames.emplace(address, symbolise(address)).first->second;
}

uint64_t hashOf(void* const* addresses, int count) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < count; ++i) {
        h ^= reinterpret_cast<uintptr_t>(addresses[i]);
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

std::string StackTrace::Current() {
    void* raw[kMaxFrames];
    int count = backtrace(raw, kMaxFrames);
    // Frame 0 is this function; the others are return addresses, which point just past the
    // call: step back one byte so the address lies inside the calling function.
    void* const* frames = raw + 1;
    count = count > 0 ? count - 1 : 0;
    for (int i = 0; i < count; ++i) {
        raw[i + 1] = static_cast<char*>(raw[i + 1]) - 1;
    }

    ThreadCache& c = cache();
    uint64_t key = hashOf(frames, count);
    auto found = c.stacks.find(key);
    if (found != c.stacks.end() && found->second.addresses.size() == static_cast<size_t>(count) &&
        std::equal(frames, frames + count, found->second.addresses.begin())) {
        return found->second.text;
    }

    std::string text;
    for (int i = 0; i < count; ++i) {
        const Frame& frame = frameOf(c, frames[i]);
        if (frame.logging) {
            continue;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += frame.line;
    }
    if (c.stacks.size() >= kMaxCachedStacks) {
        c.stacks.clear();
    }
    c.stacks[key] = CachedStack{std::vector<void*>(frames, frames + count), text};
    return text;
}

bool StackTrace::IsLoggingFrame(std::string_view name) {
    constexpr std::string_view scope = "NuvUtils::Common::Logging::";
    constexpr std::string_view anonymous = "(anonymous namespace)";
    // Isolate the function's qualified name: it ends at the parameter list and, for function
    // templates, starts after the return type. Template arguments and parameters do not count.
    size_t begin = 0;
    size_t end = name.size();
    int angle = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.substr(i).starts_with(anonymous)) {
            i += anonymous.size() - 1;
            continue;
        }
        char c = name[i];
        if (c == '<') {
            ++angle;
        } else if (c == '>') {
            angle = angle > 0 ? angle - 1 : 0;
        } else if (angle == 0 && c == ' ') {
            begin = i + 1;
        } else if (angle == 0 && c == '(') {
            end = i;
            break;
        }
    }
    std::string_view function = name.substr(begin, end - begin);
    if (function.starts_with(scope)) {
        return true;
    }
    // Standard wrappers (std::function invokers and the like) instantiated for logging code.
    return function.starts_with("std::") && function.find(scope) != std::string_view::npos;
}

}  // namespace NuvUtils::Common::Logging

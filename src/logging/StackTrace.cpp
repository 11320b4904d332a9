#include "src/logging/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unwind.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

namespace NuvUtils::Common::Logging {
namespace {
constexpr size_t kMaxFrames = 128;
constexpr size_t kMaxCachedFrames = 65536;
constexpr size_t kMaxCachedPlaces = 1024;
constexpr size_t kChainsPerPlace = 8;

struct Frame {
    bool logging = false;
    bool console = false;
    bool standard = false;  // a standard-library function (wrappers such as std::function)
    std::string line;
};

// One unwound stack: for each frame its instruction address (a return address beyond the
// first) and its canonical frame address, and the text it gave.
struct Chain {
    std::vector<uintptr_t> ips;
    std::vector<uintptr_t> cfas;
    std::string text;
};

struct ThreadCache {
    std::unordered_map<uintptr_t, Frame> frames;
    // Stacks seen before, by the frame address of the capture.
    std::unordered_map<uintptr_t, std::vector<Chain>> chains;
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

// The function's qualified name within a demangled name: it ends at the parameter list and, for
// function templates, starts after the return type. Template arguments and parameters do not
// count.
std::string_view qualifiedFunction(std::string_view name) {
    constexpr std::string_view anonymous = "(anonymous namespace)";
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
    return name.substr(begin, end - begin);
}

Frame symbolise(uintptr_t addr) {
    Dl_info info{};
    void* entry = nullptr;
    Frame frame;
    if (dladdr1(reinterpret_cast<void*>(addr), &info, &entry, RTLD_DL_SYMENT) == 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "?? [0x%zx]", static_cast<size_t>(addr));
        frame.line = buffer;
        return frame;
    }
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    auto base = reinterpret_cast<uintptr_t>(info.dli_fbase);
    auto start = reinterpret_cast<uintptr_t>(info.dli_saddr);
    // dladdr names the nearest exported symbol below the address; it is ours only when the
    // address lies inside it.
    bool inside = info.dli_sname && symbol && addr >= start &&
                  (symbol->st_size == 0 || addr < start + symbol->st_size);
    std::string name = inside ? demangle(info.dli_sname) : std::string("??");
    frame.logging = inside && StackTrace::IsLoggingFrame(name);
    frame.console = inside && StackTrace::IsConsoleFrame(name);
    frame.standard = inside && qualifiedFunction(name).starts_with("std::");
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%zx)", static_cast<size_t>(addr - base));
    frame.line = name + " (" + moduleName(info.dli_fname) + offset;
    return frame;
}

const Frame& frameOf(ThreadCache& c, uintptr_t address) {
    auto it = c.frames.find(address);
    if (it != c.frames.end()) {
        return it->second;
    }
    if (c.frames.size() >= kMaxCachedFrames) {
        c.frames.clear();
    }
    return c.frames.emplace(address, symbolise(address)).first->second;
}

_Unwind_Reason_Code collect(_Unwind_Context* context, void* data) {
    auto& chain = *static_cast<Chain*>(data);
    if (chain.ips.size() >= kMaxFrames) {
        return _URC_END_OF_STACK;
    }
    uintptr_t ip = _Unwind_GetIP(context);
    if (ip == 0) {
        return _URC_END_OF_STACK;
    }
    chain.ips.push_back(ip);
    chain.cfas.push_back(_Unwind_GetCFA(context));
    return _URC_NO_REASON;
}

// Entry 0 is the unwinder's own frame, whose instruction address lies in the capture; entry k
// after it holds the return address into frame k and the canonical frame address of the frame
// that returns there, just above the slot that holds that return address (x86-64). A chain
// whose every return-address slot still holds the same value, read from a capture at the same
// frame address, is the same chain: each CFA follows from the one below it and the instruction
// address. The slots lie between the capture's frame and the top of this thread's stack, so
// they can always be read.
bool slotsHold(const Chain& chain) {
#if !defined(__x86_64__)
    return false;  // elsewhere the return-address slots lie elsewhere: always unwind
#endif
    for (size_t k = 1; k < chain.ips.size(); ++k) {
        if (*reinterpret_cast<const uintptr_t*>(chain.cfas[k] - sizeof(uintptr_t)) !=
            chain.ips[k]) {
            return false;
        }
    }
    return true;
}

std::string textOf(ThreadCache& c, const Chain& chain) {
    std::string text;
    // Entry 0 lies in the capture itself. Return addresses point just past the call: one byte
    // back lies inside the calling function.
    // A captured message's stack begins with the logging code, then the console that passed it
    // on (with standard wrappers between them): the caller starts after the console's last frame
    // in that run.
    size_t first = 1;
    for (size_t k = 1; k < chain.ips.size(); ++k) {
        const Frame& frame = frameOf(c, chain.ips[k] - 1);
        if (frame.console) {
            first = k + 1;
        } else if (!frame.logging && !frame.standard) {
            break;
        }
    }
    for (size_t k = first; k < chain.ips.size(); ++k) {
        const Frame& frame = frameOf(c, chain.ips[k] - 1);
        if (frame.logging) {
            continue;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += frame.line;
    }
    return text;
}

// Unwinding through the call-frame information costs a few hundred nanoseconds a frame; a stack
// met before is recognised from its return-address slots instead and its text reused. Inlined
// into each capturing function, so that the capture's frame is the one that calls it.
__attribute__((always_inline)) inline const std::string& captureText(uintptr_t place,
                                                                     std::string& uncached) {
    ThreadCache& c = cache();
    auto known = c.chains.find(place);
    if (known != c.chains.end()) {
        for (const Chain& chain : known->second) {
            if (slotsHold(chain)) {
                return chain.text;
            }
        }
    }

    Chain chain;
    chain.ips.reserve(32);
    chain.cfas.reserve(32);
    _Unwind_Backtrace(&collect, &chain);
    chain.text = textOf(c, chain);
    bool cacheable = chain.ips.size() < kMaxFrames && slotsHold(chain);
    if (!cacheable) {
        uncached = std::move(chain.text);
        return uncached;
    }
    if (c.chains.size() >= kMaxCachedPlaces && known == c.chains.end()) {
        c.chains.clear();
    }
    auto& candidates = c.chains[place];
    if (candidates.size() >= kChainsPerPlace) {
        candidates.erase(candidates.begin());
    }
    candidates.push_back(std::move(chain));
    return candidates.back().text;
}
}  // namespace

__attribute__((noinline)) std::string StackTrace::Current() {
    std::string uncached;
    const std::string& text =
        captureText(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)), uncached);
    return &text == &uncached ? std::move(uncached) : text;
}

__attribute__((noinline)) void StackTrace::AppendCurrent(std::string& out) {
    std::string uncached;
    out += captureText(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)), uncached);
}

bool StackTrace::IsLoggingFrame(std::string_view name) {
    constexpr std::string_view scope = "NuvUtils::Common::Logging::";
    std::string_view function = qualifiedFunction(name);
    if (function.starts_with(scope)) {
        return true;
    }
    // Standard wrappers (std::function invokers and the like) instantiated for logging code.
    return function.starts_with("std::") && function.find(scope) != std::string_view::npos;
}

bool StackTrace::IsConsoleFrame(std::string_view name) {
    std::string_view function = qualifiedFunction(name);
    return function.starts_with("engine::Debug::") || function.starts_with("engine::LogStream::");
}

}  // namespace NuvUtils::Common::Logging

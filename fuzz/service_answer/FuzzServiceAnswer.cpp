// Feeds arbitrary text to the reader of the publisher's service answers (the envelope with a
// version payload) and to the version reader. An answer is read or refused with an exception
// the client turns into an error; a version read back from its own text is the same version.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "src/data/net/APIResponse.h"
#include "src/data/net/ServerVersion.h"
#include "src/data/net/Version.h"

namespace {
using namespace NuvUtils::Data;

void checkVersion(const std::string& text) {
    if (auto version = Version::Parse(text)) {
        auto again = Version::Parse(version->ToString());
        if (!again || *again != *version) {
            std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    checkVersion(text);
    try {
        auto answer = DecodeAPIResponse<ServerVersion>(text);
        if (answer.Data) {
            (void)answer.Data->IsValid();
            (void)ServerVersionConverter::Write(*answer.Data).dump();
        }
    } catch (const std::exception&) {
    }
    return 0;
}

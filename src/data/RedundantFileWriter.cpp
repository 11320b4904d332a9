#include "src/data/RedundantFileWriter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Data {
using Common::Logging::NUVLogger;

namespace {
struct Slot {
    engine::Ref<RedundantFileWriter> instance;
};
engine::Ref<RedundantFileWriter>& instance() {
    return engine::StaticSlot<Slot>::get().instance;
}
}  // namespace

RedundantFileWriter::RedundantFileWriter()
    : fileAccess{[](const std::string& path, const std::string& text) {
                     return engine::WriteFileAtomically(path, text);
                 },
                 [](const std::string& path, std::string& text) {
                     return engine::ReadWholeFile(path, text);
                 }} {}

RedundantFileWriter* RedundantFileWriter::getInstance() {
    auto& ref = instance();
    if (!ref) {
        auto& writer =
            engine::GameObject::Create("REDUNDANT_FILE_WRITER").AddComponent<RedundantFileWriter>();
        ref = engine::Ref<RedundantFileWriter>(&writer);
    }
    return ref.get();
}

void RedundantFileWriter::Awake() {
    instance() = engine::Ref<RedundantFileWriter>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void RedundantFileWriter::WriteFile(const std::string& path, const std::string& contents,
                                    bool testJSON, bool encrypted, int retryCount) {
    for (const auto& pending : writes) {
        if (pending.path == path) {
            StopCoroutine(pending.delay);
        }
    }
    std::erase_if(writes, [&](const DelayedWriteReference& w) { return w.path == path; });

    std::string stored;
    bool written = false;
    try {
        stored = encrypted ? crypto_.Encrypt(contents) : contents;
        written = fileAccess.write(path, stored);
    } catch (const std::exception&) {
        written = false;
    }
    bool ok = proved(path, stored, testJSON, encrypted) && written;
    if (ok) {
        return;
    }
    if (retryCount <= MAX_RETRY_COUNT) {
        NUVLogger::LogWarning("Write to: " + path +
                              " failed temporaraly, will retry next frame.(retry count: " +
                              std::to_string(retryCount) + ")");
        engine::Coroutine retry =
            StartCoroutine(retryAtEndOfFrame(path, contents, testJSON, encrypted, retryCount + 1));
        writes.push_back({retry, path});
    } else {
        NUVLogger::LogError("Write to: " + path + " failed permenantly!");
    }
}

bool RedundantFileWriter::proved(const std::string& path, const std::string& stored, bool testJSON,
                                 bool encrypted) {
    std::string readBack;
    try {
        if (!fileAccess.read(path, readBack) || readBack != stored) {
            return false;
        }
        if (!testJSON) {
            return true;
        }
        return nlohmann::json::accept(encrypted ? crypto_.Decrypt(readBack) : readBack);
    } catch (const std::exception&) {
        return false;
    }
}

engine::Routine RedundantFileWriter::retryAtEndOfFrame(std::string path, std::string contents,
                                                       bool testJSON, bool encrypted,
                                                       int retryCount) {
    co_await engine::EndOfFrame{};
    WriteFile(path, contents, testJSON, encrypted, retryCount);
}

}  // namespace NuvUtils::Data

/*
 * Stores small text values as one Base64 file per key. SetKey, GetKey and Exists all run the name
 * through normalise and then check before a path is built from it, and that order keeps separators
 * and dots out of the path. An invalid name throws, whereas a file that cannot be written or read
 * is only logged.
 */
#include "src/data/AndroidSecondaryStorage.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "src/common/Errors.h"
#include "src/data/Base64.h"

namespace NuvUtils::Data {
namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string pathOf(const std::string& key) {
    return AndroidSecondaryStorage::GetStoragePath() + "/" + key;
}
}  // namespace

std::string AndroidSecondaryStorage::GetStoragePath() {
    return engine::Application::persistentDataPath();
}

bool AndroidSecondaryStorage::IsAlphanumeric(const std::string& input) {
    if (input.empty()) {
        return false;
    }
    for (char c : input) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Trims every kind of blank at both ends but replaces only inner spaces: " my key " becomes
// "my_key", while a tab between the words stays and is refused by check. Names that differ only in
// this way, such as "my key" and "my_key", share one file.
std::string AndroidSecondaryStorage::normalise(const std::string& name) {
    size_t begin = 0;
    size_t end = name.size();
    while (begin < end && isSpace(name[begin])) {
        ++begin;
    }
    while (end > begin && isSpace(name[end - 1])) {
        --end;
    }
    std::string key = name.substr(begin, end - begin);
    for (char& c : key) {
        if (c == ' ') {
            c = '_';
        }
    }
    return key;
}

void AndroidSecondaryStorage::check(const std::string& key, const std::string& shown) {
    // A name made up of blanks only is empty after trimming, and IsAlphanumeric refuses that too;
    // otherwise the path would be the folder itself.
    if (!IsAlphanumeric(key)) {
        throw FormatError("The key name '" + shown +
                          "' contains non-alphanumeric characters. It must only contain A-Z, "
                          "a-z, 0-9.");
    }
}

void AndroidSecondaryStorage::SetKey(const std::string& name, const std::string& value) {
    std::string key = normalise(name);
    check(key, key);
    std::string path = pathOf(key);
    std::string error;
    if (!engine::WriteFileAtomically(path, Base64::Encode(value), &error)) {
        engine::Debug::LogError("Failed to write file " + path + ": " + error);
    }
}

std::string AndroidSecondaryStorage::GetKey(const std::string& name,
                                            const std::string& defaultValue) {
    std::string key = normalise(name);
    check(key, key);
    std::string path = pathOf(key);
    std::error_code ec;
    // A key without a file is an ordinary case and gives the default without a log entry.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return defaultValue;
    }
    std::ifstream in(path, std::ios::binary);
    std::string content;
    if (in) {
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // This catches a file that could not be opened, which sets the fail state without end-of-file.
    if (!in && !in.eof()) {
        engine::Debug::LogError("Failed to read file " + path + ": " + std::strerror(errno));
        return defaultValue;
    }
    try {
        // An existing but empty file decodes to empty text, which is returned in place of the
        // default.
        return Base64::Decode(content);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Failed to decode Base64 content from " + path + ": " + e.what());
        return defaultValue;
    }
}

bool AndroidSecondaryStorage::Exists(const std::string& name) {
    std::string key = normalise(name);
    // The error quotes the name as the caller passed it, while SetKey and GetKey quote the
    // normalised key.
    check(key, name);
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(key), ec);
}

}  // namespace NuvUtils::Data

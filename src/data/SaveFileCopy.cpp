/*
 * Reads a stored copy under a size limit and turns it back into document text. What ReadStoredFile
 * returns is still in stored form; Decode is a separate step that works with the caller's ICrypto
 * and takes a successful SaveDocument parse as the sign that decryption gave the real text. No
 * state is kept between calls.
 */
#include "src/data/SaveFileCopy.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/AtomicFile.h"
#include "src/common/Errors.h"
#include "src/data/SaveDocument.h"

namespace NuvUtils::Data {

std::string SaveFileCopy::ReadStoredFile(const std::string& path) {
    engine::RemoveStaleTemporaries(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw IOError("Could not read " + path);
    }
    // Read in pieces and stop one byte past the limit: an oversized copy is never read whole.
    std::string stored;
    char piece[16384];
    // A file of exactly 1048576 bytes fills 64 pieces and goes round once more, so that CheckSize
    // can tell it from a longer one.
    while (stored.size() <= MAX_COPY_SIZE && in) {
        in.read(piece, sizeof piece);
        stored.append(piece, static_cast<size_t>(in.gcount()));
    }
    // Reaching the end of the file also stops the stream, so only bad() marks a real read error.
    if (in.bad()) {
        throw IOError("Could not read " + path);
    }
    CheckSize(stored, path);
    return stored;
}

void SaveFileCopy::CheckSize(const std::string& stored, const std::string& where) {
    if (stored.size() > MAX_COPY_SIZE) {
        throw IOError("The copy in " + where + " is larger than " + std::to_string(MAX_COPY_SIZE) +
                      " bytes");
    }
}

std::optional<std::chrono::file_clock::time_point> SaveFileCopy::WriteTimeOf(
    const std::string& path) {
    std::error_code ec;
    auto time = std::filesystem::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return time;
}

bool SaveFileCopy::TryVerify(const std::string& contents) {
    return SaveDocument::Parse(contents).has_value();
}

std::string SaveFileCopy::Decode(ICrypto& crypto, const std::string& stored, bool encrypted,
                                 const std::string& parseError) {
    if (!encrypted) {
        return stored;
    }
    std::string once = crypto.Decrypt(stored);
    if (TryVerify(once)) {
        return once;
    }
    std::string twice = crypto.Decrypt(once);
    if (TryVerify(twice)) {
        return twice;
    }
    throw std::runtime_error(parseError);
}

}  // namespace NuvUtils::Data

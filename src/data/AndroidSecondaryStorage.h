#pragma once

#include <string>

namespace NuvUtils::Data {

// A file-per-key store beside the preference store, for values that must survive a reset of
// the preferences: each key is a file in the persistent data folder holding the value as
// Base64 of its UTF-8 bytes. Keys are trimmed, blanks become "_", and only A-Z, a-z, 0-9, "_"
// and "-" are accepted, so a key can never name a path outside the folder.
class AndroidSecondaryStorage {
  public:
    // The persistent data folder.
    static std::string GetStoragePath();
    // Stores `value` under `name`, replacing the key's file atomically. A failed write is logged.
    static void SetKey(const std::string& name, const std::string& value);
    // The value under `name`, or `defaultValue` when the key has no file or it cannot be read.
    static std::string GetKey(const std::string& name, const std::string& defaultValue);
    // Whether `name` has a file.
    static bool Exists(const std::string& name);
    // Whether `input` is a valid key: letters A-Z and a-z, digits, "_" and "-", at least one.
    static bool IsAlphanumeric(const std::string& input);

  private:
    static std::string normalise(const std::string& name);
    // Refuses an invalid normalised key, naming it as `shown` in the error.
    static void check(const std::string& key, const std::string& shown);
};

}  // namespace NuvUtils::Data

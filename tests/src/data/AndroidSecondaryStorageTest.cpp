/*
 * Checks a key-value store that keeps a value as a Base64 text file, named after its key, in the
 * data folder. The tests call the static methods and then look at the folder through the fixture's
 * read and write helpers, so both the returned values and the form on disk are pinned. A key that
 * fails validation must raise before the disk changes, while undecodable content and a failed
 * write are logged and the call returns normally.
 */
#include "src/data/AndroidSecondaryStorage.h"

#include <gtest/gtest.h>

#include "src/common/Errors.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using NuvUtils::FormatError;
using NuvUtils::Data::AndroidSecondaryStorage;

class AndroidSecondaryStorageTest : public DataFixture {
  protected:
    // Turns a FormatError into its text, so one comparison proves both that it was raised and what
    // it says. Another exception type passes through and fails the test.
    static std::string formatErrorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const FormatError& e) {
            return e.what();
        }
        return "no error";
    }
    // Counts folders as well as files, and does not descend into subfolders.
    size_t filesInData() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dataDir())) {
            n++;
        }
        return n;
    }
};

TEST_F(AndroidSecondaryStorageTest, KeyIsTrimmedWithBlanksAsUnderscoresAndValueIsBase64) {
    // The outer blanks are trimmed and the inner one becomes an underscore, which gives the file
    // name my_key.
    AndroidSecondaryStorage::SetKey(" my key ", "abc");
    EXPECT_EQ(read(dataDir() + "/my_key"), "YWJj");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("my key", "default"), "abc");
    EXPECT_TRUE(AndroidSecondaryStorage::Exists("my_key"));
    EXPECT_EQ(AndroidSecondaryStorage::GetStoragePath(), dataDir());

    // The normalised spelling reaches the same file, so this overwrites "abc".
    AndroidSecondaryStorage::SetKey("my_key", "Ünïcödé\n");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey(" my key", ""), "Ünïcödé\n");
}

TEST_F(AndroidSecondaryStorageTest, MissingKeyGivesTheDefault) {
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("absent", "fallback"), "fallback");
    EXPECT_FALSE(AndroidSecondaryStorage::Exists("absent"));
}

TEST_F(AndroidSecondaryStorageTest, InvalidKeysAreRefusedBeforeAnyFileIsTouched) {
    // Lies in the parent folder, so it does not disturb the count of zero expected at the end.
    write(dataDir() + "/../outside", "untouched");
    for (const std::string key : {"../x", "a.b", "a/b", "", "   ", "ключ", "a\tb", "~"}) {
        // Three blanks are trimmed to nothing, so the message quotes an empty name. The other keys
        // have no outer blanks and are quoted as given.
        std::string normalised = key == "   " ? "" : key;
        EXPECT_EQ(formatErrorOf([&] { AndroidSecondaryStorage::SetKey(key, "v"); }),
                  "The key name '" + normalised +
                      "' contains non-alphanumeric characters. It must only contain A-Z, a-z, "
                      "0-9.")
            << key;
        EXPECT_THROW(AndroidSecondaryStorage::GetKey(key, "d"), FormatError) << key;
        EXPECT_THROW(AndroidSecondaryStorage::Exists(key), FormatError) << key;
    }
    EXPECT_EQ(filesInData(), 0u);
    EXPECT_EQ(read(dataDir() + "/../outside"), "untouched");
}

TEST_F(AndroidSecondaryStorageTest, ErrorsNameTheNormalisedKeyExceptExistsWhichNamesTheGivenOne) {
    EXPECT_EQ(formatErrorOf([] { AndroidSecondaryStorage::GetKey(" a.b c ", ""); }),
              "The key name 'a.b_c' contains non-alphanumeric characters. It must only contain "
              "A-Z, a-z, 0-9.");
    EXPECT_EQ(formatErrorOf([] { AndroidSecondaryStorage::Exists(" a.b c "); }),
              "The key name ' a.b c ' contains non-alphanumeric characters. It must only contain "
              "A-Z, a-z, 0-9.");
}

TEST_F(AndroidSecondaryStorageTest, ContentThatIsNotBase64IsLoggedAndGivesTheDefault) {
    // The exclamation mark is outside the Base64 alphabet, so decoding fails although the file
    // itself can be read.
    write(dataDir() + "/broken", "not base64!");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("broken", "fallback"), "fallback");
    EXPECT_EQ(
        logs().countContaining("Failed to decode Base64 content from " + dataDir() + "/broken: "),
        1);
}

TEST_F(AndroidSecondaryStorageTest, AFailedWriteIsLoggedAndReturns) {
    fs::create_directories(dataDir() + "/taken/inner");  // a folder where the file should go
    AndroidSecondaryStorage::SetKey("taken", "v");
    EXPECT_EQ(logs().countContaining("Failed to write file " + dataDir() + "/taken: "), 1);
    EXPECT_TRUE(fs::is_directory(dataDir() + "/taken"));
}

}  // namespace
}  // namespace data_test

/*
 * Pins the save-file cipher and its Base64 codec against fixed texts, round trips and malformed
 * input. Crypto is built with an explicit key, or without one, in which case it takes the key from
 * the product settings that the fixture writes into the content folder. Encrypted text travels as
 * Base64, so decryption can fail while decoding the text or later, when the bytes do not form
 * whole blocks or the key differs.
 */
#include "src/data/Crypto.h"

#include <gtest/gtest.h>

#include "src/common/Errors.h"
#include "src/common/ProductSettings.h"
#include "src/data/Base64.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using NuvUtils::ArgumentError;
using NuvUtils::FormatError;
using NuvUtils::Data::Base64;
using NuvUtils::Data::Crypto;

class CryptoTest : public DataFixture {};

// Reference values from `openssl enc -des-cbc -K <key hex> -iv <key hex> -base64`.
TEST_F(CryptoTest, MatchesDesCbcWithTheKeyAsVectorAndReadsTheKeyFromTheProductSettings) {
    Crypto crypto;
    // Nine characters are padded to two blocks of 8 bytes, and those 16 bytes make 24 Base64
    // characters. "abc" fits one block and makes 12.
    EXPECT_EQ(crypto.Encrypt("{\"A\":\"1\"}"), "YWMbSIRJLgqagjU0oUBwqg==");
    EXPECT_EQ(crypto.Encrypt("abc"), "o2JGD8CQhfo=");
    EXPECT_EQ(crypto.Decrypt("YWMbSIRJLgqagjU0oUBwqg=="), "{\"A\":\"1\"}");
}

TEST_F(CryptoTest, RoundTripsUtf8AndSkipsALeadingByteOrderMark) {
    Crypto crypto(kKey);
    std::string text = "Setări \"ă\" \x01 \xF0\x9F\x98\x80";
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt(text)), text);
    // The three bytes of the mark go in but do not come back, so this text does not return byte
    // for byte.
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt("\xEF\xBB\xBF{}")), "{}");
}

TEST_F(CryptoTest, EmptyInputIsAnArgumentErrorAndMalformedInputIsAnError) {
    Crypto crypto(kKey);
    try {
        crypto.Encrypt("");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The string which needs to be encrypted can not be null.");
    }
    try {
        crypto.Decrypt("");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The string which needs to be decrypted can not be null.");
    }
    EXPECT_THROW(crypto.Decrypt("not base64!"), FormatError);
    // Valid Base64, but it decodes to 3 bytes where the cipher needs a multiple of 8.
    EXPECT_THROW(crypto.Decrypt("YWJj"), std::runtime_error) << "not a whole block";
    EXPECT_THROW(Crypto("otherkey").Decrypt("YWMbSIRJLgqagjU0oUBwqg=="), std::runtime_error);
}

TEST_F(CryptoTest, TheSampleProductShipsAUsableKey) {
    const char* source = std::getenv("NUV_SOURCE_DIR");
    // Replaces the fixture's temporary content folder with the one in the source tree. Without the
    // environment variable the test must run from the source root.
    engine::Application::setContentPath(std::string(source ? source : ".") + "/content");
    auto key = NuvUtils::ProductSettings::GetString(Crypto::KEY_SETTING);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->size(), 8u);
    Crypto crypto;
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt("{}")), "{}");
    // A rejected key is logged with its setting name, so no such line means the shipped key was
    // accepted.
    EXPECT_EQ(logs().countContaining("saveFileKey"), 0);
}

TEST_F(CryptoTest, AMissingOrMalformedKeySettingIsReportedAndEveryUseFails) {
    for (std::optional<std::string> key :
         {std::optional<std::string>(), std::optional<std::string>("short"),
          std::optional<std::string>("ăăăăăăăă")}) {
        // An empty optional stands for a missing setting. The last case has 8 characters but 16
        // bytes in UTF-8, so it fails the ASCII rule.
        NuvUtils::ProductSettings::Override(Crypto::KEY_SETTING, key);
        logs().clear();
        // Construction logs the bad key without raising; the error comes with each later call.
        Crypto crypto;
        EXPECT_EQ(logs().count(LogType::Error,
                               "The save-file key (product setting saveFileKey) must be 8 ASCII "
                               "characters."),
                  1);
        EXPECT_THROW(crypto.Encrypt("x"), NuvUtils::InvalidOperationError);
        EXPECT_THROW(crypto.Decrypt("o2JGD8CQhfo="), NuvUtils::InvalidOperationError);
    }
}

struct Base64Case {
    std::string bytes;
    std::string text;
};

class Base64RoundTrip : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64RoundTrip, EncodesWithPaddingAndDecodesBack) {
    EXPECT_EQ(Base64::Encode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Base64::Decode(GetParam().text), GetParam().bytes);
}

// One leftover byte encodes with two padding signs and two leftover bytes with one. The explicit
// length of 2 keeps the zero byte, which would otherwise end the literal.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64RoundTrip,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{std::string("\0\xff", 2), "AP8="},
                                           Base64Case{"abc", "YWJj"}));

TEST(Base64, SkipsWhiteSpaceAndRefusesMalformedText) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg==\n"), "foob");
    // Among these, "Zm9" lacks its padding, "Zm=v" has padding inside a group and "Zg==Zg==" goes
    // on after the padding.
    for (const char* bad : {"Zg=", "Z===", "====", "Zg==Zg==", "Z!==", "Zm9", "Zm=v"}) {
        EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
    }
}

}  // namespace
}  // namespace data_test

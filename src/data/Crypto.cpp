/*
 * Encrypts save text with DES-CBC and wraps the result in Base64; decryption takes the same steps
 * backwards. Both constructors pass their key text to useKey, which fills the key bytes or leaves
 * them unset, and Encrypt and Decrypt refuse to work while they are unset. Both directions go
 * through run, which throws when OpenSSL reports a failure.
 */
#include "src/data/Crypto.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "src/common/Errors.h"
#include "src/common/ProductSettings.h"
#include "src/data/Base64.h"

namespace NuvUtils::Data {
namespace {
constexpr const char* kBadKey =
    "The save-file key (product setting saveFileKey) must be 8 ASCII characters.";

// DES lives in OpenSSL's legacy provider; loading it alone would hide the default algorithms
// from the rest of the process, so both are loaded, once.
const EVP_CIPHER* desCbc() {
    // The static initialiser runs once, even with several threads. A failed fetch is remembered as
    // well, so later calls throw without trying again.
    static const EVP_CIPHER* cipher = [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        return EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    }();
    if (!cipher) {
        throw std::runtime_error("DES-CBC is not available (OpenSSL legacy provider missing)");
    }
    return cipher;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key is passed twice because it also serves as the initialisation vector. Changing either use
// would make existing encrypted saves unreadable.
std::string run(const std::array<unsigned char, 8>& key, const std::string& input, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), desCbc(), nullptr, key.data(), key.data(),
                                  encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("Cannot set up the save-file cipher");
    }
    // Padding adds 1 to 8 bytes: 5 bytes of input become 8, and 8 become 16. The spare 16 leave
    // room for that, and the final resize cuts the buffer to the bytes written.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int total = 0;
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), buffer, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        throw std::runtime_error("Cannot run the save-file cipher");
    }
    total = written;
    // The last block is held back until this call. When decrypting, its padding is checked here,
    // so a wrong key or damaged data usually shows up at this point and not in the update.
    if (EVP_CipherFinal_ex(ctx.get(), buffer + total, &written) != 1) {
        throw std::runtime_error("Padding is invalid and cannot be removed.");
    }
    total += written;
    out.resize(static_cast<size_t>(total));
    return out;
}
}  // namespace

Crypto::Crypto() {
    useKey(ProductSettings::GetString(KEY_SETTING));
    // Only this constructor logs a bad key; with the other one it first shows when Encrypt or
    // Decrypt throws.
    if (!bytes) {
        engine::Debug::LogError(kBadKey);
    }
}

Crypto::Crypto(const std::string& keyText) {
    useKey(keyText);
}

void Crypto::useKey(const std::optional<std::string>& keyText) {
    // The size counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts
    // twice.
    if (!keyText || keyText->size() != 8) {
        return;
    }
    std::array<unsigned char, 8> key{};
    for (size_t i = 0; i < 8; ++i) {
        auto c = static_cast<unsigned char>((*keyText)[i]);
        if (c > 0x7F) {
            return;
        }
        key[i] = c;
    }
    // Assigned only after all eight bytes have passed, so a rejected text never leaves a partial
    // key.
    bytes = key;
}

std::string Crypto::Encrypt(const std::string& originalString) {
    if (originalString.empty()) {
        throw ArgumentError("The string which needs to be encrypted can not be null.",
                            "originalString");
    }
    if (!bytes) {
        throw InvalidOperationError(kBadKey);
    }
    return Base64::Encode(run(*bytes, originalString, true));
}

std::string Crypto::Decrypt(const std::string& cryptedString) {
    if (cryptedString.empty()) {
        throw ArgumentError("The string which needs to be decrypted can not be null.",
                            "cryptedString");
    }
    if (!bytes) {
        throw InvalidOperationError(kBadKey);
    }
    std::string plain = run(*bytes, Base64::Decode(cryptedString), false);
    // These three bytes are the UTF-8 byte-order mark, which would otherwise stand before the
    // document's first character.
    if (plain.starts_with("\xEF\xBB\xBF")) {
        plain.erase(0, 3);
    }
    return plain;
}

}  // namespace NuvUtils::Data

/*
 * Builds a P-256 key and a matching self-signed certificate with OpenSSL, writes both as PEM files
 * into the object's temporary folder and keeps the DER encoding in memory. The OpenSSL objects are
 * held by owning pointers, so a step that fails through Require() throws without leaking them.
 */
#include "tests/engine/net/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace nettest {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

void AddExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject here, as it signs itself. The "hash" key
    // identifier is computed from the subject's public key, so the key has to be set before
    // extensions are added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
    // X509_add_ext stores a copy, so the pointer still frees its own extension; -1 appends it at
    // the end.
    Require(ext && X509_add_ext(cert, ext.get(), -1) == 1, "extension");
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::unique_ptr<std::FILE, FileCloser> OpenForWriting(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    Require(f != nullptr, "cannot write file");
    return f;
}

}  // namespace

TestCertificate::TestCertificate(const std::string& subjectAltName) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    CertPtr cert(X509_new());
    Require(cert != nullptr, "certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starting an hour in the past tolerates small clock differences; the end lies 24 hours ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("nuv test server"), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), name);
    // Marked as a CA so that a client can be given this same certificate as its trust root.
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, subjectAltName);
    // Signing comes last because the signature covers all the fields set above.
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signature");

    {
        auto f = OpenForWriting(folder_.path() / "cert.pem");
        Require(PEM_write_X509(f.get(), cert.get()) == 1, "writing the certificate");
    }
    {
        auto f = OpenForWriting(folder_.path() / "key.pem");
        Require(
            PEM_write_PrivateKey(f.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "writing the key");
    }
    // The first call only measures. The second writes and moves its pointer past the end, so it
    // gets a copy of the pointer rather than the buffer's own.
    int length = i2d_X509(cert.get(), nullptr);
    Require(length > 0, "encoding");
    der_.resize(size_t(length));
    unsigned char* out = der_.data();
    i2d_X509(cert.get(), &out);
}

}  // namespace nettest

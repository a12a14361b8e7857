/*
 * Makes a P-256 key and an X.509 certificate signed with that same key, and leaves both as PEM
 * files whose paths the object keeps. The constructor fills in names and public key first, then
 * the extensions, and signs last, because the signature covers all of it. A step that fails in
 * check throws, so a constructed object has both files written.
 */
#include "webhooks/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace pp::test {

namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// The certificate is both issuer and subject in the context, as it signs itself. X509_add_ext
// stores a copy, so the extension is freed here.
void addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

void writePem(const std::string& path, const std::function<int(FILE*)>& write) {
    FILE* f = std::fopen(path.c_str(), "wb");
    check(f != nullptr, "file");
    const int ok = write(f);
    // Closed before the result is checked, so a failed write does not leave the file open.
    std::fclose(f);
    check(ok == 1, "PEM");
}

}  // namespace

TestCertificate::TestCertificate(const std::string& subjectAltName) {
    check(dir_.isValid(), "temporary folder");
    certFile_ = dir_.filePath(QStringLiteral("cert.pem")).toStdString();
    keyFile_ = dir_.filePath(QStringLiteral("key.pem")).toStdString();

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr, "key");
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    X509* c = cert.get();
    // Versions count from zero: 2 is X.509 v3, the one that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    // Starting an hour in the past tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    X509_set_pubkey(c, key.get());
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("receptor de teste"),
                               -1, -1, 0);
    X509_set_issuer_name(c, name);
    // CA:TRUE lets a client load this certificate as its own authority.
    addExtension(c, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Computed from the public key, which therefore must be set by now.
    addExtension(c, NID_subject_key_identifier, "hash");
    addExtension(c, NID_subject_alt_name, subjectAltName);
    check(X509_sign(c, key.get(), EVP_sha256()) > 0, "signature");

    writePem(certFile_, [&](FILE* f) { return PEM_write_X509(f, c); });
    writePem(keyFile_,
             [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace pp::test

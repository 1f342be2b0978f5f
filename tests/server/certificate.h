/*
 * Makes a throwaway P-256 key and a certificate signed with it, and writes both as PEM to one
 * file, the certificate first and the key unencrypted.
 */
#pragma once

#include <openssl/pem.h>

#include <cstdio>
#include <string>

namespace server_tests {

/// Writes a key and a self-signed certificate into one file.
inline void WriteCertificate(const std::string& file, const char* host) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Valid from an hour ago to an hour ahead, so a small clock difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // The issuer equals the subject, which makes it self-signed. Names, dates and public key must
    // be set before signing, since the signature covers them.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    FILE* out = std::fopen(file.c_str(), "w");
    PEM_write_X509(out, certificate);
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace server_tests

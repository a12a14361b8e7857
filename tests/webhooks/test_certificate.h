#pragma once
// A self-signed certificate and its key, made when the test runs and written
// as PEM files into a temporary folder that goes away with the object.
#include <QTemporaryDir>
#include <string>

namespace pp::test {

class TestCertificate {
public:
    // subjectAltName entries such as "IP:127.0.0.1" or "DNS:localhost".
    explicit TestCertificate(const std::string& subjectAltName);
    const std::string& certFile() const { return certFile_; }
    const std::string& keyFile() const { return keyFile_; }

private:
    QTemporaryDir dir_;
    std::string certFile_;
    std::string keyFile_;
};

}  // namespace pp::test

#pragma once
// A stand-in for the "lp" print command, first on PATH while it lives: it
// records its argument list (one per line) and a copy of the file it was
// given, and fails with a message of lp's when told to.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace pp::test {

class FakeLp {
public:
    FakeLp() : pathAnterior_(qgetenv("PATH")) {
        QFile script(dir_.filePath(QStringLiteral("lp")));
        script.open(QIODevice::WriteOnly);
        script.write(R"(#!/bin/sh
d=$(dirname "$0")
for a in "$@"; do printf '%s\n' "$a" >> "$d/args.txt"; done
eval ultimo=\${$#}
cp "$ultimo" "$d/etiqueta.bin"
if [ -f "$d/falhar" ]; then echo "lp: The printer or class does not exist." >&2; exit 1; fi
exit 0
)");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ':' + pathAnterior_);
    }
    ~FakeLp() { qputenv("PATH", pathAnterior_); }
    FakeLp(const FakeLp&) = delete;
    FakeLp& operator=(const FakeLp&) = delete;

    // The next calls exit 1 with a message on standard error.
    void falhar() {
        QFile f(dir_.filePath(QStringLiteral("falhar")));
        f.open(QIODevice::WriteOnly);
    }
    // Arguments of every call so far, in order.
    QStringList argumentos() const {
        QFile f(dir_.filePath(QStringLiteral("args.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    bool chamado() const { return QFile::exists(dir_.filePath(QStringLiteral("args.txt"))); }
    // The file of the last call as lp received it.
    QByteArray arquivo() const {
        QFile f(dir_.filePath(QStringLiteral("etiqueta.bin")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void limpa() {
        QFile::remove(dir_.filePath(QStringLiteral("args.txt")));
        QFile::remove(dir_.filePath(QStringLiteral("etiqueta.bin")));
    }

private:
    QTemporaryDir dir_;
    QByteArray pathAnterior_;
};

}  // namespace pp::test

#pragma once
// Ways to make the file system let a test down, each undone when the object goes: a small
// tmpfs that fills, a folder made read-only, a cap on the size of any file written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <functional>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

struct Ripristini {
    std::vector<std::function<void()>> passi;

    Ripristini() = default;
    Ripristini(const Ripristini&) = delete;
    Ripristini& operator=(const Ripristini&) = delete;
    ~Ripristini() {
        for (auto it = passi.rbegin(); it != passi.rend(); ++it) (*it)();
    }

    /// A tmpfs of `kib` KiB at `dove`; false where this process may not mount.
    bool discoPiccolo(const QString& dove, int kib) {
        QDir().mkpath(dove);
        const QByteArray d = QFile::encodeName(dove);
        if (::mount("tmpfs", d.constData(), "tmpfs", 0, ("size=" + QByteArray::number(kib) + "k").constData()) != 0)
            return false;
        passi.push_back([d] { ::umount2(d.constData(), MNT_DETACH); });
        return true;
    }

    /// `dove` made read-only: a read-only bind mount over itself or, for a user who may not
    /// mount, its write permission taken away (which would not stop root). False when
    /// neither can be done.
    bool solaLettura(const QString& dove) {
        const QByteArray d = QFile::encodeName(dove);
        if (::mount(d.constData(), d.constData(), nullptr, MS_BIND, nullptr) == 0) {
            passi.push_back([d] { ::umount2(d.constData(), MNT_DETACH); });
            return ::mount(nullptr, d.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }
        if (::geteuid() == 0) return false;
        ::chmod(d.constData(), 0555);
        passi.push_back([d] { ::chmod(d.constData(), 0755); });
        return true;
    }

    /// No file of this process may grow past `byte`; a write beyond fails instead of
    /// raising SIGXFSZ.
    void limitaFile(rlim_t byte) {
        rlimit prima {};
        ::getrlimit(RLIMIT_FSIZE, &prima);
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit ora = prima;
        ora.rlim_cur = byte;
        ::setrlimit(RLIMIT_FSIZE, &ora);
        passi.push_back([prima, segnale] {
            ::setrlimit(RLIMIT_FSIZE, &prima);
            std::signal(SIGXFSZ, segnale);
        });
    }
};

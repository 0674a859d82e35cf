#include "datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif
#else
#include <QLockFile>
#include <QSaveFile>
#endif

namespace pernola::platform {

namespace {

// How long a save waits for another program's save of the same file.
constexpr auto Sperrfrist = std::chrono::seconds(5);

// The file a path stands for: a symbolic link is followed to its target,
// which is replaced, not the link.
QString Zieldatei(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isSymLink()) return pfad;
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? info.symLinkTarget() : kanonisch;
}

}  // namespace

#if defined(Q_OS_UNIX)

namespace {

// Marks the temporary files of a save, so that the leftovers of a killed one
// are recognised at the next start.
const QString Zwischenmarke = QStringLiteral(".speichern-");
constexpr int Zufallszeichen = 6;

QString Zufallsname(const QString& ziel) {
    static const char Zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = ziel + Zwischenmarke;
    for (int i = 0; i < Zufallszeichen; ++i)
        name += QLatin1Char(Zeichen[QRandomGenerator::global()->bounded(int(sizeof Zeichen) - 1)]);
    return name;
}

// Retries a system call that a signal interrupted.
template <typename Aufruf>
auto OhneUnterbrechung(Aufruf aufruf) {
    decltype(aufruf()) ergebnis;
    do {
        ergebnis = aufruf();
    } while (ergebnis < 0 && errno == EINTR);
    return ergebnis;
}

// Writes all of `daten` at `stelle`; false on any error or short write.
bool SchreibeGanz(int fd, const QByteArray& daten, off_t stelle) {
    qsizetype fertig = 0;
    while (fertig < daten.size()) {
        const ssize_t n = OhneUnterbrechung(
            [&] { return ::pwrite(fd, daten.constData() + fertig, static_cast<size_t>(daten.size() - fertig),
                                  stelle + static_cast<off_t>(fertig)); });
        if (n <= 0) return false;
        fertig += n;
    }
    return true;
}

// Reads up to `anzahl` bytes from the start; what a read error leaves out is
// missing from the result.
QByteArray LiesAb(int fd, qint64 anzahl) {
    QByteArray daten(static_cast<qsizetype>(anzahl), Qt::Uninitialized);
    qsizetype fertig = 0;
    while (fertig < daten.size()) {
        const ssize_t n = OhneUnterbrechung([&] {
            return ::pread(fd, daten.data() + fertig, static_cast<size_t>(daten.size() - fertig),
                           static_cast<off_t>(fertig));
        });
        if (n <= 0) break;
        fertig += n;
    }
    daten.truncate(fertig);
    return daten;
}

// Opens an existing regular file without blocking: neither a FIFO nor a
// device is opened at all, and the check is repeated on what was opened.
// -1 with errno set on failure: ENOENT where there is no file, EINVAL where
// it is not a regular one.
int OeffneRegulaer(const QByteArray& name, int modus) {
    struct stat vorher{};
    if (::stat(name.constData(), &vorher) != 0) return -1;
    if (!S_ISREG(vorher.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int fd = OhneUnterbrechung(
        [&] { return ::open(name.constData(), modus | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) return -1;
    struct stat danach{};
    if (::fstat(fd, &danach) != 0 || !S_ISREG(danach.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Flushes a directory entry (a new name) to the disk, where the system allows.
void SichereVerzeichnis(const QString& datei) {
    const QByteArray verzeichnis = QFile::encodeName(QFileInfo(datei).absolutePath());
    const int fd = ::open(verzeichnis.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool GleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Takes the exclusive lock on an open file. False when another program still
// holds it at `ende`; a file system without locks is saved without.
bool Sperre(int fd, std::chrono::steady_clock::time_point ende) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        if (std::chrono::steady_clock::now() >= ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Makes a new, empty temporary file beside `ziel` and locks it, so that the
// clean-up at a start leaves it alone; its name goes to `name`. -1 with errno
// set when the directory allows no new file.
int NeueZwischendatei(const QString& ziel, QByteArray& name) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = QFile::encodeName(Zufallsname(ziel));
        const int fd = OhneUnterbrechung([&] {
            return ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        });
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        OhneUnterbrechung([&] { return ::flock(fd, LOCK_EX); });
        // Another game's start may have taken it for a leftover and removed it
        // before the lock was ours.
        struct stat offen{};
        struct stat benannt{};
        if (::fstat(fd, &offen) == 0 && ::stat(name.constData(), &benannt) == 0 && GleicheDatei(offen, benannt))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

#if defined(Q_OS_LINUX)

// A file's extended attributes (ACLs among them), names and values, sorted;
// none where the file system has none, nothing where they cannot be read.
std::optional<QList<QByteArray>> ErweiterteAttribute(int fd) {
    ssize_t groesse = ::flistxattr(fd, nullptr, 0);
    if (groesse < 0) return errno == ENOTSUP ? std::optional(QList<QByteArray>{}) : std::nullopt;
    QByteArray namen(static_cast<qsizetype>(groesse), Qt::Uninitialized);
    groesse = ::flistxattr(fd, namen.data(), static_cast<size_t>(namen.size()));
    if (groesse < 0) return std::nullopt;
    namen.truncate(groesse);
    QList<QByteArray> attribute;
    for (const QByteArray& name : namen.split('\0')) {
        if (name.isEmpty()) continue;
        ssize_t laenge = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (laenge < 0) return std::nullopt;
        QByteArray wert(static_cast<qsizetype>(laenge), Qt::Uninitialized);
        laenge = ::fgetxattr(fd, name.constData(), wert.data(), static_cast<size_t>(wert.size()));
        if (laenge < 0) return std::nullopt;
        attribute.append(name + '\0' + wert.left(laenge));
    }
    std::sort(attribute.begin(), attribute.end());
    return attribute;
}

// The inode flags a user can set (chattr), 0 where the file system has none.
int Inodeflags(int fd) {
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) return 0;
    return flags & (FS_FL_USER_MODIFIABLE | FS_NOCOW_FL);
}

#endif

// Whether the new file `neu` can take the place of the open file `alt`
// without changing anything of it but its bytes: it is given the old file's
// owner, group and mode, and must then match it there, in its extended
// attributes and in its inode flags.
bool KannErsetzen(int alt, const struct stat& altInfo, int neu) {
    struct stat info{};
    if (::fstat(neu, &info) != 0) return false;
    if ((info.st_uid != altInfo.st_uid || info.st_gid != altInfo.st_gid) &&
        ::fchown(neu, altInfo.st_uid, altInfo.st_gid) != 0)
        return false;
    if (::fchmod(neu, altInfo.st_mode & 07777) != 0 || ::fstat(neu, &info) != 0) return false;
    if (info.st_uid != altInfo.st_uid || info.st_gid != altInfo.st_gid || info.st_mode != altInfo.st_mode)
        return false;
#if defined(Q_OS_LINUX)
    const auto alteAttribute = ErweiterteAttribute(alt);
    const auto neueAttribute = ErweiterteAttribute(neu);
    if (!alteAttribute || alteAttribute != neueAttribute) return false;
    return Inodeflags(alt) == Inodeflags(neu);
#else
    Q_UNUSED(alt);
    return true;
#endif
}

// Rewrites the open file in place and puts its old bytes back if anything
// fails on the way.
bool UeberschreibeAnOrt(int fd, const struct stat& info, const QByteArray& inhalt) {
    const qint64 gemeinsam = std::min<qint64>(info.st_size, inhalt.size());
    const QByteArray alt = LiesAb(fd, gemeinsam);
    if (alt.size() != gemeinsam) return false;
    const bool gut = SchreibeGanz(fd, inhalt, 0) && ::fsync(fd) == 0 &&
                     OhneUnterbrechung([&] { return ::ftruncate(fd, static_cast<off_t>(inhalt.size())); }) == 0;
    if (!gut) {
        // Only bytes that were there before are written back: that needs no
        // new room on the disk.
        SchreibeGanz(fd, alt, 0);
        if (info.st_size < inhalt.size()) ::ftruncate(fd, info.st_size);
        ::fsync(fd);
    }
    return gut;
}

// Puts `inhalt` in place of the open, locked file `fd`, whose name is `ziel`.
bool Ersetze(int fd, const struct stat& info, const QString& ziel, const QByteArray& inhalt) {
    // A file of several names is written in place, so that every name sees
    // the new bytes.
    if (info.st_nlink == 1) {
        QByteArray zwischenname;
        const int neu = NeueZwischendatei(ziel, zwischenname);
        if (neu < 0) {
            // Where the directory allows no new file, the file itself may
            // still be written.
            if (errno != EACCES && errno != EPERM) return false;
        } else if (KannErsetzen(fd, info, neu)) {
            const bool gut = SchreibeGanz(neu, inhalt, 0) && ::fsync(neu) == 0 &&
                             ::rename(zwischenname.constData(), QFile::encodeName(ziel).constData()) == 0;
            if (gut) {
                SichereVerzeichnis(ziel);
            } else {
                ::unlink(zwischenname.constData());
            }
            // After fsync the bytes are on the disk; closing cannot lose them.
            ::close(neu);
            return gut;
        } else {
            ::unlink(zwischenname.constData());
            ::close(neu);
        }
    }
    return UeberschreibeAnOrt(fd, info, inhalt);
}

enum class Anlage { Gelungen, Fehlgeschlagen, SchonDa };

// Makes the missing file `ziel` with `inhalt`: the bytes reach the disk in a
// temporary file, which then takes the name, unless another program has
// made a file of that name meanwhile.
Anlage LegeAn(const QString& ziel, const QByteArray& inhalt) {
    QByteArray zwischenname;
    const int fd = NeueZwischendatei(ziel, zwischenname);
    if (fd < 0) return Anlage::Fehlgeschlagen;
    const QByteArray zielname = QFile::encodeName(ziel);
    Anlage ergebnis = Anlage::Fehlgeschlagen;
    if (SchreibeGanz(fd, inhalt, 0) && ::fsync(fd) == 0) {
        // A second name never replaces a file; a file system without them
        // takes a rename.
        if (::link(zwischenname.constData(), zielname.constData()) == 0) {
            ergebnis = Anlage::Gelungen;
        } else if (errno == EEXIST) {
            ergebnis = Anlage::SchonDa;
        } else if (::rename(zwischenname.constData(), zielname.constData()) == 0) {
            ergebnis = Anlage::Gelungen;
            zwischenname.clear();
        }
    }
    if (!zwischenname.isEmpty()) ::unlink(zwischenname.constData());
    if (ergebnis == Anlage::Gelungen) SichereVerzeichnis(ziel);
    ::close(fd);
    return ergebnis;
}

}  // namespace

bool LiesDateianfang(const QString& pfad, qint64 anzahl, QByteArray& ziel) {
    const int fd = OeffneRegulaer(QFile::encodeName(pfad), O_RDWR);
    if (fd < 0) return false;
    QByteArray daten = LiesAb(fd, anzahl);
    const bool geschlossen = ::close(fd) == 0;
    if (!geschlossen || daten.size() != anzahl) return false;
    ziel = std::move(daten);
    return true;
}

bool AendereDatei(const QString& pfad, qint64 anzahl,
                  const std::function<QByteArray(const QByteArray& bisher)>& aenderung) {
    const QByteArray name = QFile::encodeName(pfad);
    // Another round only where another program's save came in between.
    const auto ende = std::chrono::steady_clock::now() + Sperrfrist;
    while (std::chrono::steady_clock::now() < ende) {
        const QString ziel = Zieldatei(pfad);
        // The open that writing the file would make is the test of the right
        // to write it, and what is written goes to the file it opened.
        const int fd = OeffneRegulaer(name, O_RDWR);
        if (fd < 0) {
            if (errno != ENOENT) return false;
            const Anlage anlage = LegeAn(ziel, aenderung(QByteArray()));
            if (anlage == Anlage::SchonDa) continue;
            return anlage == Anlage::Gelungen;
        }
        struct stat info{};
        struct stat jetzt{};
        bool gut = false;
        bool nochmal = false;
        if (Sperre(fd, ende) && ::fstat(fd, &info) == 0) {
            // A save that held the lock before may have given the name to a
            // new file.
            nochmal = ::stat(QFile::encodeName(ziel).constData(), &jetzt) != 0 || !GleicheDatei(info, jetzt);
            if (!nochmal) gut = Ersetze(fd, info, ziel, aenderung(LiesAb(fd, anzahl)));
        }
        ::close(fd);
        if (!nochmal) return gut;
    }
    return false;
}

void RaeumeZwischendateienAuf(const QString& pfad) {
    const QFileInfo ziel(Zieldatei(pfad));
    const QRegularExpression muster(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(ziel.fileName() + Zwischenmarke) +
        QStringLiteral("[A-Za-z0-9]{%1}").arg(Zufallszeichen)));
    const QDir verzeichnis = ziel.absoluteDir();
    for (const QString& name : verzeichnis.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!muster.match(name).hasMatch()) continue;
        const QByteArray voll = QFile::encodeName(verzeichnis.filePath(name));
        const int fd = ::open(voll.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info{};
        // A save that still runs holds its lock; a killed one held none.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(voll.constData());
        ::close(fd);
    }
}

#else  // not Unix: Qt's own file classes

bool LiesDateianfang(const QString& pfad, qint64 anzahl, QByteArray& ziel) {
    if (!QFileInfo(pfad).isFile()) return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    QByteArray daten = datei.read(anzahl);
    datei.close();
    if (daten.size() != anzahl || datei.error() != QFileDevice::NoError) return false;
    ziel = std::move(daten);
    return true;
}

bool AendereDatei(const QString& pfad, qint64 anzahl,
                  const std::function<QByteArray(const QByteArray& bisher)>& aenderung) {
    const QFileInfo info(Zieldatei(pfad));
    if (info.exists() && !info.isFile()) return false;
    // Another program's save of the same file waits for this one. Where no
    // lock file may be made, the file is saved without.
    QLockFile sperre(info.filePath() + QStringLiteral(".sperre"));
    if (!sperre.tryLock(std::chrono::duration_cast<std::chrono::milliseconds>(Sperrfrist)) &&
        sperre.error() == QLockFile::LockFailedError)
        return false;
    QByteArray bisher;
    QFile alt(info.filePath());
    if (alt.open(QIODevice::ReadOnly)) bisher = alt.read(anzahl);
    alt.close();
    const QByteArray inhalt = aenderung(bisher);
    QSaveFile datei(info.filePath());
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // The bytes must reach the disk before the old file is given up.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        datei.cancelWriting();
        datei.commit();
        return false;
    }
    return datei.commit();
}

void RaeumeZwischendateienAuf(const QString&) {}

#endif

bool ErsetzeDatei(const QString& pfad, const QByteArray& inhalt) {
    return AendereDatei(pfad, 0, [&](const QByteArray&) { return inhalt; });
}

}  // namespace pernola::platform

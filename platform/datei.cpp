#include "datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace pernola::platform {

namespace {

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
int OeffneRegulaer(const QByteArray& name, int modus) {
    struct stat vorher{};
    if (::stat(name.constData(), &vorher) != 0 || !S_ISREG(vorher.st_mode)) return -1;
    const int fd = OhneUnterbrechung(
        [&] { return ::open(name.constData(), modus | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) return -1;
    struct stat danach{};
    if (::fstat(fd, &danach) != 0 || !S_ISREG(danach.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Flushes a directory entry (a rename) to the disk, where the system allows.
void SichereVerzeichnis(const QString& verzeichnis) {
    const int fd = ::open(QFile::encodeName(verzeichnis).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Rewrites an existing regular file in place and restores its old bytes if
// anything fails on the way.
bool UeberschreibeAnOrt(const QByteArray& name, const QByteArray& inhalt) {
    const int fd = OeffneRegulaer(name, O_RDWR);
    if (fd < 0) return false;
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return false;
    }
    const QByteArray alt = LiesAb(fd, std::min<qint64>(info.st_size, inhalt.size()));
    bool gut = static_cast<qint64>(alt.size()) == std::min<qint64>(info.st_size, inhalt.size()) &&
               SchreibeGanz(fd, inhalt, 0) && ::fsync(fd) == 0 &&
               OhneUnterbrechung([&] { return ::ftruncate(fd, static_cast<off_t>(inhalt.size())); }) == 0;
    if (!gut && static_cast<qint64>(alt.size()) == std::min<qint64>(info.st_size, inhalt.size())) {
        // Only bytes that were there before are written back: that needs no
        // new room on the disk.
        SchreibeGanz(fd, alt, 0);
        if (info.st_size < inhalt.size()) ::ftruncate(fd, info.st_size);
        ::fsync(fd);
    }
    if (::close(fd) != 0) gut = false;
    return gut;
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

bool ErsetzeDatei(const QString& pfad, const QByteArray& inhalt) {
    const QString ziel = Zieldatei(pfad);
    const QByteArray zielname = QFile::encodeName(ziel);
    struct stat alt{};
    const bool vorhanden = ::stat(zielname.constData(), &alt) == 0;
    if (vorhanden && !S_ISREG(alt.st_mode)) return false;

    int fd = -1;
    int fehler = 0;
    QByteArray zwischenname;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        zwischenname = QFile::encodeName(Zufallsname(ziel));
        fd = OhneUnterbrechung([&] {
            return ::open(zwischenname.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        });
        fehler = errno;
        if (fd < 0 && fehler != EEXIST) break;
    }
    if (fd < 0) {
        // No new file may be made in the directory; the file itself may still
        // be writable.
        const bool verweigert = fehler == EACCES || fehler == EPERM;
        return verweigert && vorhanden && UeberschreibeAnOrt(zielname, inhalt);
    }
    // Held until the file has its final name, so a start meanwhile leaves it
    // alone.
    ::flock(fd, LOCK_EX);
    bool gut = SchreibeGanz(fd, inhalt, 0);
    if (gut && vorhanden) ::fchmod(fd, alt.st_mode & 07777);
    gut = gut && ::fsync(fd) == 0;
    gut = gut && ::rename(zwischenname.constData(), zielname.constData()) == 0;
    // After fsync the bytes are on the disk; closing cannot lose them.
    ::close(fd);
    if (!gut) {
        ::unlink(zwischenname.constData());
        return false;
    }
    SichereVerzeichnis(QFileInfo(ziel).absolutePath());
    return true;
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

bool ErsetzeDatei(const QString& pfad, const QByteArray& inhalt) {
    const QFileInfo info(Zieldatei(pfad));
    if (info.exists() && !info.isFile()) return false;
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

}  // namespace pernola::platform

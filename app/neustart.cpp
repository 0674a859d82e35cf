/*
 * Prepares and carries out a restart of the program. Aufruf copies the arguments, minus earlier
 * restart markers, before anything removes some of them. NimmNeustart takes valid markers out of
 * argc and argv in place. StarteNeu rebuilds the argument list from that copy plus a new marker
 * and, on Unix, replaces the process after marking inherited descriptors above 2 to close.
 */
#include "neustart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <string_view>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pernola {

std::vector<QByteArray> Aufruf(int argc, char** argv) {
    std::vector<QByteArray> aufruf;
    for (int i = 0; i < argc; ++i) {
        // argv[0] is always kept, since it is the program's name.
        if (i > 0 && std::string_view(argv[i]).starts_with(NeustartOption)) continue;
        aufruf.emplace_back(argv[i]);
    }
    return aufruf;
}

std::optional<Neustart> NimmNeustart(int& argc, char** argv) {
    std::optional<Neustart> gefunden;
    int behalten = 1;
    for (int i = 1; i < argc; ++i) {
        // Each valid marker is removed; of several, the last wins.
        if (const auto n = Neustart::AusArgument(argv[i])) {
            gefunden = n;
            continue;
        }
        argv[behalten++] = argv[i];
    }
    argc = behalten;
    // behalten never exceeds argc, so this slot exists and the list stays null-terminated.
    argv[argc] = nullptr;
    return gefunden;
}

namespace {

#if defined(Q_OS_UNIX)
// Files this run has open do not pass to the next.
void SchliesseBeimStart() {
    const QDir offene(QStringLiteral("/proc/self/fd"));
    if (offene.exists()) {
        for (const QString& name : offene.entryList(QDir::Files | QDir::System)) {
            const int fd = name.toInt();
            // FD_CLOEXEC makes execv close the descriptor; stdin, stdout and stderr stay open.
            if (fd > 2) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
        }
        return;
    }
    const long grenze = std::min(::sysconf(_SC_OPEN_MAX), 4096L);
    // Without /proc, every descriptor up to the limit, capped at 4096, is marked.
    for (int fd = 3; fd < grenze; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}
#endif

}  // namespace

int StarteNeu(const QString& programm, const std::vector<QByteArray>& aufruf, const std::optional<Neustart>& n,
              int ansicht) {
    const QByteArray faktor = UrspruenglicherSkalenfaktor();
    if (faktor.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", faktor);
    if (ansicht != 0) qputenv(AnsichtVariable, QByteArray::number(ansicht));
    std::vector<QByteArray> argumente = aufruf;
    if (n) argumente.push_back(n->AlsArgument().toUtf8());
#if defined(Q_OS_UNIX)
    // The same process goes on as the new run: whoever started the game
    // (a desktop, a terminal) keeps it.
    std::vector<char*> zeiger;
    // The pointers point into argumente, which lives until execv replaces the process.
    for (const QByteArray& a : argumente) zeiger.push_back(const_cast<char*>(a.constData()));
    zeiger.push_back(nullptr);
    SchliesseBeimStart();
    const QByteArray pfad = QFile::encodeName(programm);
    ::execv(pfad.constData(), zeiger.data());
    std::perror("pernola");
    return 1;
#else
    QStringList liste;
    // The program name is left out because startDetached takes it separately; success returns 0,
    // ending this run.
    for (std::size_t i = 1; i < argumente.size(); ++i) liste << QString::fromLocal8Bit(argumente[i]);
    return QProcess::startDetached(programm, liste) ? 0 : 1;
#endif
}

}  // namespace pernola

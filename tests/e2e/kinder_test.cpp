// Nothing a test starts outlives the test binary: a stand-in for a test
// binary starts what an end-to-end case starts (Xvfb, openbox, dbus-daemon,
// the game) and is then killed outright, as a crashed or timed-out test is.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kindprozess.h"
#include "xumgebung.h"

namespace e2e {
namespace {

struct Prozess {
    pid_t eltern = 0;
    QString name;
    bool zombie = false;
};

// Every process of this machine as /proc shows it now.
std::map<pid_t, Prozess> Prozesse() {
    std::map<pid_t, Prozess> alle;
    for (const QString& eintrag : QDir("/proc").entryList(QDir::Dirs)) {
        bool zahl = false;
        const pid_t pid = eintrag.toInt(&zahl);
        if (!zahl) continue;
        QFile stat("/proc/" + eintrag + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;  // gone meanwhile
        // pid (name) state ppid ...; the name may hold spaces and brackets.
        const QByteArray zeile = stat.readAll();
        const int auf = zeile.indexOf('('), zu = zeile.lastIndexOf(')');
        if (auf < 0 || zu < auf) continue;
        const QList<QByteArray> felder = zeile.mid(zu + 2).split(' ');
        if (felder.size() < 2) continue;
        alle[pid] = {static_cast<pid_t>(felder[1].toInt()), QString::fromUtf8(zeile.mid(auf + 1, zu - auf - 1)),
                     felder[0] == "Z"};
    }
    return alle;
}

// The living descendants of `wurzel`, by pid, with their names.
std::map<pid_t, QString> Nachkommen(pid_t wurzel) {
    const std::map<pid_t, Prozess> alle = Prozesse();
    std::map<pid_t, QString> gefunden;
    std::vector<pid_t> offen{wurzel};
    while (!offen.empty()) {
        const pid_t eltern = offen.back();
        offen.pop_back();
        for (const auto& [pid, p] : alle)
            if (p.eltern == eltern) {
                offen.push_back(pid);
                if (!p.zombie) gefunden[pid] = p.name;
            }
    }
    return gefunden;
}

// Reaps the children of this process that have ended and that no QProcess
// waits for: those a killed stand-in left to it.
void RaeumeZombiesAuf() {
    for (const auto& [pid, p] : Prozesse())
        if (p.eltern == ::getpid() && p.zombie) ::waitpid(pid, nullptr, WNOHANG);
}

QString Liste(const std::map<pid_t, QString>& prozesse) {
    QStringList teile;
    for (const auto& [pid, name] : prozesse) teile << QString("%1 (%2)").arg(name).arg(pid);
    return teile.join(", ");
}

TEST(Kindprozesse, SterbenMitDemTestprogramm) {
    // What outlives the stand-in comes to this process instead of to init,
    // so that a process that left the stand-in's tree early is seen too.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct Zurueck {
        ~Zurueck() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } zurueck;

    QProcess stellvertreter;
    pernola::test::StirbtMitDemTest(stellvertreter);
    stellvertreter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    stellvertreter.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Stellvertretung)});
    ASSERT_TRUE(stellvertreter.waitForStarted(10000));
    QByteArray ausgabe;
    ASSERT_TRUE(WarteBis(
        [&] {
            stellvertreter.waitForReadyRead(100);
            ausgabe += stellvertreter.readAllStandardOutput();
            return ausgabe.contains("bereit\n") || stellvertreter.state() != QProcess::Running;
        },
        60000, 1) &&
                ausgabe.contains("bereit\n"))
        << "the stand-in did not get the game started";

    const pid_t pid = static_cast<pid_t>(stellvertreter.processId());
    const std::map<pid_t, QString> vorher = Nachkommen(pid);
    std::set<QString> namen;
    for (const auto& [kind, name] : vorher) namen.insert(name);
    for (const char* erwartet : {"Xvfb", "openbox", "dbus-daemon", "pernola"})
        EXPECT_EQ(namen.count(erwartet), 1u) << erwartet << " is not running under the stand-in: " << Liste(vorher).toStdString();

    ::kill(pid, SIGKILL);
    ASSERT_TRUE(stellvertreter.waitForFinished(5000));
    std::map<pid_t, QString> uebrig;
    const bool alleWeg = WarteBis(
        [&] {
            RaeumeZombiesAuf();
            uebrig = Nachkommen(::getpid());
            return uebrig.empty();
        },
        10000, 50);
    EXPECT_TRUE(alleWeg) << "left behind by the killed stand-in: " << Liste(uebrig).toStdString();

    // Leave nothing behind in any case.
    for (const auto& [kind, name] : uebrig) ::kill(kind, SIGKILL);
    WarteBis(
        [&] {
            RaeumeZombiesAuf();
            return Nachkommen(::getpid()).empty();
        },
        5000, 50);
}

}  // namespace
}  // namespace e2e

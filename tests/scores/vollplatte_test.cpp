// Saving the high-score list on a disk that is full: the kernel's real write
// fails, the old file stays byte for byte, and the player is told.
//
// The full disk is a tmpfs of 64 KiB, filled up, mounted in a mount namespace
// of this process alone (as root directly, otherwise in a user namespace of
// its own). Where neither is allowed, or with PERNOLA_VOLLE_PLATTE=dateigrenze,
// a file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) makes the same write
// fail with EFBIG instead.
#include "beste.h"
#include "spiel.h"
#include "testhilfe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Where the full disk is, and how it is made full.
std::string Ort;
bool MitTmpfs = false;

bool SchreibeProc(const char* datei, const std::string& text) {
    const int fd = ::open(datei, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return gut;
}

// Mounts a tmpfs of 64 KiB at Ort in a mount namespace of this process, which
// still has a single thread. Nothing of it is seen outside the process.
bool EigenesTmpfs() {
    const auto einhaengen = [] {
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", Ort.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0;
    };
    if (::unshare(CLONE_NEWNS) == 0 && einhaengen()) return true;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    SchreibeProc("/proc/self/setgroups", "deny");
    if (!SchreibeProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !SchreibeProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return false;
    return einhaengen();
}

}  // namespace

namespace pernola::test {
namespace {

const QString Datei = QString::fromLatin1(Bestendatei);
// The list on the disk before the save: two lines.
QByteArray AlteListe() {
    BestenDaten d;
    d.SetzeName(1, QStringLiteral("Anna"));
    d.SetzeSteine(1, 5);
    d.SetzeZeit(1, 300);
    d.SetzeName(2, QStringLiteral("Bert"));
    d.SetzeSteine(2, 3);
    d.SetzeZeit(2, 77);
    return AlsBytes(d);
}
const QByteArray Alt = AlteListe();
const QString EaFehler =
    QStringLiteral("Bestenliste konnte nicht gespeichert werden.\nEs ist ein E/A - Fehler aufgetreten.");

class VollePlatte : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Ort)));
        for (const QString& name : QDir().entryList(QDir::Files | QDir::Hidden)) QFile::remove(name);
        QFile datei(Datei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(Alt), 64);
        datei.close();
        RecordProperty("volle_platte", MitTmpfs ? "tmpfs" : "RLIMIT_FSIZE");
    }

    void TearDown() override {
        if (nurLesen_) ::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755);
        Platz();
        QDir::setCurrent(vorher_);
    }

    // Fills the disk, or limits the size of any file written, so that the
    // next write of 64 bytes to a new file fails in the kernel.
    void Voll() {
        if (MitTmpfs) {
            QFile fueller(QStringLiteral("fueller"));
            ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (fueller.write(block) > 0) {
            }
            fueller.close();
            return;
        }
        ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &grenze_), 0);
        rlimit klein = grenze_;
        klein.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
        begrenzt_ = true;
    }

    void Platz() {
        QFile::remove(QStringLiteral("fueller"));
        if (begrenzt_) {
            ::setrlimit(RLIMIT_FSIZE, &grenze_);
            ::signal(SIGXFSZ, SIG_DFL);
            begrenzt_ = false;
        }
    }

    static QByteArray Lies() {
        QFile datei(Datei);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    static QStringList Eintraege() {
        QStringList namen = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        namen.sort();
        return namen;
    }

    QString vorher_;
    rlimit grenze_{};
    bool begrenzt_ = false;
    bool nurLesen_ = false;  // the directory is read-only
};

TEST_F(VollePlatte, FailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    BestenDaten neu = AusBytes(Alt);
    neu.SetzeName(1, QStringLiteral("Neuer Name"));
    neu.SetzeSteine(1, 1);
    ASSERT_NO_FATAL_FAILURE(Voll());
    EXPECT_FALSE(SchreibeBestendatei(Datei, neu));
    const QStringList danach = Eintraege();
    Platz();
    EXPECT_EQ(Lies().toHex(), Alt.toHex());
    EXPECT_EQ(danach, MitTmpfs ? QStringList({Datei, QStringLiteral("fueller")}) : QStringList{Datei});

    // With room again the same save goes through: the full disk was the cause.
    EXPECT_TRUE(SchreibeBestendatei(Datei, neu));
    EXPECT_EQ(Lies().toHex(), AlsBytes(neu).toHex());
}

// Where no temporary file may be made beside it, the file is rewritten in
// place; a write that fails there puts the old bytes back.
TEST_F(VollePlatte, RewritingInPlaceLeavesTheOldFileOrTheNewOneWhole) {
    const QByteArray kurz("0123456789");
    {
        QFile datei(Datei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(datei.write(kurz), kurz.size());
    }
    ASSERT_TRUE(QFile::setPermissions(Datei, QFileDevice::Permissions(0x6666)));
    BestenDaten neu = AusBytes(Alt);
    ASSERT_NO_FATAL_FAILURE(Voll());
    ASSERT_EQ(::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0555), 0);
    nurLesen_ = true;
    // Root may write into any directory: the save runs as an ordinary user.
    const bool alsRoot = ::geteuid() == 0;
    if (alsRoot && ::seteuid(65534) != 0) GTEST_SKIP() << "no ordinary user in this namespace";
    const bool gespeichert = SchreibeBestendatei(Datei, neu);
    if (alsRoot) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    const QStringList danach = Eintraege();
    Platz();
    // A file of 10 bytes grows to 64 within its tmpfs page; past the file
    // size limit the write fails.
    if (!MitTmpfs) {
        EXPECT_FALSE(gespeichert);
    }
    EXPECT_EQ(Lies().toHex(), gespeichert ? Alt.toHex() : kurz.toHex());
    EXPECT_EQ(danach, MitTmpfs ? QStringList({Datei, QStringLiteral("fueller")}) : QStringList{Datei});
}

TEST_F(VollePlatte, TheDialogReportsTheIoErrorAndKeepsTheResultForTheRun) {
    TBestenListeForm form(false);
    ASSERT_EQ(AlsBytes(form.Daten()), Alt);
    Spielstand ende;
    ende.Spielform = 2;
    ende.Reststeine = 1;
    ende.Sekunden = 42;
    std::vector<Meldungsbild> meldungen;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("Eintrag")), QStringLiteral("Volle Platte"));
        FangeMeldung(meldungen);
        w->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    ASSERT_NO_FATAL_FAILURE(Voll());
    form.BewerteSpiel(ende, {[] { return QPoint(100, 50); }, {}});
    // Clearing the list fails the same way.
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        FangeMeldung(meldungen);
        w->findChild<QPushButton*>(QStringLiteral("LoescheButton"))->click();
        w->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    form.ZeigeListe(QPoint(100, 50));
    Platz();

    ASSERT_EQ(meldungen.size(), 2u);
    for (const Meldungsbild& m : meldungen) {
        EXPECT_EQ(m.titel, QStringLiteral("Fehler"));
        EXPECT_EQ(m.text, EaFehler);
        EXPECT_EQ(m.ort, QPoint(300, 230));
    }
    EXPECT_EQ(Lies().toHex(), Alt.toHex());
    EXPECT_EQ(Eintraege(), QStringList{Datei});
}

}  // namespace
}  // namespace pernola::test

int main(int argc, char** argv) {
    char vorlage[] = "/tmp/pernola-vollplatte-XXXXXX";
    if (::mkdtemp(vorlage) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    Ort = vorlage;
    const char* art = std::getenv("PERNOLA_VOLLE_PLATTE");
    const bool nurGrenze = art != nullptr && std::strcmp(art, "dateigrenze") == 0;
    // Before the first thread starts: a mount namespace is per process.
    MitTmpfs = !nurGrenze && EigenesTmpfs();
    std::cout << "full disk: "
              << (MitTmpfs ? "a full tmpfs of 64 KiB in a private mount namespace"
                           : "a file size limit of 16 bytes (RLIMIT_FSIZE, EFBIG)")
              << " at " << Ort << std::endl;

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int ergebnis = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    if (MitTmpfs) ::umount2(Ort.c_str(), MNT_DETACH);
    QDir(QString::fromStdString(Ort)).removeRecursively();
    return ergebnis;
}

// The 64-byte record, its Windows-1252 names and the data file.
#include "bestendaten.h"
#include "kindprozess.h"
#include "nebenspiel.h"
#include "testhilfe.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <iostream>
#include <string>

namespace pernola::test {
namespace {

// A record made by hand, field by field.
const QByteArray Muster = QByteArray::fromHex(
    // Name[1]: "Käthe", behind it "rina" of a longer earlier name
    "05" "4B" "E4" "74" "68" "65" "72" "69" "6E" "61" "00" "00" "00"
    // Name[2]: 12 characters "€-Fan Šimon!"
    "0C" "80" "2D" "46" "61" "6E" "20" "8A" "69" "6D" "6F" "6E" "21"
    // Name[3]: empty, "Alt" left in the slot
    "00" "41" "6C" "74" "00" "00" "00" "00" "00" "00" "00" "00" "00"
    // Name[4]: "Bob"
    "03" "42" "6F" "62" "00" "00" "00" "00" "00" "00" "00" "00" "00"
    // Steine[1..4]
    "01" "02" "00" "07"
    // Zeit[1..4]: 0x1234, 65535, 0, 300, little-endian
    "3412" "FFFF" "0000" "2C01");

using BestenDateiTest = ImArbeitsordner;

TEST(BestenDaten, FieldsLieAtTheirOffsets) {
    ASSERT_EQ(Muster.size(), 64);
    const BestenDaten gelesen = AusBytes(Muster);
    EXPECT_EQ(gelesen.Name(1), QString::fromUtf8("Käthe"));
    EXPECT_EQ(gelesen.Name(2), QString::fromUtf8("€-Fan Šimon!"));
    EXPECT_EQ(gelesen.Name(3), QString());
    EXPECT_EQ(gelesen.Name(4), QStringLiteral("Bob"));
    const int steine[] = {1, 2, 0, 7};
    const int zeit[] = {0x1234, 65535, 0, 300};
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(gelesen.Steine(L), steine[L - 1]) << "layout " << L;
        EXPECT_EQ(gelesen.Zeit(L), zeit[L - 1]) << "layout " << L;
    }

    // The same record built through the setters, byte for byte, including
    // the tails left behind by longer names.
    BestenDaten gebaut;
    gebaut.SetzeName(1, QString::fromUtf8("Kätherina"));
    gebaut.SetzeName(1, QString::fromUtf8("Käthe"));
    gebaut.SetzeName(2, QString::fromUtf8("€-Fan Šimon!"));
    gebaut.SetzeName(3, QStringLiteral("Alt"));
    gebaut.SetzeName(3, QString());
    gebaut.SetzeName(4, QStringLiteral("Bob"));
    for (int L = 1; L <= 4; ++L) {
        gebaut.SetzeSteine(L, static_cast<std::uint8_t>(steine[L - 1]));
        gebaut.SetzeZeit(L, static_cast<std::uint16_t>(zeit[L - 1]));
    }
    EXPECT_EQ(AlsBytes(gebaut).toHex(), Muster.toHex());
}

TEST(BestenDaten, ClearingEmptiesLinesButKeepsNameBytes) {
    BestenDaten d = AusBytes(Muster);
    d.LoescheZeilen();
    QByteArray erwartet = Muster;
    for (int L = 1; L <= 4; ++L) erwartet[13 * (L - 1)] = 0;
    for (int i = 52; i < 64; ++i) erwartet[i] = 0;
    EXPECT_EQ(AlsBytes(d).toHex(), erwartet.toHex());
}

TEST(BestenDaten, LengthByteAboveTwelveStaysInItsSlot) {
    QByteArray beschaedigt(64, '\0');
    beschaedigt[13] = static_cast<char>(200);
    beschaedigt.replace(14, 12, "ABCDEFGHIJKL");
    beschaedigt[26] = 3;
    beschaedigt.replace(27, 3, "xyz");
    const BestenDaten d = AusBytes(beschaedigt);
    EXPECT_EQ(d.NamensLaenge(2), 12);
    EXPECT_EQ(d.Name(2), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(d.Name(3), QStringLiteral("xyz"));
}

TEST(BestenDaten, NameIsCutToTwelveAndUnknownCharactersBecomeQuestionMarks) {
    BestenDaten d;
    d.SetzeName(4, QString::fromUtf8("Ā23456789012345"));
    EXPECT_EQ(d.NamensLaenge(4), 12);
    EXPECT_EQ(d.Name(4), QStringLiteral("?23456789012"));
}

TEST(Windows1252, TableOfCharacters) {
    struct Fall {
        std::uint8_t byte;
        char16_t zeichen;
    };
    const Fall faelle[] = {
        {0x41, u'A'},    {0x7F, 0x007F},  {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x8A, 0x0160},
        {0x8C, 0x0152},  {0x8E, 0x017D},  {0x91, 0x2018}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9C, 0x0153},
        {0x9E, 0x017E},  {0x9F, 0x0178},  {0xA0, 0x00A0}, {0xC4, 0x00C4}, {0xDF, 0x00DF}, {0xFF, 0x00FF},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AusWindows1252(f.byte).unicode(), f.zeichen) << std::hex << int(f.byte);
        std::uint8_t byte = 0;
        EXPECT_TRUE(InWindows1252(QChar(f.zeichen), byte)) << std::hex << int(f.zeichen);
        EXPECT_EQ(byte, f.byte) << std::hex << int(f.zeichen);
    }
    for (const std::uint8_t frei : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(AusWindows1252(frei).unicode(), 0xFFFD) << std::hex << int(frei);
    // Latin-1's controls at 0x80..0x9F, characters beyond the code page and
    // the replacement character have no byte.
    for (const char16_t fremd : {char16_t(0x0080), char16_t(0x0081), char16_t(0x009F), char16_t(0x0100),
                                 char16_t(0x20AD), char16_t(0xFFFD), char16_t(0xD83D)}) {
        std::uint8_t byte = 0;
        EXPECT_FALSE(InWindows1252(QChar(fremd), byte)) << std::hex << int(fremd);
    }
    // Every defined byte comes back as itself.
    for (int b = 0; b < 256; ++b) {
        const QChar c = AusWindows1252(static_cast<std::uint8_t>(b));
        if (c.unicode() == 0xFFFD) continue;
        std::uint8_t zurueck = 0;
        EXPECT_TRUE(InWindows1252(c, zurueck)) << b;
        EXPECT_EQ(zurueck, b);
    }
}

TEST_F(BestenDateiTest, ReadsTheFirst64BytesOfAFileOf64OrMore) {
    for (const int zusatz : {0, 1, 100}) {
        const QByteArray inhalt = Muster + QByteArray(zusatz, 'x');
        Schreibe(inhalt);
        BestenDaten d;
        EXPECT_TRUE(LiesBestendatei(QString::fromLatin1(Bestendatei), d)) << 64 + zusatz << " bytes";
        EXPECT_EQ(AlsBytes(d).toHex(), Muster.toHex());
        EXPECT_EQ(Lies(), inhalt) << "the file is not changed by reading";
    }
}

TEST_F(BestenDateiTest, FailedLoadLeavesRecordAndFileAlone) {
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        bool alsBenutzer;
    };
    const Fall faelle[] = {
        {"missing file", [] {}, false},
        {"63 bytes", [] { Schreibe(Muster.left(63)); }, false},
        {"empty file", [] { Schreibe(QByteArray()); }, false},
        {"directory of that name", [] { ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(Bestendatei))); }, false},
        {"read-only file",
         [] {
             Schreibe(Muster);
             ASSERT_TRUE(QFile::setPermissions(QString::fromLatin1(Bestendatei),
                                               QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.vorbereiten();
        const QByteArray vorher = Lies();
        BestenDaten d = AusBytes(QByteArray(64, 'v'));
        const auto laden = [&] {
            if (f.alsBenutzer) {
                // The file can be read; only writing is refused.
                QFile lesbar(QString::fromLatin1(Bestendatei));
                EXPECT_TRUE(lesbar.open(QIODevice::ReadOnly));
            }
            EXPECT_FALSE(LiesBestendatei(QString::fromLatin1(Bestendatei), d));
        };
        if (f.alsBenutzer) {
            AlsBenutzer(laden);
        } else {
            laden();
        }
        EXPECT_EQ(AlsBytes(d), QByteArray(64, 'v'));
        EXPECT_EQ(Lies(), vorher);
        // Clean up for the next case.
        QFile::setPermissions(QString::fromLatin1(Bestendatei), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(QString::fromLatin1(Bestendatei));
        QDir().rmdir(QString::fromLatin1(Bestendatei));
    }
}

// Runs `schritt` on a thread of its own; false when it has not ended after
// five seconds. `loesen` then makes it end, so the test can go on.
bool EndetBald(const std::function<void()>& schritt, const std::function<void()>& loesen) {
    auto lauf = std::async(std::launch::async, schritt);
    if (lauf.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    loesen();
    lauf.wait();
    return false;
}

TEST_F(BestenDateiTest, AnythingButARegularFileCountsAsNoFile) {
    const QByteArray name = QFile::encodeName(QString::fromLatin1(Bestendatei));
    struct Fall {
        const char* was;
        std::function<void()> anlegen;
        bool istFifo;
    };
    const Fall faelle[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(name.constData(), 0666), 0); }, true},
        {"link to a device", [] { ASSERT_TRUE(QFile::link("/dev/zero", QString::fromLatin1(Bestendatei))); }, false},
    };
    // A reader or writer stuck on the FIFO is freed by the other side.
    const auto loesen = [&] {
        const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
        const QByteArray fuellung(64, 'x');
        EXPECT_EQ(::write(fd, fuellung.constData(), 64), 64);
        char puffer[64];
        EXPECT_GE(::read(fd, puffer, sizeof puffer), 0);
        ::close(fd);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.anlegen();
        BestenDaten d = AusBytes(QByteArray(64, 'v'));
        bool gelesen = true;
        EXPECT_TRUE(EndetBald([&] { gelesen = LiesBestendatei(QString::fromLatin1(Bestendatei), d); }, loesen))
            << "reading hangs";
        EXPECT_FALSE(gelesen);
        EXPECT_EQ(AlsBytes(d), QByteArray(64, 'v'));

        // A save neither hangs nor replaces what is there.
        bool gespeichert = true;
        EXPECT_TRUE(EndetBald([&] { gespeichert = SchreibeBestendatei(QString::fromLatin1(Bestendatei), d); }, loesen))
            << "saving hangs";
        EXPECT_FALSE(gespeichert);
        struct stat info{};
        ASSERT_EQ(::stat(name.constData(), &info), 0);
        EXPECT_EQ(S_ISFIFO(info.st_mode), f.istFifo);
        EXPECT_EQ(S_ISCHR(info.st_mode), !f.istFifo);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(Bestendatei)});
        ASSERT_TRUE(QFile::remove(QString::fromLatin1(Bestendatei)));
    }
}

TEST_F(BestenDateiTest, ALinkIsFollowedToTheFileItNames) {
    ASSERT_TRUE(QDir().mkdir("daten"));
    QFile echt("daten/liste.dat");
    ASSERT_TRUE(echt.open(QIODevice::WriteOnly));
    ASSERT_EQ(echt.write(Muster), 64);
    echt.close();
    ASSERT_TRUE(QFile::link("daten/liste.dat", QString::fromLatin1(Bestendatei)));
    BestenDaten d;
    ASSERT_TRUE(LiesBestendatei(QString::fromLatin1(Bestendatei), d));
    EXPECT_EQ(AlsBytes(d).toHex(), Muster.toHex());

    d.SetzeName(3, QStringLiteral("Verweis"));
    ASSERT_TRUE(SchreibeBestendatei(QString::fromLatin1(Bestendatei), d));
    EXPECT_TRUE(QFileInfo(QString::fromLatin1(Bestendatei)).isSymLink());
    EXPECT_EQ(Lies("daten/liste.dat").toHex(), AlsBytes(d).toHex());
    EXPECT_EQ(QDir("daten").entryList(QDir::Files | QDir::Hidden), QStringList{"liste.dat"});
}

// A save killed at any moment leaves the old list or the new one, whole; the
// temporary files it may leave are gone after the next start's clean-up.
TEST_F(BestenDateiTest, KilledSavesLeaveAWholeListAndTheStartClearsTheirLeftovers) {
    BestenDaten erste;
    erste.SetzeName(1, QStringLiteral("Erste"));
    erste.SetzeSteine(1, 1);
    BestenDaten zweite;
    zweite.SetzeName(1, QStringLiteral("Zweite"));
    zweite.SetzeSteine(1, 2);
    Schreibe(AlsBytes(erste));
    for (int runde = 0; runde < 60; ++runde) {
        QProcess schleife;
        StirbtMitDemTest(schleife);
        schleife.start(QStringLiteral(PERNOLA_SPEICHERSCHLEIFE), {QDir::current().filePath(QString::fromLatin1(Bestendatei))});
        ASSERT_TRUE(schleife.waitForReadyRead(10000)) << "the saving loop does not start";
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        schleife.kill();
        ASSERT_TRUE(schleife.waitForFinished(5000));
        const QByteArray datei = Lies();
        EXPECT_TRUE(datei == AlsBytes(erste) || datei == AlsBytes(zweite))
            << "after kill " << runde << ": " << datei.toHex().toStdString();
    }
    std::cout << Eintraege().size() - 1 << " temporary files left by 60 kills\n";
    RaeumeBestendateiAuf(QString::fromLatin1(Bestendatei));
    EXPECT_EQ(Eintraege(), QStringList{QString::fromLatin1(Bestendatei)});
}

TEST_F(BestenDateiTest, SaveWritesExactly64BytesAndLeavesNothingElse) {
    Schreibe(QByteArray(65, 'a'));
    ASSERT_TRUE(SchreibeBestendatei(QString::fromLatin1(Bestendatei), AusBytes(Muster)));
    EXPECT_EQ(Lies().toHex(), Muster.toHex());
    EXPECT_EQ(Eintraege(), QStringList{QString::fromLatin1(Bestendatei)});
}

TEST_F(BestenDateiTest, SaveFailsWithoutTouchingWhatIsThere) {
    // A directory in the file's place.
    ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(Bestendatei)));
    EXPECT_FALSE(SchreibeBestendatei(QString::fromLatin1(Bestendatei), AusBytes(Muster)));
    EXPECT_TRUE(QFileInfo(QString::fromLatin1(Bestendatei)).isDir());
    EXPECT_EQ(Eintraege(), QStringList{QString::fromLatin1(Bestendatei)});
    ASSERT_TRUE(QDir().rmdir(QString::fromLatin1(Bestendatei)));

    // A read-only file keeps the previous list.
    const QByteArray alt = QByteArray(64, 'o');
    Schreibe(alt);
    ASSERT_TRUE(QFile::setPermissions(QString::fromLatin1(Bestendatei),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    AlsBenutzer([] { EXPECT_FALSE(SchreibeBestendatei(QString::fromLatin1(Bestendatei), AusBytes(Muster))); });
    EXPECT_EQ(Lies(), alt);
    EXPECT_EQ(Eintraege(), QStringList{QString::fromLatin1(Bestendatei)});
}

// Sets and clears inode flags (as chattr does); false, with errno, where the
// file system or the caller may not.
bool AendereAttribute(const QByteArray& name, int setzen, int nehmen) {
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool gut = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = (flags | setzen) & ~nehmen;
    gut = gut && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return gut;
}

// What a file is besides its bytes, as text: owner, group, mode, number of
// names, extended attributes (ACLs among them) and inode flags.
std::string Huelle(const QByteArray& name) {
    struct stat info{};
    if (::stat(name.constData(), &info) != 0) return "missing";
    std::string text = "owner " + std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " mode " +
                       std::to_string(info.st_mode) + " names " + std::to_string(info.st_nlink);
    char liste[4096];
    const ssize_t laenge = ::listxattr(name.constData(), liste, sizeof liste);
    for (ssize_t i = 0; i < laenge; i += static_cast<ssize_t>(std::strlen(liste + i)) + 1) {
        char wert[4096];
        const ssize_t n = ::getxattr(name.constData(), liste + i, wert, sizeof wert);
        text += std::string(" ") + (liste + i) + "=" + QByteArray(wert, n > 0 ? n : 0).toHex().toStdString();
    }
    int flags = 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::ioctl(fd, FS_IOC_GETFLAGS, &flags);
        ::close(fd);
    }
    return text + " flags " + std::to_string(flags);
}

// In the player's own folder, where the user may make, rename and remove
// files, a save refuses wherever opening the file for writing would, and the
// file stays as it was.
TEST_F(BestenDateiTest, SaveRefusesWhereOpeningTheFileForWritingWould) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files and the folder to another user";
    ASSERT_NO_FATAL_FAILURE(FuerDenBenutzer());
    const QString datei = QString::fromLatin1(Bestendatei);
    struct Fall {
        const char* was;
        const char* echt;  // the file: PERNOLA.DAT, or what a link of that name points to
        mode_t modus;
        uid_t besitzer;
        int attribut;  // an inode flag, or 0
    };
    const Fall faelle[] = {
        {"own file of mode 0444", Bestendatei, 0444, Benutzer, 0},
        {"another user's file of mode 0644", Bestendatei, 0644, 0, 0},
        {"link to an own file of mode 0444", "liste.dat", 0444, Benutzer, 0},
        {"immutable file", Bestendatei, 0666, Benutzer, FS_IMMUTABLE_FL},
        {"append-only file", Bestendatei, 0666, Benutzer, FS_APPEND_FL},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QByteArray echt(f.echt);
        Schreibe(Muster, f.echt);
        const bool verweis = echt != Bestendatei;
        if (verweis) {
            ASSERT_TRUE(QFile::link(QString::fromLatin1(f.echt), datei));
        }
        ASSERT_EQ(::chown(echt.constData(), f.besitzer, f.besitzer), 0);
        ASSERT_EQ(::chmod(echt.constData(), f.modus), 0);
        const auto aufraeumen = [&] {
            if (f.attribut != 0) AendereAttribute(echt, 0, f.attribut);
            QFile::remove(datei);
            QFile::remove(QString::fromLatin1(f.echt));
        };
        if (f.attribut != 0 && !AendereAttribute(echt, f.attribut, 0)) {
            std::cout << "not checked: " << f.was << ": this file system takes no such attribute ("
                      << std::strerror(errno) << ")\n";
            aufraeumen();
            continue;
        }
        struct stat vorher{};
        ASSERT_EQ(::stat(echt.constData(), &vorher), 0);
        const std::string huelle = Huelle(echt);
        const QStringList eintraege = Eintraege();

        AlsBenutzer([&] { EXPECT_FALSE(SchreibeBestendatei(datei, AusBytes(QByteArray(64, 'n')))); });

        struct stat danach{};
        ASSERT_EQ(::stat(echt.constData(), &danach), 0);
        EXPECT_EQ(danach.st_ino, vorher.st_ino);
        EXPECT_EQ(Huelle(echt), huelle);
        EXPECT_EQ(Lies(f.echt).toHex().toStdString(), Muster.toHex().toStdString());
        EXPECT_EQ(QFileInfo(datei).isSymLink(), verweis);
        EXPECT_EQ(Eintraege(), eintraege);
        aufraeumen();
    }
}

// Where the save may write the file, it changes nothing of it but its bytes,
// as a write to the open file would: every other name of the file sees them,
// and owner, mode, extended attributes and inode flags stay.
TEST_F(BestenDateiTest, ASaveChangesOnlyTheBytesOfTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files and the folder to another user";
    ASSERT_NO_FATAL_FAILURE(FuerDenBenutzer());
    const QString datei = QString::fromLatin1(Bestendatei);
    const QByteArray name(Bestendatei);
    struct Fall {
        const char* was;
        std::function<bool()> vorbereiten;  // false: not possible on this file system
    };
    const Fall faelle[] = {
        {"own file of mode 0640", [&] { return ::chmod(name.constData(), 0640) == 0; }},
        {"a second name (hard link)", [&] { return ::link(name.constData(), "zweitname.dat") == 0; }},
        {"another user's file open to all",
         [&] { return ::chown(name.constData(), 0, 0) == 0 && ::chmod(name.constData(), 0666) == 0; }},
        {"extended attribute",
         [&] { return ::setxattr(name.constData(), "user.pernola", "Notiz", 5, 0) == 0; }},
        {"inode flag noatime", [&] { return AendereAttribute(name, FS_NOATIME_FL, 0); }},
    };
    const BestenDaten neu = AusBytes(QByteArray(64, 'n'));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schreibe(Muster);
        ASSERT_EQ(::chown(name.constData(), Benutzer, Benutzer), 0);
        if (!f.vorbereiten()) {
            std::cout << "not checked: " << f.was << ": not possible on this file system ("
                      << std::strerror(errno) << ")\n";
        } else {
            const std::string huelle = Huelle(name);
            const QStringList eintraege = Eintraege();
            AlsBenutzer([&] { EXPECT_TRUE(SchreibeBestendatei(datei, neu)); });
            EXPECT_EQ(Lies(), AlsBytes(neu));
            EXPECT_EQ(Huelle(name), huelle);
            EXPECT_EQ(Eintraege(), eintraege);
            for (const QString& anderer : eintraege) EXPECT_EQ(Lies(anderer.toLatin1().constData()), AlsBytes(neu));
        }
        AendereAttribute(name, 0, FS_NOATIME_FL);
        for (const QString& eintrag : Eintraege()) QFile::remove(eintrag);
    }
}

// Two games save their own layouts at the same time, each from the list it
// read at its start, into a list of two other lines and into none: neither
// ever finds its last result gone from the file, and the other lines stay.
TEST_F(BestenDateiTest, TwoGamesSavingAtOnceKeepEachOthersLines) {
    BestenDaten vorher;
    vorher.SetzeName(3, QStringLiteral("Carl"));
    vorher.SetzeSteine(3, 2);
    vorher.SetzeZeit(3, 7);
    vorher.SetzeName(4, QStringLiteral("Dora"));
    vorher.SetzeSteine(4, 4);
    vorher.SetzeZeit(4, 300);
    for (const bool mitDatei : {true, false}) {
        SCOPED_TRACE(mitDatei ? "two lines saved before" : "no file before");
        QFile::remove(QString::fromLatin1(Bestendatei));
        if (mitDatei) Schreibe(AlsBytes(vorher));
        constexpr int Speicherungen = 60;
        QProcess erstes;
        QProcess zweites;
        ASSERT_NO_FATAL_FAILURE(StarteNebenspiel(erstes, 1, Speicherungen));
        ASSERT_NO_FATAL_FAILURE(StarteNebenspiel(zweites, 2, Speicherungen));
        Los(erstes);
        Los(zweites);
        EXPECT_TRUE(EndetOhneVerlust(erstes));
        EXPECT_TRUE(EndetOhneVerlust(zweites));

        BestenDaten erwartet = mitDatei ? vorher : BestenDaten();
        for (int L = 1; L <= 2; ++L) {
            erwartet.SetzeName(L, QStringLiteral("Spiel %1").arg(L));
            erwartet.SetzeSteine(L, 1);
            erwartet.SetzeZeit(L, 1);
        }
        EXPECT_EQ(Lies().toHex().toStdString(), AlsBytes(erwartet).toHex().toStdString());
        EXPECT_EQ(Eintraege(), QStringList{QString::fromLatin1(Bestendatei)});
    }
}

TEST_F(BestenDateiTest, SaveInAReadOnlyDirectoryRewritesAWritableFile) {
    // The working directory belongs to root and is not writable for the user,
    // so no temporary file can be made beside the data file.
    Schreibe(QByteArray(70, 'o'));
    ASSERT_TRUE(QFile::setPermissions(QString::fromLatin1(Bestendatei),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own a directory the test user cannot write";
    AlsBenutzer([] { EXPECT_TRUE(SchreibeBestendatei(QString::fromLatin1(Bestendatei), AusBytes(Muster))); });
    EXPECT_EQ(Lies().toHex(), Muster.toHex());
}

}  // namespace
}  // namespace pernola::test

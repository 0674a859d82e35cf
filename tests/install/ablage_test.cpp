/*
 * Tests how WaehleAblage chooses where the game reads its files and keeps its high-score file, and
 * checks the helpers HaeltEineDatei and BestehenderOrdner. Each test builds folders under a
 * temporary root through Ordner, which creates empty files of the given names. When Tragbar() is
 * true, bare names stay relative to the working directory. Otherwise game files resolve into the
 * installed folder and the high-score file into the user folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ablage.h"

namespace pernola::platform {
namespace {

// Names the test looks for in the working directory; the cases below show that any single one of
// them is enough.
const QStringList EigeneDateien{"ton1.wav", "Sound1.mid", "Pernola.hlp"};

class AblageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wurzel.isValid()); }
    // A folder below the temporary root, holding the given files.
    QString Ordner(const QString& name, const QStringList& dateien = {}) {
        const QString pfad = wurzel.filePath(name);
        EXPECT_TRUE(QDir().mkpath(pfad));
        for (const QString& datei : dateien) {
            QFile f(pfad + "/" + datei);
            // Opening for writing creates the file empty; only its presence matters to these
            // checks.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return pfad;
    }
    QTemporaryDir wurzel;
};

TEST_F(AblageTest, TheWorkingDirectoryWinsWhenItHoldsAnyOfTheGamesFiles) {
    const QString installiert = Ordner("usr/share/pernola", EigeneDateien);
    const QString benutzer = wurzel.filePath("daten/Pernola");
    struct Fall {
        const char* was;
        QStringList imArbeitsverzeichnis;
        bool tragbar;
    };
    const Fall faelle[] = {
        {"all of them", EigeneDateien, true},
        {"only the help", {"Pernola.hlp"}, true},
        {"only one effect", {"ton1.wav"}, true},
        {"none, only a high-score file", {"PERNOLA.DAT"}, false},
        {"nothing", {}, false},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString arbeit = Ordner(QString("arbeit%1").arg(n++), f.imArbeitsverzeichnis);
        const Ablage a = WaehleAblage(arbeit, EigeneDateien, installiert, benutzer);
        EXPECT_EQ(a.Tragbar(), f.tragbar);
        if (f.tragbar) {
            // Bare names, in the working directory, as always.
            EXPECT_EQ(a.Spieldatei("ton5.wav"), "ton5.wav");
            EXPECT_EQ(a.Bestendatei("PERNOLA.DAT"), "PERNOLA.DAT");
        } else {
            EXPECT_EQ(a.Spieldatei("ton5.wav"), installiert + "/ton5.wav");
            EXPECT_EQ(a.Bestendatei("PERNOLA.DAT"), benutzer + "/PERNOLA.DAT");
        }
    }
}

TEST_F(AblageTest, WithoutAnInstallationTheGameStaysInTheWorkingDirectory) {
    const QString arbeit = Ordner("leer");
    // A missing folder, a folder without the game's files and an empty path each count as no
    // installation.
    for (const QString& installiert : {wurzel.filePath("fehlt"), Ordner("share/pernola"), QString()}) {
        SCOPED_TRACE(installiert.toStdString());
        const Ablage a = WaehleAblage(arbeit, EigeneDateien, installiert, wurzel.filePath("daten"));
        EXPECT_TRUE(a.Tragbar());
        EXPECT_EQ(a.Bestendatei("PERNOLA.DAT"), "PERNOLA.DAT");
    }
}

TEST_F(AblageTest, AFolderOfTheGamesNameIsNoFileOfTheGame) {
    const QString arbeit = Ordner("arbeit");
    // A folder carrying a game file's name must not count as that file.
    ASSERT_TRUE(QDir(arbeit).mkdir("Pernola.hlp"));
    EXPECT_FALSE(HaeltEineDatei(arbeit, EigeneDateien));
    EXPECT_TRUE(HaeltEineDatei(Ordner("mit", {"Sound1.mid"}), EigeneDateien));
}

TEST_F(AblageTest, TheNearestExistingFolderStandsForOneStillToBeMade) {
    const QString da = Ordner("a/b");
    EXPECT_EQ(BestehenderOrdner(da), da);
    EXPECT_EQ(BestehenderOrdner(da + "/c/d/Pernola"), da);
    // When no part of the path exists, the walk up ends at the root.
    EXPECT_EQ(BestehenderOrdner("/gibt/es/nicht"), "/");
}

}  // namespace
}  // namespace pernola::platform

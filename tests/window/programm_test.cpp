/*
 * Runs the whole Programm in a temporary working directory and checks what its music, help and
 * high-score parts report through modal boxes and where they put files. The fixture builds the
 * program with the machine's real number of wave devices, shows it, and waits for the layout
 * dialog of the first showing, so each test starts with no box pending. Music files are copied in
 * per test, and a SoundFont can be forced through an environment variable. A separate test builds
 * an installed program with distinct data and user folders and checks that the working directory
 * stays empty.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTemporaryDir>

#include <functional>

#include "fenstertest.h"
#include "klang.h"
#include "programm.h"

namespace pernola {
namespace {

using test::Modalfaenger;

// The whole program in a fresh working directory, with a silent audio device.
class ProgrammTest : public ::testing::Test {
protected:
    // The set-up fails at once on a machine without a wave device, because the music tests need
    // one.
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        auto u = test::Testumgebung();
        u.arbeitsverzeichnis = ordner.path();
        u.waveGeraete = WaveGeraete();
        ASSERT_GT(u.waveGeraete, 0);
        programm = std::make_unique<Programm>(u);
        Modalfaenger erstesFenster;  // the layout dialog of the first showing
        programm->Zeige();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm->Mainform));
        // QTRY_COMPARE keeps the event loop running until the dialog has been seen, since it may
        // only open after Zeige returns.
        QTRY_COMPARE(erstesFenster.Gesehen().size(), 1u);
    }
    // The program is destroyed here, while the working directory still exists.
    void TearDown() override { programm.reset(); }

    // Copies Sound<L>.mid from the source sound folder into the working directory, so L = 2 gives
    // Sound2.mid.
    void Musikdatei(int L) {
        const QString name = QString("Sound%1.mid").arg(L);
        ASSERT_TRUE(QFile::copy(QString(PERNOLA_SOUND_DIR) + "/" + name, ordner.filePath(name)));
    }
    // The top-left corner of the main window frame, the reference for every message corner below.
    QPoint Ecke() const { return programm->Mainform.frameGeometry().topLeft(); }

    // Declared before programm, so it is destroyed after it.
    test::Arbeitsordner ordner;
    std::unique_ptr<Programm> programm;
};

// On layout 3 with no Sound3.mid present, switching music on shows an error with the full path,
// 150 and 180 pixels from the frame corner, and leaves the item unchecked.
TEST_F(ProgrammTest, AMissingPieceIsReportedWithItsFullPath) {
    Spielstand& spiel = programm->Mainform.Spiel();
    spiel.Spielform = 3;
    Modalfaenger faenger;
    programm->Mainform.SoundAn->trigger();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    const auto& bild = faenger.Gesehen()[0];
    EXPECT_EQ(bild.titel, "Fehler");
    EXPECT_EQ(bild.text, "Datei " + ordner.path() + "/Sound3.mid\n\nkonnte nicht gefunden werden.");
    EXPECT_EQ(bild.ecke, Ecke() + QPoint(150, 180));
    EXPECT_FALSE(programm->Mainform.SoundAn->isChecked());
}

TEST_F(ProgrammTest, APieceThatCannotBeReadIsReportedAsAMissingPiece) {
    // Too large to be read: refused at once. No MIDI file: found out on the
    // thread that reads it, and reported as soon as it is.
    struct Fall {
        const char* name;
        // Fills Sound1.mid with this case's contents.
        std::function<void(QFile&)> schreibe;
        // True when the box must already appear during trigger(), before any event processing.
        bool sofort;
    };
    const Fall faelle[] = {
        {"too large", [](QFile& f) { f.resize(5 * 1024 * 1024); }, true},
        {"no MIDI file", [](QFile& f) { f.write("Das ist kein MIDI."); }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        {
            QFile datei(ordner.filePath("Sound1.mid"));
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            fall.schreibe(datei);
        }
        Modalfaenger faenger;
        programm->Mainform.SoundAn->trigger();
        // The count taken right after trigger() tells whether the check was immediate; QTRY then
        // waits for the late report.
        EXPECT_EQ(faenger.Gesehen().size(), fall.sofort ? 1u : 0u);
        QTRY_COMPARE(faenger.Gesehen().size(), 1u);
        EXPECT_EQ(faenger.Gesehen()[0].text, "Datei " + ordner.path() + "/Sound1.mid\n\nkonnte nicht gefunden werden.");
        EXPECT_EQ(faenger.Gesehen()[0].ecke, Ecke() + QPoint(150, 180));
        EXPECT_FALSE(programm->Mainform.SoundAn->isChecked());
        EXPECT_FALSE(programm->MediaPlayer.Notify());
    }
}

// The only SoundFont the music may use, for the life of the object.
struct NurSoundFont {
    // Sets SDL_SOUNDFONTS to the path for this object's life, so the music can use only that file.
    explicit NurSoundFont(const QString& pfad) { qputenv("SDL_SOUNDFONTS", pfad.toLocal8Bit()); }
    // Unsets the variable instead of restoring an earlier value.
    ~NurSoundFont() { qunsetenv("SDL_SOUNDFONTS"); }
};

// A RIFF file of type WAVE is no SoundFont, and the error box naming the Debian package appears
// during trigger() itself.
TEST_F(ProgrammTest, WithoutASoundFontTheMessageNamesItAndItsPackage) {
    Musikdatei(1);
    QFile keine(ordner.filePath("keine.sf2"));
    ASSERT_TRUE(keine.open(QIODevice::WriteOnly));
    keine.write("RIFF\x04\0\0\0WAVE", 12);
    keine.close();
    NurSoundFont vorgabe(keine.fileName());
    Modalfaenger faenger;
    programm->Mainform.SoundAn->trigger();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_EQ(faenger.Gesehen()[0].titel, "Fehler");
    EXPECT_EQ(faenger.Gesehen()[0].text,
              QString::fromUtf8("Für die Musik fehlt die SoundFont aus dem Debian-Paket timgm6mb-soundfont."));
    EXPECT_FALSE(programm->Mainform.SoundAn->isChecked());
}

// A file that starts like a SoundFont but holds only filler bytes fails later, so QTRY waits;
// afterwards the player is not playing, and a second try fails at once.
TEST_F(ProgrammTest, ABrokenSoundFontDoesNotLeaveTheMusicSilentlyOn) {
    Musikdatei(1);
    QFile kaputt(ordner.filePath("kaputt.sf2"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(QByteArray("RIFF\xF0\0\0\0sfbkLIST", 16) + QByteArray(240, '\x5A'));
    kaputt.close();
    NurSoundFont vorgabe(kaputt.fileName());
    Modalfaenger faenger;
    programm->Mainform.SoundAn->trigger();
    QTRY_COMPARE(faenger.Gesehen().size(), 1u);
    EXPECT_EQ(faenger.Gesehen()[0].text, QString::fromUtf8("Die SoundFont %1 für die Musik ist beschädigt; eine intakte "
                                                           "liefert das Debian-Paket timgm6mb-soundfont.")
                                             .arg(kaputt.fileName()));
    EXPECT_FALSE(programm->Mainform.SoundAn->isChecked());
    EXPECT_NE(programm->MediaPlayer.Mode(), platform::Medienspieler::Modus::Spielt);

    // Checked again, it fails at once.
    programm->Mainform.SoundAn->trigger();
    // The second box arrives during trigger() itself, without waiting.
    EXPECT_EQ(faenger.Gesehen().size(), 2u);
    EXPECT_FALSE(programm->Mainform.SoundAn->isChecked());
}

// While the layout dialog is open the music is stopped, and choosing picture 2 there and accepting
// starts Sound2.mid.
TEST_F(ProgrammTest, TheLayoutDialogSilencesTheMusicAndStartsTheChosenPiece) {
    Musikdatei(1);
    Musikdatei(2);
    programm->Mainform.SoundAn->trigger();
    ASSERT_TRUE(programm->Mainform.SoundAn->isChecked());
    EXPECT_TRUE(programm->MediaPlayer.Notify());
    EXPECT_EQ(programm->MediaPlayer.Mode(), platform::Medienspieler::Modus::Spielt);

    bool stillImDialog = false;
    // The check runs inside the open dialog, before the choice is made.
    Modalfaenger faenger([&](QWidget* w) {
        stillImDialog = !programm->MediaPlayer.Notify() &&
                        programm->MediaPlayer.Mode() != platform::Medienspieler::Modus::Spielt;
        programm->Auswahl.Bild2Click();
        static_cast<QDialog*>(w)->accept();
    });
    programm->Mainform.SelectSpielformClick();
    EXPECT_TRUE(stillImDialog);
    EXPECT_TRUE(programm->MediaPlayer.FileName().endsWith("/Sound2.mid"));
    EXPECT_EQ(programm->MediaPlayer.Mode(), platform::Medienspieler::Modus::Spielt);

    // Triggering the checked item again switches the music off.
    programm->Mainform.SoundAn->trigger();
    EXPECT_FALSE(programm->MediaPlayer.Notify());
    EXPECT_NE(programm->MediaPlayer.Mode(), platform::Medienspieler::Modus::Spielt);
}

// The high-score list opens 180 and 120 pixels from the frame corner with its entry off, and the
// info box is centred in the frame as a 285x345 box.
TEST_F(ProgrammTest, MenuDialogsOpenAtTheirPlaces) {
    const QRect rahmen = programm->Mainform.frameGeometry();
    Modalfaenger faenger;
    programm->Mainform.Bestenliste->trigger();
    programm->Mainform.Info->trigger();
    ASSERT_EQ(faenger.Gesehen().size(), 2u);
    EXPECT_EQ(faenger.Gesehen()[0].objektname, "BestenListeForm");
    EXPECT_EQ(faenger.Gesehen()[0].ecke, Ecke() + QPoint(180, 120));
    EXPECT_FALSE(programm->BestenListeForm.EintragAktiv());
    EXPECT_EQ(faenger.Gesehen()[1].titel, QString::fromUtf8("Pernola - Info über ..."));
    EXPECT_EQ(faenger.Gesehen()[1].ecke,
              Ecke() + QPoint((rahmen.width() - 285) / 2, (rahmen.height() - 345) / 2));
}

// An installed game: music and help come from the data folder, the
// high-score file goes to the user's folder, made at its first save, and the
// working directory stays empty.
TEST(InstalliertesProgramm, ReadsTheDataFolderAndSavesInTheUsersFolder) {
    // Holds the working directory, the data folder with the help file and the user folder, and
    // ablage points the program at the last two.
    QTemporaryDir arbeit, daten, benutzer;
    ASSERT_TRUE(arbeit.isValid() && daten.isValid() && benutzer.isValid());
    {
        QFile hilfe(daten.filePath("Pernola.hlp"));
        ASSERT_TRUE(hilfe.open(QIODevice::WriteOnly));
        hilfe.write("<html><body><h1>Inhalt aus dem Datenordner</h1></body></html>");
    }
    const QString vorher = QDir::currentPath();
    // Making arbeit the current directory means any file written relative to it would show up
    // there.
    QDir::setCurrent(arbeit.path());
    auto u = test::Testumgebung();
    u.arbeitsverzeichnis = arbeit.path();
    u.ablage = {daten.path(), benutzer.filePath("Pernola")};
    u.waveGeraete = WaveGeraete();
    {
        // Scoped so the program is gone before the working directory is checked.
        Programm programm(u);
        programm.Mainform.Spiel().Spielform = 3;
        Modalfaenger faenger;
        programm.Mainform.SoundAn->trigger();
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
        EXPECT_EQ(faenger.Gesehen()[0].text, "Datei " + daten.path() + "/Sound3.mid\n\nkonnte nicht gefunden werden.");

        programm.Mainform.Hilfe1->trigger();
        QTextBrowser* text = nullptr;
        // The help window is found among the top-level widgets by its object name and visibility.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Hilfe" && w->isVisible()) text = w->findChild<QTextBrowser*>("Text");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().contains("Inhalt aus dem Datenordner")) << text->toPlainText().toStdString();

        // Clearing the list saves it, which creates Pernola/PERNOLA.DAT in the user folder with 64
        // bytes.
        programm.BestenListeForm.LoescheButtonClick();
        EXPECT_EQ(QFileInfo(benutzer.filePath("Pernola/PERNOLA.DAT")).size(), 64);
    }
    EXPECT_TRUE(QDir(arbeit.path()).isEmpty()) << QDir(arbeit.path()).entryList().join(' ').toStdString();
    // Restores the earlier current directory for the tests that follow.
    QDir::setCurrent(vorher);
}

}  // namespace
}  // namespace pernola

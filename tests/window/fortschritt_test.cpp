// The record of play and the unfinished game in the running program: the
// two files beside the high-score file, what happens to them at moves, ends,
// new games and the end of the program, damaged files, a full disk, the
// marks on the mode strip, "Letztes Spiel fortsetzen" and the statistics
// dialog.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QPushButton>
#include <QSettings>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "fenstertest.h"
#include "fortschritt.h"
#include "klang.h"
#include "leiste.h"
#include "programm.h"
#include "spielbeschreibung.h"
#include "spielstandsdatei.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::Klicke;
using test::KlickeBei;
using test::Modalfaenger;
using test::Zellpunkt;

// Buch and Stand are bare file names, so they resolve in the working directory that ImOrdner's
// Arbeitsordner sets for each test, and they can be compared directly with the entries Dateien
// lists.
const QString Buch = QString::fromLatin1(Statistikdatei);
const QString Stand = QString::fromLatin1(Spielstanddatei);

// Gives an empty array both for a missing file and for an empty one, so a check with isEmpty
// cannot tell the two apart.
QByteArray Lies(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The ASSERTs here only return from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE for
// a failed write to stop the test.
void Schreibe(const QString& name, const QByteArray& inhalt) {
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
}

// Every test in a fresh working directory, where the portable set-up keeps
// the files.
class ImOrdner : public ::testing::Test {
protected:
    // If the temporary folder could not be made, the working directory stayed the old one; this
    // stops the test before anything is written there.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

    // Hidden files are listed too, so a file left behind shows up whatever its name; the sort
    // fixes the order, and the expected lists in the tests are written in that sorted order.
    QStringList Dateien() const {
        QStringList namen = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
        namen.sort();
        return namen;
    }

    test::Arbeitsordner ordner;
};

// A game on layout 1 with a move or three, as the rules leave it.
struct Partie {
    // The game state that the rule functions change; a fixed clock makes times reproducible.
    Spielstand s;
    test::TestUhr uhr;

    // With 0, a free game whose first click, on cell 17, removes the first peg; with a task
    // number, a game in task mode with no move made yet. Seed 1 makes every start the same.
    explicit Partie(int aufgabe = 0) {
        Zufallsgenerator zufall(1);
        s.Aufgabenmodus = aufgabe != 0;
        if (aufgabe != 0) s.Aufgabe = static_cast<std::uint8_t>(aufgabe);
        NeuesSpiel(s, uhr, zufall);
        if (aufgabe == 0) FeldKlick(s, uhr, 17);
    }
    // Plays the jump by its two clicks, then reports it to the Fortschritt, and reports the end
    // only when the rules say the jump ended the game; the move is reported before the end.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Sprung(Fortschritt& f, test::Sprungwahl z) {
        const Klickfolge folge = test::KlickeSprung(s, uhr, z);
        ASSERT_EQ(folge.art, Klickart::Sprung);
        f.Gezogen(s);
        if (folge.ende != Spielende::Keins) f.Beendet(s);
    }
};

class Fortschrittsdateien : public ImOrdner {
protected:
    // Each call makes an independent Fortschritt on the same two files, as a separate run of the
    // program would.
    std::unique_ptr<Fortschritt> Neu() { return std::make_unique<Fortschritt>(Buch, Stand, false, nullptr); }
};

TEST_F(Fortschrittsdateien, TheSavedGameFollowsTheGameOnTheBoard) {
    {
        auto f = Neu();
        EXPECT_FALSE(f->Fortsetzbar());
        Partie p;
        f->Gezogen(p.s);  // the first removal
        // Gezogen only hands the game to the writer (see the next test), so Sichere comes before
        // each look at the disk.
        f->Sichere();
        EXPECT_TRUE(QFileInfo::exists(Stand));
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {5, 17}));
        EXPECT_FALSE(f->Fortsetzbar()) << "the saved game is the one on the board";
        f->NeuesSpiel();
        f->Sichere();
        EXPECT_FALSE(QFileInfo::exists(Stand)) << "a game given up for a new one is gone";

        Partie q;
        f->Gezogen(q.s);
        ASSERT_NO_FATAL_FAILURE(q.Sprung(*f, {5, 17}));
        FeldKlick(q.s, q.uhr, 12);
        // Set by hand so that the 33 read back below can only have come from this save.
        q.s.Sekunden = 33;
        f->Beenden(q.s);
    }
    // The next run: its start and any new game before a move leave it.
    auto f = Neu();
    EXPECT_TRUE(f->Fortsetzbar());
    f->NeuesSpiel();
    f->NeuesSpiel();
    EXPECT_TRUE(f->Fortsetzbar());
    const std::optional<Spielstand> zurueck = f->Fortsetzen();
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(zurueck->Gewaehlt, 12);
    EXPECT_EQ(zurueck->Sekunden, 33u);
    // 33 holes on layout 1, one removed by the first click and one jumped over: 31.
    EXPECT_EQ(zurueck->Reststeine, 31);
    EXPECT_FALSE(f->Fortsetzbar());

    // A move of a new game replaces an earlier game.
    f->NeuesSpiel();
    // Constructing this game starts no game in the Fortschritt; only the Gezogen below does, which
    // is why the file is still missing at 533.
    Partie r;
    EXPECT_FALSE(f->Fortsetzbar()) << "the resumed game was given up";
    f->Sichere();
    EXPECT_FALSE(QFileInfo::exists(Stand));
    f->Gezogen(r.s);
    f->Sichere();
    // The file is parsed back and compared by description, so the check does not depend on how the
    // JSON is laid out.
    const auto g = LiesSpielstand(Lies(Stand));
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->spiel, Beschreibe(r.s));
}

// A move hands the saved game to its writer and goes on: while another
// program holds the file's lock, moves are made at once, and when the lock
// is free the file holds the last of them.
TEST_F(Fortschrittsdateien, AMoveDoesNotWaitForTheSave) {
    auto f = Neu();
    // Must see no message at the end: a lock held by someone else is not reported as an error.
    Modalfaenger faenger;
    Partie p;
    f->Gezogen(p.s);
    f->Sichere();
    const QByteArray erster = Lies(Stand);
    ASSERT_FALSE(erster.isEmpty());
    {
        // An exclusive flock on a descriptor of our own. The two jumps below must return while it
        // is held, or the test would hang.
        const int fd = ::open(QFile::encodeName(Stand).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {5, 17}));
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {12, 10}));
        EXPECT_EQ(Lies(Stand), erster) << "saved while another program held the lock";
        ::close(fd);
    }
    // The close above frees the lock; Sichere then lets the writer finish. The file holds the
    // state after both jumps, not the one after the first.
    f->Sichere();
    const auto g = LiesSpielstand(Lies(Stand));
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->spiel, Beschreibe(p.s));
    EXPECT_TRUE(f->HaeltSpiel());
    EXPECT_TRUE(faenger.Gesehen().empty());
}

TEST_F(Fortschrittsdateien, AFinishedGameLeavesNoSavedGameAndQuittingWithoutAMoveWritesNothing) {
    auto f = Neu();
    Partie p(1);
    for (const test::Sprungwahl z : {test::Sprungwahl{10, 2}, {24, 10}, {15, 17}, {17, 5}, {19, 17}, {2, 10}, {10, 24}})
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, z));
    f->Sichere();
    EXPECT_TRUE(QFileInfo::exists(Stand));
    // The eighth jump ends the game solved, and the saved game is removed.
    ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {24, 32}));
    f->Sichere();
    EXPECT_FALSE(QFileInfo::exists(Stand));
    // Index 0 is task 1.
    EXPECT_TRUE(f->Buch().Layout(1).aufgaben[0].Geloest());
    f->Beenden(p.s);
    EXPECT_FALSE(QFileInfo::exists(Stand)) << "a finished game is not kept at the end";

    // Undo reopens it: kept again.
    Zurueck(p.s, p.uhr);
    // The Zurueck above took the last jump back; a move reported after that makes the game worth
    // keeping again.
    f->Gezogen(p.s);
    f->Sichere();
    EXPECT_TRUE(QFileInfo::exists(Stand));

    // A fresh game without a move is not written at the end.
    f->NeuesSpiel();
    // Task 3 in task mode with no move made: Beenden must not write it.
    Partie leer(3);
    f->Beenden(leer.s);
    // Only the record is left, holding the solved task; no saved game and no temporary file.
    EXPECT_EQ(Dateien(), QStringList{Buch});
}

TEST_F(Fortschrittsdateien, AnUnreadableSavedGameIsReportedAndPutAside) {
    // Has the right format name and version, yet cannot be read as a game. The file's existence
    // alone makes it resumable, as the next lines show.
    const QByteArray kaputt = R"({"format": "Pernola-Spielstand", "version": 1, "spielfeld": 1})";
    Schreibe(Stand, kaputt);
    auto f = Neu();
    ASSERT_TRUE(f->Fortsetzbar());
    Modalfaenger faenger;
    EXPECT_FALSE(f->Fortsetzen().has_value());
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_EQ(faenger.Gesehen()[0].titel, "Fehler");
    // The message names the full native path in the test's folder and the new name of the
    // put-aside file.
    EXPECT_EQ(faenger.Gesehen()[0].text,
              QString::fromUtf8("Das gespeicherte Spiel in „%1“ lässt sich nicht lesen und liegt nun als "
                                "„Pernola-Spielstand.json.unlesbar“ daneben.")
                  .arg(QDir::toNativeSeparators(QDir(ordner.path()).filePath(Stand))));
    EXPECT_FALSE(f->Fortsetzbar());
    EXPECT_FALSE(QFileInfo::exists(Stand));
    EXPECT_EQ(Lies(Stand + ".unlesbar"), kaputt);
}

TEST_F(Fortschrittsdateien, AnUnreadableRecordIsToldOnceAndKeptUntilAGameIsFinished) {
    struct Fall {
        QByteArray inhalt;
        const char* endung;
        const char* anfang;
    };
    // One truncated file and one with a higher version; each is put aside under its own suffix and
    // gets its own message.
    const Fall faelle[] = {
        {"{\"format\": \"Pernola-Statistik\", \"vers", ".beschaedigt", "Die Statistik in „%1“ lässt sich nicht lesen"},
        {R"({"format": "Pernola-Statistik", "version": 7, "spielfelder": []})", ".neuer",
         "Die Statistik in „%1“ stammt von einer neueren Version"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.endung);
        // Clears what the previous case left, its put-aside copy included, so each case starts in
        // an empty folder.
        for (const QString& name : Dateien()) QFile::remove(name);
        ASSERT_NO_FATAL_FAILURE(Schreibe(Buch, fall.inhalt));
        auto f = Neu();
        Modalfaenger faenger;
        f->MeldeBuchzustand();
        // Asked twice, told once.
        f->MeldeBuchzustand();
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
        EXPECT_TRUE(faenger.Gesehen()[0].text.startsWith(
            QString::fromUtf8(fall.anfang).arg(QDir::toNativeSeparators(QDir(ordner.path()).filePath(Buch)))))
            << faenger.Gesehen()[0].text.toStdString();
        EXPECT_TRUE(faenger.Gesehen()[0].text.contains(Buch + fall.endung));

        // A free game played: counted, but the file stays as it was.
        Partie p;
        f->Gezogen(p.s);
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {5, 17}));
        EXPECT_EQ(f->Buch().Layout(1).freieSpiele.gespielt, 1);
        // While the file cannot be read, counting happens only in memory and the file is left byte
        // for byte.
        EXPECT_EQ(Lies(Buch), fall.inhalt);
        // Finished: the old file goes aside, the new record takes its place.
        p.s.Reststeine = 3;
        f->Beendet(p.s);
        EXPECT_EQ(Lies(Buch + fall.endung), fall.inhalt);
        Spielbuch neu;
        ASSERT_EQ(LiesJson(Lies(Buch), neu), Buchinhalt::Gelesen);
        // In the next test, two started games with one of them finished give {2, 1}.
        EXPECT_EQ(neu.Layout(1).freieSpiele, (Partien{1, 1}));
        EXPECT_EQ(faenger.Gesehen().size(), 1u) << "no further message";
    }
}

TEST_F(Fortschrittsdateien, TwoGamesRunningAtOnceBothCount) {
    // Two Fortschritt objects on the same files, as two programs running at once.
    auto a = Neu();
    auto b = Neu();
    Partie p, q;
    a->Gezogen(p.s);
    ASSERT_NO_FATAL_FAILURE(p.Sprung(*a, {5, 17}));
    b->Gezogen(q.s);
    ASSERT_NO_FATAL_FAILURE(q.Sprung(*b, {5, 17}));
    q.s.Reststeine = 4;
    b->Beendet(q.s);
    Spielbuch buch;
    ASSERT_EQ(LiesJson(Lies(Buch), buch), Buchinhalt::Gelesen);
    // Only b wrote at an end, yet the file counts two games, so a's game reached the file as well.
    EXPECT_EQ(buch.Layout(1).freieSpiele, (Partien{2, 1}));
    EXPECT_EQ(b->Buch(), buch) << "the record in memory is the file's";
}

// A record file the player may not write is neither read nor replaced.
TEST_F(Fortschrittsdateien, AWriteProtectedRecordIsLeftAlone) {
    const QByteArray inhalt = AlsJson(Spielbuch{});
    ASSERT_NO_FATAL_FAILURE(Schreibe(Buch, inhalt));
    // The file itself is read-only.
    ASSERT_TRUE(QFile::setPermissions(Buch, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // All permission bits on the folder, so the folder would let the file be replaced; only the
    // file's own mode forbids writing.
    ASSERT_TRUE(QFile::setPermissions(ordner.path(), QFileDevice::Permissions(0x7777)));
    // Root may write any file: the game runs as an ordinary user.
    const bool alsRoot = ::geteuid() == 0;
    if (alsRoot && ::seteuid(65534) != 0) GTEST_SKIP() << "no ordinary user";
    {
        auto f = Neu();
        Modalfaenger faenger;
        f->MeldeBuchzustand();
        Partie p(1);
        for (const test::Sprungwahl z :
             {test::Sprungwahl{10, 2}, {24, 10}, {15, 17}, {17, 5}, {19, 17}, {2, 10}, {10, 24}, {24, 32}})
            ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, z));
        EXPECT_TRUE(f->Buch().Layout(1).aufgaben[0].Geloest()) << "counted for the run";
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
        EXPECT_TRUE(faenger.Gesehen()[0].text.contains(QString::fromUtf8("schreibgeschützt")));
    }
    // The old user is restored before the checks below read the folder.
    if (alsRoot) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_EQ(Lies(Buch), inhalt);
    // Not even a copy or a temporary file beside it.
    EXPECT_EQ(Dateien(), QStringList{Buch});
}

// A full disk: every write of more than 16 bytes fails in the kernel
// (RLIMIT_FSIZE, with SIGXFSZ ignored).
class VolleFestplatte {
public:
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. Only the soft limit is lowered, so the destructor can put back the old one.
    VolleFestplatte() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit klein = alt_;
        klein.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &klein);
    }
    // The limit goes back before the signal's default, so no write in between can end the process.
    ~VolleFestplatte() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        ::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit alt_{};
};

TEST_F(Fortschrittsdateien, AFullDiskLeavesBothOldFilesAndSaysSoOnceEach) {
    Spielbuch altesBuch;
    altesBuch.Layout(2).einSteinEnden = 4;
    ASSERT_NO_FATAL_FAILURE(Schreibe(Buch, AlsJson(altesBuch)));
    Partie frueher;
    // A saved game from an earlier run, which the failing saves must not damage.
    ASSERT_NO_FATAL_FAILURE(Schreibe(Stand, AlsJson(GespeichertesSpiel{Beschreibe(frueher.s), {}})));
    const QByteArray buchVorher = Lies(Buch), standVorher = Lies(Stand);

    auto f = Neu();
    Modalfaenger faenger;
    {
        // The limit lasts only for this block; the reads below run without it.
        VolleFestplatte voll;
        Partie p;
        f->Gezogen(p.s);
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {5, 17}));
        ASSERT_NO_FATAL_FAILURE(p.Sprung(*f, {12, 10}));
        p.s.Reststeine = 2;
        // Two pegs left: a finished game, so the record is written and fails.
        f->Beendet(p.s);
        Partie q;
        f->Gezogen(q.s);
        // A second game and the end of the run fail to save again, yet no further message comes:
        // one message for the game file and one for the record.
        f->Beenden(q.s);
    }
    EXPECT_EQ(Lies(Buch), buchVorher);
    EXPECT_EQ(Lies(Stand), standVorher);
    // Whatever temporary file the failed writes made is gone.
    EXPECT_EQ(Dateien(), QStringList({Stand, Buch})) << "no temporary file left";
    ASSERT_EQ(faenger.Gesehen().size(), 2u);
    EXPECT_TRUE(faenger.Gesehen()[0].text.startsWith(QString::fromUtf8("Das Spiel konnte nicht in „")));
    EXPECT_TRUE(faenger.Gesehen()[1].text.startsWith(QString::fromUtf8("Die Statistik konnte nicht in „")));
    EXPECT_EQ(f->Buch().Layout(1).freieSpiele, (Partien{1, 1})) << "the record lives on for the run";
}

// The whole program, started, ended and started again in the same folder.
class FortschrittImProgramm : public ImOrdner {
protected:
    // The program ends (and keeps its game) in the test's folder.
    void TearDown() override {
        // The program ends first so it keeps its game in the folder; the view stored by
        // WaehleAnsicht is removed so it does not carry over into later tests.
        programm.reset();
        QSettings().remove(AnsichtSchluessel);
    }
    void Starte() {
        // Unlike Testumgebung's default of 1, the number of wave devices comes from WaveGeraete().
        auto u = test::Testumgebung();
        u.arbeitsverzeichnis = ordner.path();
        u.waveGeraete = WaveGeraete();
        programm = std::make_unique<Programm>(u);
        // Made before Zeige so it is already watching when the dialog opens; QTRY_COMPARE waits
        // until the dialog has been seen and accepted.
        Modalfaenger erstesFenster;  // the layout dialog of the first showing
        programm->Zeige();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm->Mainform));
        QTRY_COMPARE(erstesFenster.Gesehen().size(), 1u);
    }
    // The start of a run the last one asked for, with its marker: no
    // layout dialog; returns once `bereit` holds.
    void StarteNach(const Neustart& n, const std::function<bool()>& bereit) {
        auto u = test::Testumgebung();
        u.arbeitsverzeichnis = ordner.path();
        u.waveGeraete = WaveGeraete();
        u.neustart = n;
        programm = std::make_unique<Programm>(u);
        Modalfaenger fenster;
        programm->Zeige();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm->Mainform));
        QTRY_VERIFY(bereit());
        // A short extra wait, so a dialog that came late would still be counted by the check
        // below.
        QTest::qWait(50);
        // The streamed title is evaluated only when the check fails, that is, when the list is not
        // empty.
        EXPECT_TRUE(fenster.Gesehen().empty()) << fenster.Gesehen()[0].titel.toStdString();
    }
    // Optionen / Ansicht with `prozent`, the question answered by `ja`.
    std::vector<test::Modalbild> WaehleAnsicht(int prozent, bool ja) {
        // Presses the button whose object name matches; AnsichtClick returns only after the
        // question has been answered.
        Modalfaenger frage([ja](QWidget* w) {
            w->findChild<QPushButton*>(ja ? "Ja" : "Abbrechen")->click();
        });
        Fenster().AnsichtClick(prozent);
        return frage.Gesehen();
    }
    void Beende() { programm.reset(); }
    // Another layout through the layout dialog.
    void WaehleLayout(int L) {
        // For any layout other than 2 or 3 the dialog is accepted as it stands.
        Modalfaenger dialog([&](QWidget* w) {
            if (L == 2) programm->Auswahl.Bild2Click();
            if (L == 3) programm->Auswahl.Bild3Click();
            static_cast<QDialog*>(w)->accept();
        });
        Fenster().SelectSpielformClick();
    }
    TMainform& Fenster() { return programm->Mainform; }
    Spielstand& Spiel() { return programm->Mainform.Spiel(); }
    void KlickeZelle(int c) { Klicke(Fenster().Spielfeld, Zellpunkt(Spiel().Spielform, c)); }
    // x is a strip column: 5 is the panel's offset, which MarkenSpalten also subtracts, and 12 a
    // row inside the icons. The tests click 54 for task 1, 54 + 24 per further task, and 36 for
    // the random start.
    void KlickeLeiste(int x) { KlickeBei(Fenster().PAuswahl, {5 + x, 12}); }
    void Loese11() {
        KlickeLeiste(54);
        Modalfaenger meldung;
        // The eight jumps of task 1 as sixteen clicks, from and to; the one message is the one at
        // the solved end.
        for (int c : {10, 2, 24, 10, 15, 17, 17, 5, 19, 17, 2, 10, 10, 24, 24, 32}) KlickeZelle(c);
        ASSERT_EQ(meldung.Gesehen().size(), 1u);
    }
    // Green pixels of the strip's panel, by strip column, as drawn on the screen.
    std::vector<int> MarkenSpalten() {
        const QImage bild = Fenster().PAuswahl->grab().toImage();
        const qreal v = bild.devicePixelRatio();
        std::vector<int> spalten;
        // 334 by 34 strip pixels, each read at its device pixel, so columns are counted in logical
        // pixels whatever the pixel ratio.
        for (int x = 0; x < 334; ++x) {
            int gruen = 0;
            for (int y = 0; y < 34; ++y) {
                const QColor c = bild.pixelColor(int(x * v), int(y * v));
                if (c.green() > 200 && c.red() < 60 && c.blue() < 60) ++gruen;
            }
            if (gruen > 0) spalten.push_back(x - 5);
        }
        return spalten;
    }

    std::unique_ptr<Programm> programm;
};

TEST_F(FortschrittImProgramm, ASolvedTaskIsMarkedBelowItsIconNowAndAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Starte());
    const QImage streifen = Fenster().Auswahl[1]->Bild();
    EXPECT_TRUE(MarkenSpalten().empty());
    ASSERT_NO_FATAL_FAILURE(Loese11());
    EXPECT_TRUE(Fenster().Marken->Geloest(1));
    EXPECT_TRUE(Fenster().Marken->isVisible());
    std::vector<int> erwartet;
    // Strip columns 56 to 75, which in the panel is 61 to 80, as Marken starts at x 5.
    for (int x = 56; x < 76; ++x) erwartet.push_back(x);
    EXPECT_EQ(MarkenSpalten(), erwartet) << "under the 20 columns of task 1's icon";

    // The strip's picture, the frame and what a click hits stay as they were.
    EXPECT_EQ(Fenster().Auswahl[1]->Bild(), streifen);
    EXPECT_EQ(Fenster().ShapeAuswahl->geometry(), QRect(58, 4, 25, 26));
    // The frame spans rows 4 to 29, since 4 + 26 = 30. Rows 30 and 31, where the marks lie, hit
    // nothing, so the marks take no clicks.
    for (int y : {29, 30, 31}) EXPECT_EQ(Fenster().PAuswahl->childAt(70, y), y == 29 ? Fenster().ShapeAuswahl : nullptr);
    EXPECT_EQ(Fenster().Marken->geometry(), QRect(5, 30, 324, 2));

    // Screen readers hear it with the task's button.
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Fenster().PAuswahl);
    ASSERT_NE(leiste, nullptr);
    EXPECT_TRUE(leiste->child(2)->text(QAccessible::Description).endsWith(QString::fromUtf8(", schon gelöst")));
    EXPECT_FALSE(leiste->child(3)->text(QAccessible::Description).contains(QString::fromUtf8("gelöst")));

    // Another layout shows its own marks: none.
    WaehleLayout(2);
    EXPECT_TRUE(MarkenSpalten().empty());

    Beende();
    // The marks after a restart come from the record file alone.
    ASSERT_NO_FATAL_FAILURE(Starte());
    EXPECT_EQ(MarkenSpalten(), erwartet);
}

TEST_F(FortschrittImProgramm, TheLastGameComesBackExactlyWithItsClockStopped) {
    ASSERT_NO_FATAL_FAILURE(Starte());
    EXPECT_FALSE(Fenster().Fortsetzen->isEnabled());
    // Task 3 of layout 3: three jumps, one taken back, a peg selected.
    WaehleLayout(3);
    KlickeLeiste(54 + 2 * 24);
    test::Sprungwahl z[3];
    // Each jump is the first legal one at that moment, so the game is the same on every run.
    for (auto& sprung : z) {
        sprung = test::LegaleSpruenge(Spiel()).front();
        KlickeZelle(sprung.von);
        KlickeZelle(sprung.nach);
    }
    Fenster().ZurueckButtonClick();
    // Seven ticks of the clock; the text is compared after the restart.
    for (int i = 0; i < 7; ++i) Fenster().UhrTimer();
    // Selects a peg, so Gewaehlt must come back too.
    KlickeZelle(test::LegaleSpruenge(Spiel()).back().von);
    const Spielstand vorher = Spiel();
    const QString sekunden = Fenster().Sekunden->text();
    ASSERT_TRUE(Fenster().Uhr.Enabled());
    Beende();
    EXPECT_TRUE(QFileInfo::exists(Stand));

    ASSERT_NO_FATAL_FAILURE(Starte());
    // Starte's catcher accepted the first layout dialog unchanged, so the board stays on layout 1
    // until Fortsetzen.
    EXPECT_EQ(Spiel().Spielform, 1) << "the first layout dialog keeps layout 1";
    EXPECT_EQ(Spiel().Gestartet, 0);
    ASSERT_TRUE(Fenster().Fortsetzen->isEnabled());
    Fenster().Fortsetzen->trigger();
    EXPECT_FALSE(Fenster().Fortsetzen->isEnabled());

    EXPECT_EQ(Spiel().Brett, vorher.Brett);
    EXPECT_EQ(Spiel().Gewaehlt, vorher.Gewaehlt);
    EXPECT_EQ(Spiel().Reststeine, vorher.Reststeine);
    EXPECT_EQ(Spiel().Spielform, 3);
    EXPECT_EQ(Spiel().Aufgabenmodus, 1);
    EXPECT_EQ(Spiel().Aufgabe, 3);
    EXPECT_EQ(Beschreibe(Spiel()), Beschreibe(vorher));
    EXPECT_EQ(Fenster().Sekunden->text(), sekunden);
    EXPECT_EQ(Fenster().AnzSteine->text(), QString::number(vorher.Reststeine));
    // The jump taken back is part of the save, so redo is possible again.
    EXPECT_TRUE(Fenster().Wiederholen->isEnabled());
    EXPECT_FALSE(Fenster().Uhr.Enabled()) << "stopped until the next move";
    EXPECT_EQ(Fenster().ShapeAuswahl->x(), 58 + 2 * 24) << "the frame on task 3";
    EXPECT_EQ(Fenster().PAuswahl->childAt(5 + 100, 12), Fenster().Auswahl[3]);
    EXPECT_EQ(programm->Auswahl.Brettform->pos(), QPoint(4, 121)) << "the layout dialog's frame on layout 3";

    // Redo replays what was taken back; the clock runs from there.
    Fenster().WiederholenClick();
    EXPECT_TRUE(Fenster().Uhr.Enabled());
    EXPECT_EQ(Fenster().Sekunden->text(), sekunden);
}

TEST_F(FortschrittImProgramm, APlayerWhoNeverPlaysLeavesNoFiles) {
    ASSERT_NO_FATAL_FAILURE(Starte());
    Fenster().NeuesSpielClick();
    KlickeLeiste(54);
    Beende();
    // The high-score file is not written either.
    EXPECT_TRUE(Dateien().isEmpty()) << Dateien().join(' ').toStdString();
}

TEST_F(FortschrittImProgramm, TheStatisticsShowTheRecordAndResetOnlyIt) {
    ASSERT_NO_FATAL_FAILURE(Starte());
    ASSERT_NO_FATAL_FAILURE(Loese11());
    programm->BestenListeForm.LoescheButtonClick();  // writes the high-score file
    const QByteArray bestenliste = Lies("PERNOLA.DAT");
    // Clearing the list writes the 64-byte file; comparing it at 972 shows that resetting the
    // statistics leaves it alone.
    ASSERT_EQ(bestenliste.size(), 64);

    TStatistikForm& form = programm->StatistikForm;
    std::vector<QString> gesehen;
    // Everything is read inside the callback while the dialog is shown, because trigger returns
    // only once it has closed.
    Modalfaenger faenger([&](QWidget* w) {
        if (w == &form) {
            gesehen.push_back(form.Geloest->text());
            gesehen.push_back(form.Aufgaben->item(0, 1)->text());
            gesehen.push_back(form.Aufgaben->item(0, 1)->data(Qt::AccessibleTextRole).toString());
            gesehen.push_back(form.Spiele->item(0, 1)->text());
            EXPECT_EQ(form.focusWidget(), form.OKButton);
            // Tab goes from OK through both tables and both buttons.
            std::vector<QWidget*> reihe;
            // Walks the focus chain once around, from OK back to OK, keeping only the widgets Tab
            // can reach.
            for (QWidget* n = form.OKButton->nextInFocusChain(); n != form.OKButton; n = n->nextInFocusChain())
                if ((n->focusPolicy() & Qt::TabFocus) != 0 && n->isVisibleTo(&form)) reihe.push_back(n);
            EXPECT_EQ(reihe, (std::vector<QWidget*>{form.ZuruecksetzenButton, form.Spiele, form.Aufgaben}));
            form.OKButton->click();
        }
    });
    const QPoint ecke = Fenster().frameGeometry().topLeft();
    Fenster().Statistik->trigger();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_EQ(faenger.Gesehen()[0].titel, "Statistik");
    EXPECT_EQ(faenger.Gesehen()[0].ecke, ecke + QPoint(15, 35));
    ASSERT_EQ(gesehen.size(), 4u);
    EXPECT_EQ(gesehen[0], QString::fromUtf8("1 von 40 Aufgaben gelöst"));
    EXPECT_TRUE(gesehen[1].startsWith(QString::fromUtf8("✓ "))) << gesehen[1].toStdString();
    EXPECT_TRUE(gesehen[1].endsWith(QString::fromUtf8("5 Züge\nPar 5 ★"))) << gesehen[1].toStdString();
    EXPECT_TRUE(gesehen[2].startsWith(QString::fromUtf8("Spielfeld 1 mit 33 Löchern, Aufgabe 1: gelöst am ")));
    EXPECT_TRUE(gesehen[2].endsWith(QString::fromUtf8("5 Züge, Par 5, Par erreicht")));
    // No free game on layout 1 was played or finished.
    EXPECT_EQ(gesehen[3], "0 / 0");
    EXPECT_EQ(form.Spiele->accessibleName(), "Spiele je Spielfeld");
    EXPECT_EQ(form.Aufgaben->accessibleName(), "Aufgaben");

    // The question: cancelled, nothing changes; confirmed, the record is empty.
    for (const bool bestaetigt : {false, true}) {
        Modalfaenger frage([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Frage");
            w->findChild<QPushButton*>(bestaetigt ? "Ja" : "Abbrechen")->click();
        });
        form.ZuruecksetzenClick();
        ASSERT_EQ(frage.Gesehen().size(), 1u);
        Spielbuch buch;
        ASSERT_EQ(LiesJson(Lies(Buch), buch), Buchinhalt::Gelesen);
        EXPECT_EQ(buch.GeloesteAufgaben(), bestaetigt ? 0 : 1);
    }
    EXPECT_EQ(form.Geloest->text(), QString::fromUtf8("0 von 40 Aufgaben gelöst"));
    EXPECT_EQ(Lies("PERNOLA.DAT"), bestenliste);
    // The dialog is opened once more under a catcher with the default answer before the marks are
    // checked.
    Modalfaenger schliesse;
    Fenster().Statistik->trigger();
    EXPECT_EQ(Fenster().Marken->Geloest(1), false) << "the marks follow the record";
}

// A view chosen in the menu is stored and starts the program again, which
// goes on with the game on the board at once: the saved game taken over,
// the layout, mode and switches as they were, no layout dialog.
TEST_F(FortschrittImProgramm, AnotherViewRestartsWithTheGameInProgress) {
    ASSERT_NO_FATAL_FAILURE(Starte());
    WaehleLayout(3);
    KlickeLeiste(54 + 2 * 24);
    for (int i = 0; i < 2; ++i) {
        const test::Sprungwahl z = test::LegaleSpruenge(Spiel()).front();
        KlickeZelle(z.von);
        KlickeZelle(z.nach);
    }
    // Five ticks, which the restarted run shows as "5".
    for (int i = 0; i < 5; ++i) Fenster().UhrTimer();
    Fenster().TonAn->setChecked(true);
    const Spielstand vorher = Spiel();
    // Index 0 is the view in force at the start; the check must stay there after a cancel.
    ASSERT_TRUE(Fenster().Ansichtsgroessen[0]->isChecked());

    // Cancelled: nothing stored, nothing ends.
    const auto abgebrochen = WaehleAnsicht(150, false);
    ASSERT_EQ(abgebrochen.size(), 1u);
    EXPECT_EQ(abgebrochen[0].titel, "Frage");
    EXPECT_EQ(abgebrochen[0].text,
              QString::fromUtf8("Für die neue Ansicht startet Pernola neu und setzt das laufende Spiel danach gleich fort."));
    // The question sits at a fixed offset from the main window's frame.
    EXPECT_EQ(abgebrochen[0].ecke, Fenster().frameGeometry().topLeft() + QPoint(170, 200));
    EXPECT_FALSE(QSettings().contains(AnsichtSchluessel));
    EXPECT_FALSE(programm->Neustartwunsch().has_value());
    EXPECT_TRUE(Fenster().isVisible());
    EXPECT_TRUE(Fenster().Ansichtsgroessen[0]->isChecked()) << "the check stays on the view in force";

    ASSERT_EQ(WaehleAnsicht(150, true).size(), 1u);
    EXPECT_EQ(QSettings().value(AnsichtSchluessel), QVariant(150));
    EXPECT_FALSE(Fenster().isVisible()) << "the window closes for the restart";
    ASSERT_TRUE(programm->Neustartwunsch().has_value());
    const Neustart n = *programm->Neustartwunsch();
    EXPECT_EQ(n, (Neustart{3, 0, 1, 3, true, false, true}));
    // The value survives the round trip through its form as a command-line argument.
    EXPECT_EQ(Neustart::AusArgument(n.AlsArgument().toStdString()), n) << n.AlsArgument().toStdString();
    Beende();

    // The run counts as ready once the game on the board matches the earlier one, with no click on
    // Fortsetzen.
    ASSERT_NO_FATAL_FAILURE(StarteNach(n, [&] { return Beschreibe(Spiel()) == Beschreibe(vorher); }));
    EXPECT_EQ(Spiel().Brett, vorher.Brett);
    EXPECT_EQ(Fenster().Sekunden->text(), "5");
    EXPECT_EQ(Fenster().ShapeAuswahl->x(), 58 + 2 * 24) << "the frame on task 3";
    EXPECT_EQ(programm->Auswahl.Brettform->pos(), QPoint(4, 121)) << "the layout dialog's frame on layout 3";
    EXPECT_TRUE(Fenster().TonAn->isChecked());
    EXPECT_FALSE(Fenster().SoundAn->isChecked());
    // The saved game was taken over as the game on the board, so nothing is left to resume.
    EXPECT_FALSE(Fenster().Fortsetzen->isEnabled());
}

// A game without a move is not saved: the next run starts that layout and
// mode afresh, and leaves a game saved by an earlier run where it is.
TEST_F(FortschrittImProgramm, ARestartBeforeTheFirstMoveStartsTheSameModeAndKeepsAnOlderGame) {
    ASSERT_NO_FATAL_FAILURE(Starte());
    // The first removal on layout 1; the end of the run saves this game.
    KlickeZelle(17);
    Beende();  // an earlier run's game
    const QByteArray aelter = Lies(Stand);
    ASSERT_FALSE(aelter.isEmpty());

    ASSERT_NO_FATAL_FAILURE(Starte());
    WaehleLayout(2);
    KlickeLeiste(36);  // random start
    ASSERT_EQ(Spiel().Zufallsstart, 1);
    ASSERT_EQ(WaehleAnsicht(200, true).size(), 1u);
    const Neustart n = programm->Neustartwunsch().value_or(Neustart{});
    EXPECT_EQ(n, (Neustart{2, 1, 0, 1, false, false, false}));
    Beende();
    // Restarting from a game with no move left the older saved game untouched.
    EXPECT_EQ(Lies(Stand), aelter);

    ASSERT_NO_FATAL_FAILURE(StarteNach(n, [&] { return Spiel().Spielform == 2; }));
    EXPECT_EQ(Spiel().Zufallsstart, 1);
    EXPECT_EQ(Spiel().Reststeine, 36) << "a random hole emptied, as a random start does";
    // The frame sits on the random-start icon, which KlickeLeiste(36) clicked.
    EXPECT_EQ(Fenster().ShapeAuswahl->x(), 28);
    EXPECT_TRUE(Fenster().Fortsetzen->isEnabled()) << "the earlier game can still be resumed";
}

}  // namespace
}  // namespace pernola

// The game played as a person would: the real program on its own X server,
// clicks and keys through xdotool, screenshots compared with the board, the
// mode strip and the windows the player should see, and the data file read
// back byte by byte.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "brettmodell.h"
#include "xumgebung.h"

// Readable failure messages for the geometry types.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace e2e {
namespace {

using Zuege = std::vector<std::pair<int, int>>;

// A whole game on the 33-hole cross after the centre (cell 17) has been
// emptied, down to one peg on cell 32.
const Zuege Kreuzloesung{{5, 17},  {8, 10},  {1, 9},   {3, 1},   {10, 8},  {7, 9},   {11, 3},  {13, 11},
                         {16, 4},  {1, 9},   {14, 16}, {16, 4},  {18, 6},  {3, 11},  {20, 18}, {18, 6},
                         {28, 16}, {21, 23}, {23, 9},  {4, 16},  {16, 18}, {25, 11}, {6, 18},  {27, 25},
                         {24, 26}, {33, 25}, {18, 30}, {31, 33}, {33, 25}, {26, 24}, {24, 32}};

// Layout 1, task 1 (the plus sign of nine pegs) solved.
const Zuege Aufgabe1Loesung{{10, 2}, {24, 10}, {15, 17}, {17, 5}, {2, 10}, {19, 17}, {10, 24}, {24, 32}};
// Layout 1, task 7, played into a dead end with five pegs left.
const Zuege Aufgabe7Sackgasse{{10, 12}, {12, 26}, {18, 30}, {16, 28}};
// Layout 1, task 9: a dead end whose last jump, taken back, leaves a way to
// one peg.
const Zuege Aufgabe9Sackgasse{{4, 16}, {6, 18}, {17, 15}, {28, 16}, {15, 17}, {17, 19}, {25, 33}};
const Zuege Aufgabe9Rest{{30, 18}, {18, 20}};

constexpr int ClientHoehe = 504;
constexpr int ClientBreite = 622;
constexpr int Geduld = 10000;  // ms to wait for anything the game should show
// The first window of a game just started may take longer: a cold start of a
// sanitizer build beside other tests.
constexpr int StartGeduld = 30000;

class Spielablauf : public ::testing::Test {
protected:
    void SetUp() override {
        name_ = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QFile::remove(Fehlerbild(""));
        QFile::remove(Fehlerbild("-erwartet"));
    }

    void TearDown() override {
        if (spiel_ != nullptr && spiel_->Gestartet() && !beendet_) {
            EXPECT_TRUE(spiel_->Laeuft()) << "the game is gone: " << spiel_->Beschreibung().toStdString();
        }
        if (HasFailure() && schirm_ != nullptr) {
            const QImage bild = schirm_->Aufnahme();
            if (!bild.isNull()) bild.save(Fehlerbild(""));
            if (!letzteErwartung_.isNull()) letzteErwartung_.save(Fehlerbild("-erwartet"));
            std::cerr << "screenshot: " << Fehlerbild("").toStdString() << "\n";
        }
        spiel_.reset();
        schirm_.reset();
        x_.reset();
    }

    QString Fehlerbild(const QString& zusatz) const {
        return QStringLiteral(PERNOLA_E2E_AUSGABE) + "/fehler-" + name_ + zusatz + ".png";
    }

    // Starts an X server and the game on it, and waits for the main window
    // and the layout dialog of the first start.
    void Starte(const QStringList& umgebung = {"SDL_AUDIODRIVER=dummy"}, bool mitFenstermanager = true,
                bool mitSitzungsbus = true, const QString& ordner = {}) {
        x_ = std::make_unique<XServer>(mitFenstermanager, mitSitzungsbus);
        ASSERT_TRUE(x_->Laeuft()) << x_->Fehler().toStdString();
        QProcessEnvironment u = x_->Umgebung();
        for (const QString& eintrag : umgebung) u.insert(eintrag.section('=', 0, 0), eintrag.section('=', 1));
        umgebung_ = u;
        schirm_ = std::make_unique<Bildschirm>(u);
        ASSERT_NO_FATAL_FAILURE(StarteSpiel(ordner));
    }

    // Starts the game (again) on the running X server, in a fresh working
    // directory or in `ordner`, and waits for the main window and the
    // layout dialog of its start.
    void StarteSpiel(const QString& ordner = {}) {
        spiel_.reset();
        spiel_ = std::make_unique<Spielprozess>(umgebung_, ordner);
        ASSERT_TRUE(spiel_->Gestartet()) << "the game does not start: " << PERNOLA_PROGRAMM;

        const auto haupt = schirm_->WarteAuf("^Pernola$", StartGeduld, ClientBreite);
        ASSERT_TRUE(haupt.has_value()) << "no main window; game " << spiel_->Beschreibung().toStdString();
        haupt_ = *haupt;
        menue_ = haupt_.rahmen.height() - ClientHoehe;
        ASSERT_GT(menue_, 10) << "main window " << haupt_.rahmen.height() << " high, no room for the menu bar";
        ASSERT_LT(menue_, 60);

        const auto dialog = schirm_->WarteAuf(auswahlTitel_, StartGeduld);
        ASSERT_TRUE(dialog.has_value()) << "the layout dialog does not open at the first start";
        dialog_ = *dialog;
        // Where the window stands once framed, before the dialog opened.
        haupt_ = schirm_->WarteAuf("^Pernola$", Geduld, ClientBreite).value_or(haupt_);
    }

    // Starts and keeps layout 1 with Enter in the first dialog.
    void StarteMitLayout1(const QStringList& umgebung = {"SDL_AUDIODRIVER=dummy"}) {
        ASSERT_NO_FATAL_FAILURE(Starte(umgebung));
        schirm_->Tasten(dialog_, {"Return"});
        ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout")) << "Enter does not close the layout dialog";
    }

    QPoint Client() const { return haupt_.rahmen.topLeft() + QPoint(0, menue_); }
    QPoint BrettUrsprung() const { return Client() + massstab_ * QPoint(6 + 5, 7 + 5); }
    QPoint Leistenpanel() const { return Client() + QPoint(144, 465); }
    QRect AnzSteineFeld() const { return {Client() + QPoint(6 + 112, 465 + 4), QSize(28, 16)}; }
    QRect SekundenFeld() const { return {Client() + QPoint(476 + 44, 465 + 4), QSize(29, 16)}; }

    // A window's rectangle with its frame in board pixels, to leave out of a
    // comparison.
    QRect AufBrett(const Fenster& f) const { return f.aussen.translated(-BrettUrsprung()); }

    void KlickeFelder(int L, const std::vector<int>& zellen) {
        std::vector<QPoint> punkte;
        for (int c : zellen) punkte.push_back(BrettUrsprung() + massstab_ * Klickpunkt(L, c));
        schirm_->Klicke(punkte);
    }

    void KlickeLeiste(int x) { schirm_->Klicke({Leistenpanel() + QPoint(5 + x, 5 + 12)}); }

    // Waits until the board shows `b`; on timeout, says which cells differ.
    bool PruefeBrett(int L, const Brett& b, const std::vector<QRect>& verdeckt = {}, const std::string& wann = "") {
        const QImage erwartet = ErwartetesBrett(L, b, massstab_);
        int abweichend = 0;
        QImage maske;
        const bool gleich = WarteBis(
            [&] {
                aufnahme_ = schirm_->Aufnahme();
                abweichend = Abweichungen(aufnahme_, BrettUrsprung(), erwartet, verdeckt, 24, &maske);
                return abweichend <= 20;
            },
            Geduld, 20);
        if (!gleich) {
            letzteErwartung_ = erwartet;
            QString zellen;
            for (int c : AbweichendeZellen(L, maske, 30)) zellen += QString(" %1").arg(c);
            ADD_FAILURE() << "board of layout " << L << " " << wann << ": " << abweichend
                          << " pixels differ from the expected position; cells with differences:"
                          << (zellen.isEmpty() ? QString(" none") : zellen).toStdString();
        }
        return gleich;
    }

    // Waits until the mode bar shows layout L's strip with the frame at
    // panel Left `rahmenLinks`.
    bool PruefeLeiste(int L, int rahmenLinks, const std::string& wann = "") {
        const QImage erwartet = ErwarteteLeiste(L, rahmenLinks);
        int abweichend = 0;
        QImage maske;
        const bool gleich = WarteBis(
            [&] {
                aufnahme_ = schirm_->Aufnahme();
                abweichend =
                    Abweichungen(aufnahme_, Leistenpanel() + LeistenAusschnitt, erwartet, {UndoFeld()}, 24, &maske);
                return abweichend == 0;
            },
            Geduld, 20);
        if (!gleich) {
            letzteErwartung_ = erwartet;
            // Which buttons differ, by the strip column of each differing pixel.
            std::set<std::string> knoepfe;
            for (int y = 0; y < maske.height(); ++y)
                for (int x = 0; x < maske.width(); ++x) {
                    if ((maske.pixel(x, y) & 0xFFFFFFu) == 0) continue;
                    const int spalte = x - 1;
                    knoepfe.insert(spalte < 24   ? "free start"
                                   : spalte < 48 ? "random start"
                                   : spalte >= 54 && spalte < 294
                                       ? "task " + std::to_string((spalte - 54) / 24 + 1)
                                       : "gap or frame");
                }
            std::string liste;
            for (const std::string& k : knoepfe) liste += " [" + k + "]";
            ADD_FAILURE() << "mode strip of layout " << L << " with the frame at " << rahmenLinks << " " << wann
                          << ": " << abweichend << " pixels differ, at" << liste;
        }
        return gleich;
    }

    // Plays jumps by clicks, each checked on the screen.
    void Spiele(int L, Brett& b, const Zuege& zuege) {
        for (std::size_t i = 0; i < zuege.size(); ++i) {
            const auto [von, nach] = zuege[i];
            ASSERT_TRUE(Springe(L, b, von, nach)) << "the test's own move list is wrong at " << von << "-" << nach;
            KlickeFelder(L, {von, nach});
            if (i + 1 < zuege.size() || SprungMoeglich(L, b)) {
                ASSERT_TRUE(PruefeBrett(L, b, {}, "after jump " + std::to_string(von) + "-" + std::to_string(nach)));
            }
        }
    }

    // Waits for the information message of a game end, checks its place
    // relative to the main window and the final position behind it, and
    // closes it with Enter.
    void PruefeMeldung(int L, const Brett& b, QPoint versatz, const std::string& was) {
        const auto meldung = schirm_->WarteAuf("^Information", Geduld);
        ASSERT_TRUE(meldung.has_value()) << "no message for " << was;
        EXPECT_EQ(meldung->aussen.topLeft(), haupt_.aussen.topLeft() + versatz)
            << "the message for " << was << " is not where it belongs";
        EXPECT_TRUE(PruefeBrett(L, b, {AufBrett(*meldung)}, "behind the message for " + was));
        schirm_->Tasten(*meldung, {"Return"});
        ASSERT_TRUE(schirm_->WarteBisWeg("^Information")) << "Enter does not close the message";
    }

    QImage Ausschnitt(const QRect& r) { return schirm_->Aufnahme().copy(r); }

    QString name_;
    QProcessEnvironment umgebung_;
    std::unique_ptr<XServer> x_;
    std::unique_ptr<Bildschirm> schirm_;
    std::unique_ptr<Spielprozess> spiel_;
    Fenster haupt_;
    Fenster dialog_;
    int menue_ = 0;
    int massstab_ = 1;  // screen pixels per board pixel: 2 at a view of 200 %
    QString auswahlTitel_ = "^Spielfeldlayout";  // the layout dialog's title, in the game's language
    bool beendet_ = false;  // the case ends the game itself
    QImage aufnahme_;
    QImage letzteErwartung_;
};

TEST_F(Spielablauf, ErststartZeigtDialogDannVollesBrettUndJedesFeldTrifft) {
    ASSERT_NO_FATAL_FAILURE(Starte());

    // The layout dialog lies over the window, with the frame on layout 1.
    EXPECT_EQ(dialog_.aussen.topLeft(), haupt_.aussen.topLeft() + QPoint(145, 100));
    EXPECT_EQ(dialog_.rahmen.size(), QSize(332, 297));
    const QImage bild = schirm_->Aufnahme();
    const QPoint panel = dialog_.rahmen.topLeft() + QPoint(8, 8);
    int gelb = 0, ring = 0;
    for (int y = 4; y < 4 + 116; ++y)
        for (int x = 4; x < 4 + 153; ++x) {
            if (x >= 7 && x < 154 && y >= 7 && y < 117) continue;
            ++ring;
            gelb += bild.pixel(panel + QPoint(x, y)) == qRgb(255, 255, 0) ? 1 : 0;
        }
    EXPECT_EQ(gelb, ring) << "the yellow frame does not mark layout 1";
    for (int L = 1; L <= 4; ++L) {
        const QRect platz = Vorschaubild(L);
        const QImage vorschau = Programmbild(QString("Bild%1.jpg").arg(L)).copy(3, 3, 144, 107);
        EXPECT_EQ(Abweichungen(bild, dialog_.rahmen.topLeft() + platz.topLeft() + QPoint(3, 3), vorschau, {}, 24), 0)
            << "thumbnail of layout " << L;
    }

    schirm_->Tasten(dialog_, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout")) << "Enter does not close the layout dialog";
    Brett b = VollesBrett(1);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the first start"));
    EXPECT_TRUE(PruefeLeiste(1, RahmenLinksFrei));

    // Every cell answers a click on its hit area: the first click empties
    // the centre, then the selection goes from peg to peg.
    KlickeFelder(1, {17});
    b[17] = 0;
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after the first removal on cell 17"));
    int vorher = 0;
    for (int c = 1; c <= Loecher(1); ++c) {
        if (c == 17) continue;
        KlickeFelder(1, {c});
        if (vorher != 0) b[vorher] = 1;
        b[c] = 2;
        vorher = c;
        EXPECT_TRUE(PruefeBrett(1, b, {}, "after a click on cell " + std::to_string(c)));
    }
}

TEST_F(Spielablauf, FreiesSpielBisEinSteinTraegtNameUndZeitEin) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    Brett b = VollesBrett(1);
    const auto start = std::chrono::steady_clock::now();
    KlickeFelder(1, {17});
    b[17] = 0;
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after the first removal"));
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Kreuzloesung));
    ASSERT_EQ(Steine(1, b), 1);

    const auto liste = schirm_->WarteAuf("^Hier sind die Besten", Geduld);
    ASSERT_TRUE(liste.has_value()) << "the high-score list does not ask for a name";
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(liste->aussen.topLeft(), haupt_.aussen.topLeft() + QPoint(180, 120));
    EXPECT_TRUE(PruefeBrett(1, b, {AufBrett(*liste)}, "behind the high-score list"));

    schirm_->Tippe(*liste, QString::fromUtf8("Jörg"));
    schirm_->Tasten(*liste, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Hier sind die Besten")) << "Enter does not close the high-score list";

    const QString pfad = spiel_->Datei("PERNOLA.DAT");
    ASSERT_TRUE(WarteBis([&] { return QFileInfo(pfad).size() == 64; }, Geduld)) << "PERNOLA.DAT not written";
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    ASSERT_EQ(inhalt.size(), 64);

    const int zeit = static_cast<unsigned char>(inhalt[56]) | static_cast<unsigned char>(inhalt[57]) << 8;
    EXPECT_LE(std::abs(zeit - sekunden), 2.0) << "seconds stored " << zeit << ", the game took " << sekunden;

    QByteArray erwartet(64, '\0');
    const char name[] = {4, 'J', char(0xF6), 'r', 'g'};  // "Jörg" in Windows-1252
    std::memcpy(erwartet.data(), name, sizeof name);
    erwartet[52] = 1;
    erwartet[56] = static_cast<char>(zeit & 0xFF);
    erwartet[57] = static_cast<char>(zeit >> 8);
    EXPECT_EQ(inhalt.toHex(' ').toStdString(), erwartet.toHex(' ').toStdString());
}

TEST_F(Spielablauf, AufgabenAusDerLeisteGeloestUndNichtGeloest) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());

    KlickeLeiste(LeisteAufgabe(1));
    EXPECT_TRUE(PruefeLeiste(1, RahmenLinksAufgabe(1), "with task 1 chosen"));
    Brett b = Aufgabenbrett(1, 1);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the start of task 1"));
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Aufgabe1Loesung));
    ASSERT_NO_FATAL_FAILURE(PruefeMeldung(1, b, {170, 200}, "the solved task"));

    KlickeLeiste(LeisteAufgabe(7));
    EXPECT_TRUE(PruefeLeiste(1, RahmenLinksAufgabe(7), "with task 7 chosen"));
    b = Aufgabenbrett(1, 7);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the start of task 7"));
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Aufgabe7Sackgasse));
    ASSERT_FALSE(SprungMoeglich(1, b));
    ASSERT_NO_FATAL_FAILURE(PruefeMeldung(1, b, {180, 200}, "the unsolved task"));
}

TEST_F(Spielablauf, ZuruecknahmeNachDemEndeSpieltWeiter) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    KlickeLeiste(LeisteAufgabe(9));
    Brett b = Aufgabenbrett(1, 9);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the start of task 9"));
    Zuege ohneLetzten(Aufgabe9Sackgasse.begin(), Aufgabe9Sackgasse.end() - 1);
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, ohneLetzten));
    const Brett vorDemEnde = b;
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, {Aufgabe9Sackgasse.back()}));
    ASSERT_NO_FATAL_FAILURE(PruefeMeldung(1, b, {180, 200}, "the dead end"));

    // The game is over: the clock stands still.
    const QImage uhrAmEnde = Ausschnitt(SekundenFeld());
    QThread::msleep(1300);
    EXPECT_TRUE(Ausschnitt(SekundenFeld()) == uhrAmEnde) << "the clock runs on after the end";
    const QImage steineAmEnde = Ausschnitt(AnzSteineFeld());

    KlickeLeiste(LeisteZurueck);
    b = vorDemEnde;
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after undo"));
    EXPECT_TRUE(Ausschnitt(AnzSteineFeld()) != steineAmEnde) << "the peg count does not change back";
    EXPECT_TRUE(WarteBis([&] { return Ausschnitt(SekundenFeld()) != uhrAmEnde; }, 4000))
        << "the clock does not run again after undo";

    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Aufgabe9Rest));
    ASSERT_NO_FATAL_FAILURE(PruefeMeldung(1, b, {170, 200}, "the task solved after undo"));
}

TEST_F(Spielablauf, LayoutwechselUeberMenueUndDialogDannSpiel) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    struct Runde {
        int L;
        int mitte;
        Zuege zuege;
    };
    const Runde runden[] = {{2, 19, {{6, 19}, {4, 6}, {2, 12}}},
                            {3, 23, {{9, 23}, {7, 9}, {3, 16}}},
                            {4, 25, {{11, 25}, {9, 11}, {4, 18}}}};
    for (const Runde& r : runden) {
        SCOPED_TRACE("layout " + std::to_string(r.L));
        schirm_->Tasten(haupt_, {"alt+o", "f"});
        const auto dialog = schirm_->WarteAuf("^Spielfeldlayout", Geduld);
        ASSERT_TRUE(dialog.has_value()) << "Optionen / Spielfeldlayout does not open the dialog";
        EXPECT_EQ(dialog->aussen.topLeft(), haupt_.aussen.topLeft() + QPoint(145, 100));

        // The thumbnail applies the layout at once, behind the dialog.
        schirm_->Klicke({dialog->rahmen.topLeft() + Vorschaubild(r.L).center()});
        EXPECT_TRUE(PruefeBrett(r.L, VollesBrett(r.L), {AufBrett(*dialog)}, "behind the dialog"));
        EXPECT_TRUE(PruefeLeiste(r.L, RahmenLinksFrei, "behind the dialog"));
        schirm_->Tasten(*dialog, {"Return"});
        ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout"));

        Brett b = VollesBrett(r.L);
        ASSERT_TRUE(PruefeBrett(r.L, b, {}, "at the start"));
        KlickeFelder(r.L, {r.mitte});
        b[r.mitte] = 0;
        ASSERT_TRUE(PruefeBrett(r.L, b, {}, "after the first removal"));
        ASSERT_NO_FATAL_FAILURE(Spiele(r.L, b, r.zuege));
    }
}

// A short game by keys alone: the cursor starts on the centre, Space takes,
// selects and jumps, Ctrl+Z takes back and Ctrl+Y replays. Every position is
// checked on the screen with the cursor's ring left out and looked for, and
// the peg count against what the label showed at that count before.
TEST_F(Spielablauf, KurzesSpielNurMitTasten) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    Brett b = VollesBrett(1);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the start, before any key"));
    std::map<int, QImage> anzeige{{33, Ausschnitt(AnzSteineFeld())}};

    // The ring lies around the cursor's hole, inside its frame and a margin.
    const auto ring = [](int c) { return QRect(Feldpos(1, c), Rahmen(1)).adjusted(-9, -9, 9, 9); };
    const auto pruefe = [&](const std::vector<QString>& tasten, int cursor, const std::string& wann) {
        schirm_->Tasten(haupt_, QStringList(tasten.begin(), tasten.end()));
        ASSERT_TRUE(PruefeBrett(1, b, {ring(cursor)}, wann));
        const QRect r = ring(cursor);
        const int anders =
            Abweichungen(aufnahme_, BrettUrsprung() + r.topLeft(), ErwartetesBrett(1, b).copy(r), {}, 40);
        EXPECT_GT(anders, 60) << "no cursor ring on cell " << cursor << " " << wann;
        const int steine = Steine(1, b);
        if (anzeige.count(steine) == 0) {
            EXPECT_TRUE(WarteBis([&] { return Ausschnitt(AnzSteineFeld()) != anzeige.at(steine + 1); }, Geduld))
                << "the peg count does not change " << wann;
            anzeige[steine] = Ausschnitt(AnzSteineFeld());
        } else {
            EXPECT_TRUE(WarteBis([&] { return Ausschnitt(AnzSteineFeld()) == anzeige.at(steine); }, Geduld))
                << "the peg count does not show " << steine << " " << wann;
        }
    };

    b[17] = 0;
    ASSERT_NO_FATAL_FAILURE(pruefe({"space"}, 17, "after Space on the centre"));
    b[5] = 2;
    ASSERT_NO_FATAL_FAILURE(pruefe({"Up", "Up", "space"}, 5, "after selecting cell 5"));
    ASSERT_TRUE(Springe(1, b, 5, 17));
    ASSERT_NO_FATAL_FAILURE(pruefe({"Down", "Down", "space"}, 17, "after the jump 5-17"));
    const Brett nachErstem = b;
    b[12] = 2;
    ASSERT_NO_FATAL_FAILURE(pruefe({"Up", "Right", "Right", "space"}, 12, "after selecting cell 12"));
    b[12] = 1;
    ASSERT_TRUE(Springe(1, b, 12, 10));
    ASSERT_NO_FATAL_FAILURE(pruefe({"Left", "Left", "space"}, 10, "after the jump 12-10"));
    const Brett nachZweitem = b;

    b = nachErstem;
    ASSERT_NO_FATAL_FAILURE(pruefe({"ctrl+z"}, 10, "after Ctrl+Z"));
    b = VollesBrett(1);
    b[17] = 0;
    ASSERT_NO_FATAL_FAILURE(pruefe({"ctrl+z"}, 10, "after the second Ctrl+Z"));
    b = nachErstem;
    ASSERT_NO_FATAL_FAILURE(pruefe({"ctrl+y"}, 10, "after Ctrl+Y"));
    b = nachZweitem;
    ASSERT_NO_FATAL_FAILURE(pruefe({"ctrl+y"}, 10, "after the second Ctrl+Y"));

    // A click between the holes hides the ring: the board is the mouse
    // player's again.
    schirm_->Klicke({BrettUrsprung() + QPoint(20, 430)});
    EXPECT_TRUE(PruefeBrett(1, b, {}, "after a click on the board"));
}

// Rows of a window that hold dark text, counted as separate lines.
int Textzeilen(const QImage& bild) {
    int zeilen = 0;
    bool vorher = false;
    for (int y = 0; y < bild.height(); ++y) {
        int dunkel = 0;
        for (int x = 0; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
        const bool text = dunkel >= 3;
        if (text && !vorher) ++zeilen;
        vorher = text;
    }
    return zeilen;
}

TEST_F(Spielablauf, InfoUndHilfeOeffnenUndSchliessenDannBeenden) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());

    schirm_->Tasten(haupt_, {"alt+i"});
    const auto info = schirm_->WarteAuf("^Pernola - Info", Geduld);
    ASSERT_TRUE(info.has_value()) << "Info opens no About box";
    const QRect h = haupt_.aussen;
    EXPECT_EQ(info->aussen.topLeft(), h.topLeft() + QPoint((h.width() - 285) / 2, (h.height() - 345) / 2));
    EXPECT_EQ(info->rahmen.size(), QSize(277, 263));
    EXPECT_GE(Textzeilen(Ausschnitt(info->rahmen)), 6) << "the About box shows too little";
    schirm_->Tasten(*info, {"Return"});
    EXPECT_TRUE(schirm_->WarteBisWeg("^Pernola - Info")) << "Enter does not close the About box";

    schirm_->Tasten(haupt_, {"alt+h"});
    const auto hilfe = schirm_->WarteAuf("^Pernola - Hilfe", Geduld);
    ASSERT_TRUE(hilfe.has_value()) << "Hilfe opens no help window";
    int zeilen = 0;
    EXPECT_TRUE(WarteBis([&] { return (zeilen = Textzeilen(Ausschnitt(hilfe->rahmen))) >= 15; }, Geduld))
        << "the help window shows " << zeilen << " lines of text, not the contents of Pernola.hlp";
    schirm_->Tasten(*hilfe, {"alt+s"});
    EXPECT_TRUE(schirm_->WarteBisWeg("^Pernola - Hilfe")) << "Schließen does not close the help window";

    // The game behind is untouched and still answers.
    Brett b = VollesBrett(1);
    EXPECT_TRUE(PruefeBrett(1, b, {}, "after the About box and help"));
    KlickeFelder(1, {17});
    b[17] = 0;
    EXPECT_TRUE(PruefeBrett(1, b, {}, "after the first removal"));

    // Spiel / Beenden ends the program.
    beendet_ = true;
    schirm_->Tasten(haupt_, {"alt+s", "b"});
    EXPECT_TRUE(spiel_->EndetSauber(Geduld)) << "Spiel / Beenden: " << spiel_->Beschreibung().toStdString();
}

// A desktop without a session bus, where the D-Bus users in the game (Qt,
// SDL) find none: the game plays and ends cleanly. In the sanitizer build
// this also checks that it leaks nothing there.
TEST_F(Spielablauf, OhneSitzungsbusSpielbarUndSauberBeendet) {
    ASSERT_NO_FATAL_FAILURE(Starte({"SDL_AUDIODRIVER=dummy"}, true, false));
    schirm_->Tasten(dialog_, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout")) << "Enter does not close the layout dialog";
    Brett b = VollesBrett(1);
    KlickeFelder(1, {17});
    b[17] = 0;
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, {{5, 17}}));
    EXPECT_TRUE(PruefeBrett(1, b, {}, "after the first jump"));

    beendet_ = true;
    schirm_->Tasten(haupt_, {"alt+s", "b"});
    EXPECT_TRUE(spiel_->EndetSauber(Geduld)) << "Spiel / Beenden: " << spiel_->Beschreibung().toStdString();
}

// The outer frame stands at the centre of the screen, with a window manager
// framing it and without one, and the first layout dialog lies over it.
TEST_F(Spielablauf, DasFensterStehtMitUndOhneFenstermanagerInDerMitte) {
    for (const bool mitFenstermanager : {true, false}) {
        SCOPED_TRACE(mitFenstermanager ? "with openbox" : "without a window manager");
        ASSERT_NO_FATAL_FAILURE(Starte({"SDL_AUDIODRIVER=dummy"}, mitFenstermanager));
        const QRect aussen = haupt_.aussen;
        if (mitFenstermanager) {
            EXPECT_GT(aussen.height(), haupt_.rahmen.height()) << "openbox drew no frame";
        } else {
            EXPECT_EQ(aussen, haupt_.rahmen);
        }
        EXPECT_EQ(aussen.topLeft(), QPoint((1024 - aussen.width()) / 2, (768 - aussen.height()) / 2))
            << "outer frame " << aussen.width() << " x " << aussen.height();
        EXPECT_EQ(dialog_.aussen.topLeft(), aussen.topLeft() + QPoint(145, 100));
        spiel_.reset();
        schirm_.reset();
        x_.reset();
    }
}

// The window manager's close (Alt+F4, the close button openbox draws on the
// title bar) cannot take the high-score list away while it asks for a name;
// when it only shows the list, it closes it.
TEST_F(Spielablauf, DerFenstermanagerSchliesstDieBestenlisteNurBeimAnsehen) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    Brett b = VollesBrett(1);
    KlickeFelder(1, {17});
    b[17] = 0;
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after the first removal"));
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Kreuzloesung));
    const auto liste = schirm_->WarteAuf("^Hier sind die Besten", Geduld);
    ASSERT_TRUE(liste.has_value()) << "the high-score list does not ask for a name";

    schirm_->Tasten(*liste, {"alt+F4"});
    const QPoint schliessfeld(liste->aussen.right() - 9, liste->aussen.top() + (liste->rahmen.top() - liste->aussen.top()) / 2);
    schirm_->Klicke({schliessfeld});
    EXPECT_FALSE(schirm_->WarteBisWeg("^Hier sind die Besten", 1500)) << "the name entry was closed from outside";
    const QString pfad = spiel_->Datei("PERNOLA.DAT");
    EXPECT_FALSE(QFileInfo::exists(pfad));

    schirm_->Tippe(*liste, QStringLiteral("Eva"));
    schirm_->Tasten(*liste, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Hier sind die Besten")) << "Enter does not close the high-score list";
    ASSERT_TRUE(WarteBis([&] { return QFileInfo(pfad).size() == 64; }, Geduld)) << "PERNOLA.DAT not written";
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_EQ(inhalt.left(4), QByteArray("\x03" "Eva"));
    EXPECT_EQ(inhalt[52], 1);

    // Looking at the list: the window manager closes it, nothing is written.
    for (const QString& weg : {QStringLiteral("alt+F4"), QStringLiteral("Schließfeld")}) {
        SCOPED_TRACE(weg.toStdString());
        schirm_->Tasten(haupt_, {"alt+s", "l"});
        const auto ansicht = schirm_->WarteAuf("^Hier sind die Besten", Geduld);
        ASSERT_TRUE(ansicht.has_value()) << "Spiel / Bestenliste does not open the list";
        if (weg == "alt+F4")
            schirm_->Tasten(*ansicht, {"alt+F4"});
        else
            schirm_->Klicke({schliessfeld});
        EXPECT_TRUE(schirm_->WarteBisWeg("^Hier sind die Besten")) << "the list does not close";
    }
    QFile wieder(pfad);
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_EQ(wieder.readAll(), inhalt);
}

// The help window fits the screen beside or over the game, and it still
// answers while a dialog of the game holds the main window.
TEST_F(Spielablauf, DieHilfeBleibtBeiOffenemDialogBedienbar) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    schirm_->Tasten(haupt_, {"alt+h"});
    const auto hilfe = schirm_->WarteAuf("^Pernola - Hilfe", Geduld);
    ASSERT_TRUE(hilfe.has_value()) << "Hilfe opens no help window";
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(hilfe->aussen))
        << "the help window runs off the screen: " << ::testing::PrintToString(hilfe->aussen);
    EXPECT_GE(hilfe->rahmen.width(), 500);
    EXPECT_GE(hilfe->rahmen.height(), 500);
    EXPECT_GT(hilfe->aussen.top(), 0) << "the help window stands in the screen's corner";

    schirm_->Tasten(haupt_, {"alt+s", "l"});
    const auto liste = schirm_->WarteAuf("^Hier sind die Besten", Geduld);
    ASSERT_TRUE(liste.has_value()) << "Spiel / Bestenliste does not open the list";
    // The main window takes no click meanwhile.
    KlickeFelder(1, {17});
    const Brett voll = VollesBrett(1);
    EXPECT_TRUE(PruefeBrett(1, voll, {AufBrett(*liste), AufBrett(*hilfe)}, "while the list is open"));
    // The help window does: its Schließen button.
    schirm_->Tasten(*hilfe, {"alt+s"});
    EXPECT_TRUE(schirm_->WarteBisWeg("^Pernola - Hilfe")) << "the help window does not answer while the list is open";
    EXPECT_FALSE(schirm_->Suche("^Hier sind die Besten").empty());
    schirm_->Tasten(*liste, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Hier sind die Besten"));
    KlickeFelder(1, {17});
    Brett b = voll;
    b[17] = 0;
    EXPECT_TRUE(PruefeBrett(1, b, {}, "after the list"));
}

// Root mean square of the 16-bit samples the disk audio driver wrote
// between two file positions.
double Lautstaerke(const QString& datei, qint64 von, qint64 bis) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly) || bis <= von) return 0;
    von -= von % 4;
    f.seek(von);
    const QByteArray roh = f.read(bis - von);
    const std::size_t n = static_cast<std::size_t>(roh.size() / 2);
    if (n == 0) return 0;
    std::vector<std::int16_t> proben(n);
    std::memcpy(proben.data(), roh.constData(), n * 2);
    double summe = 0;
    for (std::int16_t p : proben) summe += double(p) * p;
    return std::sqrt(summe / double(n));
}

TEST_F(Spielablauf, MusikAusDemMenueKlingt) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString ton = ordner.filePath("ausgabe.raw");
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + ton}));

    constexpr qint64 ProSekunde = 44100 * 4;  // 16-bit stereo
    auto stand = [&] { return QFileInfo(ton).size(); };
    // Half a second of audio from position `ab` on, once it is written.
    auto halbeSekunde = [&](qint64 ab) {
        EXPECT_TRUE(WarteBis([&] { return stand() >= ab + ProSekunde / 2; }, Geduld)) << "the audio output stalls";
        return Lautstaerke(ton, ab, ab + ProSekunde / 2);
    };

    ASSERT_TRUE(WarteBis([&] { return stand() > 0; }, Geduld)) << "the audio output was not opened";
    EXPECT_LT(halbeSekunde(stand()), 30.0) << "sound before the music is switched on";

    schirm_->Tasten(haupt_, {"alt+o", "m"});
    double rms = 0;
    EXPECT_TRUE(WarteBis(
        [&] {
            rms = Lautstaerke(ton, std::max<qint64>(0, stand() - ProSekunde / 2), stand());
            return rms > 300.0;
        },
        15000, 100))
        << "no music after Optionen / Musik an; loudness " << rms;
    EXPECT_TRUE(schirm_->Suche("^Fehler").empty()) << "the music reported an error";

    schirm_->Tasten(haupt_, {"alt+o", "m"});
    EXPECT_TRUE(WarteBis([&] { return halbeSekunde(stand()) < 30.0; }, Geduld)) << "the music does not stop";
}

// Pixels of the hint's mark colour on the board.
int Tippmarken(const QImage& bild, QPoint brett) {
    int n = 0;
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 600; ++x) n += bild.pixel(brett + QPoint(x, y)) == qRgb(0, 230, 255);
    return n;
}

TEST_F(Spielablauf, AufgabeNurMitTippsGeloest) {
    ASSERT_NO_FATAL_FAILURE(StarteMitLayout1());
    KlickeLeiste(LeisteAufgabe(10));
    Brett b = Aufgabenbrett(1, 10);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the start of task 10"));

    // H shows the jump, H again makes it; until the task reports its end.
    const int zuege = Steine(1, b) - 1;
    for (int i = 0; i < zuege; ++i) {
        schirm_->Tasten(haupt_, {"h"});
        ASSERT_TRUE(WarteBis([&] { return Tippmarken(schirm_->Aufnahme(), BrettUrsprung()) > 20; }, Geduld))
            << "no hint marked before jump " << i + 1;
        schirm_->Tasten(haupt_, {"h"});
        if (i + 1 == zuege) break;
        ASSERT_TRUE(WarteBis([&] { return Tippmarken(schirm_->Aufnahme(), BrettUrsprung()) == 0; }, Geduld))
            << "the mark stays after jump " << i + 1;
    }
    // The solved task's message stands at its own place (the unsolved one is 10 pixels further right).
    const auto meldung = schirm_->WarteAuf("^Information", Geduld);
    ASSERT_TRUE(meldung.has_value()) << "no message at the end of the task";
    EXPECT_EQ(meldung->rahmen.topLeft(), haupt_.rahmen.topLeft() + QPoint(170, 200));
    schirm_->Tasten(*meldung, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Information"));
    const QImage bild = schirm_->Aufnahme();
    EXPECT_EQ(Tippmarken(bild, BrettUrsprung()), 0);
}

// Columns of the mode strip with the green mark of a solved task in the
// panel's two rows below the strip and its frame.
std::vector<int> Markenspalten(const QImage& bild, QPoint panel) {
    std::vector<int> spalten;
    for (int x = 0; x < 324; ++x) {
        bool gruen = false;
        for (int y : {30, 31}) {
            const QRgb p = bild.pixel(panel + QPoint(5 + x, y));
            gruen = gruen || (qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60);
        }
        if (gruen) spalten.push_back(x);
    }
    return spalten;
}

// Across restarts in one folder: a solved task is marked on the strip when
// the game starts again; a game of three jumps, ended with Spiel / Beenden,
// comes back through Spiel / Letztes Spiel fortsetzen with its board and its
// seconds, the clock standing until the next move.
TEST_F(Spielablauf, GeloesteAufgabeUndLetztesSpielNachDemNeustart) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_NO_FATAL_FAILURE(Starte({"SDL_AUDIODRIVER=dummy"}, true, true, ordner.path()));
    const auto neustart = [&] {
        schirm_->Tasten(haupt_, {"ctrl+q"});
        ASSERT_TRUE(spiel_->EndetSauber(Geduld)) << "Beenden: " << spiel_->Beschreibung().toStdString();
        ASSERT_NO_FATAL_FAILURE(StarteSpiel(ordner.path()));
        schirm_->Tasten(dialog_, {"Return"});
        ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout")) << "Enter does not close the layout dialog";
    };
    schirm_->Tasten(dialog_, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout"));

    KlickeLeiste(LeisteAufgabe(1));
    Brett b = Aufgabenbrett(1, 1);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at the start of task 1"));
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Aufgabe1Loesung));
    ASSERT_NO_FATAL_FAILURE(PruefeMeldung(1, b, {170, 200}, "the solved task"));

    ASSERT_NO_FATAL_FAILURE(neustart());
    b = VollesBrett(1);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after the restart"));
    std::vector<int> unterAufgabe1;
    for (int x = 54 + 2; x < 54 + 22; ++x) unterAufgabe1.push_back(x);
    EXPECT_EQ(Markenspalten(schirm_->Aufnahme(), Leistenpanel()), unterAufgabe1) << "task 1 is not marked";
    EXPECT_TRUE(PruefeLeiste(1, RahmenLinksFrei, "with the mark below it"));

    KlickeFelder(1, {17});
    b[17] = 0;
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after the first removal"));
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, {{5, 17}, {12, 10}, {3, 11}}));
    // Ended right after a tick of the clock: the seconds shown by the
    // screenshot that saw the tick are those kept, as long as the game saved
    // them within a second of the screenshot before, which did not see it.
    const QImage vorDemTakt = Ausschnitt(SekundenFeld());
    QImage sekunden;
    qint64 vorDemLetzten = 0, davor = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(WarteBis(
        [&] {
            vorDemLetzten = davor;
            davor = QDateTime::currentMSecsSinceEpoch();
            return (sekunden = Ausschnitt(SekundenFeld())) != vorDemTakt;
        },
        3000, 10))
        << "the clock stands";
    schirm_->Tasten(haupt_, {"ctrl+q"});
    ASSERT_TRUE(spiel_->EndetSauber(Geduld)) << "Beenden: " << spiel_->Beschreibung().toStdString();
    const qint64 gespeichert = QFileInfo(spiel_->Datei("Pernola-Spielstand.json")).lastModified().toMSecsSinceEpoch();
    const bool ohneTakt = gespeichert - vorDemLetzten < 1000;

    ASSERT_NO_FATAL_FAILURE(StarteSpiel(ordner.path()));
    const QImage null = Ausschnitt(SekundenFeld());
    schirm_->Tasten(dialog_, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Spielfeldlayout")) << "Enter does not close the layout dialog";
    ASSERT_TRUE(PruefeBrett(1, VollesBrett(1), {}, "after the second restart, before resuming"));
    schirm_->Tasten(haupt_, {"alt+s", "f"});
    EXPECT_TRUE(PruefeBrett(1, b, {}, "after Letztes Spiel fortsetzen"));
    EXPECT_TRUE(WarteBis([&] { return Ausschnitt(SekundenFeld()) != null; }, Geduld))
        << "the clock shows no seconds";
    const QImage zurueck = Ausschnitt(SekundenFeld());
    if (ohneTakt) {
        EXPECT_TRUE(zurueck == sekunden) << "the clock does not show the seconds of the game";
    } else {
        std::cerr << "the game was saved " << gespeichert - vorDemLetzten
                  << " ms after the last screenshot before the tick: its seconds are not known here\n";
    }
    QThread::msleep(1300);
    EXPECT_TRUE(Ausschnitt(SekundenFeld()) == zurueck) << "the clock runs before the next move";
    EXPECT_FALSE(QFileInfo::exists(spiel_->Datei("PERNOLA.DAT"))) << "a task or an unfinished game is no high score";
}

// The larger view, in English: chosen in the menu during a free game, it starts the
// game again at 200 % in the same process, which goes on with that game at
// once; the board is drawn from the double-size pictures, every click hits
// to the screen pixel, and the high-score list opens at twice its offset.
TEST_F(Spielablauf, FreiesSpielInDerAnsicht200Prozent) {
    // 1244 x 1065 pixels with openbox's frame fit a 1920 x 1080 screen.
    x_ = std::make_unique<XServer>(true, true, "1920x1080x24");
    ASSERT_TRUE(x_->Laeuft()) << x_->Fehler().toStdString();
    const QTemporaryDir einstellungen;
    umgebung_ = x_->Umgebung();
    umgebung_.insert("SDL_AUDIODRIVER", "dummy");
    umgebung_.insert("XDG_CONFIG_HOME", einstellungen.path());
    umgebung_.remove("QT_SCALE_FACTOR");
    // In English, as a player on an English system meets it.
    umgebung_.insert("PERNOLA_LANGUAGE", "en");
    auswahlTitel_ = "^Choose the board";
    schirm_ = std::make_unique<Bildschirm>(umgebung_);
    ASSERT_NO_FATAL_FAILURE(StarteSpiel());
    schirm_->Tasten(dialog_, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg(auswahlTitel_));
    Brett b = VollesBrett(1);
    KlickeFelder(1, {17});
    b[17] = 0;
    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Zuege(Kreuzloesung.begin(), Kreuzloesung.begin() + 2)));
    ASSERT_TRUE(PruefeBrett(1, b, {}, "before the restart"));
    const qint64 pid = spiel_->Pid();

    schirm_->Tasten(haupt_, {"alt+o", "v", "2"});
    const auto frage = schirm_->WarteAuf("^Question$", Geduld);
    ASSERT_TRUE(frage.has_value()) << "no question before the restart";
    EXPECT_EQ(frage->aussen.topLeft(), haupt_.aussen.topLeft() + QPoint(170, 200));
    schirm_->Tasten(*frage, {"alt+r"});

    const auto gross = schirm_->WarteAuf("^Pernola$", StartGeduld, 2 * ClientBreite);
    ASSERT_TRUE(gross.has_value()) << "no main window at 200 %; game " << spiel_->Beschreibung().toStdString();
    EXPECT_TRUE(spiel_->Laeuft());
    EXPECT_EQ(spiel_->Pid(), pid) << "the same process goes on";
    haupt_ = *gross;
    massstab_ = 2;
    menue_ = haupt_.rahmen.height() - 2 * ClientHoehe;
    ASSERT_GT(menue_, 20) << "main window " << haupt_.rahmen.height() << " high";
    ASSERT_LT(menue_, 120);
    EXPECT_TRUE(haupt_.aussen.top() >= 0 && haupt_.aussen.bottom() < 1080) << "the window stays on the screen";
    ASSERT_TRUE(PruefeBrett(1, b, {}, "at 200 %, the game taken over"));
    EXPECT_TRUE(schirm_->Suche(auswahlTitel_).empty()) << "no layout dialog after the restart";

    // Screen pixel (597, 355) of the board lies in board pixel (298, 177),
    // just outside cell 1's area: a miss.
    schirm_->Klicke({BrettUrsprung() + QPoint(2 * 298 + 1, 2 * 177 + 1)});
    QThread::msleep(300);
    ASSERT_TRUE(PruefeBrett(1, b, {}, "after a click beside cell 1"));

    ASSERT_NO_FATAL_FAILURE(Spiele(1, b, Zuege(Kreuzloesung.begin() + 2, Kreuzloesung.end())));
    ASSERT_EQ(Steine(1, b), 1);
    const auto liste = schirm_->WarteAuf("^Hall of Fame", Geduld);
    ASSERT_TRUE(liste.has_value()) << "the high-score list does not ask for a name";
    // Qt places windows in its own pixels, two screen pixels each: a main
    // window at an odd screen pixel puts the list one screen pixel before.
    const QPoint abstand = liste->aussen.topLeft() - haupt_.aussen.topLeft() - 2 * QPoint(180, 120);
    EXPECT_TRUE(abstand.x() >= -1 && abstand.x() <= 0 && abstand.y() >= -1 && abstand.y() <= 0)
        << "the list at " << abstand.x() << "," << abstand.y() << " from twice the offset of 100 %";
    schirm_->Tippe(*liste, "Ida");
    schirm_->Tasten(*liste, {"Return"});
    ASSERT_TRUE(schirm_->WarteBisWeg("^Hall of Fame"));
    ASSERT_TRUE(WarteBis([&] { return QFileInfo(spiel_->Datei("PERNOLA.DAT")).size() == 64; }, Geduld));
    EXPECT_FALSE(QFileInfo::exists(spiel_->Datei("Pernola-Spielstand.json"))) << "the finished game is not kept";
}

// A view stored on a larger screen: on 1024 x 768 the game starts at the
// largest view that fits, here today's, and keeps the stored choice.
TEST_F(Spielablauf, EineZuGrosseAnsichtStartetInDerGroesstenDiePasst) {
    const QTemporaryDir einstellungen;
    const QString datei = einstellungen.filePath("Pernola/Pernola.conf");
    {
        QSettings gespeichert(datei, QSettings::IniFormat);
        gespeichert.setValue("Ansicht/Prozent", 200);
    }
    ASSERT_NO_FATAL_FAILURE(Starte({"SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + einstellungen.path()}));
    EXPECT_EQ(haupt_.rahmen.width(), ClientBreite);
    EXPECT_EQ(dialog_.rahmen.size(), QSize(332, 297)) << "the first layout dialog at 100 %";
    EXPECT_EQ(QSettings(datei, QSettings::IniFormat).value("Ansicht/Prozent").toInt(), 200);
}

}  // namespace
}  // namespace e2e

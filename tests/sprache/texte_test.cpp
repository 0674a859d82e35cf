// Every text the game shows, recorded in one list and compared with the list
// kept beside this test: the command line's output, the windows and dialogs
// with their menus, labels, buttons, titles and the names screen readers
// learn, and every message box the game can show, each reached the way the
// game reaches it. The list in force is the one of the language the test
// runs in (the environment chooses it, as for the game).
//
// PERNOLA_TEXTE_SCHREIBEN=1 writes the list anew instead of comparing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "aufgaben.h"
#include "audio.h"
#include "fenstertest.h"
#include "hilfe.h"
#include "klang.h"
#include "fortschritt.h"
#include "layouts.h"
#include "programm.h"
#include "spieltest_hilfe.h"
#include "testlauf.h"
#include "zugang.h"

namespace pernola {
namespace {

using test::Modalfaenger;

// The list: one line per text, "where | what | text", line breaks as \n.
class Textliste {
public:
    void Text(const QString& ort, const QString& art, QString text) {
        if (text.isEmpty()) return;
        for (const auto& [von, nach] : ersetzungen_) text.replace(von, nach);
        text.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
        zeilen_ << ort + " | " + art + " | " + text;
    }
    // Parts of texts that differ from run to run, such as a temporary
    // folder or the version number, and the stand-in they are recorded as.
    void Ersetze(const QString& von, const QString& nach) { ersetzungen_.push_back({von, nach}); }
    QString Alles() const { return zeilen_.join('\n') + '\n'; }

private:
    QStringList zeilen_;
    std::vector<std::pair<QString, QString>> ersetzungen_;
};

QString Name(const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

void Aktionen(Textliste& liste, const QString& ort, const QList<QAction*>& aktionen) {
    int nummer = 0;
    for (QAction* a : aktionen) {
        if (a->isSeparator()) continue;
        ++nummer;
        QString name = a->objectName();
        if (name.isEmpty() && a->menu() != nullptr) name = a->menu()->objectName();
        if (name.isEmpty()) name = QString::number(nummer);
        const QString hier = ort + "/" + name;
        liste.Text(hier, "Eintrag", a->text());
        for (const QKeySequence& taste : a->shortcuts())
            liste.Text(hier, "Taste", taste.toString(QKeySequence::NativeText));
        if (a->toolTip() != QString(a->text()).remove('&')) liste.Text(hier, "Tipp", a->toolTip());
        liste.Text(hier, "Statuszeile", a->statusTip());
        liste.Text(hier, "Hilfetext", a->whatsThis());
        if (a->menu() != nullptr) {
            liste.Text(hier, "Menü", a->menu()->title());
            Aktionen(liste, hier, a->menu()->actions());
        }
    }
}

// What screen readers learn of a widget beyond its own text, and of the
// parts it is made of.
void Zugang(Textliste& liste, const QString& ort, QWidget* w, const QString& eigenerText) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i == nullptr) return;
    const QString name = i->text(QAccessible::Name);
    if (name != QString(eigenerText).remove('&') && name != w->accessibleName() && name != w->windowTitle())
        liste.Text(ort, "Zugang", name);
    if (i->text(QAccessible::Description) != w->accessibleDescription())
        liste.Text(ort, "Zugangsbeschreibung", i->text(QAccessible::Description));
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* teil = i->child(k);
        if (teil == nullptr || teil->object() != nullptr) continue;
        const QString hier = ort + QString("[%1]").arg(k + 1);
        liste.Text(hier, "Zugang", teil->text(QAccessible::Name));
        liste.Text(hier, "Zugangsbeschreibung", teil->text(QAccessible::Description));
    }
}

// A window and everything in it, in the order it was built.
void Fenster(Textliste& liste, QWidget* w, const QString& eltern = {}) {
    const QString ort = eltern.isEmpty() ? Name(w) : eltern + (w->isWindow() ? " " : "/") + Name(w);
    if (qobject_cast<QMenu*>(w) != nullptr) return;  // with the action that opens it
    QString eigenerText;
    if (w->isWindow()) liste.Text(ort, "Titel", w->windowTitle());
    if (auto* l = qobject_cast<QLabel*>(w)) eigenerText = l->text();
    if (auto* k = qobject_cast<QAbstractButton*>(w)) eigenerText = k->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        eigenerText = e->text();
        liste.Text(ort, "Platzhalter", e->placeholderText());
    }
    liste.Text(ort, "Text", eigenerText);
    liste.Text(ort, "Tipp", w->toolTip());
    liste.Text(ort, "Statuszeile", w->statusTip());
    liste.Text(ort, "Hilfetext", w->whatsThis());
    liste.Text(ort, "Name", w->accessibleName());
    liste.Text(ort, "Beschreibung", w->accessibleDescription());
    Zugang(liste, ort, w, eigenerText);
    if (auto* leiste = qobject_cast<QMenuBar*>(w)) Aktionen(liste, ort, leiste->actions());
    for (QObject* kind : w->children())
        if (auto* k = qobject_cast<QWidget*>(kind); k != nullptr && !k->isWindow()) Fenster(liste, k, ort);
}

// Walks every modal window the game opens and closes it as its default
// button would; the windows of one occasion carry its name.
class Fensterfaenger {
public:
    Fensterfaenger(Textliste& liste, const QString& anlass)
        : faenger_([&liste, anlass](QWidget* w) {
              Fenster(liste, w, anlass);
              if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
          }) {}
    std::size_t Anzahl() const { return faenger_.Gesehen().size(); }

private:
    Modalfaenger faenger_;
};

class Texte : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        liste.Ersetze(ordner.path(), "<ORDNER>");
        liste.Ersetze(QString(Programmversion), "<VERSION>");
    }

    // Output of the game binary for these arguments, with the language the
    // test runs in.
    void Befehlszeile(const QStringList& argumente) {
        QProcess p;
        p.start(PERNOLA_PROGRAMM, argumente);
        ASSERT_TRUE(p.waitForFinished(10000));
        const QString ort = "pernola " + argumente.join(' ');
        liste.Text(ort, "Ausgabe", QString::fromUtf8(p.readAllStandardOutput()));
        liste.Text(ort, "Fehlerausgabe", QString::fromUtf8(p.readAllStandardError()));
        liste.Text(ort, "Rückgabewert", QString::number(p.exitCode()));
    }

    Startumgebung Umgebung() const {
        Startumgebung u = test::Testumgebung();
        u.arbeitsverzeichnis = ordner.path();
        u.waveGeraete = WaveGeraete();
        return u;
    }

    test::Arbeitsordner ordner;
    Textliste liste;
};

// The hint's answer on the board of `fenster` as it stands.
void Tipp(TMainform& fenster) {
    fenster.TippClick();
    for (int i = 0; i < 2000 && fenster.TippLaeuft(); ++i) QTest::qWait(5);
    ASSERT_FALSE(fenster.TippLaeuft());
}

void Aufgabe(TMainform& fenster, int L, int t) {
    fenster.Spiel().Spielform = static_cast<std::uint8_t>(L);
    fenster.Spiel().Aufgabenmodus = 1;
    fenster.Spiel().Aufgabe = static_cast<std::uint8_t>(t);
    fenster.ZeigeLeiste(L);
    fenster.NeuesSpielClick();
}

// Plays task 1 of layout 1 to its end, solved or not, with clicks.
void SpieleAufgabeAus(TMainform& fenster, bool geloest) {
    Aufgabe(fenster, 1, 1);
    Spielstand probe = fenster.Spiel();
    std::vector<test::Sprungwahl> weg;
    ASSERT_TRUE(test::Suche(probe, weg, geloest));
    for (const auto& z : weg)
        for (int c : {z.von, z.nach}) {
            const QPoint p = test::Zellpunkt(1, c);
            fenster.SpielfeldMouseDown(Qt::LeftButton, p.x(), p.y());
        }
}

TEST_F(Texte, AlleTexteWieVerzeichnet) {
    // The command line.
    Befehlszeile({"--help"});
    Befehlszeile({"--version"});
    Befehlszeile({"--gibtsnicht"});
    Befehlszeile({"datei"});
    Befehlszeile({"--language", "fr"});
    Befehlszeile({"--language"});
    // The option outweighs the system's language.
    Befehlszeile({"--language=en", "--gibtsnicht"});
    Befehlszeile({"--language", "de", "datei"});

    // The display check at the start.
    {
        auto u = Umgebung();
        u.bildschirm = {800, 480, 24};
        Fensterfaenger meldung(liste, "Start auf zu kleinem Bildschirm:");
        test::Standardfehler fehlerausgabe;
        TMainform zuKlein(u);
        liste.Text("Start auf zu kleinem Bildschirm", "Fehlerausgabe", fehlerausgabe.Text());
        ASSERT_EQ(meldung.Anzahl(), 1u);
        QCoreApplication::processEvents();  // its request to quit, while no loop runs
    }

    // The program with its windows, in a folder with its help files.
    for (const QString& datei : QDir(PERNOLA_HILFEORDNER).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QString(PERNOLA_HILFEORDNER) + "/" + datei, ordner.filePath(datei)));
    Programm programm(Umgebung());
    TMainform& haupt = programm.Mainform;
    Fenster(liste, &haupt);

    // The board, the mode strip and the layout dialog's pictures on every
    // layout, as screen readers learn them.
    QWidget* brett = haupt.Spielfeld;
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        switch (L) {
            case 1: programm.Auswahl.Bild1Click(); break;
            case 2: programm.Auswahl.Bild2Click(); break;
            case 3: programm.Auswahl.Bild3Click(); break;
            default: programm.Auswahl.Bild4Click(); break;
        }
        const QString ort = QString("Spielfeldlayout %1").arg(L);
        Zugang(liste, ort + "/Spielfeld", brett, {});
        Zugang(liste, ort + "/PAuswahl", haupt.PAuswahl, {});
        Spielstand& s = haupt.Spiel();
        s.Brett[1] = Gewaehlter;
        s.Brett[2] = Leer;
        for (int c = 3; c <= Lochzahl[L - 1]; ++c) s.Brett[c] = Leer;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(brett);
        liste.Text(ort + "/Spielfeld mit einem Stein", "Zugang", i->text(QAccessible::Name));
        liste.Text(ort + "/Spielfeld mit einem Stein[1]", "Zugang", i->child(0)->text(QAccessible::Name));
        liste.Text(ort + "/Spielfeld mit einem Stein[2]", "Zugang", i->child(1)->text(QAccessible::Name));
        haupt.NeuesSpielClick();
    }
    programm.Auswahl.Bild1Click();
    Fenster(liste, &programm.Auswahl);

    // The high-score list: shown from the menu, then asking for a name (with
    // the menu Qt gives its name field), then a result that is not enough.
    {
        Fensterfaenger bestenliste(liste, "Menü:");
        haupt.Bestenliste->trigger();
        ASSERT_EQ(bestenliste.Anzahl(), 1u);
    }
    Spielstand ende = haupt.Spiel();
    ende.Spielform = 2;
    ende.Reststeine = 3;
    ende.Sekunden = 100;
    const Hauptfensterzugang zugang{[&] { return haupt.Aussenrahmen().topLeft(); }, {}};
    {
        Modalfaenger faenger([&](QWidget* w) {
            Fenster(liste, w, "Neuer Eintrag:");
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
                std::unique_ptr<QMenu> menue(e->createStandardContextMenu());
                Aktionen(liste, "Neuer Eintrag: " + Name(w) + "/" + Name(e) + "/Kontextmenü", menue->actions());
            }
            static_cast<QDialog*>(w)->accept();
        });
        programm.BestenListeForm.BewerteSpiel(ende, zugang);
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
    }
    {
        Fensterfaenger meldung(liste, "Ergebnis reicht nicht:");
        ende.Reststeine = 4;
        programm.BestenListeForm.BewerteSpiel(ende, zugang);
        ASSERT_EQ(meldung.Anzahl(), 1u);
    }
    {
        TBestenListeForm vonCd(true, nullptr, ordner.filePath("PERNOLA.DAT"));
        Fensterfaenger meldung(liste, "Bestenliste von CD:");
        vonCd.LoescheButtonClick();
        ASSERT_EQ(meldung.Anzahl(), 1u);
    }
    {
        TBestenListeForm ohneOrdner(false, nullptr, "/proc/gibt/es/nicht/PERNOLA.DAT");
        Fensterfaenger meldung(liste, "Bestenliste nicht schreibbar:");
        ohneOrdner.LoescheButtonClick();
        ASSERT_EQ(meldung.Anzahl(), 1u);
    }

    // The About box.
    {
        Fensterfaenger info(liste, "Menü:");
        haupt.Info->trigger();
        ASSERT_EQ(info.Anzahl(), 1u);
    }

    // The music, whose file is missing.
    {
        Fensterfaenger meldung(liste, "Musik fehlt:");
        haupt.SoundAn->trigger();
        ASSERT_EQ(meldung.Anzahl(), 1u);
    }

    // The music without its SoundFont, and with a damaged one, which fails
    // once it is loaded on its thread.
    ASSERT_TRUE(QFile::copy(QString(PERNOLA_KLANGORDNER) + "/Sound1.mid", ordner.filePath("Sound1.mid")));
    const std::pair<const char*, QByteArray> soundfonts[] = {
        {"kein.sf2", QByteArray("RIFF....WAVE")},
        {"kaputt.sf2", QByteArray("RIFF\x10\0\0\0sfbkLIST", 16) + QByteArray(64, '\xAB')},
    };
    for (const auto& [name, inhalt] : soundfonts) {
        QFile datei(ordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        datei.close();
        qputenv("SDL_SOUNDFONTS", datei.fileName().toLocal8Bit());
        platform::BeendeAudio();
        Fensterfaenger meldung(liste, QString("SoundFont %1:").arg(name));
        haupt.SoundAn->trigger();
        for (int i = 0; i < 500 && meldung.Anzahl() == 0; ++i) QTest::qWait(10);
        ASSERT_EQ(meldung.Anzahl(), 1u) << name;
        ASSERT_FALSE(haupt.SoundAn->isChecked());
    }
    qunsetenv("SDL_SOUNDFONTS");
    platform::BeendeAudio();

    // The end of a task, solved and not; then the hint, which has nothing
    // left to do or no jump left.
    for (const bool geloest : {true, false}) {
        {
            Fensterfaenger meldung(liste, geloest ? "Aufgabe gelöst:" : "Aufgabe nicht gelöst:");
            SpieleAufgabeAus(haupt, geloest);
            ASSERT_EQ(meldung.Anzahl(), 1u);
        }
        Fensterfaenger meldung(liste, geloest ? "Tipp nach der Lösung:" : "Tipp ohne Sprung:");
        Tipp(haupt);
        ASSERT_EQ(meldung.Anzahl(), 1u);
    }

    // The hint's other answers.
    // With the message that follows once a search still running has decided.
    const auto tippmeldung = [&](const QString& anlass) {
        Fensterfaenger meldung(liste, anlass);
        Tipp(haupt);
        for (int i = 0; i < 2000 && haupt.TippWartet(); ++i) QTest::qWait(5);
        EXPECT_FALSE(haupt.TippWartet()) << anlass.toStdString();
        QTest::qWait(300);  // a message waits while another is open
        EXPECT_GE(meldung.Anzahl(), 1u) << anlass.toStdString();
    };
    // What a screen reader is told of a hint, and the hint's mark on the board.
    const auto tippansage = [&](const QString& anlass) {
        liste.Text(anlass, "Ansage", Ansage(&haupt));
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(haupt.Spielfeld);
        if (haupt.Tippziel() != 0)
            liste.Text(anlass, "Zugang", feld->child(feld->childCount() - 1)->text(QAccessible::Name));
    };
    // Only the asked search, and each answer final at once, so that what is
    // said does not depend on how fast the machine is.
    if (haupt.TippsVoraus->isChecked()) haupt.TippsVoraus->trigger();
    haupt.SetzeTippgrenzen({Loeser::StandardBudget, Loeser::StandardBudget});
    Aufgabe(haupt, 1, 1);
    Tipp(haupt);
    tippansage("Tipp lösbar");
    Aufgabe(haupt, 4, 6);
    tippmeldung("Tipp bestenfalls:");
    tippansage("Tipp bestenfalls");
    haupt.SetzeTippgrenzen({50, 50});
    Aufgabe(haupt, 4, 6);
    tippmeldung("Tipp mindestens:");
    tippansage("Tipp mindestens");
    Aufgabe(haupt, 1, 1);
    haupt.Spiel().Aufgabenmodus = 0;
    haupt.NeuesSpielClick();
    tippmeldung("Tipp erstes Loch:");
    // A free game on the largest board, too hard for so small a search.
    Aufgabe(haupt, 4, 1);
    haupt.Spiel().Aufgabenmodus = 0;
    haupt.NeuesSpielClick();
    haupt.SetzeTippgrenzen({1, 1});
    const QPoint mitte = test::Zellpunkt(4, 25);
    haupt.SpielfeldMouseDown(Qt::LeftButton, mitte.x(), mitte.y());
    tippmeldung("Tipp offen:");
    tippansage("Tipp offen");
    haupt.SetzeTippgrenzen({});
    haupt.TippsVoraus->trigger();

    // What a screen reader is told after each action on the board: a peg
    // taken, selected and let go, a jump, a click that goes nowhere, undo
    // and redo.
    Aufgabe(haupt, 1, 1);
    haupt.Spiel().Aufgabenmodus = 0;
    haupt.NeuesSpielClick();
    const auto klick = [&](int c, const QString& anlass) {
        const QPoint p = test::Zellpunkt(1, c);
        haupt.SpielfeldMouseDown(Qt::LeftButton, p.x(), p.y());
        liste.Text("Ansage nach " + anlass, "Ansage", Ansage(&haupt));
    };
    klick(17, "erstem Stein");
    klick(5, "Auswahl");
    klick(5, "zweitem Klick");
    klick(5, "Auswahl");
    klick(17, "Sprung");
    klick(5, "Klick auf leeres Loch");
    klick(29, "Auswahl");
    klick(5, "Klick ohne Sprung");
    haupt.ZurueckButtonClick();
    liste.Text("Ansage nach Zurücknehmen", "Ansage", Ansage(&haupt));
    haupt.WiederholenClick();
    liste.Text("Ansage nach Wiederholen", "Ansage", Ansage(&haupt));
    haupt.ZurueckButtonClick();
    haupt.ZurueckButtonClick();
    liste.Text("Ansage nach Zurücknehmen ohne Sprung", "Ansage", Ansage(&haupt));

    // The statistics, from the menu (emptied, so that no date or time of a
    // solution is in it), and the question before they are reset.
    programm.Fortschritt.Zuruecksetzen();
    {
        Fensterfaenger statistik(liste, "Menü:");
        haupt.Statistik->trigger();
        ASSERT_EQ(statistik.Anzahl(), 1u);
    }
    {
        Modalfaenger frage([&](QWidget* w) {
            Fenster(liste, w, "Statistik zurücksetzen:");
            static_cast<QDialog*>(w)->reject();
        });
        programm.StatistikForm.ZuruecksetzenClick();
        ASSERT_EQ(frage.Gesehen().size(), 1u);
    }

    // The record's files: unreadable, from a newer version, a saved game
    // that is gone or cannot be read, and files that cannot be written.
    {
        const auto datei = [&](const QString& name, const QByteArray& inhalt) {
            QFile f(ordner.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
            return f.fileName();
        };
        const auto ecke = [] { return QPoint(); };
        const std::pair<const char*, QByteArray> buecher[] = {
            {"Statistik unlesbar:", QByteArray("kaputt")},
            {"Statistik neuer:", QByteArray(R"({"format": "Pernola-Statistik", "version": 99})")},
        };
        for (const auto& [anlass, inhalt] : buecher) {
            Fortschritt f(datei("buch.json", inhalt), ordner.filePath("stand.json"), false, ecke);
            Fensterfaenger meldung(liste, anlass);
            f.MeldeBuchzustand();
            EXPECT_EQ(meldung.Anzahl(), 1u) << anlass;
        }
        {
            Fortschritt f(ordner.filePath("buch.json"), datei("stand.json", "kaputt"), false, ecke);
            Fensterfaenger meldung(liste, "Spielstand unlesbar:");
            EXPECT_FALSE(f.Fortsetzen());
            EXPECT_EQ(meldung.Anzahl(), 1u);
        }
        {
            Fortschritt f(ordner.filePath("buch.json"), datei("stand.json", "{}"), false, ecke);
            ASSERT_TRUE(QFile::remove(ordner.filePath("stand.json")));
            Fensterfaenger meldung(liste, "Spielstand fehlt:");
            EXPECT_FALSE(f.Fortsetzen());
            EXPECT_EQ(meldung.Anzahl(), 1u);
        }
        {
            Fortschritt f("/proc/gibt/es/nicht/buch.json", "/proc/gibt/es/nicht/stand.json", false, ecke);
            Fensterfaenger meldung(liste, "Fortschritt nicht schreibbar:");
            f.Gezogen(haupt.Spiel());
            f.Beenden(haupt.Spiel());
            EXPECT_GE(meldung.Anzahl(), 1u);
        }
    }

    // The help window: the help page, and a help file that is missing or
    // cannot be opened.
    programm.ZeigeHilfe();
    Hilfefenster* hilfe = ZeigeHilfeInhalt(ordner.filePath("gibt-es-nicht.hlp"), nullptr);
    ASSERT_NE(hilfe, nullptr);
    liste.Text("Hilfe ohne Datei", "Text", hilfe->Text->toPlainText());
    programm.ZeigeHilfe();
    Fenster(liste, hilfe);
    {
        // No file can be opened once every file descriptor is in use, for
        // root as well.
        rlimit grenze{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &grenze), 0);
        const rlimit alt = grenze;
        std::vector<int> belegt;
        grenze.rlim_cur = 256;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &grenze), 0);
        for (int fd; (fd = ::dup(0)) >= 0;) belegt.push_back(fd);
        hilfe->LadeInhalt(ordner.filePath("Pernola.hlp"));
        for (int fd : belegt) ::close(fd);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &alt), 0);
        liste.Text("Hilfe nicht lesbar", "Text", hilfe->Text->toPlainText());
    }
    hilfe->close();

    const QString datei = QString(PERNOLA_TEXTLISTEN) + "/" + qEnvironmentVariable("PERNOLA_TEXTLISTE");
    const QString jetzt = liste.Alles();
    if (qEnvironmentVariableIntValue("PERNOLA_TEXTE_SCHREIBEN") == 1) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jetzt.toUtf8());
        GTEST_SKIP() << "written: " << datei.toStdString();
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    const QByteArray verzeichnet = f.readAll();
    if (verzeichnet == jetzt.toUtf8()) return;
    const QStringList erwartet = QString::fromUtf8(verzeichnet).split('\n');
    const QStringList gesehen = jetzt.split('\n');
    int unterschiede = 0;
    for (qsizetype k = 0; k < std::max(erwartet.size(), gesehen.size()) && unterschiede < 30; ++k) {
        const QString e = erwartet.value(k, "<nichts>"), g = gesehen.value(k, "<nichts>");
        if (e == g) continue;
        ++unterschiede;
        ADD_FAILURE() << "line " << k + 1 << "\n  recorded: " << e.toStdString() << "\n  shown:    " << g.toStdString();
    }
    if (unterschiede == 0) ADD_FAILURE() << "the texts differ from " << datei.toStdString() << " in their bytes";
}

}  // namespace
}  // namespace pernola

int main(int argc, char** argv) {
    const QTemporaryDir einstellungen;
    pernola::test::RichteTestlaufEin(einstellungen);
    QApplication app(argc, argv);
    pernola::RichteAnwendungEin(app, pernola::platform::SpracheDesLaufs({}));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

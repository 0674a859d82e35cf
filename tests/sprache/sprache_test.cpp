// The language of the game: how it is chosen, and the windows in English:
// the menus, a message box, the high-score list, the statistics, the labels of the main
// window, the pictures with words in them and the help file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "beste.h"
#include "fenstertest.h"
#include "fortschritt.h"
#include "programm.h"
#include "spieltest_hilfe.h"
#include "sprache.h"
#include "statistik.h"
#include "testlauf.h"

namespace pernola {
namespace {

using platform::Sprache;

// The cases require case-insensitive two-letter codes, ignoring what follows after an underscore,
// a hyphen or a dot; full language names, one letter, an unknown code and the empty string all
// give nullopt.
TEST(Sprachwahl, NamenDerSprachen) {
    const std::pair<const char*, std::optional<Sprache>> faelle[] = {
        {"de", Sprache::Deutsch},       {"DE", Sprache::Deutsch},  {"de_AT", Sprache::Deutsch},
        {"de-CH.UTF-8", Sprache::Deutsch}, {"en", Sprache::Englisch}, {"en_US.UTF-8", Sprache::Englisch},
        {"En", Sprache::Englisch},      {"deutsch", std::nullopt}, {"english", std::nullopt},
        {"fr", std::nullopt},           {"d", std::nullopt},       {"", std::nullopt},
    };
    for (const auto& [name, sprache] : faelle) EXPECT_EQ(platform::SpracheNamens(name), sprache) << name;
}

// The plain C and POSIX locales count as German, an empty or wholly unknown list falls to English,
// and otherwise the first entry the game knows decides, however far down the list a later one
// stands.
TEST(Sprachwahl, DieSprachenDesSystems) {
    const std::pair<QStringList, Sprache> faelle[] = {
        {{"C"}, Sprache::Deutsch},
        {{"POSIX"}, Sprache::Deutsch},
        {{"de-DE", "de-Latn-DE", "de"}, Sprache::Deutsch},
        {{"de-AT", "de-Latn-AT"}, Sprache::Deutsch},
        {{"en-US", "en-Latn-US", "en"}, Sprache::Englisch},
        {{"fr-FR", "fr-Latn-FR", "fr"}, Sprache::Englisch},
        {{"ja-JP"}, Sprache::Englisch},
        {{}, Sprache::Englisch},
        // The first language the game knows decides.
        {{"fr", "fr-Latn-FR", "de", "de-DE"}, Sprache::Deutsch},
        {{"fr", "en", "de"}, Sprache::Englisch},
        {{"en-GB", "de-DE"}, Sprache::Englisch},
    };
    for (const auto& [liste, sprache] : faelle)
        EXPECT_EQ(platform::SpracheDesSystems(liste), sprache) << liste.join(',').toStdString();
}

// The first argument, when given, wins over both others; a known environment name comes next; only
// then the system list, as the French case shows.
TEST(Sprachwahl, BefehlszeileVorUmgebungVorSystem) {
    const QStringList deutsch{"de-DE"}, englisch{"en-US"};
    EXPECT_EQ(platform::WaehleSprache(Sprache::Englisch, "de", deutsch), Sprache::Englisch);
    EXPECT_EQ(platform::WaehleSprache(Sprache::Deutsch, "en", englisch), Sprache::Deutsch);
    EXPECT_EQ(platform::WaehleSprache({}, "en", deutsch), Sprache::Englisch);
    EXPECT_EQ(platform::WaehleSprache({}, "de_DE.UTF-8", englisch), Sprache::Deutsch);
    // A name the game does not know leaves the choice to the system.
    EXPECT_EQ(platform::WaehleSprache({}, "fr", deutsch), Sprache::Deutsch);
    EXPECT_EQ(platform::WaehleSprache({}, "", englisch), Sprache::Englisch);
}

TEST(Sprachwahl, UebersetzungGiltSolangeSieLebt) {
    // Assumes no Uebersetzung is alive at the start, so the texts are German.
    ASSERT_EQ(platform::Textsprache(), Sprache::Deutsch);
    {
        // Scoped: its language holds only until the end of this block.
        const platform::Uebersetzung englisch(Sprache::Englisch);
        EXPECT_EQ(platform::Textsprache(), Sprache::Englisch);
        EXPECT_EQ(TMainform::tr("&Neues Spiel"), "&New game");
        // The translation reaches Qt's own key names as well, not only the game's texts.
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), "Ctrl+N");
    }
    EXPECT_EQ(platform::Textsprache(), Sprache::Deutsch);
    EXPECT_EQ(TMainform::tr("&Neues Spiel"), "&Neues Spiel");
    // A German translation is made explicitly here so the German key name is checked too.
    const platform::Uebersetzung deutsch(Sprache::Deutsch);
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), "Strg+N");
}

// A main window built while the texts are in a language.
class Sprachfenster : public ::testing::TestWithParam<Sprache> {
protected:
    // The translation is installed before the window is built, so every text set during
    // construction already comes out in that language.
    void SetUp() override {
        uebersetzung = std::make_unique<platform::Uebersetzung>(GetParam());
        fenster = std::make_unique<TMainform>(test::Testumgebung());
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override {
        // Reverse order: the window goes before the translation it was built under.
        fenster.reset();
        uebersetzung.reset();
    }

    std::unique_ptr<platform::Uebersetzung> uebersetzung;
    std::unique_ptr<TMainform> fenster;
};

// The captions of the status fields stand where the form leaves room for
// them: "Pegs on the board:" before the count, and the clock's number in the
// gap of "Time:    seconds".
TEST_P(Sprachfenster, BeschriftungenPassenZuDenZahlen) {
    const QLabel* v = fenster->VSteine;
    // The caption ending at the count's x means its text cannot overlap the number.
    EXPECT_LE(v->x() + v->fontMetrics().horizontalAdvance(v->text()), fenster->AnzSteine->x()) << v->text().toStdString();

    const QLabel* zeit = fenster->LabelZeit;
    const QString text = zeit->text();
    // For "Time:    seconds" the gap starts at index 5 and the loop below moves danach to 9, after
    // the last space.
    const qsizetype luecke = text.indexOf("  ");
    ASSERT_GT(luecke, 0) << text.toStdString();
    qsizetype danach = luecke;
    while (danach < text.size() && text[danach] == ' ') ++danach;
    const QFontMetrics fm = zeit->fontMetrics();
    const QLabel* zahl = fenster->Sekunden;
    // The text before the gap must end left of the seconds label, and the text through the gap
    // must reach past its right edge, so the number sits in the gap.
    EXPECT_LE(zeit->x() + fm.horizontalAdvance(text.left(luecke)), zahl->x()) << text.toStdString();
    EXPECT_GE(zeit->x() + fm.horizontalAdvance(text.left(danach)), zahl->x() + zahl->width()) << text.toStdString();
    // The whole caption must fit in the panel, leaving 2 pixels at the right.
    EXPECT_LE(zeit->x() + fm.horizontalAdvance(text), fenster->Panel1->width() - 2) << text.toStdString();
}

// In every menu each entry has its own underlined letter, and so has each
// menu of the bar.
TEST_P(Sprachfenster, JedesMenueHatEigeneBuchstaben) {
    // Gives the lowercased character after the first '&', or a null QChar when there is none or
    // the '&' is last, so a missing accelerator shows as an empty letter.
    const auto buchstabe = [](const QString& text) {
        const qsizetype i = text.indexOf('&');
        return i >= 0 && i + 1 < text.size() ? text[i + 1].toLower() : QChar();
    };
    // The menu bar's own entries form the first group, each submenu the following ones; letters
    // only have to differ within a group.
    std::vector<QList<QAction*>> menues{fenster->menuBar()->actions()};
    for (QAction* a : fenster->menuBar()->actions())
        if (a->menu() != nullptr) menues.push_back(a->menu()->actions());
    for (const auto& aktionen : menues) {
        std::set<QChar> gesehen;
        for (const QAction* a : aktionen) {
            if (a->isSeparator()) continue;
            const QChar b = buchstabe(a->text());
            EXPECT_FALSE(b.isNull()) << a->text().toStdString();
            // insert reports false for a letter already seen, which marks the duplicate.
            EXPECT_TRUE(gesehen.insert(b).second) << "twice: " << a->text().toStdString();
        }
    }
}

// The name generator gives readable test names in place of the enum's number.
INSTANTIATE_TEST_SUITE_P(Sprachen, Sprachfenster, ::testing::Values(Sprache::Deutsch, Sprache::Englisch),
                         [](const auto& fall) { return fall.param == Sprache::Deutsch ? "Deutsch" : "Englisch"; });

class Englisch : public ::testing::Test {
protected:
    // Constructed before each test body and destroyed after it, so every test of this fixture runs
    // in English.
    platform::Uebersetzung uebersetzung{Sprache::Englisch};
};

TEST_F(Englisch, DieMenues) {
    TMainform fenster(test::Testumgebung());
    std::map<QString, QStringList> menues;
    QStringList leiste;
    for (QAction* a : fenster.menuBar()->actions()) {
        leiste << a->text();
        if (a->menu() == nullptr) continue;
        for (QAction* eintrag : a->menu()->actions()) {
            if (eintrag->isSeparator()) continue;
            QString zeile = eintrag->text();
            // Each shortcut is appended in native text, space separated, in the order the action
            // lists them, which is the order the expected strings below use.
            for (const QKeySequence& taste : eintrag->shortcuts()) zeile += " " + taste.toString(QKeySequence::NativeText);
            menues[a->text()] << zeile;
        }
    }
    EXPECT_EQ(leiste, QStringList({"&Game", "&Options", "&About", "&Help"}));
    // A missing menu key yields an empty list through operator[], so a menu that vanished fails
    // here too.
    EXPECT_EQ(menues["&Game"], QStringList({"&New game Ctrl+N F2", "Resume &last game", "&Undo Ctrl+Z Backspace",
                                            "&Redo Ctrl+Y Ctrl+Shift+Z", "&Hint H", "High &scores Ctrl+B",
                                            "S&tatistics", "&Quit Ctrl+Q"}));
    EXPECT_EQ(menues["&Options"],
              QStringList({"Choose &board", "So&und on", "&Music on", "Work out hints in &advance", "&View"}));
    // The help entry is not in the bar's submenus as collected above, so its shortcut is checked
    // on its own.
    EXPECT_EQ(fenster.Hilfe1->shortcut().toString(QKeySequence::NativeText), "F1");
}

TEST_F(Englisch, EineMeldungAmEndeEinerAufgabe) {
    TMainform fenster(test::Testumgebung());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    Spielstand& spiel = fenster.Spiel();
    // 1 starts the next game as a task rather than a free game.
    spiel.Aufgabenmodus = 1;
    fenster.NeuesSpielClick();
    // The search runs on a copy so the window's own game stays at the start of the task.
    Spielstand probe = spiel;
    std::vector<test::Sprungwahl> weg;
    ASSERT_TRUE(test::Suche(probe, weg, true));

    QString knopf;
    bool passt = false;
    // Reads the OK button and whether the text label is at least as wide as its size hint, then
    // accepts, since otherwise the modal box would block the clicks.
    test::Modalfaenger faenger([&](QWidget* w) {
        auto* ok = w->findChild<QPushButton*>("OK");
        auto* text = w->findChild<QLabel*>("Text");
        knopf = ok != nullptr ? ok->text() : QString();
        passt = text != nullptr && text->width() >= text->sizeHint().width();
        static_cast<QDialog*>(w)->accept();
    });
    for (const auto& z : weg)
        for (int c : {z.von, z.nach}) test::Klicke(fenster.Spielfeld, test::Zellpunkt(1, c));
    // Exactly one box: the solution must not raise a second one.
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    const test::Modalbild& bild = faenger.Gesehen().front();
    EXPECT_EQ(bild.titel, "Information");
    EXPECT_EQ(bild.text, "That was the right solution.\n\nHow about another task now?");
    EXPECT_EQ(knopf, "OK");
    EXPECT_TRUE(passt) << "the text is cut off";
    // At the same place as in German.
    EXPECT_EQ(bild.ecke, fenster.frameGeometry().topLeft() + QPoint(170, 200));
}

TEST_F(Englisch, DieBestenliste) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The list file lies in a temporary directory, so no real high scores are read or changed.
    TBestenListeForm liste(false, nullptr, ordner.filePath("PERNOLA.DAT"));
    EXPECT_EQ(liste.windowTitle(), "Hall of Fame");
    for (const char* name : {"OKButton", "LoescheButton"}) {
        const auto* knopf = liste.findChild<QPushButton*>(name);
        ASSERT_NE(knopf, nullptr);
        EXPECT_LE(knopf->sizeHint().width(), knopf->width()) << knopf->text().toStdString();
    }
    EXPECT_EQ(liste.findChild<QPushButton*>("LoescheButton")->text(), "&Clear");
    EXPECT_EQ(liste.findChild<QWidget*>("Eintrag")->accessibleName(), "Name for the high-score list");
    // The heading's column captions in English.
    const QImage ueberschrift = liste.findChild<QLabel*>("Ueberschrift")->pixmap().toImage();
    // Both sides are brought to one pixel format, since a resource decoder may give another; the
    // inequality below makes sure the two pictures differ, so matching the English one proves it
    // was chosen.
    EXPECT_EQ(ueberschrift, QImage(":/bilder/Ueberschrift-en.jpg").convertToFormat(ueberschrift.format()));
    EXPECT_NE(ueberschrift, QImage(":/bilder/Ueberschrift.jpg").convertToFormat(ueberschrift.format()));
}

// The statistics dialog in English: its headings, the count, the legend and
// the buttons whole, and the question before the record is reset.
TEST_F(Englisch, DieStatistik) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Both files lie in a temporary directory, so the record starts empty.
    Fortschritt fortschritt(ordner.filePath(Statistikdatei), ordner.filePath(Spielstanddatei), false,
                            [] { return QPoint(); });
    TStatistikForm form(fortschritt);
    form.ShowStatistik();
    EXPECT_EQ(form.windowTitle(), "Statistics");
    const auto koepfe = [](const QTableWidget* t) {
        QStringList k;
        for (int i = 0; i < t->columnCount(); ++i) k << t->horizontalHeaderItem(i)->text();
        return k;
    };
    EXPECT_EQ(koepfe(form.Spiele), QStringList({"Board", "Free games", "Random starts", "One peg", "Best game"}));
    EXPECT_EQ(koepfe(form.Aufgaben).first(), "Board");
    EXPECT_EQ(form.Spiele->accessibleName(), "Games on each board");
    EXPECT_EQ(form.Aufgaben->accessibleName(), "Tasks");
    // A fresh record: none of the 40 tasks solved.
    EXPECT_EQ(form.Geloest->text(), "0 of 40 tasks solved");
    EXPECT_EQ(form.Aufgaben->item(0, 1)->data(Qt::AccessibleTextRole).toString(),
              "Board 1 with 33 holes, task 1: not solved, Par 5");
    // Every heading, and the legend, in the room the dialog gives them.
    for (const QTableWidget* t : {form.Spiele, form.Aufgaben})
        for (int i = 0; i < t->columnCount(); ++i) {
            const QString kopf = t->horizontalHeaderItem(i)->text();
            // Four pixels are left for the header's margins around the caption.
            EXPECT_LE(t->horizontalHeader()->fontMetrics().horizontalAdvance(kopf) + 4, t->columnWidth(i))
                << kopf.toStdString();
        }
    // The legend, wrapped at its own width, must need no more height than it has.
    EXPECT_LE(form.Legende->heightForWidth(form.Legende->width()), form.Legende->height())
        << form.Legende->text().toStdString();
    for (const QPushButton* knopf : {form.OKButton, form.ZuruecksetzenButton})
        EXPECT_LE(knopf->sizeHint().width(), knopf->width()) << knopf->text().toStdString();
    EXPECT_EQ(form.ZuruecksetzenButton->text(), "&Reset");

    QString titel, ja, nein;
    // Records the question's title and buttons, then cancels, so the record is not reset.
    test::Modalfaenger frage([&](QWidget* w) {
        titel = w->windowTitle();
        ja = w->findChild<QPushButton*>("Ja")->text();
        nein = w->findChild<QPushButton*>("Abbrechen")->text();
        w->findChild<QPushButton*>("Abbrechen")->click();
    });
    form.ZuruecksetzenClick();
    ASSERT_EQ(frage.Gesehen().size(), 1u);
    EXPECT_EQ(titel, "Question");
    EXPECT_EQ(frage.Gesehen()[0].text, "Clear all the statistics? Every game counted and every task solved will be "
                                       "forgotten; the high-score list stays as it is.");
    EXPECT_EQ(ja, "Reset");
    EXPECT_EQ(nein, "Cancel");
}

// Pictures with words get an English twin; others keep their own name in both languages.
TEST(Sprachbilder, DieEnglischenZwillinge) {
    struct Fall {
        const char* name;
        const char* englisch;
    };
    const Fall faelle[] = {
        {"Ueberschrift.jpg", "Ueberschrift-en.jpg"},
        {"Original4.bmp", "Original4-en.bmp"},
        {"Bild4.jpg", "Bild4-en.jpg"},
        {"Original1.jpg", "Original1.jpg"},  // the note pad shows the web address only
        {"Form1.bmp", "Form1.bmp"},
    };
    for (const Fall& f : faelle) {
        // German is expected first because the previous iteration's translation died at the end of
        // its body.
        EXPECT_EQ(Sprachfassung(f.name), f.name);
        const platform::Uebersetzung englisch(Sprache::Englisch);
        EXPECT_EQ(Sprachfassung(f.name), f.englisch);
        // At both sizes.
        for (int massstab : {1, 2}) {
            // Both scales must load the resource named by Bildname for the twin.
            const QImage bild = LadeProgrammbild(f.name, massstab);
            EXPECT_EQ(bild, QImage(":/bilder/" + Bildname(f.englisch, massstab)).convertToFormat(bild.format()))
                << f.name << " " << massstab;
        }
    }
}

TEST(Sprachhilfe, EnglischeHilfeWoSieDaIst) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Both places point to the same temporary directory, so placing a file there makes it visible
    // at once.
    const platform::Ablage ablage{ordner.path(), ordner.path()};
    const auto lege = [&](const char* name) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    };
    const QString deutsch = ordner.filePath(Hilfedatei), englisch = ordner.filePath(EnglischeHilfedatei);
    // Neither file: each language names its own, which the help window
    // reports as missing.
    EXPECT_EQ(HilfedateiFuer(Sprache::Deutsch, ablage), deutsch);
    EXPECT_EQ(HilfedateiFuer(Sprache::Englisch, ablage), englisch);
    // Only the German one: better German help than none.
    lege(Hilfedatei);
    // The English help falls back to the German file only when that file exists and the English
    // one does not.
    EXPECT_EQ(HilfedateiFuer(Sprache::Englisch, ablage), deutsch);
    lege(EnglischeHilfedatei);
    EXPECT_EQ(HilfedateiFuer(Sprache::Englisch, ablage), englisch);
    EXPECT_EQ(HilfedateiFuer(Sprache::Deutsch, ablage), deutsch);
    // The portable set-up names them bare, in the working directory.
    EXPECT_EQ(HilfedateiFuer(Sprache::Deutsch, platform::Ablage{}), Hilfedatei);
}

}  // namespace
}  // namespace pernola

int main(int argc, char** argv) {
    // Declared first, it is destroyed last, after every test and the application have finished
    // with it.
    const QTemporaryDir einstellungen;
    // Called before the QApplication is constructed, so the set-up is in place when the
    // application starts.
    pernola::test::RichteTestlaufEin(einstellungen);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The high-score dialog and the evaluation of a finished free game, driven
// as the player would: modal windows are answered from timers.
#include "beste.h"
#include "nebenspiel.h"
#include "spiel.h"
#include "testhilfe.h"

#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include <sys/file.h>

namespace pernola::test {
namespace {

// Absolute or relative path of the list file under test, as a QString for QFile, QFileInfo and
// QDir calls; the tests compare directory listings against it.
const QString Datei = QString::fromLatin1(Bestendatei);

// Expected message texts, compared character for character, line breaks included, with what the
// evaluation and the save report.
const QString NichtGenug = QStringLiteral("Das reicht leider nicht für einen Eintrag \n\nin der Bestenliste.");
const QString VonCd =
    QStringLiteral("Bestenliste kann nicht gespeichert werden,\n\nda das Programm von CDRom gestartet wurde.");
const QString EaFehler =
    QStringLiteral("Bestenliste konnte nicht gespeichert werden.\nEs ist ein E/A - Fehler aufgetreten.");

// The main window as the evaluation sees it.
struct Hauptfenster {
    // Corner the evaluation asks for; with (100,50) the dialog is expected at (280,170), that is
    // 180 right and 120 down.
    QPoint ecke{100, 50};
    // Sound files the evaluation asked to play, in call order, so a test can check which sound
    // came and that it came before the dialog.
    std::vector<QString> effekte;

    // Both lambdas capture `this`, so the Hauptfenster must outlive every call that uses the
    // returned access.
    Hauptfensterzugang Zugang() {
        return {[this] { return ecke; }, [this](const QString& datei) { effekte.push_back(datei); }};
    }
};

// Builds a finished game's state; the narrowing casts keep only the low 8 bits, so layouts and peg
// counts must stay below 256 to mean what the test says.
Spielstand Ende(int spielform, int reststeine, std::uint32_t sekunden = 0) {
    Spielstand s;
    s.Spielform = static_cast<std::uint8_t>(spielform);
    s.Reststeine = static_cast<std::uint8_t>(reststeine);
    s.Sekunden = sekunden;
    return s;
}

// A file with one line per layout: Name, Steine, Zeit.
QByteArray Liste(std::initializer_list<std::tuple<const char*, int, int>> zeilen) {
    // Lines not named in `zeilen` keep whatever a default BestenDaten holds, which the tests treat
    // as empty lines.
    BestenDaten d;
    // Layouts are numbered from 1, so the first tuple fills layout 1, the second layout 2, and so
    // on.
    int L = 1;
    for (const auto& [name, steine, zeit] : zeilen) {
        d.SetzeName(L, QString::fromUtf8(name));
        d.SetzeSteine(L, static_cast<std::uint8_t>(steine));
        d.SetzeZeit(L, static_cast<std::uint16_t>(zeit));
        ++L;
    }
    return AlsBytes(d);
}

// Looks a child up by object name anywhere below `dialog`; a lookup that finds nothing records a
// non-fatal failure naming the child and returns null.
template <typename T>
T* Teil(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Types `text` into `w` as key presses carrying the characters; unlike
// QTest::keyClicks it takes characters beyond ASCII.
void Tippe(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP is two UTF-16 units; both go into one event so the field
        // sees the whole character, e.g. an emoji arrives as one event of length 2.
        const qsizetype n = text[i].isHighSurrogate() ? 2 : 1;
        // Key code 0 with a text makes the field act on the text alone, as for a character with no
        // key of its own.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(w, &los);
        // Together with the loop's ++i this moves past the whole character, by 2 for a surrogate
        // pair and by 1 otherwise.
        i += n - 1;
    }
}

QString LabelText(QWidget* dialog, const QString& name) {
    const auto* label = dialog->findChild<QLabel*>(name);
    // A placeholder instead of null lets a test compare the result directly; a label that isn't
    // found then fails the comparison with its name in the output.
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

class BestenListeTest : public ImArbeitsordner {};

TEST_F(BestenListeTest, ControlsLieWhereTheFormPutsThem) {
    TBestenListeForm form(false);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Hier sind die Besten"));
    // Position and size are checked in pixels, so a layout change in the form shows up here first.
    EXPECT_EQ(form.size(), QSize(323, 307));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(form.font().pixelSize(), 11);

    struct Ort {
        const char* name;
        const char* eltern;
        QRect rechteck;
    };
    // Each control's parent and rectangle; S1/S4 and Z1/Z4 bracket the four rows, whose y values
    // step by 45 from 60 to 195.
    const Ort orte[] = {
        {"Panel1", "BestenListeForm", {9, 8, 305, 242}},      {"Ueberschrift", "Panel1", {6, 10, 293, 25}},
        {"FormImage1", "Panel1", {16, 50, 33, 34}},           {"FormImage2", "Panel1", {16, 95, 33, 34}},
        {"FormImage3", "Panel1", {16, 140, 33, 34}},          {"FormImage4", "Panel1", {16, 185, 33, 34}},
        {"S1", "Panel1", {223, 60, 15, 13}},                  {"S4", "Panel1", {223, 195, 15, 13}},
        {"Z1", "Panel1", {239, 60, 47, 13}},                  {"Z4", "Panel1", {239, 195, 47, 13}},
        {"Eintrag", "Panel1", {72, 60, 137, 13}},             {"OKButton", "BestenListeForm", {176, 267, 100, 25}},
        {"LoescheButton", "BestenListeForm", {48, 267, 100, 25}},
    };
    for (const Ort& o : orte) {
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(o.name));
        ASSERT_NE(w, nullptr) << o.name;
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(o.eltern)) << o.name;
        EXPECT_EQ(w->geometry(), o.rechteck) << o.name;
    }
    for (int L = 1; L <= 4; ++L) {
        auto* name = form.findChild<QLabel*>(QStringLiteral("Name%1").arg(L));
        ASSERT_NE(name, nullptr);
        // Row L sits at 60 + 45·(L−1): row 1 at y 60, row 4 at y 195, matching S4 and Z4 in the
        // table above.
        EXPECT_EQ(name->pos(), QPoint(72, 60 + 45 * (L - 1)));
        EXPECT_EQ(name->height(), 13);
        EXPECT_TRUE(name->font().bold());
        EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        EXPECT_EQ(Teil<QLabel>(&form, QStringLiteral("S%1").arg(L).toLatin1())->alignment() & Qt::AlignRight,
                  Qt::AlignRight);
        EXPECT_EQ(Teil<QLabel>(&form, QStringLiteral("FormImage%1").arg(L).toLatin1())->pixmap().size(),
                  QSize(33, 34));
    }
    EXPECT_EQ(Teil<QLabel>(&form, "Ueberschrift")->pixmap().size(), QSize(293, 25));

    auto* eintrag = Teil<QLineEdit>(&form, "Eintrag");
    auto* ok = Teil<QPushButton>(&form, "OKButton");
    auto* loesche = Teil<QPushButton>(&form, "LoescheButton");
    EXPECT_FALSE(eintrag->hasFrame());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_EQ(loesche->text(), QStringLiteral("&Löschen"));
    EXPECT_FALSE(loesche->icon().isNull());
    // Tab order: Eintrag, OKButton, LoescheButton.
    EXPECT_EQ(eintrag->nextInFocusChain(), ok);
    EXPECT_EQ(ok->nextInFocusChain(), loesche);
}

TEST_F(BestenListeTest, ViewModeShowsTheListAndOkClosesWithoutSaving) {
    // The lines cover the edge cases: an empty line, a name outside ASCII and the largest 16-bit
    // time.
    const QByteArray liste = Liste({{"Anna", 1, 95}, {"Bernd", 3, 40}, {"", 0, 0}, {"Zoë", 12, 65535}});
    Schreibe(liste);
    TBestenListeForm form(false);

    bool gesehen = false;
    // ZeigeListe runs the dialog modally, so all checks and the closing click happen in this
    // callback, before ZeigeListe returns.
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        gesehen = true;
        // The dialog position derives from the corner passed below: (100,50) moved by (180,120)
        // gives (280,170).
        EXPECT_EQ(w->pos(), QPoint(280, 170));
        EXPECT_FALSE(form.EintragAktiv());
        EXPECT_FALSE(Teil<QLineEdit>(w, "Eintrag")->isVisible());
        EXPECT_EQ(w->focusWidget(), Teil<QPushButton>(w, "OKButton"));
        const QStringList namen{QStringLiteral("Anna"), QStringLiteral("Bernd"), QString(), QString::fromUtf8("Zoë")};
        const QStringList steine{"1", "3", "0", "12"}, zeit{"95", "40", "0", "65535"};
        for (int L = 1; L <= 4; ++L) {
            EXPECT_EQ(LabelText(w, QStringLiteral("Name%1").arg(L)), namen[L - 1]);
            EXPECT_EQ(LabelText(w, QStringLiteral("S%1").arg(L)), steine[L - 1]);
            EXPECT_EQ(LabelText(w, QStringLiteral("Z%1").arg(L)), zeit[L - 1]);
        }
        // Five digits of seconds are shown whole, not cut at the left.
        const auto* z4 = Teil<QLabel>(w, "Z4");
        // The text's width in the label's font must not exceed the label's content width,
        // otherwise part of "65535" would be hidden.
        EXPECT_LE(z4->fontMetrics().horizontalAdvance(z4->text()), z4->contentsRect().width());
        // Escape does not close a dialog without a cancel button.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.ZeigeListe(QPoint(100, 50));
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(form.isVisible());
    // Viewing and closing must leave the file byte for byte as written.
    EXPECT_EQ(Lies(), liste);
}

// Pegs R after t seconds on layout L against a stored line of 4 pegs in 10
// seconds (layout 2 holds no entry).
TEST_F(BestenListeTest, QualificationTable) {
    // One case: layout L, R pegs left after t seconds, and whether a dialog for a new entry is
    // expected.
    struct Fall {
        const char* was;
        int L, R;
        std::uint32_t t;
        bool eintrag;
    };
    // Against Vera's 4 pegs in 10 s on layout 1: 3 pegs wins whatever the time, 4 pegs in 9 s
    // wins, 4 in 10 s ties and loses, and 5 pegs loses even in 1 s.
    const Fall faelle[] = {
        {"empty line", 2, 30, 9999, true},   {"fewer pegs", 1, 3, 500, true},
        {"same pegs, faster", 1, 4, 9, true}, {"same pegs, same time", 1, 4, 10, false},
        {"more pegs, faster", 1, 5, 1, false},
    };
    const QByteArray liste = Liste({{"Vera", 4, 10}, {"", 0, 0}, {"Carl", 2, 7}, {"", 0, 0}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The file and the form are made anew for every case, so an entry saved by one case cannot
        // change the next.
        Schreibe(liste);
        TBestenListeForm form(false);
        Hauptfenster fenster;
        std::vector<Meldungsbild> meldungen;
        bool dialog = false;
        if (f.eintrag) {
            BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
                dialog = true;
                // The sound starts before the dialog opens.
                EXPECT_EQ(fenster.effekte, std::vector<QString>{QStringLiteral("ton6.wav")});
                EXPECT_TRUE(form.EintragAktiv());
                EXPECT_EQ(w->pos(), QPoint(280, 170));
                EXPECT_EQ(LabelText(w, QStringLiteral("S%1").arg(f.L)), QString::number(f.R));
                EXPECT_EQ(LabelText(w, QStringLiteral("Z%1").arg(f.L)), QString::number(f.t));
                QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QStringLiteral("Neu"));
                QTest::keyClick(Teil<QLineEdit>(w, "Eintrag"), Qt::Key_Return);
            });
        } else {
            // Without a dialog the evaluation reports by message box instead; it is caught here so
            // the test does not block.
            FangeMeldung(meldungen);
        }
        // BewerteSpiel returns only after the dialog or the message has been dealt with.
        form.BewerteSpiel(Ende(f.L, f.R, f.t), fenster.Zugang());
        EXPECT_FALSE(form.EintragAktiv());
        EXPECT_EQ(dialog, f.eintrag);
        if (f.eintrag) {
            const BestenDaten d = AusBytes(Lies());
            EXPECT_EQ(d.Name(f.L), QStringLiteral("Neu"));
            EXPECT_EQ(d.Steine(f.L), f.R);
            EXPECT_EQ(d.Zeit(f.L), f.t);
            EXPECT_TRUE(meldungen.empty());
        } else {
            // A result that earns no entry plays a different sound and leaves both the list in
            // memory and the file unchanged.
            EXPECT_EQ(fenster.effekte, std::vector<QString>{QStringLiteral("ton5.wav")});
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Information"));
            EXPECT_EQ(meldungen[0].text, NichtGenug);
            // The message's position is the corner (100,50) moved by (180,200).
            EXPECT_EQ(meldungen[0].ort, QPoint(280, 250));
            EXPECT_EQ(AlsBytes(form.Daten()), liste);
            EXPECT_EQ(Lies(), liste);
        }
    }
}

// Another running game saves a better line after this one has started: the
// list shows it, and a result that beats only the line read at the start
// earns no entry. A file that cannot be read then leaves the list as it was.
TEST_F(BestenListeTest, TheListAndTheJudgementFollowWhatAnotherGameSaved) {
    // The form reads this file when it is constructed; the file is replaced afterwards to stand
    // for another game's save.
    Schreibe(Liste({{"Vera", 4, 10}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}}));
    TBestenListeForm form(false);
    const QByteArray spaeter = Liste({{"Uwe", 2, 30}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}});
    Schreibe(spaeter);

    QString gezeigt;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        gezeigt = LabelText(w, QStringLiteral("Name1"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.ZeigeListe(QPoint(100, 50));
    // Showing the list reads the file again, so the name comes from the later save, not from the
    // one read at construction.
    EXPECT_EQ(gezeigt, QStringLiteral("Uwe"));

    Hauptfenster fenster;
    std::vector<Meldungsbild> meldungen;
    FangeMeldung(meldungen);
    // 3 pegs would have beaten the 4 read at construction, but the judgement goes by the 2 now in
    // the file, so no entry is made and the file stays as the other game left it.
    form.BewerteSpiel(Ende(1, 3, 5), fenster.Zugang());  // better than Vera's 4 pegs, not Uwe's 2
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, NichtGenug);
    EXPECT_EQ(Lies(), spaeter);

    // Unreadable content: the list in memory stays as it was, and so does what the dialog shows.
    Schreibe("kaputt");
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        gezeigt = LabelText(w, QStringLiteral("Name1"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.ZeigeListe(QPoint(100, 50));
    EXPECT_EQ(gezeigt, QStringLiteral("Uwe"));
    EXPECT_EQ(AlsBytes(form.Daten()), spaeter);
}

TEST_F(BestenListeTest, EntryFieldOpensOnTheRowOfTheLayout) {
    // One form serves all four rounds, so each round's save must keep the lines the earlier rounds
    // wrote.
    TBestenListeForm form(false);
    Hauptfenster fenster;
    const char* namen[] = {"Eins", "Zwei", "Drei", "Vier"};
    for (int L = 1; L <= 4; ++L) {
        SCOPED_TRACE(L);
        BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
            auto* eintrag = Teil<QLineEdit>(w, "Eintrag");
            EXPECT_TRUE(eintrag->isVisible());
            // For L = 3 the field lies at y 150, on the row of layout 3's name.
            EXPECT_EQ(eintrag->geometry(), QRect(72, 45 * (L - 1) + 60, 137, 13));
            EXPECT_EQ(eintrag->text(), QString());
            EXPECT_EQ(w->focusWidget(), eintrag);
            QTest::keyClicks(eintrag, QString::fromLatin1(namen[L - 1]));
            Teil<QPushButton>(w, "OKButton")->click();
        });
        // L+1 pegs against an empty line always qualifies here, and each layout gets its own time,
        // 101 to 104.
        form.BewerteSpiel(Ende(L, L + 1, static_cast<std::uint32_t>(100 + L)), fenster.Zugang());
    }
    const QByteArray datei = Lies();
    // 64 bytes: the tests read four 13-byte name records at offsets 0 to 51, peg counts at 52 to
    // 55 and 16-bit times at 56 to 63.
    ASSERT_EQ(datei.size(), 64);
    const BestenDaten d = AusBytes(datei);
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(d.Name(L), QString::fromLatin1(namen[L - 1]));
        EXPECT_EQ(d.Steine(L), L + 1);
        EXPECT_EQ(d.Zeit(L), 100 + L);
    }
}

TEST_F(BestenListeTest, EntryFieldTakesOnlyWhatTheFileCanHold) {
    TBestenListeForm form(false);
    Hauptfenster fenster;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        auto* eintrag = Teil<QLineEdit>(w, "Eintrag");
        // Ā, ☺ and the emoji have no Windows-1252 byte; € and ë have.
        Tippe(eintrag, QString::fromUtf8("ZĀoë€☺😀"));
        EXPECT_EQ(eintrag->text(), QString::fromUtf8("Zoë€"));
        QTest::keyClicks(eintrag, QStringLiteral("123456789"));
        // The field holds at most 12 characters: 4 from before plus 8 digits fill it, and the 9 is
        // dropped.
        EXPECT_EQ(eintrag->text(), QString::fromUtf8("Zoë€12345678"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.BewerteSpiel(Ende(1, 2), fenster.Zugang());
    EXPECT_EQ(Lies().left(13).toHex(), QByteArray::fromHex("0C5A6FEB803132333435363738").toHex());
}

// Pasted or typed, a name is composed first, then filtered, then cut to 12.
TEST_F(BestenListeTest, PastedAndComposedNamesAreFilteredBeforeTheyAreCut) {
    struct Fall {
        const char* was;
        QString eingabe;
        bool einfuegen;
        QString erwartet;
    };
    // Pasting five smileys then "Müller-Lüdenscheidt" keeps "Müller-Lüden"; cutting first would
    // have kept only "Müller-", as the smileys would have taken five of the twelve places.
    const Fall faelle[] = {
        {"paste with characters the file cannot hold", QString::fromUtf8("☺☺☺☺☺Müller-Lüdenscheidt"), true,
         QString::fromUtf8("Müller-Lüden")},
        {"combining marks pasted", QString::fromUtf8("Mu\u0308ller Do\u0308rte"), true,
         QString::fromUtf8("Müller Dörte")},
        {"combining mark typed", QString::fromUtf8("Mu\u0308ller"), false, QString::fromUtf8("Müller")},
        {"combining mark typed into the twelfth place", QString::fromUtf8("Abcdefghijku\u0308"), false,
         QString::fromUtf8("Abcdefghijkü")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // No file at the start means layout 1 is empty, so every case gets the entry dialog.
        QFile::remove(Datei);
        TBestenListeForm form(false);
        Hauptfenster fenster;
        BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
            auto* eintrag = Teil<QLineEdit>(w, "Eintrag");
            if (f.einfuegen) {
                QApplication::clipboard()->setText(f.eingabe);
                eintrag->paste();
            } else {
                Tippe(eintrag, f.eingabe);
            }
            EXPECT_EQ(eintrag->text(), f.erwartet);
            Teil<QPushButton>(w, "OKButton")->click();
        });
        form.BewerteSpiel(Ende(1, 2), fenster.Zugang());
        EXPECT_EQ(AusBytes(Lies()).Name(1), f.erwartet);
    }
}

TEST_F(BestenListeTest, AFullFieldTakesNoFurtherCharacterWhereverItIsTyped) {
    TBestenListeForm form(false);
    Hauptfenster fenster;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        auto* eintrag = Teil<QLineEdit>(w, "Eintrag");
        QTest::keyClicks(eintrag, QStringLiteral("Abcdefghijkl"));
        eintrag->setCursorPosition(3);
        // With all 12 places filled, typing in the middle is refused as well, and the cursor does
        // not move.
        QTest::keyClicks(eintrag, QStringLiteral("XY"));
        EXPECT_EQ(eintrag->text(), QStringLiteral("Abcdefghijkl"));
        EXPECT_EQ(eintrag->cursorPosition(), 3);
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.BewerteSpiel(Ende(1, 2), fenster.Zugang());
}

// Closing through the window system: refused in entry mode, so the result
// never stands under the previous holder's name; OK in view mode.
TEST_F(BestenListeTest, TheWindowSystemsCloseIsRefusedInEntryModeAndIsOkInViewMode) {
    const QByteArray liste = Liste({{"Vorige", 4, 100}});
    Schreibe(liste);
    TBestenListeForm form(false);
    Hauptfenster fenster;
    bool nachSchliessenOffen = false;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QStringLiteral("Neue"));
        // close() returns false because the dialog refuses; the file must not yet change while the
        // entry is open.
        EXPECT_FALSE(w->close());
        nachSchliessenOffen = w->isVisible();
        EXPECT_EQ(Lies(), liste);
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.BewerteSpiel(Ende(1, 2), fenster.Zugang());
    EXPECT_TRUE(nachSchliessenOffen);
    EXPECT_EQ(AusBytes(Lies()).Name(1), QStringLiteral("Neue"));

    const QByteArray gespeichert = Lies();
    bool geschlossen = false;
    // In view mode a close from the window system is accepted like OK.
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) { geschlossen = w->close(); });
    form.ZeigeListe(QPoint(0, 0));
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Lies(), gespeichert);
}

TEST_F(BestenListeTest, TheStartRemovesWhatKilledSavesLeftAndNothingElse) {
    const QByteArray liste = Liste({{"Anna", 1, 95}});
    Schreibe(liste);
    const QString datei = QString::fromLatin1(Bestendatei);
    // Leftovers of interrupted saves, named after the list file plus ".speichern-" and six
    // characters; the form removes these at construction.
    const QStringList reste{datei + ".speichern-a1B2c3", datei + ".speichern-ZZZZZZ"};
    // Files that only look similar: a different suffix, a different extension or a different base
    // name; the form must leave each one.
    const QStringList fremde{datei + ".speichern-Kopie", datei + ".bak", "anderes.speichern-a1B2c3"};
    for (const QString& name : reste + fremde) Schreibe("halb", name.toLatin1().constData());
    // A save that runs meanwhile, in another game, holds its file.
    const QString laufend = datei + ".speichern-Lauft1";
    Schreibe("laeuft", laufend.toLatin1().constData());
    QFile gehalten(laufend);
    ASSERT_TRUE(gehalten.open(QIODevice::ReadOnly));
    // The exclusive lock stands for a save running in another game; this file must survive as
    // well.
    ASSERT_EQ(::flock(gehalten.handle(), LOCK_EX), 0);

    TBestenListeForm form(false);
    EXPECT_EQ(AlsBytes(form.Daten()), liste);
    QStringList erwartet = fremde + QStringList{datei, laufend};
    erwartet.sort();
    // Both lists are sorted so the directory's listing order does not matter.
    QStringList da = Eintraege();
    da.sort();
    EXPECT_EQ(da, erwartet);
}

TEST_F(BestenListeTest, ShorterNameKeepsTheTailOfTheLongerOne) {
    // Layout 1 holds "Maximilian" with 5 pegs; 3 pegs then qualifies.
    Schreibe(Liste({{"Maximilian", 5, 100}}));
    TBestenListeForm form(false);
    Hauptfenster fenster;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QStringLiteral("Otto"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.BewerteSpiel(Ende(1, 3, 80), fenster.Zugang());
    const QByteArray datei = Lies();
    ASSERT_EQ(datei.size(), 64);
    // Only the first four name bytes are overwritten: "Maxi" becomes "Otto", the rest of "milian"
    // stays behind the length byte 4, and the last two places stay zero.
    EXPECT_EQ(datei.left(13), QByteArray("\x04OttomilianXX", 13).replace("XX", QByteArray(2, '\0')));
    // Read back, the length byte limits the name to "Otto".
    EXPECT_EQ(AusBytes(datei).Name(1), QStringLiteral("Otto"));
}

TEST_F(BestenListeTest, ClearingInEntryModeThenOkStoresTheNameWithoutResult) {
    Schreibe(Liste({{"Anna", 1, 95}, {"Bernd", 9, 40}, {"Carl", 2, 7}, {"Dora", 3, 3}}));
    TBestenListeForm form(false);
    Hauptfenster fenster;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        auto* eintrag = Teil<QLineEdit>(w, "Eintrag");
        QTest::keyClicks(eintrag, QStringLiteral("Ida"));
        // Löschen clears all four lines while the entry for layout 2 is still open.
        Teil<QPushButton>(w, "LoescheButton")->click();
        // Saved at once, the dialog stays open in entry mode.
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(form.EintragAktiv());
        EXPECT_FALSE(eintrag->isVisible());
        const BestenDaten geloescht = AusBytes(Lies());
        for (int L = 1; L <= 4; ++L) {
            EXPECT_EQ(geloescht.NamensLaenge(L), 0);
            EXPECT_EQ(geloescht.Steine(L), 0);
            EXPECT_EQ(geloescht.Zeit(L), 0);
            EXPECT_EQ(LabelText(w, QStringLiteral("S%1").arg(L)), QStringLiteral("0"));
            EXPECT_EQ(LabelText(w, QStringLiteral("Name%1").arg(L)), QString());
        }
        Teil<QPushButton>(w, "OKButton")->click();
    });
    // After clearing, OK stores only the typed name on layout 2; pegs and time stay 0 instead of 6
    // and 33.
    form.BewerteSpiel(Ende(2, 6, 33), fenster.Zugang());
    const BestenDaten d = AusBytes(Lies());
    EXPECT_EQ(d.Name(2), QStringLiteral("Ida"));
    EXPECT_EQ(d.Steine(2), 0);
    EXPECT_EQ(d.Zeit(2), 0);

    // The line counts as empty: any result enters it.
    bool wieder = false;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        wieder = true;
        Teil<QPushButton>(w, "OKButton")->click();
    });
    // 0 pegs counts as an empty line, so even 30 pegs opens the dialog again.
    form.BewerteSpiel(Ende(2, 30), fenster.Zugang());
    EXPECT_TRUE(wieder);
}

TEST_F(BestenListeTest, CdStartRefusesEverySave) {
    const QByteArray liste = Liste({{"Anna", 5, 95}});
    Schreibe(liste);
    // true marks a start from CD: every save is refused with a message, while the list in memory
    // still changes.
    TBestenListeForm form(true);
    Hauptfenster fenster;
    std::vector<Meldungsbild> meldungen;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QStringLiteral("Cleo"));
        FangeMeldung(meldungen);
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.BewerteSpiel(Ende(1, 2, 20), fenster.Zugang());
    // The result stays in memory for the run.
    EXPECT_EQ(form.Daten().Name(1), QStringLiteral("Cleo"));
    EXPECT_EQ(form.Daten().Steine(1), 2);

    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        FangeMeldung(meldungen);
        Teil<QPushButton>(w, "LoescheButton")->click();
        EXPECT_EQ(LabelText(w, QStringLiteral("S1")), QStringLiteral("0"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.ZeigeListe(QPoint(-40, 10));

    ASSERT_EQ(meldungen.size(), 2u);
    // Each message is expected at the corner it was raised with moved by (195,220): (100,50) gives
    // (295,270) and (−40,10) gives (155,230).
    for (const auto& [m, ort] : {std::pair{meldungen[0], QPoint(295, 270)}, std::pair{meldungen[1], QPoint(155, 230)}}) {
        EXPECT_EQ(m.titel, QStringLiteral("Information"));
        EXPECT_EQ(m.text, VonCd);
        EXPECT_EQ(m.ort, ort);
    }
    // Neither the entry nor Löschen reached the file.
    EXPECT_EQ(Lies(), liste);
}

TEST_F(BestenListeTest, FailedSaveReportsAnIoError) {
    // A directory where the file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkdir(Datei));
    // Nothing can be read at construction, so all four lines start with 0 pegs.
    TBestenListeForm form(false);
    for (int L = 1; L <= 4; ++L) EXPECT_EQ(form.Daten().Steine(L), 0);
    Hauptfenster fenster;
    std::vector<Meldungsbild> meldungen;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QStringLiteral("Finn"));
        FangeMeldung(meldungen);
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.BewerteSpiel(Ende(3, 4), fenster.Zugang());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Fehler"));
    EXPECT_EQ(meldungen[0].text, EaFehler);
    // The error message lies at the corner (100,50) moved by (200,180).
    EXPECT_EQ(meldungen[0].ort, QPoint(300, 230));
    EXPECT_TRUE(QFileInfo(Datei).isDir());
    // The entry stays in memory even though the save failed.
    EXPECT_EQ(form.Daten().Name(3), QStringLiteral("Finn"));
}

// A read-only list in the player's own folder: it is not shown, as it could
// not be saved back, and neither an entry nor Löschen replaces it; each
// reports the I/O error, and the file keeps its four lines.
TEST_F(BestenListeTest, AReadOnlyListInThePlayersFolderIsNeverReplaced) {
    const QByteArray liste = Liste({{"Anna", 1, 95}, {"Bernd", 3, 40}, {"Carl", 2, 7}, {"Dora", 4, 300}});
    Schreibe(liste);
    ASSERT_NO_FATAL_FAILURE(FuerDenBenutzer(Bestendatei));
    // Read-only for everyone, checked at the end as mode 0444.
    ASSERT_TRUE(QFile::setPermissions(Datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    std::vector<Meldungsbild> meldungen;
    AlsBenutzer([&] {
        TBestenListeForm form(false);
        // A list that could not be saved back is not taken in, so every line starts empty.
        for (int L = 1; L <= 4; ++L) EXPECT_EQ(form.Daten().Steine(L), 0);
        Hauptfenster fenster;
        BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
            QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QStringLiteral("Eva"));
            FangeMeldung(meldungen);
            Teil<QPushButton>(w, "OKButton")->click();
        });
        form.BewerteSpiel(Ende(1, 5, 60), fenster.Zugang());
        BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
            FangeMeldung(meldungen);
            Teil<QPushButton>(w, "LoescheButton")->click();
            Teil<QPushButton>(w, "OKButton")->click();
        });
        form.ZeigeListe(QPoint(100, 50));
    });
    // One I/O error for the entry and one for Löschen.
    EXPECT_EQ(meldungen.size(), 2u);
    for (const Meldungsbild& m : meldungen) {
        EXPECT_EQ(m.titel, QStringLiteral("Fehler"));
        EXPECT_EQ(m.text, EaFehler);
        EXPECT_EQ(m.ort, QPoint(300, 230));
    }
    EXPECT_EQ(Lies(), liste);
    struct stat info{};
    ASSERT_EQ(::stat(Bestendatei, &info), 0);
    // The mask 07777 keeps the permission and special bits; the failed saves must not have changed
    // them.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    // Only the list file is left: no save leaves a file of its own behind.
    EXPECT_EQ(Eintraege(), QStringList{Datei});
}

// Another game runs beside this one and saves after this one has read the
// list. This game's entry on another layout keeps the other game's result,
// and the list it shows afterwards is the file's. On a layout where the other
// game has meanwhile saved a better result, this game's older, worse one
// does not replace it. Löschen clears all four lines, the other game's too.
TEST_F(BestenListeTest, ASaveKeepsWhatAnotherRunningGameSaved) {
    // Layout 1 holds 5 pegs and layout 3 Carl's 2 pegs in 7 s; layouts 2 and 4 are empty.
    Schreibe(Liste({{"Anna", 5, 95}, {"", 0, 0}, {"Carl", 2, 7}}));
    TBestenListeForm form(false);
    Hauptfenster fenster;
    // `waehrenddessen` runs while the entry dialog is open.
    const auto trageEin = [&](const char* name, int L, int R, std::uint32_t t,
                              const std::function<void()>& waehrenddessen = {}) {
        BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
            if (waehrenddessen) waehrenddessen();
            QTest::keyClicks(Teil<QLineEdit>(w, "Eintrag"), QString::fromLatin1(name));
            Teil<QPushButton>(w, "OKButton")->click();
        });
        form.BewerteSpiel(Ende(L, R, t), fenster.Zugang());
    };

    // The other game: 1 peg in 1 second on layout 1.
    ASSERT_TRUE(SpieltNebenan(1, 1));
    trageEin("Bea", 2, 4, 50);
    BestenDaten erwartet = AusBytes(Liste({{"Spiel 1", 1, 1}, {"Bea", 4, 50}, {"Carl", 2, 7}}));
    EXPECT_EQ(Lies().toHex(), AlsBytes(erwartet).toHex());
    // After a save the list in memory equals the file, so what is shown next is the file's
    // content.
    EXPECT_EQ(AlsBytes(form.Daten()).toHex(), Lies().toHex());

    // The other game, while this one's entry dialog is open: 1 peg in 1
    // second on layout 3. This game's 2 pegs in 5 seconds beat what it had
    // read there (2 in 7), not what the file now holds.
    trageEin("Cleo", 3, 2, 5, [&] { ASSERT_TRUE(SpieltNebenan(3, 1)); });
    erwartet.UebernimmZeile(3, AusBytes(Liste({{"", 0, 0}, {"", 0, 0}, {"Spiel 3", 1, 1}})));
    EXPECT_EQ(Lies().toHex(), AlsBytes(erwartet).toHex());
    EXPECT_EQ(AlsBytes(form.Daten()).toHex(), Lies().toHex());

    // Saved before Löschen; Löschen must still clear this line along with the other three.
    ASSERT_TRUE(SpieltNebenan(4, 1));
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        Teil<QPushButton>(w, "LoescheButton")->click();
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.ZeigeListe(QPoint(0, 0));
    const BestenDaten geloescht = AusBytes(Lies());
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(geloescht.NamensLaenge(L), 0) << L;
        EXPECT_EQ(geloescht.Steine(L), 0) << L;
    }
}

TEST_F(BestenListeTest, DamagedLengthByteShowsTwelveCharacters) {
    // With the first line empty, the second line's length byte sits at offset 13.
    QByteArray beschaedigt = Liste({{"", 0, 0}, {"ABCDEFGHIJKL", 6, 60}, {"xyz", 2, 5}});
    // A length of 200 exceeds the twelve name bytes; the display is limited to those twelve.
    beschaedigt[13] = static_cast<char>(200);
    Schreibe(beschaedigt);
    TBestenListeForm form(false);
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        EXPECT_EQ(LabelText(w, QStringLiteral("Name2")), QStringLiteral("ABCDEFGHIJKL"));
        // The damage in one line does not shift or change the next line's name.
        EXPECT_EQ(LabelText(w, QStringLiteral("Name3")), QStringLiteral("xyz"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    form.ZeigeListe(QPoint(0, 0));
}

TEST_F(BestenListeTest, GameLongerThanSixteenBitsIsStoredAs65535) {
    TBestenListeForm form(false);
    Hauptfenster fenster;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* w) {
        EXPECT_EQ(LabelText(w, QStringLiteral("Z4")), QStringLiteral("65535"));
        EXPECT_EQ(LabelText(w, QStringLiteral("S4")), QStringLiteral("8"));
        Teil<QPushButton>(w, "OKButton")->click();
    });
    // 70000 s does not fit 16 bits; the stored and shown time is 65535, not the wrapped remainder
    // 4464.
    form.BewerteSpiel(Ende(4, 8, 70000), fenster.Zugang());
    const QByteArray datei = Lies();
    ASSERT_EQ(datei.size(), 64);
    // Offset 55 is layout 4's peg count, and 62–63 are its time.
    EXPECT_EQ(static_cast<std::uint8_t>(datei[55]), 8);
    EXPECT_EQ(datei.mid(62, 2).toHex(), QByteArray("ffff"));
}

}  // namespace
}  // namespace pernola::test

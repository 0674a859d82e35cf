// The high-score dialog as a screen reader reads it: four rows, each in one
// sentence (layout, name, pegs, seconds), and in entry mode the name field,
// which says what to type.
#include "beste.h"
#include "spiel.h"
#include "testhilfe.h"

#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace pernola::test {
namespace {

class Bestenzugang : public ImArbeitsordner {
protected:
    // The rows' names, as the reader finds them below the list's panel.
    static QStringList Zeilen(TBestenListeForm& form, int* kinder = nullptr) {
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(form.findChild<QWidget*>("Panel1"));
        EXPECT_NE(liste, nullptr);
        if (liste == nullptr) return {};
        if (kinder != nullptr) *kinder = liste->childCount();
        QStringList zeilen;
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* zeile = liste->child(i);
            EXPECT_EQ(zeile->role(), QAccessible::StaticText);
            zeilen << zeile->text(QAccessible::Name);
        }
        return zeilen;
    }
};

TEST_F(Bestenzugang, TheListReadsAsRowsAndTheNameFieldSaysWhatToType) {
    BestenDaten d;
    d.SetzeName(1, QString::fromUtf8("Jörg"));
    d.SetzeSteine(1, 1);
    d.SetzeZeit(1, 95);
    d.SetzeSteine(3, 5);
    d.SetzeZeit(3, 300);
    Schreibe(AlsBytes(d));
    TBestenListeForm form(false);
    form.ShowListe();

    int kinder = 0;
    EXPECT_EQ(Zeilen(form, &kinder),
              (QStringList{QString::fromUtf8("Form 1, Kreuz mit 33 Löchern: Jörg, 1 Stein, 95 Sekunden."),
                           QString::fromUtf8("Form 2, Achteck mit 37 Löchern: noch kein Eintrag."),
                           QString::fromUtf8("Form 3, Quadrat ohne Ecken mit 45 Löchern: ohne Namen, 5 Steine, "
                                             "300 Sekunden."),
                           QString::fromUtf8("Form 4, Quadrat mit 49 Löchern: noch kein Eintrag.")}));
    EXPECT_EQ(kinder, 4) << "the pictures and labels the rows are drawn with stay out of the tree";

    // Entry mode: the row holds the new result, and the field is read after
    // the rows, with what to type.
    Spielstand ende;
    ende.Spielform = 2;
    ende.Reststeine = 3;
    ende.Sekunden = 120;
    QStringList zeilen;
    QString beschreibung, name;
    BeiModal(QStringLiteral("BestenListeForm"), [&](QWidget* dialog) {
        zeilen = Zeilen(form, &kinder);
        auto* eintrag = dialog->findChild<QLineEdit*>(QStringLiteral("Eintrag"));
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(eintrag);
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>("Panel1"));
        EXPECT_EQ(liste->indexOfChild(feld), 4);
        name = feld->text(QAccessible::Name);
        beschreibung = feld->text(QAccessible::Description);
        static_cast<QDialog*>(dialog)->accept();
    });
    form.BewerteSpiel(ende, {[] { return QPoint(100, 50); }, {}});
    EXPECT_EQ(kinder, 5);
    EXPECT_EQ(zeilen.value(1), QString::fromUtf8("Form 2, Achteck mit 37 Löchern: Ihr Eintrag, 3 Steine, 120 Sekunden."));
    EXPECT_EQ(name, QString::fromUtf8("Name für die Bestenliste"));
    EXPECT_EQ(beschreibung, QString::fromUtf8("Neuer Eintrag für Achteck mit 37 Löchern: 3 Steine in 120 Sekunden. "
                                              "Geben Sie Ihren Namen ein, höchstens 12 Zeichen, und bestätigen Sie "
                                              "mit der Eingabetaste."));
}

}  // namespace
}  // namespace pernola::test

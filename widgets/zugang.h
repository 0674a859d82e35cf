// What screen readers and other assistive technology learn about widgets
// whose parts are no widgets of their own: the holes of the board, the
// buttons of the mode strip, the pictures of the layout dialog, the rows of
// the high-score list. Each part has a name, a place and states; the
// keyboard's part carries the focus. And how the game tells a screen reader
// what an action did.
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace pernola {

struct Teilzugang {
    QAccessible::Role rolle = QAccessible::List;
    QAccessible::Role teilrolle = QAccessible::ListItem;
    std::function<QString()> name;              // of the whole widget
    std::function<int()> anzahl;                // how many parts there are now
    std::function<QString(int)> teilname;       // of part i, from 0
    std::function<QString(int)> teilbeschreibung;
    std::function<QRect(int)> teilrechteck;     // in the widget's pixels
    std::function<int()> aktiv;                 // the keyboard's part, or -1
    std::function<bool(int)> gewaehlt;          // a part that stands for the choice in force
    // Optional: a part of another role than teilrolle, and whether a part is
    // shown at all (a hidden one stays in the tree, marked invisible).
    std::function<QAccessible::Role(int)> rolleVon;
    std::function<bool(int)> sichtbar;
    // Optional: child widgets that are read after the parts, those shown now;
    // every other child widget is left out.
    std::function<QList<QWidget*>()> widgets;
};

// Gives `w` an accessible interface with these parts for its whole life.
// When `w` takes the keyboard, its keyboard part is reported focused after
// the widget itself, so that readers land on the part.
void SetzeTeilzugang(QWidget* w, Teilzugang zugang);

// Tells assistive technology that the keyboard went to part i of `w`.
void MeldeTeilfokus(QWidget* w, int i);

// Tells assistive technology that the name of `w`, or of its part i, has
// changed.
void MeldeNamensaenderung(QWidget* w, int i = -1);

// Tells assistive technology that part i of `w` has appeared or gone (its
// visibility, see Teilzugang::sichtbar) or changed its name.
void MeldeTeilaenderung(QWidget* w, int i);

// Says `text` to screen readers: a notification in the window of `w` that
// they speak as it is shown (Qt has no announcement of its own; a changed
// name or description reaches readers without its text). Nothing for an
// empty text.
void SageAn(QWidget* w, const QString& text);
// What SageAn said last in the window of `w`, empty before the first.
QString Ansage(const QWidget* w);

// Hands every event the functions above send to `beobachter` as well, before
// assistive technology gets it; an empty one stops that. Tests watch with it
// what a reader would be told (the offscreen platform has no reader).
void BeobachteZugang(std::function<void(QAccessibleEvent*)> beobachter);

// What a layout is called in texts: "Kreuz mit 33 Löchern", ...
QString Layoutname(int spielform);

// "1 Stein", "2 Steine", ...
QString Steinzahl(int n);

}  // namespace pernola

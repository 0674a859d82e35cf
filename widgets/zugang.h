// What screen readers and other assistive technology learn about widgets
// whose parts are no widgets of their own: the holes of the board, the
// buttons of the mode strip, the pictures of the layout dialog. Each part
// has a name, a place and states; the keyboard's part carries the focus.
#pragma once

#include <QAccessible>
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
};

// Gives `w` an accessible interface with these parts for its whole life.
void SetzeTeilzugang(QWidget* w, Teilzugang zugang);

// Tells assistive technology that the keyboard went to part i of `w`.
void MeldeTeilfokus(QWidget* w, int i);

// Tells assistive technology that the name of `w`, or of its part i, has
// changed.
void MeldeNamensaenderung(QWidget* w, int i = -1);

}  // namespace pernola

// The program's one message box: modal, error or information, a single OK
// button, its top-left corner at a given screen point.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStyle>

class QHBoxLayout;
class QLabel;

namespace pernola {

enum class Meldungsart { Fehler, Information };

// The box itself, kept visible to tests through its object names:
// the dialog is "Meldung", its text label "Text", its button "OK".
class Meldungsfenster : public QDialog {
    Q_OBJECT
public:
    Meldungsfenster(const QString& text, Meldungsart art, QWidget* parent = nullptr);
    // A question: the buttons `ja` and "Abbrechen", the second the default;
    // accepted by the first, rejected by the second.
    Meldungsfenster(const QString& text, const QString& ja, QWidget* parent = nullptr);

    // Centres the box on the screen, then moves each non-negative coordinate.
    void Platziere(int x, int y);

    QString Text() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Meldungsfenster(const QString& text, const QString& titel, QStyle::StandardPixmap symbol, QWidget* parent);
    void Positioniere();

    QLabel* text_;
    QHBoxLayout* knoepfe_ = nullptr;
    QPoint ziel_{-1, -1};
};

// Shows `text` modally, each "\r" a line break, and returns when it has been
// closed. A negative coordinate leaves the box centred along that axis.
void ZeigeMeldung(const QString& text, Meldungsart art, int x, int y);

// Asks `text` in the same box with the buttons `ja` and "Abbrechen", placed
// the same way; true when `ja` was pressed. Escape and the close box cancel.
bool Rueckfrage(const QString& text, const QString& ja, int x, int y);

}  // namespace pernola

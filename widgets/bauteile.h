// Small widgets in the manner of a form library's components: a bevelled
// panel, a picture that reports mouse presses, a rectangle outline and a
// paint box. Each is placed at a fixed position in its parent.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;

namespace pernola {

// The form colours: silver dialogs and panels, grey window and shadows.
inline const QColor Silber(192, 192, 192);
inline const QColor Grau(128, 128, 128);
inline const QColor Weiss(255, 255, 255);

// A panel with a raised outer and a lowered inner bevel.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, QRect geometrie, QColor farbe);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor farbe_;
};

// Receives a mouse press with its button and the point in the widget.
using Mausdruck = std::function<void(Qt::MouseButton, int x, int y)>;

// A picture drawn scaled to the widget's size; reports mouse presses.
class Bildfeld : public QWidget {
    Q_OBJECT
public:
    Bildfeld(QWidget* parent, const QString& name, QRect geometrie);

    void SetBild(const QImage& bild);
    const QImage& Bild() const { return bild_; }
    void SetMausdruck(Mausdruck handler) { mausdruck_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage bild_;
    Mausdruck mausdruck_;
};

// A rectangle outline with a clear inside. It takes the mouse presses inside
// its whole rectangle; without a handler they go nowhere.
class Rahmenform : public QWidget {
    Q_OBJECT
public:
    Rahmenform(QWidget* parent, const QString& name, QRect geometrie, QColor stift, int stiftbreite);

    void SetMausdruck(Mausdruck handler) { mausdruck_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QColor stift_;
    int stiftbreite_;
    Mausdruck mausdruck_;
};

// Receives a key press; returns whether it used the key.
using Tastendruck = std::function<bool(const QKeyEvent&)>;
// Told when the widget gains (true) or loses the keyboard focus, and why.
using Fokuswechsel = std::function<void(bool hat, Qt::FocusReason grund)>;

// A paint box: the owner paints it and handles its mouse and keys.
class Malflaeche : public QWidget {
    Q_OBJECT
public:
    Malflaeche(QWidget* parent, const QString& name, QRect geometrie);

    std::function<void(QPainter&)> beimMalen;
    Mausdruck beimDruck;
    std::function<void(int x, int y)> beiBewegung;
    Tastendruck beiTaste;
    Fokuswechsel beiFokus;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A panel that the Tab key reaches (a click does not give it the focus):
// while it has the focus it draws a dotted line inside its bevel, and the
// owner handles its keys.
class Tastenpanel : public Panel {
    Q_OBJECT
public:
    Tastenpanel(QWidget* parent, const QString& name, QRect geometrie, QColor farbe);

    Tastendruck beiTaste;
    Fokuswechsel beiFokus;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// The program's dialog font: "MS Sans Serif" where it exists, else the
// desktop's sans serif, at the given pixel height.
QFont Formschrift(int pixel, bool fett = false);

// A label at a fixed place with the form font.
QLabel* Beschriftung(QWidget* parent, const QString& name, const QString& text, QPoint ort, QFont schrift,
                     QColor farbe = Qt::black);

// The green check mark shown on OK buttons, 16 x 16, at the pixel ratio of
// the application's screens.
QPixmap Haekchen();

// Every shipped picture also exists at double size, for screens that draw
// two device pixels per pixel: "Name@2x" beside "Name", as PNG where the
// original is a bitmap. The scale for a device pixel ratio is 2 on any
// screen that draws more than one device pixel per pixel, else 1.
int Bildmassstab(qreal pixelverhaeltnis);
// The scale of the application's screens.
int Bildmassstab();
QString Bildname(const QString& name, int massstab);
// A picture with words in it has an English twin, "Name-en" beside "Name":
// the name of the picture to show for the texts in force.
QString Sprachfassung(const QString& name);
// Loads a shipped picture at a scale, in the language of the texts in force;
// at 2 its device pixel ratio is 2, so it is drawn at the size of the
// original. A null image if it is missing.
QImage LadeProgrammbild(const QString& name, int massstab = 1);

// A key pressed alone (or on the number pad): what arrows and the like need.
bool OhneZusatz(const QKeyEvent& e);

}  // namespace pernola

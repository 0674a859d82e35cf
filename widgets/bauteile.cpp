#include "bauteile.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include "jpeg.h"
#include "sprache.h"

namespace pernola {

namespace {

// The pixel of widget `w` a mouse press or move lies in. On a screen that
// draws more than one device pixel per pixel a point can fall inside a
// pixel; Qt rounds the point it hands a widget, which gives the right half
// of a pixel to the next one. The point in the window keeps the fraction.
QPoint Pixel(const QWidget* w, const QMouseEvent* e) {
    const QPointF imFenster = e->scenePosition() - QPointF(w->mapTo(w->window(), QPoint(0, 0)));
    // An event made by hand may carry no point in the window of its own.
    const QPointF abstand = imFenster - e->position();
    const QPointF punkt = qAbs(abstand.x()) <= 0.5 && qAbs(abstand.y()) <= 0.5 ? imFenster : e->position();
    return {qFloor(punkt.x()), qFloor(punkt.y())};
}

void Setze(QWidget* w, const QString& name, QRect geometrie) {
    w->setObjectName(name);
    w->setGeometry(geometrie);
}

}  // namespace

Panel::Panel(QWidget* parent, const QString& name, QRect geometrie, QColor farbe) : QWidget(parent), farbe_(farbe) {
    Setze(this, name, geometrie);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, farbe_);
    // One pixel wide: `oben` along the top and left edges, `unten` along the
    // bottom and right edges.
    auto kante = [&p](const QRect& k, const QColor& oben, const QColor& unten) {
        p.setPen(oben);
        p.drawLine(k.left(), k.top(), k.right() - 1, k.top());
        p.drawLine(k.left(), k.top(), k.left(), k.bottom() - 1);
        p.setPen(unten);
        p.drawLine(k.left(), k.bottom(), k.right(), k.bottom());
        p.drawLine(k.right(), k.top(), k.right(), k.bottom());
    };
    kante(r, Weiss, Grau);                           // raised outer bevel
    kante(r.adjusted(1, 1, -1, -1), Grau, Weiss);  // lowered inner bevel
}

Bildfeld::Bildfeld(QWidget* parent, const QString& name, QRect geometrie) : QWidget(parent) {
    Setze(this, name, geometrie);
}

void Bildfeld::SetBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    if (bild_.isNull()) return;
    QPainter p(this);
    // A picture of twice the size carries a pixel ratio of 2: its size in
    // widget pixels is what counts.
    if (bild_.deviceIndependentSize() == QSizeF(size())) {
        p.drawImage(0, 0, bild_);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), bild_);
    }
}

void Bildfeld::mousePressEvent(QMouseEvent* e) {
    if (mausdruck_) {
        const QPoint punkt = Pixel(this, e);
        mausdruck_(e->button(), punkt.x(), punkt.y());
    } else {
        e->ignore();
    }
}

Rahmenform::Rahmenform(QWidget* parent, const QString& name, QRect geometrie, QColor stift, int stiftbreite)
    : QWidget(parent), stift_(stift), stiftbreite_(stiftbreite) {
    Setze(this, name, geometrie);
}

void Rahmenform::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const int b = stiftbreite_;
    p.fillRect(QRect(r.left(), r.top(), r.width(), b), stift_);
    p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), stift_);
    p.fillRect(QRect(r.left(), r.top(), b, r.height()), stift_);
    p.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), stift_);
}

void Rahmenform::mousePressEvent(QMouseEvent* e) {
    // The frame always takes the press, so nothing below it sees it.
    if (mausdruck_) {
        const QPoint punkt = Pixel(this, e);
        mausdruck_(e->button(), punkt.x(), punkt.y());
    }
    e->accept();
}

Malflaeche::Malflaeche(QWidget* parent, const QString& name, QRect geometrie) : QWidget(parent) {
    Setze(this, name, geometrie);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Malflaeche::paintEvent(QPaintEvent*) {
    if (!beimMalen) return;
    QPainter p(this);
    beimMalen(p);
}

void Malflaeche::mousePressEvent(QMouseEvent* e) {
    const QPoint punkt = Pixel(this, e);
    if (beimDruck) beimDruck(e->button(), punkt.x(), punkt.y());
}

void Malflaeche::mouseMoveEvent(QMouseEvent* e) {
    const QPoint punkt = Pixel(this, e);
    if (beiBewegung) beiBewegung(punkt.x(), punkt.y());
}

namespace {

// Hands a key press to the owner; a key it does not use goes on to the
// parent as usual.
void Taste(const Tastendruck& beiTaste, QKeyEvent* e) {
    if (beiTaste && beiTaste(*e))
        e->accept();
    else
        e->ignore();
}

}  // namespace

void Malflaeche::keyPressEvent(QKeyEvent* e) { Taste(beiTaste, e); }

void Malflaeche::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (beiFokus) beiFokus(true, e->reason());
}

void Malflaeche::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (beiFokus) beiFokus(false, e->reason());
}

Tastenpanel::Tastenpanel(QWidget* parent, const QString& name, QRect geometrie, QColor farbe)
    : Panel(parent, name, geometrie, farbe) {
    setFocusPolicy(Qt::TabFocus);
}

void Tastenpanel::paintEvent(QPaintEvent* e) {
    Panel::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    QPen linie(Weiss, 1, Qt::DotLine);
    p.setPen(linie);
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Tastenpanel::keyPressEvent(QKeyEvent* e) { Taste(beiTaste, e); }

void Tastenpanel::focusInEvent(QFocusEvent* e) {
    Panel::focusInEvent(e);
    update();
    if (beiFokus) beiFokus(true, e->reason());
}

void Tastenpanel::focusOutEvent(QFocusEvent* e) {
    Panel::focusOutEvent(e);
    update();
    if (beiFokus) beiFokus(false, e->reason());
}

QFont Formschrift(int pixel, bool fett) {
    QFont f;
    f.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

QLabel* Beschriftung(QWidget* parent, const QString& name, const QString& text, QPoint ort, QFont schrift,
                     QColor farbe) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(schrift);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
    label->move(ort);
    label->adjustSize();
    return label;
}

QPixmap Haekchen() {
    // Drawn in the screen's pixels, so a larger view shows it sharp.
    const qreal verhaeltnis = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    const int seite = qCeil(16 * verhaeltnis);
    QPixmap bild(seite, seite);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath haken;
    haken.moveTo(2.5, 8.5);
    haken.lineTo(6.5, 12.5);
    haken.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haken);
    return bild;
}

int Bildmassstab(qreal pixelverhaeltnis) { return pixelverhaeltnis > 1.0 ? 2 : 1; }

int Bildmassstab() { return Bildmassstab(qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0); }

QString Bildname(const QString& name, int massstab) {
    if (massstab != 2) return name;
    const qsizetype punkt = name.lastIndexOf('.');
    const QString endung = name.mid(punkt);
    return name.left(punkt) + QStringLiteral("@2x") + (endung == QLatin1String(".bmp") ? QStringLiteral(".png") : endung);
}

bool OhneZusatz(const QKeyEvent& e) { return (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

QString Sprachfassung(const QString& name) {
    if (platform::Textsprache() != platform::Sprache::Englisch) return name;
    const qsizetype punkt = name.lastIndexOf('.');
    const QString zwilling = name.left(punkt) + QStringLiteral("-en") + name.mid(punkt);
    return QFile::exists(QStringLiteral(":/bilder/") + zwilling) ? zwilling : name;
}

QImage LadeProgrammbild(const QString& name, int massstab) {
    QImage bild = platform::LadeBild(QStringLiteral(":/bilder/") + Bildname(Sprachfassung(name), massstab));
    if (!bild.isNull()) bild.setDevicePixelRatio(massstab);
    return bild;
}

}  // namespace pernola

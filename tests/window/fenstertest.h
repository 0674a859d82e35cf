// Helpers for window tests: a QApplication for the whole run, a main window
// built with a known environment, and a catcher that answers modal boxes.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineF>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QPointF>

#include "brettgeometrie.h"
#include "main.h"
#include "meldung.h"
#include "zugang.h"

namespace pernola::test {

inline Startumgebung Testumgebung() {
    Startumgebung u;
    u.bildschirm = {1024, 768, 24};
    u.arbeitsverzeichnis = "/tmp";
    u.cdStart = false;
    u.waveGeraete = 1;
    u.saat = 7;
    return u;
}

// A fresh temporary folder as the working directory while it lives; the
// one before is restored before the folder goes.
class Arbeitsordner {
public:
    Arbeitsordner() : vorher_(QDir::currentPath()) {
        if (ordner_.isValid()) QDir::setCurrent(ordner_.path());
    }
    ~Arbeitsordner() { QDir::setCurrent(vorher_); }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    bool isValid() const { return ordner_.isValid(); }
    QString path() const { return ordner_.path(); }
    QString filePath(const QString& name) const { return ordner_.filePath(name); }

private:
    QString vorher_;
    QTemporaryDir ordner_;
};

// Catches what the process writes to its standard error while it lives.
class Standardfehler {
public:
    Standardfehler() {
        std::fflush(stderr);
        alt_ = ::dup(2);
        ziel_ = std::tmpfile();
        if (ziel_ != nullptr) ::dup2(::fileno(ziel_), 2);
    }
    ~Standardfehler() {
        Zurueck();
        if (ziel_ != nullptr) std::fclose(ziel_);
    }
    // Everything written so far; the standard error is the old one again.
    QString Text() {
        Zurueck();
        if (ziel_ == nullptr) return {};
        std::rewind(ziel_);
        QByteArray inhalt;
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, ziel_)) > 0;) inhalt.append(puffer, qsizetype(n));
        return QString::fromLocal8Bit(inhalt);
    }

private:
    void Zurueck() {
        if (alt_ < 0) return;
        std::fflush(stderr);
        ::dup2(alt_, 2);
        ::close(alt_);
        alt_ = -1;
    }
    int alt_ = -1;
    std::FILE* ziel_ = nullptr;
};

// What a modal window showed when it was answered.
struct Modalbild {
    QString objektname;
    QString titel;
    QString text;
    QPoint ecke;
};

// Watches for modal windows while it lives and answers each one: by default
// it presses the default button (or closes the dialog).
class Modalfaenger {
public:
    using Antwort = std::function<void(QWidget*)>;

    explicit Modalfaenger(Antwort antwort = {}) : antwort_(std::move(antwort)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Pruefe(); });
        timer_.start();
    }

    const std::vector<Modalbild>& Gesehen() const { return gesehen_; }

private:
    void Pruefe() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) return;
        Modalbild bild{w->objectName(), w->windowTitle(), {}, w->frameGeometry().topLeft()};
        if (auto* m = qobject_cast<Meldungsfenster*>(w)) bild.text = m->Text();
        gesehen_.push_back(bild);
        if (antwort_) {
            antwort_(w);
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            d->accept();
        } else {
            w->close();
        }
    }

    Antwort antwort_;
    QTimer timer_;
    std::vector<Modalbild> gesehen_;
};

// The board point inside the hit area of a cell (for layouts 1, 3 and 4 the
// box centre; for layout 2 a point well inside the disc).
inline QPoint Zellpunkt(int L, int c) {
    const auto p = Feldpos[L][c];
    const int w = Rahmen[L].breite, h = Rahmen[L].hoehe;
    return {p.x + w / 2, p.y + h / 2};
}

inline void Klicke(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(w, b, Qt::NoModifier, p);
}

// Clicks the widget that lies under a point of `eltern`, as a user would.
inline void KlickeBei(QWidget* eltern, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QWidget* ziel = eltern->childAt(p);
    if (ziel == nullptr) ziel = eltern;
    QTest::mouseClick(ziel, b, Qt::NoModifier, ziel->mapFrom(eltern, p));
}

// Where the hole of cell c lies in the background picture `bild` of layout L
// (at its own pixel ratio), in board pixels: the centre of the hole's region
// as the picture shows it. On layout 1 that is the darker dimple, on layout
// 3 the brown socket, on layout 4 the black cell between the green lines,
// on layout 2 the orange floor between the white bars. The bars stand up
// from the floor and hide its near edge, so there the centre lies up to
// 5 pixels off the cell's true centre (the nearest cells, which are the
// largest); elsewhere within half a pixel.
// Returns (-1, -1) when the picture shows no hole there.
inline QPointF LochImBild(const QImage& bild, int L, int c) {
    const qreal m = bild.devicePixelRatio();
    const auto teil = [&](int x, int y) {
        const QColor f = bild.pixelColor(x, y);
        const int hell = qGray(f.rgb());
        switch (L) {
            case 1: return hell < 170;
            case 2: return f.red() - f.blue() > 60;
            case 3: return hell < 150;
            default: return hell < 60;
        }
    };
    const QRectF rahmen(QPointF(Feldpos[L][c].x, Feldpos[L][c].y), QSizeF(Rahmen[L].breite, Rahmen[L].hoehe));
    // The seed: on layouts 2 and 4 the frame's centre lies in the cell; on
    // 1 and 3 the hole pixel nearest a point low in the frame, where the
    // peg's foot stands.
    const QPoint ziel = L == 2 || L == 4 ? (rahmen.center() * m).toPoint()
                                         : (QPointF(rahmen.center().x(), rahmen.top() + 0.7 * rahmen.height()) * m).toPoint();
    QPoint saat(-1, -1);
    double besterAbstand = 1e9;
    const QRect suche = QRectF(rahmen.topLeft() * m, rahmen.size() * m).toRect();
    for (int y = suche.top(); y <= suche.bottom(); ++y)
        for (int x = suche.left(); x <= suche.right(); ++x) {
            const double d = QLineF(QPointF(x, y), QPointF(ziel)).length();
            if (teil(x, y) && d < besterAbstand) {
                besterAbstand = d;
                saat = {x, y};
            }
        }
    if (saat.x() < 0) return {-1, -1};
    // The region connected to the seed, within 30 board pixels of it.
    const int weite = qRound(30 * m);
    std::vector<QPoint> offen{saat};
    std::vector<bool> gesehen(std::size_t(bild.width()) * std::size_t(bild.height()), false);
    gesehen[std::size_t(saat.y()) * std::size_t(bild.width()) + std::size_t(saat.x())] = true;
    double sx = 0, sy = 0;
    int n = 0;
    while (!offen.empty()) {
        const QPoint p = offen.back();
        offen.pop_back();
        sx += p.x() + 0.5;
        sy += p.y() + 0.5;
        ++n;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!bild.rect().contains(q) || std::abs(q.x() - saat.x()) > weite || std::abs(q.y() - saat.y()) > weite)
                continue;
            const std::size_t i = std::size_t(q.y()) * std::size_t(bild.width()) + std::size_t(q.x());
            if (gesehen[i] || !teil(q.x(), q.y())) continue;
            gesehen[i] = true;
            offen.push_back(q);
        }
    }
    return {sx / n / m, sy / n / m};
}

// The centre of the hint's ring in a picture of the board (at its own pixel
// ratio), in board pixels: the dot in its middle, found among the pixels of
// the ring's colour near their common centre. (-1, -1) without a ring.
inline QPointF RingImBild(const QImage& bild) {
    const qreal m = bild.devicePixelRatio();
    std::vector<QPointF> punkte;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFFu) == (qRgb(0, 230, 255) & 0xFFFFFFu)) punkte.emplace_back(x + 0.5, y + 0.5);
    if (punkte.empty()) return {-1, -1};
    QPointF alle;
    for (const QPointF& p : punkte) alle += p;
    alle /= qreal(punkte.size());
    // The dashes lie 15 board pixels or more from the centre, the dot within 4.
    QPointF punkt;
    int n = 0;
    for (const QPointF& p : punkte)
        if (QLineF(p, alle).length() < 8 * m) {
            punkt += p;
            ++n;
        }
    if (n == 0) return {-1, -1};
    return punkt / qreal(n) / m;
}

// Asks for a hint in the window's game and checks that its ring, drawn at
// `faktor` device pixels per pixel, stands on the hole it points at in the
// background of layout L.
inline void PruefeTippringAufLoch(TMainform& fenster, int L, qreal faktor) {
    fenster.TippClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.TippLaeuft(); }, 5000));
    const int ziel = fenster.Tippziel();
    ASSERT_NE(ziel, 0);
    fenster.Spielfeld->repaint();
    const QImage bild = fenster.Spielfeld->grab().toImage();
    ASSERT_EQ(bild.devicePixelRatio(), faktor);
    const QPointF ring = RingImBild(bild);
    const QPointF loch = LochImBild(fenster.Ansicht().Hintergrund(L), L, ziel);
    EXPECT_LE(QLineF(ring, loch).length(), 1.5)
        << "ring at " << ring.x() << "," << ring.y() << ", hole " << ziel << " at " << loch.x() << "," << loch.y();
}

// What the game's own reports tell assistive technology while it lives, in
// order: the kind of event, its object and part, and the name and role of
// what it is about. (The offscreen platform has no bridge to a screen
// reader; this stands in for one. Qt's reports of widgets are not among
// them.)
class Zugangsereignisse {
public:
    struct Ereignis {
        QAccessible::Event art;
        QObject* objekt;
        int teil;
        QString name;
        QAccessible::Role rolle;
    };

    Zugangsereignisse() {
        BeobachteZugang([this](QAccessibleEvent* e) { Nimm(e); });
    }
    ~Zugangsereignisse() { BeobachteZugang({}); }

    const std::vector<Ereignis>& Alle() const { return ereignisse_; }
    void Vergiss() { ereignisse_.clear(); }
    // The names of the notifications shown, which readers speak.
    QStringList Gesagt() const {
        QStringList gesagt;
        for (const Ereignis& e : ereignisse_)
            if (e.art == QAccessible::ObjectShow && e.rolle == QAccessible::Notification) gesagt << e.name;
        return gesagt;
    }
    // The last focus event, or nullptr.
    const Ereignis* LetzterFokus() const {
        for (auto e = ereignisse_.rbegin(); e != ereignisse_.rend(); ++e)
            if (e->art == QAccessible::Focus) return &*e;
        return nullptr;
    }

private:
    void Nimm(QAccessibleEvent* e) {
        QAccessibleInterface* iface = e->accessibleInterface();
        ereignisse_.push_back({e->type(), e->object(), e->child(),
                               iface != nullptr ? iface->text(QAccessible::Name) : QString(),
                               iface != nullptr ? iface->role() : QAccessible::NoRole});
    }

    std::vector<Ereignis> ereignisse_;
};

// How many objects of the accessible tree below `iface` (itself included)
// say they have the keyboard's focus, counting only the innermost: a list
// that has the keyboard holds its focused item, and that is one.
inline int FokussierteObjekte(QAccessibleInterface* iface) {
    if (iface == nullptr) return 0;
    int innen = 0;
    for (int i = 0; i < iface->childCount(); ++i) innen += FokussierteObjekte(iface->child(i));
    return innen > 0 ? innen : iface->state().focused ? 1 : 0;
}

// A shown main window of the test environment, fresh for every test.
class Hauptfenstertest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = std::make_unique<TMainform>(Testumgebung());
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    Spielstand& Spiel() { return fenster->Spiel(); }

    std::unique_ptr<TMainform> fenster;
};

}  // namespace pernola::test

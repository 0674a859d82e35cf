// Helpers for window tests: a QApplication for the whole run, a main window
// built with a known environment, and a catcher that answers modal boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "brettgeometrie.h"
#include "main.h"
#include "meldung.h"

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

// The world around the game in an end-to-end run: a private X server (Xvfb),
// the game started in a fresh working directory, and the player's hands and
// eyes: xdotool for clicks and keys, `import` for screenshots.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <vector>

namespace e2e {

// Polls `bedingung` every `schritt` ms until it holds or `hoechstens` ms have
// passed; returns whether it held.
template <typename Bedingung>
bool WarteBis(Bedingung bedingung, int hoechstens, int schritt = 40) {
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        if (bedingung()) return true;
        if (uhr.elapsed() > hoechstens) return false;
        QThread::msleep(static_cast<unsigned long>(schritt));
    }
}

// Runs a program to its end and returns its standard output; `ok` tells
// whether it started, finished in time and exited with 0.
QByteArray Rufe(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                bool* ok = nullptr, int hoechstens = 15000);

// An X server of its own on a display number the server picks, with a
// window manager (openbox, as players have one) and a D-Bus session bus, as a
// desktop has, unless asked for none; all are stopped again by the
// destructor. `bildschirm` is the screen's width x height x depth.
class XServer {
public:
    explicit XServer(bool mitFenstermanager = true, bool mitSitzungsbus = true,
                     const QString& bildschirm = QStringLiteral("1024x768x24"));
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Laeuft() const { return !anzeige_.isEmpty(); }
    const QString& Anzeige() const { return anzeige_; }
    const QString& Fehler() const { return fehler_; }
    // The environment for programs on this display.
    QProcessEnvironment Umgebung() const;

private:
    bool StarteFenstermanager();
    void StarteSitzungsbus();

    QProcess prozess_;
    QProcess fenstermanager_;
    QProcess sitzungsbus_;
    QString busadresse_;
    QTemporaryDir einstellungen_;  // the game's settings while this server runs
    QString anzeige_;
    QString fehler_;
};

struct Fenster {
    QString id;
    QRect rahmen;  // the window itself (without a window manager's frame): screen position and size
    QRect aussen;  // with the frame the window manager draws around it, if any
};

// What the player does and sees on one display.
class Bildschirm {
public:
    explicit Bildschirm(QProcessEnvironment umgebung) : umgebung_(std::move(umgebung)) {}

    // Visible windows whose name matches the regular expression.
    std::vector<Fenster> Suche(const QString& muster) const;
    // Waits for a visible window of that name (and of that width, if given).
    std::optional<Fenster> WarteAuf(const QString& muster, int hoechstens = 10000, int breite = 0) const;
    // Waits until no visible window of that name is left.
    bool WarteBisWeg(const QString& muster, int hoechstens = 10000) const;

    // The whole screen; a null image if it could not be taken.
    QImage Aufnahme() const;

    // Left clicks at screen points, in this order.
    void Klicke(const std::vector<QPoint>& punkte) const;
    // Gives the keyboard to a window, then presses keys such as "alt+o" or
    // "Return" one after another.
    void Tasten(const Fenster& fenster, const QStringList& tasten) const;
    // Gives the keyboard to a window and types text.
    void Tippe(const Fenster& fenster, const QString& text) const;

    QByteArray Xdotool(const QStringList& argumente, bool* ok = nullptr) const;

private:
    void Fokus(const Fenster& fenster) const;

    QProcessEnvironment umgebung_;
};

// The game binary started in a fresh working directory that holds the sound
// and help files, on a given X display; or in a given folder, which keeps
// what an earlier run left there.
class Spielprozess {
public:
    explicit Spielprozess(const QProcessEnvironment& umgebung, const QString& ordner = {});
    ~Spielprozess();

    bool Gestartet() const { return gestartet_; }
    bool Laeuft() const { return prozess_.state() == QProcess::Running; }
    // Waits for the game to end by itself; true when it exited normally with 0.
    bool EndetSauber(int hoechstens);
    QString Beschreibung() const;  // how it ended, and what it printed
    QString Datei(const QString& name) const { return QDir(ordner_).filePath(name); }
    qint64 Pid() const { return prozess_.processId(); }

private:
    QTemporaryDir verzeichnis_;
    QString ordner_;  // the working directory
    QProcess prozess_;
    bool gestartet_ = false;
};

// Stands in for a test binary that dies midway, for the test that checks
// that nothing it started outlives it: starts what an end-to-end case starts
// (an X server with window manager and session bus, the game on it), prints
// "bereit" once the game shows its first dialog, and waits to be killed.
// main() runs it when given Stellvertretung as its only argument.
inline constexpr char Stellvertretung[] = "--stellvertreter";
int Stellvertreter();

}  // namespace e2e

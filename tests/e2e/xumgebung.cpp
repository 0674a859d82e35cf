#include "xumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

#include "kindprozess.h"

namespace e2e {

QByteArray Rufe(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung, bool* ok,
                int hoechstens) {
    QProcess p;
    pernola::test::StirbtMitDemTest(p);
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    bool gut = p.waitForStarted(hoechstens) && p.waitForFinished(hoechstens);
    if (!gut) {
        p.kill();
        p.waitForFinished(2000);
    }
    gut = gut && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok != nullptr) *ok = gut;
    return p.readAllStandardOutput();
}

XServer::XServer(bool mitFenstermanager, bool mitSitzungsbus, const QString& bildschirm) {
    for (QProcess* p : {&prozess_, &fenstermanager_, &sitzungsbus_}) pernola::test::StirbtMitDemTest(*p);
    // With -displayfd the server takes the first free display number itself
    // and writes it to our standard output once it accepts connections.
    prozess_.setProcessChannelMode(QProcess::SeparateChannels);
    prozess_.setStandardErrorFile(QProcess::nullDevice());
    prozess_.start("Xvfb", {"-displayfd", "1", "-screen", "0", bildschirm, "-nolisten", "tcp", "-noreset"});
    if (!prozess_.waitForStarted(10000)) {
        fehler_ = "Xvfb does not start: " + prozess_.errorString();
        return;
    }
    QByteArray ausgabe;
    const bool gemeldet = WarteBis(
        [&] {
            prozess_.waitForReadyRead(50);
            ausgabe += prozess_.readAllStandardOutput();
            return ausgabe.contains('\n') || prozess_.state() != QProcess::Running;
        },
        20000, 1);
    bool zahl = false;
    const int nummer = ausgabe.trimmed().toInt(&zahl);
    if (!gemeldet || !zahl) {
        fehler_ = "Xvfb gave no display number";
        return;
    }
    anzeige_ = QString(":%1").arg(nummer);
    bool bereit = false;
    WarteBis(
        [&] {
            Rufe("xdpyinfo", {"-display", anzeige_}, Umgebung(), &bereit, 5000);
            return bereit;
        },
        10000, 50);
    if (!bereit) {
        fehler_ = "Xvfb on " + anzeige_ + " takes no connections";
        anzeige_.clear();
        return;
    }
    // A German keyboard, as the players have: umlauts are typed on their own
    // keys instead of through keys that xdotool remaps while it types.
    Rufe("setxkbmap", {"-display", anzeige_, "de"}, Umgebung());
    if (mitFenstermanager && !StarteFenstermanager()) anzeige_.clear();
    if (mitSitzungsbus) StarteSitzungsbus();
}

void XServer::StarteSitzungsbus() {
    // Without a session bus, D-Bus users in the game (SDL, Qt) try to start
    // one through the X display and fail, which is not what a desktop does.
    sitzungsbus_.setProcessChannelMode(QProcess::SeparateChannels);
    sitzungsbus_.setStandardErrorFile(QProcess::nullDevice());
    sitzungsbus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!sitzungsbus_.waitForStarted(5000)) return;
    QByteArray ausgabe;
    WarteBis(
        [&] {
            sitzungsbus_.waitForReadyRead(50);
            ausgabe += sitzungsbus_.readAllStandardOutput();
            return ausgabe.contains('\n') || sitzungsbus_.state() != QProcess::Running;
        },
        5000, 1);
    busadresse_ = QString::fromUtf8(ausgabe.trimmed());
}

bool XServer::StarteFenstermanager() {
    fenstermanager_.setProcessEnvironment(Umgebung());
    fenstermanager_.setProcessChannelMode(QProcess::MergedChannels);
    fenstermanager_.setStandardOutputFile(QProcess::nullDevice());
    fenstermanager_.start("openbox", {"--sm-disable"});
    if (!fenstermanager_.waitForStarted(10000)) {
        fehler_ = "openbox does not start: " + fenstermanager_.errorString();
        return false;
    }
    // Ready once it names itself on the root window.
    const bool bereit = WarteBis(
        [&] {
            return Rufe("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, Umgebung()).contains("window id");
        },
        10000, 50);
    if (!bereit) fehler_ = "openbox on " + anzeige_ + " does not take over the screen";
    return bereit;
}

namespace {

void Beende(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

}  // namespace

XServer::~XServer() {
    Beende(sitzungsbus_);
    Beende(fenstermanager_);
    Beende(prozess_);
}

QProcessEnvironment XServer::Umgebung() const {
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert("DISPLAY", anzeige_);
    u.remove("WAYLAND_DISPLAY");
    u.remove("XAUTHORITY");
    u.remove("DBUS_SESSION_BUS_ADDRESS");
    if (!busadresse_.isEmpty()) {
        u.insert("DBUS_SESSION_BUS_ADDRESS", busadresse_);
    } else {
        // Nor the bus that libdbus looks for by default, in the user's
        // runtime folder.
        u.remove("XDG_RUNTIME_DIR");
    }
    // The game in German, as the tests expect it, whatever the languages of
    // the machine: the C locale and nothing that chooses another language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "PERNOLA_LANGUAGE"}) u.remove(name);
    u.insert("LANG", "C.UTF-8");
    // The game's settings in a folder of this server's own: the user's
    // stay untouched, and no stored choice of theirs reaches the tests.
    u.insert("XDG_CONFIG_HOME", einstellungen_.path());
    return u;
}

QByteArray Bildschirm::Xdotool(const QStringList& argumente, bool* ok) const {
    return Rufe("xdotool", argumente, umgebung_, ok);
}

std::vector<Fenster> Bildschirm::Suche(const QString& muster) const {
    std::vector<Fenster> fenster;
    const QByteArray ids = Xdotool({"search", "--onlyvisible", "--name", muster});
    for (const QByteArray& zeile : ids.split('\n')) {
        const QString id = QString::fromLatin1(zeile.trimmed());
        if (id.isEmpty()) continue;
        // xwininfo's absolute corner is that of the window itself, also when
        // a window manager has put it into a frame of its own.
        bool ok = false;
        const QByteArray info = Rufe("xwininfo", {"-id", id}, umgebung_, &ok);
        if (!ok) continue;  // gone meanwhile
        int x = 0, y = 0, w = 0, h = 0;
        for (const QByteArray& feld : info.split('\n')) {
            const QList<QByteArray> teile = feld.trimmed().split(':');
            if (teile.size() != 2) continue;
            const int wert = teile[1].trimmed().toInt();
            if (teile[0] == "Absolute upper-left X") x = wert;
            if (teile[0] == "Absolute upper-left Y") y = wert;
            if (teile[0] == "Width") w = wert;
            if (teile[0] == "Height") h = wert;
        }
        const QRect rahmen(x, y, w, h);
        // The frame's widths, left, right, top, bottom, as the window manager
        // announces them.
        QMargins rand;
        const QByteArray extents = Rufe("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}, umgebung_);
        const int gleich = extents.indexOf('=');
        if (gleich >= 0) {
            const QList<QByteArray> zahlen = extents.mid(gleich + 1).trimmed().split(',');
            if (zahlen.size() == 4)
                rand = QMargins(zahlen[0].trimmed().toInt(), zahlen[2].trimmed().toInt(), zahlen[1].trimmed().toInt(),
                                zahlen[3].trimmed().toInt());
        }
        fenster.push_back({id, rahmen, rahmen.marginsAdded(rand)});
    }
    return fenster;
}

std::optional<Fenster> Bildschirm::WarteAuf(const QString& muster, int hoechstens, int breite) const {
    std::optional<Fenster> gefunden;
    WarteBis(
        [&] {
            for (const Fenster& f : Suche(muster))
                if (breite == 0 || f.rahmen.width() == breite) {
                    gefunden = f;
                    return true;
                }
            return false;
        },
        hoechstens, 50);
    return gefunden;
}

bool Bildschirm::WarteBisWeg(const QString& muster, int hoechstens) const {
    // Twice in a row: a search that meets a window going away or a frame
    // the window manager makes meanwhile can come back empty once.
    int leer = 0;
    return WarteBis(
        [&] {
            leer = Suche(muster).empty() ? leer + 1 : 0;
            return leer >= 2;
        },
        hoechstens, 50);
}

QImage Bildschirm::Aufnahme() const {
    bool ok = false;
    const QByteArray ppm = Rufe("import", {"-window", "root", "ppm:-"}, umgebung_, &ok);
    if (!ok) return {};
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

void Bildschirm::Klicke(const std::vector<QPoint>& punkte) const {
    QStringList argumente;
    for (const QPoint& p : punkte)
        argumente << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "click" << "1";
    if (!argumente.isEmpty()) Xdotool(argumente);
}

void Bildschirm::Fokus(const Fenster& fenster) const {
    // Without a window manager nobody hands the keyboard back when a dialog
    // closes; the player's click on a window would, so the test does it.
    Xdotool({"windowfocus", "--sync", fenster.id});
}

void Bildschirm::Tasten(const Fenster& fenster, const QStringList& tasten) const {
    Fokus(fenster);
    for (const QString& taste : tasten) Xdotool({"key", "--clearmodifiers", taste});
}

void Bildschirm::Tippe(const Fenster& fenster, const QString& text) const {
    Fokus(fenster);
    Xdotool({"type", "--delay", "40", text});
}

Spielprozess::Spielprozess(const QProcessEnvironment& umgebung, const QString& ordner)
    : ordner_(ordner.isEmpty() ? verzeichnis_.path() : ordner) {
    const QString quellen = QStringLiteral(PERNOLA_QUELLEN);
    for (const QString& quelle : {quellen + "/assets/sound", quellen + "/assets/help"})
        for (const QFileInfo& datei : QDir(quelle).entryInfoList(QDir::Files))
            QFile::copy(datei.absoluteFilePath(), Datei(datei.fileName()));

    QProcessEnvironment u = umgebung;
    u.insert("QT_QPA_PLATFORM", "xcb");
    pernola::test::StirbtMitDemTest(prozess_);
    prozess_.setProcessEnvironment(u);
    prozess_.setWorkingDirectory(ordner_);
    // Into a file, so a talkative game never waits on a full pipe.
    prozess_.setProcessChannelMode(QProcess::MergedChannels);
    prozess_.setStandardOutputFile(Datei("ausgabe.txt"));
    prozess_.start(QStringLiteral(PERNOLA_PROGRAMM), {});
    gestartet_ = QDir(ordner_).exists() && prozess_.waitForStarted(10000);
}

Spielprozess::~Spielprozess() {
    if (prozess_.state() == QProcess::NotRunning) return;
    // A case that needs what the game keeps at its end quits it through the
    // menu; SDL's audio takes over SIGTERM, so it is stopped for good at once.
    prozess_.kill();
    prozess_.waitForFinished(5000);
}

bool Spielprozess::EndetSauber(int hoechstens) {
    return prozess_.waitForFinished(hoechstens) && prozess_.exitStatus() == QProcess::NormalExit &&
           prozess_.exitCode() == 0;
}

QString Spielprozess::Beschreibung() const {
    const QProcess& p = prozess_;
    QString text = p.state() == QProcess::Running
                       ? QStringLiteral("running")
                       : QString("ended with exit code %1 (%2)")
                             .arg(p.exitCode())
                             .arg(p.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed");
    QFile datei(Datei("ausgabe.txt"));
    const QByteArray ausgabe = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (!ausgabe.isEmpty()) text += "; output:\n" + QString::fromLocal8Bit(ausgabe);
    return text;
}

int Stellvertreter() {
    XServer x;
    if (!x.Laeuft()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.Fehler()));
        return 1;
    }
    QProcessEnvironment u = x.Umgebung();
    u.insert("SDL_AUDIODRIVER", "dummy");
    Spielprozess spiel(u);
    if (!spiel.Gestartet() || !Bildschirm(u).WarteAuf("^Spielfeldlayout", 30000)) {
        std::fprintf(stderr, "the game does not start: %s\n", qPrintable(spiel.Beschreibung()));
        return 1;
    }
    std::puts("bereit");
    std::fflush(stdout);
    for (;;) ::pause();
}

}  // namespace e2e

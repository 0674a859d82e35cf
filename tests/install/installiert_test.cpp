// The installed game, played as a person would who installed it: the binary
// of an installation tree (cmake --install into a staging root) and the one
// unpacked from the Debian package, each started from an empty working
// directory with a data folder of its own. Music, help and the high-score
// list must all work from the installed files, and the working directory
// must stay empty.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "brettmodell.h"
#include "kindprozess.h"
#include "xumgebung.h"

namespace e2e {
namespace {

constexpr int Geduld = 10000;  // ms to wait for anything the game should show
constexpr int ClientHoehe = 504;
constexpr double ProSekunde = 44100 * 4;  // bytes of the disk driver's 16-bit stereo

// A free game on layout 1 from the emptied centre, each time the first legal
// jump in cell order, until none is left.
std::vector<std::pair<int, int>> ErsteSpruengeBisZumEnde() {
    Brett b = VollesBrett(1);
    b[17] = 0;
    std::vector<std::pair<int, int>> zuege;
    while (SprungMoeglich(1, b)) {
        bool gesprungen = false;
        for (int von = 1; von <= Loecher(1) && !gesprungen; ++von)
            for (int nach = 1; nach <= Loecher(1) && !gesprungen; ++nach)
                if (Springe(1, b, von, nach)) {
                    zuege.emplace_back(von, nach);
                    gesprungen = true;
                }
    }
    return zuege;
}

// RMS amplitude (0 to 1) of half a second of the disk driver's output (44.1
// kHz, 16-bit stereo) from `sekunde` on, as sox measures it; -1 when sox fails.
double Lautstaerke(const QString& datei, double sekunde) {
    QProcess sox;
    pernola::test::StirbtMitDemTest(sox);
    sox.setProcessChannelMode(QProcess::MergedChannels);
    sox.start("sox", {"-t", "raw", "-r", "44100", "-e", "signed", "-b", "16", "-c", "2", datei, "-n", "trim",
                      QString::number(sekunde, 'f', 3), "0.5", "stat"});
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0) return -1;
    for (const QByteArray& zeile : sox.readAll().split('\n'))
        if (zeile.startsWith("RMS     amplitude:")) return zeile.mid(18).trimmed().toDouble();
    return -1;
}

// Rows of a picture that hold dark pixels: a page of text fills many, a
// one-line message few.
int DunkleZeilen(const QImage& bild) {
    int zeilen = 0;
    for (int y = 0; y < bild.height(); ++y) {
        int dunkel = 0;
        for (int x = 0; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
        if (dunkel >= 3) ++zeilen;
    }
    return zeilen;
}

struct Installation {
    const char* name;
    const char* programm;
};
void PrintTo(const Installation& i, std::ostream* os) { *os << i.name << " (" << i.programm << ")"; }

class InstalliertesSpiel : public ::testing::TestWithParam<Installation> {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        for (const char* name : {"arbeit", "daten", "heim"}) ASSERT_TRUE(QDir(ordner_.path()).mkdir(name));
    }

    void TearDown() override {
        if (spiel_.state() != QProcess::NotRunning) {
            spiel_.kill();
            spiel_.waitForFinished(5000);
        }
    }

    QString Pfad(const QString& name) const { return ordner_.filePath(name); }

    QString Ausgabe() const {
        QFile f(Pfad("ausgabe.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    QTemporaryDir ordner_;
    QProcess spiel_;
};

TEST_P(InstalliertesSpiel, MusikHilfeUndBestenlisteAusDerInstallation) {
    const QString programm = QString::fromUtf8(GetParam().programm);
    ASSERT_TRUE(QFileInfo(programm).isExecutable()) << programm.toStdString();

    XServer x;
    ASSERT_TRUE(x.Laeuft()) << x.Fehler().toStdString();
    QProcessEnvironment u = x.Umgebung();
    u.insert("QT_QPA_PLATFORM", "xcb");
    u.insert("HOME", Pfad("heim"));
    u.insert("XDG_DATA_HOME", Pfad("daten"));
    u.insert("XDG_CONFIG_HOME", Pfad("heim/.config"));
    u.insert("XDG_CACHE_HOME", Pfad("heim/.cache"));
    u.insert("SDL_AUDIODRIVER", "disk");
    u.insert("SDL_DISKAUDIOFILE", Pfad("ton.raw"));
    const Bildschirm schirm(u);

    pernola::test::StirbtMitDemTest(spiel_);
    spiel_.setProcessEnvironment(u);
    spiel_.setWorkingDirectory(Pfad("arbeit"));
    spiel_.setProcessChannelMode(QProcess::MergedChannels);
    spiel_.setStandardOutputFile(Pfad("ausgabe.txt"));
    spiel_.start(programm, {});
    ASSERT_TRUE(spiel_.waitForStarted(Geduld)) << spiel_.errorString().toStdString();

    const auto haupt = schirm.WarteAuf("^Pernola$", Geduld, 622);
    ASSERT_TRUE(haupt.has_value()) << "no main window; " << Ausgabe().toStdString();
    const auto dialog = schirm.WarteAuf("^Spielfeldlayout", Geduld);
    ASSERT_TRUE(dialog.has_value()) << "no layout dialog at the first start";
    schirm.Tasten(*dialog, {"Return"});
    ASSERT_TRUE(schirm.WarteBisWeg("^Spielfeldlayout"));

    // Music: the installed Sound1.mid is heard.
    const QString ton = Pfad("ton.raw");
    auto stand = [&] { return QFileInfo(ton).size(); };
    schirm.Tasten(*haupt, {"alt+o", "m"});
    double rms = 0;
    EXPECT_TRUE(WarteBis(
        [&] {
            rms = Lautstaerke(ton, std::max(0.0, static_cast<double>(stand()) / ProSekunde - 0.6));
            return rms > 0.01;
        },
        15000, 200))
        << "no music; RMS amplitude " << rms;
    EXPECT_TRUE(schirm.Suche("^Fehler").empty()) << "the music reported an error";
    schirm.Tasten(*haupt, {"alt+o", "m"});

    // Help: the installed Pernola.hlp, many lines of it.
    schirm.Tasten(*haupt, {"alt+h"});
    const auto hilfe = schirm.WarteAuf("^Pernola - Hilfe", Geduld);
    ASSERT_TRUE(hilfe.has_value()) << "Hilfe opens no help window";
    int zeilen = 0;
    EXPECT_TRUE(WarteBis([&] { return (zeilen = DunkleZeilen(schirm.Aufnahme().copy(hilfe->rahmen))) >= 150; }, Geduld))
        << "the help window holds text in " << zeilen << " pixel rows, not the contents of Pernola.hlp";
    schirm.Tasten(*hilfe, {"alt+s"});
    ASSERT_TRUE(schirm.WarteBisWeg("^Pernola - Hilfe"));

    // A free game to its end, entered in the list.
    const QPoint brett = haupt->rahmen.topLeft() + QPoint(11, haupt->rahmen.height() - ClientHoehe + 12);
    schirm.Klicke({brett + Klickpunkt(1, 17)});
    const auto zuege = ErsteSpruengeBisZumEnde();
    for (const auto& [von, nach] : zuege) schirm.Klicke({brett + Klickpunkt(1, von), brett + Klickpunkt(1, nach)});
    const auto liste = schirm.WarteAuf("^Hier sind die Besten", Geduld);
    ASSERT_TRUE(liste.has_value()) << "the high-score list does not ask for a name";
    schirm.Tippe(*liste, "Ada");
    schirm.Tasten(*liste, {"Return"});
    ASSERT_TRUE(schirm.WarteBisWeg("^Hier sind die Besten"));

    const QString bestenliste = Pfad("daten/Pernola/PERNOLA.DAT");
    ASSERT_TRUE(WarteBis([&] { return QFileInfo(bestenliste).size() == 64; }, Geduld)) << "no PERNOLA.DAT in the data folder";
    QFile datei(bestenliste);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    ASSERT_EQ(inhalt.size(), 64);
    EXPECT_EQ(inhalt.left(4), QByteArray("\x03" "Ada"));
    EXPECT_EQ(inhalt[52], 32 - static_cast<int>(zuege.size())) << "the pegs left on layout 1";

    schirm.Tasten(*haupt, {"alt+s", "b"});
    EXPECT_TRUE(spiel_.waitForFinished(Geduld) && spiel_.exitCode() == 0) << Ausgabe().toStdString();
    const QStringList geschrieben = QDir(Pfad("arbeit")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(geschrieben.isEmpty()) << "the installed game wrote into its working directory: "
                                       << geschrieben.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Installiert, InstalliertesSpiel,
                         ::testing::Values(Installation{"cmake_install", PERNOLA_INSTALLIERT},
                                           Installation{"deb_paket", PERNOLA_PAKET}),
                         [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace
}  // namespace e2e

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

#include "auswertung.h"
#include "brettmodell.h"
#include "xumgebung.h"

namespace e2e {
namespace {

constexpr int Geduld = 10000;  // ms to wait for anything the game should show
constexpr int ClientHoehe = 504;
constexpr qint64 ProSekunde = 44100 * 4;  // the disk driver's 16-bit stereo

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
            rms = Lautstaerke(ton, std::max<qint64>(0, stand() - ProSekunde / 2), stand());
            return rms > 300.0;
        },
        15000, 100))
        << "no music; loudness " << rms;
    EXPECT_TRUE(schirm.Suche("^Fehler").empty()) << "the music reported an error";
    schirm.Tasten(*haupt, {"alt+o", "m"});

    // Help: the installed Pernola.hlp, many lines of it.
    schirm.Tasten(*haupt, {"alt+h"});
    const auto hilfe = schirm.WarteAuf("^Pernola - Hilfe", Geduld);
    ASSERT_TRUE(hilfe.has_value()) << "Hilfe opens no help window";
    int zeilen = 0;
    EXPECT_TRUE(WarteBis([&] { return (zeilen = Textzeilen(schirm.Aufnahme().copy(hilfe->rahmen))) >= 15; }, Geduld))
        << "the help window shows " << zeilen << " lines, not the contents of Pernola.hlp";
    schirm.Tasten(*hilfe, {"alt+s"});
    ASSERT_TRUE(schirm.WarteBisWeg("^Pernola - Hilfe"));

    // A free game to its end, entered in the list.
    const QPoint brett = haupt->rahmen.topLeft() + QPoint(11, haupt->rahmen.height() - ClientHoehe + 12);
    schirm.Klicke({brett + Klickpunkt(1, 17)});
    for (const auto& [von, nach] : Kreuzloesung) schirm.Klicke({brett + Klickpunkt(1, von), brett + Klickpunkt(1, nach)});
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
    EXPECT_EQ(inhalt[52], 1) << "one peg left on layout 1";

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

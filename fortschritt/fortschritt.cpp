#include "fortschritt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "datei.h"
#include "meldung.h"
#include "spielbeschreibung.h"
#include "spielstandsdatei.h"

namespace pernola {

namespace {

// Both files stay far below this; a larger one is none of ours.
constexpr qint64 Hoechstgroesse = qint64{1} << 20;

// The context of the messages for translation.
struct Texte {
    Q_DECLARE_TR_FUNCTIONS(Fortschritt)
};

QString Anzeigepfad(const QString& pfad) { return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()); }

// The whole content of a regular file of a sensible size.
bool LiesDatei(const QString& pfad, QByteArray& inhalt) {
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() > Hoechstgroesse) return false;
    return platform::LiesDateianfang(pfad, info.size(), inhalt);
}

// The user's data folder is made at the first save.
void LegeOrdnerAn(const QString& pfad) { QDir().mkpath(QFileInfo(pfad).absolutePath()); }

// A regular file there that this user may not write: it is left alone.
bool Schreibgeschuetzt(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isFile()) return false;
#if defined(Q_OS_UNIX)
    // By the rights the program runs with, not those it was started with.
    return ::faccessat(AT_FDCWD, QFile::encodeName(pfad).constData(), W_OK, AT_EACCESS) != 0;
#else
    return !info.isWritable();
#endif
}

const char* Endung(Buchinhalt inhalt) { return inhalt == Buchinhalt::Neuer ? ".neuer" : ".beschaedigt"; }

}  // namespace

Fortschritt::Fortschritt(QString buchpfad, QString spielpfad, bool nurLesen, std::function<QPoint()> ecke)
    : buchpfad_(std::move(buchpfad)),
      spielpfad_(std::move(spielpfad)),
      nurLesen_(nurLesen),
      ecke_(std::move(ecke)),
      spielschreiber_(spielpfad_, [this] {
          spielGescheitert_ = true;
          QMetaObject::invokeMethod(&bote_, [this] { MeldeSpielfehler(); }, Qt::QueuedConnection);
      }) {
    if (!nurLesen_) {
        platform::RaeumeZwischendateienAuf(buchpfad_);
        platform::RaeumeZwischendateienAuf(spielpfad_);
    }
    const QFileInfo buch(buchpfad_);
    if (buch.exists() || buch.isSymLink()) {
        QByteArray inhalt;
        buchinhalt_ = LiesDatei(buchpfad_, inhalt) ? LiesJson(inhalt, buch_) : Buchinhalt::Beschaedigt;
        buchUnlesbar_ = buchinhalt_ != Buchinhalt::Gelesen;
        buchGeschuetzt_ = buchUnlesbar_ && Schreibgeschuetzt(buchpfad_);
    }
    fremdesSpiel_ = QFileInfo(spielpfad_).isFile();
}

void Fortschritt::MeldeBuchzustand() {
    if (!buchUnlesbar_ || buchGemeldet_) return;
    buchGemeldet_ = true;
    const QString name = QFileInfo(FreierName(buchpfad_, QString::fromLatin1(Endung(buchinhalt_)))).fileName();
    if (buchGeschuetzt_) {
        Melde(Texte::tr("Die Statistik in „%1“ ist schreibgeschützt und lässt sich nicht lesen.\r\r"
                        "Pernola zählt bis zum Ende des Programms ohne sie und lässt die Datei, wie sie ist.")
                  .arg(Anzeigepfad(buchpfad_)),
              false);
        return;
    }
    const QString text =
        buchinhalt_ == Buchinhalt::Neuer
            ? Texte::tr("Die Statistik in „%1“ stammt von einer neueren Version von Pernola.\r\r"
                        "Diese Version beginnt eine eigene Statistik und bewahrt die Datei als „%2“ auf.")
            : Texte::tr("Die Statistik in „%1“ lässt sich nicht lesen: Die Datei ist beschädigt oder stammt "
                        "nicht von Pernola.\r\rDie Statistik beginnt neu; die alte Datei wird als „%2“ "
                        "aufbewahrt.");
    Melde(text.arg(Anzeigepfad(buchpfad_), name), false);
}

void Fortschritt::Gezogen(const Spielstand& s) {
    gezogen_ = true;
    Aendere([&s](Spielbuch& buch, Beitrag& beitrag) { return NachDemZug(buch, s, beitrag); }, false);
    if (SprungMoeglich(s)) SchreibeSpiel(s);
}

bool Fortschritt::Beendet(const Spielstand& s) {
    // The last move's save first: its message, if any, comes before the
    // record's.
    Sichere();
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    const bool geaendert = Aendere(
        [&s, &jetzt](Spielbuch& buch, Beitrag& beitrag) { return AmSpielende(buch, s, beitrag, jetzt); }, true);
    LoescheSpiel();
    return geaendert;
}

void Fortschritt::NeuesSpiel() {
    LoescheSpiel();
    beitrag_ = {};
    gezogen_ = false;
}

void Fortschritt::Beenden(const Spielstand& s) {
    if (gezogen_ && SprungMoeglich(s)) {
        // Only a game the rules can reach, exactly as it stands (not the
        // board a layout dialog still open at the end shows).
        const std::optional<Spielstand> wieder = SpielAus(Beschreibe(s));
        if (wieder && wieder->Brett == s.Brett && wieder->Reststeine == s.Reststeine) SchreibeSpiel(s);
    }
    Sichere();
}

void Fortschritt::Sichere() {
    spielschreiber_.Warte();
    MeldeSpielfehler();
}

std::optional<Spielstand> Fortschritt::Fortsetzen() {
    Sichere();
    fremdesSpiel_ = false;
    QByteArray inhalt;
    const bool gelesen = LiesDatei(spielpfad_, inhalt);
    if (!gelesen && !QFileInfo::exists(spielpfad_)) {
        Melde(Texte::tr("Es gibt kein gespeichertes Spiel mehr."), false);
        return std::nullopt;
    }
    const std::optional<GespeichertesSpiel> g = gelesen ? LiesSpielstand(inhalt) : std::nullopt;
    if (!g) {
        const QString beiseite = nurLesen_ || Schreibgeschuetzt(spielpfad_)
                                     ? QString()
                                     : LegeBeiseite(spielpfad_, QStringLiteral(".unlesbar"));
        const QString text =
            beiseite.isEmpty()
                ? Texte::tr("Das gespeicherte Spiel in „%1“ lässt sich nicht lesen.").arg(Anzeigepfad(spielpfad_))
                : Texte::tr("Das gespeicherte Spiel in „%1“ lässt sich nicht lesen und liegt nun als „%2“ "
                            "daneben.")
                      .arg(Anzeigepfad(spielpfad_), QFileInfo(beiseite).fileName());
        Melde(text, true);
        return std::nullopt;
    }
    beitrag_ = g->beitrag;
    gezogen_ = true;
    spielschreiber_.Uebernimm();
    return SpielAus(g->spiel);
}

void Fortschritt::Zuruecksetzen() {
    Aendere(
        [](Spielbuch& buch, Beitrag&) {
            buch = {};
            return true;
        },
        true);
}

bool Fortschritt::Aendere(const std::function<bool(Spielbuch&, Beitrag&)>& aenderung, bool ersetzen) {
    const Beitrag vorher = beitrag_;
    const bool geaendert = aenderung(buch_, beitrag_);
    if (nurLesen_ || buchGeschuetzt_ || !(geaendert || (ersetzen && buchUnlesbar_))) return geaendert;
    if (buchUnlesbar_) {
        // An unreadable file stays until a game is finished, then goes aside
        // first; where it cannot, it stays as it is.
        if (!ersetzen) return geaendert;
        if (QFileInfo::exists(buchpfad_) && LegeBeiseite(buchpfad_, QString::fromLatin1(Endung(buchinhalt_))).isEmpty())
            return geaendert;
        buchUnlesbar_ = false;
    }
    // The change goes into the record as the file holds it now, under its
    // lock: another game running at the same time loses nothing.
    Spielbuch gespeichert;
    LegeOrdnerAn(buchpfad_);
    const bool gelungen = platform::AendereDatei(buchpfad_, Hoechstgroesse, [&](const QByteArray& bisher) {
        Beitrag beitrag = vorher;
        if (bisher.isEmpty() || LiesJson(bisher, gespeichert) != Buchinhalt::Gelesen)
            gespeichert = buch_;
        else
            aenderung(gespeichert, beitrag);
        return AlsJson(gespeichert);
    });
    if (gelungen) {
        buch_ = gespeichert;
    } else if (!buchFehlerGemeldet_) {
        buchFehlerGemeldet_ = true;
        Melde(Texte::tr("Die Statistik konnte nicht in „%1“ gespeichert werden.").arg(Anzeigepfad(buchpfad_)),
              true);
    }
    return geaendert;
}

void Fortschritt::SchreibeSpiel(const Spielstand& s) {
    if (nurLesen_) return;
    LegeOrdnerAn(spielpfad_);
    spielschreiber_.Schreibe(AlsJson(GespeichertesSpiel{Beschreibe(s), beitrag_}));
    fremdesSpiel_ = false;
}

void Fortschritt::LoescheSpiel() {
    // The writer removes only a file it wrote or took over: where the first
    // save of this game failed, an earlier game stays.
    spielschreiber_.Loesche();
}

void Fortschritt::MeldeSpielfehler() {
    if (!spielGescheitert_.exchange(false) || spielFehlerGemeldet_) return;
    spielFehlerGemeldet_ = true;
    Melde(Texte::tr("Das Spiel konnte nicht in „%1“ für später gespeichert werden.").arg(Anzeigepfad(spielpfad_)),
          true);
}

QString Fortschritt::FreierName(const QString& pfad, const QString& endung) {
    QString name = pfad + endung;
    for (int i = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++i)
        name = pfad + endung + QStringLiteral("-%1").arg(i);
    return name;
}

QString Fortschritt::LegeBeiseite(const QString& pfad, const QString& endung) {
    const QString name = FreierName(pfad, endung);
    return QFile::rename(pfad, name) ? name : QString();
}

void Fortschritt::Melde(const QString& text, bool fehler) const {
    const QPoint ecke = ecke_ ? ecke_() : QPoint(-1, -1);
    ZeigeMeldung(text, fehler ? Meldungsart::Fehler : Meldungsart::Information, ecke.x() < 0 ? -1 : ecke.x() + 170,
                 ecke.y() < 0 ? -1 : ecke.y() + 200);
}

}  // namespace pernola

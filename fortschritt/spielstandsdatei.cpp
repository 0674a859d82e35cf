/*
 * Writes the unfinished game and its Beitrag flags as one JSON object and reads such an object
 * back. Reading first checks the format name and version. It then reads every field into a local
 * value that is -1 when missing or out of range, rejects the content if any of them is -1, and
 * only then fills the description. SpielAus is the last check, and a false result from it rejects
 * the content.
 */
#include "spielstandsdatei.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

#include "layouts.h"

namespace pernola {

namespace {

const QString Formatname = QStringLiteral("Pernola-Spielstand");
constexpr int Formatversion = 1;

// An integer from `von` to `bis`, or -1.
long long Zahl(const QJsonValue& wert, long long von, long long bis) {
    // -1 can mark failure because every range asked for here starts at 0 or above.
    if (!wert.isDouble()) return -1;
    const double d = wert.toDouble();
    if (d != std::floor(d) || d < static_cast<double>(von) || d > static_cast<double>(bis)) return -1;
    return static_cast<long long>(d);
}

// A yes/no field as a byte flag, or -1.
int Flagge(const QJsonValue& wert) { return wert.isBool() ? (wert.toBool() ? 1 : 0) : -1; }

}  // namespace

QByteArray AlsJson(const GespeichertesSpiel& g) {
    const Spielbeschreibung& b = g.spiel;
    QString brett;
    // The board becomes one character per hole, from hole 1 to the layout's last: "o" for a peg,
    // "." for an empty hole. Pegs in holes 1 and 3 of a three-hole board would read "o.o".
    for (int c = 1; c <= Lochzahl[b.spielform - 1]; ++c) brett += b.brett[c] != 0 ? QLatin1Char('o') : QLatin1Char('.');
    QJsonArray zuege;
    for (const Zug& z : b.zuege) zuege.append(QJsonArray{z.Von, z.Ueber, z.Nach});
    // The seconds go out as qint64 because the unsigned 32-bit value can exceed the range of int.
    const QJsonObject wurzel{
        {"format", Formatname},
        {"version", Formatversion},
        {"spielfeld", b.spielform},
        {"zufallsstart", b.zufallsstart == 1},
        {"aufgabenmodus", b.aufgabenmodus == 1},
        {"aufgabe", b.aufgabe},
        {"gestartet", b.gestartet == 1},
        {"brett", brett},
        {"gewaehlt", b.gewaehlt},
        {"zuege", zuege},
        {"zurueckgenommen", b.zurueckgenommen},
        {"sekunden", static_cast<qint64>(b.sekunden)},
        {"beitrag",
         QJsonObject{{"gespielt", g.beitrag.gespielt}, {"beendet", g.beitrag.beendet}, {"einStein", g.beitrag.einStein}}},
    };
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
}

std::optional<GespeichertesSpiel> LiesSpielstand(const QByteArray& inhalt) {
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
    const QJsonObject o = dokument.object();
    // Only version 1 is accepted: Zahl gives -1 for anything else, and -1 never equals
    // Formatversion.
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject() || o.value("format").toString() != Formatname ||
        Zahl(o.value("version"), 1, 1) != Formatversion)
        return std::nullopt;

    GespeichertesSpiel g;
    Spielbeschreibung& b = g.spiel;
    const long long spielform = Zahl(o.value("spielfeld"), 1, AnzahlLayouts);
    const long long aufgabe = Zahl(o.value("aufgabe"), 1, 10);
    const int zufallsstart = Flagge(o.value("zufallsstart")), aufgabenmodus = Flagge(o.value("aufgabenmodus")),
              gestartet = Flagge(o.value("gestartet"));
    const long long gewaehlt = Zahl(o.value("gewaehlt"), 0, MaxZellen);
    const long long zurueckgenommen = Zahl(o.value("zurueckgenommen"), 0, MaxZellen);
    const long long sekunden = Zahl(o.value("sekunden"), 0, std::numeric_limits<std::uint32_t>::max());
    const QString brett = o.value("brett").toString();
    const QJsonObject beitrag = o.value("beitrag").toObject();
    const int gespielt = Flagge(beitrag.value("gespielt")), beendet = Flagge(beitrag.value("beendet")),
              einStein = Flagge(beitrag.value("einStein"));
    // spielform is checked before it indexes Lochzahl, and || stops at the first failed check, so
    // the index is never -1. The board text must have exactly one character per hole of that
    // layout.
    if (spielform < 0 || aufgabe < 0 || zufallsstart < 0 || aufgabenmodus < 0 || gestartet < 0 || gewaehlt < 0 ||
        zurueckgenommen < 0 || sekunden < 0 || gespielt < 0 || beendet < 0 || einStein < 0 ||
        brett.size() != Lochzahl[spielform - 1] || !o.value("zuege").isArray())
        return std::nullopt;

    b.spielform = static_cast<std::uint8_t>(spielform);
    b.aufgabe = static_cast<std::uint8_t>(aufgabe);
    b.zufallsstart = static_cast<std::uint8_t>(zufallsstart);
    b.aufgabenmodus = static_cast<std::uint8_t>(aufgabenmodus);
    b.gestartet = static_cast<std::uint8_t>(gestartet);
    b.gewaehlt = static_cast<std::uint8_t>(gewaehlt);
    b.zurueckgenommen = static_cast<int>(zurueckgenommen);
    b.sekunden = static_cast<std::uint32_t>(sekunden);
    // Any character other than "o" or "." rejects the content, even after the earlier fields were
    // stored, because `g` is then dropped.
    for (int c = 1; c <= brett.size(); ++c) {
        const QChar zeichen = brett[c - 1];
        if (zeichen != QLatin1Char('o') && zeichen != QLatin1Char('.')) return std::nullopt;
        b.brett[c] = zeichen == QLatin1Char('o') ? 1 : 0;
    }
    const QJsonArray zuege = o.value("zuege").toArray();
    // The number of moves is capped at MaxZellen, and each move must be an array of exactly three
    // cell numbers from 1 to MaxZellen.
    if (zuege.size() > MaxZellen) return std::nullopt;
    for (const QJsonValue& wert : zuege) {
        const QJsonArray z = wert.toArray();
        if (!wert.isArray() || z.size() != 3) return std::nullopt;
        long long zellen[3];
        for (int i = 0; i < 3; ++i)
            if ((zellen[i] = Zahl(z[i], 1, MaxZellen)) < 0) return std::nullopt;
        b.zuege.push_back({static_cast<std::uint8_t>(zellen[0]), static_cast<std::uint8_t>(zellen[1]),
                           static_cast<std::uint8_t>(zellen[2])});
    }
    g.beitrag = {gespielt == 1, beendet == 1, einStein == 1};
    // The description passed every format check, but it is still rejected when SpielAus returns
    // false.
    if (!SpielAus(b)) return std::nullopt;
    return g;
}

}  // namespace pernola

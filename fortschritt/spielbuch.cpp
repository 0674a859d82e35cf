/*
 * Turns finished or advanced games into counts in the record of play, and writes the record to
 * JSON and reads it back. NachDemZug and AmSpielende use the game's Beitrag flags so that each
 * game adds to each count at most once. Reading builds a whole new record, checks every field and
 * range, and replaces the caller's record only if all of it passes. Times are cut to whole seconds
 * both in memory and in the file, so a record read back from its file compares equal to the one
 * that was written.
 */
#include "spielbuch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <bit>
#include <cmath>
#include <optional>

#include "verlauf.h"

namespace pernola {

namespace {

const QString Formatname = QStringLiteral("Pernola-Statistik");
constexpr int Formatversion = 1;
// Counts beyond this are no counts of games.
constexpr int Hoechstzahl = 1'000'000'000;

Partien& PartienVon(Layoutstatistik& l, const Spielstand& s) {
    return s.Zufallsstart == 1 ? l.zufallsstarts : l.freieSpiele;
}

// Clamps the game's unsigned seconds to the count limit before the narrowing cast: 4'000'000'000
// seconds become 1'000'000'000.
int Sekunden(const Spielstand& s) { return static_cast<int>(std::min<std::uint32_t>(s.Sekunden, Hoechstzahl)); }

// The file keeps whole seconds.
QDateTime AufSekunden(const QDateTime& zeit) {
    // Dropping the milliseconds here and when reading makes the stored time equal to what the file
    // gives back, so operator== holds after a round trip.
    return zeit.isValid() ? QDateTime::fromSecsSinceEpoch(zeit.toSecsSinceEpoch(), Qt::UTC) : zeit;
}

// An integer from `von` to `bis`, or nothing.
std::optional<int> Zahl(const QJsonValue& wert, int von, int bis) {
    if (!wert.isDouble()) return std::nullopt;
    const double d = wert.toDouble();
    // JSON numbers are doubles, so this rejects fractions such as 2.5 and anything outside the
    // range before the cast.
    if (d != std::floor(d) || d < von || d > bis) return std::nullopt;
    return static_cast<int>(d);
}

QJsonObject AlsJson(const Partien& p) { return {{"gespielt", p.gespielt}, {"beendet", p.beendet}}; }

bool Lies(const QJsonValue& wert, Partien& p) {
    const QJsonObject o = wert.toObject();
    const auto gespielt = Zahl(o.value("gespielt"), 0, Hoechstzahl), beendet = Zahl(o.value("beendet"), 0, Hoechstzahl);
    // The values are looked up before the isObject check; for a non-object, toObject gives an
    // empty object, and its lookups then give nothing.
    if (!wert.isObject() || !gespielt || !beendet) return false;
    p = {*gespielt, *beendet};
    return true;
}

bool Lies(const QJsonValue& wert, Aufgabenstand& a, int& nummer) {
    const QJsonObject o = wert.toObject();
    const auto aufgabe = Zahl(o.value("aufgabe"), 1, AufgabenJeLayout);
    const auto zeit = Zahl(o.value("besteZeit"), 0, Hoechstzahl);
    const auto zuege = Zahl(o.value("wenigsteZuege"), 1, MaxZellen);
    const QDateTime wann = AufSekunden(QDateTime::fromString(o.value("zuerstGeloest").toString(), Qt::ISODate));
    if (!wert.isObject() || !aufgabe || !zeit || !zuege || !wann.isValid()) return false;
    nummer = *aufgabe;
    a = {wann, *zeit, *zuege};
    return true;
}

bool Lies(const QJsonValue& wert, Layoutstatistik& l, int& nummer) {
    const QJsonObject o = wert.toObject();
    const auto spielfeld = Zahl(o.value("spielfeld"), 1, AnzahlLayouts);
    const auto einStein = Zahl(o.value("einSteinEnden"), 0, Hoechstzahl);
    if (!wert.isObject() || !spielfeld || !einStein || !Lies(o.value("freieSpiele"), l.freieSpiele) ||
        !Lies(o.value("zufallsstarts"), l.zufallsstarts))
        return false;
    nummer = *spielfeld;
    l.einSteinEnden = *einStein;
    // A missing "bestes" leaves besteSteine at 0, which means no finished free game yet, matching
    // AlsJson, which leaves the key out in that case.
    if (o.contains("bestes")) {
        const QJsonObject bestes = o.value("bestes").toObject();
        // The best peg count may be at most the number of holes of the layout just read, which is
        // why spielfeld is checked first.
        const auto steine = Zahl(bestes.value("steine"), 1, Lochzahl[*spielfeld - 1]);
        const auto zeit = Zahl(bestes.value("sekunden"), 0, Hoechstzahl);
        if (!steine || !zeit) return false;
        l.besteSteine = *steine;
        l.besteZeit = *zeit;
    }
    const QJsonValue aufgaben = o.value("aufgaben");
    if (!aufgaben.isArray()) return false;
    for (const QJsonValue& a : aufgaben.toArray()) {
        Aufgabenstand stand;
        int t = 0;
        // A task that appears twice is treated as damage, because its first entry has already made
        // it solved.
        if (!Lies(a, stand, t) || l.aufgaben[static_cast<std::size_t>(t - 1)].Geloest()) return false;
        l.aufgaben[static_cast<std::size_t>(t - 1)] = stand;
    }
    return true;
}

}  // namespace

std::uint16_t Spielbuch::Geloest(int L) const {
    std::uint16_t bits = 0;
    for (int t = 1; t <= AufgabenJeLayout; ++t)
        if (Layout(L).aufgaben[static_cast<std::size_t>(t - 1)].Geloest()) bits |= static_cast<std::uint16_t>(1u << (t - 1));
    return bits;
}

int Spielbuch::GeloesteAufgaben() const {
    int n = 0;
    for (int L = 1; L <= AnzahlLayouts; ++L) n += std::popcount(Geloest(L));
    return n;
}

bool NachDemZug(Spielbuch& buch, const Spielstand& s, Beitrag& beitrag) {
    // A game already counted as played, or one whose peg count has not yet fallen below
    // Rueckgabegrenze, adds nothing.
    if (beitrag.gespielt || s.Reststeine >= Rueckgabegrenze(s)) return false;
    beitrag.gespielt = true;
    // In task mode the game is marked as counted, but only free games and random starts are added
    // to the Partien counts.
    if (s.Aufgabenmodus == 1) return false;
    ++PartienVon(buch.Layout(s.Spielform), s).gespielt;
    return true;
}

bool AmSpielende(Spielbuch& buch, const Spielstand& s, Beitrag& beitrag, const QDateTime& jetzt) {
    bool geaendert = NachDemZug(buch, s, beitrag);
    Layoutstatistik& l = buch.Layout(s.Spielform);
    const int sekunden = Sekunden(s);
    if (s.Aufgabenmodus == 1) {
        // A task counts as solved only when one peg is left; any other end changes nothing beyond
        // what NachDemZug did.
        if (s.Reststeine != 1) return geaendert;
        Aufgabenstand& a = l.aufgaben[static_cast<std::size_t>(s.Aufgabe - 1)];
        const int zuege = Zugzahl(Spielverlauf(s));
        const Aufgabenstand vorher = a;
        // The first solve records the date along with that game's time and moves; later solves
        // keep the date and only lower the time and move counts through the two min calls.
        if (!a.Geloest()) a = {AufSekunden(jetzt), sekunden, zuege};
        a.besteZeit = std::min(a.besteZeit, sekunden);
        a.wenigsteZuege = std::min(a.wenigsteZuege, zuege);
        // Comparing with the old state reports a change only when a solve set the date or beat the
        // best time or the fewest moves.
        return geaendert || !(a == vorher);
    }
    if (!beitrag.beendet) {
        beitrag.beendet = true;
        ++PartienVon(l, s).beendet;
        geaendert = true;
    }
    if (s.Reststeine == 1 && !beitrag.einStein) {
        beitrag.einStein = true;
        ++l.einSteinEnden;
        geaendert = true;
    }
    // The best game has fewer pegs, or as many pegs in fewer seconds; 0 pegs means none yet. With
    // a best of 2 pegs in 90 s, 2 pegs in 80 s replace it, but 3 pegs in 10 s do not.
    if (l.besteSteine == 0 || s.Reststeine < l.besteSteine || (s.Reststeine == l.besteSteine && sekunden < l.besteZeit)) {
        l.besteSteine = s.Reststeine;
        l.besteZeit = sekunden;
        geaendert = true;
    }
    return geaendert;
}

QByteArray AlsJson(const Spielbuch& buch) {
    QJsonArray spielfelder;
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        const Layoutstatistik& l = buch.Layout(L);
        QJsonObject o{{"spielfeld", L},
                      {"freieSpiele", AlsJson(l.freieSpiele)},
                      {"zufallsstarts", AlsJson(l.zufallsstarts)},
                      {"einSteinEnden", l.einSteinEnden}};
        // Only a layout that has a best game gets "bestes", and only solved tasks are written,
        // each with its first-solve time in UTC.
        if (l.besteSteine != 0) o.insert("bestes", QJsonObject{{"steine", l.besteSteine}, {"sekunden", l.besteZeit}});
        QJsonArray aufgaben;
        for (int t = 1; t <= AufgabenJeLayout; ++t) {
            const Aufgabenstand& a = l.aufgaben[static_cast<std::size_t>(t - 1)];
            if (!a.Geloest()) continue;
            aufgaben.append(QJsonObject{{"aufgabe", t},
                                        {"zuerstGeloest", a.zuerstGeloest.toUTC().toString(Qt::ISODate)},
                                        {"besteZeit", a.besteZeit},
                                        {"wenigsteZuege", a.wenigsteZuege}});
        }
        o.insert("aufgaben", aufgaben);
        spielfelder.append(o);
    }
    const QJsonObject wurzel{{"format", Formatname}, {"version", Formatversion}, {"spielfelder", spielfelder}};
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
}

Buchinhalt LiesJson(const QByteArray& inhalt, Spielbuch& buch) {
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
    // A parse error means damaged content. Valid JSON without this format name, including a
    // top-level array, counts as foreign. A readable version above the known one counts as newer.
    if (fehler.error != QJsonParseError::NoError) return Buchinhalt::Beschaedigt;
    const QJsonObject wurzel = dokument.object();
    if (!dokument.isObject() || wurzel.value("format").toString() != Formatname) return Buchinhalt::Fremd;
    const auto version = Zahl(wurzel.value("version"), 1, Hoechstzahl);
    if (!version) return Buchinhalt::Beschaedigt;
    if (*version > Formatversion) return Buchinhalt::Neuer;

    // Entries are read into a fresh record, so any failure below returns without touching `buch`.
    Spielbuch gelesen;
    std::array<bool, AnzahlLayouts> da{};
    const QJsonValue spielfelder = wurzel.value("spielfelder");
    // There must be exactly AnzahlLayouts entries and none may repeat a layout number, so every
    // layout appears exactly once.
    if (!spielfelder.isArray() || spielfelder.toArray().size() != AnzahlLayouts) return Buchinhalt::Beschaedigt;
    for (const QJsonValue& wert : spielfelder.toArray()) {
        Layoutstatistik l;
        int L = 0;
        if (!Lies(wert, l, L) || da[static_cast<std::size_t>(L - 1)]) return Buchinhalt::Beschaedigt;
        da[static_cast<std::size_t>(L - 1)] = true;
        gelesen.Layout(L) = l;
    }
    buch = gelesen;
    return Buchinhalt::Gelesen;
}

}  // namespace pernola

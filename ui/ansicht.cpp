/*
 * The run's view is kept in three file-local values that RichteAnsichtEin sets before the
 * application object exists. AnsichtDesLaufs, AnsichtVorgegeben, UrspruenglicherSkalenfaktor and
 * PassendeAnsicht only read these values, and until it runs they give 100, false and an empty
 * factor. AnsichtPasst scales the window's content but not its frame. Neustart turns the settings
 * for a restart into one "--restart=" argument and reads them back.
 */
#include "ansicht.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <algorithm>

namespace pernola {

namespace {

constexpr char Skalenvariable[] = "QT_SCALE_FACTOR";

int ansichtDesLaufs = 100;
bool vorgegeben = false;
QByteArray urspruenglicherFaktor;

// Only the listed views count, so 125, or 0 from a value that is missing or unparsable, is
// rejected.
bool Gueltig(int prozent) { return std::find(Ansichten.begin(), Ansichten.end(), prozent) != Ansichten.end(); }

}  // namespace

std::optional<int> GespeicherteAnsicht(const QSettings& einstellungen) {
    bool zahl = false;
    const int prozent = einstellungen.value(AnsichtSchluessel).toInt(&zahl);
    if (!zahl || !Gueltig(prozent)) return std::nullopt;
    return prozent;
}

int RichteAnsichtEin(const char* organisation, const char* anwendung) {
    // Saved before anything below changes the variable, even when the view stays at 100.
    urspruenglicherFaktor = qgetenv(Skalenvariable);
    // Read once: a later restart goes by the stored view again.
    bool zahl = false;
    const int vorgabe = qEnvironmentVariableIntValue(AnsichtVariable, &zahl);
    qunsetenv(AnsichtVariable);
    // An unparsable or unlisted PERNOLA_ANSICHT falls back to the stored view, and failing that to
    // 100.
    vorgegeben = zahl && Gueltig(vorgabe);
    const int prozent =
        vorgegeben ? vorgabe
                   : GespeicherteAnsicht(QSettings(QString::fromUtf8(organisation), QString::fromUtf8(anwendung)))
                         .value_or(100);
    ansichtDesLaufs = prozent;
    if (prozent == 100) return prozent;
    // On top of a factor the player's environment sets already; one Qt
    // would not read counts as none.
    double faktor = urspruenglicherFaktor.toDouble(&zahl);
    if (!zahl || faktor <= 0) faktor = 1.0;
    // A factor of 1.25 from the environment and a view of 150 give 1.875.
    qputenv(Skalenvariable, QByteArray::number(faktor * prozent / 100.0));
    return prozent;
}

int AnsichtDesLaufs() { return ansichtDesLaufs; }

bool AnsichtVorgegeben() { return vorgegeben; }

int PassendeAnsicht(QSize innen, QSize flaeche) {
    // Works from the largest view down and skips any view above the run's, so a run at 150 tries
    // 150 and then 100. innen is passed as both sizes, so no frame is added.
    for (auto it = Ansichten.rbegin(); it != Ansichten.rend(); ++it)
        if (*it <= ansichtDesLaufs && AnsichtPasst(innen, innen, ansichtDesLaufs, *it, flaeche)) return *it;
    return 100;
}

QByteArray UrspruenglicherSkalenfaktor() { return urspruenglicherFaktor; }

bool AnsichtPasst(QSize innen, QSize aussen, int jetzt, int neu, QSize flaeche) {
    const QSize rand = aussen - innen;
    // rand is the frame's thickness and is not scaled. For example, 901 pixels at 150 become
    // (90,100 + 149) / 150 = 601 at 100, because the exact 600.67 would not fit in 600.
    const auto gross = [&](int laenge, int randlaenge) {
        // Rounded up: a window that needs part of a pixel more does not fit.
        return (static_cast<long long>(laenge) * neu + jetzt - 1) / jetzt + randlaenge;
    };
    return gross(innen.width(), rand.width()) <= flaeche.width() && gross(innen.height(), rand.height()) <= flaeche.height();
}

QString Neustart::AlsArgument() const {
    QStringList teile{QStringLiteral("layout:%1").arg(Spielform), QStringLiteral("task:%1").arg(Aufgabe)};
    if (Aufgabenmodus != 0) teile << QStringLiteral("task-mode");
    if (Zufallsstart != 0) teile << QStringLiteral("random");
    if (ton) teile << QStringLiteral("sound");
    if (musik) teile << QStringLiteral("music");
    if (fortsetzen) teile << QStringLiteral("resume");
    // NeustartOption is a string_view, so it is passed as data and size. Layout 2 and task 7 with
    // sound give "--restart=layout:2,task:7,sound".
    return QString::fromLatin1(NeustartOption.data(), qsizetype(NeustartOption.size())) + teile.join(',');
}

std::optional<Neustart> Neustart::AusArgument(std::string_view argument) {
    if (!argument.starts_with(NeustartOption)) return std::nullopt;
    const QString wert = QString::fromUtf8(argument.substr(NeustartOption.size()).data(),
                                           qsizetype(argument.size() - NeustartOption.size()));
    Neustart n;
    bool layout = false, aufgabe = false;
    for (const QString& teil : wert.split(',')) {
        // Returns the number after the first colon, or 0 when it is unparsable or outside
        // 1..hoechstens, as with "task:11".
        const auto zahl = [&teil](int hoechstens) {
            bool ok = false;
            const int z = teil.section(':', 1).toInt(&ok);
            return ok && z >= 1 && z <= hoechstens ? z : 0;
        };
        // A repeated layout or task part fails both tests and reaches the final else, which
        // rejects the whole argument. An empty part, such as one left by a stray comma, is
        // rejected the same way.
        if (teil.startsWith(QLatin1String("layout:")) && !layout) {
            n.Spielform = static_cast<std::uint8_t>(zahl(4));
            layout = n.Spielform != 0;
            if (!layout) return std::nullopt;
        } else if (teil.startsWith(QLatin1String("task:")) && !aufgabe) {
            n.Aufgabe = static_cast<std::uint8_t>(zahl(10));
            aufgabe = n.Aufgabe != 0;
            if (!aufgabe) return std::nullopt;
        } else if (teil == QLatin1String("task-mode")) {
            n.Aufgabenmodus = 1;
        } else if (teil == QLatin1String("random")) {
            n.Zufallsstart = 1;
        } else if (teil == QLatin1String("sound")) {
            n.ton = true;
        } else if (teil == QLatin1String("music")) {
            n.musik = true;
        } else if (teil == QLatin1String("resume")) {
            n.fortsetzen = true;
        } else {
            return std::nullopt;
        }
    }
    // The flags are optional and may repeat, but layout and task are both required.
    if (!layout || !aufgabe) return std::nullopt;
    return n;
}

}  // namespace pernola

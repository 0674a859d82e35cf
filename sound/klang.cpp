#include "klang.h"

#include "audio.h"

namespace pernola {

QString ZugEffekt(int spielform) { return QString("ton%1.wav").arg(spielform); }

void SpieleEffekt(bool soundKarte, bool tonAn, const QString& datei) {
    if (soundKarte && tonAn) platform::SpieleWave(datei);
}

int WaveGeraete() { return platform::WaveAusgabeGeraete(); }

QStringList Klangdateien() {
    QStringList namen;
    for (int L = 1; L <= 4; ++L) namen << ZugEffekt(L);
    namen << EffektNichtGeschafft << EffektGeschafft;
    for (int L = 1; L <= 4; ++L) namen << MusikDatei(Musikname, L);
    return namen;
}

QString MusikBasisVon(const QString& ordner) { return ordner + '/' + Musikname; }

QString MusikDatei(const QString& musikBasis, int spielform) {
    return musikBasis + QString::number(spielform) + ".mid";
}

bool MusikStart(platform::Medienspieler& spieler, const QString& datei) {
    spieler.SetFileName(datei);
    try {
        spieler.Open();
        spieler.SetNotify(true);
        spieler.Play();
    } catch (const platform::MedienFehler&) {
        return false;
    }
    return true;
}

QString MusikFehlertext(const QString& datei) {
    return "Datei " + datei + "\r\r" + "konnte nicht gefunden werden.";
}

void MusikStop(platform::Medienspieler& spieler) {
    spieler.SetNotify(false);
    try {
        spieler.Stop();
    } catch (const platform::MedienFehler&) {
        // Nothing open: the music never started or its start failed.
    }
}

void MediaPlayerNotify(platform::Medienspieler& spieler) {
    if (!spieler.Notify()) return;
    try {
        spieler.Play();
    } catch (const platform::MedienFehler&) {
        // The device has been closed meanwhile; there is nothing to loop.
    }
    spieler.SetNotify(true);
}

}  // namespace pernola

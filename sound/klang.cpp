/*
 * Connects the game's sound effects and MIDI music to the platform's wave playback and media
 * player. It builds effect and music file names from the layout number and plays effects only when
 * a sound card is present and effects are on. Music errors arrive as thrown MedienFehler and are
 * turned into a Musikfehler reason and a translated message. Looping relies on the player's Notify
 * flag, set at start, checked on each completion and cleared before stopping.
 */
#include "klang.h"

#include <QCoreApplication>

#include "audio.h"
#include "synthesizer.h"

#include <QCoreApplication>

namespace pernola {

// Layout 2 gives "ton2.wav".
QString ZugEffekt(int spielform) { return QString("ton%1.wav").arg(spielform); }

void SpieleEffekt(bool soundKarte, bool tonAn, const QString& datei) {
    if (soundKarte && tonAn) platform::SpieleWave(datei);
}

int WaveGeraete() { return platform::WaveAusgabeGeraete(); }

QStringList Klangdateien() {
    QStringList namen;
    for (int L = 1; L <= 4; ++L) namen << ZugEffekt(L);
    namen << EffektNichtGeschafft << EffektGeschafft;
    // Bare names here, since the base is Musikname without a folder: "Sound1.mid" to "Sound4.mid".
    for (int L = 1; L <= 4; ++L) namen << MusikDatei(Musikname, L);
    return namen;
}

QString MusikBasisVon(const QString& ordner) { return ordner + '/' + Musikname; }

// Base ".../Sound" with layout 3 gives ".../Sound3.mid".
QString MusikDatei(const QString& musikBasis, int spielform) {
    return musikBasis + QString::number(spielform) + ".mid";
}

platform::Musikfehler MusikStart(platform::Medienspieler& spieler, const QString& datei) {
    spieler.SetFileName(datei);
    try {
        spieler.Open();
        // Notify is armed before Play so that the first completion already restarts the piece.
        spieler.SetNotify(true);
        spieler.Play();
    } catch (const platform::MedienFehler& fehler) {
        return fehler.Grund();
    }
    return platform::Musikfehler::Keiner;
}

QString MusikFehlertext(const QString& datei) {
    return QCoreApplication::translate("Klang", "Datei %1\r\rkonnte nicht gefunden werden.").arg(datei);
}

QString MusikFehlertext(const QString& datei, platform::Musikfehler grund) {
    switch (grund) {
        case platform::Musikfehler::KeineSoundFont:
            return QCoreApplication::translate("Klang", "Für die Musik fehlt die SoundFont aus dem Debian-Paket "
                                                        "timgm6mb-soundfont.");
        case platform::Musikfehler::SoundFontKaputt:
            return QCoreApplication::translate("Klang", "Die SoundFont %1 für die Musik ist beschädigt; eine "
                                                        "intakte liefert das Debian-Paket timgm6mb-soundfont.")
                .arg(platform::SoundFontPfad().value_or(QString()));
        case platform::Musikfehler::Keiner:
        // A missing file and any other case fall through to the plain file message.
        case platform::Musikfehler::Datei: break;
    }
    return MusikFehlertext(datei);
}

void MusikStop(platform::Medienspieler& spieler) {
    // Cleared before Stop, so a completion notification raised while stopping finds Notify false
    // and does not restart the piece.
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
    // Set again after Play, as MusikStart does, so the next completion is looped too.
    spieler.SetNotify(true);
}

}  // namespace pernola

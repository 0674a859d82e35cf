// The record of play and the unfinished game's file as the game reads them,
// from any bytes: whatever one of the readers takes in must be written again
// and read back to the same thing, and a game taken in must be one the rules
// can reach.
#include "spielbeschreibung.h"
#include "spielbuch.h"
#include "spielstandsdatei.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));

    pernola::Spielbuch buch;
    if (pernola::LiesJson(inhalt, buch) == pernola::Buchinhalt::Gelesen) {
        pernola::Spielbuch wieder;
        if (pernola::LiesJson(pernola::AlsJson(buch), wieder) != pernola::Buchinhalt::Gelesen || !(wieder == buch))
            std::abort();
    }

    const std::optional<pernola::GespeichertesSpiel> spiel = pernola::LiesSpielstand(inhalt);
    if (spiel) {
        const std::optional<pernola::Spielstand> stand = pernola::SpielAus(spiel->spiel);
        if (!stand || !(pernola::Beschreibe(*stand) == spiel->spiel)) std::abort();
        const std::optional<pernola::GespeichertesSpiel> wieder = pernola::LiesSpielstand(pernola::AlsJson(*spiel));
        if (!wieder || !(*wieder == *spiel)) std::abort();
    }
    return 0;
}

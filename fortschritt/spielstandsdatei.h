// The file of the unfinished game: its description (spielbeschreibung.h)
// and what it has added to the record of play, in JSON (Qt's JSON classes)
// with a format name and a version.
#pragma once

#include <QByteArray>

#include <optional>

#include "spielbeschreibung.h"
#include "spielbuch.h"

namespace pernola {

struct GespeichertesSpiel {
    Spielbeschreibung spiel;
    Beitrag beitrag;

    bool operator==(const GespeichertesSpiel&) const = default;
};

QByteArray AlsJson(const GespeichertesSpiel& g);

// The game in a file's content; nothing when the content is no saved game
// of this version, or describes a game the rules cannot reach.
std::optional<GespeichertesSpiel> LiesSpielstand(const QByteArray& inhalt);

}  // namespace pernola

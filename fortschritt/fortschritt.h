// The record of play and the unfinished game for the running program: what
// the main window reports after a move, at a game's end and at a new game,
// kept in two files beside the high-score file and written the way that file
// is (a temporary file, flushed, renamed over the old one), so a failed save
// leaves the old file as it was.
//
// The saved game: written after every move and at quit while a game with a
// move in it is unfinished; removed when that game ends or is given up for
// a new game or another layout. After a move it is written on a thread of
// its own, so the next click never waits for the disk; at quit, at a game's
// end and before a saved game is read, what is under way is finished first. A saved game of an earlier run stays until
// it is resumed or a move of a new game replaces it: the new games of the
// start (the first layout dialog) and any new game before a first move leave
// it, so "Letztes Spiel fortsetzen" can still bring it back.
//
// A record file that cannot be read (damaged, of another program, or of a
// later version) is reported once and a fresh record begins; the file itself
// stays untouched until a game has been finished, and is then kept beside
// the new one under another name (one the player may not write is never
// touched). A saved game that cannot be read is reported when it is asked
// for and put aside the same way. Each change of the record goes into the
// record as the file holds it at that moment, so two games running at once
// both count.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include "schreibfaden.h"
#include "spiel.h"
#include "spielbuch.h"

namespace pernola {

// File names, beside the high-score file.
inline constexpr char Statistikdatei[] = "Pernola-Statistik.json";
inline constexpr char Spielstanddatei[] = "Pernola-Spielstand.json";

class Fortschritt {
public:
    // `buchpfad` and `spielpfad` are the two files; with `nurLesen` (the
    // folder lies on a CD) nothing is written. Messages go through
    // ZeigeMeldung at the main window's corner as `ecke` gives it.
    Fortschritt(QString buchpfad, QString spielpfad, bool nurLesen, std::function<QPoint()> ecke);

    const Spielbuch& Buch() const { return buch_; }

    // Says, once, that the record's file could not be read; nothing when it
    // could or when this has been said.
    void MeldeBuchzustand();

    // Whether a saved game of an earlier game can be resumed.
    bool Fortsetzbar() const { return fremdesSpiel_; }

    // After a first removal, a jump, an undo that took a jump back, or a redo.
    void Gezogen(const Spielstand& s);
    // A jump has ended the game. True when the record changed.
    bool Beendet(const Spielstand& s);
    // A new game begins (also after a change of layout).
    void NeuesSpiel();
    // The program ends with game `s` on the board: saved, and every save
    // done, when this returns.
    void Beenden(const Spielstand& s);
    // Whether the saved file holds the game on the board, as far as the saves
    // done so far go (all of them after Beenden or Sichere).
    bool HaeltSpiel() const { return spielschreiber_.HaeltEigenes(); }
    // Returns once the saved game on disk is the last one handed over; says
    // so, once, if a save failed. A failed save is also told on its own, as
    // soon as the window's thread is free.
    void Sichere();

    // The saved game to take over, or nothing: then the player has been told
    // why, and an unreadable file has been put aside.
    std::optional<Spielstand> Fortsetzen();

    // Empties the record and saves it. The high-score list is not touched.
    void Zuruecksetzen();

private:
    // Makes a change of the record, for the game on the board with what it
    // has added so far, in memory and in the file. `ersetzen`: a game has
    // been finished (or the player empties the record), so an unreadable
    // file may now be put aside and replaced. True when the record changed.
    bool Aendere(const std::function<bool(Spielbuch&, Beitrag&)>& aenderung, bool ersetzen);
    void SchreibeSpiel(const Spielstand& s);
    void LoescheSpiel();
    void MeldeSpielfehler();
    // Moves a file that could not be read out of the way, to its name plus
    // `endung` (numbered if that is taken); the new name, or empty.
    static QString LegeBeiseite(const QString& pfad, const QString& endung);
    static QString FreierName(const QString& pfad, const QString& endung);
    void Melde(const QString& text, bool fehler) const;

    QString buchpfad_;
    QString spielpfad_;
    bool nurLesen_;
    std::function<QPoint()> ecke_;

    Spielbuch buch_;
    Buchinhalt buchinhalt_ = Buchinhalt::Gelesen;
    bool buchUnlesbar_ = false;   // the file is there but holds no record of ours
    bool buchGeschuetzt_ = false;  // and it may not be written: it is left alone
    bool buchGemeldet_ = false;
    bool buchFehlerGemeldet_ = false;
    bool spielFehlerGemeldet_ = false;

    Beitrag beitrag_;               // what the game on the board has added
    bool gezogen_ = false;          // the game on the board has had a move
    bool fremdesSpiel_ = false;     // the saved file holds an earlier game

    // Carries a failed save's message from the writer's thread to the
    // window's; made before the writer, so it outlives it.
    QObject bote_;
    std::atomic<bool> spielGescheitert_ = false;
    Schreibfaden spielschreiber_;
};

}  // namespace pernola

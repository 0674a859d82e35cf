// Where the program reads its own files (sound effects, music, help) and
// where it keeps its high-score file.
//
// Two set-ups:
// - portable: the game runs in a folder that holds its own files, as
//   scripts/run.sh starts it in spielstand/. Everything lies in the working
//   directory, addressed by bare name, and the high-score file is written
//   there too.
// - installed: the working directory holds none of the game's files, and the
//   data folder of an installation (<prefix>/share/pernola beside
//   <prefix>/bin/pernola) does. The files are read from there, the
//   high-score file lives in the user's data folder, and nothing is written
//   into the working directory.
#pragma once

#include <QString>
#include <QStringList>

namespace pernola::platform {

// Both folders are empty in the portable set-up: the files are then
// addressed by bare name, in the working directory.
struct Ablage {
    // Folder of the effects, music and help.
    QString spielordner;
    // Folder of the high-score file; made at its first save.
    QString bestenordner;

    bool Tragbar() const { return spielordner.isEmpty(); }
    // The names under which a file of the program, or the high-score file,
    // is opened: the bare name itself or its full path.
    QString Spieldatei(const QString& name) const { return Pfad(spielordner, name); }
    QString Bestendatei(const QString& name) const { return Pfad(bestenordner, name); }

private:
    static QString Pfad(const QString& ordner, const QString& name);
};

// Whether `ordner` holds at least one of `dateien` (bare names) as a file.
bool HaeltEineDatei(const QString& ordner, const QStringList& dateien);

// Chooses the set-up. Installed, when `arbeitsverzeichnis` holds none of
// the program's own files `eigeneDateien` and `installordner` holds one;
// the high-score file then goes to `benutzerordner`. Portable in every other
// case, also when no installation is found at all.
Ablage WaehleAblage(const QString& arbeitsverzeichnis, const QStringList& eigeneDateien,
                    const QString& installordner, const QString& benutzerordner);

// The data folder of an installation, found from the folder the executable
// lies in, so that a moved installation or one below a staging root works.
QString Installordner();

// The user's data folder for this program, from the application name (not
// the organisation name) and XDG_DATA_HOME (on Linux ~/.local/share/Pernola).
// Not created here.
QString Benutzerordner();

// The nearest folder on the way from `pfad` up to the root that exists:
// where a folder that is still to be made would be made.
QString BestehenderOrdner(const QString& pfad);

}  // namespace pernola::platform

// Small data files read and replaced safely: a reader that never blocks on
// something that is not a file, and a replacement that either puts the whole
// new content in place or leaves the old file exactly as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace pernola::platform {

// Reads the first `anzahl` bytes of the regular file `pfad`, which must be
// openable for reading and writing. A missing file, one that cannot be
// written, anything that is not a regular file (directory, FIFO, device,
// socket), a shorter file and any read error give false and leave `ziel`
// alone. Nothing is changed; a FIFO or device is not even opened.
bool LiesDateianfang(const QString& pfad, qint64 anzahl, QByteArray& ziel);

// Makes `inhalt` the whole content of `pfad`. The bytes go to a temporary
// file beside it ("<name>.speichern-XXXXXX"), which is flushed to the disk
// and then renamed over the old file. Where the directory allows no new file
// but the old file may be written, that file is rewritten in place, and
// restored should the write fail. A symbolic link is followed to its target.
// False on any failure; the old file is then left as it was, and no
// temporary file is left behind. Something other than a regular file in the
// file's place is never replaced.
bool ErsetzeDatei(const QString& pfad, const QByteArray& inhalt);

// Removes the temporary files that ErsetzeDatei left beside `pfad` when it
// was killed part-way. A temporary file that a running save still holds
// stays.
void RaeumeZwischendateienAuf(const QString& pfad);

}  // namespace pernola::platform

// Small data files read and replaced safely: a reader that never blocks on
// something that is not a file, and a replacement that either puts the whole
// new content in place or leaves the old file exactly as it was, that is
// refused wherever opening the file for writing would be, and that never loses
// what another program saved in the same file meanwhile.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace pernola::platform {

// Reads the first `anzahl` bytes of the regular file `pfad`, which must be
// openable for reading and writing. A missing file, one that cannot be
// written, anything that is not a regular file (directory, FIFO, device,
// socket), a shorter file and any read error give false and leave `ziel`
// alone. Nothing is changed; a FIFO or device is not even opened.
bool LiesDateianfang(const QString& pfad, qint64 anzahl, QByteArray& ziel);

// Makes `inhalt` the whole content of `pfad`, as opening the file for writing
// (creating it where it is missing) and writing it would, but safely:
// - It is refused wherever that open would be: a read-only file, another
//   user's file, an immutable or append-only one, a read-only medium.
//   Something other than a regular file in the file's place is never
//   replaced. A symbolic link is followed: its target is written, the link
//   stays a link.
// - The bytes go to a temporary file beside the file
//   ("<name>.speichern-XXXXXX"), which is flushed to the disk and then takes
//   the file's name. Where that would change the file in more than its bytes
//   (it has further names, or an owner, group, extended attributes such as
//   ACLs, or inode flags the new file cannot be given) or the directory
//   allows no new file, the file is rewritten in place instead, and its old
//   bytes are put back should the write fail.
// - The file is locked while it is replaced; another program's save of it
//   waits for this one, up to a few seconds.
// False on any failure; the old file is then left byte for byte as it was,
// and no temporary file is left behind.
bool ErsetzeDatei(const QString& pfad, const QByteArray& inhalt);

// Replaces the file as ErsetzeDatei does, with what `aenderung` makes of its
// first `anzahl` bytes (fewer where the file is shorter, none where it is
// missing). They are read under the same lock as the file is written, so a
// change another program saved meanwhile reaches `aenderung` and is never
// lost. `aenderung` may be asked more than once (when another program
// replaced the file meanwhile); the last answer is written.
bool AendereDatei(const QString& pfad, qint64 anzahl,
                  const std::function<QByteArray(const QByteArray& bisher)>& aenderung);

// Removes the temporary files that ErsetzeDatei left beside `pfad` when it
// was killed part-way. A temporary file that a running save still holds
// stays.
void RaeumeZwischendateienAuf(const QString& pfad);

}  // namespace pernola::platform

// Queries and services of the operating system the program relies on.
#pragma once

#include <QString>

class QWidget;

namespace pernola::platform {

struct Bildschirm {
    int breite = 0;
    int hoehe = 0;
    int farbtiefe = 0;  // bits per pixel
};

// Size and colour depth of the primary screen.
Bildschirm BildschirmDaten();

// Whether the directory lies on a CD or DVD (an ISO 9660 or UDF file system).
bool AufCdRom(const QString& verzeichnis);

// Opens a web or mail address with the desktop's default program, as the
// shell's "Open" verb does. The result is not looked at.
void OeffneAdresse(const QString& adresse);

}  // namespace pernola::platform

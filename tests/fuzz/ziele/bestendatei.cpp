// The high-score file as the game reads it at start, from any bytes: the file
// is written to a scratch folder and read through LiesBestendatei; what is
// read must decode to names that fit their slots and survive being stored
// again.
#include "bestendaten.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Ordner;
std::string Datei;

void Aufraeumen() {
    ::unlink(Datei.c_str());
    ::rmdir(Ordner.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where the system has such a folder: a file is written for
    // every input.
    char vorlage[] = "/dev/shm/pernola-fuzz-XXXXXX";
    char ersatz[] = "/tmp/pernola-fuzz-XXXXXX";
    char* ordner = ::mkdtemp(vorlage);
    if (ordner == nullptr) ordner = ::mkdtemp(ersatz);
    if (ordner == nullptr) std::abort();
    Ordner = ordner;
    Datei = Ordner + "/PERNOLA.DAT";
    std::atexit(Aufraeumen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const int fd = ::open(Datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, daten, groesse) != static_cast<ssize_t>(groesse)) std::abort();
    ::close(fd);

    pernola::BestenDaten d;
    const bool gelesen = pernola::LiesBestendatei(QString::fromStdString(Datei), d);
    if (gelesen != (groesse >= pernola::BestenDaten::Groesse)) std::abort();
    if (!gelesen) return 0;
    for (int L = 1; L <= 4; ++L) {
        const QString name = d.Name(L);
        if (name.size() != d.NamensLaenge(L) || name.size() > pernola::BestenDaten::Namenslaenge) std::abort();
        if (d.Steine(L) != daten[52 + L - 1] || d.Zeit(L) != (daten[56 + 2 * (L - 1)] | daten[57 + 2 * (L - 1)] << 8))
            std::abort();
        // A name of defined characters is stored again byte for byte.
        pernola::BestenDaten wieder = d;
        wieder.SetzeName(L, name);
        if (!name.contains(QChar(0xFFFD)) && wieder.Name(L) != name) std::abort();
    }
    return 0;
}

// The JPEG decoder, from any bytes: never a crash, and a picture, where one
// comes out, in 24-bit colour within the allocation limit.
#include "jpeg.h"

#include <QImageReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QImage bild = pernola::platform::DekodiereJpeg(datei);
    if (bild.isNull()) return 0;
    if (bild.format() != QImage::Format_RGB888 ||
        bild.sizeInBytes() > qsizetype(QImageReader::allocationLimit()) * 1024 * 1024)
        std::abort();
    return 0;
}

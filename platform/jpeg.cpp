#include "jpeg.h"

#include <QFile>
#include <QImageIOHandler>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace pernola::platform {

namespace {

struct Fehlerziel {
    jpeg_error_mgr basis;
    std::jmp_buf sprung;
};

[[noreturn]] void Abbruch(j_common_ptr info) {
    auto* ziel = reinterpret_cast<Fehlerziel*>(info->err);
    std::longjmp(ziel->sprung, 1);
}

void KeineAusgabe(j_common_ptr) {}

}  // namespace

QImage DekodiereJpeg(const QByteArray& daten) {
    if (daten.isEmpty()) return {};
    jpeg_decompress_struct info{};
    Fehlerziel fehler{};
    info.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = Abbruch;
    fehler.basis.output_message = KeineAusgabe;

    // Everything the longjmp may skip over lives outside the protected block.
    QImage bild;
    if (setjmp(fehler.sprung) != 0) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(daten.constData()),
                 static_cast<unsigned long>(daten.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    // As Qt's own readers do, a picture larger than the allocation limit is
    // refused before the decoder allocates anything for it (a progressive
    // picture is held whole); a picture that cannot be allocated is no
    // picture either.
    jpeg_calc_output_dimensions(&info);
    const QSize groesse(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (!QImageIOHandler::allocateImage(groesse, QImage::Format_RGB888, &bild)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW zeile = bild.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return bild;
}

QImage LadeBild(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    const QByteArray daten = datei.readAll();
    if (daten.size() >= 2 && static_cast<unsigned char>(daten[0]) == 0xFF &&
        static_cast<unsigned char>(daten[1]) == 0xD8)
        return DekodiereJpeg(daten);
    return QImage::fromData(daten);
}

}  // namespace pernola::platform

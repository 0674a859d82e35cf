// Baseline JPEG decoding with libjpeg into 24-bit colour.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pernola::platform {

// Decodes a JPEG held in memory. Returns a null image if the data is no
// JPEG libjpeg can read.
QImage DekodiereJpeg(const QByteArray& daten);

// Loads a picture: JPEG through libjpeg, anything else (BMP, PNG) through Qt.
// `pfad` may be a Qt resource path. Returns a null image on failure.
QImage LadeBild(const QString& pfad);

}  // namespace pernola::platform

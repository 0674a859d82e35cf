#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "jpeg.h"

namespace pernola {
namespace {

QByteArray Datei(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

TEST(Jpeg, DecodesTheShippedPicturesLikeAnyOtherDecoder) {
    for (const char* name : {"Original1.jpg", "Bild3.jpg", "Ueberschrift.jpg"}) {
        const QByteArray daten = Datei(QString(":/bilder/") + name);
        const QImage bild = platform::DekodiereJpeg(daten);
        ASSERT_FALSE(bild.isNull()) << name;
        const QImage vergleich = QImage::fromData(daten, "JPG").convertToFormat(QImage::Format_RGB888);
        if (vergleich.isNull()) GTEST_SKIP() << "no second JPEG decoder here";
        ASSERT_EQ(bild.size(), vergleich.size());
        // Both use libjpeg's default decoding; allow for a different IDCT.
        int groessteAbweichung = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb a = bild.pixel(x, y), b = vergleich.pixel(x, y);
                groessteAbweichung = std::max({groessteAbweichung, std::abs(qRed(a) - qRed(b)),
                                               std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(groessteAbweichung, 3) << name;
    }
}

TEST(Jpeg, DamagedDataGivesNoPicture) {
    const QByteArray daten = Datei(":/bilder/Original1.jpg");
    EXPECT_TRUE(platform::DekodiereJpeg({}).isNull());
    EXPECT_TRUE(platform::DekodiereJpeg(daten.left(200)).isNull());
    EXPECT_TRUE(platform::DekodiereJpeg("kein JPEG").isNull());
    EXPECT_TRUE(platform::LadeBild(":/bilder/gibt-es-nicht.jpg").isNull());
}

}  // namespace
}  // namespace pernola

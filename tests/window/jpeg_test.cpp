#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

// A shipped picture whose frame header claims another size; the scan data
// stays that of the original.
QByteArray MitGroesse(QByteArray daten, int breite, int hoehe) {
    for (qsizetype i = 2; i + 9 < daten.size(); ++i) {
        const auto b = [&](qsizetype k) { return static_cast<unsigned char>(daten[k]); };
        if (b(i) == 0xFF && (b(i + 1) == 0xC0 || b(i + 1) == 0xC2)) {
            daten[i + 5] = char(hoehe >> 8);
            daten[i + 6] = char(hoehe & 0xFF);
            daten[i + 7] = char(breite >> 8);
            daten[i + 8] = char(breite & 0xFF);
            return daten;
        }
    }
    ADD_FAILURE() << "no frame header";
    return daten;
}

TEST(Jpeg, APictureTooLargeForTheAllocationLimitIsRefused) {
    const QByteArray daten = Datei(":/bilder/Original1.jpg");
    // 65,000 x 65,000 pixels would be 12 GB.
    EXPECT_TRUE(platform::DekodiereJpeg(MitGroesse(daten, 65000, 65000)).isNull());
    EXPECT_FALSE(platform::DekodiereJpeg(MitGroesse(daten, 600, 450)).isNull());
}

#if !defined(__SANITIZE_ADDRESS__)
// Bytes of address space the process holds now.
long long Adressraum() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long long seiten = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%lld", &seiten) != 1) seiten = 0;
        std::fclose(f);
    }
    return seiten * ::sysconf(_SC_PAGESIZE);
}

// Decodes with 16 MB of address space left and ends the process: 0 when no
// picture came out.
[[noreturn]] void DekodiereMitWenigSpeicher(const QByteArray& daten) {
    rlimit grenze{};
    grenze.rlim_cur = rlim_t(Adressraum() + (16 << 20));
    grenze.rlim_max = RLIM_INFINITY;
    ::setrlimit(RLIMIT_AS, &grenze);
    const QImage bild = platform::DekodiereJpeg(daten);
    std::_Exit(bild.isNull() ? 0 : 1);
}

#endif

TEST(Jpeg, APictureThatCannotBeAllocatedGivesNoPicture) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs the address space this test takes away";
#else
    // 3000 x 4000 pixels, 36 MB: under the allocation limit, over the memory
    // the decoding process is left.
    const QByteArray gross = MitGroesse(Datei(":/bilder/Original1.jpg"), 3000, 4000);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DekodiereMitWenigSpeicher(gross), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace pernola

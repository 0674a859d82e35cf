/*
 * Checks the boxes of ZeigeMeldung as a Modalfaenger sees them: the title by kind, the text, the
 * top-left corner, centring on negative coordinates, the closing keys and line wrapping.
 */
#include <gtest/gtest.h>

#include <QScreen>

#include "fenstertest.h"

namespace pernola {
namespace {

using test::Modalfaenger;

TEST(Meldung, LinesTitleAndCorner) {
    Modalfaenger faenger;
    // Carriage returns come out as newlines, so the two between the words become one blank line.
    ZeigeMeldung("eins\r\rzwei", Meldungsart::Information, 100, 50);
    ZeigeMeldung("Fehlertext", Meldungsart::Fehler, 700, 900);
    ASSERT_EQ(faenger.Gesehen().size(), 2u);
    EXPECT_EQ(faenger.Gesehen()[0].titel, "Information");
    EXPECT_EQ(faenger.Gesehen()[0].text, "eins\n\nzwei");
    EXPECT_EQ(faenger.Gesehen()[0].ecke, QPoint(100, 50));
    EXPECT_EQ(faenger.Gesehen()[1].titel, "Fehler");
    EXPECT_EQ(faenger.Gesehen()[1].ecke, QPoint(700, 900)) << "placed exactly, even past the screen's edge";
}

// A negative coordinate centres the box on the primary screen along that axis only, while the
// other coordinate is kept exactly.
TEST(Meldung, NegativeCoordinateStaysCentred) {
    const QRect schirm = QApplication::primaryScreen()->geometry();
    QSize groesse;
    // The frame size is read while the box is open, because the centred corner depends on it.
    Modalfaenger faenger([&](QWidget* w) {
        groesse = w->frameGeometry().size();
        static_cast<QDialog*>(w)->accept();
    });
    ZeigeMeldung("Mitte", Meldungsart::Information, -1, 40);
    ZeigeMeldung("Mitte", Meldungsart::Information, 40, -5);
    ASSERT_EQ(faenger.Gesehen().size(), 2u);
    EXPECT_EQ(faenger.Gesehen()[0].ecke, QPoint((schirm.width() - groesse.width()) / 2, 40));
    EXPECT_EQ(faenger.Gesehen()[1].ecke, QPoint(40, (schirm.height() - groesse.height()) / 2));
}

// Return and Escape must each close the box, and 200 repeated words must wrap to a label width
// above a quarter and at most half of the screen width.
TEST(Meldung, EnterAndEscapeCloseTheBoxAndLongLinesWrap) {
    const int halbeBreite = QApplication::primaryScreen()->geometry().width() / 2;
    int textbreite = 0;
    for (int taste : {Qt::Key_Return, Qt::Key_Escape}) {
        Modalfaenger faenger([&](QWidget* w) {
            textbreite = w->findChild<QLabel*>("Text")->width();
            QTest::keyClick(w, static_cast<Qt::Key>(taste));
        });
        ZeigeMeldung(QString("Wort ").repeated(200), Meldungsart::Information, 0, 0);
        EXPECT_EQ(faenger.Gesehen().size(), 1u) << "the key closed the box";
        EXPECT_LE(textbreite, halbeBreite);
        EXPECT_GT(textbreite, halbeBreite / 2);
    }
}

}  // namespace
}  // namespace pernola

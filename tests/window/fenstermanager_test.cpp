// The main window on a real X server under a real window manager (run
// through tests/window/fenstermanager.sh): the frame the window manager puts
// around the window is known only once it is shown, so the window moves to
// the centre then, and the layout dialog of the first showing waits until
// the window manager reports it there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "fenstertest.h"
#include "spielform.h"

namespace pernola {
namespace {

TEST(Fenstermanager, TheFirstDialogOpensWhenTheWindowManagerReportsTheWindowAtTheCentre) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    auto umgebung = test::Testumgebung();
    umgebung.bildschirm = platform::BildschirmDaten();
    TMainform fenster(umgebung);
    TAuswahl auswahl(fenster);
    fenster.Verbinde(&auswahl, nullptr);
    // No fallback: only the window manager's report can open the dialog.
    fenster.SetzeUmzugsgeduld(-1);

    QRect haupt, dialog, innen;
    test::Modalfaenger faenger([&](QWidget* w) {
        haupt = fenster.frameGeometry();
        innen = fenster.geometry();
        dialog = w->frameGeometry();
        static_cast<QDialog*>(w)->accept();
    });
    fenster.adjustSize();
    fenster.ZentriereRahmen();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !faenger.Gesehen().empty(); }, 15000))
        << "no layout dialog: the window manager's report of the move to the centre went unheard";
    ASSERT_EQ(faenger.Gesehen()[0].objektname, "Auswahl");

    EXPECT_GT(haupt.height(), innen.height()) << "the window manager drew no frame";
    const QRect schirm = fenster.screen()->availableGeometry();
    EXPECT_EQ(haupt.topLeft(), QPoint(schirm.left() + (schirm.width() - haupt.width()) / 2,
                                      schirm.top() + (schirm.height() - haupt.height()) / 2));
    EXPECT_EQ(dialog.topLeft(), haupt.topLeft() + QPoint(145, 100));
}

}  // namespace
}  // namespace pernola

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "ansicht.h"
#include "testlauf.h"

// The window tests of a view the player has chosen: PERNOLA_TEST_ANSICHT
// (150 or 200) is stored as the setting and applied the way the program
// applies it at its start, before the application object exists.
int main(int argc, char** argv) {
    const QTemporaryDir einstellungen;
    pernola::test::RichteTestlaufEin(einstellungen);
    qunsetenv("QT_SCALE_FACTOR");
    QSettings("Pernola", "Pernola").setValue(pernola::AnsichtSchluessel, qEnvironmentVariableIntValue("PERNOLA_TEST_ANSICHT"));
    pernola::RichteAnsichtEin("Pernola", "Pernola");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Pernola");
    QApplication::setApplicationName("Pernola");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

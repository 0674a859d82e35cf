#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "ansicht.h"

// The window tests of a view the player has chosen: PERNOLA_TEST_ANSICHT
// (150 or 200) is stored as the setting and applied the way the program
// applies it at its start, before the application object exists.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    const QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    QSettings("Pernola", "Pernola").setValue(pernola::AnsichtSchluessel, qEnvironmentVariableIntValue("PERNOLA_TEST_ANSICHT"));
    pernola::RichteAnsichtEin("Pernola", "Pernola");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Pernola");
    QApplication::setApplicationName("Pernola");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // Settings go to an empty folder of this run's own, so that runs side by
    // side do not share them.
    const QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Pernola");
    QApplication::setApplicationName("Pernola");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

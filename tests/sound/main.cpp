// The sound tests run with an event loop, for the player's queued
// notifications. Started without an audio driver set (outside CTest), they
// use SDL's disk driver with a file in the temporary directory.
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QDir::temp().filePath("pernola_sound_test.raw").toLocal8Bit());
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

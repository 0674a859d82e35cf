// The end-to-end tests drive the game from outside; this process only needs
// Qt's core for its child processes and its pictures.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>

#include "xumgebung.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], e2e::Stellvertretung) == 0) return e2e::Stellvertreter();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

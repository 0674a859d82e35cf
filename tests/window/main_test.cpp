/*
 * Prepares the test run with a temporary folder that lives until main returns, then creates and
 * names the QApplication and runs every test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "testlauf.h"

int main(int argc, char** argv) {
    const QTemporaryDir einstellungen;
    pernola::test::RichteTestlaufEin(einstellungen);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Pernola");
    QApplication::setApplicationName("Pernola");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

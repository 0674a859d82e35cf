// The application settings the installed game relies on: name, version,
// desktop file name, window icon in the small sizes, and Qt's own texts in
// German.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#include "ablage.h"
#include "programm.h"

namespace pernola {
namespace {

TEST(Anwendung, NameVersionDesktopDateiUndSymbol) {
    EXPECT_EQ(QApplication::applicationName(), "Pernola");
    EXPECT_EQ(QApplication::applicationVersion(), "1.0.0.0");
    EXPECT_EQ(QApplication::applicationVersion(), QString(Programmversion));
    EXPECT_EQ(QGuiApplication::desktopFileName(), PERNOLA_ANWENDUNGS_ID);
    const QList<QSize> groessen = QApplication::windowIcon().availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128}) EXPECT_TRUE(groessen.contains(QSize(n, n))) << n << " px";
}

// Settings are filed under the organisation and the application; the folder
// of the high-score file stays where it was before there was an organisation.
TEST(Anwendung, EinstellungenUndBenutzerordner) {
    EXPECT_EQ(QApplication::organizationName(), "Pernola");
    const QSettings einstellungen;
    EXPECT_EQ(einstellungen.status(), QSettings::NoError);
    EXPECT_TRUE(einstellungen.fileName().endsWith("/Pernola/Pernola.conf")) << einstellungen.fileName().toStdString();
#ifdef Q_OS_LINUX
    EXPECT_EQ(platform::Benutzerordner(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Pernola");
#endif
    EXPECT_EQ(QApplication::organizationName(), "Pernola");
}

TEST(Anwendung, QtsEigeneTexteSindDeutsch) {
    // The context menu of a line edit, such as the name field of the list.
    QLineEdit feld;
    feld.setText("Ada");
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList eintraege;
    for (const QAction* a : menue->actions())
        if (!a->isSeparator()) eintraege << a->text().section('\t', 0, 0).remove('&');  // without shortcut
    for (const char* text : {"Rückgängig", "Kopieren", "Einfügen", "Alles auswählen"})
        EXPECT_TRUE(eintraege.contains(QString::fromUtf8(text))) << text << " not in " << eintraege.join(" | ").toStdString();
}

}  // namespace
}  // namespace pernola

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pernola::RichteAnwendungEin(app, pernola::platform::Sprache::Deutsch);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

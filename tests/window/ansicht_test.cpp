// Optionen / Ansicht at the screen's own scale: the choice offered, the
// sizes that fit the screen, and how the stored view reaches Qt.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "ansicht.h"
#include "fenstertest.h"

namespace pernola {
namespace {

TEST(Ansicht, ASizeFitsWhenTheWindowGrownWithItsFrameFitsTheAvailableArea) {
    // The main window as openbox frames it at 100 %: 622 x 522, with a
    // frame of 1 + 1 pixels beside and 20 + 1 above and below.
    const QSize innen(622, 522), aussen(624, 543);
    struct Fall {
        int jetzt, neu;
        QSize flaeche;
        bool passt;
    };
    const Fall faelle[] = {
        {100, 100, {800, 600}, true},     {100, 150, {800, 600}, false},   {100, 150, {1920, 1080}, true},
        {100, 200, {1920, 1080}, true},   {100, 200, {1920, 1040}, false},  // a panel of 40 pixels
        {100, 200, {1246, 1065}, true},   {100, 200, {1245, 1065}, false}, {100, 200, {1246, 1064}, false},
        {100, 150, {1366, 768}, false},   {100, 150, {935, 804}, true},
        // From 200 % (the run's pixels are half as many; the frame's stay).
        {200, 100, {960, 540}, true},     {200, 150, {960, 540}, true},    {200, 150, {468, 540}, false},
        // From 150 %: 622 * 200 / 150 = 829.3, so 830 of them.
        {150, 200, {832, 1000}, true},    {150, 200, {831, 1000}, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AnsichtPasst(innen, aussen, f.jetzt, f.neu, f.flaeche), f.passt)
            << f.jetzt << " -> " << f.neu << " % on " << f.flaeche.width() << " x " << f.flaeche.height();
}

TEST(Ansicht, TheStoredViewMultipliesTheScaleTheEnvironmentAsksFor) {
    const QByteArray vorher = qgetenv("QT_SCALE_FACTOR");
    const bool hatteWert = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    struct Fall {
        QVariant gespeichert;  // invalid: none stored
        const char* umgebung;  // nullptr: not set
        int ansicht;
        const char* faktor;  // nullptr: left unset
    };
    const Fall faelle[] = {
        {{}, nullptr, 100, nullptr},   {100, nullptr, 100, nullptr}, {150, nullptr, 150, "1.5"},
        {200, nullptr, 200, "2"},      {200, "1.25", 200, "2.5"},    {{}, "1.25", 100, "1.25"},
        {120, nullptr, 100, nullptr},  {"zwei", nullptr, 100, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert.toString().toStdString() + " / " + (f.umgebung ? f.umgebung : "-"));
        QSettings einstellungen("Pernola", "Pernola");
        if (f.gespeichert.isValid())
            einstellungen.setValue(AnsichtSchluessel, f.gespeichert);
        else
            einstellungen.remove(AnsichtSchluessel);
        einstellungen.sync();
        if (f.umgebung)
            qputenv("QT_SCALE_FACTOR", f.umgebung);
        else
            qunsetenv("QT_SCALE_FACTOR");
        EXPECT_EQ(RichteAnsichtEin("Pernola", "Pernola"), f.ansicht);
        EXPECT_EQ(AnsichtDesLaufs(), f.ansicht);
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), f.faktor != nullptr);
        if (f.faktor) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(f.faktor));
        }
        EXPECT_EQ(UrspruenglicherSkalenfaktor(), QByteArray(f.umgebung ? f.umgebung : ""));
    }
    // Back to this run's state: no view stored, the environment as it was.
    QSettings("Pernola", "Pernola").remove(AnsichtSchluessel);
    qunsetenv("QT_SCALE_FACTOR");
    RichteAnsichtEin("Pernola", "Pernola");
    if (hatteWert) qputenv("QT_SCALE_FACTOR", vorher);
    ASSERT_EQ(AnsichtDesLaufs(), 100);
}

TEST(Ansicht, TheRestartMarkerReadsOnlyWhatItWrites) {
    const Neustart n{4, 1, 1, 10, true, true, true};
    EXPECT_EQ(n.AlsArgument(), "--restart=layout:4,task:10,task-mode,random,sound,music,resume");
    EXPECT_EQ(Neustart::AusArgument(n.AlsArgument().toStdString()), n);
    EXPECT_EQ(Neustart::AusArgument("--restart=layout:2,task:1"), (Neustart{2, 0, 0, 1, false, false, false}));
    for (const char* falsch : {"--restart=", "--restart=layout:5,task:1", "--restart=layout:1,task:0", "--restart=task:3",
                               "--restart=layout:1", "--restart=layout:1,task:1,loud", "--restart=layout:x,task:1",
                               "--restart=layout:1,task:1,layout:2", "--restartlayout:1,task:1", "--language"})
        EXPECT_FALSE(Neustart::AusArgument(falsch).has_value()) << falsch;
}

using AnsichtFenster = test::Hauptfenstertest;

// The offscreen screen has 800 x 600 pixels: only today's size fits.
TEST_F(AnsichtFenster, OptionenOffersThreeViewsAndGreysThoseThatDoNotFit) {
    QMenu* menue = fenster->findChild<QMenu*>("Ansicht");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), "&Ansicht");
    EXPECT_TRUE(fenster->findChild<QMenu*>("Optionen1")->actions().contains(menue->menuAction()));
    const QStringList texte{"&100 %", "1&50 %", "&200 %"};
    ASSERT_EQ(menue->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QAction* a = menue->actions()[i];
        EXPECT_EQ(a->text(), texte[i]);
        EXPECT_EQ(a->objectName(), QString("Ansicht%1").arg(Ansichten[std::size_t(i)]));
        EXPECT_EQ(a->isChecked(), i == 0);
        EXPECT_EQ(a->isEnabled(), i == 0) << a->text().toStdString();
    }
    // A greyed size cannot be chosen: nothing is asked, nothing stored.
    test::Modalfaenger faenger;
    menue->actions()[2]->trigger();
    EXPECT_TRUE(faenger.Gesehen().empty());
    EXPECT_FALSE(QSettings().contains(AnsichtSchluessel));
    EXPECT_TRUE(menue->actions()[0]->isChecked());
}

}  // namespace
}  // namespace pernola

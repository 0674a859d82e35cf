// The About box, its component and the help window.

#include "hersteller.h"
#include "hilfe.h"
#include "infobox.h"
#include "infoboxdlg.h"

#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

using namespace pernola;

namespace {

// Receives the addresses that would go to the browser or the mail program.
class Adressfaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> geoeffnet;
public slots:
    // QDesktopServices::setUrlHandler calls this by name, so it must stay a slot named oeffne.
    void oeffne(const QUrl& url) { geoeffnet << url; }
};

// Waits for the modal box that the caller is about to open and hands it to
// `handlung` once. A box that is still open a few seconds later is closed by
// force and marked so, so that the test goes on and fails.
class Modalwaechter : public QObject {
public:
    // Execute blocks in the box's own event loop, so the test can act only from this timer, which
    // looks every 10 ms for the active modal widget.
    explicit Modalwaechter(std::function<void(TInfoBox*)> handlung) : handlung_(std::move(handlung)) {
        uhr_.start();
        connect(&takt_, &QTimer::timeout, this, [this] { Schaue(); });
        takt_.start(10);
    }
    // Set once the box has been handed over; a test that never sees it fails on this.
    bool gesehen = false;
    // Set only when the 3000 ms ran out and the box had to be rejected.
    bool erzwungen = false;

private:
    // First phase: wait for a TInfoBox to be the active modal widget and hand it over once. Second
    // phase: stop once it is gone, or reject it after 3000 ms.
    void Schaue() {
        auto* box = qobject_cast<TInfoBox*>(QApplication::activeModalWidget());
        if (!gesehen) {
            if (box == nullptr) return;
            gesehen = true;
            handlung_(box);
            // Restarted so the 3000 ms count from the handling, not from the start.
            uhr_.restart();
            return;
        }
        if (box == nullptr) {
            takt_.stop();
        } else if (uhr_.elapsed() > 3000) {
            takt_.stop();
            erzwungen = true;
            box->reject();
        }
    }
    std::function<void(TInfoBox*)> handlung_;
    QTimer takt_;
    QElapsedTimer uhr_;
};

// Everything read while the box is open, since the box is destroyed once it closes and the checks
// run after Execute returns.
struct Gesehen {
    QString titel, name, version;
    QPoint ecke;
    QSize symbol;
    bool symbolDa = false;
    bool modal = false;
};

}  // namespace

class InfoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void ExecuteZeigtFrischeBox();
    void BoxSchliesst_data();
    void BoxSchliesst();
    void Steuerelemente_data();
    void Steuerelemente();
    void LinkOeffnetZiel_data();
    void LinkOeffnetZiel();
    void InfoBoxEckeRechnet_data();
    void InfoBoxEckeRechnet();

    void HilfeZeigtDatei();
    void HilfeMeldetFehlendeDatei();
    void HilfedokumentVerweise_data();
    void HilfedokumentVerweise();
    void HilfeSpringtZuAnker();
    void HilfeZurueckNachZweitemAufruf();
    void HilfeLeereDateiFehlt();
    void HilfePlatzRechnet_data();
    void HilfePlatzRechnet();
    void HilfeNebenDemHauptfenster();
    void HilfeBleibtBeiModalemDialogBedienbar();
    void HilfeSchliesstMitEscape();

private:
    void WechsleInTempOrdner(QTemporaryDir& ordner);
};

// A red application icon, so the box has an icon to show and symbolDa can be checked.
void InfoTest::initTestCase() {
    QPixmap bild(64, 64);
    bild.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(bild));
}

void InfoTest::ExecuteZeigtFrischeBox() {
    TInfoBoxDlg dlg;
    dlg.setProgramName("Pernola");
    dlg.setVersion("1.0.0.0");

    // Two different corners through one TInfoBoxDlg prove that each Execute builds a new box at
    // the corner last set.
    for (const QPoint ecke : {QPoint(172, 102), QPoint(300, 250)}) {
        dlg.setLeft(static_cast<quint16>(ecke.x()));
        dlg.setTop(static_cast<quint16>(ecke.y()));
        Gesehen g;
        QPointer<TInfoBox> offen;
        bool frisch = false;
        Modalwaechter w([&](TInfoBox* box) {
            offen = box;
            frisch = !box->property("schonGezeigt").isValid();
            g.titel = box->windowTitle();
            g.name = box->ProgramName->text();
            g.version = box->Version->text();
            g.ecke = box->frameGeometry().topLeft();
            g.symbolDa = !box->ProgramIcon->pixmap().isNull();
            g.symbol = box->ProgramIcon->size();
            g.modal = box->isModal();
            // A box shown a second time would still carry this property, so `frisch` would be
            // false.
            box->setProperty("schonGezeigt", true);  // a box used again would still carry this
            box->OKButton->click();
        });
        dlg.Execute();

        QVERIFY(w.gesehen);
        QVERIFY(!w.erzwungen);
        QVERIFY(frisch);
        QCOMPARE(g.titel, QString("Pernola - Info über ..."));
        QCOMPARE(g.name, QString("Pernola"));
        QCOMPARE(g.version, QString("Version : 1.0.0.0"));
        QCOMPARE(g.ecke, ecke);
        QVERIFY(g.symbolDa);
        QCOMPARE(g.symbol, QSize(32, 32));
        QVERIFY(g.modal);
        QVERIFY(offen.isNull());  // destroyed once closed
    }
}

void InfoTest::BoxSchliesst_data() {
    QTest::addColumn<int>("art");
    // The number in each row picks one of the three branches of the switch below.
    QTest::newRow("OK-Knopf") << 0;
    QTest::newRow("Eingabetaste") << 1;
    QTest::newRow("Schließfeld") << 2;
}

void InfoTest::BoxSchliesst() {
    QFETCH(int, art);
    TInfoBoxDlg dlg;
    dlg.setProgramName("Pernola");
    QPointer<TInfoBox> offen;
    Modalwaechter w([&](TInfoBox* box) {
        offen = box;
        switch (art) {
            case 0: QTest::mouseClick(box->OKButton, Qt::LeftButton); break;
            case 1: QTest::keyClick(box, Qt::Key_Return); break;
            // close() stands for the title bar's close button.
            default: box->close(); break;
        }
    });
    dlg.Execute();
    QVERIFY(w.gesehen);
    QVERIFY(!w.erzwungen);
    QVERIFY(offen.isNull());
}

void InfoTest::Steuerelemente_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("eltern");
    QTest::addColumn<QRect>("feld");  // width 0: as large as its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vorspann");  // the caption left of a link label
    // Text and caption default to empty; an empty text skips the text check and an empty caption
    // means the label's x must match exactly.
    const auto zeile = [](const char* n, const char* e, QRect r, QString t = {}, QString v = {}) {
        QTest::newRow(n) << QString(n) << QString(e) << r << t << v;
    };
    zeile("MainPanel", "InfoBox", {9, 5, 260, 215});
    zeile("ProgramIcon", "MainPanel", {20, 10, 32, 32});
    zeile("ProgramName", "MainPanel", {70, 8, 170, 16});
    zeile("Version", "MainPanel", {70, 30, 170, 13});
    zeile("Bevel2", "MainPanel", {13, 70, 234, 5});
    zeile("Copyright", "MainPanel", {15, 77, 200, 13}, hersteller::Hinweis);
    zeile("Strasse", "MainPanel", {70, 92, 170, 13}, hersteller::Strasse);
    zeile("Ort", "MainPanel", {70, 107, 170, 13}, hersteller::Ort);
    zeile("Telefon", "MainPanel", {70, 122, 170, 13}, hersteller::Telefon);
    zeile("EMail", "MainPanel", {70, 145, 0, 0}, "EMail :");
    zeile("EMailAdresse", "MainPanel", {107, 145, 0, 0}, hersteller::EMailAdresse, "EMail");
    zeile("Hompage", "MainPanel", {70, 160, 0, 0}, "Homepage :");
    zeile("Homepageadresse", "MainPanel", {130, 160, 0, 0}, hersteller::Homepageadresse, "Hompage");
    zeile("Bevel1", "MainPanel", {13, 182, 234, 5});
    zeile("OKButton", "InfoBox", {94, 230, 80, 25}, "OK");
}

void InfoTest::Steuerelemente() {
    QFETCH(QString, name);
    QFETCH(QString, eltern);
    QFETCH(QRect, feld);
    QFETCH(QString, text);
    QFETCH(QString, vorspann);
    TInfoBox box;
    QCOMPARE(box.objectName(), QString("InfoBox"));
    // The box keeps a fixed size of 277 x 263 pixels whatever control is checked.
    QCOMPARE(box.size(), QSize(277, 263));
    auto* w = box.findChild<QWidget*>(name);
    QVERIFY(w != nullptr);
    QCOMPARE(w->parentWidget()->objectName(), eltern);
    if (feld.width() > 0) {
        QCOMPARE(w->geometry(), feld);
    } else {
        auto* l = qobject_cast<QLabel*>(w);
        QVERIFY(l != nullptr);
        // Rows of width 0 are labels that must be at least as wide as their text in the font
        // actually used.
        QVERIFY(w->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        QCOMPARE(w->y(), feld.y());
        if (vorspann.isEmpty()) {
            QCOMPARE(w->x(), feld.x());
        } else {
            // A wider font than the layout's may push a link label to the
            // right, never over its caption or out of the panel.
            QVERIFY(w->x() >= feld.x());
            QVERIFY(w->x() > box.findChild<QWidget*>(vorspann)->geometry().right());
            // The right edge stays more than two pixels inside MainPanel.
            QVERIFY(w->geometry().right() < box.MainPanel->width() - 2);
        }
    }
    if (!text.isEmpty()) {
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), text);
        if (auto* k = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(k->text(), text);
            // The OK button is the default button, which is what lets Return close the box.
            QVERIFY(k->isDefault());
        }
    }
}

void InfoTest::LinkOeffnetZiel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QUrl>("ziel");
    QTest::newRow("Homepage") << "Homepageadresse" << QUrl(hersteller::Webadresse);
    QTest::newRow("E-Mail") << "EMailAdresse" << QUrl(QString("mailto:") + hersteller::EMailAdresse);
}

void InfoTest::LinkOeffnetZiel() {
    QFETCH(QString, label);
    QFETCH(QUrl, ziel);
    Adressfaenger faenger;
    // Hands the http and mailto addresses to the catcher, so nothing is opened outside the test
    // and the addresses can be compared.
    QDesktopServices::setUrlHandler("http", &faenger, "oeffne");
    QDesktopServices::setUrlHandler("mailto", &faenger, "oeffne");

    TInfoBoxDlg dlg;
    dlg.setProgramName("Pernola");
    bool nachKlickOffen = false;
    bool handzeiger = false;
    Modalwaechter w([&](TInfoBox* box) {
        auto* l = box->findChild<QLabel*>(label);
        if (l != nullptr) {
            handzeiger = l->cursor().shape() == Qt::PointingHandCursor;
            QTest::mouseClick(l, Qt::LeftButton);
        }
        // A link click must leave the box open and still the active modal widget.
        nachKlickOffen = box->isVisible() && QApplication::activeModalWidget() == box;
        box->OKButton->click();
    });
    dlg.Execute();
    // Unset before the checks, since a failing QVERIFY returns at once and would leave the
    // handlers pointing at the destroyed catcher.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("mailto");

    QVERIFY(w.gesehen);
    QVERIFY(!w.erzwungen);
    QVERIFY(handzeiger);
    QVERIFY(nachKlickOffen);
    QCOMPARE(faenger.geoeffnet, QList<QUrl>{ziel});
}

void InfoTest::InfoBoxEckeRechnet_data() {
    QTest::addColumn<QRect>("rahmen");
    QTest::addColumn<QPoint>("ecke");
    // The x is 100 + (630 − 285) / 2 = 272, with 285 the box width used in the row below.
    QTest::newRow("Hauptfenster 630 x 550") << QRect(100, 50, 630, 550) << QPoint(272, 152);
    QTest::newRow("ungerade Reste") << QRect(0, 0, 631, 552) << QPoint(173, 103);
    // (200 - 285) / 2 is -42, truncated toward zero, not -43.
    QTest::newRow("schmaler als die Box") << QRect(100, 100, 200, 260) << QPoint(58, 58);
    // Corners that would fall outside are clamped to 0 and 65535, the range setLeft and setTop
    // take as quint16.
    QTest::newRow("links oben außerhalb") << QRect(-400, -300, 630, 550) << QPoint(0, 0);
    QTest::newRow("weit rechts unten") << QRect(70000, 70000, 630, 550) << QPoint(65535, 65535);
}

void InfoTest::InfoBoxEckeRechnet() {
    QFETCH(QRect, rahmen);
    QFETCH(QPoint, ecke);
    QCOMPARE(InfoBoxEcke(rahmen), ecke);
}

void InfoTest::WechsleInTempOrdner(QTemporaryDir& ordner) {
    QVERIFY(ordner.isValid());
    QVERIFY(QDir::setCurrent(ordner.path()));
}

// The help window is shown without being modal, and a second call shows the file's new contents in
// the same window.
void InfoTest::HilfeZeigtDatei() {
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner;
    WechsleInTempOrdner(ordner);
    {
        QFile f("Pernola.hlp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The literal is split after the hex escape, because a hex escape would otherwise take the
        // following "b" as a further digit.
        f.write("<html><head><title>Probehilfe</title></head><body><h1>Inhalt</h1>"
                "<p>Springen \xc3\xbc" "ber einen Stein</p></body></html>");
    }
    Hilfefenster* fenster = ZeigeHilfeInhalt("Pernola.hlp", nullptr);
    QVERIFY(fenster != nullptr);
    QVERIFY(fenster->isVisible());
    QVERIFY(!fenster->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(fenster->Text->toPlainText().contains(QString("Springen über einen Stein")));
    // The window title is taken from the HTML title element.
    QCOMPARE(fenster->windowTitle(), QString("Probehilfe"));

    // A second help command reuses the window and reads the file again.
    {
        QFile f("Pernola.hlp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>Zweite Fassung</p></body></html>");
    }
    // The same window pointer comes back, so the window is reused and not opened a second time.
    QCOMPARE(ZeigeHilfeInhalt("Pernola.hlp", nullptr), fenster);
    QCOMPARE(fenster->Text->toPlainText().trimmed(), QString("Zweite Fassung"));
    QDir::setCurrent(vorher);
}

void InfoTest::HilfeMeldetFehlendeDatei() {
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner;
    WechsleInTempOrdner(ordner);
    Hilfefenster* fenster = ZeigeHilfeInhalt("Pernola.hlp", nullptr);
    QVERIFY(fenster->isVisible());
    // A missing file still opens the window, with this message in place of the help text.
    QCOMPARE(fenster->Text->toPlainText(), QString("Die Hilfedatei „Pernola.hlp“ wurde nicht gefunden."));

    // Once the file is there, the next help command shows it.
    {
        QFile f("Pernola.hlp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>Jetzt da</p></body></html>");
    }
    ZeigeHilfeInhalt("Pernola.hlp", nullptr);
    QCOMPARE(fenster->Text->toPlainText().trimmed(), QString("Jetzt da"));
    QDir::setCurrent(vorher);
}

void InfoTest::HilfedokumentVerweise_data() {
    QTest::addColumn<QString>("dokument");
    QTest::addColumn<QString>("titel");
    // Both help documents that ship with the game are checked, each with its own window title.
    QTest::newRow("Deutsch") << PERNOLA_HILFEDOKUMENT << "Pernola - Hilfe";
    QTest::newRow("Englisch") << PERNOLA_HILFEDOKUMENT_EN << "Pernola - Help";
}

// Every link inside our help documents leads to a place in it, and every
// section is reached from the contents.
void InfoTest::HilfedokumentVerweise() {
    QFETCH(QString, dokument);
    QFETCH(QString, titel);
    Hilfefenster* fenster = ZeigeHilfeInhalt(dokument, nullptr);
    QTextDocument* dok = fenster->Text->document();
    QVERIFY(!fenster->Text->toPlainText().contains("nicht gefunden"));

    QSet<QString> anker;
    QSet<QString> verweise;
    // Walks every fragment of every block, collecting the anchor names and the targets of links
    // that start with '#'.
    for (QTextBlock b = dok->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QString& n : f.anchorNames()) anker << n;
            const QString href = f.anchorHref();
            if (href.startsWith('#')) verweise << href.mid(1);
        }
    }
    // At least two anchors, so an empty or broken document cannot pass the two loops without
    // anything to check.
    QVERIFY(anker.size() >= 2);
    for (const QString& v : verweise) QVERIFY2(anker.contains(v), qPrintable("kein Ziel für #" + v));
    // Every anchor must be a link's target; otherwise a section would not be reachable from the
    // contents.
    for (const QString& a : anker) QVERIFY2(verweise.contains(a), qPrintable("nicht verlinkt: " + a));
    QCOMPARE(fenster->windowTitle(), titel);
}

// A click on a link of the contents moves the view to its section, and
// "Zurück" returns to the contents.
void InfoTest::HilfeSpringtZuAnker() {
    Hilfefenster* fenster = ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
    // A small window, so the section lies below the view and following the link has to scroll.
    fenster->resize(500, 300);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QTextBrowser* text = fenster->Text;
    QCOMPARE(text->verticalScrollBar()->value(), 0);

    const QTextCursor fund = text->document()->find("Die Bestenliste");
    QVERIFY(!fund.isNull());
    QVERIFY(fund.charFormat().isAnchor());
    QTextCursor mitte = fund;
    // The middle of the link text, so the click lands on the link whatever the font.
    mitte.setPosition((fund.selectionStart() + fund.selectionEnd()) / 2);
    const QPoint punkt = text->cursorRect(mitte).center();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, punkt);
    // QTRY waits, since the scroll can happen after the click's events have been processed.
    QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
    QCOMPARE(text->source().fragment(), QString("bestenliste"));
    const int abschnitt = text->verticalScrollBar()->value();

    auto* zurueck = fenster->findChild<QPushButton*>("Zurueck");
    QVERIFY(zurueck != nullptr && zurueck->isEnabled());
    zurueck->click();
    QVERIFY(text->source().fragment().isEmpty());
    // Going back scrolls up again, above the section's position.
    QVERIFY(text->verticalScrollBar()->value() < abschnitt);
    // The link clicked lies in view again.
    QVERIFY(text->viewport()->rect().contains(text->cursorRect(mitte).center()));
}

// A second help command starts afresh: "Zurück" leads nowhere, not to the
// same page again.
void InfoTest::HilfeZurueckNachZweitemAufruf() {
    Hilfefenster* fenster = ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
    QTextBrowser* text = fenster->Text;
    auto* zurueck = fenster->findChild<QPushButton*>("Zurueck");
    QVERIFY(zurueck != nullptr);
    // A fresh window has no history, so Zurück starts disabled.
    QVERIFY(!zurueck->isEnabled());
    QUrl abschnitt = text->source();
    abschnitt.setFragment("bestenliste");
    // Following an anchor in the same document is enough to enable Zurück.
    text->setSource(abschnitt);
    QVERIFY(zurueck->isEnabled());

    ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
    QVERIFY(!zurueck->isEnabled());
    // The second help command clears the history, not only the button.
    QVERIFY(!text->isBackwardAvailable());
    QVERIFY(text->source().fragment().isEmpty());
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    // A link followed now can be gone back from, once.
    text->setSource(abschnitt);
    QVERIFY(zurueck->isEnabled());
    zurueck->click();
    QVERIFY(text->source().fragment().isEmpty());
    // After one step back there is nothing left to go back to.
    QVERIFY(!zurueck->isEnabled());
}

void InfoTest::HilfeLeereDateiFehlt() {
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner;
    WechsleInTempOrdner(ordner);
    {
        QFile f("Pernola.hlp");
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // An empty help file is reported exactly as a missing one.
    Hilfefenster* fenster = ZeigeHilfeInhalt("Pernola.hlp", nullptr);
    QCOMPARE(fenster->Text->toPlainText(), QString("Die Hilfedatei „Pernola.hlp“ wurde nicht gefunden."));
    QDir::setCurrent(vorher);
}

void InfoTest::HilfePlatzRechnet_data() {
    QTest::addColumn<QRect>("haupt");
    QTest::addColumn<QRect>("schirm");
    QTest::addColumn<QRect>("platz");
    // The main window of 630 x 550 at the centre of each screen.
    QTest::newRow("1920 x 1080: rechts daneben") << QRect(645, 265, 630, 550) << QRect(0, 0, 1920, 1080)
                                                 << QRect(1275, 265, 602, 665);
    QTest::newRow("1024 x 768: darüber am rechten Rand") << QRect(197, 109, 630, 550) << QRect(0, 0, 1024, 768)
                                                         << QRect(422, 103, 602, 665);
    // Only 600 pixels of screen height, so the height is cut to 600 and x is 800 − 602 = 198 at
    // the right edge.
    QTest::newRow("800 x 600: so hoch wie der Schirm") << QRect(85, 25, 630, 550) << QRect(0, 0, 800, 600)
                                                       << QRect(198, 0, 602, 600);
    // No room to the right of x 1880, so the help window goes left of the main window at 1250 −
    // 602 = 648.
    QTest::newRow("Hauptfenster rechts: links daneben") << QRect(1250, 100, 630, 550) << QRect(0, 0, 1920, 1080)
                                                        << QRect(648, 100, 602, 665);
    // The screen's usable area starts at y 30, so a main window at y 0 puts the help window at 30.
    QTest::newRow("Schirm mit Leiste oben") << QRect(100, 0, 630, 550) << QRect(0, 30, 1920, 1050)
                                            << QRect(730, 30, 602, 665);
}

void InfoTest::HilfePlatzRechnet() {
    QFETCH(QRect, haupt);
    QFETCH(QRect, schirm);
    QFETCH(QRect, platz);
    // A frame of 1 pixel and a title bar of 23.
    const QRect ergebnis = HilfePlatz(haupt, schirm, QMargins(1, 24, 1, 1));
    QCOMPARE(ergebnis, platz);
    QVERIFY(schirm.contains(ergebnis));
    // The result lies right of the main window, left of it, or overlapping it when there is room
    // on neither side.
    QVERIFY(ergebnis.left() >= haupt.right() + 1 || ergebnis.right() < haupt.left() || ergebnis.intersects(haupt));
}

void InfoTest::HilfeNebenDemHauptfenster() {
    // Created on the heap, so it can be deleted below to show that the help window, its child,
    // goes with it.
    auto* hauptfenster = new QWidget;
    QWidget& haupt = *hauptfenster;
    haupt.resize(622, 527);
    haupt.move(100, 20);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    QPointer<Hilfefenster> fenster = new Hilfefenster(&haupt);
    fenster->LadeInhalt(PERNOLA_HILFEDOKUMENT);
    fenster->Zeige();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.data()));
    const QRect schirm = haupt.screen()->availableGeometry();
    const QRect aussen = haupt.frameGeometry(), innen = haupt.geometry();
    // The real frame margins of this platform, so the expected place matches the window's actual
    // decorations.
    const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                        aussen.bottom() - innen.bottom());
    QCOMPARE(fenster->frameGeometry(), HilfePlatz(aussen, schirm, rand));
    QVERIFY(schirm.contains(fenster->frameGeometry()));
    // It goes with the main window.
    delete hauptfenster;
    QVERIFY(fenster.isNull());
}

// While a modal dialog holds the main window, the help window still takes
// clicks, through nested modal windows too; the main window takes none.
void InfoTest::HilfeBleibtBeiModalemDialogBedienbar() {
    QPushButton haupt("Hauptfenster");
    haupt.resize(300, 200);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    int hauptGeklickt = 0;
    connect(&haupt, &QPushButton::clicked, [&] { ++hauptGeklickt; });
    Hilfefenster* fenster = ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    auto* schliessen = fenster->findChild<QPushButton*>("Schliessen");
    QVERIFY(schliessen != nullptr);

    // Clicks as the window system delivers them, so that blocking applies.
    const auto klickeSchliessen = [&] {
        // Reopens the help window if the previous check closed it.
        if (!fenster->isVisible()) ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
        if (!QTest::qWaitForWindowExposed(fenster)) return false;
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
                          schliessen->mapTo(fenster, schliessen->rect().center()));
        return !fenster->isVisible();
    };
    const auto klickeHaupt = [&] {
        QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {}, haupt.rect().center());
    };

    QDialog dialog(&haupt);
    dialog.setModal(true);
    QDialog innen(&dialog);
    innen.setModal(true);
    bool imDialog = false, imInneren = false, danach = false;
    // The single shots run inside the dialogs' exec loops, so each check happens while its dialog
    // is modal, the inner one nested in the outer.
    QTimer::singleShot(0, &dialog, [&] {
        imDialog = klickeSchliessen();
        klickeHaupt();
        QTimer::singleShot(0, &innen, [&] {
            imInneren = klickeSchliessen();
            klickeHaupt();
            innen.accept();
        });
        innen.exec();
        danach = klickeSchliessen();
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(imDialog);
    QVERIFY(imInneren);
    QVERIFY(danach);
    QCOMPARE(hauptGeklickt, 0);
    // With no modal window left it belongs to none.
    ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
    // With no modal window open the help window has no transient parent, so the main window takes
    // clicks again.
    QVERIFY(fenster->windowHandle()->transientParent() == nullptr);
    klickeHaupt();
    QCOMPARE(hauptGeklickt, 1);
    fenster->close();
}

// Escape closes the help window wherever its keyboard is, as it closes the
// game's boxes; with a modifier it does nothing.
void InfoTest::HilfeSchliesstMitEscape() {
    Hilfefenster* fenster = ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // Both the text and the contents widget are tried as the place with the keyboard focus.
    for (QWidget* ziel : {static_cast<QWidget*>(fenster->Text), fenster->findChild<QWidget*>("Inhalt")}) {
        QVERIFY(ziel != nullptr);
        // Shown again because the previous pass closed it with Escape.
        ZeigeHilfeInhalt(PERNOLA_HILFEDOKUMENT, nullptr);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        ziel->setFocus();
        // Escape with Shift must leave the window open; only a plain Escape closes it.
        QTest::keyClick(ziel, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(fenster->isVisible());
        QTest::keyClick(ziel, Qt::Key_Escape);
        QVERIFY2(!fenster->isVisible(), qPrintable(ziel->objectName()));
    }
}

QTEST_MAIN(InfoTest)
#include "info_test.moc"

#include "main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include "ansage.h"
#include "cursor.h"
#include "cursorbild.h"
#include "hersteller.h"
#include "klang.h"
#include "layouts.h"
#include "leiste.h"
#include "meldung.h"
#include "modusleiste.h"
#include "spielform.h"
#include "trefferfeld.h"
#include "zugang.h"

namespace pernola {

namespace {

constexpr int ClientBreite = 622;
constexpr int ClientHoehe = 504;

// The player's choice of Optionen / Tipps vorausberechnen, kept across runs.
constexpr char TippsVorausSchluessel[] = "Tipp/Vorausberechnen";

}  // namespace

// Lets the rules drive the window's timer.
class TMainform::UhrAdapter final : public Uhrsteuerung {
public:
    explicit UhrAdapter(platform::Timer& uhr) : uhr_(uhr) {}
    bool Enabled() const override { return uhr_.Enabled(); }
    void SetEnabled(bool an) override { uhr_.SetEnabled(an); }

private:
    platform::Timer& uhr_;
};

Startumgebung Startumgebung::VomSystem() {
    Startumgebung u;
    u.bildschirm = platform::BildschirmDaten();
    u.arbeitsverzeichnis = QDir::currentPath();
    u.ablage = platform::WaehleAblage(u.arbeitsverzeichnis, Klangdateien() << Hilfedatei << EnglischeHilfedatei, platform::Installordner(),
                                      platform::Benutzerordner());
    u.cdStart = platform::AufCdRom(u.ablage.Tragbar() ? u.arbeitsverzeichnis
                                                      : platform::BestehenderOrdner(u.ablage.bestenordner));
    u.waveGeraete = WaveGeraete();
    u.saat = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return u;
}

TMainform::TMainform(const Startumgebung& umgebung, QWidget* parent)
    : QMainWindow(parent),
      umgebung_(umgebung),
      ansicht_(Bildmassstab()),
      uhrAdapter_(std::make_unique<UhrAdapter>(Uhr)) {
    setObjectName("Mainform");
    BaueFenster();
    BaueMenue();
    FormCreate();
}

TMainform::~TMainform() {
    // QWidget's destructor closes the window after this class is gone, and
    // the board and the mode bar lose the keyboard then: they must not call
    // back into it.
    Spielfeld->beiFokus = nullptr;
    PAuswahl->beiFokus = nullptr;
}

void TMainform::Verbinde(TAuswahl* auswahl, Fensterdienste* dienste) {
    auswahl_ = auswahl;
    dienste_ = dienste;
}

void TMainform::BaueFenster() {
    setWindowTitle("Pernola");
    // Title bar with minimise and close; the window cannot be maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Formschrift(11));

    auto* client = new QWidget(this);
    client->setObjectName("Client");
    client->setFixedSize(ClientBreite, ClientHoehe);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Grau);
    client->setPalette(pal);
    setCentralWidget(client);
    // The client area stays 622 x 504 whatever the frame is dragged to.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    SpielfeldPanel = new Panel(client, "SpielfeldPanel", {6, 7, 610, 460}, Silber);
    Spielfeld = new Malflaeche(SpielfeldPanel, "Spielfeld", {5, 5, 600, 450});
    Spielfeld->beimMalen = [this](QPainter& p) {
        // The pictures of the screen's size: moved to a screen of another
        // pixel ratio, the board loads the other set.
        const qreal verhaeltnis = Spielfeld->devicePixelRatioF();
        ansicht_.WechsleMassstab(Bildmassstab(verhaeltnis));
        ansicht_.Komponiere(spiel_.Spielform, spiel_.Brett);
        if (verhaeltnis != ansicht_.Massstab()) p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(0, 0, ansicht_.Kopie);
        // Over the composed board, never into it.
        if (CursorSichtbar()) MaleCursor(p);
        if (Tippziel() != 0) MaleTipp(p);
    };
    Spielfeld->beimDruck = [this](Qt::MouseButton b, int x, int y) { SpielfeldMouseDown(b, x, y); };
    Spielfeld->beiBewegung = [this](int x, int y) { SpielfeldMouseMove(x, y); };
    Spielfeld->beiTaste = [this](const QKeyEvent& e) { return SpielfeldKeyDown(e); };
    Spielfeld->beiFokus = [this](bool hat, Qt::FocusReason grund) { SpielfeldFokus(hat, grund); };

    Status = new Panel(client, "Status", {6, 465, 141, 24}, Silber);
    VSteine = Beschriftung(Status, "VSteine", tr("Verbleibende Steine :"), {6, 5}, Formschrift(11));
    AnzSteine = Beschriftung(Status, "AnzSteine", "33", {112, 4}, Formschrift(13, true), Qt::blue);

    PAuswahl = new Tastenpanel(client, "PAuswahl", {144, 465, 334, 34}, Qt::black);
    for (int L : {2, 3, 4, 1}) {
        Auswahl[L] = new Bildfeld(PAuswahl, QString("Auswahl%1").arg(L), {5, 5, LeistenBreite, LeistenHoehe});
        Auswahl[L]->SetBild(ZeichneLeiste(L, Bildmassstab()));
        Auswahl[L]->SetMausdruck([this, L](Qt::MouseButton b, int x, int y) {
            LeistenDruck(b, Auswahl[L]->pos() + QPoint(x, y), Auswahl[L]);
        });
    }
    ShapeAuswahl = new Rahmenform(PAuswahl, "ShapeAuswahl", {RahmenLinksFrei, 4, 25, 26}, Qt::yellow, 1);
    ShapeAuswahl->SetMausdruck([this](Qt::MouseButton b, int x, int y) {
        LeistenDruck(b, ShapeAuswahl->pos() + QPoint(x, y), ShapeAuswahl);
    });
    Marken = new Leistenmarken(PAuswahl);
    PAuswahl->beiTaste = [this](const QKeyEvent& e) { return AuswahlKeyDown(e); };
    PAuswahl->beiFokus = [this](bool hat, Qt::FocusReason) {
        if (!hat) LeistenrahmenZurueck();
    };

    Panel1 = new Panel(client, "Panel1", {476, 465, 140, 24}, Silber);
    LabelZeit = Beschriftung(Panel1, "LabelZeit", tr("Zeit :              Sekunden"), {13, 5}, Formschrift(11));
    Sekunden = Beschriftung(Panel1, "Sekunden", "0", {44, 4}, Formschrift(13, true), Qt::red);
    Sekunden->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Sekunden->setFixedSize(29, 16);
    Sekunden->raise();

    Uhr.setObjectName("Uhr");
    Uhr.SetInterval(1000);
    Uhr.SetEnabled(false);
    connect(&Uhr, &platform::Timer::OnTimer, this, &TMainform::UhrTimer);

    BaueTastatur();
}

void TMainform::BaueMenue() {
    QMenuBar* leiste = menuBar();
    leiste->setObjectName("MainMenu");
    auto eintrag = [this](QWidget* menue, const QString& name, const QString& text, void (TMainform::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        menue->addAction(a);
        return a;
    };

    QMenu* spielMenue = leiste->addMenu(tr("&Spiel"));
    spielMenue->setObjectName("Spiel");
    NeuesSpiel = eintrag(spielMenue, "NeuesSpiel", tr("&Neues Spiel"), &TMainform::NeuesSpielClick);
    Fortsetzen = eintrag(spielMenue, "Fortsetzen", tr("Letztes Spiel &fortsetzen"), &TMainform::FortsetzenClick);
    Fortsetzen->setEnabled(false);
    spielMenue->addSeparator();
    Zuruecknehmen = eintrag(spielMenue, "Zuruecknehmen", tr("&Zurücknehmen"), &TMainform::ZurueckButtonClick);
    Wiederholen = eintrag(spielMenue, "Wiederholen", tr("&Wiederholen"), &TMainform::WiederholenClick);
    Tipp1 = eintrag(spielMenue, "Tipp1", tr("&Tipp"), &TMainform::TippClick);
    spielMenue->addSeparator();
    Bestenliste = eintrag(spielMenue, "Bestenliste", tr("Besten&liste"), &TMainform::BestenlisteClick);
    Statistik = eintrag(spielMenue, "Statistik", tr("&Statistik"), &TMainform::StatistikClick);
    spielMenue->addSeparator()->setObjectName("N1");
    Beenden = eintrag(spielMenue, "Beenden", tr("&Beenden"), &TMainform::BeendenClick);

    QMenu* optionen = leiste->addMenu(tr("&Optionen"));
    optionen->setObjectName("Optionen1");
    SelectSpielform = eintrag(optionen, "SelectSpielform", tr("Spiel&feldlayout wählen"), &TMainform::SelectSpielformClick);
    optionen->addSeparator()->setObjectName("N2");
    TonAn = eintrag(optionen, "TonAn", tr("&Ton an"), &TMainform::TonAnClick);
    SoundAn = eintrag(optionen, "SoundAn", tr("&Musik an"), &TMainform::SoundAnClick);
    for (QAction* schalter : {TonAn, SoundAn}) {
        schalter->setCheckable(true);
        schalter->setChecked(false);
    }
    // Works only once Tipp has been used; reading the setting writes nothing.
    optionen->addSeparator()->setObjectName("N3");
    TippsVoraus = eintrag(optionen, "TippsVoraus", tr("Tipps &vorausberechnen"), &TMainform::TippsVorausClick);
    TippsVoraus->setCheckable(true);
    TippsVoraus->setChecked(QSettings().value(TippsVorausSchluessel, true).toBool());
    // The view takes effect at the next start, which the choice brings about.
    optionen->addSeparator()->setObjectName("N4");
    Ansichtsmenue = optionen->addMenu(tr("&Ansicht"));
    Ansichtsmenue->setObjectName("Ansicht");
    auto* groessen = new QActionGroup(this);
    const QString texte[] = {tr("&100 %"), tr("1&50 %"), tr("&200 %")};
    for (std::size_t i = 0; i < Ansichten.size(); ++i) {
        const int prozent = Ansichten[i];
        QAction* a = Ansichtsmenue->addAction(texte[i]);
        a->setObjectName(QString("Ansicht%1").arg(prozent));
        a->setCheckable(true);
        a->setActionGroup(groessen);
        connect(a, &QAction::triggered, this, [this, prozent] { AnsichtClick(prozent); });
        Ansichtsgroessen[i] = a;
    }
    connect(Ansichtsmenue, &QMenu::aboutToShow, this, &TMainform::ZeigeAnsichten);
    ZeigeAnsichten();

    Info = eintrag(leiste, "Info", tr("&Info"), &TMainform::InfoClick);
    Hilfe1 = eintrag(leiste, "Hilfe1", tr("&Hilfe"), &TMainform::Hilfe1Click);

    // Keys of their own besides the access letters; the menus show the first.
    NeuesSpiel->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    Zuruecknehmen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)});
    Wiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Bestenliste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Hilfe1->setShortcut(QKeySequence(Qt::Key_F1));
    Tipp1->setShortcut(QKeySequence(Qt::Key_H));
}

void TMainform::FormCreate() {
    // 1. The display must be at least 600 pixels high with 16 bits per pixel.
    const platform::Bildschirm& schirm = umgebung_.bildschirm;
    // Measured at the screen's own scale: a larger view of the game makes
    // the screen no smaller.
    if (schirm.hoehe * AnsichtDesLaufs() / 100 < 600 || schirm.farbtiefe < 16) {
        const QString text =
            tr("Eine der folgenden Systemanforderungen ist nicht erfüllt.\r\r"
               "- Bildschirmauflösung mindestens 800x600 Pixel\r"
               "- Farbtiefe mindestens 16bit (Hi-Color)\r\r"
               "Bitte Einstellungen berichtigen und Programm neu starten.");
        // On a display of too few colours the box itself may be unreadable
        // (Qt paints it black on 8 bits), so the text goes to the standard
        // error as well.
        QString zeilen = text;
        zeilen.replace('\r', '\n');
        std::fprintf(stderr, "%s\n", zeilen.toLocal8Bit().constData());
        std::fflush(stderr);
        ZeigeMeldung(text, Meldungsart::Fehler, schirm.breite / 2, schirm.hoehe / 2);
        beendenAngefordert_ = true;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    // 2. The window flags already leave out maximising and resizing.
    // 3.-5. Start-up values.
    cdStart_ = umgebung_.cdStart;
    musikBasis_ = MusikBasisVon(umgebung_.ablage.Tragbar() ? umgebung_.arbeitsverzeichnis : umgebung_.ablage.spielordner);
    soundKarte_ = umgebung_.waveGeraete > 0;
    if (!soundKarte_) {
        TonAn->setEnabled(false);
        SoundAn->setEnabled(false);
    }
    // 6. One random generator for the run.
    zufall_ = std::make_unique<Zufallsgenerator>(umgebung_.saat);
    // 7. Game defaults.
    spiel_.Spielform = 1;
    spiel_.Zufallsstart = 0;
    spiel_.Aufgabenmodus = 0;
    spiel_.Aufgabe = 1;
    // 8. A free game on layout 1.
    NeuesSpielClick();
}

QPoint TMainform::Mittelpunktlage() const {
    const QScreen* schirm = screen();
    if (schirm == nullptr) return frameGeometry().topLeft();
    const QRect flaeche = schirm->availableGeometry();
    const QSize rahmen = frameGeometry().size();
    return {flaeche.left() + (flaeche.width() - rahmen.width()) / 2,
            flaeche.top() + (flaeche.height() - rahmen.height()) / 2};
}

void TMainform::ZentriereRahmen() {
    zentrieren_ = true;
    move(Mittelpunktlage());
}

bool TMainform::event(QEvent* e) {
    const bool ergebnis = QMainWindow::event(e);
    if (e->type() == QEvent::Show && !gezeigt_ && windowHandle() != nullptr) {
        gezeigt_ = true;
        // A window that centres itself waits for its frame: the window on
        // the screen, framed by the window manager if there is one, shows
        // itself by its first exposure. Any other counts as activated now.
        if (zentrieren_)
            windowHandle()->installEventFilter(this);
        else
            ErsteAktivierung();
    }
    // Without a window manager no activation event arrives; the exposure
    // counts as the first activation as well.
    if (e->type() == QEvent::WindowActivate) ErsteAktivierung();
    // No hint is worked out while the window is minimised.
    if (e->type() == QEvent::WindowStateChange && tippgeber_) tippgeber_->Ruhe(isMinimized());
    return ergebnis;
}

bool TMainform::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == windowHandle()) {
        if (e->type() == QEvent::Expose && windowHandle()->isExposed()) ErsteAktivierung();
        // The window manager reports the window at its new place. Only the
        // native window hears of it: the widget took the new place when the
        // move was asked for, so Qt passes the confirmed move on to it as no
        // move at all.
        if (e->type() == QEvent::Move && e->spontaneous() && umzug_ &&
            static_cast<QMoveEvent*>(e)->pos() == geometry().topLeft())
            Angekommen();
    }
    return QMainWindow::eventFilter(objekt, e);
}

void TMainform::ErsteAktivierung() {
    if (aktiviert_) return;
    aktiviert_ = true;
    // Now the frame is known: the outer frame, not the window alone, stands
    // at the centre. The layout dialog is placed from where the window
    // stands, so it waits until the window manager has moved it (or a short
    // while, should it never say so).
    if (zentrieren_ && frameGeometry().topLeft() != Mittelpunktlage()) {
        umzug_ = true;
        ZentriereRahmen();
        if (umzugsgeduld_ >= 0) QTimer::singleShot(umzugsgeduld_, this, &TMainform::Angekommen);
        return;
    }
    Angekommen();
}

void TMainform::Angekommen() {
    if (aktivierungGeplant_) return;
    aktivierungGeplant_ = true;
    umzug_ = false;
    if (windowHandle() != nullptr) windowHandle()->removeEventFilter(this);
    // After the showing itself, so the dialog opens over the visible window.
    QTimer::singleShot(0, this, &TMainform::FormActivate);
}

void TMainform::FormActivate() {
    if (beendenAngefordert_) return;
    setWindowTitle("Pernola");
    if (umgebung_.neustart) {
        SetzeNachNeustartFort(*umgebung_.neustart);
        return;
    }
    SelectSpielformClick();
}

void TMainform::SetzeNachNeustartFort(const Neustart& n) {
    spiel_.Spielform = n.Spielform;
    spiel_.Zufallsstart = n.Zufallsstart;
    spiel_.Aufgabenmodus = n.Aufgabenmodus;
    spiel_.Aufgabe = n.Aufgabe;
    if (auswahl_ != nullptr) auswahl_->SetzeRahmen(n.Spielform);
    ZeigeLeiste(n.Spielform);
    ShapeAuswahl->move(RahmenLinksUm(GewaehlterKnopf(spiel_)), ShapeAuswahl->y());
    NeuesSpielClick();
    if (n.fortsetzen && dienste_ != nullptr) dienste_->SetzeFort();
    if (soundKarte_) {
        TonAn->setChecked(n.ton);
        SoundAn->setChecked(n.musik);
        if (n.musik && dienste_ != nullptr) dienste_->MusikStart();
    }
}

void TMainform::ZeigeAnsichten() {
    const QScreen* schirm = screen();
    for (std::size_t i = 0; i < Ansichten.size(); ++i) {
        const int prozent = Ansichten[i];
        QAction* a = Ansichtsgroessen[i];
        a->setChecked(prozent == AnsichtDesLaufs());
        // The view in force stays choosable, whatever the screen.
        a->setEnabled(prozent == AnsichtDesLaufs() || schirm == nullptr ||
                      AnsichtPasst(geometry().size(), frameGeometry().size(), AnsichtDesLaufs(), prozent,
                                   schirm->availableGeometry().size()));
    }
}

void TMainform::AnsichtClick(int prozent) {
    // The check stays on the view in force until the restart.
    ZeigeAnsichten();
    if (prozent == AnsichtDesLaufs() || dienste_ == nullptr) return;
    const QRect rahmen = Aussenrahmen();
    if (!Rueckfrage(tr("Für die neue Ansicht startet Pernola neu und setzt das laufende Spiel danach gleich fort."),
                    tr("&Neu starten"), rahmen.left() + 170, rahmen.top() + 200))
        return;
    QSettings().setValue(AnsichtSchluessel, prozent);
    dienste_->StarteNeu();
}

void TMainform::UhrTimer() {
    ++spiel_.Sekunden;
    ZeigeSekunden();
}

void TMainform::ZeigeSekunden() { Sekunden->setText(QString::number(spiel_.Sekunden)); }

void TMainform::SpielfeldPaint() {
    if (Spielfeld->isVisible())
        Spielfeld->repaint();
    else
        ansicht_.Komponiere(spiel_.Spielform, spiel_.Brett);
}

void TMainform::ZeigeSteine(int anzahl) {
    AnzSteine->setText(QString::number(anzahl));
    AnzSteine->adjustSize();
    MeldeNamensaenderung(Spielfeld);
}

void TMainform::Effekt(const QString& datei) {
    if (dienste_ != nullptr) dienste_->Effekt(datei);
}

void TMainform::NeuesSpielClick() {
    VerwirfTipp();
    Spielfeld->setCursor(Qt::ArrowCursor);
    pernola::NeuesSpiel(spiel_, *uhrAdapter_, *zufall_);
    ZeigeSekunden();
    ZeigeSteine(spiel_.Reststeine);
    if (leistenknopf_ >= 0) LeistenrahmenZurueck();
    SetzeCursor(Mittelfeld(spiel_.Spielform));
    ZeigeWiederholen();
    SpielfeldPaint();
    if (dienste_ != nullptr) dienste_->NeuesSpielBegonnen();
}

void TMainform::UebernimmSpiel(const Spielstand& stand) {
    VerwirfTipp();
    Spielfeld->setCursor(Qt::ArrowCursor);
    Uhr.SetEnabled(false);
    spiel_ = stand;
    ZeigeLeiste(spiel_.Spielform);
    ShapeAuswahl->move(RahmenLinksUm(GewaehlterKnopf(spiel_)), ShapeAuswahl->y());
    ZeigeSekunden();
    ZeigeSteine(spiel_.Reststeine);
    SetzeCursor(spiel_.Gewaehlt != 0 ? spiel_.Gewaehlt : Mittelfeld(spiel_.Spielform));
    ZeigeWiederholen();
    SpielfeldPaint();
}

std::uint8_t TMainform::ErmittleFeld(int X, int Y) {
    if (spiel_.Spielform == 1 && InLinkRegion(X, Y)) platform::OeffneAdresse(hersteller::Webadresse);
    return ErmittleFeldRein(spiel_.Spielform, X, Y,
                            [this](int spalte, int zeile) { return ansicht_.Blau2NichtSchwarz(spalte, zeile); });
}

void TMainform::SpielfeldMouseDown(Qt::MouseButton button, int X, int Y) {
    ZeigeCursor(false);
    if (button != Qt::LeftButton) return;
    const std::uint8_t c = ErmittleFeld(X, Y);
    if (c != 0) cursorfeld_ = c;
    FeldAktion(c);
}

Sprungmeldung TMainform::Sprungton() {
    return [this](std::uint8_t L) { Effekt(ZugEffekt(L)); };
}

void TMainform::FeldAktion(std::uint8_t c, bool ansagen) {
    VerwirfTipp();
    const Klickfolge folge = FeldKlick(spiel_, *uhrAdapter_, c, Sprungton());
    ZeigeSteine(spiel_.Reststeine);
    ZeigeWiederholen();
    SpielfeldPaint();
    if (ansagen) Sage(Klickansage(spiel_, c, folge));
    if ((folge.art == Klickart::ErsteEntnahme || folge.art == Klickart::Sprung) && dienste_ != nullptr)
        dienste_->Gezogen();
    BeendeSpiel(folge.ende);
}

void TMainform::BeendeSpiel(Spielende ende) {
    if (ende != Spielende::Keins && dienste_ != nullptr) dienste_->SpielBeendet();
    const QRect rahmen = Aussenrahmen();
    switch (ende) {
        case Spielende::AufgabeGeloest:
            Effekt(EffektGeschafft);
            ZeigeMeldung(tr("Das war die richtige Lösung.\r\rWie wäre es jetzt mit einer anderen Aufgabe ?"),
                         Meldungsart::Information, rahmen.left() + 170, rahmen.top() + 200);
            break;
        case Spielende::AufgabeNichtGeloest:
            Effekt(EffektNichtGeschafft);
            ZeigeMeldung(tr("Das war der letzter Zug !\r\rDie Aufgabe wurde dieses mal nicht gelöst."),
                         Meldungsart::Information, rahmen.left() + 180, rahmen.top() + 200);
            break;
        case Spielende::FreiesSpiel:
            if (dienste_ != nullptr) dienste_->FreiesSpielAuswerten();
            break;
        case Spielende::Keins:
            break;
    }
}

void TMainform::SpielfeldMouseMove(int X, int Y) {
    if (spiel_.Spielform != 1) return;
    Spielfeld->setCursor(InLinkRegion(X, Y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TMainform::AuswahlMouseDown(Qt::MouseButton button, int X, int) {
    if (button != Qt::LeftButton) return;
    const Leistenregion region = LeistenregionBei(X);
    switch (region.knopf) {
        case Leistenknopf::Keiner:
            return;
        case Leistenknopf::Zurueck:
            ZurueckButtonClick();
            return;
        default:
            WaehleModus(spiel_, region);
            ShapeAuswahl->move(region.rahmenLinks, ShapeAuswahl->y());
            NeuesSpielClick();
    }
}

void TMainform::ShapeAuswahlMouseDown(Qt::MouseButton button, int, int) {
    if (button == Qt::LeftButton) NeuesSpielClick();
}

void TMainform::ZurueckButtonClick() {
    VerwirfTipp();
    const bool zurueckgenommen = Zurueck(spiel_, *uhrAdapter_);
    ZeigeSteine(spiel_.Reststeine);
    ZeigeWiederholen();
    SpielfeldPaint();
    Sage(Zuruecknahmeansage(spiel_, zurueckgenommen));
    if (zurueckgenommen && dienste_ != nullptr) dienste_->Gezogen();
}

void TMainform::WiederholenClick() {
    VerwirfTipp();
    const Klickfolge folge = Wiederhole(spiel_, *uhrAdapter_, Sprungton());
    if (folge.art == Klickart::Nichts) return;
    ZeigeSteine(spiel_.Reststeine);
    ZeigeWiederholen();
    SpielfeldPaint();
    Sage(Wiederholungsansage(spiel_, folge));
    if (dienste_ != nullptr) dienste_->Gezogen();
    BeendeSpiel(folge.ende);
}

void TMainform::ZeigeWiederholen() { Wiederholen->setEnabled(spiel_.Wiederholbar > 0); }

void TMainform::ZeigeLeiste(int spielform) {
    Auswahl[spielform]->raise();
    Marken->ZeigeLayout(spielform);
    leistenknopf_ = -1;
    ShapeAuswahl->move(RahmenLinksFrei, ShapeAuswahl->y());
    ShapeAuswahl->raise();
}

void TMainform::SelectSpielformClick() {
    VerwirfTipp();
    const bool musik = soundKarte_ && SoundAn->isChecked();
    if (musik && dienste_ != nullptr) dienste_->MusikStop();
    if (auswahl_ != nullptr) {
        const QRect rahmen = Aussenrahmen();
        auswahl_->move(rahmen.left() + 145, rahmen.top() + 100);
        Uhr.SetEnabled(false);
        auswahl_->exec();
    } else {
        Uhr.SetEnabled(false);
    }
    if (soundKarte_ && SoundAn->isChecked() && dienste_ != nullptr) dienste_->MusikStart();
    NeuesSpielClick();
}

void TMainform::BestenlisteClick() {
    if (dienste_ != nullptr) dienste_->ZeigeBestenliste();
}

void TMainform::StatistikClick() {
    if (dienste_ != nullptr) dienste_->ZeigeStatistik();
}

void TMainform::FortsetzenClick() {
    if (dienste_ != nullptr) dienste_->SetzeFort();
}

void TMainform::BeendenClick() { close(); }

void TMainform::TonAnClick() {
    // Nothing beyond the check mark, which the menu item toggles itself:
    // every effect reads it at the moment it is played.
}

void TMainform::SoundAnClick() {
    if (dienste_ == nullptr) return;
    if (soundKarte_ && SoundAn->isChecked())
        dienste_->MusikStart();
    else
        dienste_->MusikStop();
}

void TMainform::InfoClick() {
    if (dienste_ != nullptr) dienste_->ZeigeInfo();
}

void TMainform::Hilfe1Click() {
    if (dienste_ != nullptr) dienste_->ZeigeHilfe();
}

void TMainform::SetzeTippgrenzen(const Tippgrenzen& grenzen) {
    VerwirfTipp();
    tippgrenzen_ = grenzen;
    tippgeber_.reset();
}

void TMainform::TippClick() {
    // While a hint stands, the second press makes its move the normal way.
    if (tippLoch_ != 0 && spiel_.Gestartet == 0) {
        FeldAktion(tippLoch_);
        return;
    }
    if (tippZug_.Von != 0 && spiel_.Gewaehlt == tippZug_.Von) {
        FeldAktion(tippZug_.Nach);
        return;
    }
    if (tippLaeuft_) return;
    VerwirfTipp();
    tippLaeuft_ = true;
    const std::uint64_t kennung = ++tippKennung_;
    // The first hint of the run starts the worker; from then on it follows
    // the game, and thinks ahead when the player wants it to.
    if (!tippgeber_) {
        tippgeber_ = std::make_unique<Tippgeber>([this](const Tippantwort& a) { ZeigeTipp(a); }, tippgrenzen_);
        tippgeber_->Ruhe(isMinimized());
        tippgeber_->Vorausdenken(TippsVoraus->isChecked());
    }
    if (const std::optional<Tippantwort> antwort = tippgeber_->Frage(kennung, StellungVon(spiel_))) {
        ZeigeTipp(*antwort);
        return;
    }
    QTimer::singleShot(100, this, [this, kennung] {
        if (!tippLaeuft_ || tippKennung_ != kennung || warteCursor_) return;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        warteCursor_ = true;
    });
}

void TMainform::TippsVorausClick() {
    const bool an = TippsVoraus->isChecked();
    QSettings().setValue(TippsVorausSchluessel, an);
    if (tippgeber_) tippgeber_->Vorausdenken(an);
}

void TMainform::VerwirfTipp() {
    if (tippStellt_) return;
    ++tippKennung_;
    if (tippgeber_ && (tippLaeuft_ || tippWartet_)) tippgeber_->Abbrechen();
    tippLaeuft_ = tippWartet_ = false;
    if (warteCursor_) {
        QApplication::restoreOverrideCursor();
        warteCursor_ = false;
    }
    if (Tippziel() != 0) {
        tippZug_ = Zug{};
        tippLoch_ = 0;
        Spielfeld->update();
        MeldeTippring();
    }
    // Every change of the game passes here first; once it is done, the
    // worker learns the new position.
    if (tippgeber_ && !stellungUnterwegs_) {
        stellungUnterwegs_ = true;
        QTimer::singleShot(0, this, [this] {
            stellungUnterwegs_ = false;
            if (tippgeber_) tippgeber_->Stellung(StellungVon(spiel_));
        });
    }
}

void TMainform::ZeigeTipp(const Tippantwort& antwort) {
    if (antwort.kennung != tippKennung_ || !(tippLaeuft_ || tippWartet_)) return;
    if (tippMeldet_) {
        // The decided answer has overtaken the first one, whose message box
        // is still open: it follows once that answer is told in full.
        QTimer::singleShot(50, this, [this, antwort] { ZeigeTipp(antwort); });
        return;
    }
    const bool erste = tippLaeuft_;
    const bool warOffen = tippWartet_ && tippUrteil_ == Urteil::Offen;  // the player heard "not yet decided"
    // The player heard "no single peg" while the fewest pegs were still being counted.
    const bool zahlOffen = tippWartet_ && tippUrteil_ == Urteil::Unloesbar;
    tippUrteil_ = antwort.tipp.urteil;
    tippLaeuft_ = false;
    tippWartet_ = !antwort.endgueltig;
    if (warteCursor_) {
        QApplication::restoreOverrideCursor();
        warteCursor_ = false;
    }
    const QRect rahmen = Aussenrahmen();
    const auto melde = [&](const QString& text) {
        tippMeldet_ = true;
        ZeigeMeldung(text, Meldungsart::Information, rahmen.left() + 170, rahmen.top() + 200);
        tippMeldet_ = false;
    };
    const pernola::Tipp& t = antwort.tipp;

    if (spiel_.Gestartet == 0) {
        if (antwort.loch == 0) {
            melde(tr("Für dieses Brett ließ sich nicht schnell genug ein passendes erstes Loch berechnen."));
            return;
        }
        tippLoch_ = antwort.loch;
        tippSicher_ = true;
        Spielfeld->update();
        MeldeTippring();
        Sage(Tippansage(tippLoch_));
        return;
    }
    // Without a way to a single peg: the fewest pegs the marked jump leads
    // to, or the fewest there are sure to be; `keinStein` with the sentence
    // that no single peg can be reached before it.
    const auto bestenfalls = [&](bool keinStein) {
        return (keinStein ? tr("Von hier aus lässt sich kein einzelner Stein mehr erreichen.\r\r"
                               "Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin.")
                          : tr("Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin."))
            .arg(t.wenigste);
    };
    const auto mindestens = [&](bool keinStein) {
        return (keinStein ? tr("Von hier aus lässt sich kein einzelner Stein mehr erreichen.\r\r"
                               "Es bleiben mindestens %1 Steine übrig; wie viele genau, ließ sich nicht schnell "
                               "genug berechnen.")
                          : tr("Es bleiben mindestens %1 Steine übrig; wie viele genau, ließ sich nicht schnell "
                               "genug berechnen."))
            .arg(t.mindestens);
    };
    if (!erste) {
        // The search has decided while its hint stood: the mark moves to
        // the proven jump. A "no" the player has not heard yet is told.
        if (t.urteil == Urteil::Offen || t.zug.Von == 0) return;
        if (t.urteil == Urteil::Loesbar || t.wenigste != 0) {
            StelleTipp(t.zug, true);
            Sage(t.urteil == Urteil::Loesbar ? Tippansage(t.zug) : Tippansage(t.zug, true, t.wenigste));
        }
        if (t.urteil == Urteil::Unloesbar && (warOffen || zahlOffen)) {
            // After "not yet decided" the whole answer; after a "no" whose
            // count was still open, the count alone.
            MeldeTipp(t.wenigste != 0 ? bestenfalls(warOffen) : mindestens(warOffen), tippKennung_);
        }
        return;
    }
    switch (t.urteil) {
        case Urteil::Loesbar:
            if (t.zug.Von == 0) {
                melde(tr("Es ist nur noch ein Stein übrig: mehr gibt es nicht zu tun."));
                return;
            }
            StelleTipp(t.zug, true);
            Sage(Tippansage(t.zug));
            return;
        case Urteil::Unloesbar:
            if (t.zug.Von == 0 && t.wenigste != 0) {
                melde(tr("Es ist kein Sprung mehr möglich."));
                return;
            }
            if (t.wenigste != 0) {
                melde(bestenfalls(true));
                StelleTipp(t.zug, true);
                Sage(Tippansage(t.zug, true, t.wenigste));
            } else if (tippWartet_ && t.zug.Von != 0) {
                // The fewest pegs are still being counted: the best finish
                // found so far, marked as not yet proven the best.
                StelleTipp(t.zug, false);
                melde(tr("Von hier aus lässt sich kein einzelner Stein mehr erreichen.\r\r"
                         "Mit dem markierten Sprung bleiben sicher höchstens %1 Steine übrig; ob es "
                         "weniger sein können, prüfe ich weiter.")
                          .arg(t.erreichbar));
                Sage(Tippansage(t.zug, true));
            } else if (tippWartet_) {
                // No finish found yet, and the count goes on: the number
                // follows once it is known.
                melde(tr("Von hier aus lässt sich kein einzelner Stein mehr erreichen.\r\r"
                         "Wie viele Steine bestenfalls übrig bleiben, prüfe ich weiter."));
                Sage(Tippansage(Zug{}, true));
            } else {
                melde(mindestens(true));
                Sage(Tippansage(Zug{}, true));
            }
            return;
        case Urteil::Offen:
            if (t.zug.Von == 0) {
                melde(tr("Diese Stellung ist für einen schnellen Tipp zu schwierig.\r\r"
                         "Ob noch ein einzelner Stein erreichbar ist, ließ sich nicht rechtzeitig klären."));
                return;
            }
            // The best finish found so far, marked as not yet decided; the
            // search goes on while the hint stands.
            StelleTipp(t.zug, false);
            melde(tippWartet_ ? tr("Noch nicht entschieden. Mit diesem Zug sind sicher noch %1 Steine erreichbar; "
                                   "ob es einer sein kann, prüfe ich weiter.")
                                    .arg(t.erreichbar)
                              : tr("Noch nicht entschieden. Mit diesem Zug sind sicher noch %1 Steine erreichbar; "
                                   "ob es einer sein kann, ließ sich nicht rechtzeitig klären.")
                                    .arg(t.erreichbar));
            Sage(Tippansage(t.zug));
            return;
    }
}

void TMainform::StelleTipp(const Zug& zug, bool sicher) {
    // The peg is selected as a click on it would select it, clock included;
    // that click leaves the hint standing.
    tippStellt_ = true;
    if (spiel_.Gewaehlt != zug.Von) FeldAktion(zug.Von, false);
    tippStellt_ = false;
    tippZug_ = zug;
    tippSicher_ = sicher;
    Spielfeld->update();
    MeldeTippring();
}

void TMainform::MeldeTipp(const QString& text, std::uint64_t kennung) {
    if (kennung != tippKennung_) return;
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(200, this, [this, text, kennung] { MeldeTipp(text, kennung); });
        return;
    }
    const QRect rahmen = Aussenrahmen();
    ZeigeMeldung(text, Meldungsart::Information, rahmen.left() + 170, rahmen.top() + 200);
}

void TMainform::MaleTipp(QPainter& p) {
    // A proven jump in cyan; the best finish found so far, not yet
    // decided, in amber.
    ZeichneTippring(p, Tippring(), tippSicher_ ? QColor(0, 230, 255) : QColor(255, 176, 0));
}

QRectF TMainform::Tippring() const {
    const std::uint8_t c = Tippziel();
    if (c == 0) return {};
    const QRect umriss = Cursorumriss(c);
    const bool stein = spiel_.Brett[c] == Stein || spiel_.Brett[c] == Gewaehlter;
    return pernola::Tippring(umriss, stein ? QRectF(umriss).center() : Lochmittelpunkt(spiel_.Spielform, c));
}

}  // namespace pernola

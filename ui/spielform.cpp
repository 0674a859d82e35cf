#include "spielform.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "layouts.h"
#include "main.h"
#include "modusleiste.h"
#include "zugang.h"

namespace pernola {

namespace {

// Where each thumbnail sits in the panel; the frame lies one pixel outside it.
constexpr std::array<QPoint, 5> Bildort{{{0, 0}, {5, 5}, {159, 5}, {5, 122}, {159, 122}}};

// The pictures lie two by two: 1 2 over 3 4. The layout an arrow key leads
// to from layout L, L itself at the edge, or 0 for any other key.
int NachbarBild(int L, int taste) {
    const int zeile = (L - 1) / 2, spalte = (L - 1) % 2;
    switch (taste) {
        case Qt::Key_Left: return spalte == 1 ? L - 1 : L;
        case Qt::Key_Right: return spalte == 0 ? L + 1 : L;
        case Qt::Key_Up: return zeile == 1 ? L - 2 : L;
        case Qt::Key_Down: return zeile == 0 ? L + 2 : L;
        default: return 0;
    }
}

}  // namespace

TAuswahl::TAuswahl(TMainform& mainform) : QDialog(&mainform), mainform_(mainform) {
    setObjectName("Auswahl");
    setWindowTitle(tr("Spielfeldlayout wählen"));
    // A title bar without buttons: no system menu, no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(332, 297);
    setFont(Formschrift(11));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Silber);
    setPalette(pal);

    BildPanel = new Panel(this, "BildPanel", {8, 8, 315, 241}, Grau);
    // Created in this order, the frame last so it lies over the chosen picture.
    for (int L : {1, 2, 4, 3}) {
        Bild[L] = new Bildfeld(BildPanel, QString("Bild%1").arg(L), {Bildort[L], QSize(150, 113)});
        Bild[L]->SetBild(LadeAnzeigebild(QString("Bild%1.jpg").arg(L), Bildmassstab()));
        Bild[L]->SetMausdruck([this, L](Qt::MouseButton, int, int) { BildClick(L); });
    }
    Brettform = new Rahmenform(BildPanel, "Brettform", {4, 4, 153, 116}, Qt::yellow, 3);

    OKButton = new QPushButton(QIcon(Haekchen()), tr("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(115, 263, 100, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The pictures take the keyboard: the arrows move the frame, and Enter,
    // which they leave alone, presses the default button. With the keyboard
    // on OK the arrows still go to the pictures.
    BildPanel->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(BildPanel, OKButton);
    OKButton->installEventFilter(this);

    Teilzugang bilder;
    bilder.name = [] { return tr("Spielfeldlayouts"); };
    bilder.anzahl = [] { return AnzahlLayouts; };
    bilder.teilname = [](int i) { return tr("Spielfeldlayout %1: %2").arg(i + 1).arg(Layoutname(i + 1)); };
    bilder.teilrechteck = [this](int i) { return Bild[i + 1]->geometry(); };
    bilder.aktiv = [this] { return mainform_.Spiel().Spielform - 1; };
    bilder.gewaehlt = [this](int i) { return i == mainform_.Spiel().Spielform - 1; };
    SetzeTeilzugang(BildPanel, std::move(bilder));
}

void TAuswahl::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // One focused object, the picture the frame marks: screen readers read
    // it, and the arrows start from it.
    BildPanel->setFocus(Qt::OtherFocusReason);
}

bool TAuswahl::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == OKButton && ereignis->type() == QEvent::KeyPress && Pfeiltaste(*static_cast<QKeyEvent*>(ereignis)))
        return true;
    return QDialog::eventFilter(objekt, ereignis);
}

void TAuswahl::keyPressEvent(QKeyEvent* ereignis) {
    if (!Pfeiltaste(*ereignis)) QDialog::keyPressEvent(ereignis);
}

bool TAuswahl::Pfeiltaste(const QKeyEvent& ereignis) {
    if (!OhneZusatz(ereignis)) return false;
    const int L = mainform_.Spiel().Spielform;
    const int ziel = NachbarBild(L, ereignis.key());
    if (ziel == 0) return false;
    if (ziel != L) BildClick(ziel);
    // The keyboard goes to the pictures (which report their part when they
    // take it), or stays there and moves to the new one.
    if (!BildPanel->hasFocus())
        BildPanel->setFocus(Qt::OtherFocusReason);
    else if (ziel != L)
        MeldeTeilfokus(BildPanel, ziel - 1);
    return true;
}

void TAuswahl::SetzeRahmen(int spielform) { Brettform->move(Bildort[spielform] - QPoint(1, 1)); }

void TAuswahl::BildClick(int spielform) {
    SetzeRahmen(spielform);
    mainform_.Spiel().Spielform = static_cast<std::uint8_t>(spielform);
    ShowAufgaben();
}

void TAuswahl::ShowAufgaben() {
    Spielstand& s = mainform_.Spiel();
    WaehleModus(s, {Leistenknopf::FreierStart});
    SetzeBrettZurueck(s);
    mainform_.ZeigeSekunden();
    mainform_.ZeigeSteine(Lochzahl[s.Spielform - 1]);
    mainform_.ZeigeLeiste(s.Spielform);
    mainform_.SpielfeldPaint();
}

}  // namespace pernola

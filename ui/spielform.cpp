#include "spielform.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "layouts.h"
#include "main.h"
#include "modusleiste.h"

namespace pernola {

namespace {

// Where each thumbnail sits in the panel; the frame lies one pixel outside it.
constexpr std::array<QPoint, 5> Bildort{{{0, 0}, {5, 5}, {159, 5}, {5, 122}, {159, 122}}};

}  // namespace

TAuswahl::TAuswahl(TMainform& mainform) : QDialog(&mainform), mainform_(mainform) {
    setObjectName("Auswahl");
    setWindowTitle("Spielfeldlayout wählen");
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
        Bild[L]->SetBild(LadeAnzeigebild(QString("Bild%1.jpg").arg(L)));
        Bild[L]->SetMausdruck([this, L](Qt::MouseButton, int, int) { BildClick(L); });
    }
    Brettform = new Rahmenform(BildPanel, "Brettform", {4, 4, 153, 116}, Qt::yellow, 3);

    OKButton = new QPushButton(QIcon(Haekchen()), "OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(115, 263, 100, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAuswahl::BildClick(int spielform) {
    Brettform->move(Bildort[spielform] - QPoint(1, 1));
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

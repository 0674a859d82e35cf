#include "beste.h"

#include "jpeg.h"
#include "layouts.h"
#include "meldung.h"
#include "spiel.h"

#include <QApplication>
#include <QBitmap>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

// The dialog's pictures are compiled into this library.
static void BilderEinbinden() { Q_INIT_RESOURCE(beste); }

namespace pernola {

namespace {

const QColor Silber(192, 192, 192);
const QColor Gelb(255, 255, 0);
const QColor Rot(255, 0, 0);

// Refuses every character Windows-1252 cannot hold, so the name shown in the
// edit field is the name stored.
class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& pos) const override {
        QString erlaubt;
        erlaubt.reserve(text.size());
        int neuePos = pos;
        for (qsizetype i = 0; i < text.size(); ++i) {
            std::uint8_t byte = 0;
            if (InWindows1252(text[i], byte) && byte >= 0x20) {
                erlaubt.append(text[i]);
            } else if (i < pos) {
                --neuePos;
            }
        }
        text = erlaubt;
        pos = neuePos;
        return Acceptable;
    }
};

// "MS Sans Serif" where it is installed, otherwise the desktop's sans serif,
// 11 pixels high.
QFont Dialogschrift() {
    QFont schrift = QApplication::font();
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QApplication::font().family()});
    schrift.setPixelSize(11);
    return schrift;
}

QFont Fett(QFont schrift) {
    schrift.setBold(true);
    return schrift;
}

void SetzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

// Miniature of layout L, red pegs on black, drawn from the layout table when
// the art file is missing.
QPixmap ZeichneMiniatur(int L) {
    QPixmap bild(33, 34);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Rot);
    for (int zeile = 0; zeile < Rastergroesse; ++zeile)
        for (int spalte = 0; spalte < Rastergroesse; ++spalte)
            if (IstLoch(L, zeile, spalte))
                maler.drawEllipse(QRectF(3.0 + 4.0 * spalte, 3.5 + 4.0 * zeile, 3.2, 3.2));
    return bild;
}

// The column headings, red on grey, when the art file is missing. The words
// stand over the columns of the panel below (strip left edge at panel x 6).
QPixmap ZeichneUeberschrift(const QFont& schrift) {
    QPixmap bild(293, 25);
    bild.fill(QColor(128, 128, 128));
    QPainter maler(&bild);
    maler.setFont(Fett(schrift));
    maler.setPen(Rot);
    const auto spalte = [&](int links, int breite, Qt::Alignment ausrichtung, const QString& text) {
        maler.drawText(QRect(links - 6, 0, breite, 25), ausrichtung | Qt::AlignVCenter, text);
    };
    spalte(16, 33, Qt::AlignHCenter, QStringLiteral("FORM"));
    spalte(72, 120, Qt::AlignLeft, QStringLiteral("NAME"));
    spalte(193, 45, Qt::AlignRight, QStringLiteral("STEINE"));
    spalte(246, 40, Qt::AlignRight, QStringLiteral("ZEIT"));
    return bild;
}

// The standard OK button's glyph: a green check mark.
QIcon Haekchen() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath pfad;
    pfad.moveTo(2.5, 8.5);
    pfad.lineTo(6.0, 12.0);
    pfad.lineTo(13.5, 3.5);
    maler.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.drawPath(pfad);
    return QIcon(bild);
}

// A glyph picture whose bottom-left pixel gives the transparent colour.
QPixmap MitTransparenz(const QImage& bild) {
    QPixmap ergebnis = QPixmap::fromImage(bild);
    const QColor durchsichtig = bild.pixelColor(0, bild.height() - 1);
    ergebnis.setMask(QBitmap::fromImage(bild.createMaskFromColor(durchsichtig.rgb(), Qt::MaskInColor)));
    return ergebnis;
}

// The glyph of LoescheButton: the file holds the normal and the disabled
// state side by side; without it a red cross is drawn.
QIcon Loeschglyphe() {
    const QImage datei = platform::LadeBild(QStringLiteral(":/beste/Loeschen.bmp"));
    QIcon icon;
    if (!datei.isNull() && datei.width() >= 2) {
        const int breite = datei.width() / 2;
        icon.addPixmap(MitTransparenz(datei.copy(0, 0, breite, datei.height())), QIcon::Normal);
        icon.addPixmap(MitTransparenz(datei.copy(breite, 0, breite, datei.height())), QIcon::Disabled);
        return icon;
    }
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(192, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(4, 4), QPointF(12, 12));
    maler.drawLine(QPointF(12, 4), QPointF(4, 12));
    icon.addPixmap(bild, QIcon::Normal);
    return icon;
}

QPixmap Bild(const QString& pfad, const std::function<QPixmap()>& ersatz) {
    const QImage bild = platform::LadeBild(pfad);
    return bild.isNull() ? ersatz() : QPixmap::fromImage(bild);
}

// The seconds label's text as a number; anything but digits counts as 0.
long long Sekundenzahl(const QString& text) {
    bool ok = false;
    const long long wert = text.trimmed().toLongLong(&ok);
    return ok && wert >= 0 ? wert : 0;
}

// Zeit holds 16 bits: a longer game is stored as 65,535 seconds.
std::uint16_t GespeicherteZeit(long long sekunden) {
    return static_cast<std::uint16_t>(std::clamp<long long>(sekunden, 0, 65535));
}

}  // namespace

TBestenListeForm::TBestenListeForm(bool cdStart, QWidget* parent) : QDialog(parent), CDStart_(cdStart) {
    BilderEinbinden();
    setObjectName(QStringLiteral("BestenListeForm"));
    setWindowTitle(QStringLiteral("Hier sind die Besten"));
    // Fixed dialog frame with a title bar that holds no buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(323, 307);
    const QFont schrift = Dialogschrift();
    const QFont fett = Fett(schrift);
    setFont(schrift);
    setAutoFillBackground(true);
    SetzeFarbe(this, QPalette::Window, Silber);
    SetzeFarbe(this, QPalette::Button, Silber);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(9, 8, 305, 242);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    SetzeFarbe(Panel1, QPalette::Window, Qt::black);

    Ueberschrift = new QLabel(Panel1);
    Ueberschrift->setObjectName(QStringLiteral("Ueberschrift"));
    Ueberschrift->setGeometry(6, 10, 293, 25);
    Ueberschrift->setPixmap(
        Bild(QStringLiteral(":/beste/Ueberschrift.jpg"), [&] { return ZeichneUeberschrift(schrift); }));

    const auto gelbesLabel = [&](const QString& name, const QRect& ort, Qt::Alignment ausrichtung) {
        auto* label = new QLabel(Panel1);
        label->setObjectName(name);
        label->setFont(fett);
        SetzeFarbe(label, QPalette::WindowText, Gelb);
        label->setAlignment(ausrichtung | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(ort);
        return label;
    };
    for (int i = 0; i < 4; ++i) {
        const int L = i + 1;
        const int oben = 60 + 45 * i;
        FormImage[i] = new QLabel(Panel1);
        FormImage[i]->setObjectName(QStringLiteral("FormImage%1").arg(L));
        FormImage[i]->setGeometry(16, 50 + 45 * i, 33, 34);
        FormImage[i]->setPixmap(Bild(QStringLiteral(":/beste/Form%1.bmp").arg(L), [L] { return ZeichneMiniatur(L); }));

        Name[i] = gelbesLabel(QStringLiteral("Name%1").arg(L), QRect(72, oben, 0, 13), Qt::AlignLeft);
        Name[i]->setText(QStringLiteral("Form%1").arg(L));
        Name[i]->resize(Name[i]->sizeHint().width(), 13);
        S[i] = gelbesLabel(QStringLiteral("S%1").arg(L), QRect(223, oben, 15, 13), Qt::AlignRight);
        Z[i] = gelbesLabel(QStringLiteral("Z%1").arg(L), QRect(264, oben, 22, 13), Qt::AlignRight);
    }

    Eintrag = new QLineEdit(Panel1);
    Eintrag->setObjectName(QStringLiteral("Eintrag"));
    Eintrag->setGeometry(72, 60, 137, 13);
    Eintrag->setFrame(false);
    Eintrag->setFont(fett);
    Eintrag->setTextMargins(0, 0, 0, 0);
    Eintrag->setContentsMargins(0, 0, 0, 0);
    Eintrag->setMaxLength(BestenDaten::Namenslaenge);
    Eintrag->setValidator(new Windows1252Validator(Eintrag));
    {
        QPalette palette = Eintrag->palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Gelb);
        Eintrag->setPalette(palette);
    }

    OKButton = new QPushButton(Haekchen(), QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(176, 267, 100, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TBestenListeForm::OKButtonClick);

    LoescheButton = new QPushButton(Loeschglyphe(), QStringLiteral("&Löschen"), this);
    LoescheButton->setObjectName(QStringLiteral("LoescheButton"));
    LoescheButton->setGeometry(48, 267, 100, 25);
    connect(LoescheButton, &QPushButton::clicked, this, &TBestenListeForm::LoescheButtonClick);

    setTabOrder(Eintrag, OKButton);
    setTabOrder(OKButton, LoescheButton);

    FormCreate();
}

void TBestenListeForm::FormCreate() {
    if (!LiesBestendatei(QString::fromLatin1(Bestendatei), BestenDaten_)) BestenDaten_.LoescheZeilen();
}

void TBestenListeForm::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous()) FormShow();
}

void TBestenListeForm::keyPressEvent(QKeyEvent* ereignis) {
    // The dialog has no cancel button: Escape does not close it.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void TBestenListeForm::FormShow() {
    if (EintragAktiv_) {
        Neueintrag();
    } else {
        OKButton->setFocus();
        ShowListe();
    }
}

void TBestenListeForm::ShowListe() {
    Eintrag->hide();
    for (int i = 0; i < 4; ++i) {
        const int L = i + 1;
        Name[i]->setText(BestenDaten_.Name(L));
        Name[i]->resize(Name[i]->sizeHint().width(), 13);
        S[i]->setText(QString::number(BestenDaten_.Steine(L)));
        Z[i]->setText(QString::number(BestenDaten_.Zeit(L)));
    }
}

void TBestenListeForm::Neueintrag() {
    ShowListe();
    Eintrag->move(Eintrag->x(), 45 * (Spielform_ - 1) + 60);
    Eintrag->clear();
    Eintrag->show();
    Eintrag->setFocus();
}

void TBestenListeForm::OKButtonClick() {
    if (EintragAktiv_) {
        BestenDaten_.SetzeName(Spielform_, Eintrag->text().left(BestenDaten::Namenslaenge));
        SaveListe();
    }
    accept();
}

void TBestenListeForm::LoescheButtonClick() {
    BestenDaten_.LoescheZeilen();
    SaveListe();
    ShowListe();
}

void TBestenListeForm::SaveListe() {
    if (CDStart_) {
        ZeigeMeldung(QStringLiteral("Bestenliste kann nicht gespeichert werden,\r\r"
                                    "da das Programm von CDRom gestartet wurde."),
                     Meldungsart::Information, x() + 15, y() + 100);
        return;
    }
    if (!SchreibeBestendatei(QString::fromLatin1(Bestendatei), BestenDaten_)) {
        ZeigeMeldung(QStringLiteral("Bestenliste konnte nicht gespeichert werden.\r"
                                    "Es ist ein E/A - Fehler aufgetreten."),
                     Meldungsart::Fehler, x() + 20, y() + 60);
    }
}

void TBestenListeForm::ZeigeListe(QPoint hauptfensterEcke) {
    move(hauptfensterEcke + QPoint(180, 120));
    exec();
}

void TBestenListeForm::BewerteSpiel(const Spielstand& spiel, const Hauptfensterzugang& fenster) {
    const int L = spiel.Spielform;
    const int R = spiel.Reststeine;
    const long long t = Sekundenzahl(fenster.Sekundentext());
    if (Qualifiziert(R, t, BestenDaten_.Steine(L), BestenDaten_.Zeit(L))) {
        if (fenster.SpieleEffekt) fenster.SpieleEffekt(QStringLiteral("ton6.wav"));
        EintragAktiv_ = true;
        Spielform_ = L;
        BestenDaten_.SetzeSteine(L, spiel.Reststeine);
        BestenDaten_.SetzeZeit(L, GespeicherteZeit(Sekundenzahl(fenster.Sekundentext())));
        move(fenster.Ecke() + QPoint(180, 120));
        exec();
        EintragAktiv_ = false;
    } else {
        if (fenster.SpieleEffekt) fenster.SpieleEffekt(QStringLiteral("ton5.wav"));
        const QPoint ecke = fenster.Ecke();
        ZeigeMeldung(QStringLiteral("Das reicht leider nicht für einen Eintrag \r\rin der Bestenliste."),
                     Meldungsart::Information, ecke.x() + 180, ecke.y() + 200);
    }
}

}  // namespace pernola

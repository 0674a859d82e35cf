#include "beste.h"

#include "bauteile.h"
#include "klang.h"
#include "meldung.h"
#include "spiel.h"
#include "zugang.h"

#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace pernola {

namespace {

const QColor Gelb(255, 255, 0);
const QColor Rot(255, 0, 0);

// Keeps the name in the edit field as the file will hold it: composed
// characters first (an accent typed or pasted as a combining mark joins its
// letter), then only characters Windows-1252 holds, then at most 12 of them.
// What is too long is cut just before the cursor, where the newest input
// ends: a full field takes no further character, and a paste keeps its
// beginning.
class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& pos) const override {
        QString vorn = Darstellbar(text.left(pos).normalized(QString::NormalizationForm_C));
        QString hinten = Darstellbar(text.mid(pos).normalized(QString::NormalizationForm_C));
        hinten.truncate(BestenDaten::Namenslaenge);
        const qsizetype zuviel = vorn.size() + hinten.size() - BestenDaten::Namenslaenge;
        if (zuviel > 0) vorn.chop(zuviel);
        text = vorn + hinten;
        pos = static_cast<int>(vorn.size());
        return Acceptable;
    }

private:
    static QString Darstellbar(const QString& text) {
        QString erlaubt;
        erlaubt.reserve(text.size());
        for (const QChar c : text) {
            std::uint8_t byte = 0;
            if (InWindows1252(c, byte) && byte >= 0x20) erlaubt.append(c);
        }
        return erlaubt;
    }
};

// "MS Sans Serif" where it is installed, otherwise the desktop's sans serif,
// 11 pixels high.
QFont Fett(QFont schrift) {
    schrift.setBold(true);
    return schrift;
}

void SetzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

// A glyph picture whose bottom-left pixel gives the transparent colour.
QPixmap MitTransparenz(const QImage& bild) {
    QPixmap ergebnis = QPixmap::fromImage(bild);
    const QColor durchsichtig = bild.pixelColor(0, bild.height() - 1);
    ergebnis.setMask(QBitmap::fromImage(bild.createMaskFromColor(durchsichtig.rgb(), Qt::MaskInColor)));
    return ergebnis;
}

// The glyph of LoescheButton: the picture holds the normal and the disabled
// state side by side.
QIcon Loeschglyphe() {
    const QImage datei = LadeProgrammbild(QStringLiteral("Loeschen.bmp"), Bildmassstab());
    const int breite = datei.width() / 2;
    QIcon icon;
    icon.addPixmap(MitTransparenz(datei.copy(0, 0, breite, datei.height())), QIcon::Normal);
    icon.addPixmap(MitTransparenz(datei.copy(breite, 0, breite, datei.height())), QIcon::Disabled);
    return icon;
}

// A shipped picture at the size the screen needs.
QPixmap Bild(const QString& name) { return QPixmap::fromImage(LadeProgrammbild(name, Bildmassstab())); }

// Zeit holds 16 bits: a longer game is stored as 65,535 seconds.
std::uint16_t GespeicherteZeit(long long sekunden) {
    return static_cast<std::uint16_t>(std::clamp<long long>(sekunden, 0, 65535));
}

}  // namespace

TBestenListeForm::TBestenListeForm(bool cdStart, QWidget* parent, const QString& datei)
    : QDialog(parent), CDStart_(cdStart), Datei_(datei) {
    setObjectName(QStringLiteral("BestenListeForm"));
    setWindowTitle(tr("Hier sind die Besten"));
    // Fixed dialog frame with a title bar that holds no buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(323, 307);
    const QFont schrift = Formschrift(11);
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
    Ueberschrift->setPixmap(Bild(QStringLiteral("Ueberschrift.jpg")));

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
        FormImage[i]->setPixmap(Bild(QStringLiteral("Form%1.bmp").arg(L)));

        Name[i] = gelbesLabel(QStringLiteral("Name%1").arg(L), QRect(72, oben, 0, 13), Qt::AlignLeft);
        Name[i]->setText(QStringLiteral("Form%1").arg(L));
        Name[i]->resize(Name[i]->sizeHint().width(), 13);
        S[i] = gelbesLabel(QStringLiteral("S%1").arg(L), QRect(223, oben, 15, 13), Qt::AlignRight);
        // The seconds reach five digits on the large boards: the column takes
        // the room up to the pegs' column, its right edge where it was.
        Z[i] = gelbesLabel(QStringLiteral("Z%1").arg(L), QRect(239, oben, 47, 13), Qt::AlignRight);
    }

    Eintrag = new QLineEdit(Panel1);
    Eintrag->setObjectName(QStringLiteral("Eintrag"));
    Eintrag->setGeometry(72, 60, 137, 13);
    Eintrag->setFrame(false);
    Eintrag->setFont(fett);
    Eintrag->setTextMargins(0, 0, 0, 0);
    Eintrag->setContentsMargins(0, 0, 0, 0);
    Eintrag->setValidator(new Windows1252Validator(Eintrag));
    Eintrag->setAccessibleName(tr("Name für die Bestenliste"));
    {
        QPalette palette = Eintrag->palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Gelb);
        Eintrag->setPalette(palette);
    }

    OKButton = new QPushButton(QIcon(Haekchen()), tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(176, 267, 100, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TBestenListeForm::OKButtonClick);

    LoescheButton = new QPushButton(Loeschglyphe(), tr("&Löschen"), this);
    LoescheButton->setObjectName(QStringLiteral("LoescheButton"));
    LoescheButton->setGeometry(48, 267, 100, 25);
    connect(LoescheButton, &QPushButton::clicked, this, &TBestenListeForm::LoescheButtonClick);

    setTabOrder(Eintrag, OKButton);
    setTabOrder(OKButton, LoescheButton);

    // Screen readers read the list as four rows, each said in one sentence,
    // and the edit field while it is open; the pictures and labels the rows
    // are drawn with stay out of their way.
    // The panel only holds them: readers pass over it, and read the rows
    // with the dialog.
    Teilzugang liste;
    liste.rolle = QAccessible::Client;
    liste.teilrolle = QAccessible::StaticText;
    liste.anzahl = [] { return 4; };
    liste.teilname = [this](int i) { return Zeilentext(i); };
    liste.teilrechteck = [](int i) { return QRect(6, 50 + 45 * i, 293, 34); };
    liste.widgets = [this] { return Eintrag->isHidden() ? QList<QWidget*>() : QList<QWidget*>{Eintrag}; };
    SetzeTeilzugang(Panel1, std::move(liste));

    FormCreate();
}

void TBestenListeForm::FormCreate() {
    if (!CDStart_) RaeumeBestendateiAuf(Datei_);
    if (!LiesBestendatei(Datei_, BestenDaten_)) BestenDaten_.LoescheZeilen();
}

void TBestenListeForm::LiesNeu() {
    if (!Offen_.Leer()) return;
    BestenDaten jetzt;
    if (LiesBestendatei(Datei_, jetzt)) BestenDaten_ = jetzt;
}

void TBestenListeForm::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous()) FormShow();
}

void TBestenListeForm::closeEvent(QCloseEvent* ereignis) {
    // A close from the window system (Alt+F4, or a close button a window
    // manager draws anyway): in entry mode it is refused, as Escape is, so
    // that the new result never stands under the previous holder's name; in
    // view mode it is OK.
    if (EintragAktiv_) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    OKButtonClick();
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

QString TBestenListeForm::Zeilentext(int i) const {
    const int L = i + 1;
    const QString form = tr("Form %1, %2:").arg(L).arg(Layoutname(L));
    const bool eintrag = !Eintrag->isHidden() && L == Spielform_;
    const QString name = eintrag ? tr("Ihr Eintrag") : Name[i]->text();
    const int steine = S[i]->text().toInt();
    if (name.isEmpty() && steine == 0) return form + ' ' + tr("noch kein Eintrag.");
    return form + ' ' +
           tr("%1, %2, %3 Sekunden.").arg(name.isEmpty() ? tr("ohne Namen") : name, Steinzahl(steine), Z[i]->text());
}

void TBestenListeForm::Neueintrag() {
    ShowListe();
    // What the field is for, read with it when it takes the keyboard.
    Eintrag->setAccessibleDescription(
        tr("Neuer Eintrag für %1: %2 in %3 Sekunden. Geben Sie Ihren Namen ein, höchstens %4 Zeichen, "
           "und bestätigen Sie mit der Eingabetaste.")
            .arg(Layoutname(Spielform_), Steinzahl(BestenDaten_.Steine(Spielform_)))
            .arg(BestenDaten_.Zeit(Spielform_))
            .arg(BestenDaten::Namenslaenge));
    Eintrag->move(Eintrag->x(), 45 * (Spielform_ - 1) + 60);
    Eintrag->clear();
    Eintrag->show();
    Eintrag->setFocus();
}

void TBestenListeForm::OKButtonClick() {
    if (EintragAktiv_) {
        BestenDaten_.SetzeName(Spielform_, Eintrag->text().left(BestenDaten::Namenslaenge));
        Offen_.Eintrag(Spielform_);
        SaveListe();
    }
    accept();
}

void TBestenListeForm::LoescheButtonClick() {
    BestenDaten_.LoescheZeilen();
    Offen_.Loeschen();
    SaveListe();
    ShowListe();
}

void TBestenListeForm::SaveListe() {
    if (CDStart_) {
        ZeigeMeldung(tr("Bestenliste kann nicht gespeichert werden,\r\r"
                        "da das Programm von CDRom gestartet wurde."),
                     Meldungsart::Information, x() + 15, y() + 100);
        return;
    }
    // The user's data folder is made at the first save.
    QDir().mkpath(QFileInfo(Datei_).absolutePath());
    // Only this game's changes are saved, into the list as the file holds it
    // now, which then is the list shown.
    if (SpeichereAenderungen(Datei_, BestenDaten_, Offen_)) {
        Offen_ = {};
    } else {
        ZeigeMeldung(tr("Bestenliste konnte nicht gespeichert werden.\r"
                        "Es ist ein E/A - Fehler aufgetreten."),
                     Meldungsart::Fehler, x() + 20, y() + 60);
    }
}

void TBestenListeForm::ZeigeListe(QPoint hauptfensterEcke) {
    LiesNeu();
    move(hauptfensterEcke + QPoint(180, 120));
    exec();
}

void TBestenListeForm::BewerteSpiel(const Spielstand& spiel, const Hauptfensterzugang& fenster) {
    const int L = spiel.Spielform;
    const int R = spiel.Reststeine;
    const long long t = spiel.Sekunden;
    LiesNeu();
    if (Qualifiziert(R, t, BestenDaten_.Steine(L), BestenDaten_.Zeit(L))) {
        if (fenster.SpieleEffekt) fenster.SpieleEffekt(EffektGeschafft);
        EintragAktiv_ = true;
        Spielform_ = L;
        BestenDaten_.SetzeSteine(L, spiel.Reststeine);
        BestenDaten_.SetzeZeit(L, GespeicherteZeit(spiel.Sekunden));
        move(fenster.Ecke() + QPoint(180, 120));
        exec();
        EintragAktiv_ = false;
    } else {
        if (fenster.SpieleEffekt) fenster.SpieleEffekt(EffektNichtGeschafft);
        const QPoint ecke = fenster.Ecke();
        ZeigeMeldung(tr("Das reicht leider nicht für einen Eintrag \r\rin der Bestenliste."),
                     Meldungsart::Information, ecke.x() + 180, ecke.y() + 200);
    }
}

}  // namespace pernola

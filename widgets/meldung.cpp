/*
 * Builds the program's modal message and question boxes and places them on the screen. The private
 * constructor lays out the symbol, the text and an empty button row. The two public constructors
 * delegate to it and then fill that row, so knoepfe_ exists before they add to it. Platziere
 * stores the target point and Positioniere applies it, once at once and again in showEvent.
 * ZeigeMeldung and Rueckfrage build a box on the stack, parented to the active window, and run it
 * with exec.
 */
#include "meldung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace pernola {

Meldungsfenster::Meldungsfenster(const QString& text, Meldungsart art, QWidget* parent)
    : Meldungsfenster(text, art == Meldungsart::Fehler ? tr("Fehler") : tr("Information"),
                      art == Meldungsart::Fehler ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation,
                      parent) {
    // OK is both default and auto-default, so Enter closes the box as accepted.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    knoepfe_->addWidget(ok);
}

Meldungsfenster::Meldungsfenster(const QString& text, const QString& ja, QWidget* parent)
    : Meldungsfenster(text, tr("Frage"), QStyle::SP_MessageBoxQuestion, parent) {
    auto* jaKnopf = new QPushButton(ja, this);
    jaKnopf->setObjectName("Ja");
    // Only Abbrechen answers Enter: the yes button is not auto-default, so a stray Enter never
    // confirms.
    jaKnopf->setAutoDefault(false);
    connect(jaKnopf, &QPushButton::clicked, this, &QDialog::accept);
    auto* nein = new QPushButton(tr("Abbrechen"), this);
    nein->setObjectName("Abbrechen");
    nein->setDefault(true);
    nein->setAutoDefault(true);
    connect(nein, &QPushButton::clicked, this, &QDialog::reject);
    knoepfe_->addWidget(jaKnopf);
    knoepfe_->addWidget(nein);
    nein->setFocus();
}

Meldungsfenster::Meldungsfenster(const QString& text, const QString& titel, QStyle::StandardPixmap standard,
                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName("Meldung");
    setWindowTitle(titel);
    setModal(true);
    // The frame shows only a title and a close button, with no other window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* symbol = new QLabel(this);
    symbol->setObjectName("Symbol");
    const int seite = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    symbol->setPixmap(style()->standardIcon(standard, nullptr, this).pixmap(seite, seite));
    symbol->setAlignment(Qt::AlignTop);

    QString zeilen = text;
    // Each carriage return becomes a line break, so a "\r\n" pair gives two breaks.
    zeilen.replace('\r', '\n');
    text_ = new QLabel(zeilen, this);
    text_->setObjectName("Text");
    text_->setTextFormat(Qt::PlainText);

    // Lines are no wider than half the screen; longer ones wrap at word boundaries.
    const QScreen* schirm = screen();
    // Example: on a 1920-pixel-wide screen the limit is 960, and a line measuring 1200 pixels
    // turns on wrapping at a fixed width of 960. Without a screen the limit is 400.
    const int grenze = schirm != nullptr ? schirm->geometry().width() / 2 : 400;
    const QFontMetrics fm(text_->font());
    int breiteste = 0;
    for (const QString& zeile : zeilen.split('\n')) breiteste = std::max(breiteste, fm.horizontalAdvance(zeile));
    if (breiteste > grenze) {
        text_->setWordWrap(true);
        text_->setFixedWidth(grenze);
    }

    knoepfe_ = new QHBoxLayout;

    auto* oben = new QHBoxLayout;
    oben->setSpacing(16);
    oben->addWidget(symbol, 0, Qt::AlignTop);
    oben->addWidget(text_, 1);
    auto* spalte = new QVBoxLayout(this);
    // The dialog takes exactly the layout's size and cannot be resized.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addLayout(oben);
    spalte->addSpacing(8);
    spalte->addLayout(knoepfe_);
    knoepfe_->setAlignment(Qt::AlignHCenter);
}

QString Meldungsfenster::Text() const { return text_->text(); }

void Meldungsfenster::Platziere(int x, int y) {
    ziel_ = {x, y};
    Positioniere();
}

void Meldungsfenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The box knows its final size only once it is shown.
    Positioniere();
}

// Centres the frame on the screen, then overrides each coordinate that is not negative. Example: a
// 400 x 150 box on a 1920 x 1080 screen lands at (760, 465), and after Platziere(100, -1) at (100,
// 465).
void Meldungsfenster::Positioniere() {
    adjustSize();
    const QScreen* schirm = screen();
    const QRect flaeche = schirm != nullptr ? schirm->geometry() : QRect(0, 0, 800, 600);
    const QSize groesse = frameGeometry().size();
    int links = flaeche.x() + (flaeche.width() - groesse.width()) / 2;
    int oben = flaeche.y() + (flaeche.height() - groesse.height()) / 2;
    if (ziel_.x() >= 0) links = ziel_.x();
    if (ziel_.y() >= 0) oben = ziel_.y();
    move(links, oben);
}

void ZeigeMeldung(const QString& text, Meldungsart art, int x, int y) {
    Meldungsfenster box(text, art, QApplication::activeWindow());
    box.Platziere(x, y);
    box.exec();
}

bool Rueckfrage(const QString& text, const QString& ja, int x, int y) {
    Meldungsfenster box(text, ja, QApplication::activeWindow());
    box.Platziere(x, y);
    return box.exec() == QDialog::Accepted;
}

}  // namespace pernola

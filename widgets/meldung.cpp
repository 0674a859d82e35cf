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

Meldungsfenster::Meldungsfenster(const QString& text, Meldungsart art, QWidget* parent) : QDialog(parent) {
    setObjectName("Meldung");
    setWindowTitle(art == Meldungsart::Fehler ? tr("Fehler") : tr("Information"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* symbol = new QLabel(this);
    symbol->setObjectName("Symbol");
    const auto standard = art == Meldungsart::Fehler ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
    const int seite = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    symbol->setPixmap(style()->standardIcon(standard, nullptr, this).pixmap(seite, seite));
    symbol->setAlignment(Qt::AlignTop);

    QString zeilen = text;
    zeilen.replace('\r', '\n');
    text_ = new QLabel(zeilen, this);
    text_->setObjectName("Text");
    text_->setTextFormat(Qt::PlainText);

    // Lines are no wider than half the screen; longer ones wrap at word boundaries.
    const QScreen* schirm = screen();
    const int grenze = schirm != nullptr ? schirm->geometry().width() / 2 : 400;
    const QFontMetrics fm(text_->font());
    int breiteste = 0;
    for (const QString& zeile : zeilen.split('\n')) breiteste = std::max(breiteste, fm.horizontalAdvance(zeile));
    if (breiteste > grenze) {
        text_->setWordWrap(true);
        text_->setFixedWidth(grenze);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* oben = new QHBoxLayout;
    oben->setSpacing(16);
    oben->addWidget(symbol, 0, Qt::AlignTop);
    oben->addWidget(text_, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addLayout(oben);
    spalte->addSpacing(8);
    spalte->addWidget(ok, 0, Qt::AlignHCenter);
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

}  // namespace pernola

/*
 * Builds the About dialog from hand-placed widgets at fixed pixel positions on a silver panel.
 * Local helpers cover what plain widgets lack: bevel lines, labels that act as links, and an OK
 * button whose glyph and caption are centred together. Beschriftung places each label, and
 * LinksHinter keeps each address label right of its caption. That placement runs once in the
 * constructor and again in showEvent, once the captions have their final size. Clicking an address
 * hands a web or mailto address to platform::OeffneAdresse.
 */
#include "infobox.h"

#include "bauteile.h"
#include "hersteller.h"
#include "system.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <functional>
#include <utility>

namespace pernola {

namespace {

// A raised line along the top edge of its rectangle: light above dark.
class Bevellinie : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Only rows 0 and 1 are painted; without autofill the rest of the widget's height shows the
    // parent beneath.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Weiss);
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(Grau);
        p.drawLine(0, 1, width() - 1, 1);
    }
};

// A label that reacts to a left click (press and release on it) like a link.
class Linklabel : public QLabel {
public:
    Linklabel(const QString& text, std::function<void()> klick, QWidget* parent)
        : QLabel(text, parent), klick_(std::move(klick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the press keeps it from reaching the panel; only a left press arms the click.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) gedrueckt_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // A press that is dragged off the label and released outside does nothing, and any release
        // disarms it.
        const bool klick = gedrueckt_ && rect().contains(e->position().toPoint());
        gedrueckt_ = false;
        e->accept();
        if (klick) klick_();
    }

private:
    std::function<void()> klick_;
    bool gedrueckt_ = false;
};

// A push button that draws its glyph and caption as one centred group with a
// fixed gap between them.
class Glyphenknopf : public QPushButton {
public:
    Glyphenknopf(const QString& text, const QPixmap& glyphe, int abstand, QWidget* parent)
        : QPushButton(text, parent), glyphe_(glyphe), abstand_(abstand) {}

protected:
    // The style draws only the button face, with its text and icon removed; the glyph and caption
    // are painted by hand afterwards.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString text = opt.text;
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, opt);

        const QFontMetrics fm(font());
        const int textbreite = fm.horizontalAdvance(text);
        const QSize glyphe = glyphe_.deviceIndependentSize().toSize();
        const int gruppe = glyphe.width() + abstand_ + textbreite;
        // e.g. a 16-pixel glyph, gap 15 and a 20-pixel caption make a 51-pixel group, so on an
        // 80-pixel button it starts at x = 14.
        int x = (width() - gruppe) / 2;
        int y = 0;
        // A pressed or checked button shifts its contents by the style's offsets, as a standard
        // button does.
        if (opt.state & (QStyle::State_Sunken | QStyle::State_On)) {
            x += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this);
            y += style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this);
        }
        p.drawPixmap(x, y + (height() - glyphe.height()) / 2, glyphe_);
        const QRect textfeld(x + glyphe.width() + abstand_, y, textbreite + 1, height());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // TextShowMnemonic underlines the letter after an ampersand instead of printing the
        // ampersand.
        p.drawText(textfeld, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, text);
    }

private:
    QPixmap glyphe_;
    int abstand_;
};

// A label at a place of its parent: with a fixed size, or as large as its text.
QLabel* Beschriftung(QLabel* l, const char* name, int x, int y, int breite = 0, int hoehe = 0) {
    l->setObjectName(name);
    if (breite > 0) {
        l->setGeometry(x, y, breite, hoehe);
    } else {
        l->move(x, y);
        // Polishing first makes adjustSize measure with the font and style that will actually
        // apply; hoehe is ignored here.
        l->ensurePolished();
        l->adjustSize();
    }
    return l;
}

// A link label right of its caption: at `x`, or further right where a wider
// font than the box was laid out for makes the caption reach that far.
// The left edge of a link label: its place on the form, or just behind its
// caption when a wider font makes the caption reach it.
int LinksHinter(const QLabel* vorspann, int x) { return std::max(x, vorspann->geometry().right() + 4); }

// The link keeps its caption's row and starts at the later of x and four pixels past the caption's
// right edge.
QLabel* Hinter(QLabel* link, const char* name, const QLabel* vorspann, int x) {
    return Beschriftung(link, name, LinksHinter(vorspann, x), vorspann->y());
}

}  // namespace

void TInfoBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Captions are measured again now that the final font is in force; e.g. a caption ending at
    // 110 moves its address from 107 to 114.
    for (QLabel* l : {EMail, Hompage}) l->adjustSize();
    EMailAdresse->move(LinksHinter(EMail, 107), EMailAdresse->y());
    Homepageadresse->move(LinksHinter(Hompage, 130), Homepageadresse->y());
}

TInfoBox::TInfoBox(QWidget* parent) : QDialog(parent) {
    setObjectName("InfoBox");
    setWindowTitle(tr("Info"));
    // A title bar with only a close box: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(277, 263);

    QPalette farben = palette();
    for (auto rolle : {QPalette::Window, QPalette::Button}) farben.setColor(rolle, Silber);
    for (auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) farben.setColor(rolle, Qt::black);
    farben.setColor(QPalette::Light, Weiss);
    // Light and Dark are the colours the style uses for raised and sunken edges.
    farben.setColor(QPalette::Dark, Grau);
    setPalette(farben);
    setAutoFillBackground(true);
    setFont(Formschrift(13));

    const QFont klein = Formschrift(11);

    MainPanel = new Panel(this, "MainPanel", {9, 5, 260, 215}, Silber);
    // Labels on the panel inherit the small font unless they set their own, as ProgramName does.
    MainPanel->setFont(klein);

    ProgramIcon = new QLabel(MainPanel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(20, 10, 32, 32);
    ProgramIcon->setScaledContents(true);

    ProgramName = Beschriftung(new QLabel(MainPanel), "ProgramName", 70, 8, 170, 16);
    ProgramName->setFont(Formschrift(13, true));
    QPalette navy = ProgramName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ProgramName->setPalette(navy);

    Version = Beschriftung(new QLabel(MainPanel), "Version", 70, 30, 170, 13);

    Bevel2 = new Bevellinie(MainPanel);
    Bevel2->setObjectName("Bevel2");
    Bevel2->setGeometry(13, 70, 234, 5);

    // Only the notice and the phone line pass through tr; street and town are shown as given.
    Copyright = Beschriftung(new QLabel(tr(hersteller::Hinweis), MainPanel), "Copyright", 15, 77, 200, 13);
    Strasse = Beschriftung(new QLabel(hersteller::Strasse, MainPanel), "Strasse", 70, 92, 170, 13);
    Ort = Beschriftung(new QLabel(hersteller::Ort, MainPanel), "Ort", 70, 107, 170, 13);
    Telefon = Beschriftung(new QLabel(tr(hersteller::Telefon), MainPanel), "Telefon", 70, 122, 170, 13);

    // Blue text is the only thing marking both address labels as links.
    QPalette blau = palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 255));

    EMail = Beschriftung(new QLabel(tr("EMail :"), MainPanel), "EMail", 70, 145);
    EMailAdresse = Hinter(new Linklabel(hersteller::EMailAdresse, [this] { EMailAdresseClick(); }, MainPanel),
                          "EMailAdresse", EMail, 107);
    EMailAdresse->setPalette(blau);

    Hompage = Beschriftung(new QLabel(tr("Homepage :"), MainPanel), "Hompage", 70, 160);
    Homepageadresse =
        Hinter(new Linklabel(hersteller::Homepageadresse, [this] { HomepageadresseClick(); }, MainPanel),
               "Homepageadresse", Hompage, 130);
    Homepageadresse->setPalette(blau);

    Bevel1 = new Bevellinie(MainPanel);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setGeometry(13, 182, 234, 5);

    // As default button, Enter triggers OK; the focus starts on it.
    OKButton = new Glyphenknopf(tr("OK"), Haekchen(), 15, this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(94, 230, 80, 25);
    OKButton->setFont(klein);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &TInfoBox::OKButtonClick);
}

void TInfoBox::OKButtonClick() { accept(); }

// Opens hersteller::Webadresse, not the text shown in the label.
void TInfoBox::HomepageadresseClick() { platform::OeffneAdresse(hersteller::Webadresse); }

void TInfoBox::EMailAdresseClick() {
    // The mailto: prefix makes the desktop open a new message to the address shown.
    platform::OeffneAdresse(QStringLiteral("mailto:") + QString::fromUtf8(hersteller::EMailAdresse));
}

}  // namespace pernola

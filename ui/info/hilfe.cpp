#include "hilfe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace pernola {

namespace {

constexpr QSize Wunschgroesse(600, 640);

QPushButton* Knopf(const QString& text, const char* name, QWidget* parent) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

// The frame a window manager draws around `fenster`, once it has drawn one.
QMargins Rahmenraender(const QWidget* fenster) {
    const QRect aussen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

bool IstVorfahr(const QWindow* vorfahr, const QWindow* fenster) {
    for (const QWindow* w = fenster; w != nullptr; w = w->parent() != nullptr ? w->parent() : w->transientParent())
        if (w == vorfahr) return true;
    return false;
}

}  // namespace

QRect HilfePlatz(const QRect& haupt, const QRect& schirm, const QMargins& raender) {
    const int breite = std::min(Wunschgroesse.width() + raender.left() + raender.right(), schirm.width());
    const int hoehe = std::min(Wunschgroesse.height() + raender.top() + raender.bottom(), schirm.height());
    int links = schirm.right() + 1 - breite;  // over the main window, at the screen's right edge
    if (haupt.right() + 1 + breite <= schirm.right() + 1)
        links = haupt.right() + 1;
    else if (haupt.left() - breite >= schirm.left())
        links = haupt.left() - breite;
    const int oben = std::clamp(haupt.top(), schirm.top(), schirm.bottom() + 1 - hoehe);
    return {links, oben, breite, hoehe};
}

Hilfefenster::Hilfefenster(QWidget* hauptfenster) : QWidget(nullptr, Qt::Window), hauptfenster_(hauptfenster) {
    setObjectName("Hilfe");
    setWindowTitle(Fenstertitel());
    // The help window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A window of its own, so that the game's dialogs, which block the main
    // window and its children, leave it usable; it goes with the main window.
    if (hauptfenster != nullptr) connect(hauptfenster, &QObject::destroyed, this, [this] { delete this; });
    qApp->installEventFilter(this);

    Text = new QTextBrowser(this);
    Text->setObjectName("Text");
    Text->setOpenExternalLinks(true);

    auto* inhalt = Knopf(tr("&Inhalt"), "Inhalt", this);
    auto* zurueck = Knopf(tr("&Zurück"), "Zurueck", this);
    auto* vor = Knopf(tr("&Vor"), "Vor", this);
    auto* schliessen = Knopf(tr("&Schließen"), "Schliessen", this);
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    connect(inhalt, &QPushButton::clicked, this, &Hilfefenster::ZumInhalt);
    connect(zurueck, &QPushButton::clicked, Text, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, Text, &QTextBrowser::forward);
    connect(Text, &QTextBrowser::backwardAvailable, zurueck, &QWidget::setEnabled);
    connect(Text, &QTextBrowser::forwardAvailable, vor, &QWidget::setEnabled);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as it closes the game's boxes.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(inhalt);
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addStretch(1);
    leiste->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(Text, 1);
    resize(Wunschgroesse);
}

void Hilfefenster::LadeInhalt(const QString& hilfedatei) {
    // Without clearing, a page that is already shown would not be read again.
    Text->clear();
    setWindowTitle(Fenstertitel());
    const QFileInfo info(hilfedatei);
    QFile datei(hilfedatei);
    if (!info.isFile() || info.size() == 0) {
        Text->setPlainText(tr("Die Hilfedatei „%1“ wurde nicht gefunden.").arg(hilfedatei));
    } else if (!datei.open(QIODevice::ReadOnly)) {
        Text->setPlainText(tr("Die Hilfedatei „%1“ konnte nicht gelesen werden.").arg(hilfedatei));
    } else {
        datei.close();
        Text->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
        ZumInhalt();
        const QString titel = Text->documentTitle();
        if (!titel.isEmpty()) setWindowTitle(titel);
    }
    // A fresh help command starts a fresh history: "Zurück" leads nowhere yet.
    Text->clearHistory();
}

QString Hilfefenster::Fenstertitel() { return tr("Pernola - Hilfe"); }

void Hilfefenster::ZumInhalt() {
    const QUrl seite = Text->source().adjusted(QUrl::RemoveFragment);
    if (!seite.isEmpty() && seite != Text->source()) Text->setSource(seite);
    Text->verticalScrollBar()->setValue(0);
}

void Hilfefenster::Zeige() {
    if (!platziert_) {
        platziert_ = true;
        // This window's frame is not known before it is shown; the main
        // window's is a first guess, corrected once the window is framed.
        Platziere(hauptfenster_ != nullptr ? Rahmenraender(hauptfenster_) : QMargins());
        nachplatzieren_ = true;
    }
    winId();  // the native window, for the modal window in force
    FolgeModalemFenster(QGuiApplication::modalWindow());
    show();
}

void Hilfefenster::Platziere(const QMargins& raender) {
    const QWidget* haupt = hauptfenster_.data();
    const QScreen* schirm = haupt != nullptr ? haupt->screen() : screen();
    if (schirm == nullptr) return;
    const QRect platz =
        HilfePlatz(haupt != nullptr ? haupt->frameGeometry() : QRect(), schirm->availableGeometry(), raender);
    move(platz.topLeft());
    resize(platz.size().shrunkBy(raender));
}

bool Hilfefenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::Expose && nachplatzieren_ && objekt == windowHandle() && windowHandle()->isExposed()) {
        nachplatzieren_ = false;
        const QMargins raender = Rahmenraender(this);
        if (raender != Rahmenraender(hauptfenster_ != nullptr ? hauptfenster_.data() : this)) Platziere(raender);
    }
    if ((art == QEvent::Show || art == QEvent::Hide) && objekt->isWidgetType() && objekt != this) {
        auto* w = static_cast<QWidget*>(objekt);
        if (w->isWindow() && w->windowModality() != Qt::NonModal) {
            // A modal window shown is known before it blocks anything; a
            // modal window hidden hands over to the one below it.
            QWindow* oben = QGuiApplication::modalWindow();
            if (art == QEvent::Show) oben = w->windowHandle();
            if (art == QEvent::Hide && oben == w->windowHandle()) oben = nullptr;
            FolgeModalemFenster(oben);
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Hilfefenster::FolgeModalemFenster(QWindow* modal) {
    QWindow* eigenes = windowHandle();
    if (eigenes == nullptr) return;
    // A modal window of the help window's own, such as a message it opened,
    // blocks it as it should.
    if (modal != nullptr && IstVorfahr(eigenes, modal)) modal = nullptr;
    if (eigenes->transientParent() != modal) eigenes->setTransientParent(modal);
}

Hilfefenster* ZeigeHilfeInhalt(const QString& hilfedatei, QWidget* hauptfenster) {
    static QPointer<Hilfefenster> fenster;
    if (fenster == nullptr) fenster = new Hilfefenster(hauptfenster);
    fenster->LadeInhalt(hilfedatei);
    fenster->Zeige();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

}  // namespace pernola

#include "hilfe.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pernola {

namespace {

const QString Fenstertitel = QStringLiteral("Pernola - Hilfe");

QPushButton* Knopf(const QString& text, const char* name, QWidget* parent) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

}  // namespace

Hilfefenster::Hilfefenster(QWidget* besitzer) : QWidget(besitzer, Qt::Window) {
    setObjectName("Hilfe");
    setWindowTitle(Fenstertitel);
    // The help window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    Text = new QTextBrowser(this);
    Text->setObjectName("Text");
    Text->setOpenExternalLinks(true);

    auto* inhalt = Knopf("&Inhalt", "Inhalt", this);
    auto* zurueck = Knopf("&Zurück", "Zurueck", this);
    auto* vor = Knopf("&Vor", "Vor", this);
    auto* schliessen = Knopf("&Schließen", "Schliessen", this);
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    connect(inhalt, &QPushButton::clicked, this, &Hilfefenster::ZumInhalt);
    connect(zurueck, &QPushButton::clicked, Text, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, Text, &QTextBrowser::forward);
    connect(Text, &QTextBrowser::backwardAvailable, zurueck, &QWidget::setEnabled);
    connect(Text, &QTextBrowser::forwardAvailable, vor, &QWidget::setEnabled);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(inhalt);
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addStretch(1);
    leiste->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(Text, 1);
    resize(600, 640);
}

void Hilfefenster::LadeInhalt(const QString& hilfedatei) {
    Text->clearHistory();
    // Without clearing, a page that is already shown would not be read again.
    Text->clear();
    setWindowTitle(Fenstertitel);
    QFile datei(hilfedatei);
    if (!datei.exists()) {
        Text->setPlainText(QStringLiteral("Die Hilfedatei „%1“ wurde nicht gefunden.").arg(hilfedatei));
        return;
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        Text->setPlainText(QStringLiteral("Die Hilfedatei „%1“ konnte nicht gelesen werden.").arg(hilfedatei));
        return;
    }
    datei.close();
    Text->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()), QTextDocument::HtmlResource);
    ZumInhalt();
    const QString titel = Text->documentTitle();
    if (!titel.isEmpty()) setWindowTitle(titel);
}

void Hilfefenster::ZumInhalt() {
    const QUrl seite = Text->source().adjusted(QUrl::RemoveFragment);
    if (!seite.isEmpty() && seite != Text->source()) Text->setSource(seite);
    Text->verticalScrollBar()->setValue(0);
}

Hilfefenster* ZeigeHilfeInhalt(const QString& hilfedatei, QWidget* besitzer) {
    static QPointer<Hilfefenster> fenster;
    if (fenster == nullptr) fenster = new Hilfefenster(besitzer);
    fenster->LadeInhalt(hilfedatei);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

}  // namespace pernola

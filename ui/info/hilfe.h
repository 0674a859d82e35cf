// The help window: shows the program's help document, an HTML page with a
// contents section, in a browser with working links inside the page. It is
// not modal; the program keeps one and brings it back on every help command.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace pernola {

// objectName "Hilfe"; the page is shown in the browser "Text".
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* besitzer = nullptr);

    // Loads `hilfedatei` (a bare name is looked up in the working directory)
    // afresh and shows it from its beginning, the contents. A file that is
    // missing or cannot be read is said in the window instead.
    void LadeInhalt(const QString& hilfedatei);

    // Back to the beginning of the page, where its contents are.
    void ZumInhalt();

    QTextBrowser* Text;
};

// The help command: opens the help window on the contents of `hilfedatei`
// and brings it to the front. The window is made at the first call, as a
// window of its own that belongs to `besitzer` (it closes with it), and used
// again by every later call while it exists. Returns that window.
Hilfefenster* ZeigeHilfeInhalt(const QString& hilfedatei, QWidget* besitzer);

}  // namespace pernola

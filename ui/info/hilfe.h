// The help window: shows the program's help document, an HTML page with a
// contents section, in a browser with working links inside the page. It is a
// document of its own beside the game: not modal, and still usable while a
// dialog of the game holds every other window. The program keeps one and
// brings it back on every help command.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QWindow;

namespace pernola {

// objectName "Hilfe"; the page is shown in the browser "Text".
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    // A window of its own, placed beside or over `hauptfenster` at its first
    // showing and closed with it.
    explicit Hilfefenster(QWidget* hauptfenster = nullptr);

    // Loads `hilfedatei` (a bare name is looked up in the working directory)
    // afresh and shows it from its beginning, the contents, with no pages to
    // go back to. A file that is missing, empty or not a file, or that cannot
    // be read, is said in the window instead.
    void LadeInhalt(const QString& hilfedatei);

    // Back to the beginning of the page, where its contents are.
    void ZumInhalt();

    // Shows the window, at its first showing at the place HilfePlatz gives.
    void Zeige();

    QTextBrowser* Text;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The title until the page gives its own.
    static QString Fenstertitel();
    // Makes the window a transient child of `modal`, the modal window on top,
    // so that the modal window does not block it; nullptr when none is open.
    void FolgeModalemFenster(QWindow* modal);
    // Puts the window where HilfePlatz says, for a frame of `raender`.
    void Platziere(const QMargins& raender);

    QPointer<QWidget> hauptfenster_;
    bool platziert_ = false;
    bool nachplatzieren_ = false;  // once its own frame is known
};

// Where the help window's outer frame goes: beside the main window's frame
// `haupt` (right of it, else left), or, where the screen's free area `schirm`
// has no room for that, over it at the screen's right edge; never beyond the
// screen. `raender` is the frame the window manager puts around a window.
// The preferred inner size is 600 x 640, made smaller to fit the screen.
QRect HilfePlatz(const QRect& haupt, const QRect& schirm, const QMargins& raender);

// The help command: opens the help window on the contents of `hilfedatei`
// and brings it to the front. The window is made at the first call, beside
// `hauptfenster`, and used again by every later call while it exists. Returns
// that window.
Hilfefenster* ZeigeHilfeInhalt(const QString& hilfedatei, QWidget* hauptfenster);

}  // namespace pernola

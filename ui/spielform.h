// The layout selection dialog: four thumbnails, a yellow frame around the
// chosen one, and OK. A click on a thumbnail applies the layout at once to the
// main window behind the dialog.
#pragma once

#include <QDialog>

#include <array>

#include "bauteile.h"

class QPushButton;

namespace pernola {

class TMainform;

class TAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit TAuswahl(TMainform& mainform);

    void Bild1Click() { BildClick(1); }
    void Bild2Click() { BildClick(2); }
    void Bild3Click() { BildClick(3); }
    void Bild4Click() { BildClick(4); }

    // Returns the main window to the layout in Spielform: free start, full
    // board, the layout's strip and pegs shown.
    void ShowAufgaben();

    // Puts the frame around the picture of a layout, as the next opening
    // should show it, without any other change.
    void SetzeRahmen(int spielform);

    Panel* BildPanel = nullptr;
    std::array<Bildfeld*, 5> Bild{};  // Bild[1] .. Bild[4]
    Rahmenform* Brettform = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void BildClick(int spielform);
    // The arrow keys move the frame to the neighbouring picture, as a click
    // on it would; true when the key was an arrow.
    bool Pfeiltaste(const QKeyEvent& ereignis);

    TMainform& mainform_;
};

}  // namespace pernola

// The statistics dialog (Spiel → "Statistik"): per layout the free games
// and random starts played and finished, the single-peg finishes and the
// best result; the forty tasks as a table of four layouts by ten tasks with
// their marks, best times, fewest moves and par; "n von 40 Aufgaben
// gelöst"; and "Zurücksetzen", which after a question empties the record.
// In the manner of the high-score list: silver, a black panel, yellow text.
#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;
class QTableWidget;

namespace pernola {

class Fortschritt;

class TStatistikForm : public QDialog {
    Q_OBJECT
public:
    TStatistikForm(Fortschritt& fortschritt, QWidget* parent = nullptr);

    // Places the dialog at the main window's corner plus (15, 35) and shows
    // it modally.
    void ZeigeStatistik(QPoint hauptfensterEcke);
    // Fills both tables and the count from the record.
    void ShowStatistik();
    void ZuruecksetzenClick();

    QTableWidget* Spiele = nullptr;
    QLabel* Geloest = nullptr;
    QTableWidget* Aufgaben = nullptr;
    QLabel* Legende = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* ZuruecksetzenButton = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    Fortschritt& fortschritt_;
};

}  // namespace pernola

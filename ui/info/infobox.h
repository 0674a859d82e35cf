// The About box: program icon, name and version, the maker's notice and
// address, and two link labels that open the web page and a new e-mail.
// TInfoBoxDlg builds one for every showing; see infoboxdlg.h.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace pernola {

// Every control carries its name as objectName, the box itself "InfoBox".
// Client area 277 x 263, silver, a title bar with a close box.
class TInfoBox : public QDialog {
    Q_OBJECT
public:
    explicit TInfoBox(QWidget* parent = nullptr);

    QWidget* MainPanel;
    QLabel* ProgramIcon;
    QLabel* ProgramName;
    QLabel* Version;
    QWidget* Bevel2;
    QLabel* Copyright;
    QLabel* Strasse;
    QLabel* Ort;
    QLabel* Telefon;
    QLabel* EMail;
    QLabel* EMailAdresse;
    QLabel* Hompage;
    QLabel* Homepageadresse;
    QWidget* Bevel1;
    QPushButton* OKButton;

public slots:
    void OKButtonClick();
    // Both open their target with the desktop's default program; the box
    // stays open whether that works or not.
    void HomepageadresseClick();
    void EMailAdresseClick();

protected:
    // Places each link label behind its caption as both are finally drawn.
    void showEvent(QShowEvent* e) override;
};

}  // namespace pernola

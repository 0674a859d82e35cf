// The component that shows the About box: it keeps the program name, the
// version and the screen point of the box, and builds a fresh TInfoBox for
// every showing.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QRect;

namespace pernola {

class TInfoBoxDlg : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ProgramName READ ProgramName WRITE setProgramName)
    Q_PROPERTY(QString Version READ Version WRITE setVersion)
    Q_PROPERTY(quint16 Left READ Left WRITE setLeft)
    Q_PROPERTY(quint16 Top READ Top WRITE setTop)
public:
    // A widget parent (the main window) becomes the parent of the boxes, so
    // they stay above it.
    explicit TInfoBoxDlg(QObject* parent = nullptr);

    QString ProgramName() const { return programName_; }
    void setProgramName(const QString& wert) { programName_ = wert; }
    QString Version() const { return version_; }
    void setVersion(const QString& wert) { version_ = wert; }
    quint16 Left() const { return left_; }
    void setLeft(quint16 wert) { left_ = wert; }
    quint16 Top() const { return top_; }
    void setTop(quint16 wert) { top_ = wert; }

    // Builds the box, fills it, puts its outer top-left corner at Left, Top,
    // shows it modally and destroys it once it has been closed.
    void Execute();

private:
    QString programName_;
    QString version_;
    quint16 left_ = 0;
    quint16 top_ = 0;
};

// The corner of the About box for a main window with the outer frame
// `rahmen`: Left + (Width - 285) / 2, Top + (Height - 345) / 2, each divided
// with truncation toward zero. A result outside 0..65535 (a window pushed far
// off the screen) is held at that range, so the box stays reachable.
QPoint InfoBoxEcke(const QRect& rahmen);

}  // namespace pernola

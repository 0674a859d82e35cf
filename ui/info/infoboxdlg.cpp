#include "infoboxdlg.h"

#include "infobox.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QRect>
#include <algorithm>
#include <memory>

namespace pernola {

TInfoBoxDlg::TInfoBoxDlg(QObject* parent) : QObject(parent) {}

void TInfoBoxDlg::Execute() {
    // The box lives only for this showing; the pointer destroys it on every
    // way out, an exception included.
    auto box = std::make_unique<TInfoBox>(qobject_cast<QWidget*>(parent()));
    box->ProgramName->setText(programName_);
    box->Version->setText(tr("Version : %1").arg(version_));
    box->setWindowTitle(tr("%1 - Info über ...").arg(programName_));
    box->move(left_, top_);
    box->ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    box->exec();
}

QPoint InfoBoxEcke(const QRect& rahmen) {
    const auto halte = [](int wert) { return std::clamp(wert, 0, 65535); };
    return {halte(rahmen.x() + (rahmen.width() - 285) / 2), halte(rahmen.y() + (rahmen.height() - 345) / 2)};
}

}  // namespace pernola

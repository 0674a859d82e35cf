/*
 * Chooses between the portable and installed set-ups and finds their folders: WaehleAblage checks
 * the working directory and the installation folder with HaeltEineDatei, and the Ablage it returns
 * joins a folder and a bare name in Pfad.
 */
#include "ablage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pernola::platform {

QString Ablage::Pfad(const QString& ordner, const QString& name) {
    return ordner.isEmpty() ? name : ordner + QLatin1Char('/') + name;
}

bool HaeltEineDatei(const QString& ordner, const QStringList& dateien) {
    if (ordner.isEmpty()) return false;
    const QDir dir(ordner);
    for (const QString& name : dateien)
        if (QFileInfo(dir.filePath(name)).isFile()) return true;
    return false;
}

Ablage WaehleAblage(const QString& arbeitsverzeichnis, const QStringList& eigeneDateien,
                    const QString& installordner, const QString& benutzerordner) {
    // A file of the game in the working directory beats an installation. When no installation
    // folder holds one either, the empty portable Ablage comes back as well.
    if (HaeltEineDatei(arbeitsverzeichnis, eigeneDateien) || !HaeltEineDatei(installordner, eigeneDateien))
        return {};
    return {QDir::cleanPath(installordner), QDir::cleanPath(benutzerordner)};
}

QString Installordner() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(PERNOLA_DATEN_RELATIV));
}

QString Benutzerordner() {
    // The folder was settled before the application had an organisation
    // name, which the standard places put into the path: it stays where the
    // players' high scores are.
    const QString organisation = QCoreApplication::organizationName();
    // The name is put back right after the lookup, so the rest of the application keeps its
    // organisation name.
    QCoreApplication::setOrganizationName(QString());
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organisation);
    return ordner;
}

QString BestehenderOrdner(const QString& pfad) {
    QFileInfo ort(QDir::cleanPath(QDir(pfad).absolutePath()));
    while (!ort.exists() && !ort.isRoot()) ort = QFileInfo(ort.path());
    return ort.absoluteFilePath();
}

}  // namespace pernola::platform

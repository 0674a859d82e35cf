/*
 * Answers three questions about the operating system: the primary screen's size and colour depth,
 * whether a directory's file system is a CD or DVD format, and opening an address with the
 * desktop's default program.
 */
#include "system.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#if defined(__linux__)
#include <sys/vfs.h>
#endif

namespace pernola::platform {

Bildschirm BildschirmDaten() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    // Without a primary screen, width, height and depth are all 0.
    if (schirm == nullptr) return {};
    const QRect g = schirm->geometry();
    return {g.width(), g.height(), schirm->depth()};
}

bool AufCdRom(const QString& verzeichnis) {
#if defined(__linux__)
    struct statfs info{};
    // A failing statfs, for example on a missing directory, counts as not on a CD.
    if (statfs(verzeichnis.toLocal8Bit().constData(), &info) != 0) return false;
    constexpr unsigned long Iso9660 = 0x9660;
    constexpr unsigned long Udf = 0x15013346;
    const auto typ = static_cast<unsigned long>(info.f_type);
    return typ == Iso9660 || typ == Udf;
#else
    Q_UNUSED(verzeichnis);
    return false;
#endif
}

void OeffneAdresse(const QString& adresse) { QDesktopServices::openUrl(QUrl(adresse)); }

}  // namespace pernola::platform

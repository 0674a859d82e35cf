// What every test binary with windows sets before its QApplication exists.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace pernola::test {

// The offscreen platform, silent sound unless the environment names a
// driver, and settings in `einstellungen`, an empty folder of this run's
// own: runs side by side do not share them, and the user's stay untouched.
inline void RichteTestlaufEin(const QTemporaryDir& einstellungen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
}

}  // namespace pernola::test

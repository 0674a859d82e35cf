// Helper processes of a test die with the test: a test binary that crashes,
// times out or is killed leaves no game, X server, window manager, session
// bus or saving loop behind.
#pragma once

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace pernola::test {

// Makes the program `prozess` starts get SIGKILL from the kernel as soon as
// the thread that starts it ends, which happens when the test binary ends in
// any way. Start such processes from the test's main thread. A test that
// ended before its child got this far takes the child with it at once.
inline void StirbtMitDemTest(QProcess& prozess) {
    const pid_t eltern = ::getpid();
    prozess.setChildProcessModifier([eltern] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != eltern) ::_exit(127);
    });
}

}  // namespace pernola::test

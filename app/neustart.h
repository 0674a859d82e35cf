// Starting the program again for another view: the arguments of this run
// (without the marker of an earlier restart) plus the marker that tells the
// new run how to go on, in the environment this run was started with.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "ansicht.h"

namespace pernola {

// The arguments as given, before Qt takes its own out; an earlier
// "--restart=..." is left out.
std::vector<QByteArray> Aufruf(int argc, char** argv);

// Takes a valid "--restart=..." out of the arguments and returns what it
// asks for; an invalid one stays, for the command line to report.
std::optional<Neustart> NimmNeustart(int& argc, char** argv);

// Replaces this process with the program `programm` started with `aufruf`
// and the marker of `n`, if any, and the scale factor the environment had
// before this run changed it; `ansicht`, unless 0, is the view of that run
// in place of the stored one. Where the system cannot replace a process, a
// new one is started and this one ends. Returns only when neither worked:
// the exit code then.
int StarteNeu(const QString& programm, const std::vector<QByteArray>& aufruf, const std::optional<Neustart>& n,
              int ansicht = 0);

}  // namespace pernola

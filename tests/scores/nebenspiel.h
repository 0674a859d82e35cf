// Drives the second game of nebenspiel.cpp from a test.
#pragma once

#include "bestendaten.h"
#include "kindprozess.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace pernola::test {

// Starts a second game (nebenspiel) that saves `anzahl` results on layout L
// into the working directory's list, and waits until it has read the list;
// it saves once it is told to go on (Los).
inline void StarteNebenspiel(QProcess& spiel, int L, int anzahl) {
    StirbtMitDemTest(spiel);
    spiel.start(QStringLiteral(PERNOLA_NEBENSPIEL), {QDir::current().filePath(QString::fromLatin1(Bestendatei)),
                                                     QString::number(L), QString::number(anzahl)});
    ASSERT_TRUE(spiel.waitForReadyRead(10000)) << "the second game does not start";
    ASSERT_EQ(spiel.readLine().trimmed(), QByteArray("bereit"));
}
inline void Los(QProcess& spiel) {
    spiel.write("\n");
    spiel.waitForBytesWritten(5000);
}
// Waits until the second game has ended; true when it lost nothing and every
// save went through. What it reports goes to the test's output.
inline bool EndetOhneVerlust(QProcess& spiel) {
    const bool beendet = spiel.waitForFinished(60000);
    const QByteArray bericht = spiel.readAll();
    if (!bericht.isEmpty()) ADD_FAILURE() << bericht.toStdString();
    return beendet && spiel.exitStatus() == QProcess::NormalExit && spiel.exitCode() == 0;
}
// A second game that reads the list and saves `anzahl` results on layout L
// at once; true when it lost nothing.
inline bool SpieltNebenan(int L, int anzahl) {
    QProcess spiel;
    StarteNebenspiel(spiel, L, anzahl);
    Los(spiel);
    return EndetOhneVerlust(spiel);
}

}  // namespace pernola::test

// What end-to-end tests read off the game's output: the loudness of the
// audio the disk driver wrote, the lines of text in a screenshot, and a
// whole free game on the 33-hole cross.
#pragma once

#include <QFile>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace e2e {

using Zuege = std::vector<std::pair<int, int>>;

// A whole game on the 33-hole cross after the centre (cell 17) has been
// emptied, down to one peg on cell 32.
inline const Zuege Kreuzloesung{{5, 17},  {8, 10},  {1, 9},   {3, 1},   {10, 8},  {7, 9},   {11, 3},  {13, 11},
                                {16, 4},  {1, 9},   {14, 16}, {16, 4},  {18, 6},  {3, 11},  {20, 18}, {18, 6},
                                {28, 16}, {21, 23}, {23, 9},  {4, 16},  {16, 18}, {25, 11}, {6, 18},  {27, 25},
                                {24, 26}, {33, 25}, {18, 30}, {31, 33}, {33, 25}, {26, 24}, {24, 32}};

// Root mean square of the 16-bit samples the disk audio driver wrote
// between two file positions.
inline double Lautstaerke(const QString& datei, qint64 von, qint64 bis) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly) || bis <= von) return 0;
    von -= von % 4;
    f.seek(von);
    const QByteArray roh = f.read(bis - von);
    const std::size_t n = static_cast<std::size_t>(roh.size() / 2);
    if (n == 0) return 0;
    std::vector<std::int16_t> proben(n);
    std::memcpy(proben.data(), roh.constData(), n * 2);
    double summe = 0;
    for (std::int16_t p : proben) summe += double(p) * p;
    return std::sqrt(summe / double(n));
}

// Rows of a window that hold dark text, counted as separate lines.
inline int Textzeilen(const QImage& bild) {
    int zeilen = 0;
    bool vorher = false;
    for (int y = 0; y < bild.height(); ++y) {
        int dunkel = 0;
        for (int x = 0; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
        const bool text = dunkel >= 3;
        if (text && !vorher) ++zeilen;
        vorher = text;
    }
    return zeilen;
}

}  // namespace e2e

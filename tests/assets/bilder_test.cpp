// Checks the committed pictures: sizes and formats, the peg strips' frame
// grids, where the pegs sit in their frames, that they blend into the board
// pictures, and that the layout-2 hit shapes give every cell its own centre.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "brettgeometrie.h"
#include "trefferfeld.h"

namespace {

using pernola::Feldpos;
using pernola::Rahmen;

std::string Pfad(const std::string& name) { return std::string(PERNOLA_ASSETS) + "/" + name; }

std::vector<std::uint8_t> LiesDatei(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool schwarz() const { return r == 0 && g == 0 && b == 0; }
};

struct Bild {
    int breite = 0, hoehe = 0;
    std::vector<Rgb> px;
    const Rgb& at(int x, int y) const { return px[static_cast<std::size_t>(y) * breite + x]; }
};

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t o) {
    return d[o] | (d[o + 1] << 8) | (d[o + 2] << 16) | (static_cast<std::uint32_t>(d[o + 3]) << 24);
}
std::uint16_t Le16(const std::vector<std::uint8_t>& d, std::size_t o) {
    return static_cast<std::uint16_t>(d[o] | (d[o + 1] << 8));
}

// Reads an uncompressed 24-bit bottom-up BMP; fails the test otherwise.
Bild LiesBmp(const std::string& name) {
    Bild bild;
    const auto d = LiesDatei(Pfad(name));
    EXPECT_GE(d.size(), 54u) << name;
    if (d.size() < 54) return bild;
    EXPECT_EQ(d[0], 'B') << name;
    EXPECT_EQ(d[1], 'M') << name;
    const std::uint32_t daten = Le32(d, 10);
    const std::int32_t breite = static_cast<std::int32_t>(Le32(d, 18));
    const std::int32_t hoehe = static_cast<std::int32_t>(Le32(d, 22));
    EXPECT_GE(Le32(d, 14), 40u) << name << ": info header";
    EXPECT_EQ(Le16(d, 26), 1) << name << ": planes";
    EXPECT_EQ(Le16(d, 28), 24) << name << ": bits per pixel";
    EXPECT_EQ(Le32(d, 30), 0u) << name << ": compression must be BI_RGB";
    EXPECT_GT(hoehe, 0) << name << ": rows must be stored bottom-up";
    if (Le16(d, 28) != 24 || Le32(d, 30) != 0 || breite <= 0 || hoehe <= 0) return bild;
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    EXPECT_GE(d.size(), daten + zeile * hoehe) << name << ": pixel data cut short";
    if (d.size() < daten + zeile * hoehe) return bild;
    bild.breite = breite;
    bild.hoehe = hoehe;
    bild.px.resize(static_cast<std::size_t>(breite) * hoehe);
    for (int y = 0; y < hoehe; ++y) {
        const std::size_t z = daten + zeile * (hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            const std::size_t o = z + 3 * static_cast<std::size_t>(x);
            bild.px[static_cast<std::size_t>(y) * breite + x] = {d[o + 2], d[o + 1], d[o]};
        }
    }
    return bild;
}

// The start-of-frame marker of a JPEG file (0xC0 baseline, 0xC2 progressive ...).
int SofMarker(const std::vector<std::uint8_t>& d) {
    std::size_t o = 2;
    while (o + 4 <= d.size()) {
        if (d[o] != 0xFF) return -1;
        const int m = d[o + 1];
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) return m;
        o += 2 + ((d[o + 2] << 8) | d[o + 3]);
    }
    return -1;
}

// Decodes a JPEG with libjpeg and checks it is baseline with three 8-bit components.
Bild LiesJpeg(const std::string& name) {
    Bild bild;
    auto d = LiesDatei(Pfad(name));
    EXPECT_GT(d.size(), 100u) << name;
    if (d.size() < 100) return bild;
    EXPECT_EQ(SofMarker(d), 0xC0) << name << ": not a baseline JPEG";

    jpeg_decompress_struct info{};
    jpeg_error_mgr fehler{};
    info.err = jpeg_std_error(&fehler);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, d.data(), static_cast<unsigned long>(d.size()));
    jpeg_read_header(&info, TRUE);
    EXPECT_EQ(info.num_components, 3) << name;
    EXPECT_EQ(info.data_precision, 8) << name;
    EXPECT_FALSE(info.progressive_mode) << name;
    EXPECT_FALSE(jpeg_has_multiple_scans(&info)) << name;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    bild.breite = static_cast<int>(info.output_width);
    bild.hoehe = static_cast<int>(info.output_height);
    bild.px.resize(static_cast<std::size_t>(bild.breite) * bild.hoehe);
    std::vector<JSAMPLE> zeile(static_cast<std::size_t>(bild.breite) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW p = zeile.data();
        jpeg_read_scanlines(&info, &p, 1);
        for (int x = 0; x < bild.breite; ++x)
            bild.px[static_cast<std::size_t>(y) * bild.breite + x] = {zeile[3 * x], zeile[3 * x + 1], zeile[3 * x + 2]};
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return bild;
}

Bild LiesBild(const std::string& name) {
    return name.substr(name.size() - 4) == ".bmp" ? LiesBmp(name) : LiesJpeg(name);
}

constexpr std::array<int, 5> Lochzahl{0, 33, 37, 45, 49};

struct Brettbilder {
    int layout;
    const char* hintergrund;
    const char* stein;
    const char* gewaehlt;
};
constexpr std::array<Brettbilder, 4> Bretter{{
    {1, "Original1.jpg", "Rot1.bmp", "Blau1.bmp"},
    {2, "Original2.jpg", "Rot2.bmp", "Blau2.bmp"},
    {3, "original3.jpg", "Gelb3.bmp", "Blau3.bmp"},
    {4, "Original4.bmp", "Gruen.bmp", "Gelb.bmp"},
}};

// One frame of a strip, cut out.
Bild Rahmenbild(const Bild& streifen, int layout, int zelle) {
    const int w = Rahmen[layout].breite, h = Rahmen[layout].hoehe;
    Bild r;
    r.breite = w;
    r.hoehe = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.px.push_back(streifen.at((zelle - 1) * w + x, y));
    return r;
}

TEST(Bilder, GroessenUndFormate) {
    struct Fall {
        const char* name;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {"Original1.jpg", 600, 450}, {"Original2.jpg", 600, 450}, {"original3.jpg", 600, 450},
        {"Original4.bmp", 600, 450}, {"Rot1.bmp", 1089, 33},      {"Blau1.bmp", 1089, 33},
        {"Rot2.bmp", 1591, 32},      {"Blau2.bmp", 1591, 32},     {"Gelb3.bmp", 1530, 30},
        {"Blau3.bmp", 1530, 30},     {"Gruen.bmp", 1225, 22},     {"Gelb.bmp", 1225, 22},
        {"Bild1.jpg", 150, 113},     {"Bild2.jpg", 150, 113},     {"Bild3.jpg", 150, 113},
        {"Bild4.jpg", 150, 113},     {"Ueberschrift.jpg", 293, 25}, {"Form1.bmp", 33, 34},
        {"Form2.bmp", 33, 34},       {"Form3.bmp", 33, 34},       {"Form4.bmp", 33, 34},
        {"Loeschen.bmp", 32, 16},
        // The English twins of the pictures with words in them.
        {"Original4-en.bmp", 600, 450}, {"Bild4-en.jpg", 150, 113}, {"Ueberschrift-en.jpg", 293, 25},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Bild b = LiesBild(f.name);
        EXPECT_EQ(b.breite, f.breite);
        EXPECT_EQ(b.hoehe, f.hoehe);
    }
}

TEST(Bilder, ProgrammsymbolIstPng64) {
    const auto d = LiesDatei(Pfad("pernola.png"));
    ASSERT_GE(d.size(), 24u);
    EXPECT_EQ(0, std::memcmp(d.data(), "\x89PNG\r\n\x1a\n", 8));
    auto be32 = [&](std::size_t o) { return (d[o] << 24) | (d[o + 1] << 16) | (d[o + 2] << 8) | d[o + 3]; };
    EXPECT_EQ(be32(16), 64);
    EXPECT_EQ(be32(20), 64);
}

TEST(Bilder, StreifenPassenZuRahmenraster) {
    for (const auto& brett : Bretter) {
        const int w = Rahmen[brett.layout].breite, h = Rahmen[brett.layout].hoehe;
        // the scratch image is 46 x 46 and its bottom-left pixel must stay black
        EXPECT_LE(w, 43);
        EXPECT_LE(h, 33);
        for (const char* name : {brett.stein, brett.gewaehlt}) {
            SCOPED_TRACE(name);
            const Bild s = LiesBmp(name);
            ASSERT_EQ(s.hoehe, h);
            ASSERT_EQ(s.breite % w, 0);
            EXPECT_EQ(s.breite / w, Lochzahl[brett.layout]);
        }
    }
}

// Every frame shows a peg that starts near the frame's top-left corner and,
// drawn at its board position, lies inside the board.
TEST(Bilder, JederRahmenZeigtSeinenStein) {
    for (const auto& brett : Bretter) {
        const int L = brett.layout;
        const int w = Rahmen[L].breite, h = Rahmen[L].hoehe;
        for (const char* name : {brett.stein, brett.gewaehlt}) {
            const Bild s = LiesBmp(name);
            ASSERT_EQ(s.breite, w * Lochzahl[L]) << name;
            for (int c = 1; c <= Lochzahl[L]; ++c) {
                SCOPED_TRACE(std::string(name) + " cell " + std::to_string(c));
                const Bild r = Rahmenbild(s, L, c);
                int x0 = w, y0 = h, x1 = -1, y1 = -1, anzahl = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (!r.at(x, y).schwarz()) {
                            x0 = std::min(x0, x), y0 = std::min(y0, y);
                            x1 = std::max(x1, x), y1 = std::max(y1, y);
                            ++anzahl;
                        }
                ASSERT_GT(anzahl, w * h / 6) << "frame nearly empty";
                EXPECT_LE(x0, 4);
                EXPECT_LE(y0, 4);
                // the peg fills the frame, not just a corner of it
                EXPECT_GE(x1 - x0 + 1, w * 2 / 3);
                EXPECT_GE(y1 - y0 + 1, h / 2);
                const auto p = Feldpos[L][c];
                EXPECT_LE(p.x + x1 + 1, pernola::BrettBreite);
                EXPECT_LE(p.y + y1 + 1, pernola::BrettHoehe);
            }
        }
    }
}

// On layouts 1 to 3 the pegs and the board around them are opaque: a pure
// black pixel may only be part of the black surround that touches the
// frame's edge, never a hole inside the peg picture.
TEST(Bilder, KeineSchwarzenLoecherImStein) {
    for (const auto& brett : Bretter) {
        const int L = brett.layout;
        if (L == 4) continue;  // the asterisks are drawn on black: black between the arms is wanted
        const int w = Rahmen[L].breite, h = Rahmen[L].hoehe;
        for (const char* name : {brett.stein, brett.gewaehlt}) {
            const Bild s = LiesBmp(name);
            for (int c = 1; c <= Lochzahl[L]; ++c) {
                const Bild r = Rahmenbild(s, L, c);
                std::vector<char> erreicht(static_cast<std::size_t>(w) * h, 0);
                std::vector<std::pair<int, int>> stapel;
                for (int x = 0; x < w; ++x) stapel.push_back({x, 0}), stapel.push_back({x, h - 1});
                for (int y = 0; y < h; ++y) stapel.push_back({0, y}), stapel.push_back({w - 1, y});
                while (!stapel.empty()) {
                    auto [x, y] = stapel.back();
                    stapel.pop_back();
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    auto& e = erreicht[static_cast<std::size_t>(y) * w + x];
                    if (e || !r.at(x, y).schwarz()) continue;
                    e = 1;
                    stapel.push_back({x + 1, y}), stapel.push_back({x - 1, y});
                    stapel.push_back({x, y + 1}), stapel.push_back({x, y - 1});
                }
                int loecher = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (r.at(x, y).schwarz() && !erreicht[static_cast<std::size_t>(y) * w + x]) ++loecher;
                EXPECT_EQ(loecher, 0) << name << " cell " << c;
            }
        }
    }
}

// The two strips of a layout share the frame grid and the peg's outline.
TEST(Bilder, BeideStreifenHabenDieselbeForm) {
    for (const auto& brett : Bretter) {
        if (brett.layout == 4) continue;  // glowing strokes on black: edges differ by colour
        const Bild a = LiesBmp(brett.stein), b = LiesBmp(brett.gewaehlt);
        ASSERT_EQ(a.px.size(), b.px.size());
        int verschieden = 0;
        for (std::size_t i = 0; i < a.px.size(); ++i) verschieden += a.px[i].schwarz() != b.px[i].schwarz();
        EXPECT_EQ(verschieden, 0) << brett.stein << " / " << brett.gewaehlt;
    }
}

// Drawn onto its board picture, a peg blends in: along the outer edge of a
// frame's picture (the board around the peg) the colours match the
// background. A frame cut at the wrong place or from another render shows here.
TEST(Bilder, SteineFuegenSichNahtlosEin) {
    for (const auto& brett : Bretter) {
        const int L = brett.layout;
        if (L == 4) continue;  // the asterisks carry no board around them
        const int w = Rahmen[L].breite, h = Rahmen[L].hoehe;
        const Bild bg = LiesBild(brett.hintergrund);
        ASSERT_EQ(bg.breite, 600);
        for (const char* name : {brett.stein, brett.gewaehlt}) {
            const Bild s = LiesBmp(name);
            long summe = 0, anzahl = 0;
            for (int c = 1; c <= Lochzahl[L]; ++c) {
                const Bild r = Rahmenbild(s, L, c);
                const auto p = Feldpos[L][c];
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const Rgb& q = r.at(x, y);
                        if (q.schwarz()) continue;
                        // an edge pixel: a black neighbour inside the frame
                        bool rand = false;
                        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx >= 0 && ny >= 0 && nx < w && ny < h && r.at(nx, ny).schwarz()) rand = true;
                        }
                        if (!rand) continue;
                        const Rgb& g = bg.at(p.x + x, p.y + y);
                        summe += std::abs(q.r - g.r) + std::abs(q.g - g.g) + std::abs(q.b - g.b);
                        ++anzahl;
                    }
            }
            ASSERT_GT(anzahl, 0) << name;
            const double mittel = static_cast<double>(summe) / (3.0 * anzahl);
            EXPECT_LT(mittel, 6.0) << name << ": mean edge difference " << mittel;
        }
    }
}

// Layout 4's pegs are drawn on the laptop's black screen: every frame lies
// inside a dark grid cell, clear of the green grid lines.
TEST(Bilder, SternchenLiegenInDenZellen) {
    const Bild bg = LiesBmp("Original4.bmp");
    ASSERT_EQ(bg.breite, 600);
    for (int c = 1; c <= 49; ++c) {
        const auto p = Feldpos[4][c];
        int hell = 0;
        for (int y = 0; y < Rahmen[4].hoehe; ++y)
            for (int x = 0; x < Rahmen[4].breite; ++x) {
                const Rgb& g = bg.at(p.x + x, p.y + y);
                if (std::max({g.r, g.g, g.b}) > 12) ++hell;
            }
        EXPECT_EQ(hell, 0) << "cell " << c;
    }
}

// The centre of every layout-2 cell's box is a hit on that cell.
TEST(Bilder, Layout2ZellmitteTrifftEigeneZelle) {
    const Bild blau2 = LiesBmp("Blau2.bmp");
    ASSERT_EQ(blau2.breite, 1591);
    const pernola::Blau2Pixel nichtSchwarz = [&](int spalte, int zeile) {
        return !blau2.at(spalte, zeile).schwarz();
    };
    for (int c = 1; c <= 37; ++c) {
        const auto p = Feldpos[2][c];
        EXPECT_EQ(pernola::ErmittleFeldRein(2, p.x + 21, p.y + 16, nichtSchwarz), c) << "cell " << c;
    }
}

// The pegs of layouts 1 and 3 are where their hit boxes expect them: the
// centre of each box shows the peg picture.
TEST(Bilder, TrefferboxMitteLiegtAufDemStein) {
    const Bild rot1 = LiesBmp("Rot1.bmp");
    const Bild gelb3 = LiesBmp("Gelb3.bmp");
    for (int c = 1; c <= 33; ++c) {
        const int s = pernola::Feldgroesse1[c];
        EXPECT_FALSE(Rahmenbild(rot1, 1, c).at(s / 2, s / 2).schwarz()) << "layout 1 cell " << c;
    }
    for (int c = 1; c <= 45; ++c) {
        const auto g = pernola::Feldgroesse3[c];
        EXPECT_FALSE(Rahmenbild(gelb3, 3, c).at(g.w / 2, g.h / 2).schwarz()) << "layout 3 cell " << c;
    }
}

// The handwritten web address of layout 1 lies inside the link region: blue
// ink there, none on the paper just around it.
TEST(Bilder, WebadresseImLinkbereich) {
    const Bild bg = LiesJpeg("Original1.jpg");
    ASSERT_EQ(bg.breite, 600);
    // ink, also where antialiasing blends it with the yellow paper
    auto tinte = [&](int x, int y) {
        const Rgb& p = bg.at(x, y);
        return p.r < 190 && p.b > p.r - 20;
    };
    int innen = 0, aussen = 0;
    for (int y = pernola::LinkOben - 7; y <= pernola::LinkUnten + 7; ++y)
        for (int x = pernola::LinkLinks - 7; x <= pernola::LinkRechts + 7; ++x) {
            const bool drin = x > pernola::LinkLinks && x < pernola::LinkRechts && y > pernola::LinkOben &&
                              y < pernola::LinkUnten;
            (drin ? innen : aussen) += tinte(x, y);
        }
    EXPECT_GT(innen, 300);
    EXPECT_LT(aussen, innen / 50);
}

// Layout 4's English background differs from the German one only in the
// word on the calendar: wherever a peg is drawn it is the same picture, so
// the strips fit it as they fit the German one.
TEST(Bilder, EnglischerHintergrundGleichtDemDeutschenUnterDenSteinen) {
    const Bild deutsch = LiesBmp("Original4.bmp"), englisch = LiesBmp("Original4-en.bmp");
    ASSERT_EQ(englisch.breite, deutsch.breite);
    ASSERT_EQ(englisch.hoehe, deutsch.hoehe);
    int anders = 0, andersUnterSteinen = 0;
    for (int y = 0; y < deutsch.hoehe; ++y)
        for (int x = 0; x < deutsch.breite; ++x) {
            const Rgb &d = deutsch.at(x, y), &e = englisch.at(x, y);
            if (d.r == e.r && d.g == e.g && d.b == e.b) continue;
            ++anders;
            for (int c = 1; c <= Lochzahl[4]; ++c) {
                const auto p = Feldpos[4][c];
                if (x >= p.x && y >= p.y && x < p.x + Rahmen[4].breite && y < p.y + Rahmen[4].hoehe)
                    ++andersUnterSteinen;
            }
        }
    EXPECT_GT(anders, 0) << "the twin shows the same word";
    EXPECT_EQ(andersUnterSteinen, 0);
}

// Layout miniatures: red pegs on black.
TEST(Bilder, FormbilderZeigenRoteSteineAufSchwarz) {
    for (int n = 1; n <= 4; ++n) {
        const Bild b = LiesBmp("Form" + std::to_string(n) + ".bmp");
        ASSERT_EQ(b.breite, 33);
        int rot = 0, schwarz = 0;
        for (const auto& p : b.px) {
            rot += p.r > 150 && p.g < 90 && p.b < 90;
            schwarz += p.schwarz();
        }
        EXPECT_GT(rot, 30) << n;
        EXPECT_GT(schwarz, 100) << n;
        EXPECT_TRUE(b.at(0, 0).schwarz()) << n;
    }
}

}  // namespace

#include "verlauf.h"

namespace pernola {

std::vector<Zug> Spielverlauf(const Spielstand& s) {
    std::vector<Zug> verlauf;
    // Zuege[r] holds the jump made while r pegs stood on the board.
    for (int r = Rueckgabegrenze(s); r > s.Reststeine; --r) verlauf.push_back(s.Zuege[r]);
    return verlauf;
}

}  // namespace pernola

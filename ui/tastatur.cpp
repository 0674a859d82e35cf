// The main window at the keyboard: the cursor on the board, the frame on the
// mode bar, Tab between the two, and what assistive technology learns of
// both. A player who never touches these keys sees the board and the bar
// exactly as the mouse leaves them.
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <optional>

#include "aufgaben.h"
#include "cursor.h"
#include "cursorbild.h"
#include "main.h"
#include "modusleiste.h"
#include "spielform.h"
#include "zugang.h"

namespace pernola {

namespace {

bool IstAuswahltaste(int taste) {
    return taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

std::optional<Richtung> Pfeil(int taste) {
    switch (taste) {
        case Qt::Key_Up: return Richtung::Hoch;
        case Qt::Key_Down: return Richtung::Runter;
        case Qt::Key_Left: return Richtung::Links;
        case Qt::Key_Right: return Richtung::Rechts;
        default: return std::nullopt;
    }
}

QString Lochname(int c, std::uint8_t zustand) {
    const QString wie = zustand == Gewaehlter ? TMainform::tr("ausgewählt")
                        : zustand == Leer     ? TMainform::tr("leer")
                                              : TMainform::tr("Stein");
    return TMainform::tr("Loch %1: %2").arg(c).arg(wie);
}

QString Knopfname(int i) {
    if (i == 0) return TMainform::tr("Freier Start");
    if (i == 1) return TMainform::tr("Zufallsstart");
    if (i == ZurueckKnopf) return TMainform::tr("Zurücknehmen");
    return TMainform::tr("Aufgabe %1").arg(i - 1);
}

}  // namespace

void TMainform::BaueTastatur() {
    // The board takes the keyboard at the start and at a click; the mode bar
    // only by Tab, so a click there leaves the keyboard where it is.
    Spielfeld->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Spielfeld, PAuswahl);
    Spielfeld->setFocus();
    cursorfeld_ = Mittelfeld(spiel_.Spielform);

    // The holes, then the hint's ring, in the tree while a hint stands.
    Teilzugang brett;
    brett.name = [this] {
        const int n = std::popcount(AlsBitbrett(spiel_.Spielform, spiel_.Brett));
        return tr("Spielfeld %1, %2").arg(Layoutname(spiel_.Spielform), Steinzahl(n));
    };
    brett.anzahl = [this] { return Loecher(spiel_) + 1; };
    brett.teilname = [this](int i) {
        if (i < Loecher(spiel_)) return Lochname(i + 1, spiel_.Brett[i + 1]);
        const std::uint8_t c = Tippziel();
        if (c == 0) return tr("Tippmarke");
        return spiel_.Brett[c] == Leer ? tr("Tippmarke: Sprungziel Loch %1").arg(c)
                                        : tr("Tippmarke: zuerst den Stein auf Loch %1 nehmen").arg(c);
    };
    brett.teilbeschreibung = [this](int i) {
        if (i >= Loecher(spiel_)) return QString();
        const Rasterplatz p = PlatzVon(spiel_.Spielform, i + 1);
        return tr("Reihe %1, Spalte %2").arg(p.zeile + 1).arg(p.spalte + 1);
    };
    brett.teilrechteck = [this](int i) {
        if (i >= Loecher(spiel_)) return Tippring().toAlignedRect();
        return Cursorumriss(static_cast<std::uint8_t>(i + 1));
    };
    brett.rolleVon = [this](int i) { return i < Loecher(spiel_) ? QAccessible::ListItem : QAccessible::Graphic; };
    brett.sichtbar = [this](int i) { return i < Loecher(spiel_) || Tippziel() != 0; };
    brett.aktiv = [this] { return CursorSichtbar() ? cursorfeld_ - 1 : -1; };
    SetzeTeilzugang(Spielfeld, std::move(brett));

    Teilzugang leiste;
    leiste.rolle = QAccessible::ToolBar;
    leiste.teilrolle = QAccessible::Button;
    leiste.name = [] { return tr("Spielauswahl"); };
    leiste.anzahl = [] { return Leistenknoepfe; };
    leiste.teilname = Knopfname;
    leiste.teilbeschreibung = [this](int i) {
        if (i == 0) return tr("Neues Spiel, das erste Loch wählen Sie selbst");
        if (i == 1) return tr("Neues Spiel, ein zufällig gewähltes Loch ist leer");
        if (i == ZurueckKnopf) return tr("Nimmt den letzten Sprung zurück");
        const QString text =
            tr("Neues Spiel, %1 auf dem Brett").arg(Steinzahl(Aufgabensteine(spiel_.Spielform, i - 1)));
        return Marken->Geloest(i - 1) ? text + tr(", schon gelöst") : text;
    };
    leiste.teilrechteck = [](int i) {
        const int breite = i == ZurueckKnopf ? LeistenBreite - ZurueckX : Knopfbreite;
        return QRect(5 + KnopfAnfang(i), 5, breite, LeistenHoehe);
    };
    leiste.aktiv = [this] { return leistenknopf_ >= 0 ? leistenknopf_ : GewaehlterKnopf(spiel_); };
    leiste.gewaehlt = [this](int i) { return i == GewaehlterKnopf(spiel_); };
    SetzeTeilzugang(PAuswahl, std::move(leiste));

    AnzSteine->setAccessibleDescription(tr("Verbleibende Steine"));
    Sekunden->setAccessibleDescription(tr("Sekunden"));
}

bool TMainform::CursorSichtbar() const {
    return tastatur_ && Spielfeld->hasFocus() && cursorfeld_ >= 1 && cursorfeld_ <= Loecher(spiel_);
}

QRect TMainform::Cursorumriss(std::uint8_t c) const {
    const int L = spiel_.Spielform;
    const QImage* streifen[] = {nullptr, &ansicht_.Rot1, &ansicht_.Rot2, &ansicht_.Gelb3, &ansicht_.Gruen};
    // Painting and screen readers ask for them often; the strip changes only
    // with the layout or the screen's scale.
    if (umrisseVon_ != streifen[L]->cacheKey()) {
        umrisseVon_ = streifen[L]->cacheKey();
        for (int i = 1; i <= Lochzahl[L - 1]; ++i) umrisse_[i] = Steinumriss(*streifen[L], L, i);
    }
    return umrisse_[c];
}

void TMainform::MaleCursor(QPainter& p) { ZeichneCursor(p, Cursorumriss(cursorfeld_)); }

void TMainform::SetzeCursor(std::uint8_t c) {
    if (c == cursorfeld_) return;
    cursorfeld_ = c;
    if (!CursorSichtbar()) return;
    Spielfeld->update();
    MeldeTeilfokus(Spielfeld, c - 1);
}

void TMainform::ZeigeCursor(bool an) {
    if (tastatur_ == an) return;
    tastatur_ = an;
    Spielfeld->update();
    if (CursorSichtbar()) MeldeTeilfokus(Spielfeld, cursorfeld_ - 1);
}

void TMainform::SpielfeldFokus(bool hat, Qt::FocusReason grund) {
    // The hole under the cursor is reported focused after the board itself.
    if (hat && (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason)) tastatur_ = true;
    if (tastatur_) Spielfeld->update();
}

bool TMainform::SpielfeldKeyDown(const QKeyEvent& e) {
    if (!OhneZusatz(e)) return false;
    if (IstAuswahltaste(e.key())) {
        // A held key does not click again and again.
        if (e.isAutoRepeat()) return true;
        ZeigeCursor(true);
        const std::uint8_t c = cursorfeld_;
        FeldAktion(c);
        MeldeNamensaenderung(Spielfeld, c - 1);
        return true;
    }
    const std::optional<Richtung> richtung = Pfeil(e.key());
    if (!richtung) return false;
    if (!tastatur_) {
        // The first arrow shows where the cursor stands.
        ZeigeCursor(true);
        return true;
    }
    SetzeCursor(Nachbarfeld(spiel_.Spielform, cursorfeld_, *richtung));
    return true;
}

bool TMainform::AuswahlKeyDown(const QKeyEvent& e) {
    if (!OhneZusatz(e)) return false;
    const int knopf = leistenknopf_ >= 0 ? leistenknopf_ : GewaehlterKnopf(spiel_);
    switch (e.key()) {
        case Qt::Key_Left:
            SetzeLeistenknopf(std::max(0, knopf - 1));
            return true;
        case Qt::Key_Right:
            SetzeLeistenknopf(std::min(ZurueckKnopf, knopf + 1));
            return true;
        default:
            break;
    }
    if (!IstAuswahltaste(e.key())) return false;
    // As a click on the button under the frame.
    if (!e.isAutoRepeat()) AuswahlMouseDown(Qt::LeftButton, KnopfAnfang(knopf), 0);
    return true;
}

void TMainform::Sage(const QString& text) { SageAn(this, text); }

void TMainform::MeldeTippring() { MeldeTeilaenderung(Spielfeld, Loecher(spiel_)); }

void TMainform::SetzeLeistenknopf(int knopf) {
    leistenknopf_ = knopf;
    ShapeAuswahl->move(RahmenLinksUm(knopf), ShapeAuswahl->y());
    MeldeTeilfokus(PAuswahl, knopf);
}

void TMainform::LeistenrahmenZurueck() {
    if (leistenknopf_ < 0) return;
    leistenknopf_ = -1;
    ShapeAuswahl->move(RahmenLinksUm(GewaehlterKnopf(spiel_)), ShapeAuswahl->y());
}

void TMainform::LeistenDruck(Qt::MouseButton button, QPoint punkt, QWidget* ziel) {
    if (leistenknopf_ >= 0) {
        // The keyboard has moved the frame: it goes back to the mode in
        // force, and the press goes to what lies under it then.
        LeistenrahmenZurueck();
        ziel = PAuswahl->childAt(punkt);
    }
    if (ziel == ShapeAuswahl)
        ShapeAuswahlMouseDown(button, punkt.x() - ziel->x(), punkt.y() - ziel->y());
    else if (ziel != nullptr)
        AuswahlMouseDown(button, punkt.x() - ziel->x(), punkt.y() - ziel->y());
}

}  // namespace pernola

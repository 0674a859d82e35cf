/*
 * Exposes registered widgets to assistive technology as a list of parts, and speaks announcements.
 * SetzeTeilzugang stores a widget's Teilzugang in a registry and installs a factory. For each
 * registered widget the factory returns a Ganzes, which answers every question by calling the
 * description's callbacks afresh. It creates a Teil interface per part index on first request and
 * registers it. SageAn makes hidden Ansagefeld children whose interfaces carry the text. Every
 * event goes through Sende, which gives it to an optional observer before Qt.
 */
#include "zugang.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "layouts.h"

namespace pernola {

namespace {

using Zugaenge = QHash<const QObject*, std::shared_ptr<const Teilzugang>>;

// Keyed by the widget's address. The shared_ptr lets a Ganzes keep its description even after the
// entry is removed on destruction.
Zugaenge& Register() {
    static Zugaenge zugaenge;
    return zugaenge;
}

class Ganzes;

// One part: it has no object of its own and lives as long as its widget's
// interface.
class Teil final : public QAccessibleInterface {
public:
    // ganzes_ does not own its parent. The parent deletes its parts' interfaces in its destructor,
    // so a part never outlives it.
    Teil(Ganzes* ganzes, int index) : ganzes_(ganzes), index_(index) {}

    bool isValid() const override;
    // A part has no QObject, so the parent's indexOfChild recognises it by its type rather than by
    // object().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    Ganzes* Eltern() const { return ganzes_; }
    int Index() const { return index_; }

private:
    Ganzes* ganzes_;
    int index_;
};

class Ganzes final : public QAccessibleWidget {
public:
    Ganzes(QWidget* w, std::shared_ptr<const Teilzugang> zugang)
        : QAccessibleWidget(w, zugang->rolle), zugang_(std::move(zugang)) {}

    // These are the part interfaces that child() registered. Qt holds them by id, so they are
    // freed here explicitly.
    ~Ganzes() override {
        for (QAccessible::Id id : std::as_const(teile_)) QAccessible::deleteAccessibleInterface(id);
    }

    const Teilzugang& Zugang() const { return *zugang_; }
    QWidget* Widget() const { return widget(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && zugang_->name) return zugang_->name();
        return QAccessibleWidget::text(t);
    }

    // The count is asked anew on each call, so the tree follows the current state. A missing
    // callback means no parts, and likewise no widgets.
    int Teile() const { return zugang_->anzahl ? zugang_->anzahl() : 0; }
    QList<QWidget*> Widgets() const { return zugang_->widgets ? zugang_->widgets() : QList<QWidget*>(); }

    // Parts come first, then widgets. Example: 33 parts and 2 widgets give 35 children, and index
    // 33 is the first widget.
    int childCount() const override { return Teile() + int(Widgets().size()); }

    // An index past the parts selects a widget: with 33 parts, i = 34 gives w[1]. A part is
    // created and registered only on its first request, and later calls return the same interface
    // from teile_.
    QAccessibleInterface* child(int i) const override {
        const int teile = Teile();
        if (i >= teile) {
            const QList<QWidget*> w = Widgets();
            return i - teile < w.size() ? QAccessible::queryAccessibleInterface(w[i - teile]) : nullptr;
        }
        if (i < 0) return nullptr;
        if (const auto id = teile_.value(i, 0); id != 0) return QAccessible::accessibleInterface(id);
        // child() is const, but a part keeps a non-const pointer to its parent.
        auto* teil = new Teil(const_cast<Ganzes*>(this), i);
        teile_.insert(i, QAccessible::registerAccessibleInterface(teil));
        return teil;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (kind == nullptr) return -1;
        // A part counts only if it belongs to this widget and its index is still below the current
        // number of parts.
        if (const auto* teil = dynamic_cast<const Teil*>(kind))
            return teil->Eltern() == this && teil->Index() < Teile() ? teil->Index() : -1;
        const int i = int(Widgets().indexOf(qobject_cast<QWidget*>(kind->object())));
        return i >= 0 ? Teile() + i : -1;
    }

    // Returns the first child, in index order, whose screen rectangle holds the point. A part's
    // rectangle is already mapped to screen coordinates.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* kind = child(i); kind != nullptr && kind->rect().contains(x, y)) return kind;
        return nullptr;
    }

    // The keyboard's part is reported only while the keyboard acts on this widget; otherwise there
    // is no focused child.
    QAccessibleInterface* focusChild() const override {
        const int i = zugang_->aktiv ? zugang_->aktiv() : -1;
        return Tastatur() && i >= 0 ? child(i) : nullptr;
    }

    // Whether the keyboard acts on the parts: the widget has the focus, or,
    // taking none itself, its window is the active one (the layout dialog's
    // arrows move among its pictures while OK keeps the focus).
    bool Tastatur() const {
        const QWidget* w = widget();
        return w->focusPolicy() == Qt::NoFocus ? w->isActiveWindow() : w->hasFocus();
    }

private:
    std::shared_ptr<const Teilzugang> zugang_;
    mutable QHash<int, QAccessible::Id> teile_;
};

// A cached part whose index is no longer below the count turns invalid. Example: after the parts
// shrink from 40 to 33, part 35 is invalid.
bool Teil::isValid() const { return ganzes_->isValid() && index_ < ganzes_->Teile(); }

QWindow* Teil::window() const { return ganzes_->window(); }

QAccessibleInterface* Teil::parent() const { return ganzes_; }

// Gives an empty text when the part is invalid or the callback is missing.
QString Teil::text(QAccessible::Text t) const {
    const Teilzugang& z = ganzes_->Zugang();
    if (!isValid()) return {};
    if (t == QAccessible::Name && z.teilname) return z.teilname(index_);
    if (t == QAccessible::Description && z.teilbeschreibung) return z.teilbeschreibung(index_);
    return {};
}

QRect Teil::rect() const {
    const Teilzugang& z = ganzes_->Zugang();
    if (!isValid() || !z.teilrechteck) return {};
    // The part rectangle is given in widget pixels and mapped to screen coordinates with its size
    // kept. Example: (10, 20) in a widget whose origin is at (300, 200) becomes (310, 220).
    const QRect r = z.teilrechteck(index_);
    return QRect(ganzes_->Widget()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role Teil::role() const {
    const Teilzugang& z = ganzes_->Zugang();
    // A role is given even for an invalid part: the per-part callback if set, else the common part
    // role.
    return z.rolleVon ? z.rolleVon(index_) : z.teilrolle;
}

QAccessible::State Teil::state() const {
    QAccessible::State zustand;
    if (!isValid()) {
        zustand.invalid = true;
        return zustand;
    }
    const Teilzugang& z = ganzes_->Zugang();
    zustand.focusable = true;
    // A part is focused only while the keyboard acts on the widget and aktiv names this very
    // index.
    zustand.focused = ganzes_->Tastatur() && z.aktiv && z.aktiv() == index_;
    // A part is checkable only when the description says which parts stand for the choice in
    // force.
    if (z.gewaehlt) {
        zustand.checkable = true;
        zustand.checked = z.gewaehlt(index_);
    }
    // A part is hidden when its widget is hidden, or when the sichtbar callback rejects it.
    zustand.invisible = !ganzes_->Widget()->isVisible() || (z.sichtbar && !z.sichtbar(index_));
    return zustand;
}

// One thing SageAn said: a notification whose name is the text, reported
// shown once. Readers take the text from the object when they come to the
// event, which may be after the next one was said, so every text has an
// object of its own. It takes no room and no input, and draws nothing.
class Ansagefeld final : public QWidget {
public:
    // A zero-size, hidden child of the window that takes no clicks and no focus. Its interface
    // exists only to carry the text.
    Ansagefeld(QWidget* fenster, const QString& text) : QWidget(fenster), text_(text) {
        setObjectName(QStringLiteral("Ansage"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    const QString& Text() const { return text_; }

private:
    QString text_;
};

class Ansagezugang final : public QAccessibleWidget {
public:
    explicit Ansagezugang(Ansagefeld* feld) : QAccessibleWidget(feld, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Ansagefeld*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

// The things said in a window, oldest first.
QList<Ansagefeld*> Ansagefelder(const QWidget* fenster) {
    QList<Ansagefeld*> felder;
    // children() keeps the order of creation, so the list runs oldest first. The cast skips every
    // other child.
    for (QObject* kind : fenster->children())
        if (auto* feld = dynamic_cast<Ansagefeld*>(kind)) felder.append(feld);
    return felder;
}

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    // Announcement fields are checked first, then the registry. Anything else gets nullptr,
    // leaving it to Qt's other factories.
    if (auto* feld = dynamic_cast<Ansagefeld*>(objekt)) return new Ansagezugang(feld);
    const auto eintrag = Register().constFind(objekt);
    if (eintrag == Register().cend()) return nullptr;
    return new Ganzes(static_cast<QWidget*>(objekt), *eintrag);
}

// Reports the keyboard's part focused once the widget itself has been:
// Qt reports a widget that takes the keyboard after its focus-in handler has
// run, which would leave readers on the widget rather than on its part.
class Teilfokus final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            auto* w = static_cast<QWidget*>(objekt);
            // With w as context, the call is dropped if w is destroyed before it runs. It reports
            // nothing if the focus has moved on, the entry is gone, or no part is active.
            QTimer::singleShot(0, w, [w] {
                const auto eintrag = Register().constFind(w);
                if (!w->hasFocus() || eintrag == Register().cend() || !(*eintrag)->aktiv) return;
                if (const int i = (*eintrag)->aktiv(); i >= 0) MeldeTeilfokus(w, i);
            });
        }
        // The event is passed on, not consumed, so the widget's own focus handling still runs.
        return QObject::eventFilter(objekt, e);
    }
};

std::function<void(QAccessibleEvent*)>& Beobachter() {
    static std::function<void(QAccessibleEvent*)> beobachter;
    return beobachter;
}

// The observer sees each event before Qt does, so tests can record what a reader would be told.
void Sende(QAccessibleEvent& ereignis) {
    if (Beobachter()) Beobachter()(&ereignis);
    QAccessible::updateAccessibility(&ereignis);
}

void Melde(QWidget* w, QAccessible::Event art, int i) {
    QAccessibleEvent ereignis(w, art);
    // A negative index leaves the event on the widget itself.
    if (i >= 0) ereignis.setChild(i);
    Sende(ereignis);
}

}  // namespace

void SetzeTeilzugang(QWidget* w, Teilzugang zugang) {
    QAccessible::installFactory(Fabrik);
    // A new description for the same widget replaces the stored one.
    Register().insert(w, std::make_shared<const Teilzugang>(std::move(zugang)));
    // The filter is parented to the widget, so it is deleted along with it.
    w->installEventFilter(new Teilfokus(w));
    QObject::connect(w, &QObject::destroyed, [w] { Register().remove(w); });
}

void MeldeTeilfokus(QWidget* w, int i) { Melde(w, QAccessible::Focus, i); }

void MeldeNamensaenderung(QWidget* w, int i) { Melde(w, QAccessible::NameChanged, i); }

void MeldeTeilaenderung(QWidget* w, int i) {
    QAccessible::State zustand;
    zustand.invisible = true;
    // The event carries the invisible flag as the state that changed. Readers then ask the part's
    // current state, and the name change follows.
    QAccessibleStateChangeEvent sichtbarkeit(w, zustand);
    sichtbarkeit.setChild(i);
    Sende(sichtbarkeit);
    Melde(w, QAccessible::NameChanged, i);
}

void SageAn(QWidget* w, const QString& text) {
    if (text.isEmpty()) return;
    QWidget* fenster = w->window();
    // A reader that is far behind finds the last few still there; older
    // ones have been spoken or overtaken.
    QList<Ansagefeld*> alte = Ansagefelder(fenster);
    // Keeps the newest seven of the old fields, so eight remain with the new one. Example: with 10
    // old fields, indices 0 to 2 are deleted.
    for (qsizetype i = 0; i + 7 < alte.size(); ++i) delete alte[i];
    auto* feld = new Ansagefeld(fenster, text);
    // The field itself stays hidden. Readers learn of it only through this show event and take the
    // text from its interface.
    QAccessibleEvent gezeigt(feld, QAccessible::ObjectShow);
    Sende(gezeigt);
}

void BeobachteZugang(std::function<void(QAccessibleEvent*)> beobachter) { Beobachter() = std::move(beobachter); }

QString Ansage(const QWidget* w) {
    const QList<Ansagefeld*> felder = Ansagefelder(w->window());
    return felder.isEmpty() ? QString() : felder.last()->Text();
}

// Entry 0 is empty so that spielform indexes the names directly, while Lochzahl starts at 0.
// Example: spielform 1 gives "Kreuz" with Lochzahl[0]. The names are only marked here and
// translated at the time of the call.
QString Layoutname(int spielform) {
    static const char* const namen[] = {"", QT_TRANSLATE_NOOP("pernola::TAuswahl", "Kreuz"),
                                        QT_TRANSLATE_NOOP("pernola::TAuswahl", "Achteck"),
                                        QT_TRANSLATE_NOOP("pernola::TAuswahl", "Quadrat ohne Ecken"),
                                        QT_TRANSLATE_NOOP("pernola::TAuswahl", "Quadrat")};
    if (spielform < 1 || spielform > AnzahlLayouts) return {};
    return QCoreApplication::translate("pernola::TAuswahl", "%1 mit %2 Löchern")
        .arg(QCoreApplication::translate("pernola::TAuswahl", namen[spielform]))
        .arg(Lochzahl[spielform - 1]);
}

// Only exactly 1 takes the singular form, so 0 gives "0 Steine".
QString Steinzahl(int n) {
    return n == 1 ? QCoreApplication::translate("pernola::TMainform", "1 Stein")
                  : QCoreApplication::translate("pernola::TMainform", "%1 Steine").arg(n);
}

}  // namespace pernola

#include "zugang.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace pernola {

namespace {

using Zugaenge = QHash<const QObject*, std::shared_ptr<const Teilzugang>>;

Zugaenge& Register() {
    static Zugaenge zugaenge;
    return zugaenge;
}

class Ganzes;

// One part: it has no object of its own and lives as long as its widget's
// interface.
class Teil final : public QAccessibleInterface {
public:
    Teil(Ganzes* ganzes, int index) : ganzes_(ganzes), index_(index) {}

    bool isValid() const override;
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

    ~Ganzes() override {
        for (QAccessible::Id id : std::as_const(teile_)) QAccessible::deleteAccessibleInterface(id);
    }

    const Teilzugang& Zugang() const { return *zugang_; }
    QWidget* Widget() const { return widget(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && zugang_->name) return zugang_->name();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return zugang_->anzahl ? zugang_->anzahl() : 0; }

    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        if (const auto id = teile_.value(i, 0); id != 0) return QAccessible::accessibleInterface(id);
        auto* teil = new Teil(const_cast<Ganzes*>(this), i);
        teile_.insert(i, QAccessible::registerAccessibleInterface(teil));
        return teil;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        const auto* teil = dynamic_cast<const Teil*>(kind);
        return teil != nullptr && teil->Eltern() == this && teil->Index() < childCount() ? teil->Index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* teil = child(i); teil->rect().contains(x, y)) return teil;
        return nullptr;
    }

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

bool Teil::isValid() const { return ganzes_->isValid() && index_ < ganzes_->childCount(); }

QWindow* Teil::window() const { return ganzes_->window(); }

QAccessibleInterface* Teil::parent() const { return ganzes_; }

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
    const QRect r = z.teilrechteck(index_);
    return QRect(ganzes_->Widget()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role Teil::role() const { return ganzes_->Zugang().teilrolle; }

QAccessible::State Teil::state() const {
    QAccessible::State zustand;
    if (!isValid()) {
        zustand.invalid = true;
        return zustand;
    }
    const Teilzugang& z = ganzes_->Zugang();
    zustand.focusable = true;
    zustand.focused = ganzes_->Tastatur() && z.aktiv && z.aktiv() == index_;
    if (z.gewaehlt) {
        zustand.checkable = true;
        zustand.checked = z.gewaehlt(index_);
    }
    zustand.invisible = !ganzes_->Widget()->isVisible();
    return zustand;
}

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    const auto eintrag = Register().constFind(objekt);
    if (eintrag == Register().cend()) return nullptr;
    return new Ganzes(static_cast<QWidget*>(objekt), *eintrag);
}

}  // namespace

void SetzeTeilzugang(QWidget* w, Teilzugang zugang) {
    QAccessible::installFactory(Fabrik);
    Register().insert(w, std::make_shared<const Teilzugang>(std::move(zugang)));
    QObject::connect(w, &QObject::destroyed, [w] { Register().remove(w); });
}

void MeldeTeilfokus(QWidget* w, int i) {
    QAccessibleEvent ereignis(w, QAccessible::Focus);
    ereignis.setChild(i);
    QAccessible::updateAccessibility(&ereignis);
}

void MeldeNamensaenderung(QWidget* w, int i) {
    QAccessibleEvent ereignis(w, QAccessible::NameChanged);
    if (i >= 0) ereignis.setChild(i);
    QAccessible::updateAccessibility(&ereignis);
}

}  // namespace pernola

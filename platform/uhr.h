// A timer in the manner of a form library's timer component: Enabled,
// Interval and an integer Tag for the program's own use.
#pragma once

#include <QObject>
#include <QTimer>

namespace pernola::platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool an);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms) { timer_.setInterval(ms); }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

signals:
    void OnTimer();

private:
    QTimer timer_;
    int tag_ = 0;
};

}  // namespace pernola::platform

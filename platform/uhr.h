// A timer in the manner of a form library's timer component: Enabled,
// Interval and a tick signal.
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

signals:
    void OnTimer();

private:
    QTimer timer_;
};

}  // namespace pernola::platform

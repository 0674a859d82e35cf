/*
 * Wraps a QTimer that ticks every 1000 ms by default and forwards its timeout as OnTimer.
 */
#include "uhr.h"

namespace pernola::platform {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Timer::OnTimer);
}

void Timer::SetEnabled(bool an) {
    // An already running timer is not restarted.
    if (an == timer_.isActive()) return;
    if (an)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace pernola::platform

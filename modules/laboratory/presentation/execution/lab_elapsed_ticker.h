#pragma once

#include "platform/common/clock.h"

#include <QObject>

namespace nuvra::lab {

// The one 30 s beat that redraws every elapsed-time text of a test in
// progress; it runs only while somebody holds it.
class LabElapsedTicker : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kPeriod{30};

    static LabElapsedTicker& instance();
    // Tests move time by hand; null brings back the system clock.
    static void setClock(Clock* clock);
    Clock& clock() const { return *clock_; }

    void acquire();
    void release();
    bool isRunning() const { return call_ != 0; }
    int holders() const { return holders_; }

signals:
    void tick();

private:
    LabElapsedTicker();
    void schedule();

    Clock* clock_;
    Clock::CallId call_ = 0;
    int holders_ = 0;
};

// Holds the ticker while alive.
class LabElapsedTickerHold {
public:
    LabElapsedTickerHold() { LabElapsedTicker::instance().acquire(); }
    ~LabElapsedTickerHold() { LabElapsedTicker::instance().release(); }
    LabElapsedTickerHold(const LabElapsedTickerHold&) = delete;
    LabElapsedTickerHold& operator=(const LabElapsedTickerHold&) = delete;
};

}  // namespace nuvra::lab

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace nuvra::testing {

// Sets the process's TZ for the life of the guard.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard() {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    QByteArray saved_;
    bool had_;
};

}  // namespace nuvra::testing

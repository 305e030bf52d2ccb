#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace nuvra::testing {

// An environment variable as the test found it, put back when this ends.
class ScopedEnvironmentVariable {
public:
    explicit ScopedEnvironmentVariable(const char* name)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {}
    ~ScopedEnvironmentVariable() { restore(); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    void restore() const {
        if (wasSet_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

}  // namespace nuvra::testing

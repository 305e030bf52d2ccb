#pragma once

#include <QString>

namespace nuvra {

// The code of the application this process runs, recorded once at start-up.
class ApplicationIdentity {
public:
    static QString code();
    static void recordCode(const QString& code);
};

}  // namespace nuvra

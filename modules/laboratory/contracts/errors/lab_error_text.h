#pragma once

#include "modules/laboratory/contracts/errors/lab_failure.h"

#include <QString>

#include <exception>

namespace nuvra::lab {

// Turns whatever a laboratory screen caught into what the user reads.
class LabErrorText {
public:
    static LabFailure describe(const std::exception_ptr& error, const QString& fallbackKey);
    static QString message(const std::exception_ptr& error, const QString& fallbackKey);
};

}  // namespace nuvra::lab

#pragma once

#include <QString>

#include <stdexcept>

namespace nuvra::reporting {

// A reporting record whose value has the wrong kind where a kind is required
// (a label map that is no object, a list that is no list).
class ReportingTypeError : public std::runtime_error {
public:
    explicit ReportingTypeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace nuvra::reporting

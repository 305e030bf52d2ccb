#pragma once

#include <QString>

#include <exception>

namespace nuvra {

// `base`, then on a line of its own the message the server gave with its
// refusal, when it gave one.
QString withServerMessage(const QString& base, const std::exception& failure);

}  // namespace nuvra

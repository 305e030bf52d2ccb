#pragma once

#include "nuvra_documents/src/presentation/host/studio_start_failure.h"

#include <QString>

#include <functional>

class QWidget;

namespace nuvra::documents {

// What the canvas area shows when the canvas could not start: a title, the
// reason and a Retry, in the language `localeCode`.
QWidget* studioStartErrorState(const StudioStartFailure& failure, const QString& localeCode, std::function<void()> retry,
                               QWidget* parent);

}  // namespace nuvra::documents

#pragma once

#include <QString>

namespace nuvra::design {

class NuvraTableLayoutController;

// The columns dialog's enabled rules.
// A column's check box and tap: hideable, and hidden now or not the last shown.
bool columnToggleEnabled(const NuvraTableLayoutController& controller, const QString& id);
bool columnsResetEnabled(const NuvraTableLayoutController& controller);
bool columnsShowAllEnabled(const NuvraTableLayoutController& controller);

}  // namespace nuvra::design

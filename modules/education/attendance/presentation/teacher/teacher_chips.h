#pragma once

#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/design_forward.h"

#include <QString>

#include <functional>

namespace nuvra::attendance {

// A chip on a wrapping row; its icon is in the primary colour when selected
// and muted otherwise. A row rebuilt by the action
// must delete its chips later.
design::NuvraChip* addChip(design::FlowLayout* row, const QString& text, bool selected, std::function<void()> choose,
                           const QString& icon = {}, design::NuvraChipKind kind = design::NuvraChipKind::choice);
// Shows a chip chosen or not, its icon coloured to match.
void showChipChosen(design::NuvraChip* chip, bool selected);

}  // namespace nuvra::attendance

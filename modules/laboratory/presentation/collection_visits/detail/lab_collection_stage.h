#pragma once

#include <QString>

#include <array>

namespace nuvra::lab {

// One field stage of a collection task: its wire code, its label key in the
// laboratory catalog namespace, and its Material glyph.
struct LabCollectionStage {
    const char* code;
    const char* labelKey;
    const char* icon;
};

// The seven stages in order; the position is the stage index.
const std::array<LabCollectionStage, 7>& labCollectionStages();
// The index of the stage whose code equals `status` upper-cased; -1 when none.
int labCollectionStageIndex(const QString& status);
// The translated label of the stage of `code`, or "lbl_not_available".
QString taskStatusLabel(const QString& code);

}  // namespace nuvra::lab

/*
 * Holds the ordered stage table and resolves a status string to a position in it and then to a
 * translated label. The table order drives the stepper's row split and arrow colour, so moving an
 * entry changes more than this lookup.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

const std::array<LabCollectionStage, 7>& labCollectionStages() {
    static const std::array<LabCollectionStage, 7> stages{{
        {"ASSIGNED", "task_assigned", "assignment_ind"},
        {"ACCEPTED", "task_accepted", "thumb_up_alt"},
        {"EN_ROUTE", "task_en_route", "directions_car"},
        {"ON_SITE", "task_on_site", "pin_drop"},
        {"COLLECTING", "task_collecting", "science"},
        {"HANDED_OVER", "task_handed_over", "inventory_2"},
        {"COMPLETED", "task_completed", "verified"},
    }};
    return stages;
}

int labCollectionStageIndex(const QString& status) {
    const QString upper = status.toUpper();
    const auto& stages = labCollectionStages();
    for (int i = 0; i < int(stages.size()); ++i) {
        if (upper == QLatin1String(stages[i].code)) return i;
    }
    return -1;
}

QString taskStatusLabel(const QString& code) {
    const int index = labCollectionStageIndex(code);
    // An empty or unknown code comes back as -1, which has to be caught before it is used as an
    // array index.
    if (index < 0) return nuvra::tr("lbl_not_available", {}, "laboratory");
    return nuvra::tr(labCollectionStages()[index].labelKey, {}, "laboratory");
}

}  // namespace nuvra::lab

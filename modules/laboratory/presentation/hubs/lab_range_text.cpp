/*
 * Turns a row range into localized text by filling three named placeholders of one laboratory
 * translation.
 */
#include "modules/laboratory/presentation/hubs/lab_range_text.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

QString labRangeText(int start, int end, int total) {
    // QString::number adds no group separators, so 1200 goes in as "1200".
    return nuvra::tr("lbl_showing_range",
                     {{QStringLiteral("start"), QString::number(start)},
                      {QStringLiteral("end"), QString::number(end)},
                      {QStringLiteral("total"), QString::number(total)}},
                     "laboratory");
}

}  // namespace nuvra::lab

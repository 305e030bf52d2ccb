/*
 * Converts between a priority, its API code and its translated label. The label key is built from
 * the code, so STAT gives "priority_stat", and changing a code changes its translation key too.
 */
#include "modules/laboratory/contracts/requests/lab_priority.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

// Unknown and empty codes read as routine; spaces are not trimmed, so " STAT" does too.
LabPriority::Value LabPriority::fromApiCode(const QString& code) {
    const QString upper = code.toUpper();
    if (upper == QLatin1String("URGENT")) return urgent;
    if (upper == QLatin1String("STAT")) return stat;
    return routine;
}

QString LabPriority::apiCode(Value value) {
    switch (value) {
    case urgent: return QStringLiteral("URGENT");
    case stat: return QStringLiteral("STAT");
    // Leaves the switch for the shared return, which also covers a value outside the enum.
    case routine: break;
    }
    return QStringLiteral("ROUTINE");
}

QString LabPriority::labelKey(Value value) { return QStringLiteral("priority_") + apiCode(value).toLower(); }

QString LabPriority::getLocalizedLabel(Value value) { return nuvra::tr(labelKey(value), {}, u"laboratory"); }

}  // namespace nuvra::lab

/*
 * Both lookups test whether the key is present, not whether its text is filled, and return on the
 * first hit.
 */
#include "platform/reporting/models/label_map.h"

namespace nuvra::reporting {

QString displayLabel(const LabelMap& labels, const QString& languageCode, const QString& code) {
    if (const auto found = labels.constFind(languageCode); found != labels.constEnd()) return *found;
    if (const auto found = labels.constFind(QStringLiteral("en")); found != labels.constEnd()) return *found;
    return code;
}

}  // namespace nuvra::reporting

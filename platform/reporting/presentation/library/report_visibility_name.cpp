/*
 * Builds the visibility text by giving codeName a key prefix, the code and the localization
 * namespace to search.
 */
#include "platform/reporting/presentation/library/report_visibility_name.h"

#include "platform/localization/code_texts.h"

namespace nuvra::reporting {

QString reportVisibilityName(const QString& visibility) {
    return codeName(QStringLiteral("report_visibility_"), visibility, u"platform.reporting.query_management");
}

}  // namespace nuvra::reporting

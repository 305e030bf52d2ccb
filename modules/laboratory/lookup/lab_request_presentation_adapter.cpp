#include "modules/laboratory/lookup/lab_request_presentation_adapter.h"

#include "modules/laboratory/lookup/lookup_subtitle.h"

namespace nuvra::lab {

std::optional<QString> LabRequestPresentationAdapter::subtitle(const LaboratoryRequestLookupDTO& row) const {
    QStringList parts;
    if (!row.projectDisplayName.isEmpty()) parts << row.projectDisplayName;
    if (!row.organizationDisplayName.isEmpty() && row.organizationDisplayName != row.projectDisplayName) {
        parts << row.organizationDisplayName;
    }
    if (!row.testCodes.isEmpty()) parts << row.testCodes.join(QStringLiteral(", "));
    return joinedSubtitle(parts);
}

std::optional<QString> LabRequestPresentationAdapter::badge(const LaboratoryRequestLookupDTO& row) const {
    return QString::number(row.testsCount) + QStringLiteral(" tests • ") + QString::number(row.remainingSamplesCount) +
           QStringLiteral(" rem");
}

}  // namespace nuvra::lab

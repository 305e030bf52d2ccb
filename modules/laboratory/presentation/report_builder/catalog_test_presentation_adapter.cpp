/*
 * Turns a test version into the texts and icon of a lookup row, choosing fallbacks for missing
 * names and marking inactive versions.
 */
#include "modules/laboratory/presentation/report_builder/catalog_test_presentation_adapter.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab::report_builder {
namespace {
const QString kSeparator = QStringLiteral(" • ");
}

// The definition id is the last resort when both names are empty.
QString CatalogTestPresentationAdapter::title(const LabTestVersionDTO& test) const {
    if (!test.nameAr.isEmpty()) return test.nameAr;
    if (!test.nameEn.isEmpty()) return test.nameEn;
    return test.testDefinitionId;
}

// Starts with the definition id, then appends the English name if there is one, and a hint if the
// version is inactive.
std::optional<QString> CatalogTestPresentationAdapter::subtitle(const LabTestVersionDTO& test) const {
    QString text = test.testDefinitionId;
    if (!test.nameEn.isEmpty()) text += kSeparator + test.nameEn;
    if (!test.isActive) text += kSeparator + nuvra::tr("msg_inactive_test_enable_hint", {}, "laboratory");
    return text;
}

std::optional<QString> CatalogTestPresentationAdapter::icon(const LabTestVersionDTO&) const { return QStringLiteral("science"); }

// The inactive label replaces the version: an active version "3" gives "v3", an inactive one shows
// no number.
std::optional<QString> CatalogTestPresentationAdapter::badge(const LabTestVersionDTO& test) const {
    if (!test.isActive) return nuvra::tr("lbl_status_inactive", {}, "laboratory");
    return QStringLiteral("v") + test.versionNumber;
}

}  // namespace nuvra::lab::report_builder

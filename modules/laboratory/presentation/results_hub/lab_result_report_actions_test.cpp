/*
 * Feeds result sets with chosen status, action, ids and outdated flag through
 * LabResultReportActions::of and compares both flags and both label keys with one table.
 */
#include "modules/laboratory/presentation/results_hub/lab_result_report_actions.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

TEST(LabResultReportActions, OffersFollowStatusActionDocumentAndOutdatedFlag) {
    struct Case {
        LabResultStatus::Value status;
        const char* action;
        const char* documentUuid;
        const char* pdfFileUuid;
        bool outdated;
        bool create;
        const char* createKey;
        bool view;
        const char* viewKey;
    };
    // An outdated approved set without a document gets the plain create label, since there is
    // nothing to regenerate. With a document it offers both actions and the regenerate label. The
    // verified set with an outdated document can only be viewed, because regenerating needs
    // approval. The draft with GENERATE shows that creating a first report does not.
    const Case cases[] = {
        {LabResultStatus::approved, "GENERATE", "", "", false, true, "btn_create_report", false, "btn_view_report"},
        {LabResultStatus::approved, "", "", "", true, true, "btn_create_report", false, "btn_view_outdated_report"},
        {LabResultStatus::approved, "CONFIGURATION_ERROR", "", "", false, false, "btn_create_report", false, "btn_view_report"},
        {LabResultStatus::draft, "GENERATE", "", "", false, true, "btn_create_report", false, "btn_view_report"},
        {LabResultStatus::draft, "", "", "", false, false, "btn_create_report", false, "btn_view_report"},
        {LabResultStatus::verified, "NOT_READY", "", "", true, false, "btn_create_report", false, "btn_view_outdated_report"},
        {LabResultStatus::draft, "", "doc-1", "", false, false, "btn_create_report", true, "btn_view_report"},
        {LabResultStatus::approved, "VIEW_ISSUED", "", "", false, false, "btn_create_report", true, "btn_view_certificate"},
        {LabResultStatus::readyForReview, "VIEW", "", "", false, false, "btn_create_report", true, "btn_view_report"},
        {LabResultStatus::approved, "", "", "pdf-1", false, false, "btn_create_report", true, "btn_view_report"},
        {LabResultStatus::approved, "VIEW_ISSUED", "doc-1", "", true, true, "btn_regenerate_report", true,
         "btn_view_outdated_report"},
        {LabResultStatus::verified, "VIEW", "doc-1", "", true, false, "btn_create_report", true, "btn_view_outdated_report"},
    };
    for (const Case& c : cases) {
        LabResultSetDTO set;
        set.status = c.status;
        // An empty string in the table leaves the optional unset, so these rows test a missing
        // value and not an empty text.
        if (*c.action) set.reportAction = QString::fromLatin1(c.action);
        if (*c.documentUuid) set.documentUuid = QString::fromLatin1(c.documentUuid);
        if (*c.pdfFileUuid) set.pdfFileUuid = QString::fromLatin1(c.pdfFileUuid);
        set.reportIsOutdated = c.outdated;
        const LabResultReportActions actions = LabResultReportActions::of(set);
        // The rows have no name, so the trace spells out the inputs; otherwise a failed check
        // would not tell which row it belongs to.
        SCOPED_TRACE(std::string(LabResultStatus::toWireString(c.status).toStdString()) + " " + c.action + " " + c.documentUuid +
                     c.pdfFileUuid + (c.outdated ? " outdated" : ""));
        EXPECT_EQ(actions.canCreateReport, c.create);
        EXPECT_EQ(actions.createLabelKey, QLatin1String(c.createKey));
        EXPECT_EQ(actions.canViewReport, c.view);
        EXPECT_EQ(actions.viewLabelKey, QLatin1String(c.viewKey));
    }
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Checks the filter sets, the delivery modes and the shown status against tables of raw status
 * strings. Each row becomes a request through one builder and then goes through the mapper. The
 * filter tables state both what a filter keeps and what it drops, so widening a filter by mistake
 * fails as surely as narrowing it. Some rows are in lower case to hold the mapper to ignoring
 * case.
 */
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

namespace M = LabRequestStatusPresentationMapper;
using F = LabRequestStatusFilter;

// The mode has a default so that status cases need not name one; the status functions do not read
// it.
LaboratoryRequestDTO deliveryRequest(const char* intake, const char* processing, const char* mode = "CUSTOMER_DELIVERY") {
    LaboratoryRequestDTO r;
    r.intakeStatus = QString::fromLatin1(intake);
    r.processingStatus = QString::fromLatin1(processing);
    r.sampleDeliveryMode = QString::fromLatin1(mode);
    return r;
}

TEST(LabRequestStatusPresentationMapperTest, StatusFilterSets) {
    struct Case {
        const char* intake;
        const char* processing;
        std::vector<F> keptBy;  // besides `all`
    };
    // A row names the full set of specific filters that keep the request. APPROVED with
    // REPORT_ISSUED must therefore be in `completed` and also absent from `approved`. ON_HOLD has
    // an empty set: a status no filter knows can be found only under `all`.
    const Case cases[] = {
        {"PENDING_APPROVAL", "NOT_RECEIVED", {F::pendingApproval}},
        {"submitted", "NOT_RECEIVED", {F::pendingApproval}},
        {"PENDING_ORGANIZATION_APPROVAL", "NOT_RECEIVED", {F::pendingApproval}},
        {"APPROVED", "NOT_RECEIVED", {F::approved, F::awaitingSamples}},
        {"approved", "in_progress", {F::approved}},
        {"APPROVED", "REPORT_ISSUED", {F::completed}},
        {"IN_PROGRESS", "RECEIVED", {F::approved}},
        {"COMPLETED", "RECEIVED", {F::completed}},
        {"REJECTED", "NOT_RECEIVED", {F::rejected}},
        {"CANCELLED", "NOT_RECEIVED", {F::rejected}},
        {"DRAFT", "NOT_RECEIVED", {F::draft}},
        {"ON_HOLD", "NOT_RECEIVED", {}},
    };
    for (const Case& c : cases) {
        const LaboratoryRequestDTO r = deliveryRequest(c.intake, c.processing);
        // Walking the shared array tests each row against all seven filters, and a filter added to
        // the array is checked here without further changes.
        for (F filter : kLabRequestStatusFilters) {
            const bool expected = filter == F::all || std::find(c.keptBy.begin(), c.keptBy.end(), filter) != c.keptBy.end();
            EXPECT_EQ(M::matchesStatusFilter(r, filter), expected)
                << c.intake << "/" << c.processing << " filter " << M::statusFilterLabelKey(filter).toStdString();
        }
    }
}

TEST(LabRequestStatusPresentationMapperTest, DeliveryFilterSets) {
    using D = LabDeliveryModeFilter;
    struct Case {
        const char* mode;
        bool customer;
        bool field;
    };
    // Each of the two groups has three names, one of them written in lower case. POST belongs to
    // neither group and is kept by `all` alone.
    const Case cases[] = {{"CUSTOMER_DELIVERY", true, false},
                          {"courier", true, false},
                          {"DIRECT", true, false},
                          {"FIELD_COLLECTION", false, true},
                          {"sampling_team", false, true},
                          {"COLLECTION_VISIT", false, true},
                          {"POST", false, false}};
    for (const Case& c : cases) {
        // The statuses are arbitrary here, because the delivery filter reads only the mode.
        const LaboratoryRequestDTO r = deliveryRequest("APPROVED", "NOT_RECEIVED", c.mode);
        EXPECT_TRUE(M::matchesDeliveryModeFilter(r, D::all)) << c.mode;
        EXPECT_EQ(M::matchesDeliveryModeFilter(r, D::customerDelivery), c.customer) << c.mode;
        EXPECT_EQ(M::matchesDeliveryModeFilter(r, D::fieldCollection), c.field) << c.mode;
    }
    // An unknown mode skips translation, so this result does not depend on the loaded texts.
    EXPECT_EQ(M::getLocalizedDeliveryMode(QStringLiteral("POST")), QStringLiteral("POST"));
}

TEST(LabRequestStatusPresentationMapperTest, DisplayStatus) {
    struct Case {
        const char* intake;
        const char* processing;
        const char* shown;
    };
    // ON_SITE shows the fallback to the intake status for unlisted processing, and REJECTED with
    // REPORT_ISSUED shows that processing is ignored without approval. The last row expects lower
    // case back, because the upper-cased copy serves only for comparing.
    const Case cases[] = {
        {"APPROVED", "REPORT_ISSUED", "COMPLETED"},       {"approved", "completed", "COMPLETED"},
        {"APPROVED", "IN_PROGRESS", "IN_TESTING"},        {"APPROVED", "RECEIVED", "SAMPLES_RECEIVED"},
        {"APPROVED", "NOT_RECEIVED", "AWAITING_SAMPLES"}, {"APPROVED", "ON_SITE", "APPROVED"},
        {"REJECTED", "REPORT_ISSUED", "REJECTED"},        {"pending_approval", "NOT_RECEIVED", "pending_approval"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::displayStatus(deliveryRequest(c.intake, c.processing)), QLatin1String(c.shown))
            << c.intake << "/" << c.processing;
    }
}

}  // namespace
}  // namespace nuvra::lab

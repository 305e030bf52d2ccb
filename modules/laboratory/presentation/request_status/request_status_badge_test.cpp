/*
 * Covers the status table of the badge, the colours a look takes from a theme, and the view model
 * that sums up a request's collection visit. The badge tests go from string to style and then from
 * style to look, so a wrong label and a wrong colour fail separately. The visit tests first build
 * the model from a bare request and then from one with visits, and check which fields count as
 * content.
 */
#include "modules/laboratory/presentation/request_status/request_status_badge.h"

#include "modules/laboratory/presentation/request_status/lab_request_collection_visit_view_model.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using T = RequestStatusTone;

TEST(RequestStatusBadgeTest, StatusTable) {
    struct Case {
        const char* status;
        const char* key;
        T tone;
        double tint;
    };
    // The padded lower-case row holds the lookup to trimming and ignoring case. AWAITING_PENDING_X
    // and PRE_REQ are in no row of the table and match by fragment. The last three hold neither
    // PEND nor REQ and get the submitted style; WAITING_SAMPLE shows that a near match to
    // AWAITING_SAMPLES is not enough.
    const Case cases[] = {
        {"COMPLETED", "status_completed", T::success, 0.15},
        {"reported", "status_completed", T::success, 0.15},
        {"IN_PROGRESS", "status_in_progress", T::info, 0.15},
        {"RESULT_RECORDED", "status_in_progress", T::info, 0.15},
        {"SAMPLES_COLLECTED", "status_samples_received", T::sky, 0.15},
        {"APPROVED", "status_request_accepted", T::success, 0.12},
        {"IN_TESTING", "status_request_in_testing", T::info, 0.12},
        {"AWAITING_SAMPLES", "status_awaiting_samples", T::warning, 0.12},
        {"REJECTED", "status_rejected", T::danger, 0.12},
        {"CANCELLED", "status_cancelled", T::subtle, 0.15},
        {"  pending_approval ", "status_pending_approval", T::warning, 0.12},
        {"PENDING_ORGANIZATION_APPROVAL", "status_pending_organization_approval", T::warning, 0.12},
        {"SUBMITTED", "status_submitted", T::info, 0.12},
        {"DRAFT", "status_draft", T::subtle, 0.12},
        {"AWAITING_PENDING_X", "status_pending_approval", T::warning, 0.12},
        {"PRE_REQ", "status_pending_approval", T::warning, 0.12},
        {"ON_HOLD", "status_submitted", T::info, 0.12},
        {"WAITING_SAMPLE", "status_submitted", T::info, 0.12},
        {"READY_FOR_EXECUTION", "status_submitted", T::info, 0.12},
    };
    for (const Case& c : cases) {
        const RequestStatusBadgeStyle style = requestStatusBadgeStyle(QString::fromLatin1(c.status));
        // Compares the whole style, so the key, tone and tint must all match. The tints are the
        // same literals as in the table, which makes exact equality of doubles sound here.
        EXPECT_EQ(style, (RequestStatusBadgeStyle{QString::fromLatin1(c.key), c.tone, c.tint})) << c.status;
    }
}

TEST(RequestStatusBadgeTest, LookUsesTheThemeRolesAndTheFixedSky) {
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    const LabStatusPillLook danger = requestStatusPillLook(QStringLiteral("REJECTED"), theme);
    EXPECT_EQ(danger.tone, theme.danger);
    // The alpha passes through float and QColor's integer storage, so it is compared with a
    // tolerance.
    EXPECT_NEAR(danger.background.alphaF(), theme.danger.alphaF() * 0.12, 0.01);
    const LabStatusPillLook sky = requestStatusPillLook(QStringLiteral("RECEIVED"), theme);
    EXPECT_EQ(sky.tone, QColor::fromRgba(0xFF0369A1));
    // rgb() drops the alpha, which lets the tinted background be compared with the opaque colour;
    // the tint is checked on its own below.
    EXPECT_EQ(sky.background.rgb(), QColor::fromRgba(0xFF0284C7).rgb());
    EXPECT_NEAR(sky.background.alphaF(), 0.15, 0.01);
}

TEST(LabRequestCollectionVisitViewModelTest, FallsBackToTheRequest) {
    LaboratoryRequestDTO request;
    EXPECT_FALSE(LabRequestCollectionVisitViewModel::fromRequest(request).hasContent());
    request.customerContactPhone = QStringLiteral("0770");
    // A phone number alone is not content, though the model still carries it, as the check further
    // down shows.
    EXPECT_FALSE(LabRequestCollectionVisitViewModel::fromRequest(request).hasContent());
    request.projectAddress = QStringLiteral("Pier 4");
    request.customerContactName = QStringLiteral("Ali");
    const auto model = LabRequestCollectionVisitViewModel::fromRequest(request);
    EXPECT_EQ(model.siteAddress, QStringLiteral("Pier 4"));
    EXPECT_EQ(model.contactName, QStringLiteral("Ali"));
    EXPECT_EQ(model.contactPhone, QStringLiteral("0770"));
    // With no visit in the request there is nothing to take a schedule from, so it stays unset.
    EXPECT_FALSE(model.preferredSchedule);
    EXPECT_TRUE(model.hasContent());
}

TEST(LabRequestCollectionVisitViewModelTest, TakesTheFirstVisit) {
    LaboratoryRequestDTO request;
    CollectionVisitRequestDTO visit;
    visit.timeSlotCode = QStringLiteral("MORNING");
    visit.contactPhone = QStringLiteral("0771");
    visit.createdAt = QStringLiteral("2026-03-04T10:00:00Z");
    // A null note must not count as content. The check after createdAt is reset relies on this.
    visit.accessNotes = QString();
    CollectionVisitRequestDTO second;
    // Proves that visits are not merged: the first one has no address, and the model leaves it
    // unset rather than take this one.
    second.siteAddress = QStringLiteral("ignored");
    request.collectionVisits = {visit, second};
    auto model = LabRequestCollectionVisitViewModel::fromRequest(request);
    // No schedule was set on the visit, so the date part of its creation time, before the T,
    // stands in.
    EXPECT_EQ(model.preferredSchedule, QStringLiteral("2026-03-04"));
    EXPECT_EQ(model.timeSlotCode, QStringLiteral("MORNING"));
    EXPECT_FALSE(model.siteAddress);
    EXPECT_TRUE(model.hasContent());  // the schedule from the creation date

    // Removing the creation time takes away the only field that counted, since the request itself
    // holds no address or contact either.
    request.collectionVisits.front().createdAt.reset();
    model = LabRequestCollectionVisitViewModel::fromRequest(request);
    EXPECT_FALSE(model.hasContent());  // a time slot and a phone alone do not count
    request.collectionVisits.front().accessNotes = QStringLiteral("Gate B");
    EXPECT_TRUE(LabRequestCollectionVisitViewModel::fromRequest(request).hasContent());
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Runs the reception dialog against a scripted HTTP backend through the real API repository, so
 * the tests cover both what the user sees and what is sent. A test scripts the replies it needs,
 * opens the dialog with a sample in a given status, types and presses, then awaits the task from
 * open for the final sample. The task starts running at once, so the dialog can be looked up
 * before the task is awaited. Where the dialog stays open after a call, waitUntil polls for the
 * state to check.
 */
#include "modules/laboratory/presentation/samples/sample_reception_dialog.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace nuvra::lab::test;
using nuvra::testing::runTask;
using Mode = SampleReceptionDialog::Mode;

// Base of the action paths for the sample s-1 built below; "receive/" appended to it gives the
// reception route.
const QString kBase = QStringLiteral("/api/v1/laboratory/samples/s-1/");

// The status is the one part that varies, so the same sample can serve as the opening state and as
// a server reply.
Json sampleJson(const char* status) {
    return Json{{"uuid", "s-1"},
                {"barcode", "LAB-2026-0100-S01"},
                {"request_uuid", "r-1"},
                {"sample_type_code", "CONCRETE_CUBE"},
                {"container_type_code", "MOULD"},
                {"status", status}};
}

// Wraps a sample in the success and data shape in which the scripted backend answers.
Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

class SampleReceptionDialogTest : public ::testing::Test {
protected:
    // The backend has to be running before open asks it for its base URL.
    SampleReceptionDialogTest() { backend.start(); }

    // Passes tenant, user and facility ids that differ from one another, so a mix-up in the
    // headers or body would fail expectCall.
    QCoro::Task<std::optional<LabSampleDTO>> open(const char* status) {
        SampleReceptionDialogInputs inputs;
        inputs.sample = LabSampleDTO::fromJson(sampleJson(status));
        inputs.sampleRepository = std::make_shared<ApiLabSampleRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        inputs.tenantId = QStringLiteral("ten-1");
        inputs.userId = QStringLiteral("user-1");
        inputs.facilityId = QStringLiteral("fac-1");
        return SampleReceptionDialog::show(host.get(), std::move(inputs));
    }
    SampleReceptionDialog* dialog() { return openDialogOf<SampleReceptionDialog>(host.get()); }

    // Checks a request in full: method, path, both scope headers and the exact body. Because the
    // whole body is compared, an extra key such as an empty notes entry fails as well.
    void expectCall(const nuvra::testing::RecordedRequest& request, const char* action, const Json& body) {
        EXPECT_EQ(request.method, QStringLiteral("POST"));
        EXPECT_EQ(request.path, kBase + QString::fromLatin1(action) + QLatin1Char('/'));
        EXPECT_EQ(request.header("X-Tenant-Id"), QByteArray("ten-1"));
        EXPECT_EQ(request.header("X-Facility-Id"), QByteArray("fac-1"));
        EXPECT_EQ(request.json(), body) << action;
    }

    // Declared before the host, so the host is destroyed first and the backend outlives it.
    nuvra::testing::TestBackend backend;
    DialogHost host;
};

// Two passes: "  Shelf 4 " must arrive as "Shelf 4", while three spaces must leave the location
// key out of the body altogether.
TEST_F(SampleReceptionDialogTest, ReceiveSendsTheTrimmedLocationOrOnlyTheFacility) {
    backend.on("POST", kBase + "receive/").reply(200, envelope(sampleJson("RECEIVED")));
    for (const char* location : {"  Shelf 4 ", "   "}) {
        auto shown = open("COLLECTED");
        SampleReceptionDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->mode(), Mode::receive);
        EXPECT_EQ(d->titleLabel()->text(), labSampleText("btn_receive_sample") + QStringLiteral(": LAB-2026-0100-S01"));
        EXPECT_TRUE(d->locationField()->isVisible());
        EXPECT_FALSE(d->reasonField()->isVisible());
        typeInto(d->locationField(), QString::fromLatin1(location));
        press(d->receiveButton());
        const std::optional<LabSampleDTO> result = runTask(std::move(shown));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, LabSampleStatus::received);
        // Works out the expected body by the same rule, where text that is blank after trimming
        // means no location.
        const Json body = QString::fromLatin1(location).trimmed().isEmpty()
                              ? Json{{"facility_id", "fac-1"}}
                              : Json{{"facility_id", "fac-1"}, {"storage_location_code", "Shelf 4"}};
        expectCall(backend.lastRequest(), "receive", body);
        // Lets pending events of the closed dialog run before the next pass looks up a new one on
        // the same host.
        QCoreApplication::processEvents();
    }
}

// One press has to produce two requests in order, and the result is the answer to the second. The
// acceptance carries no notes, since the reason field is hidden and empty in receive mode.
TEST_F(SampleReceptionDialogTest, ReceiveAndAcceptClosesWithTheAcceptedSample) {
    backend.on("POST", kBase + "receive/").reply(200, envelope(sampleJson("RECEIVED")));
    backend.on("POST", kBase + "accept/").reply(200, envelope(sampleJson("ACCEPTED")));
    auto shown = open("COLLECTED");
    SampleReceptionDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    press(d->receiveAndAcceptButton());
    const std::optional<LabSampleDTO> result = runTask(std::move(shown));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, LabSampleStatus::accepted);
    ASSERT_EQ(backend.requestCount(), 2);
    expectCall(backend.requests()[0], "receive", Json{{"facility_id", "fac-1"}});
    expectCall(backend.requests()[1], "accept", Json{{"facility_id", "fac-1"}});
}

// An empty field and " fine cube " cover both forms of the acceptance: without a notes key, and
// with the trimmed notes.
TEST_F(SampleReceptionDialogTest, AcceptSendsNotesOnlyWhenTyped) {
    backend.on("POST", kBase + "accept/").reply(200, envelope(sampleJson("ACCEPTED")));
    for (const char* notes : {"", " fine cube "}) {
        auto shown = open("RECEIVED");
        SampleReceptionDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->mode(), Mode::accept);
        EXPECT_TRUE(d->reasonField()->isVisible());
        typeInto(d->reasonField(), QString::fromLatin1(notes));
        press(d->acceptButton());
        ASSERT_TRUE(runTask(std::move(shown)));
        // *notes is the first character, which is zero for the empty string, so that pass expects
        // the facility alone.
        const Json body = *notes ? Json{{"facility_id", "fac-1"}, {"notes", "fine cube"}} : Json{{"facility_id", "fac-1"}};
        expectCall(backend.lastRequest(), "accept", body);
        QCoreApplication::processEvents();
    }
}

// Covers the required reason and the recovery from a blank one within the same dialog.
TEST_F(SampleReceptionDialogTest, BlankReasonSendsNothingThenTheTypedReasonRejects) {
    backend.on("POST", kBase + "reject/").reply(200, envelope(sampleJson("REJECTED")));
    auto shown = open("RECEIVED");
    SampleReceptionDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    typeInto(d->reasonField(), QStringLiteral("  "));
    press(d->rejectButton());
    // Can be checked without waiting, because the blank reason ends the action before its first
    // await.
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->errorLabel()->text(), labSampleText("validation_required"));
    // Both buttons must still work, which shows that the failed check did not leave the dialog
    // busy.
    EXPECT_TRUE(d->rejectButton()->params().isEnabled());
    EXPECT_TRUE(d->acceptButton()->params().isEnabled());

    typeInto(d->reasonField(), QStringLiteral("broken mould "));
    press(d->rejectButton());
    const std::optional<LabSampleDTO> result = runTask(std::move(shown));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, LabSampleStatus::rejected);
    expectCall(backend.lastRequest(), "reject", Json{{"facility_id", "fac-1"}, {"rejection_reason_code", "broken mould"}});
}

// Holding the reply freezes the dialog in the middle of a call, so the busy state can be inspected
// for as long as needed.
TEST_F(SampleReceptionDialogTest, ButtonsAreDisabledWhileACallRuns) {
    auto& route = backend.on("POST", kBase + "receive/").reply(200, envelope(sampleJson("RECEIVED")));
    route.hold();
    auto shown = open("COLLECTED");
    SampleReceptionDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    press(d->receiveButton());
    // Waits until the request has reached the backend, so the checks below run during the call and
    // not before it.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return route.heldCount() == 1; }));
    EXPECT_TRUE(d->isBusy());
    for (design::NuvraButton* button : {d->cancelButton(), d->receiveButton(), d->receiveAndAcceptButton()}) {
        EXPECT_FALSE(button->params().isEnabled());
    }
    EXPECT_TRUE(d->receiveButton()->params().isLoading);
    // Cancel and Escape are separate ways to close, and both must be refused while the reply is
    // held.
    press(d->cancelButton());
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    route.release();
    EXPECT_TRUE(runTask(std::move(shown)));
    EXPECT_EQ(backend.requestCount(), 1);
}

// The reception succeeds and the acceptance fails twice. The dialog must stay open on the received
// sample, and cancelling must still return it.
TEST_F(SampleReceptionDialogTest, FailedAcceptAfterReceiveKeepsTheReceivedSample) {
    backend.on("POST", kBase + "receive/").reply(200, envelope(sampleJson("RECEIVED")));
    // The two details differ, so the label shows which of the two failures it is reporting.
    backend.on("POST", kBase + "accept/")
        .replySequence({nuvra::testing::ScriptedResponse::json(409, Json{{"code", "INVALID"}, {"detail", "Scale is offline"}}),
                        nuvra::testing::ScriptedResponse::json(409, Json{{"code", "INVALID"}, {"detail", "Still offline"}})});
    auto shown = open("COLLECTED");
    SampleReceptionDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    press(d->receiveAndAcceptButton());
    // The count alone is not enough: the second request is recorded before its reply has been
    // handled, so the dialog must also have left the busy state.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return backend.requestCount() == 2 && !d->isBusy(); }));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->mode(), Mode::accept);
    EXPECT_EQ(d->errorLabel()->text(), QStringLiteral("Scale is offline"));
    ASSERT_TRUE(d->updatedSample());
    EXPECT_EQ(d->updatedSample()->status, LabSampleStatus::received);
    EXPECT_TRUE(d->acceptButton()->isVisible());
    EXPECT_FALSE(d->receiveButton()->isVisible());

    // A retry only accepts; the reception is not sent again.
    press(d->acceptButton());
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return backend.requestCount() == 3 && !d->isBusy(); }));
    EXPECT_EQ(backend.lastRequest().path, kBase + QStringLiteral("accept/"));
    EXPECT_EQ(backend.requestsTo("POST", kBase + "receive/").size(), 1u);
    EXPECT_EQ(d->errorLabel()->text(), QStringLiteral("Still offline"));

    // Even a cancel returns the sample here, because updated_ was set as soon as the reception
    // succeeded.
    press(d->cancelButton());
    const std::optional<LabSampleDTO> result = runTask(std::move(shown));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, LabSampleStatus::received);
}

// An accepted sample stands in for the statuses that offer no action. The title then falls back to
// the barcode label.
TEST_F(SampleReceptionDialogTest, OtherStatusesOnlyShowTheSampleAndCancel) {
    auto shown = open("ACCEPTED");
    SampleReceptionDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mode(), Mode::view);
    EXPECT_EQ(d->titleLabel()->text(), labSampleText("lbl_barcode") + QStringLiteral(": LAB-2026-0100-S01"));
    EXPECT_EQ(d->sampleTypeLabel()->text(), labSampleText("lbl_sample_type") + QStringLiteral(": CONCRETE_CUBE"));
    // The list type is spelled out because fields and buttons are different pointer types, from
    // which no common type would be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*>{d->locationField(), d->reasonField(), d->receiveButton(),
                                                           d->receiveAndAcceptButton(), d->rejectButton(), d->acceptButton()}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    QTest::keyClick(d, Qt::Key_Escape);
    // No call succeeded, so closing gives none rather than the sample the dialog was opened with.
    EXPECT_EQ(runTask(std::move(shown)), std::nullopt);
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab

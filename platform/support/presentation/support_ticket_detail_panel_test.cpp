/*
 * Runs the administrators' desk with a ticket selected and checks the detail panel, the requests
 * its controls cause and how the desk updates itself afterwards. The fixture's JSON in `tickets`
 * and `stats` is what the back end serves, so editing it before a load, or before an action that
 * reads again, plays a change on the server. Plain DeskTest cases cover fields, status, notes and
 * deletion; DeskRecordings adds attachments for playback, downloads, renewed addresses and the
 * lightbox. Something that must not happen cannot be waited for, so such checks follow a short
 * fixed pause.
 */
#include "platform/support/presentation/support_ticket_detail_panel.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/support/presentation/admin_desk_test_support.h"
#include "platform/support/presentation/desk_attachment_tiles.h"
#include "platform/support/presentation/support_image_lightbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace nuvra::desk_test {
namespace {

// Polls because the dialog may open some time after the press. Hidden dialogs are passed over, so
// one from an earlier row that is closed but not yet deleted is not returned. The result is null
// when the wait runs out, and the caller has to check it.
design::NuvraConfirmationDialog* openConfirmation() {
    design::NuvraConfirmationDialog* found = nullptr;
    testing::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<design::NuvraConfirmationDialog*>(top); dialog && dialog->isVisible()) found = dialog;
        }
        return found != nullptr;
    });
    return found;
}

// Emits the dropdown's own signal with the position the status has among the shown options, so no
// popup has to be opened. A status that is not among the options emits nothing.
void chooseStatus(AdminSupportTicketsScreen* desk, SupportTicketStatus status) {
    auto* dropdown = desk->detailPanel()->statusDropdown();
    const auto& options = dropdown->shownOptions();
    for (int i = 0; i < int(options.size()); ++i) {
        if (options[std::size_t(i)].value == status) emit dropdown->indexChosen(i);
    }
}

TEST_F(DeskTest, APanelShowsTheTicketAndLeavesOutWhatItLacks) {
    tickets[0]["user_phone"] = "+964 770 000 0000";
    tickets[1]["severity_label"] = nullptr;
    openLoaded();
    select("t-1");
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_detail_title"))->text(), QStringLiteral("تفاصيل: SUP-2026-0003"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_meta_phone"))->text(), QStringLiteral("+964 770 000 0000"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_meta_created"))->text(), QStringLiteral("2026/03/10 08:05:09"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_severity_chip"))->text(), QStringLiteral("الأهمية: مهم"));
    EXPECT_EQ(find<design::NuvraBadge>(QStringLiteral("support_attachments_count"))->label(), QStringLiteral("0"));
    EXPECT_NE(find(QStringLiteral("support_no_attachments")), nullptr);

    tickets[1]["page_route"] = "";
    press(QStringLiteral("btn_support_desk_refresh"));
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
    select("t-2");
    // The phone was on the panel for t-1, so its absence here also shows that nothing of the
    // previous ticket's body is carried over.
    EXPECT_EQ(find(QStringLiteral("support_meta_phone")), nullptr);
    EXPECT_EQ(find(QStringLiteral("support_meta_route")), nullptr);
    EXPECT_EQ(find(QStringLiteral("support_meta_name")), nullptr) << "an empty display name";
    // The label is null in the JSON: the chip stays, with its heading and nothing after it.
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_severity_chip"))->text(), QStringLiteral("الأهمية: "));
}

TEST_F(DeskTest, AStatusChangeSendsOnlyANewStatusPatchesByIdAndCountsAgain) {
    openLoaded();
    // Filtering by pending first means the ticket stops matching the filter once its status
    // changes. This is also the second list read, after the one from openLoaded(), and accounts
    // for the 2 expected further down.
    press(QStringLiteral("support_chip_status_PENDING"));
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
    select("t-1");
    const int countsBefore = statsCalls();
    chooseStatus(desk, SupportTicketStatus::pending);
    // The ticket is already pending, so no request is expected; the pause gives a wrong one time
    // to arrive.
    QTest::qWait(150);
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("PATCH"), kList + QStringLiteral("t-1/")).empty()) << "the same status";

    // The figures change on the server before the status does. A pill showing 2 can then have come
    // only from a new count, not from the numbers loaded at the start.
    stats["pending"] = 0;
    stats["in_progress"] = 2;
    chooseStatus(desk, SupportTicketStatus::inProgress);
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("PATCH"), kList + QStringLiteral("t-1/"), 1));
    // The whole body is compared, so a status change must not send the notes or any other field
    // along.
    EXPECT_EQ(backend.requestsTo(QStringLiteral("PATCH"), kList + QStringLiteral("t-1/"))[0].json(),
              (Json{{"status", "IN_PROGRESS"}}));
    ASSERT_TRUE(testing::waitUntil([&] { return desk->selectedTicket()->status == SupportTicketStatus::inProgress; }));
    EXPECT_EQ(desk->tickets()[0].status, SupportTicketStatus::inProgress) << "kept in the list under the old filter";
    EXPECT_EQ(desk->tickets().size(), 1u);
    EXPECT_EQ(toastText(), QStringLiteral("تم تغيير حالة التذكرة إلى: قيد المتابعة"));
    ASSERT_TRUE(testing::waitUntil([&] { return statsCalls() == countsBefore + 1 && pillCount(desk, "in_progress") == "2"; }));
    EXPECT_EQ(pillCount(desk, "pending"), QStringLiteral("0"));
    EXPECT_EQ(listCalls().size(), 2u) << "no reload";

    patchStatus = 500;
    chooseStatus(desk, SupportTicketStatus::resolved);
    ASSERT_TRUE(testing::waitUntil([&] { return toastText().startsWith(QStringLiteral("فشل تحديث الحالة: ")); }));
    EXPECT_EQ(desk->selectedTicket()->status, SupportTicketStatus::inProgress);
    // The user picked "resolved", yet after the refusal the dropdown has to show the ticket's real
    // status again.
    EXPECT_EQ(desk->detailPanel()->statusDropdown()->comboBox()->currentText(), arabicLabel(SupportTicketStatus::inProgress));
    EXPECT_EQ(statsCalls(), countsBefore + 1);
}

TEST_F(DeskTest, NotesAreSentAsTypedAndTheTypedTextSurvivesOtherRedraws) {
    tickets[0]["admin_notes"] = "older note";
    openLoaded();
    select("t-1");
    // This pointer is used until the end of the test, across several redraws and a change of
    // ticket. That works because the notes field is built once and is not part of the body that
    // gets replaced.
    QPlainTextEdit* notes = desk->detailPanel()->notesField()->textEdit();
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("older note"));
    notes->setPlainText(QStringLiteral("  fix shipped in 2.1  "));
    chooseStatus(desk, SupportTicketStatus::resolved);
    ASSERT_TRUE(testing::waitUntil([&] { return desk->selectedTicket()->status == SupportTicketStatus::resolved; }));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("  fix shipped in 2.1  ")) << "a redraw keeps what is typed";
    // Waits for the second count, the one the status change causes. Without it that call could
    // land after countsBefore is taken and look as if saving the notes had caused it.
    ASSERT_TRUE(testing::waitUntil([&] { return statsCalls() == 2; })) << "the counts after the status change";

    const int countsBefore = statsCalls();
    press(QStringLiteral("btn_support_save_notes"));
    ASSERT_TRUE(testing::waitUntil([&] { return toastText() == QStringLiteral("تم حفظ ملاحظات الإدارة بنجاح"); }));
    // The earlier PATCH to this address carried the status, so the last one is the notes. The
    // spaces around the text must arrive unchanged.
    EXPECT_EQ(backend.requestsTo(QStringLiteral("PATCH"), kList + QStringLiteral("t-1/")).back().json(),
              (Json{{"admin_notes", "  fix shipped in 2.1  "}}));
    EXPECT_EQ(desk->selectedTicket()->adminNotes, QStringLiteral("  fix shipped in 2.1  "));
    EXPECT_EQ(statsCalls(), countsBefore) << "notes do not change the counts";

    // Clearing the notes is a change like any other: an empty string has to be sent, not left out.
    notes->clear();
    press(QStringLiteral("btn_support_save_notes"));
    ASSERT_TRUE(testing::waitUntil([&] { return desk->selectedTicket()->adminNotes.isEmpty(); }));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("PATCH"), kList + QStringLiteral("t-1/")).back().json(),
              (Json{{"admin_notes", ""}}));

    patchStatus = 400;
    notes->setPlainText(QStringLiteral("will fail"));
    press(QStringLiteral("btn_support_save_notes"));
    ASSERT_TRUE(testing::waitUntil([&] { return toastText().startsWith(QStringLiteral("فشل حفظ الملاحظات: ")); }));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("will fail"));

    // Another ticket refills the field.
    select("t-2");
    // The unsaved "will fail" belonged to t-1 and must not be carried over to t-2, which has no
    // notes.
    EXPECT_EQ(notes->toPlainText(), QString());
}

// The rows share one desk and build on each other: the first two leave t-2 selected, so its delete
// button is still there for the next. `deletes` is a running total: 0 after "no", 1 after the
// failed attempt, 2 after the one that succeeds.
TEST_F(DeskTest, ADeletionGoesOnlyAfterYesAndAFailureKeepsEverything) {
    openLoaded();
    select("t-2");
    struct Row {
        const char* name;
        bool confirm;
        int status;
        int deletes;
        std::size_t listed;
        bool panelOpen;
        const char* toast;
    };
    const Row rows[] = {
        {"answered no", false, 204, 0, 3, true, ""},
        {"answered yes but failed", true, 500, 1, 3, true, "فشل حذف البلاغ: "},
        {"answered yes", true, 204, 2, 2, false, "تم حذف البلاغ وملفاته نهائياً من السيرفر."},
    };
    for (const Row& row : rows) {
        deleteStatus = row.status;
        const int countsBefore = statsCalls();
        press(QStringLiteral("btn_support_delete"));
        design::NuvraConfirmationDialog* dialog = openConfirmation();
        ASSERT_NE(dialog, nullptr) << row.name;
        EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("تأكيد حذف البلاغ"));
        EXPECT_TRUE(dialog->findChildren<QLabel*>().size() > 1);
        bool mentionsNumber = false;
        // Looks through all labels of the dialog for the ticket number in quotes, so the test does
        // not depend on which label holds the message.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            mentionsNumber |= label->text().contains(QStringLiteral("\"SUP-2026-0002\""));
        EXPECT_TRUE(mentionsNumber) << row.name;
        (row.confirm ? dialog->confirmButton() : dialog->cancelButton())->click();
        // For the row answered "no" the total of 0 is true from the start and the wait below would
        // pass at once. The pause leaves time for an unwanted request to show up.
        QTest::qWait(200);
        ASSERT_TRUE(testing::waitUntil([&] {
            return int(backend.requestsTo(QStringLiteral("DELETE"), kList + QStringLiteral("t-2/")).size()) == row.deletes;
        })) << row.name;
        if (*row.toast) {
            ASSERT_TRUE(testing::waitUntil([&] { return toastText().startsWith(QString::fromUtf8(row.toast)); })) << row.name;
        }
        EXPECT_EQ(desk->tickets().size(), row.listed) << row.name;
        EXPECT_EQ(desk->selectedTicket().has_value(), row.panelOpen) << row.name;
        // Only a deletion that was confirmed and accepted changes the figures, so it alone may ask
        // for the counts again.
        if (row.status == 204 && row.confirm) {
            EXPECT_TRUE(testing::waitUntil([&] { return statsCalls() == countsBefore + 1; })) << row.name;
        } else {
            EXPECT_EQ(statsCalls(), countsBefore) << row.name;
        }
    }
}

// Gives t-1 two recordings, a picture and a document, and t-2 one recording. The tests change
// single addresses by index in t-1's list (1 is v2, 2 is p1, 3 is d1), so the order of the files
// has to stay as it is.
class DeskRecordings : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        const auto file = [&](const char* id, const char* name, const char* type) {
            return Json{{"id", id},
                        {"file_name", name},
                        {"content_type", type},
                        {"view_url", backend.url(QStringLiteral("/files/") + QLatin1String(id) + QStringLiteral("?signature=s"))
                                         .toString()
                                         .toStdString()}};
        };
        // The content types of v1 and v2 do not say audio: one is generic, the other empty. Both
        // must be recognised by the file name, and "voice_1.WEBM" shows that the case of the
        // extension does not matter.
        tickets[0]["attachments"] =
            Json::array({file("v1", "voice_1.WEBM", "application/octet-stream"), file("v2", "note.m4a", ""),
                         file("p1", "shot.png", "image/png"), file("d1", "report.docx", "")});
        tickets[1]["attachments"] = Json::array({file("v3", "voice_3.m4a", "audio/mp4")});
        // The answer for v1 is held, so its fetch stays open until a test releases it or scripts
        // the route anew.
        backend.on("GET", QStringLiteral("/files/v1")).hold().replyRaw(200, "first-bytes");
        backend.on("GET", QStringLiteral("/files/v2")).replyRaw(200, "second-bytes");
        backend.on("GET", QStringLiteral("/files/v3")).replyRaw(200, "third-bytes");
        // The picture is stored under the full address, signature included, so it is found for
        // ?signature=s and not for a renewed address.
        pictures->pictures[backend.url(QStringLiteral("/files/p1?signature=s")).toString()] = picture();
    }
    // A tile that does not exist reads as idle too. Where that difference matters, the tile itself
    // has to be checked, as pressTile() does.
    admin_desk::RecordingState stateOf(const char* id) {
        auto* tile = find<DeskAudioTile>(QStringLiteral("support_tile_") + QLatin1String(id));
        return tile ? tile->state() : admin_desk::RecordingState::idle;
    }
    // A failed ASSERT leaves this helper but not the test that called it, which goes on to its own
    // checks.
    void pressTile(const char* id) {
        auto* tile = find<DeskAudioTile>(QStringLiteral("support_tile_") + QLatin1String(id));
        ASSERT_NE(tile, nullptr) << id;
        tile->toggleButton()->click();
    }
};

TEST_F(DeskRecordings, AFetchOvertakenByAnotherPressNeitherPlaysNorClearsTheNewerOne) {
    using admin_desk::RecordingState;
    openLoaded();
    select("t-1");
    pressTile("v1");
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("GET"), QStringLiteral("/files/v1"), 1));
    EXPECT_EQ(stateOf("v1"), RecordingState::fetching);
    EXPECT_EQ(find<DeskAudioTile>(QStringLiteral("support_tile_v1"))->statusLine()->text(), QStringLiteral("جاري التحميل..."));
    // Pressed while v1 is still being fetched. From here v2 is the current recording, and whatever
    // arrives for v1 is out of date.
    pressTile("v2");
    EXPECT_EQ(stateOf("v1"), RecordingState::idle) << "the first tile goes idle at once";
    ASSERT_TRUE(testing::waitUntil([&] { return stateOf("v2") == RecordingState::playing; }));
    ASSERT_EQ(voice.plays.size(), 1u);
    EXPECT_EQ(voice.plays[0].bytes, QByteArray("second-bytes"));
    // The attachment has no content type, so audio/mp4 comes from the .m4a ending.
    EXPECT_EQ(voice.plays[0].mimeType, QStringLiteral("audio/mp4"));
    EXPECT_EQ(find<DeskAudioTile>(QStringLiteral("support_tile_v2"))->statusLine()->text(), QStringLiteral("جاري الاستماع... 🔊"));

    // Lets the late answer for v1 through while v2 is playing. The desk has to drop the bytes, and
    // the end of that fetch must not clear v2 as the current recording either.
    backend.on("GET", QStringLiteral("/files/v1")).release();
    QTest::qWait(300);
    EXPECT_EQ(voice.plays.size(), 1u) << "the overtaken fetch does not play";
    EXPECT_EQ(desk->currentRecording(), QStringLiteral("v2"));
    EXPECT_FALSE(desk->isFetchingRecording());

    // Plays the recording reaching its own end, without a press: the tile goes idle and no
    // recording is current.
    voice.endPlayback();
    ASSERT_TRUE(testing::waitUntil([&] { return stateOf("v2") == RecordingState::idle; }));
    EXPECT_FALSE(desk->currentRecording().has_value());
}

TEST_F(DeskRecordings, RecordingsPlayAsTheirNameSaysStopOnASecondPressAndOnAnotherTicket) {
    using admin_desk::RecordingState;
    // Replaces the held answer from SetUp(), so v1 can play straight away.
    backend.on("GET", QStringLiteral("/files/v1")).replyRaw(200, "first-bytes");
    openLoaded();
    select("t-1");
    pressTile("v1");
    ASSERT_TRUE(testing::waitUntil([&] { return stateOf("v1") == RecordingState::playing; }));
    // The server calls this file application/octet-stream; the type handed to the player follows
    // the .WEBM ending.
    EXPECT_EQ(voice.plays.back().mimeType, QStringLiteral("audio/webm"));
    pressTile("v1");
    // The tile is idle as soon as it is pressed again, while the player's stop is waited for, as
    // it may come a little later.
    EXPECT_EQ(stateOf("v1"), RecordingState::idle);
    ASSERT_TRUE(testing::waitUntil([&] { return voice.stops > 0; }));

    // Closing the panel lets a recording play on; another ticket stops it.
    pressTile("v2");
    ASSERT_TRUE(testing::waitUntil([&] { return stateOf("v2") == RecordingState::playing; }));
    // v1 was stopped already, so the count is not zero here. The checks below compare with this
    // value and not with zero.
    const int stopsBefore = voice.stops;
    press(QStringLiteral("btn_support_close_panel"));
    QTest::qWait(100);
    EXPECT_EQ(voice.stops, stopsBefore);
    EXPECT_EQ(desk->currentRecording(), QStringLiteral("v2"));
    // No panel is open at this point, yet choosing a different ticket still ends the recording of
    // the previous one.
    select("t-2");
    ASSERT_TRUE(testing::waitUntil([&] { return voice.stops > stopsBefore; }));
    EXPECT_FALSE(desk->currentRecording().has_value());

    // The player now fails after the bytes have arrived. The user gets a toast and the tile must
    // return to idle, not stay in the fetching or playing state.
    voice.playFailure = QStringLiteral("no device");
    pressTile("v3");
    ASSERT_TRUE(testing::waitUntil([&] { return toastText().startsWith(QStringLiteral("تعذر تشغيل التسجيل الصوتي: ")); }));
    EXPECT_EQ(stateOf("v3"), RecordingState::idle);
}

// An address the back end refuses with 403 (past its time, or signed before the back end restarted)
// is read again with the ticket and used once more: the file opens, downloads and plays under the
// fresh one, with no second re-read.
TEST_F(DeskRecordings, AnAddressRefusedWith403IsReadAgainWithTheTicketAndTriedOnce) {
    const auto fresh = [&](const char* id) {
        return backend.url(QStringLiteral("/files/") + QLatin1String(id) + QStringLiteral("?signature=fresh")).toString();
    };
    // The back end decides by the signature in the query: "fresh" gets the bytes, anything else a
    // 403. Both a file that the system opens and one that the desk plays are covered.
    for (const char* id : {"d1", "v2"}) {
        backend.on("GET", QStringLiteral("/files/") + QLatin1String(id)).handle([](const testing::RecordedRequest& request) {
            return request.queryValue(QStringLiteral("signature")) == QStringLiteral("fresh")
                       ? testing::ScriptedResponse::raw(200, "fresh-bytes")
                       : testing::ScriptedResponse::json(403, Json{{"detail", "The address has expired."}});
        });
    }
    // The three ways an address is used, each with its own sign of success. The opened address has
    // to be the renewed one, and for a download the extra parameter has to be added to that one
    // too.
    const struct {
        const char* step;
        std::function<void()> press;
        std::function<bool()> done;
    } steps[] = {
        {"open",
         [&] { QTest::mouseClick(find<DeskFileTile>(QStringLiteral("support_tile_d1")), Qt::LeftButton, {}, QPoint(20, 20)); },
         [&] { return !opener->openedUrls.empty() && opener->openedUrls.back() == QUrl(fresh("d1")); }},
        {"download",
         [&] {
             find<DeskFileTile>(QStringLiteral("support_tile_d1"))
                 ->findChild<QAbstractButton*>(QStringLiteral("btn_support_tile_download"))
                 ->click();
         },
         [&] { return !opener->openedUrls.empty() && opener->openedUrls.back() == QUrl(fresh("d1") + "&download=1"); }},
        {"play", [&] { pressTile("v2"); },
         [&] {
             return stateOf("v2") == admin_desk::RecordingState::playing && !voice.plays.empty() &&
                    voice.plays.back().bytes == "fresh-bytes";
         }},
    };
    for (const auto& step : steps) {
        // Each step on a desk that read the ticket with the addresses now refused.
        const Json first = tickets[0]["attachments"];
        // Loads the desk while the tickets still carry the old signature. The fresh addresses go
        // into the JSON after the selection, so the desk can learn of them only by reading the
        // ticket again.
        openLoaded();
        select("t-1");
        tickets[0]["attachments"][1]["view_url"] = fresh("v2").toStdString();
        tickets[0]["attachments"][3]["view_url"] = fresh("d1").toStdString();
        const std::size_t reads = listCalls().size();
        const std::size_t opened = opener->openedUrls.size();
        step.press();
        ASSERT_TRUE(testing::waitUntil(step.done)) << step.step;
        // Exactly one more read: none would mean the refusal was ignored, two that the desk went
        // round again after the renewed address had worked.
        EXPECT_EQ(listCalls().size(), reads + 1) << step.step << ": the ticket is read again once";
        if (std::string(step.step) != "play") {
            EXPECT_EQ(opener->openedUrls.size(), opened + 1) << step.step;
        }
        // Puts the refused addresses back, so the next step starts from them as well and has to
        // renew for itself.
        tickets[0]["attachments"] = first;
    }
}

// The lightbox's Download and Open hand the system a fresh address once the
// one the picture loaded under is refused.
TEST_F(DeskRecordings, TheLightboxOpensAndDownloadsUnderARenewedAddress) {
    openLoaded();
    select("t-1");
    auto* picture = find<DeskFileTile>(QStringLiteral("support_tile_p1"));
    ASSERT_NE(picture, nullptr);
    // The zoom button is pressed after the tile has its picture, and the lightbox is then given
    // time to load it too. The address is thus still good when the picture is shown.
    ASSERT_TRUE(testing::waitUntil([&] { return picture->showsPicture(); }));
    picture->findChild<QAbstractButton*>(QStringLiteral("btn_support_tile_zoom"))->click();
    SupportImageLightbox* box = window->findChild<SupportImageLightbox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return !box->isLoading(); }));
    ASSERT_FALSE(box->hasFailed());

    // Meanwhile the address expired: the back end refuses it and the ticket reads with a fresh one.
    const QString fresh = backend.url(QStringLiteral("/files/p1?signature=fresh")).toString();
    // Takes effect after the picture has loaded, so the lightbox holds an address that worked once
    // and is refused from now on. Index 2 in the ticket's list is p1.
    backend.on("GET", QStringLiteral("/files/p1")).handle([](const testing::RecordedRequest& request) {
        return request.queryValue(QStringLiteral("signature")) == QStringLiteral("fresh")
                   ? testing::ScriptedResponse::raw(200, "png")
                   : testing::ScriptedResponse::json(403, Json{{"detail", "The address has expired."}});
    });
    tickets[0]["attachments"][2]["view_url"] = fresh.toStdString();
    box->downloadButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] {
        // back() on an empty list is undefined, so the size is tested first. The later wait can
        // leave that out because one address has been opened by then.
        return !opener->openedUrls.empty() && opener->openedUrls.back() == QUrl(fresh + "&download=1");
    })) << (opener->openedUrls.empty() ? std::string("nothing opened") : opener->openedUrls.back().toString().toStdString());
    box->openButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return opener->openedUrls.back() == QUrl(fresh); }))
        << opener->openedUrls.back().toString().toStdString();
}

TEST_F(DeskRecordings, PicturesOpenInTheLightboxAndOtherFilesWithTheSystem) {
    openLoaded();
    select("t-1");
    auto* picture = find<DeskFileTile>(QStringLiteral("support_tile_p1"));
    auto* document = find<DeskFileTile>(QStringLiteral("support_tile_d1"));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return picture->showsPicture(); }));
    EXPECT_FALSE(document->showsPicture());
    EXPECT_EQ(document->findChild<QWidget*>(QStringLiteral("btn_support_tile_zoom")), nullptr);

    // The desk tries the address before the system opens it.
    QTest::mouseClick(document, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(testing::waitUntil([&] { return opener->openedUrls.size() == 1u; }));
    EXPECT_EQ(opener->openedUrls[0], backend.url(QStringLiteral("/files/d1?signature=s")));
    document->findChild<QAbstractButton*>(QStringLiteral("btn_support_tile_download"))->click();
    ASSERT_TRUE(testing::waitUntil([&] { return opener->openedUrls.size() == 2u; }));
    // The address already has a query, so the download parameter is joined with & and the
    // signature stays in front of it.
    EXPECT_EQ(opener->openedUrls.back().toString(),
              backend.url(QStringLiteral("/files/d1?signature=s")).toString() + "&download=1");

    picture->findChild<QAbstractButton*>(QStringLiteral("btn_support_tile_zoom"))->click();
    SupportImageLightbox* box = window->findChild<SupportImageLightbox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return !box->isLoading(); }));
    EXPECT_FALSE(box->hasFailed());
    // Twelve steps of 1.25 multiply to about 14.6, so the zoom has to stop at kMaxZoom on the way.
    for (int i = 0; i < 12; ++i) box->zoomBy(1.25);
    EXPECT_DOUBLE_EQ(box->zoom(), SupportImageLightbox::kMaxZoom);
    // A step of 0.8 undoes one of 1.25, so twenty steps are more than the twelve above could need.
    // The picture stops at its normal size of 1.0 and does not shrink below it.
    for (int i = 0; i < 20; ++i) box->zoomBy(0.8);
    EXPECT_DOUBLE_EQ(box->zoom(), 1.0);
    const std::size_t opened = opener->openedUrls.size();
    box->downloadButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return opener->openedUrls.size() == opened + 1; }));
    EXPECT_EQ(opener->openedUrls.back().toString(),
              backend.url(QStringLiteral("/files/p1?signature=s")).toString() + "&download=1");
    box->openButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return opener->openedUrls.size() == opened + 2; }));
    EXPECT_EQ(opener->openedUrls.back(), backend.url(QStringLiteral("/files/p1?signature=s")));
    // The first lightbox has to be gone before the next one is opened, as findChild() below could
    // otherwise return the old one. The loop delivers deferred deletions itself, because waiting
    // alone may not carry them out.
    QPointer<SupportImageLightbox> closing(box);
    box->closeButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closing.isNull();
    }));

    // A picture that does not load says so and stays open; a tap beside it closes it.
    desk->showImageLightbox(QStringLiteral("https://elsewhere.example/missing.png"), QStringLiteral("missing.png"));
    box = window->findChild<SupportImageLightbox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return box->hasFailed(); }));
    bool named = false;
    for (QLabel* label : box->findChildren<QLabel*>()) named |= label->text() == QStringLiteral("تعذر تحميل الصورة: missing.png");
    EXPECT_TRUE(named);
    EXPECT_TRUE(box->isVisible());
    closing = box;
    // The point lies in the corner of the lightbox, away from its middle, so the click lands
    // beside the content. Either outcome counts as closed: already deleted, or hidden and awaiting
    // deletion.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(testing::waitUntil([&] { return closing.isNull() || !closing->isVisible(); }));
}

}  // namespace
}  // namespace nuvra::desk_test

/*
 * Exercises the attachment side of the support form: picking files, pasting, recording, playing
 * and removing. The tests drive the form through its buttons or methods while fakes supply the
 * file dialog answers, the voice media and the clock, so time moves when a test advances it. Most
 * results arrive through coroutines and are awaited with waitUntil() before the attachments, tiles
 * or toast are read. Settings on the fakes are made before the step that uses them.
 */
#include "platform/support/presentation/support_attachment_tile.h"
#include "platform/support/presentation/support_form_rules.h"
#include "platform/support/presentation/support_form_test_support.h"
#include "testing/screenshots.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>

#include <stdexcept>

namespace nuvra::support_test {
namespace {

using support_form::AttachmentKind;
using testing::waitUntil;

// The second field stays empty, so the form has nothing but the name and the bytes to judge a file
// by.
PickedFile picked(const char* name, QByteArray bytes) {
    return PickedFile{QString::fromLatin1(name), QString(), std::move(bytes)};
}

class FailingDialogs final : public FileDialogService {
public:
    QCoro::Task<std::vector<PickedFile>> openFiles(OpenFilesRequest) override {
        throw std::runtime_error("disk unreadable");
        // Not reached, but its presence makes the function a coroutine. The exception therefore
        // travels through the returned task to whoever awaits it, instead of leaving the call
        // directly.
        co_return {};
    }
    QCoro::Task<std::optional<QString>> saveLocation(SaveFileRequest) override { co_return std::nullopt; }
};

class SupportAttachmentsTest : public SupportFormTest {
protected:
    // The number is the attachment's position when the tile was built, not a lasting identity:
    // removing an attachment shifts the ones after it.
    SupportAttachmentTile* tile(int index) const {
        return find<SupportAttachmentTile>(QStringLiteral("support_tile_%1").arg(index));
    }
    // Queues the answer before the form asks for it, then waits until a new request was made and
    // the answer taken up. The processed events let the form finish its tiles. A failed wait ends
    // just this helper, so the calling test still runs on.
    void pick(std::vector<PickedFile> files) {
        const std::size_t before = dialogs->openRequests.size();
        dialogs->openAnswers.push_back(std::move(files));
        form->pickFiles();
        ASSERT_TRUE(waitUntil([&] { return dialogs->openRequests.size() > before && dialogs->openAnswers.empty(); }));
        QCoreApplication::processEvents();
    }
    void saveRecording() {
        const std::size_t before = form->attachments().size();
        form->finishRecording();
        ASSERT_TRUE(waitUntil([&] { return !form->isRecording() && form->attachments().size() > before; }));
    }
};

TEST_F(SupportAttachmentsTest, PickedFilesAreKindedByNameAndASameNameIsSkipped) {
    open();
    EXPECT_TRUE(find(QStringLiteral("support_attachments_empty"))->isVisibleTo(form));
    // Covers an upper-case extension, a document, a name that makes a voice note in spite of its
    // png extension, and an image with no bytes.
    pick({picked("PHOTO.JPG", kPng), picked("report.pdf", "%PDF-1.4"), picked("voice_intro.png", kPng), picked("empty.png", {})});
    ASSERT_EQ(dialogs->openRequests.size(), 1u);
    EXPECT_TRUE(dialogs->openRequests[0].multiple);
    EXPECT_EQ(dialogs->openRequests[0].extensions.join(u','), QStringLiteral("png,jpg,jpeg,webp,pdf,mp3,m4a,wav"));
    ASSERT_EQ(form->attachments().size(), 4u);
    EXPECT_FALSE(find(QStringLiteral("support_attachments_empty"))->isVisibleTo(form));
    // Kind and whether a picture is shown. The voice note holds real picture bytes yet shows none,
    // because its name decides; the empty image keeps its kind but falls back to the icon.
    const std::vector<std::pair<AttachmentKind, bool>> shown = {{AttachmentKind::image, true},
                                                                {AttachmentKind::document, false},
                                                                {AttachmentKind::voiceNote, false},
                                                                {AttachmentKind::image, false}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(tile(i), nullptr) << i;
        EXPECT_EQ(tile(i)->property("attachmentKind").toInt(), int(shown[i].first)) << i;
        EXPECT_EQ(tile(i)->showsPicture(), shown[i].second) << i;
    }
    EXPECT_EQ(tile(3)->findChild<QLabel*>(QStringLiteral("support_tile_icon"))->property("iconName"), QStringLiteral("image"));
    EXPECT_EQ(tile(1)->findChild<QLabel*>(QStringLiteral("support_tile_icon"))->property("iconName"),
              QStringLiteral("description"));
    EXPECT_EQ(tile(2)->tileSize(), QSize(220, 100));
    EXPECT_EQ(tile(0)->tileSize(), QSize(140, 100));

    // Names alone count as duplicates: PHOTO.JPG is skipped although its bytes differ, and
    // copy.jpg is added although its bytes repeat an earlier file. Four files thus become five.
    pick({picked("PHOTO.JPG", "other bytes"), picked("copy.jpg", kPng)});
    ASSERT_EQ(form->attachments().size(), 5u);
    EXPECT_EQ(form->attachments()[0].bytes, kPng) << "the first of a name stays";
    EXPECT_EQ(form->attachments()[4].name, QStringLiteral("copy.jpg"));
    EXPECT_TRUE(toastText().isEmpty()) << "a skipped file shows nothing";

    // Takes out report.pdf at position 1, so the voice note moves up from 2 to 1.
    find<QAbstractButton>(QStringLiteral("btn_support_remove_1"))->click();
    ASSERT_EQ(form->attachments().size(), 4u);
    EXPECT_EQ(form->attachments()[1].name, QStringLiteral("voice_intro.png"));
}

TEST_F(SupportAttachmentsTest, AFailedPickShowsItsErrorAndKeepsWhatWasThere) {
    dialogs = nullptr;
    open();
    // The test's dialogs come from the fixture; this form gets failing ones.
    window.reset();
    window = std::make_unique<QWidget>();
    toasts = new design::NuvraToastHost(window.get(), &clock);
    form = new SupportTicketCreateScreen({.embedded = true, .clock = &clock, .fileDialogs = std::make_shared<FailingDialogs>()},
                                         window.get());
    window->show();
    form->pickFiles();
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    // The message is a fixed lead followed by the exception's own text, hence the two checks.
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("تعذر اختيار الملفات: ")));
    EXPECT_TRUE(toastText().contains(QStringLiteral("disk unreadable")));
    EXPECT_TRUE(form->attachments().empty());
}

TEST_F(SupportAttachmentsTest, PastingAlwaysEndsWithTheInformation) {
    open();
    // The toast is read straight after the press, with no wait, so it has to be shown during the
    // click.
    press("btn_support_paste");
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("لم يتم العثور على صورة في الحافظة.")));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::info);
    EXPECT_TRUE(form->attachments().empty());
}

TEST_F(SupportAttachmentsTest, ARecordingCountsSecondsAndIsSavedOnceAsAVoiceNote) {
    voice.recordedBytes = "recorded-aac";
    open();
    press("btn_support_record");
    ASSERT_TRUE(waitUntil([&] { return form->isRecording(); }));
    EXPECT_TRUE(find(QStringLiteral("support_recording_panel"))->isVisibleTo(form));
    EXPECT_FALSE(find(QStringLiteral("support_attachments_empty"))->isVisibleTo(form));
    // The pulse runs for the length of the recording; it is checked again as stopped after the
    // save.
    EXPECT_EQ(form->pulseAnimation()->state(), QAbstractAnimation::Running);
    for (const char* name : {"btn_support_attach", "btn_support_paste", "btn_support_record"})
        EXPECT_FALSE(buttonNamed(name)->isEnabled()) << name;
    // 75 seconds make 01:15 on the label, which checks the carry into minutes as well as the
    // count.
    clock.advance(std::chrono::seconds(75));
    EXPECT_EQ(form->recordingSeconds(), 75);
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_recording_time"))->text(), QStringLiteral("01:15"));
    // Read before finishing: the fake clock stands still during the save, so the note's name can
    // be worked out from this instant.
    const qint64 savedAt = clock.now().toMSecsSinceEpoch();

    form->finishRecording();
    // Called while the first save may still be under way. One attachment and one stopped recorder
    // at the end show that it was ignored.
    form->finishRecording();  // a second press adds nothing
    ASSERT_TRUE(waitUntil([&] { return !form->isRecording(); }));
    EXPECT_EQ(toastText(), QStringLiteral("تمت إضافة الرسالة الصوتية إلى المرفقات بنجاح!"));
    // Five seconds serve two checks: they outlast the toast's three, and a timer still running
    // would show 80 instead of 75.
    clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(form->recordingSeconds(), 75) << "the timer stopped";
    EXPECT_TRUE(toastText().isEmpty()) << "shown for 3 seconds";
    ASSERT_EQ(form->attachments().size(), 1u);
    EXPECT_EQ(form->attachments()[0].name, support_form::voiceNoteName(savedAt));
    EXPECT_EQ(form->attachments()[0].bytes, QByteArray("recorded-aac"));
    EXPECT_EQ(voice.recordersStopped, 1);
    EXPECT_NE(form->pulseAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(tile(0)->property("attachmentKind").toInt(), int(AttachmentKind::voiceNote));
    EXPECT_TRUE(buttonNamed("btn_support_record")->isEnabled());
}

TEST_F(SupportAttachmentsTest, CancellingDiscardsTheRecordingAndAFailedSaveAddsNothing) {
    open();
    record();
    // Kept from the time of recording, so that the test can check that cancelling also deletes the
    // file on disk.
    const QString path = voice.lastPath;
    clock.advance(std::chrono::seconds(3));
    form->cancelRecording();
    ASSERT_TRUE(waitUntil([&] { return !form->isRecording(); }));
    EXPECT_EQ(form->recordingSeconds(), 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(form->attachments().empty());

    // With no bytes the recorder yields an empty file, which the form has to report as a failed
    // save and not attach.
    voice.recordedBytes.clear();
    record();
    form->finishRecording();
    ASSERT_TRUE(waitUntil([&] { return !form->isRecording(); }));
    EXPECT_TRUE(form->attachments().empty());
    EXPECT_FALSE(form->isSavingRecording());
    EXPECT_EQ(form->recordingSeconds(), 0);
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("تعذر حفظ الرسالة الصوتية: ")));
    EXPECT_TRUE(toastText().contains(QStringLiteral("The recording is empty."))) << toastText().toStdString();
    // This state is static and not held by the form, so a recording left open after the failure
    // would be felt by whatever records next.
    EXPECT_FALSE(TaskVoiceMedia::isRecording());
}

TEST_F(SupportAttachmentsTest, ADeniedMicrophoneShowsTheRefusalAndLeavesTheButtonsActive) {
    voice.denyMicrophone = true;
    open();
    press("btn_support_record");
    // The refusal comes back asynchronously and isRecording() is false before it too, so the toast
    // is what the test waits for.
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("تعذر بدء التسجيل الصوتي: ")));
    EXPECT_TRUE(toastText().contains(QStringLiteral("Microphone permission was denied."))) << toastText().toStdString();
    EXPECT_FALSE(form->isRecording());
    for (const char* name : {"btn_support_attach", "btn_support_paste", "btn_support_record"})
        EXPECT_TRUE(buttonNamed(name)->isEnabled()) << name;
}

TEST_F(SupportAttachmentsTest, ThePulseStaysStillUnderReducedAnimations) {
    // Set before open(), so that the form is built with the setting in force.
    reduceAnimations = true;
    open();
    record();
    // The dot has to stay visible: reduced animations take away the movement, not the sign that a
    // recording is running.
    EXPECT_TRUE(find(QStringLiteral("support_recording_dot"))->isVisibleTo(form));
    EXPECT_NE(form->pulseAnimation()->state(), QAbstractAnimation::Running);
}

TEST_F(SupportAttachmentsTest, PreviewPlaysOneNoteAtATimeAndRemovingThePlayingNoteStopsIt) {
    open();
    pick({picked("a.webm", "webm-bytes"), picked("b.m4a", "m4a-bytes"), picked("c.png", kPng)});
    // Looks the button up afresh at each use. A tile fixes its label when it is built, so a
    // changed playing state may come with new tiles, and a stored pointer could dangle.
    auto playButton = [&](int i) { return tile(i)->findChild<QPushButton*>(QStringLiteral("btn_support_play_%1").arg(i)); };
    playButton(0)->click();
    ASSERT_TRUE(waitUntil([&] { return form->playingAttachment() == 0; }));
    ASSERT_EQ(voice.plays.size(), 1u);
    // The picked files carry no type, so this one comes from the name: webm gives audio/webm, and
    // m4a below gives audio/mp4.
    EXPECT_EQ(voice.plays[0].mimeType, QStringLiteral("audio/webm"));
    EXPECT_EQ(playButton(0)->text(), QStringLiteral("Playing..."));
    EXPECT_EQ(playButton(0)->toolTip(), QStringLiteral("Stop"));

    playButton(1)->click();
    ASSERT_TRUE(waitUntil([&] { return form->playingAttachment() == 1; }));
    EXPECT_EQ(voice.plays.back().mimeType, QStringLiteral("audio/mp4"));
    // Starting the second note has to reset the first one's control as well, not just move the
    // playing index.
    EXPECT_EQ(playButton(0)->text(), QStringLiteral("Tap to play"));

    // The note ends by itself here, with no press; the form must clear the playing index in that
    // case too.
    voice.endPlayback();
    ASSERT_TRUE(waitUntil([&] { return !form->playingAttachment().has_value(); }));

    playButton(1)->click();
    ASSERT_TRUE(waitUntil([&] { return form->playingAttachment() == 1; }));
    // Earlier steps may have stopped playback already, so the check looks for an increase.
    const int stopsBefore = voice.stops;
    find<QAbstractButton>(QStringLiteral("btn_support_remove_1"))->click();
    // The index is cleared at once on removal, while the stop reaches the player later and is
    // awaited. A leftover index of 1 would point at c.png, which moves into that position.
    EXPECT_FALSE(form->playingAttachment().has_value());
    ASSERT_TRUE(waitUntil([&] { return voice.stops > stopsBefore; }));
    EXPECT_FALSE(TaskVoiceMedia::isPlaying());
    ASSERT_EQ(form->attachments().size(), 2u);
}

TEST_F(SupportAttachmentsTest, ScreenshotsWideAndCompactInBothDirections) {
    struct Row {
        const char* name;
        Qt::LayoutDirection direction;
        QSize size;
        bool recording;
    };
    // Tiles and recordings at 1100 and 420 wide in both directions, though not in all
    // combinations. The name is also the name the picture is saved under, so it has to be unique.
    const std::vector<Row> rows = {
        {"wide_en_tiles", Qt::LeftToRight, {1100, 1250}, false},
        {"wide_ar_tiles", Qt::RightToLeft, {1100, 1250}, false},
        {"compact_en_recording", Qt::LeftToRight, {420, 1500}, true},
        {"compact_ar_recording", Qt::RightToLeft, {420, 1500}, true},
        {"wide_ar_recording", Qt::RightToLeft, {1100, 1250}, true},
        {"compact_en_tiles", Qt::LeftToRight, {420, 1500}, false},
    };
    for (const Row& row : rows) {
        // Set before open(), so that the form finds a facility already chosen when it is built.
        TaskFacilityScope::selection().setValue(QStringLiteral("fac-1"));
        open({.embedded = false}, row.direction, row.size);
        fill(QStringLiteral("Export fails"), QStringLiteral("The export of the daily report does nothing."));
        pick({picked("screenshot.png", kPng), picked("report.pdf", "%PDF"), picked("voice_note_1.m4a", "m4a")});
        if (row.recording) {
            record();
            clock.advance(std::chrono::seconds(75));
        }
        QCoreApplication::processEvents();
        const QImage shot = testing::saveScreenshot(window.get(), QStringLiteral("support/form"), QString::fromLatin1(row.name));
        EXPECT_EQ(shot.size(), row.size) << row.name;
        if (row.recording) {
            // Ends the recording before the next row opens its form, since the recording state is
            // static and would carry over.
            form->cancelRecording();
            ASSERT_TRUE(waitUntil([&] { return !form->isRecording(); }));
        }
    }
}

}  // namespace
}  // namespace nuvra::support_test

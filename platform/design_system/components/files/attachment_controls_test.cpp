/*
 * Exercises the attachment picker, list viewer, preview dialog and downloads against scripted file
 * dialogs, a recording URL opener and a local test back end. The picker tests follow a loop:
 * pickFiles or a remove click reports a whole new list through onChanged, and the owner hands that
 * list back with setParams. The download tests follow an entry to one of its ends, which are a
 * saved file, an opened address or a toast. Both fixtures run in both layout directions.
 */
#include "platform/design_system/components/files/attachment_preview_dialog.h"
#include "platform/design_system/components/files/attachment_tile.h"
#include "platform/design_system/components/files/files_test_fixture.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/components/files/nuvra_attachment_picker.h"

#include "core/config/nuvra_app_config.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/network/client_test_support.h"
#include "platform/network/session_source.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <stdexcept>

namespace nuvra::design {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

QByteArray tilePng() { return solidPng({40, 30}, QColor(30, 90, 200)); }

// A file that cannot be opened reads as empty, so a comparison simply fails. The last download
// test relies on this while it polls for a file that does not exist yet.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A platform whose filtered open dialog fails; `failAlways` fails every open.
class FailingFilterDialogs final : public FileDialogService {
public:
    bool failAlways = false;
    std::vector<OpenFilesRequest> requests;
    std::vector<PickedFile> answer;
    QCoro::Task<std::vector<PickedFile>> openFiles(OpenFilesRequest request) override {
        // Recorded before the throw, so failed attempts count too and a test can see the retry as
        // a second request.
        requests.push_back(request);
        // The function is a coroutine, so the exception travels in the task and reaches the caller
        // when it is awaited.
        if (failAlways || !request.extensions.isEmpty()) throw std::runtime_error("filter not supported");
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveLocation(SaveFileRequest) override { co_return std::nullopt; }
};

class AttachmentControlsTest : public testsupport::FilesFixture {
protected:
    NuvraAttachmentPicker* makePicker(Json attachments) {
        NuvraAttachmentPickerParams params;
        params.attachments = std::move(attachments);
        // Each report is kept as a whole list, so the size of `changes` is the number of times the
        // picker announced a change.
        params.onChanged = [this](const Json& list) { changes.push_back(list); };
        params.hint = QStringLiteral("PDF, JPG, PNG, DOC");
        params.allowMultiple = true;
        params.allowedExtensions = {"pdf", "jpg", "jpeg", "png", "doc", "docx"};
        return place(new NuvraAttachmentPicker(params));
    }
    std::vector<Json> changes;
};

// Names decide what is new. "a.pdf" is already listed and the second "b.png" repeats one from the
// same pick, so of three picked files only the first "b.png" is added, with its own path and
// content.
TEST_P(AttachmentControlsTest, PickingAddsNewNamesAndAsksForSmallContentOnly) {
    NuvraAttachmentPicker* picker = makePicker(Json::array({Json{{"name", "a.pdf"}, {"size", "1.0 KB"}}}));
    dialogs->openAnswers.push_back(
        {{"a.pdf", "/tmp/a.pdf", "A"}, {"b.png", "/tmp/b.png", tilePng()}, {"b.png", "/tmp/other/b.png", "B"}});
    runTask(picker->pickFiles());
    ASSERT_EQ(dialogs->openRequests.size(), 1u);
    EXPECT_TRUE(dialogs->openRequests[0].multiple);
    EXPECT_EQ(dialogs->openRequests[0].extensions, (QStringList{"pdf", "jpg", "jpeg", "png", "doc", "docx"}));
    // Content is stored inline only for sizes strictly below the limit, so the largest size worth
    // loading is one byte less.
    EXPECT_EQ(dialogs->openRequests[0].maxBytes, kInlineAttachmentLimit - 1);
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_EQ(changes[0].size(), 2u);
    EXPECT_EQ(changes[0][1]["name"], "b.png");
    EXPECT_EQ(changes[0][1]["path"], "/tmp/b.png");
    EXPECT_EQ(changes[0][1]["data_base64"], tilePng().toBase64().toStdString());

    // Cancelled: nothing changes.
    runTask(picker->pickFiles());
    EXPECT_EQ(changes.size(), 1u);

    // The owner's new list shows as tiles; deleting one hands over the rest.
    NuvraAttachmentPickerParams params = picker->params();
    // The picker is not expected to adopt its own report: the tiles follow once the owner passes
    // the list back.
    params.attachments = changes[0];
    picker->setParams(params);
    const auto tiles = picker->findChildren<AttachmentTile*>();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[1]->title(), "b.png");
    shot(picker, QStringLiteral("attachment_picker"));
    // Index 0 is "a.pdf", so the reported remainder must hold "b.png" alone.
    picker->findChildren<NuvraIconButton*>(QStringLiteral("attachment_picker_remove"))[0]->click();
    ASSERT_EQ(changes.size(), 2u);
    ASSERT_EQ(changes[1].size(), 1u);
    EXPECT_EQ(changes[1][0]["name"], "b.png");
}

TEST_P(AttachmentControlsTest, AFailingFilterIsRetriedWithoutItAndOtherFailuresToast) {
    auto failing = std::make_shared<FailingFilterDialogs>();
    failing->answer = {{"notes.txt", "/tmp/notes.txt", "hi"}};
    installDialogs(failing);
    NuvraAttachmentPicker* picker = makePicker(Json::array());
    runTask(picker->pickFiles());
    // The first request carries the extensions and throws; the second drops them and succeeds. The
    // user's pick therefore yields one change and no lost file.
    ASSERT_EQ(failing->requests.size(), 2u);
    EXPECT_TRUE(failing->requests[1].extensions.isEmpty());
    ASSERT_EQ(changes.size(), 1u);
    // "txt" is neither pdf nor one of the image extensions, so the type falls through to DOCUMENT.
    EXPECT_EQ(changes[0][0]["type"], "DOCUMENT");

    failing->failAlways = true;
    // Now the retry without a filter fails as well. The list must stay as it was, and the toast
    // must carry the text of the exception.
    runTask(picker->pickFiles());
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(toastText().startsWith("laboratory:err_file_pick: ")) << toastText().toStdString();
    EXPECT_TRUE(toastText().contains("filter not supported"));
}

TEST_P(AttachmentControlsTest, EmptyPanelsAndFallbackNames) {
    NuvraAttachmentPicker* picker = makePicker(Json::array());
    EXPECT_EQ(picker->findChild<AttachmentEmptyPanel*>()->text(), "laboratory:empty_attachments_desc");
    shot(picker, QStringLiteral("attachment_picker_empty"));
    NuvraAttachmentPickerParams params = picker->params();
    // With no name the tile shows a fallback title, and with an empty size the subtitle is the
    // type alone.
    params.attachments = Json::array({Json{{"size", ""}, {"type", "PDF"}}});
    picker->setParams(params);
    EXPECT_EQ(picker->findChild<AttachmentTile*>()->title(), "ملف مرفق");
    EXPECT_EQ(picker->findChild<AttachmentTile*>()->subtitle(), "PDF");

    auto* viewer = place(new NuvraAttachmentListViewer(Json::array()));
    EXPECT_EQ(viewer->findChild<AttachmentEmptyPanel*>()->text(), "laboratory:empty_attachments_view_desc");
    // The two webp entries differ on purpose: attachmentClassOf does not count the webp extension
    // as an image, so the first is a document, while the second is an image through its type. The
    // third has no type and is recognised by its extension.
    viewer->setAttachments(
        Json::array({Json{{"extension", "webp"}}, Json{{"name", "scan.webp"}, {"type", "IMAGE"}, {"size", "2.0 KB"}},
                     Json{{"name", "r.pdf"}, {"extension", "pdf"}, {"size", "10.0 KB"}}}));
    const auto tiles = viewer->findChildren<AttachmentTile*>();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0]->title(), "ملف");
    EXPECT_EQ(tiles[0]->kind(), AttachmentClass::document);
    EXPECT_EQ(tiles[0]->subtitle(), "DOC");
    EXPECT_EQ(tiles[1]->kind(), AttachmentClass::image);
    EXPECT_EQ(tiles[2]->kind(), AttachmentClass::pdf);
    shot(viewer, QStringLiteral("attachment_viewer"));
}

TEST_P(AttachmentControlsTest, PreviewShowsInlineImagesAndAFilePanelOtherwise) {
    QWidget* context = place(new QLabel(QStringLiteral("tile")));
    struct Case {
        const char* name;
        Json entry;
        bool image;
        QString caption;
    };
    // An image is drawn only when inline content is present and decodes to a picture. "aGk=" is
    // valid base64 for the text "hi", so that entry passes the decoding but cannot be drawn and
    // gets a caption instead.
    const std::vector<Case> cases{
        {"inline png", {{"name", "a.png"}, {"type", "IMAGE"}, {"data_base64", tilePng().toBase64().toStdString()}}, true, {}},
        {"image without content", {{"name", "b.png"}, {"extension", "png"}, {"size", "3.0 KB"}}, false, "b.png (3.0 KB)"},
        {"undrawable image", {{"name", "c.png"}, {"type", "IMAGE"}, {"data_base64", "aGk="}}, false, "Image Preview"},
        {"docx shows the file panel", {{"name", "w.docx"}, {"extension", "docx"}, {"size", "12.0 KB"}}, false, "PDF (12.0 KB)"},
    };
    for (const Case& c : cases) {
        AttachmentPreviewDialog dialog(c.entry, context);
        EXPECT_EQ(dialog.showsImage(), c.image) << c.name;
        EXPECT_EQ(dialog.caption(), c.caption) << c.name;
        EXPECT_EQ(dialog.layoutDirection(), GetParam());
    }
    AttachmentPreviewDialog pdf({{"name", "r.pdf"}, {"type", "PDF"}, {"data_base64", "JVBERi0="}, {"size", "1.0 KB"}}, context);
    // The button that views the PDF depends on inline content: the entry here has some, the one at
    // the end of the test has none.
    EXPECT_NE(pdf.findChild<NuvraButton*>(QStringLiteral("attachment_preview_view_pdf")), nullptr);
    pdf.show();
    shot(&pdf, QStringLiteral("attachment_preview"));
    AttachmentPreviewDialog noInline({{"name", "r.pdf"}, {"type", "PDF"}}, context);
    EXPECT_EQ(noInline.findChild<NuvraButton*>(QStringLiteral("attachment_preview_view_pdf")), nullptr);
}

class AttachmentDownloadTest : public AttachmentControlsTest {
protected:
    // The base set-up comes first because `place` and the scripted dialogs belong to it. The back
    // end must be running before its address is written to the environment variable that names the
    // API origin.
    void SetUp() override {
        AttachmentControlsTest::SetUp();
        backend.start();
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, backend.baseUrl().toString().toUtf8());
        session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        session->token = QStringLiteral("token-1");
        SessionSource::setCurrent(session);
        context = place(new QLabel(QStringLiteral("files")));
    }
    // Undoes the set-up from the outside in. The session and the origin are process-wide, so
    // leaving them in place would reach into later tests.
    void TearDown() override {
        SessionSource::setCurrent(nullptr);
        qputenv(kApiOriginVariable, previousOrigin);
        backend.stop();
        AttachmentControlsTest::TearDown();
    }
    // Queues the answer for the next save dialog and returns the same path, so it must be called
    // before the download starts.
    QString saveTo(const QString& name) {
        const QString path = root.filePath(name);
        dialogs->saveAnswers.push_back(path);
        return path;
    }

    nuvra::testing::TestBackend backend;
    QByteArray previousOrigin;
    std::shared_ptr<nuvra::testing::FakeSession> session;
    QWidget* context = nullptr;
};

// Covers both inline forms, a base64 string and a list of byte values. The characters ":" and "?"
// become "_" in the suggested name, and the back end must see no request for either form.
TEST_P(AttachmentDownloadTest, InlineContentIsSavedUnderTheSanitizedName) {
    const QString path = saveTo(QStringLiteral("saved.txt"));
    runTask(NuvraAttachmentListViewer::downloadAttachment(context, {{"name", "re:port?.txt"}, {"data_base64", "aGk="}}));
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    // Only the last path component is compared, because the suggestion may come with a directory.
    EXPECT_EQ(QFileInfo(dialogs->saveRequests[0].suggestedName).fileName(), "re_port_.txt");
    EXPECT_EQ(readFile(path), "hi");

    const QString second = saveTo(QStringLiteral("bytes.bin"));
    runTask(NuvraAttachmentListViewer::downloadAttachment(context, {{"name", "b.bin"}, {"bytes", {1, 2, 255}}}));
    EXPECT_EQ(readFile(second), QByteArray("\x01\x02\xff", 3));
    EXPECT_TRUE(backend.requests().empty());
}

TEST_P(AttachmentDownloadTest, BackEndPathsAreFetchedWithTheTokenAndSaved) {
    // The entry has only a uuid. It contains "-" and does not start with "att-", so the download
    // path is built from it, and the request must carry the session's token.
    backend.on("GET", "/api/v1/files/attachments/a1-b2/download/").replyRaw(200, "PDFBYTES", "application/pdf");
    const QString path = saveTo(QStringLiteral("fetched.pdf"));
    runTask(NuvraAttachmentListViewer::downloadAttachment(context, {{"name", "r.pdf"}, {"uuid", "a1-b2"}}));
    ASSERT_EQ(backend.requests().size(), 1u);
    EXPECT_EQ(backend.requests()[0].header("authorization"), "Bearer token-1");
    EXPECT_EQ(readFile(path), "PDFBYTES");
    EXPECT_EQ(toastText(), "laboratory:btn_open_download: r.pdf...");

    backend.on("GET", "/media/d.pdf").replyEmpty(404);
    // A download_url with a single leading slash is also fetched from the back end. The second
    // recorded request shows that the 404 came from there and was not a refusal beforehand.
    runTask(NuvraAttachmentListViewer::downloadAttachment(context, {{"name", "d.pdf"}, {"download_url", "/media/d.pdf"}}));
    EXPECT_TRUE(toastText().startsWith("تعذر تنزيل الملف: ")) << toastText().toStdString();
    EXPECT_EQ(backend.requests().size(), 2u);
}

TEST_P(AttachmentDownloadTest, AddressesOutsideTheOriginNeverGetTheToken) {
    struct Case {
        const char* name;
        Json entry;
        std::optional<QString> opened;
        QString toast;
    };
    // The http and https addresses go to the browser opener. The others lead nowhere: "att-x" is
    // not turned into a path, "file:" is not a web address, and a leading "//" would name another
    // host. For these a toast is all that happens.
    const std::vector<Case> cases{
        {"absolute download url",
         {{"name", "x"}, {"download_url", "https://cdn.test/x.pdf"}},
         QStringLiteral("https://cdn.test/x.pdf"),
         {}},
        {"url", {{"name", "y"}, {"url", "http://files.test/y"}}, QStringLiteral("http://files.test/y"), {}},
        {"client-side uuid", {{"name", "x"}, {"uuid", "att-x"}}, std::nullopt, "laboratory:btn_open_download: x"},
        {"file scheme", {{"name", "f"}, {"url", "file:///etc/passwd"}}, std::nullopt, "laboratory:btn_open_download: f"},
        {"protocol relative",
         {{"name", "h"}, {"download_url", "//evil.test/x"}},
         std::nullopt,
         "laboratory:btn_open_download: h"},
    };
    for (const Case& c : cases) {
        opener->openedUrls.clear();
        // Clears what the previous case left behind, since an old toast or opened address could
        // satisfy the next check.
        host->hideCurrent();
        runTask(NuvraAttachmentListViewer::downloadAttachment(context, c.entry));
        if (c.opened) {
            ASSERT_EQ(opener->openedUrls.size(), 1u) << c.name;
            EXPECT_EQ(opener->openedUrls[0].toString(), *c.opened) << c.name;
        } else {
            EXPECT_TRUE(opener->openedUrls.empty()) << c.name;
            EXPECT_EQ(toastText(), c.toast) << c.name;
        }
    }
    // Checked once after the loop, so it covers all the cases together: no request to the back end
    // and no save dialog.
    EXPECT_TRUE(backend.requests().empty());
    EXPECT_TRUE(dialogs->saveRequests.empty());
}

TEST_P(AttachmentDownloadTest, TheViewersDownloadButtonSavesTheEntry) {
    auto* viewer = place(new NuvraAttachmentListViewer(Json::array({Json{{"name", "v.txt"}, {"data_base64", "aGk="}}})));
    const QString path = saveTo(QStringLiteral("v.txt"));
    viewer->findChild<QAbstractButton*>(QStringLiteral("attachment_viewer_download"))->click();
    // The click returns before the download task is known to be done, so the file is polled for.
    ASSERT_TRUE(waitUntil([&] { return readFile(path) == "hi"; }));
}

// A suite needs its own instantiation even when its fixture derives from another. Deriving does
// not run the base suite's tests again.
const auto kDirections = ::testing::Values(Qt::LeftToRight, Qt::RightToLeft);
INSTANTIATE_TEST_SUITE_P(Directions, AttachmentControlsTest, kDirections, testsupport::directionLabel);
INSTANTIATE_TEST_SUITE_P(Directions, AttachmentDownloadTest, kDirections, testsupport::directionLabel);

}  // namespace
}  // namespace nuvra::design

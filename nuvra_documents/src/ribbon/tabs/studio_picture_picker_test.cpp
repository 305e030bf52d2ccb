/*
 * Checks picture picking at two levels. The first tests call pickImage() and studioPicture()
 * directly with generated files; the later ones press the ribbon's picture buttons and look at the
 * commands sent and the toasts shown. A scripted dialog service answers from a queue, one answer
 * for each opening, and an empty queue acts as the person cancelling.
 */
#include "nuvra_documents/src/ribbon/tabs/studio_picture_picker.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_image.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_insert.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace nuvra::documents::picture_picker_test {
namespace {

using nuvra::testing::commandPayloads;
using nuvra::testing::settle;
using nuvra::testing::StudioSession;

// Encodes a plain one-colour picture in memory, so the tests need no files on disk. The bytes are
// a real file of that format, which the decoder under test has to read in full.
QByteArray pictureBytes(const QSize& size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Leaves `size` unset; tests of the size limit fill it in by hand. The path is only made up, since
// the content is already in `bytes`.
PickedFile file(const QString& name, QByteArray bytes) {
    PickedFile picked;
    picked.name = name;
    picked.path = QStringLiteral("/pictures/") + name;
    picked.bytes = std::move(bytes);
    return picked;
}

QString ribbonMessage(const char* key) { return DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(key)); }

// Every toast shown over `window`, by its text.
QStringList toasts(QWidget* window) {
    QStringList shown;
    for (auto* toast : window->findChildren<design::NuvraToast*>()) shown.append(toast->message());
    return shown;
}

// Puts a scripted file dialog in for one test and the system's back after it.
struct ScriptedPictureFiles {
    // Member initializers run before the constructor body, so `files` already holds the service
    // when it is installed, although it is declared further down.
    ScriptedPictureFiles() { setStudioPictureFiles(files); }
    ~ScriptedPictureFiles() { setStudioPictureFiles(nullptr); }
    std::shared_ptr<ScriptedFileDialogService> files = std::make_shared<ScriptedFileDialogService>();
};

TEST(StudioPicturePickerTest, APickedPictureBecomesADataImageShownAtMostAPageWide) {
    struct Row {
        const char* name;
        QSize size;
        const char* format;
        const char* type;
        // The size expected on the page: 1200 by 300 is wider than 600, so it is halved to 600 by
        // 150, while smaller pictures keep their own size.
        QSize shown;
    };
    const std::vector<Row> rows{
        {"wide.png", {1200, 300}, "PNG", "png", {600, 150}},
        {"photo.jpg", {320, 240}, "JPG", "jpeg", {320, 240}},
        {"scan.bmp", {40, 80}, "BMP", "bmp", {40, 80}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedFileDialogService files;
        const QByteArray bytes = pictureBytes(row.size, row.format);
        files.openAnswers.push_back({file(QString::fromLatin1(row.name), bytes)});
        const std::optional<StudioImagePickedResult> picture =
            nuvra::testing::runTask(pickImage(files, QStringLiteral("Picture")));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->name, QString::fromLatin1(row.name));
        // The type comes from the decoded format, so the file saved as "JPG" is announced as
        // "jpeg".
        const QString prefix = QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(row.type));
        ASSERT_TRUE(picture->dataUrl.startsWith(prefix)) << picture->dataUrl.left(40).toStdString();
        // The data URL has to hold the original bytes: a picture shown smaller is neither
        // resampled nor encoded again.
        EXPECT_EQ(QByteArray::fromBase64(picture->dataUrl.mid(prefix.size()).toLatin1()), bytes);
        EXPECT_EQ(QSize(picture->width, picture->height), row.shown);
        ASSERT_EQ(files.openRequests.size(), 1u);
        EXPECT_EQ(files.openRequests[0].title, QStringLiteral("Picture"));
        EXPECT_FALSE(files.openRequests[0].multiple);
        EXPECT_EQ(files.openRequests[0].maxBytes, kStudioPictureMaxBytes);
        EXPECT_TRUE(files.openRequests[0].extensions.contains(QStringLiteral("png")));
    }
    // No answer is queued, so the dialog returns no file and the result is empty, without an
    // exception.
    ScriptedFileDialogService cancelled;
    EXPECT_FALSE(nuvra::testing::runTask(pickImage(cancelled, QStringLiteral("Picture"))).has_value());
}

TEST(StudioPicturePickerTest, TooLargeOrNotAPictureIsRefusedWithItsReason) {
    PickedFile large = file(QStringLiteral("huge.png"), {});
    // Only the stated size is over the limit and the bytes are empty, so no large buffer is
    // needed. It also shows that the size is checked first: empty bytes would otherwise give the
    // "unreadable" message.
    large.size = kStudioPictureMaxBytes + 1;
    PickedFile atLimit = file(QStringLiteral("edge.png"), pictureBytes({8, 8}, "PNG"));
    atLimit.size = kStudioPictureMaxBytes;
    struct Row {
        const char* name;
        PickedFile picked;
        const char* message;  // none: taken
    };
    const std::vector<Row> rows{
        {"one byte over the limit", large, "msg_picture_too_large"},
        {"at the limit", atLimit, nullptr},
        {"text named like a picture", file(QStringLiteral("notes.png"), "just some words"), "msg_picture_unreadable"},
        {"a picture cut short", file(QStringLiteral("cut.png"), pictureBytes({64, 64}, "PNG").left(60)),
         "msg_picture_unreadable"},
        {"a format the Word file cannot hold", file(QStringLiteral("icon.xpm"), pictureBytes({8, 8}, "XPM")),
         "msg_picture_unreadable"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stays empty when nothing is thrown, so an unexpected refusal and a missing one both show
        // up in the comparisons below.
        std::optional<QString> refusal;
        try {
            studioPicture(row.picked);
        } catch (const std::exception& error) {
            refusal = QString::fromUtf8(error.what());
        }
        if (row.message) {
            EXPECT_EQ(refusal, ribbonMessage(row.message));
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
    }
}

// The Insert tab of a ready session in a window with its toast host, the
// picture dialogs scripted.
struct InsertTabShown {
    InsertTabShown() {
        session.becomeReady();
        window.resize(900, 200);
        insert = new RibbonTabInsert(session.controller, &window);
        insert->resize(900, 140);
        window.show();
        settle();
    }
    // The order of the members matters. They are destroyed in reverse, so the window goes before
    // the session whose controller its tab uses, and the scripted dialogs are removed last. The
    // toast host takes the window's address and so has to come after it.
    ScriptedPictureFiles scripted;
    StudioSession session;
    QWidget window;
    design::NuvraToastHost toastHost{&window};
    RibbonTabInsert* insert = nullptr;
};

TEST(StudioPictureButtonsTest, PictureAndChangePictureSendThePickedPictureOrShowWhyNot) {
    InsertTabShown shown;
    ScriptedPictureFiles& scripted = shown.scripted;
    StudioSession& session = shown.session;
    QWidget& window = shown.window;
    RibbonTabInsert* insert = shown.insert;
    RibbonIconButton* picture = nuvra::testing::ribbonButton<RibbonIconButton>(insert, "act_image");
    ASSERT_TRUE(picture->isVisible()) << "the canvas serves insert.image";
    const QByteArray bytes = pictureBytes({30, 20}, "PNG");
    scripted.files->openAnswers.push_back({file(QStringLiteral("logo.png"), bytes)});
    picture->click();
    settle();
    // Three presses in a row cover the three outcomes: a picture that is sent, one that is refused
    // for its size, and a cancelled dialog for which no answer is queued.
    PickedFile large = file(QStringLiteral("huge.png"), {});
    large.size = kStudioPictureMaxBytes + 1;
    scripted.files->openAnswers.push_back({large});
    picture->click();
    settle();
    picture->click();  // cancelled
    settle();
    std::vector<Json> sent = commandPayloads(session);
    // Only the first press may reach the canvas. The size refusal happens before any command is
    // made, and cancelling is silent, so a single toast is expected too.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("command"), "insert.image");
    const std::string src = "data:image/png;base64," + bytes.toBase64().toStdString();
    EXPECT_EQ(sent[0].at("args"), (Json{{"src", src}, {"width", 30}, {"height", 20}}));
    EXPECT_EQ(toasts(&window), QStringList{ribbonMessage("msg_picture_too_large")});
    nuvra::testing::saveScreenshot(&window, QStringLiteral("document_studio"), QStringLiteral("picture_too_large"));
    // Every press opened the dialog, including the refused and the cancelled one.
    EXPECT_EQ(scripted.files->openRequests.size(), 3u);
    EXPECT_EQ(scripted.files->openRequests[0].title, ribbonMessage("act_image"));

    // The selection has to be an image before the contextual tab is built and its replace button
    // pressed.
    session.select(Json::object(), Json{{"isImage", true}});
    RibbonTabContextualImage tab(session.controller);
    tab.show();
    settle();
    scripted.files->openAnswers.push_back({file(QStringLiteral("new.bmp"), pictureBytes({10, 5}, "BMP"))});
    nuvra::testing::ribbonButton<RibbonIconButton>(&tab, "act_img_replace")->click();
    settle();
    sent = commandPayloads(session);
    // The payloads add up over the session, so the insert command is still at index 0 and the
    // replacement is at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].at("command"), "image.replace");
    EXPECT_TRUE(sent[1].at("args").at("src").get<std::string>().starts_with("data:image/bmp;base64,"));
    EXPECT_EQ(sent[1].at("args").at("width"), 10);
    EXPECT_EQ(sent[1].at("args").at("height"), 5);
}

// A picture the canvas refuses because the document could not be saved with
// it is not inserted, and the person is told why.
TEST(StudioPictureButtonsTest, APictureThatWouldMakeTheDocumentTooLargeSaysSo) {
    InsertTabShown shown;
    // Set before the press, so the canvas turns down the first command it receives. Here the file
    // itself is acceptable and the refusal comes only after sending, which is why one payload is
    // still counted below.
    shown.session.canvas.refuse(
        QStringLiteral("executeSemanticCommand"),
        "ERR_DOCUMENT_TOO_LARGE: the document's pictures would take 5600000 characters; a document may hold 4718592");
    shown.scripted.files->openAnswers.push_back({file(QStringLiteral("second.png"), pictureBytes({30, 20}, "PNG"))});
    nuvra::testing::ribbonButton<RibbonIconButton>(shown.insert, "act_image")->click();
    settle();
    ASSERT_EQ(commandPayloads(shown.session).size(), 1u);
    EXPECT_EQ(toasts(&shown.window), QStringList{ribbonMessage("msg_picture_document_full")});
    // The check above looks up the same key on both sides and would pass even if the lookup only
    // echoed it. This one proves that the message has a text of its own.
    EXPECT_NE(ribbonMessage("msg_picture_document_full"), QStringLiteral("msg_picture_document_full"));
    // Another refusal has no words of its own here.
    EXPECT_EQ(chosenCommandRefusalText(StudioCommandFailed{"ERR_CONTEXT_REQUIRED: image", "ERR_CONTEXT_REQUIRED: image"}),
              std::nullopt);
    EXPECT_EQ(chosenCommandRefusalText(StudioCommandSuccess{}), std::nullopt);
}

}  // namespace
}  // namespace nuvra::documents::picture_picker_test

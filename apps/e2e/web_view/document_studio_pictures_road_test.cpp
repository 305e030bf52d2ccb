// The laboratory administrator's pictures on the studio's real canvas, in the
// running program against the stand-in: the demo template opened from the
// library, two pictures put in through the Insert tab's Picture button until
// the document holds as much as a saved document may; saved, and a third
// picture refused at insert with the reason, leaving the document as saved;
// a long text pasted in refused at save with the reason, kept, undone and
// saved; reopened from the library with both pictures as they were put in.

#include "apps/e2e/web_view/document_studio_web_road.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/studio_picture_picker.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "testing/screenshots.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace nuvra::e2e {
namespace {

using reporting::PlatformDocumentStudioPage;

// What the pictures of one document may take, as the Base64 text saved.
constexpr qsizetype kDocumentPicturesChars = 4.5 * 1024 * 1024;
constexpr const char* kBmpPrefix = "data:image/bmp;base64,";

// A BMP of `size` in bands of colour, so each picture is told apart on the page.
QByteArray bandedBmp(const QSize& size, const QColor& first, const QColor& second) {
    QImage image(size, QImage::Format_RGB888);
    QPainter painter(&image);
    const int band = std::max(1, size.height() / 6);
    for (int y = 0, i = 0; y < size.height(); y += band, ++i) painter.fillRect(0, y, size.width(), band, i % 2 ? second : first);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

qsizetype savedLength(const QByteArray& bytes) { return qsizetype(std::strlen(kBmpPrefix)) + (bytes.size() + 2) / 3 * 4; }

// How many pictures of the body lie outside every page's text area (between its top and bottom margins), at any zoom.
const QString kPicturesOffThePage = QStringLiteral(
    "(function () {"
    " const sheet = getComputedStyle(document.querySelector('.nv-sheet'));"
    " const drawn = [...document.querySelectorAll('.nv-page')];"
    " const zoom = drawn[0].getBoundingClientRect().height / drawn[0].offsetHeight;"
    " const top = parseFloat(sheet.paddingTop) * zoom, bottom = parseFloat(sheet.paddingBottom) * zoom;"
    " const pages = drawn.map((p) => p.getBoundingClientRect());"
    " return String([...document.querySelectorAll('.nv-zone-main .ProseMirror img')].filter((img) => {"
    "   const r = img.getBoundingClientRect();"
    "   return !pages.some((p) => r.top >= p.top + top - 1 && r.bottom <= p.bottom - bottom + 1); }).length); })()");

PickedFile pictureFile(const QString& name, QByteArray bytes) {
    PickedFile picked;
    picked.name = name;
    picked.path = QStringLiteral("/pictures/") + name;
    picked.size = bytes.size();
    picked.bytes = std::move(bytes);
    return picked;
}

// The picture sources of a document's zones, in order.
QStringList pictureSources(const Json& document) {
    QStringList sources;
    for (const char* zone : {"header", "main", "footer"})
        for (const Json& element : document.at("editor").at("value").value(zone, Json::array()))
            if (element.is_object() && element.value("type", "") == "image")
                sources << QString::fromStdString(element.value("value", ""));
    return sources;
}

// The text of the body's runs, joined.
std::string zoneTextOf(const Json& document) {
    std::string text;
    for (const Json& element : document.at("editor").at("value").value("main", Json::array()))
        if (element.is_object() && element.value("value", Json()).is_string() && !element.contains("type"))
            text += element.at("value").get<std::string>();
    return text;
}

qsizetype totalLength(const QStringList& sources) {
    qsizetype total = 0;
    for (const QString& source : sources) total += source.size();
    return total;
}

class DocumentStudioPicturesRoad : public DocumentStudioWebRoad {
protected:
    void SetUp() override {
        DocumentStudioWebRoad::SetUp();
        documents::setStudioPictureFiles(files);
    }
    void TearDown() override {
        documents::setStudioPictureFiles(nullptr);
        DocumentStudioWebRoad::TearDown();
    }

    static Json snapshotOf(PlatformDocumentStudioPage* page) {
        const std::optional<Json> snapshot =
            nuvra::testing::runTask(page->runtime()->studio->requestSnapshot(), std::chrono::seconds(20));
        EXPECT_TRUE(snapshot.has_value());
        return snapshot.value_or(Json{{"editor", {{"value", Json::object()}}}});
    }

    // The Insert tab's Picture button, answered with `picked` by the file dialog.
    bool insertPicture(PlatformDocumentStudioPage* page, PickedFile picked) {
        files->openAnswers.push_back({std::move(picked)});
        return clickRibbonAction(page, QStringLiteral("insert"), QStringLiteral("act_image"));
    }

    static QStringList toasts(QWidget* window) {
        QStringList shown;
        for (auto* toast : window->findChildren<design::NuvraToast*>())
            if (toast->isVisible()) shown << toast->message();
        return shown;
    }

    std::shared_ptr<ScriptedFileDialogService> files = std::make_shared<ScriptedFileDialogService>();
};

TEST_F(DocumentStudioPicturesRoad, PicturesUpToTheLimitSaveAndReopenAndWhatWouldPassItIsRefusedWithTheReason) {
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyAs("lab.admin@demo.nuvra.local", "en", uuid);
    ASSERT_NE(page, nullptr);
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    const QStringList templatePictures = pictureSources(snapshotOf(page));

    // The caret at the body's end; the first picture near the largest file the
    // studio takes, the second filling what is left of the document's room.
    nuvra::testing::evaluate(webPage(page), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'ok'"));
    auto* host = page->findChild<documents::DocumentStudioHostView*>();
    ASSERT_NE(host, nullptr);
    QTest::keyClick(nuvra::testing::webEngineView(*host)->focusProxy(), Qt::Key_End, Qt::ControlModifier);
    const QByteArray first = bandedBmp({800, 860}, QColor(0x1e, 0x88, 0xe5), QColor(0xff, 0xb3, 0x00));
    ASSERT_LE(first.size(), documents::kStudioPictureMaxBytes);
    const qsizetype room = kDocumentPicturesChars - totalLength(templatePictures) - savedLength(first);
    // Rows of 800 pixels take 2400 bytes: from just over the room, a row less until it fits.
    int height = int(std::min<qsizetype>(600, room * 3 / 4 / 2400 + 2));
    QByteArray second;
    for (; height > 0; --height) {
        second = bandedBmp({800, height}, QColor(0x43, 0xa0, 0x47), QColor(0xe5, 0x39, 0x35));
        if (savedLength(second) <= room) break;
    }
    ASSERT_GT(height, 100) << "the template leaves room for a second picture";
    const QByteArray third = bandedBmp({200, 100}, QColor(0x8e, 0x24, 0xaa), QColor(0x00, 0x89, 0x7b));
    ASSERT_GT(savedLength(third), room - savedLength(second)) << "the third picture does not fit";

    const QString expected[] = {QString::fromLatin1(kBmpPrefix) + QString::fromLatin1(first.toBase64()),
                                QString::fromLatin1(kBmpPrefix) + QString::fromLatin1(second.toBase64())};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(insertPicture(page, pictureFile(QStringLiteral("picture-%1.bmp").arg(i + 1), i ? second : first)));
        ASSERT_TRUE(waitUntil([&] { return pictureSources(snapshotOf(page)).contains(expected[i]); }, 20s))
            << "picture " << i + 1 << " is in the document; " << toasts(page->window()).join(u'|').toStdString();
    }

    // Every picture of the body lies within a page's text area, however tall its paragraph.
    EXPECT_TRUE(waitUntil([&] { return nuvra::testing::evaluate(webPage(page), kPicturesOffThePage) == u"0"; }, 10s))
        << nuvra::testing::evaluate(webPage(page), kPicturesOffThePage).toStdString() << " pictures run off their page";
    // Saved from the header: the stand-in takes the document with its pictures.
    ASSERT_TRUE(waitUntil([&] { return page->holdsUnsavedWork(); }, 10s)) << "the pictures are unsaved work";
    // Typed just before the save, while the canvas still holds back its word of the change: the save takes
    // the words and ends saved.
    QWidget* keys = nuvra::testing::webEngineView(*host)->focusProxy();
    const QString lastEdit = QStringLiteral(" Checked by the director.");
    nuvra::testing::evaluate(webPage(page), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'ok'"));
    QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(keys, lastEdit);
    const QString typed =
        QStringLiteral("String(document.querySelector('.nv-zone-main .ProseMirror').textContent.includes('%1'))")
            .arg(lastEdit.trimmed());
    ASSERT_TRUE(waitUntil([&] { return nuvra::testing::evaluate(webPage(page), typed) == u"true"; }, 10s));
    const qint64 savingFrom = workspace.state().revision;
    page->workspaceView()->header()->save()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().revision > savingFrom || toasts(page->window()).size() > 0; }, 30s));
    ASSERT_GT(workspace.state().revision, savingFrom)
        << "the save is acknowledged; " << toasts(page->window()).join(u'|').toStdString();
    ASSERT_TRUE(waitUntil([&] { return !page->holdsUnsavedWork(); }, 10s));

    // One more picture is refused at insert, with the reason; the document stays as saved.
    ASSERT_TRUE(insertPicture(page, pictureFile(QStringLiteral("one-more.bmp"), third)));
    const QString full = documents::DocumentStudioLocalizations::ribbon().text(QStringLiteral("msg_picture_document_full"));
    ASSERT_TRUE(waitUntil([&] { return toasts(page->window()).contains(full); }, 10s))
        << toasts(page->window()).join(u'|').toStdString();
    nuvra::testing::saveScreenshot(page->window(), QStringLiteral("document_studio"),
                                   QStringLiteral("web_view_road_picture_refused"));
    EXPECT_EQ(pictureSources(snapshotOf(page)).size(), templatePictures.size() + 2);
    EXPECT_FALSE(page->holdsUnsavedWork());

    // A long text pasted in takes the document past what a saved document holds: the save is
    // refused with the reason and the edits stay unsaved; undone, the document saves again.
    QString notes;
    while (notes.size() < 700 * 1024) notes += QStringLiteral("Notes on the samples of the month. ");
    QGuiApplication::clipboard()->setText(notes);
    nuvra::testing::evaluate(webPage(page), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'ok'"));
    QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return page->holdsUnsavedWork(); }, 20s)) << "the pasted text is unsaved work";
    const qint64 savedRevision = workspace.state().revision;
    page->workspaceView()->header()->save()->click();
    const QString tooLarge =
        reporting::PlatformDocumentStudioLocalizations(QStringLiteral("en")).text(QStringLiteral("save_too_large"));
    EXPECT_TRUE(waitUntil([&] { return toasts(page->window()).contains(tooLarge); }, 30s))
        << toasts(page->window()).join(u'|').toStdString();
    nuvra::testing::saveScreenshot(page->window(), QStringLiteral("document_studio"),
                                   QStringLiteral("web_view_road_save_too_large"));
    EXPECT_EQ(workspace.state().revision, savedRevision);
    EXPECT_TRUE(page->holdsUnsavedWork());
    EXPECT_NE(zoneTextOf(snapshotOf(page)).find(notes.left(200).toStdString()), std::string::npos) << "the edits stay";
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return zoneTextOf(snapshotOf(page)).find("Notes on the samples") == std::string::npos; }, 20s));
    // Saved once more, the document is as it was before the paste.
    page->workspaceView()->header()->save()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().revision > savedRevision; }, 30s))
        << toasts(page->window()).join(u'|').toStdString();

    // A picture over the studio's size is refused with the reason, which goes when the document is reopened.
    ASSERT_TRUE(insertPicture(
        page, pictureFile(QStringLiteral("too-large.bmp"), QByteArray(documents::kStudioPictureMaxBytes + 1, 'B'))));
    const QString tooLargePicture =
        documents::DocumentStudioLocalizations::ribbon().text(QStringLiteral("msg_picture_too_large"));
    ASSERT_TRUE(waitUntil([&] { return toasts(page->window()).contains(tooLargePicture); }, 10s))
        << toasts(page->window()).join(u'|').toStdString();

    // Reopened from the library: both pictures as they were put in, drawn on the page.
    PlatformDocumentStudioPage* reopened = reopenMonthly(uuid);
    if (HasFatalFailure()) return;
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(toasts(reopened->window()).contains(tooLargePicture))
        << "the earlier document's toast is gone once the document is open again";
    const Json stored = snapshotOf(reopened);
    EXPECT_EQ(zoneTextOf(stored).find("Notes on the samples"), std::string::npos) << "the refused text was never stored";
    EXPECT_NE(zoneTextOf(stored).find(lastEdit.trimmed().toStdString()), std::string::npos)
        << "the edit typed just before the save is stored";
    const QStringList reread = pictureSources(stored);
    EXPECT_EQ(reread.size(), templatePictures.size() + 2);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(reread.contains(expected[i])) << "picture " << i + 1 << " comes back intact";
    const QString drawn = QStringLiteral(
        "String([...document.querySelectorAll('.nv-zone-main img.nv-image')].filter((i) => i.naturalWidth === 800).length)");
    EXPECT_TRUE(waitUntil([&] { return nuvra::testing::evaluate(webPage(reopened), drawn) == u"2"; }, 20s))
        << "both pictures are drawn";
    // As a person sees it, at half size: the template's chart, and the pictures on the next pages.
    for (auto* toast : reopened->window()->findChildren<design::NuvraToast*>()) toast->closeButton()->click();
    const documents::StudioCommandResult zoomed =
        nuvra::testing::runTask(reopened->runtime()->studio->executeCommand(documents::StudioViewCommands::zoomScale(0.5)), 20s);
    EXPECT_TRUE(std::holds_alternative<documents::StudioCommandSuccess>(zoomed));
    nuvra::testing::evaluate(webPage(reopened),
                             QStringLiteral("[...document.querySelectorAll('.nv-zone-main [data-object-id]')].filter((o) => "
                                            "o.querySelector('img')).pop().scrollIntoView({block: 'start'}); 'ok'"));
    QTest::qWait(800);
    nuvra::testing::saveScreenshot(reopened->window(), QStringLiteral("document_studio"),
                                   QStringLiteral("web_view_road_chart_and_picture"));
    EXPECT_EQ(nuvra::testing::evaluate(webPage(reopened), kPicturesOffThePage), QStringLiteral("0"));
}

}  // namespace
}  // namespace nuvra::e2e

/*
 * Drives the canvas page inside a host view with key presses, mouse clicks, bridge requests and
 * scripts run in the page, and compares what the host's controller reports with what the page
 * shows. A test builds a session, waits until it is ready, loads a fixture document and then works
 * on it; later steps rely on the caret, document and events left by earlier ones. The page answers
 * asynchronously, so requests run to their end with a time limit and other effects are polled for.
 * Snapshots of the document are the main evidence, read through small helpers that pick text, runs
 * and binding ids out of the JSON. The session keeps events in order of arrival, so a size noted
 * before an action marks where its events start.
 */
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "testing/fixture_json.h"
#include "testing/pdf_page_image.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::evaluate;
using testing::RecordingPrintService;
using testing::runTask;
using testing::waitUntil;

// Compared as a whole with the value of a single run, so the text must reach the document with one
// formatting from its first letter to its last.
constexpr const char* kTypedText = "Typed in bold";

// A valid document of the shared fixtures, by its row name.
Json fixtureDocument(const std::string& name) {
    // The file is read again on each call. Without a "cases" list the loop has nothing to go
    // through and the call ends in the failure below.
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/canonical-document.json"));
    for (const Json& row : fixture.value("cases", Json::array())) {
        if (row.value("name", "") == name) return row.at("document");
    }
    // ADD_FAILURE records the failure but does not leave the function, so null goes back to the
    // caller; a test that must stop there has to check is_object() itself.
    ADD_FAILURE() << "no fixture row " << name;
    return nullptr;
}

// A paragraph is closed by an element of its own whose value is "\n". That element carries the
// direction and the heading level, while the text run before it carries neither.
Json paragraphEnd(const char* direction, bool heading) {
    Json end = {{"value", "\n"}, {"direction", direction}};
    if (heading) end["heading"] = "first";
    return end;
}

// The fixture's body after a heading and a line in Arabic and in English.
Json withArabicAndEnglishText(Json document) {
    // The order matters: the first line is a heading and the fixture's own body comes last, which
    // lets the tests tell the start from the end by the selection's heading level. Split at
    // spaces, the four lines hold 3, 7, 3 and 9 words, 22 together, enough on their own for the
    // smoke test's floor of 20.
    Json main = Json::array({
        {{"value", "تقرير المبيعات الشهري"}},
        paragraphEnd("rtl", true),
        {{"value", "يعرض هذا التقرير إجمالي المبيعات لكل فرع."}},
        paragraphEnd("rtl", false),
        {{"value", "Monthly sales report"}},
        paragraphEnd("ltr", true),
        {{"value", "This report shows the total sales of each branch."}},
        paragraphEnd("ltr", false),
    });
    // The old body is copied behind the new lines before the assignment below replaces it. The
    // document came in by value, so the caller's fixture stays unchanged.
    for (const Json& element : document.at("editor").at("value").at("main")) main.push_back(element);
    document["editor"]["value"]["main"] = std::move(main);
    return document;
}

// Every text of the runs in a zone's element list, joined.
std::string zoneText(const Json& elements) {
    std::string text;
    for (const Json& element : elements) {
        // An element without a "value" reads as null here and is passed over, as is one whose
        // value is not a string. Paragraph ends do count: the elements "A", "\n", "B" give "A\nB",
        // so comparing two of these texts also compares their paragraph breaks.
        if (element.is_object() && element.value("value", Json()).is_string()) {
            text += element.at("value").get<std::string>();
        }
    }
    return text;
}

// The last run with text in a zone's element list.
Json lastTextRun(const Json& elements) {
    // A list without text gives this empty object rather than null, so callers can still read keys
    // from it with a default.
    Json last = Json::object();
    for (const Json& element : elements) {
        if (!element.is_object()) continue;
        const Json value = element.value("value", Json());
        // Elements with a "type", such as pictures, are no plain text, and paragraph ends and
        // empty strings would hide the run before them. For the runs "a", "b", "\n" the result is
        // the element of "b", with its formatting.
        if (!element.contains("type") && value.is_string() && value != "\n" && value != "") last = element;
    }
    return last;
}

// Saves a screenshot once the page has settled its pages, and checks it is not blank.
void saveCanvasPicture(DocumentStudioHostView& view, const QString& name) {
    // The condition never holds, so this is a plain wait of one second and its result is of no
    // use.
    waitUntil([] { return false; }, 1s);
    const QImage picture = testing::saveScreenshot(&view, QStringLiteral("document_studio"), name);
    // Every seventh pixel in both directions is enough to tell a drawn page from a plain one. A
    // picture of 1100 by 860 pixels gives 158 by 123 samples; a null image has no rows, leaves the
    // set empty and fails the check below.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7) {
        for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 16) << "the picture of the canvas is blank: " << name.toStdString();
}

// Taken before and after an action, two counts show whether it raised an event of that name, since
// the session's list only grows.
int countEvents(const std::vector<DocumentStudioBridgeEvent>& events, const char* name) {
    int count = 0;
    for (const auto& event : events) count += event.event == QLatin1String(name) ? 1 : 0;
    return count;
}

// One studio session on the real canvas bundle, found beside the program the
// way the installed client finds it and checked against this build's pin, in
// a host view driven by a real controller.
struct RealCanvasSession {
    RealCanvasSession(const QString& locale, bool canEdit) : controller(canEdit) {
        // Both connections are made before the view exists, so the page's very first event is
        // recorded too; expectReady() depends on that. The lambdas hold this, so the session has
        // to stay at one address.
        QObject::connect(&controller.bridge(), &DocumentStudioBridge::eventReceived,
                         [this](const DocumentStudioBridgeEvent& event) {
                             events.push_back(event);
                             pendingAtEvent.push_back(controller.bridge().pendingRequests());
                         });
        QObject::connect(&controller, &DocumentStudioController::shortcut,
                         [this](const QString& action) { shortcuts << action; });
        // The view works on the controller's own bridge, which is how the page's events reach the
        // lists filled above. It also gets the session's printer, whose record a test can read
        // afterwards.
        view = std::make_unique<DocumentStudioHostView>(
            controller.bridge(), CanvasStudioAssetLocator::canvas(), locale,
            [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); },
            testing::realCanvasHostOptions(printer));
        view->setLayoutDirection(locale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        view->resize(1100, 860);
        view->show();
        // In Qt the keyboard focus belongs to a widget of the active window, and the tests type
        // into the page.
        QApplication::setActiveWindow(view.get());
    }

    // Waits for the session the canvas asked for once mounted.
    void expectReady() {
        // Waits for any status other than loading and then checks which one it is, so a session
        // that fails to start is reported at once and not after the full 60 seconds. An ASSERT
        // leaves just this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return controller.state().status != DocumentStudioStatus::loading; }, 60s))
            << "the canvas never became ready\n"
            << diagnostics();
        ASSERT_EQ(controller.state().status, DocumentStudioStatus::ready) << diagnostics();
        ASSERT_EQ(view->phase(), DocumentStudioHostView::Phase::loaded);
        ASSERT_FALSE(events.empty());
        // Nothing may come from the page ahead of its bridgeReady event. The list is known to hold
        // an entry here, since front() on an empty vector is undefined.
        EXPECT_EQ(events.front().event, QStringLiteral("bridgeReady"));
        EXPECT_TRUE(controller.featureSet().isProtocolCompatible());
    }

    std::string diagnostics() const { return testing::studioDiagnostics(controller); }
    QWebEnginePage* page() const { return testing::webEngineView(*view)->page(); }
    // Where the view's key presses go.
    QWidget* keys() const { return testing::webEngineView(*view)->focusProxy(); }

    // The script ends in a string because its last expression is the result handed back, and
    // focus() by itself yields undefined.
    void focusMainZone() const {
        evaluate(page(), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'focused'"));
    }

    // Asks the page for a new snapshot on each call, so the result is a copy of the body at that
    // moment. If none arrives, the failure is recorded and an empty array goes back; the test then
    // carries on with an empty text.
    Json mainZone() {
        const std::optional<Json> snapshot = runTask(controller.requestSnapshot(), 20s);
        EXPECT_TRUE(snapshot.has_value()) << diagnostics();
        return snapshot ? snapshot->at("editor").at("value").at("main") : Json::array();
    }

    // The first event of that name from index `from` on.
    std::optional<std::size_t> eventSince(const char* name, std::size_t from) const {
        // The start is usually events.size() noted before an action, so older events of the same
        // name cannot match. With nothing added since, the loop does not run and the result is
        // empty. An index is returned because it stays valid when the vector grows, which a
        // reference would not.
        for (std::size_t index = from; index < events.size(); ++index) {
            if (events[index].event == QLatin1String(name)) return index;
        }
        return std::nullopt;
    }

    // Declared ahead of the view and therefore destroyed after it, as the view is built on this
    // controller's bridge.
    DocumentStudioController controller;
    std::vector<DocumentStudioBridgeEvent> events;
    // How many requests still awaited their reply when each event arrived.
    std::vector<int> pendingAtEvent;
    QStringList shortcuts;
    // Shared between the host view's options and the test. It is set here because member
    // initialisers run before the constructor's body, which passes it on.
    std::shared_ptr<RecordingPrintService> printer = std::make_shared<RecordingPrintService>();
    std::unique_ptr<DocumentStudioHostView> view;
};

class RealCanvasWebEngineTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps GoogleTest from running the test's body, so a missing
    // folder or bundle shows up here at once instead of as a long wait in expectReady().
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("NUVRA_RUNTIME_DIR")) << "NUVRA_RUNTIME_DIR names the client's folder";
        const std::optional<QString> folder = findCanvasFolder(testing::realCanvasSearch());
        ASSERT_TRUE(folder.has_value()) << "no canvas bundle beside the client program";
        ASSERT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/app.js")));
    }
};

// The parameter is the locale, which sets both the page's language and the view's layout
// direction.
class CanvasSmokeWebEngineTest : public RealCanvasWebEngineTest, public ::testing::WithParamInterface<const char*> {};

// Takes one document through loading, caret moves, a bold command, typing, a snapshot, the
// shortcut keys and printing. The waits between the keys are part of the test: the page reports
// caret moves and edits on its own time, so the next step starts once the host has seen the last
// one.
TEST_P(CanvasSmokeWebEngineTest, RealCanvasEditsAndSnapshotsThroughTheHost) {
    const QString locale = QString::fromLatin1(GetParam());
    RealCanvasSession session(locale, true);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    DocumentStudioController& controller = session.controller;
    DocumentStudioHostView& view = *session.view;
    const auto& events = session.events;
    // GoogleTest evaluates what is streamed into an assertion when that assertion fails, so these
    // diagnostics cost nothing on a passing run.
    const auto diagnostics = [&] { return session.diagnostics(); };
    EXPECT_FALSE(controller.state().isReadOnly);
    EXPECT_TRUE(controller.featureSet().supportsCommand(StudioTextCommands::bold.command));

    // A fixture document with Arabic and English text in front of its bound value.
    const Json fixture = fixtureDocument("one bound scalar");
    ASSERT_TRUE(fixture.is_object());
    const Json document = withArabicAndEnglishText(fixture);
    ASSERT_TRUE(runTask(controller.loadDefinition(document), 20s)) << diagnostics();
    // Loading is not an edit. This also gives the wait for isDirty after the Return key its
    // meaning, as the flag has to start out false.
    EXPECT_FALSE(controller.state().isDirty);

    // The caret to a new last line, then bold from the host and typed text.
    QWidget* keys = session.keys();
    // keys() is the web view's focus proxy, which is null as long as Qt has none set, and QTest
    // needs a real widget to send keys to.
    ASSERT_NE(keys, nullptr);
    session.focusMainZone();
    // The caret's moves reach the host: the first line is a heading, the last is not.
    ASSERT_TRUE(waitUntil([&] { return controller.selection().headingLevel == QStringLiteral("first"); }, 10s))
        << controller.selection().text().toStdString();
    QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
    // An empty heading level shows that the caret has left the first line. It has to be at the end
    // before Return is pressed, because the typed text is later looked for in the last run of the
    // body.
    ASSERT_TRUE(waitUntil([&] { return !controller.selection().headingLevel.has_value(); }, 10s))
        << controller.selection().text().toStdString();
    QTest::keyClick(keys, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return controller.state().isDirty; }, 10s)) << "the new line never reached the document";
    // Bold has to be known to be off first; otherwise the wait for it to turn on could succeed
    // without the command having done anything.
    ASSERT_EQ(controller.selection().bold, SelectionValue<bool>::of(false));
    const int selectionsBefore = countEvents(events, "selectionChange");
    // Nothing is selected at this point, so the command sets the formatting for the text typed
    // next. That is why it goes out before the keys.
    const StudioCommandResult bold = runTask(controller.executeCommand(StudioTextCommands::bold), 20s);
    ASSERT_TRUE(std::holds_alternative<StudioCommandSuccess>(bold)) << studioCommandResultText(bold).toStdString();
    ASSERT_TRUE(waitUntil([&] { return controller.selection().bold == SelectionValue<bool>::of(true); }, 10s))
        << controller.selection().text().toStdString() << "\n"
        << diagnostics();
    EXPECT_GT(countEvents(events, "selectionChange"), selectionsBefore);
    EXPECT_EQ(controller.selection().activeZone, QStringLiteral("main"));
    QTest::keyClicks(keys, QString::fromLatin1(kTypedText));

    // The snapshot keeps both languages, the typed bold run and the binding,
    // and passes the host's validator.
    std::optional<Json> snapshot;
    // The keys arrive one character at a time, so an early snapshot may hold just "Typed in". A
    // new one is taken until a single run has both the whole text and the bold mark. The variable
    // lives outside the lambda so that the accepted snapshot serves the checks below and a failed
    // wait can print the last one.
    ASSERT_TRUE(waitUntil(
        [&] {
            snapshot = runTask(controller.requestSnapshot(), 20s);
            const Json typed = snapshot ? lastTextRun(snapshot->at("editor").at("value").at("main")) : Json::object();
            return typed.value("value", "") == kTypedText && typed.value("bold", false);
        },
        10s))
        << (snapshot ? snapshot->dump() : std::string("no snapshot"));
    // A reference into the accepted snapshot, which must not be assigned again while this is in
    // use. Later states of the body are read through mainZone() instead.
    const Json& main = snapshot->at("editor").at("value").at("main");
    // The page's statistics pass the host's reader: A4 paper and the words typed.
    EXPECT_TRUE(waitUntil([&] { return controller.stats().words >= 20; }, 10s)) << controller.stats().words;
    EXPECT_GT(controller.stats().paperWidth, 0);
    EXPECT_NE(zoneText(main).find("تقرير المبيعات الشهري"), std::string::npos);
    EXPECT_NE(zoneText(main).find("This report shows the total sales of each branch."), std::string::npos);
    // The validator reports a bad document by throwing. Catching it here puts the snapshot itself
    // into the failure message.
    try {
        const DocumentStudioCanonicalDocument validated = DocumentStudioSchemaValidator::validateJson(*snapshot);
        // Typing and formatting around the bound value must neither lose its binding nor add a
        // second one.
        ASSERT_EQ(validated.bindings().size(), 1);
        EXPECT_EQ(validated.bindings().front().id(), QStringLiteral("rb-1"));
        // The controller's canonical snapshot and the raw snapshot validated here are two ways to
        // the same document and must give equal JSON.
        const auto canonical = runTask(controller.requestCanonicalSnapshot(), 20s);
        ASSERT_TRUE(canonical.has_value());
        EXPECT_EQ(canonical->toJson(), validated.toJson());
    } catch (const DocumentStudioValidationException& error) {
        ADD_FAILURE() << error.text().toStdString() << "\n" << snapshot->dump();
    }

    // The locale is part of the name, so the Arabic and the English run keep separate pictures.
    saveCanvasPicture(view, QStringLiteral("canvas_smoke_") + locale);

    // Save and print keys pressed inside the page belong to the host.
    QTest::keyClick(keys, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return session.shortcuts.size() == 2; }, 10s)) << session.shortcuts.join(u',').toStdString();
    // The list keeps the order of arrival, so this checks the order of the two actions as well as
    // their names.
    EXPECT_EQ(session.shortcuts, (QStringList{QStringLiteral("save"), QStringLiteral("print")}));
    // The keys typed nothing.
    EXPECT_EQ(zoneText(session.mainZone()), zoneText(main));

    // Printing is the host's: the page's print request reaches its print service.
    EXPECT_TRUE(session.printer->printed.empty());
    // The Ctrl+P above reached the host as a shortcut and printed nothing by itself. This request
    // makes the page ask for printing, and as its reply may come before the print service is
    // called, the record is polled below.
    const DocumentStudioBridgeResponse printing = runTask(controller.printDocument(), 20s);
    EXPECT_TRUE(printing.success) << printing.error.value_or(QString()).toStdString();
    ASSERT_TRUE(waitUntil([&] { return !session.printer->printed.empty(); }, 10s));
    // Comparing the whole list proves two things at once: there was exactly one print, and it was
    // of this session's web view.
    EXPECT_EQ(session.printer->printed, std::vector<documents::StudioWebView*>{view.webView()});
}

// The page as the host's printer gets it, as a PDF.
QByteArray printedPdf(QWebEnginePage* page) {
    QByteArray pdf;
    // printToPdf() returns at once and delivers the bytes through the callback. A flag of its own
    // is needed because an empty result is an answer too and could not be told from no answer yet.
    bool done = false;
    // The paper is A4 upright with no margins added by the caller, so the space around the text
    // comes from the page's own layout.
    page->printToPdf(
        [&](const QByteArray& result) {
            pdf = result;
            done = true;
        },
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    EXPECT_TRUE(waitUntil([&] { return done; }, 60s)) << "the page never printed";
    return pdf;
}

// Builds a one-colour PNG of the given size in memory and wraps it as a data URL, so no file or
// network is involved. The page can later report the same size as the picture's natural size,
// which shows that it decoded these bytes.
QString pngDataUrl(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer has no file name to tell the format from, so "PNG" is named here, and it must
    // already be open for writing.
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Continuity draws no pages, yet with page numbers on every printed page
// carries its own; a picture put in from the host is kept in the document.
TEST_F(RealCanvasWebEngineTest, ContinuityPrintsEachPageNumberAndAPictureStaysInTheDocument) {
    RealCanvasSession session(QStringLiteral("en"), true);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    DocumentStudioController& controller = session.controller;
    Json document = fixtureDocument("one bound scalar");
    Json main = Json::array();
    // Each line is a paragraph of its own, which makes 220 elements. The test later expects three
    // printed pages or more, which holds as long as a page takes fewer than 55 of these lines.
    for (int line = 1; line <= 110; ++line) {
        main.push_back({{"value", "Line " + std::to_string(line)}});
        main.push_back({{"value", "\n"}});
    }
    document["editor"]["value"]["main"] = main;
    ASSERT_TRUE(runTask(controller.loadDefinition(document), 20s)) << session.diagnostics();
    // The page number is set before the mode is switched. The placeholder {pageNo} is filled in
    // per printed page, so the second one has to read "Page 2".
    for (const StudioSemanticCommand& command : {StudioLayoutCommands::pageNumber(true, QStringLiteral("Page {pageNo}")),
                                                 StudioViewCommands::pageMode(QStringLiteral("continuity"))}) {
        const StudioCommandResult done = runTask(controller.executeCommand(command), 20s);
        ASSERT_TRUE(std::holds_alternative<StudioCommandSuccess>(done)) << studioCommandResultText(done).toStdString();
    }
    // A successful reply does not mean the page has been laid out again, so the number of drawn
    // page elements is polled until it is down to one.
    ASSERT_TRUE(waitUntil(
        [&] { return evaluate(session.page(), QStringLiteral("String(document.querySelectorAll('.nv-page').length)")) == u"1"; },
        10s))
        << "continuity shows one long page";
    // Form feeds separate the pages in the extracted text. Skipping empty parts keeps a form feed
    // at the very end from counting as a further page.
    const QStringList pages = testing::pdfText(printedPdf(session.page())).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3) << pages.join(u'|').toStdString();
    for (int index = 0; index < pages.size(); ++index) {
        // The index starts at 0 and the numbering at 1, so the first page must contain "Page 1".
        // The body holds nothing but "Line" and a number, so the word can come from the page
        // number alone.
        EXPECT_TRUE(pages[index].contains(QStringLiteral("Page %1").arg(index + 1)))
            << index << ": " << pages[index].toStdString();
    }
    EXPECT_EQ(evaluate(session.page(), QStringLiteral("String(document.querySelectorAll('.nv-page').length)")),
              QStringLiteral("1"))
        << "the view is back to one long page";

    const QString picture = pngDataUrl({240, 120});
    // Focus goes back into the body first, so that the insert has a caret to work from.
    session.focusMainZone();
    const StudioCommandResult inserted = runTask(controller.executeCommand(StudioInsertCommands::image(picture, 240, 120)), 20s);
    ASSERT_TRUE(std::holds_alternative<StudioCommandSuccess>(inserted)) << studioCommandResultText(inserted).toStdString();
    // Until the picture is in the page the script gives "undefined", and until it is decoded the
    // natural width is 0. A result of 240 therefore means that the bytes were read as a picture
    // and not merely that an element exists.
    ASSERT_TRUE(waitUntil(
        [&] {
            return evaluate(session.page(), QStringLiteral("String(document.querySelector('img.nv-image')?.naturalWidth)")) ==
                   u"240";
        },
        10s))
        << "the picture is drawn in the page";
    saveCanvasPicture(*session.view, QStringLiteral("canvas_picture"));
    // Gives a copy of the first picture element in the body, or null if there is none.
    const auto pictureIn = [](const Json& snapshot) {
        for (const Json& element : snapshot.at("editor").at("value").at("main"))
            if (element.value("type", "") == "image") return element;
        return Json();
    };
    const std::optional<Json> saved = runTask(controller.requestSnapshot(), 20s);
    ASSERT_TRUE(saved.has_value());
    // The document must hold the very data URL that was passed in, not a link to it or a picture
    // encoded anew.
    EXPECT_EQ(pictureIn(*saved).value("value", ""), picture.toStdString());
    EXPECT_NO_THROW(DocumentStudioSchemaValidator::validateJson(*saved));
    // The saved snapshot is loaded as a document and read out once more. The comparison below
    // covers the whole picture element, so its other properties must survive along with its data.
    ASSERT_TRUE(runTask(controller.loadDefinition(*saved), 20s)) << session.diagnostics();
    const std::optional<Json> reopened = runTask(controller.requestSnapshot(), 20s);
    ASSERT_TRUE(reopened.has_value());
    EXPECT_EQ(pictureIn(*reopened), pictureIn(*saved));
}

// A session the policy keeps read-only: the page takes no typing and refuses
// a mutating command even when it reaches the page.
TEST_F(RealCanvasWebEngineTest, PolicyReadOnlySessionChangesNothing) {
    // The second argument is canEdit; with false the session becomes ready but read-only.
    RealCanvasSession session(QStringLiteral("en"), false);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    EXPECT_TRUE(session.controller.state().isReadOnly);
    ASSERT_TRUE(runTask(session.controller.loadDefinition(withArabicAndEnglishText(fixtureDocument("one bound scalar"))), 20s))
        << session.diagnostics();
    const std::string before = zoneText(session.mainZone());
    // mainZone() gives an empty body when a snapshot fails. Without this check the comparison at
    // the end could hold between two empty texts and prove nothing.
    ASSERT_FALSE(before.empty());

    session.focusMainZone();
    QTest::keyClicks(session.keys(), QStringLiteral("typed"));
    QTest::keyClick(session.keys(), Qt::Key_Return);
    // Sent straight to the bridge, past the controller, so the answer comes from the page itself.
    // The same command through the controller, further down, ends as a StudioCommandRejected with
    // a reason instead of an error text.
    const DocumentStudioBridgeResponse forced =
        runTask(session.controller.bridge().executeSemanticCommand(StudioTextCommands::bold, false), 20s);
    EXPECT_FALSE(forced.success);
    const QString refusal = forced.error.value_or(QString());
    EXPECT_TRUE(refusal.startsWith(QLatin1String("ERR_READONLY:"))) << refusal.toStdString();
    const StudioCommandResult gated = runTask(session.controller.executeCommand(StudioTextCommands::bold), 20s);
    ASSERT_TRUE(std::holds_alternative<StudioCommandRejected>(gated)) << studioCommandResultText(gated).toStdString();
    EXPECT_EQ(std::get<StudioCommandRejected>(gated).reason, RibbonRejectReason::readOnly);

    // Ctrl+S still reaches the host; nothing else changed.
    QTest::keyClick(session.keys(), Qt::Key_S, Qt::ControlModifier);
    // The keys go to one widget in order, so when this shortcut has arrived the typing before it
    // has been dealt with as well. The comparison below then cannot succeed merely by being too
    // early.
    ASSERT_TRUE(waitUntil([&] { return !session.shortcuts.isEmpty(); }, 10s));
    EXPECT_EQ(session.shortcuts, QStringList{QStringLiteral("save")});
    EXPECT_EQ(zoneText(session.mainZone()), before);
    EXPECT_FALSE(session.controller.state().isDirty);
}

// One report object the binding layer would insert, with the binding it sends.
struct InsertedObject {
    // The text members are plain pointers and the struct owns none of them; they have to point to
    // literals or constants that outlive it.
    const char* kind;
    const char* objectId;
    const char* label;
    Json fieldMappings;
    // Sent along with the insert and the chart request. The snapshot checks compare the mappings
    // and the binding spec, not this.
    Json displayConfig;
    Json bindingSpec;
};

// One query serves all three objects, while the ids below have to differ: each is expected as the
// id of its binding and is also used to find the object's element in the page.
constexpr const char* kSavedQuery = "3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e";
constexpr const char* kCardId = "5d0c7a3e-2b1f-4c6d-9e8a-1f2b3c4d5e6f";
constexpr const char* kTableId = "8a4b2c1d-3e5f-4a6b-8c7d-9e0f1a2b3c4d";
constexpr const char* kChartId = "c3d4e5f6-a7b8-4c9d-8e0f-1a2b3c4d5e6f";

// For example, mapping("total", "value") gives {"sourceField": "total", "targetRole": "value"}.
Json mapping(const char* field, const char* role) { return Json{{"sourceField", field}, {"targetRole", role}}; }

// A KPI card, a table and a bar chart over the same query.
std::vector<InsertedObject> reportObjects() {
    // The order is relied upon: the test expects the bindings in this sequence and takes the chart
    // with back(). Each object's id appears twice, as its own member and inside its binding spec,
    // and the two must agree.
    return {
        {"SCALAR", kCardId, "Total sales", Json::array({mapping("total", "value")}), Json{{"presentation", "CARD"}},
         Json{{"specVersion", "1.0"}, {"objectId", kCardId}, {"formatter", "INTEGER"}}},
        {"TABLE", kTableId, "Sales by branch", Json::array({mapping("branch", "column"), mapping("total", "column")}),
         Json{{"presentation", "TABLE"}}, Json{{"specVersion", "1.0"}, {"objectId", kTableId}}},
        {"CHART", kChartId, "Sales chart", Json::array({mapping("branch", "category"), mapping("total", "measure")}),
         Json{{"presentation", "CHART"}}, Json{{"specVersion", "1.0"}, {"objectId", kChartId}, {"chartType", "BAR"}}},
    };
}

// The canvas's own texts the test expects on the page, by page language.
struct CanvasTexts {
    // Both texts are UTF-8 and must be decoded as such before comparing; reading them as Latin-1
    // would break the Arabic ones.
    const char* sampleValue;
    const char* permissionDenied;
};

CanvasTexts canvasTexts(const QString& locale) {
    // Any locale other than "ar" gets the English texts.
    if (locale == QLatin1String("ar")) return {"نموذج", "لا يُسمح لك بعرض هذه البيانات."};
    return {"Sample", "You are not allowed to see this data."};
}

// Keeps the order of the bindings. One without an id adds an empty string and is not skipped, so a
// comparison with the expected list still fails at its place.
std::vector<std::string> bindingIds(const Json& bindings) {
    std::vector<std::string> ids;
    for (const Json& binding : bindings) ids.push_back(binding.value("id", ""));
    return ids;
}

// A text as a script literal.
QString scriptText(const QString& text) { return QString::fromStdString(Json(text.toStdString()).dump()); }

// What the page shows for one report object, read with a selector inside it.
QString objectText(QWebEnginePage* page, const char* objectId, const char* selector) {
    return evaluate(page, QStringLiteral("(function () { const found = document.querySelector('[data-object-id=\"%1\"] %2');"
                                         " return found ? found.textContent : '<none>'; })()")
                              .arg(QLatin1String(objectId), QLatin1String(selector)));
}

// Counts the elements that match anywhere in the page. The selector is placed between single
// quotes in the script, so it must contain none itself; double quotes are fine.
int pageCount(QWebEnginePage* page, const char* selector) {
    return evaluate(page, QStringLiteral("document.querySelectorAll('%1').length").arg(QLatin1String(selector))).toInt();
}

class CanvasReportObjectsWebEngineTest : public RealCanvasWebEngineTest, public ::testing::WithParamInterface<const char*> {};

// Report objects, their preview, a chart picture and the Word and HTML
// exchange, through the real bundle, bridge and controller.
TEST_P(CanvasReportObjectsWebEngineTest, ReportObjectsPreviewAndExchangeThroughTheHost) {
    const QString locale = QString::fromLatin1(GetParam());
    const CanvasTexts texts = canvasTexts(locale);
    RealCanvasSession session(locale, true);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    DocumentStudioController& controller = session.controller;
    DocumentStudioBridge& bridge = controller.bridge();
    QWebEnginePage* page = session.page();
    const auto& events = session.events;
    const auto diagnostics = [&] { return session.diagnostics(); };
    ASSERT_TRUE(runTask(controller.loadDefinition(withArabicAndEnglishText(fixtureDocument("one bound scalar"))), 20s))
        << diagnostics();

    // The caret to the end of the body, after the bound value.
    session.focusMainZone();
    // This wait cannot be left out. An empty heading level may also mean that no caret has been
    // reported yet, and then the wait after Ctrl+End would pass before the caret had moved.
    ASSERT_TRUE(waitUntil([&] { return controller.selection().headingLevel == QStringLiteral("first"); }, 10s));
    QTest::keyClick(session.keys(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !controller.selection().headingLevel.has_value(); }, 10s));

    // Each insert is verified and is the host's own: the page reports none of
    // them (the host lists its insert when it commits it), and its document holds them.
    std::vector<std::string> expectedIds{"rb-1"};
    const std::size_t beforeInserts = events.size();
    for (const InsertedObject& object : reportObjects()) {
        // The insert goes directly over the bridge, with the mappings and the spec that the
        // snapshot is compared with below.
        const DocumentStudioBridgeResponse reply =
            runTask(bridge.insertReportObject(QString::fromLatin1(object.kind), QString::fromLatin1(kSavedQuery),
                                              object.fieldMappings, QString::fromUtf8(object.label),
                                              QString::fromLatin1(object.objectId), object.bindingSpec, object.displayConfig),
                    20s);
        ASSERT_TRUE(reply.success) << reply.error.value_or(QString()).toStdString();
        // The reply nests the result: the key "verified" holds an object, which has a flag of the
        // same name next to the object's id and kind.
        const Json verified = reply.result.value_or(Json()).value("verified", Json());
        EXPECT_EQ(verified.value("verified", false), true) << reply.result.value_or(Json()).dump();
        EXPECT_EQ(verified.value("objectId", ""), object.objectId);
        EXPECT_EQ(verified.value("kind", ""), object.kind);
        // Grows by one id per round, so each snapshot is checked against exactly the objects
        // inserted so far: after the card that is rb-1 and the card's id.
        expectedIds.push_back(object.objectId);

        // The snapshot's reply comes after anything the insert would have reported.
        const std::optional<Json> held = runTask(controller.requestSnapshot(), 20s);
        ASSERT_TRUE(held.has_value()) << diagnostics();
        EXPECT_EQ(bindingIds(held->at("bindings")), expectedIds);
        // The comparison above fixes the order, which makes the last binding the one just
        // inserted.
        const Json& binding = held->at("bindings").back();
        EXPECT_EQ(binding.value("canvasControlId", ""), object.objectId);
        EXPECT_EQ(binding.value("savedQueryRef", ""), kSavedQuery);
        // The card stands for a single value and is bound to one row; the table and the chart take
        // many.
        EXPECT_EQ(binding.value("cardinality", ""), std::string(object.kind) == "SCALAR" ? "ONE" : "MANY");
        EXPECT_EQ(binding.at("fieldMappings"), object.fieldMappings);
        EXPECT_EQ(binding.at("bindingSpec"), object.bindingSpec);
    }
    EXPECT_FALSE(session.eventSince("reportObjectsChanged", beforeInserts).has_value());

    // The document with its four objects passes the host's validator.
    const std::optional<Json> designed = runTask(controller.requestSnapshot(), 20s);
    ASSERT_TRUE(designed.has_value()) << diagnostics();
    try {
        const DocumentStudioCanonicalDocument validated = DocumentStudioSchemaValidator::validateJson(*designed);
        std::vector<std::string> validatedIds;
        for (const auto& binding : validated.bindings()) validatedIds.push_back(binding.id().toStdString());
        EXPECT_EQ(validatedIds, expectedIds);
    } catch (const DocumentStudioValidationException& error) {
        ADD_FAILURE() << error.text().toStdString() << "\n" << designed->dump();
    }

    // The design view: a sample in the card, the mapped fields as columns, a chart picture, a menu on each.
    ASSERT_TRUE(waitUntil([&] { return pageCount(page, ".nv-report-object") == 4; }, 10s));
    EXPECT_EQ(objectText(page, kCardId, ".nv-report-value"), QString::fromUtf8(texts.sampleValue));
    // The first header cell is the one that is read, so this is the table's first mapping, branch,
    // and not total.
    EXPECT_EQ(objectText(page, kTableId, "th"), QStringLiteral("branch"));
    EXPECT_EQ(pageCount(page, "img.nv-report-chart"), 1);
    // The fixture's own bound value counts as a report object too, so there are four menus after
    // three inserts.
    EXPECT_EQ(pageCount(page, ".nv-report-menu-button"), 4);
    saveCanvasPicture(*session.view, QStringLiteral("canvas_objects_") + locale);

    // A chart picture: an SVG data URL the page can draw at its size.
    const InsertedObject chart = reportObjects().back();
    const DocumentStudioBridgeResponse described = runTask(
        bridge.describeChart(QString::fromLatin1(kSavedQuery), chart.fieldMappings, chart.bindingSpec, chart.displayConfig), 20s);
    ASSERT_TRUE(described.success) << described.error.value_or(QString()).toStdString();
    const Json picture = described.result.value_or(Json());
    const QString src = QString::fromStdString(picture.value("src", ""));
    ASSERT_TRUE(src.startsWith(QLatin1String("data:image/svg+xml"))) << src.left(80).toStdString();
    // The SVG is everything after the first comma, commas of its own included, and it is
    // percent-encoded: "%3Csvg" becomes "<svg".
    const QString svg = QUrl::fromPercentEncoding(src.section(QLatin1Char(','), 1).toUtf8());
    EXPECT_TRUE(svg.contains(QLatin1String("<svg")) && svg.contains(QLatin1String("</svg>"))) << svg.left(200).toStdString();
    const int width = picture.value("width", 0);
    const int height = picture.value("height", 0);
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    // A picture loads asynchronously, so the script leaves its outcome in a window property that
    // is polled below. The address goes in as a quoted script literal. It contains sequences such
    // as %3C, so no second arg() call may follow, as it would take them for place markers.
    evaluate(page,
             QStringLiteral("(function () { const image = new Image();"
                            " image.onload = () => { window.__nuvraChartSize = image.naturalWidth + 'x' + image.naturalHeight; };"
                            " image.onerror = () => { window.__nuvraChartSize = 'broken'; };"
                            " image.src = %1; return 'loading'; })()")
                 .arg(scriptText(src)));
    // A reply of 480 by 320 would have to show up as "480x320". A failed load leaves "broken", and
    // one still running reads as "undefined"; neither can match.
    const QString drawnSize = QStringLiteral("%1x%2").arg(width).arg(height);
    EXPECT_TRUE(waitUntil([&] { return evaluate(page, QStringLiteral("String(window.__nuvraChartSize)")) == drawnSize; }, 10s))
        << evaluate(page, QStringLiteral("String(window.__nuvraChartSize)")).toStdString();

    // The preview shows a value, a failure in the page's language and the chart's series; the document stays as it was.
    const Json resolvedValues = {
        {"rb-1", 42},
        {kCardId, "12500"},
        {kTableId, {{"__nuvraPreviewError", true}, {"localizationKey", "document_preview_permission_denied"}}},
        {kChartId, Json::array({Json{{"branch", "North"}, {"total", 120}}, Json{{"branch", "South"}, {"total", 80}}})},
    };
    // The values are keyed by object id and differ in kind: a number, a string, an error in place
    // of the table's rows, and two rows for the chart. The error carries just a key, which the
    // page has to turn into a sentence in its own language.
    const DocumentStudioBridgeResponse previewed = runTask(bridge.previewReportBindings(resolvedValues), 20s);
    ASSERT_TRUE(previewed.success) << previewed.error.value_or(QString()).toStdString();
    ASSERT_TRUE(waitUntil([&] { return pageCount(page, ".nv-report-preview") == 4; }, 10s));
    EXPECT_EQ(objectText(page, kCardId, ".nv-report-value"), QStringLiteral("12500"));
    EXPECT_EQ(objectText(page, kTableId, ".nv-report-value"), QString::fromUtf8(texts.permissionDenied));
    // There is no space before the class here: it sits on the object's own element, which
    // objectText() would not match. The temporary byte array lives until the end of the whole
    // expression, so the pointer stays valid during the call.
    EXPECT_EQ(pageCount(page, QStringLiteral("[data-object-id=\"%1\"].nv-report-error").arg(kTableId).toLatin1().constData()), 1);
    // North is a branch from the resolved rows, so finding it in the picture's address shows that
    // the chart was drawn from them.
    EXPECT_EQ(evaluate(page, QStringLiteral("String(document.querySelector('img.nv-report-chart').src.includes('North'))")),
              QStringLiteral("true"));
    EXPECT_EQ(pageCount(page, ".nv-report-menu-button"), 0);
    // Both sides are optional values and the right one is known to hold a document, so a snapshot
    // that fails to arrive counts as a difference.
    EXPECT_EQ(runTask(controller.requestSnapshot(), 20s), designed);
    saveCanvasPicture(*session.view, QStringLiteral("canvas_preview_") + locale);

    const DocumentStudioBridgeResponse exited = runTask(bridge.exitPreviewMode(), 20s);
    ASSERT_TRUE(exited.success) << exited.error.value_or(QString()).toStdString();
    ASSERT_TRUE(waitUntil([&] { return pageCount(page, ".nv-report-preview") == 0; }, 10s));
    EXPECT_EQ(objectText(page, kCardId, ".nv-report-value"), QString::fromUtf8(texts.sampleValue));
    EXPECT_EQ(pageCount(page, ".nv-report-error"), 0);
    EXPECT_EQ(pageCount(page, ".nv-report-menu-button"), 4);

    // The Word export is standard Base64 of a zip holding the Word document.
    const DocumentStudioBridgeResponse exported = runTask(bridge.exportDocx(), 20s);
    ASSERT_TRUE(exported.success) << exported.error.value_or(QString()).toStdString();
    const std::string base64 = exported.result.value_or(Json()).value("contentBase64", "");
    // By default Qt skips characters that do not belong to Base64. The strict option turns them
    // into an error, so line breaks or the URL alphabet in the export would be noticed.
    const QByteArray::FromBase64Result docx =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(docx.decodingStatus == QByteArray::Base64DecodingStatus::Ok) << base64.substr(0, 80);
    // These four bytes open the first entry of a zip archive. Entry names are stored uncompressed,
    // which is why the next line can look for one in the raw bytes.
    EXPECT_TRUE(docx.decoded.startsWith("PK\x03\x04"));
    EXPECT_TRUE(docx.decoded.contains("word/document.xml"));

    // An imported page's script and handlers are dropped and never run, even when its text is clicked.
    const std::size_t beforeImport = events.size();
    // The script and the two handlers would each write a different word into the same window
    // property, so if one of them ran, the failure message says which.
    const DocumentStudioBridgeResponse imported = runTask(
        bridge.importDocumentHtml(QStringLiteral("<h1>Imported heading</h1>"
                                                 "<p onclick=\"window.__nuvraImportRan = 'onclick'\">Click the imported line</p>"
                                                 "<script>window.__nuvraImportRan = 'script'</script>"
                                                 "<img src=\"missing.png\" onerror=\"window.__nuvraImportRan = 'onerror'\">"),
                                  false),
        20s);
    ASSERT_TRUE(imported.success) << imported.error.value_or(QString()).toStdString();
    const Json dropped = imported.result.value_or(Json()).value("dropped", Json());
    // The script element and the two handlers; the outside picture.
    EXPECT_EQ(dropped.value("script", 0), 3) << dropped.dump();
    EXPECT_EQ(dropped.value("externalImage", 0), 1) << dropped.dump();
    const QString mainZone = QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror')");
    ASSERT_TRUE(waitUntil(
        [&] {
            return evaluate(page, mainZone + QStringLiteral(".textContent")).contains(QLatin1String("Click the imported line"));
        },
        10s));
    // The markup is checked in addition to the text, because a handler or a picture's address
    // would not appear in textContent.
    const QString zoneHtml = evaluate(page, mainZone + QStringLiteral(".innerHTML"));
    EXPECT_FALSE(zoneHtml.contains(QLatin1String("onclick"))) << zoneHtml.toStdString();
    EXPECT_FALSE(zoneHtml.contains(QLatin1String("<script"))) << zoneHtml.toStdString();
    EXPECT_FALSE(zoneHtml.contains(QLatin1String("missing.png"))) << zoneHtml.toStdString();
    // A script expression and not yet a result: it finds the paragraph by its exact text and is
    // placed into the two scripts that follow.
    const QString line =
        QStringLiteral("[...%1.querySelectorAll('p')].find((p) => p.textContent === 'Click the imported line')").arg(mainZone);
    // Gives the middle of the line in the page's viewport, rounded because QPoint takes whole
    // numbers: 312.4 and 201.5 become "312,202". The same numbers then serve as widget coordinates
    // for the mouse click.
    const QStringList box =
        evaluate(page, QStringLiteral("(function () { const r = %1.getBoundingClientRect();"
                                      " return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)].join(','); })()")
                           .arg(line))
            .split(QLatin1Char(','));
    ASSERT_EQ(box.size(), 2);
    QTest::mouseClick(session.keys(), Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    // A second click from script reaches the paragraph whatever lies at the point the mouse
    // pressed.
    evaluate(page, line + QStringLiteral(".click(); 'clicked'"));
    // There is no condition to wait for when nothing is supposed to happen, so a fixed time is
    // given for a handler to show itself.
    waitUntil([] { return false; }, 500ms);
    // The test's scripts run beside the page's own, so a flag set by the page would be seen here.
    EXPECT_EQ(evaluate(page, QStringLiteral("typeof window.nuvraStudioHost.postMessage")), QStringLiteral("function"));
    EXPECT_EQ(evaluate(page, QStringLiteral("typeof window.__nuvraImportRan")), QStringLiteral("undefined"))
        << evaluate(page, QStringLiteral("String(window.__nuvraImportRan)")).toStdString();

    // The body was replaced: its objects are reported gone, and the snapshot holds the imported text only.
    std::optional<std::size_t> afterImport;
    // The assignment inside the condition keeps the index of the event for the lines below. The
    // search begins at the size noted before the import.
    ASSERT_TRUE(
        waitUntil([&] { return (afterImport = session.eventSince("reportObjectsChanged", beforeImport)).has_value(); }, 10s));
    std::vector<std::string> gone;
    for (const Json& id : events[*afterImport].payload.at("deletedControlIds")) gone.push_back(id.get<std::string>());
    // The order in which the page lists the removed objects is not part of the check, so both
    // sides are sorted, the expected ids in a copy.
    std::sort(gone.begin(), gone.end());
    std::vector<std::string> sortedIds = expectedIds;
    std::sort(sortedIds.begin(), sortedIds.end());
    EXPECT_EQ(gone, sortedIds);
    const Json importedMain = session.mainZone();
    EXPECT_NE(zoneText(importedMain).find("Imported heading"), std::string::npos);
    // Searches the whole JSON of the body, so a remnant in any property would be found and not
    // just one in the text.
    EXPECT_EQ(importedMain.dump().find("__nuvraImportRan"), std::string::npos) << importedMain.dump();
}

// A paragraph longer than a page goes on over the next pages at its lines:
// none of its lines runs into a page's margins or between the pages.
TEST_F(RealCanvasWebEngineTest, AParagraphLongerThanAPageGoesOnOverTheNextPages) {
    RealCanvasSession session(QStringLiteral("en"), true);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    Json document = fixtureDocument("one bound scalar");
    std::string words;
    // One run of 3001 words with the final "last", close to 26,000 characters, and no paragraph
    // end inside it. The breaks between pages can therefore fall nowhere but between the lines of
    // this one paragraph.
    for (int word = 1; word <= 3000; ++word) words += "word" + std::to_string(word) + " ";
    document["editor"]["value"]["main"] = Json::array({{{"value", words + "last"}}, {{"value", "\n"}}});
    ASSERT_TRUE(runTask(session.controller.loadDefinition(document), 20s)) << session.diagnostics();
    // How many pages are drawn and how many of the paragraph's lines lie outside every page's text area.
    const QString script = QStringLiteral(
        "(function () {"
        " const sheet = getComputedStyle(document.querySelector('.nv-sheet'));"
        " const drawn = [...document.querySelectorAll('.nv-page')];"
        " const top = parseFloat(sheet.paddingTop), bottom = parseFloat(sheet.paddingBottom);"
        " const pages = drawn.map((p) => p.getBoundingClientRect());"
        " const paragraph = document.querySelector('.nv-zone-main .ProseMirror > p');"
        " const walker = document.createTreeWalker(paragraph, NodeFilter.SHOW_TEXT);"
        " let outside = 0;"
        " for (let text = walker.nextNode(); text; text = walker.nextNode()) {"
        "   const range = document.createRange(); range.selectNodeContents(text);"
        "   for (const r of range.getClientRects())"
        "     if (!pages.some((p) => r.top >= p.top + top - 1 && r.bottom <= p.bottom - bottom + 1)) outside++; }"
        " return drawn.length + ' ' + outside; })()");
    // The script takes the boxes of the drawn lines and accepts one that fits between some page's
    // paddings, with one pixel to spare for rounding. On a page from 0 to 1000 with paddings of
    // 80, a line from 79.5 to 95 is inside, while one from 915 to 935 counts as outside because it
    // passes 921.
    QString answer;
    // Pages are laid out over several steps, so the answer is polled until it is right: "3 0" is
    // accepted, "2 0" has too few pages and "4 1" has a stray line. Checking for two parts first
    // keeps an empty or failed answer from being read by index.
    EXPECT_TRUE(waitUntil(
        [&] {
            answer = evaluate(session.page(), script);
            const QStringList parts = answer.split(QLatin1Char(' '));
            return parts.size() == 2 && parts[0].toInt() >= 3 && parts[1] == u"0";
        },
        10s))
        << "pages and lines outside them: " << answer.toStdString();
    // The paragraph's text stays whole.
    const std::string text = zoneText(session.mainZone());
    // Found in one piece, the text has no paragraph end put in where a page ends; the breaks exist
    // in the layout and not in the document.
    EXPECT_NE(text.find(words + "last"), std::string::npos);
    saveCanvasPicture(*session.view, QStringLiteral("canvas_long_paragraph"));
}

// A press on the page outside the text puts the caret at the nearest place in
// the body and leaves the view where it was: in the top margin over the first
// line, in the margin beside a line, and in the blank page below the last line
// (the end of the document).
TEST_F(RealCanvasWebEngineTest, APressOnThePageOutsideTheTextPutsTheCaretAtTheNearestText) {
    RealCanvasSession session(QStringLiteral("en"), true);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    Json document = fixtureDocument("one bound scalar");
    document["editor"]["value"]["main"] =
        Json::array({{{"value", "First line"}}, {{"value", "\n"}}, {{"value", "Second line"}}, {{"value", "\n"}}});
    ASSERT_TRUE(runTask(session.controller.loadDefinition(document), 20s)) << session.diagnostics();
    QWebEnginePage* page = session.page();
    const QString lines = QStringLiteral("document.querySelectorAll('.nv-zone-main .ProseMirror > p')");
    ASSERT_TRUE(waitUntil([&] { return evaluate(page, lines + QStringLiteral(".length")) == u"2"; }, 10s));
    // The places to press are measured once, so the layout gets a moment to come to rest after
    // both lines are there.
    waitUntil([] { return false; }, 500ms);
    // The places pressed, worked out from where the page lays the sheet, the header and the lines.
    const QString placesScript =
        QStringLiteral(
            "(function () {"
            " const sheet = document.querySelector('.nv-sheet').getBoundingClientRect();"
            " const header = document.querySelector('.nv-zone-header .ProseMirror').getBoundingClientRect();"
            " const p = [...%1].map((e) => e.getBoundingClientRect());"
            " const middle = sheet.left + sheet.width / 2;"
            " const overFirst = (Math.max(header.bottom, sheet.top) + p[0].top) / 2;"
            " return [middle, overFirst, sheet.left + 8, p[1].top + p[1].height / 2, middle, p[1].bottom + 120]"
            ".map(Math.round).join(','); })()")
            .arg(lines);
    // Three points as x and y in turn. The first lies halfway between the header and the first
    // line: with the header ending at 100 and the line starting at 140, y is 120. The second is 8
    // pixels inside the sheet's left edge at the height of the second line, the third 120 pixels
    // below that line.
    const QStringList places = evaluate(page, placesScript).split(QLatin1Char(','));
    ASSERT_EQ(places.size(), 6);
    // The entries follow the order of the places. Each press has its own letter, so the final text
    // shows where each of them put the caret.
    const struct {
        const char* where;
        const char* typed;
    } presses[] = {{"the top margin", "A"}, {"the margin beside the second line", "B"}, {"below the last line", "C"}};
    const QString scrolled = QStringLiteral("String(document.querySelector('.nv-scroll').scrollTop)");
    for (int i = 0; i < 3; ++i) {
        const QString before = evaluate(page, scrolled);
        // Press i uses numbers 2i and 2i + 1, so the second one takes places[2] and places[3].
        const QPoint at(places[2 * i].toInt(), places[2 * i + 1].toInt());
        QTest::mouseClick(session.keys(), Qt::LeftButton, {}, at);
        // An unwanted scroll would come with some delay, so the position is compared after a pause
        // and not right after the click.
        waitUntil([] { return false; }, 300ms);
        EXPECT_EQ(evaluate(page, scrolled), before) << presses[i].where << ": the view stays where it was";
        EXPECT_EQ(evaluate(page, QStringLiteral("String(document.activeElement === document.querySelector('.nv-zone-main "
                                                ".ProseMirror'))")),
                  QStringLiteral("true"))
            << presses[i].where << ": the body has the caret";
        // The letter marks the caret's place in the document. It adds no new line, so the places
        // measured at the start still hold for the next press.
        QTest::keyClicks(session.keys(), QString::fromLatin1(presses[i].typed));
        waitUntil([] { return false; }, 300ms);
    }
    const std::string text = zoneText(session.mainZone());
    // One search covers all three presses: A at the end of the first line, B at the start of the
    // second and C at the end of the document.
    EXPECT_NE(text.find("First lineA\nBSecond lineC"), std::string::npos) << text;
}

// Without these two lines the parameterised tests would have no values to run with. Each of them
// runs once per language, while the plain tests above open their sessions in English.
INSTANTIATE_TEST_SUITE_P(Languages, CanvasSmokeWebEngineTest, ::testing::Values("ar", "en"));
INSTANTIATE_TEST_SUITE_P(Languages, CanvasReportObjectsWebEngineTest, ::testing::Values("ar", "en"));

}  // namespace
}  // namespace nuvra::documents

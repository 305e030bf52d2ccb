#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "testing/fixture_json.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::evaluate;
using testing::RecordingPrintService;
using testing::runTask;
using testing::waitUntil;

constexpr const char* kTypedText = "Typed in bold";

// A valid document of the shared fixtures, by its row name.
Json fixtureDocument(const std::string& name) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/canonical-document.json"));
    for (const Json& row : fixture.value("cases", Json::array())) {
        if (row.value("name", "") == name) return row.at("document");
    }
    ADD_FAILURE() << "no fixture row " << name;
    return nullptr;
}

Json paragraphEnd(const char* direction, bool heading) {
    Json end = {{"value", "\n"}, {"direction", direction}};
    if (heading) end["heading"] = "first";
    return end;
}

// The fixture's body after a heading and a line in Arabic and in English.
Json withArabicAndEnglishText(Json document) {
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
    for (const Json& element : document.at("editor").at("value").at("main")) main.push_back(element);
    document["editor"]["value"]["main"] = std::move(main);
    return document;
}

// Every text of the runs in a zone's element list, joined.
std::string zoneText(const Json& elements) {
    std::string text;
    for (const Json& element : elements) {
        if (element.is_object() && element.value("value", Json()).is_string()) {
            text += element.at("value").get<std::string>();
        }
    }
    return text;
}

// The last run with text in a zone's element list.
Json lastTextRun(const Json& elements) {
    Json last = Json::object();
    for (const Json& element : elements) {
        if (!element.is_object()) continue;
        const Json value = element.value("value", Json());
        if (!element.contains("type") && value.is_string() && value != "\n" && value != "") last = element;
    }
    return last;
}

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
        QObject::connect(&controller.bridge(), &DocumentStudioBridge::eventReceived,
                         [this](const DocumentStudioBridgeEvent& event) { events.push_back(event); });
        QObject::connect(&controller, &DocumentStudioController::shortcut,
                         [this](const QString& action) { shortcuts << action; });
        DocumentStudioHostOptions options;
        options.assetSearch = search();
        options.opener = std::make_shared<RecordingExternalOpener>();
        options.printService = printer;
        view = std::make_unique<DocumentStudioHostView>(
            controller.bridge(), CanvasStudioAssetLocator::canvas(), locale,
            [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); }, options);
        view->setLayoutDirection(locale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        view->resize(1100, 860);
        view->show();
        QApplication::setActiveWindow(view.get());
    }

    static CanvasAssetSearch search() {
        const QString programFolder = qEnvironmentVariable("NUVRA_RUNTIME_DIR");
        return CanvasAssetSearch{programFolder, programFolder, {}, false};
    }

    // Waits for the session the canvas asked for once mounted.
    void expectReady() {
        ASSERT_TRUE(waitUntil([&] { return controller.state().status != DocumentStudioStatus::loading; }, 60s))
            << "the canvas never became ready\n"
            << diagnostics();
        ASSERT_EQ(controller.state().status, DocumentStudioStatus::ready) << diagnostics();
        ASSERT_EQ(view->phase(), DocumentStudioHostView::Phase::loaded);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().event, QStringLiteral("bridgeReady"));
        EXPECT_TRUE(controller.featureSet().isProtocolCompatible());
    }

    std::string diagnostics() const { return controller.diagnostics().join(QLatin1Char('\n')).toStdString(); }
    QWebEnginePage* page() const { return view->webView()->page(); }
    // Where the view's key presses go.
    QWidget* keys() const { return view->webView()->focusProxy(); }

    void focusMainZone() const {
        evaluate(page(), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'focused'"));
    }

    Json mainZone() {
        const std::optional<Json> snapshot = runTask(controller.requestSnapshot(), 20s);
        EXPECT_TRUE(snapshot.has_value()) << diagnostics();
        return snapshot ? snapshot->at("editor").at("value").at("main") : Json::array();
    }

    DocumentStudioController controller;
    std::vector<DocumentStudioBridgeEvent> events;
    QStringList shortcuts;
    std::shared_ptr<RecordingPrintService> printer = std::make_shared<RecordingPrintService>();
    std::unique_ptr<DocumentStudioHostView> view;
};

class RealCanvasWebEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("NUVRA_RUNTIME_DIR")) << "NUVRA_RUNTIME_DIR names the client's folder";
        const std::optional<QString> folder = findCanvasFolder(RealCanvasSession::search());
        ASSERT_TRUE(folder.has_value()) << "no canvas bundle beside the client program";
        ASSERT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/app.js")));
    }
};

class CanvasSmokeWebEngineTest : public RealCanvasWebEngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CanvasSmokeWebEngineTest, RealCanvasEditsAndSnapshotsThroughTheHost) {
    const QString locale = QString::fromLatin1(GetParam());
    RealCanvasSession session(locale, true);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    DocumentStudioController& controller = session.controller;
    DocumentStudioHostView& view = *session.view;
    const auto& events = session.events;
    const auto diagnostics = [&] { return session.diagnostics(); };
    EXPECT_FALSE(controller.state().isReadOnly);
    EXPECT_TRUE(controller.featureSet().supportsCommand(StudioTextCommands::bold.command));

    // A fixture document with Arabic and English text in front of its bound value.
    const Json fixture = fixtureDocument("one bound scalar");
    ASSERT_TRUE(fixture.is_object());
    const Json document = withArabicAndEnglishText(fixture);
    ASSERT_TRUE(runTask(controller.loadDefinition(document), 20s)) << diagnostics();
    EXPECT_FALSE(controller.state().isDirty);

    // The caret to a new last line, then bold from the host and typed text.
    QWidget* keys = session.keys();
    ASSERT_NE(keys, nullptr);
    session.focusMainZone();
    // The caret's moves reach the host: the first line is a heading, the last is not.
    ASSERT_TRUE(waitUntil([&] { return controller.selection().headingLevel == QStringLiteral("first"); }, 10s))
        << controller.selection().text().toStdString();
    QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !controller.selection().headingLevel.has_value(); }, 10s))
        << controller.selection().text().toStdString();
    QTest::keyClick(keys, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return controller.state().isDirty; }, 10s)) << "the new line never reached the document";
    ASSERT_EQ(controller.selection().bold, SelectionValue<bool>::of(false));
    const int selectionsBefore = countEvents(events, "selectionChange");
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
    ASSERT_TRUE(waitUntil(
        [&] {
            snapshot = runTask(controller.requestSnapshot(), 20s);
            const Json typed = snapshot ? lastTextRun(snapshot->at("editor").at("value").at("main")) : Json::object();
            return typed.value("value", "") == kTypedText && typed.value("bold", false);
        },
        10s))
        << (snapshot ? snapshot->dump() : std::string("no snapshot"));
    const Json& main = snapshot->at("editor").at("value").at("main");
    // The page's statistics pass the host's reader: A4 paper and the words typed.
    EXPECT_TRUE(waitUntil([&] { return controller.stats().words >= 20; }, 10s)) << controller.stats().words;
    EXPECT_GT(controller.stats().paperWidth, 0);
    EXPECT_NE(zoneText(main).find("تقرير المبيعات الشهري"), std::string::npos);
    EXPECT_NE(zoneText(main).find("This report shows the total sales of each branch."), std::string::npos);
    try {
        const DocumentStudioCanonicalDocument validated = DocumentStudioSchemaValidator::validateJson(*snapshot);
        ASSERT_EQ(validated.bindings().size(), 1);
        EXPECT_EQ(validated.bindings().front().id(), QStringLiteral("rb-1"));
        const auto canonical = runTask(controller.requestCanonicalSnapshot(), 20s);
        ASSERT_TRUE(canonical.has_value());
        EXPECT_EQ(canonical->toJson(), validated.toJson());
    } catch (const DocumentStudioValidationException& error) {
        ADD_FAILURE() << error.text().toStdString() << "\n" << snapshot->dump();
    }

    // Let the page settle its pages before the picture.
    waitUntil([] { return false; }, 1s);
    const QImage picture =
        testing::saveScreenshot(&view, QStringLiteral("document_studio"), QStringLiteral("canvas_smoke_") + locale);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7) {
        for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 16) << "the picture of the canvas is blank";

    // Save and print keys pressed inside the page belong to the host.
    QTest::keyClick(keys, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return session.shortcuts.size() == 2; }, 10s)) << session.shortcuts.join(u',').toStdString();
    EXPECT_EQ(session.shortcuts, (QStringList{QStringLiteral("save"), QStringLiteral("print")}));
    // The keys typed nothing.
    EXPECT_EQ(zoneText(session.mainZone()), zoneText(main));

    // Printing is the host's: the page's print request reaches its print service.
    EXPECT_TRUE(session.printer->printed.empty());
    const DocumentStudioBridgeResponse printing = runTask(controller.printDocument(), 20s);
    EXPECT_TRUE(printing.success) << printing.error.value_or(QString()).toStdString();
    ASSERT_TRUE(waitUntil([&] { return !session.printer->printed.empty(); }, 10s));
    EXPECT_EQ(session.printer->printed, std::vector<QWebEngineView*>{view.webView()});
}

// A session the policy keeps read-only: the page takes no typing and refuses
// a mutating command even when it reaches the page.
TEST_F(RealCanvasWebEngineTest, PolicyReadOnlySessionChangesNothing) {
    RealCanvasSession session(QStringLiteral("en"), false);
    ASSERT_NO_FATAL_FAILURE(session.expectReady());
    EXPECT_TRUE(session.controller.state().isReadOnly);
    ASSERT_TRUE(runTask(session.controller.loadDefinition(withArabicAndEnglishText(fixtureDocument("one bound scalar"))), 20s))
        << session.diagnostics();
    const std::string before = zoneText(session.mainZone());
    ASSERT_FALSE(before.empty());

    session.focusMainZone();
    QTest::keyClicks(session.keys(), QStringLiteral("typed"));
    QTest::keyClick(session.keys(), Qt::Key_Return);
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
    ASSERT_TRUE(waitUntil([&] { return !session.shortcuts.isEmpty(); }, 10s));
    EXPECT_EQ(session.shortcuts, QStringList{QStringLiteral("save")});
    EXPECT_EQ(zoneText(session.mainZone()), before);
    EXPECT_FALSE(session.controller.state().isDirty);
}

INSTANTIATE_TEST_SUITE_P(Languages, CanvasSmokeWebEngineTest, ::testing::Values("ar", "en"));

}  // namespace
}  // namespace nuvra::documents

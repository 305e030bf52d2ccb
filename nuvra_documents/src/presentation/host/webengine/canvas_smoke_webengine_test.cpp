#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/host/webengine/page_script.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "testing/fixture_json.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDir>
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

// The real canvas bundle, found beside the program the way the installed
// client finds it and checked against this build's pin, in a host view
// driven by a real controller.
class CanvasSmokeWebEngineTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CanvasSmokeWebEngineTest, RealCanvasEditsAndSnapshotsThroughTheHost) {
    const QString locale = QString::fromLatin1(GetParam());
    const QString programFolder = qEnvironmentVariable("NUVRA_RUNTIME_DIR");
    ASSERT_FALSE(programFolder.isEmpty()) << "NUVRA_RUNTIME_DIR names the folder of the client program";
    const CanvasAssetSearch search{programFolder, programFolder, {}, false};
    const std::optional<QString> folder = findCanvasFolder(search);
    ASSERT_TRUE(folder.has_value()) << "no canvas bundle beside " << programFolder.toStdString();
    ASSERT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/app.js")));

    DocumentStudioController controller(true);
    std::vector<DocumentStudioBridgeEvent> events;
    QObject::connect(&controller.bridge(), &DocumentStudioBridge::eventReceived,
                     [&](const DocumentStudioBridgeEvent& event) { events.push_back(event); });
    QStringList shortcuts;
    QObject::connect(&controller, &DocumentStudioController::shortcut, [&](const QString& action) { shortcuts << action; });
    DocumentStudioHostOptions options;
    options.assetSearch = search;
    options.opener = std::make_shared<RecordingExternalOpener>();
    DocumentStudioHostView view(
        controller.bridge(), CanvasStudioAssetLocator::canvas(), locale,
        [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); }, options);
    view.setLayoutDirection(locale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    view.resize(1100, 860);
    view.show();
    QApplication::setActiveWindow(&view);

    const auto diagnostics = [&] { return controller.diagnostics().join(QLatin1Char('\n')).toStdString(); };
    ASSERT_TRUE(waitUntil([&] { return controller.state().status != DocumentStudioStatus::loading; }, 60s))
        << "the canvas never became ready\n"
        << diagnostics();
    ASSERT_EQ(controller.state().status, DocumentStudioStatus::ready) << diagnostics();
    ASSERT_EQ(view.phase(), DocumentStudioHostView::Phase::loaded);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().event, QStringLiteral("bridgeReady"));
    EXPECT_FALSE(controller.state().isReadOnly);
    EXPECT_TRUE(controller.featureSet().isProtocolCompatible());
    EXPECT_TRUE(controller.featureSet().supportsCommand(StudioTextCommands::bold.command));

    // A fixture document with Arabic and English text in front of its bound value.
    const Json fixture = fixtureDocument("one bound scalar");
    ASSERT_TRUE(fixture.is_object());
    const Json document = withArabicAndEnglishText(fixture);
    ASSERT_TRUE(runTask(controller.loadDefinition(document), 20s)) << diagnostics();
    EXPECT_FALSE(controller.state().isDirty);

    // The caret to a new last line, then bold from the host and typed text.
    auto* keys = view.webView()->focusProxy();
    ASSERT_NE(keys, nullptr);
    evaluate(view.webView()->page(), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'focused'"));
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
    ASSERT_TRUE(waitUntil([&] { return shortcuts.size() == 2; }, 10s)) << shortcuts.join(u',').toStdString();
    EXPECT_EQ(shortcuts, (QStringList{QStringLiteral("save"), QStringLiteral("print")}));
    // The keys typed nothing.
    const std::optional<Json> after = runTask(controller.requestSnapshot(), 20s);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(zoneText(after->at("editor").at("value").at("main")), zoneText(main));
}

INSTANTIATE_TEST_SUITE_P(Languages, CanvasSmokeWebEngineTest, ::testing::Values("ar", "en"));

}  // namespace
}  // namespace nuvra::documents

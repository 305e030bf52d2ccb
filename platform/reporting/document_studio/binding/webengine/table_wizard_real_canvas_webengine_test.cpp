// The table wizard on the real canvas bundle: its insert and edit go through
// the binding controller to the page, the snapshot passes the studio's
// validation and a preview shows the query's rows in the inserted table.
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_column_row.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_columns_step.h"
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"
#include "platform/reporting/document_studio/preview/preview_test_support.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using namespace std::chrono_literals;
using namespace dialog_testing;
using documents::DocumentStudioCanonicalDocument;
using documents::DocumentStudioController;
using documents::DocumentStudioHostView;
using documents::DocumentStudioSchemaValidator;
using documents::DocumentStudioValidationException;
using nuvra::testing::evaluate;
using nuvra::testing::waitUntil;

// Ties the catalogue's query, the scripted preview path and the wizard's preselection together;
// all three must use the same reference.
constexpr char kQueryRef[] = "7c1e2d3f-4a5b-4c6d-8e7f-9a0b1c2d3e4f";
const QString kTenant = QStringLiteral("tenant-1");
const QString kFacility = QStringLiteral("fac-7");

// The row set the wizard offers, with its fields in both languages.
Json catalogueReply() {
    // Adds labels in both languages to a plain output field, so that headings can be told apart
    // from field codes in either run.
    const auto field = [](const char* code, const char* type, const char* en, const char* ar) {
        Json json = outputField(code, type);
        json["labels"] = Json{{"en", en}, {"ar", ar}};
        return json;
    };
    Json query = savedQuery(kQueryRef, "laboratory", 1);
    query["name"] = Json{{"en", "Tests by branch"}, {"ar", "الفحوص حسب الفرع"}};
    // Four fields, of which the test later drops "note"; the column count and the preview's cells
    // are checked against this list and its order.
    query["outputSchema"] =
        Json::array({field("branch", "text", "Branch", "الفرع"), field("tests", "integer", "Tests", "الفحوص"),
                     field("passed", "integer", "Passed", "الناجحة"), field("note", "text", "Note", "ملاحظة")});
    return Json{{"queries", Json::array({query})}};
}

// What the back end's preview of the query gives.
Json previewRows() {
    // Every row has a value for each field of the schema. The three rows are what the page's row
    // count is later compared with.
    return Json::array({Json{{"branch", "Baghdad"}, {"tests", 41}, {"passed", 38}, {"note", "on time"}},
                        Json{{"branch", "Erbil"}, {"tests", 27}, {"passed", 27}, {"note", "late"}},
                        Json{{"branch", "Basra"}, {"tests", 9}, {"passed", 6}, {"note", ""}}});
}

// The status stands twice, once on the envelope and once on the block that carries the rows under
// "data".
Json previewAnswer(Json rows) {
    Json block = Json::object();
    block["status"] = "SUCCESS";
    block["data"]["rows"] = std::move(rows);
    return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(block)}};
}

// The studio's halves on one real canvas: the engine's controller in a host
// view, the binding controller and the preview controller on its bridge, the
// reporting calls going to a scripted loopback back end.
struct RealCanvasBindingSession {
    // The members exist before this body runs, so the client is already started, while the replies
    // are scripted before the view is made and any catalogue is asked for.
    explicit RealCanvasBindingSession(const QString& locale) : texts(locale) {
        backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/")).reply(200, catalogueReply());
        backend.on(QStringLiteral("POST"), preview_testing::previewPath(QString::fromLatin1(kQueryRef)))
            .reply(200, previewAnswer(previewRows()));
        view = std::make_unique<DocumentStudioHostView>(
            studio.bridge(), documents::CanvasStudioAssetLocator::canvas(), locale,
            [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); }, testing::realCanvasHostOptions());
        // The direction follows the locale here as well as in the wizard, so the Arabic run covers
        // right-to-left layout on both.
        view->setLayoutDirection(locale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        view->resize(1100, 860);
        view->show();
        QApplication::setActiveWindow(view.get());
    }

    std::string diagnostics() const { return studio.diagnostics().join(QLatin1Char('\n')).toStdString(); }
    QWebEnginePage* page() const { return testing::webEngineView(*view)->page(); }

    // What the page shows of a report object, read with a script.
    QString shown(const QString& objectId, const QString& expression) const {
        return evaluate(page(), QStringLiteral("(function () { const object = document.querySelector('[data-object-id=\"%1\"]');"
                                               " return object ? %2 : '<none>'; })()")
                                    .arg(objectId, expression));
    }
    // The texts of one row of a table object: 0 is its head, then its rows.
    QString tableRow(const QString& objectId, int row, const char* cell) const {
        // A row that does not exist counts as one without cells and gives "[]", so a polling
        // caller simply waits on. The filter by "th" or "td" also gives "[]" when the row has only
        // the other kind of cell.
        return shown(objectId, QStringLiteral("JSON.stringify([...(object.querySelectorAll('tr')[%1] || {cells: []}).cells]"
                                              ".filter((c) => c.localName === '%2').map((c) => c.textContent))")
                                   .arg(row)
                                   .arg(QLatin1String(cell)));
    }
    int tableRowCount(const QString& objectId) const {
        return shown(objectId, QStringLiteral("String(object.querySelectorAll('tr').length)")).toInt();
    }

    // The canvas's document with the binding controller's list, validated
    // against the catalogue's schemas as the studio validates before a save.
    std::optional<DocumentStudioCanonicalDocument> validatedSnapshot() {
        // A capture that fails or runs out of time is recorded as a failure and gives nullopt, so
        // callers must check the result before they read it.
        const auto captured = runTask(studio.requestCanonicalSnapshot(), 20s);
        EXPECT_TRUE(captured.has_value()) << diagnostics();
        if (!captured) return std::nullopt;
        try {
            // The canvas supplies the document and the controller supplies the bindings; joining
            // them tests that both halves fit together. A rejected document is reported with its
            // full JSON below.
            return DocumentStudioSchemaValidator::validateJson(captured->copyWith(binding.canonicalBindings()).toJson(),
                                                               binding.catalogue().schemasByQueryRef, true);
        } catch (const DocumentStudioValidationException& error) {
            ADD_FAILURE() << error.text().toStdString() << "\n" << captured->toJson().dump();
        }
        return std::nullopt;
    }
    // The binding of that object as the canvas reports it in its snapshot.
    Json canvasBinding(const QString& objectId) {
        // This reads the canvas's own list, not the controller's, so that comparing the two means
        // something. An unlisted object adds a failure and gives a null Json.
        const auto captured = runTask(studio.requestCanonicalSnapshot(), 20s);
        EXPECT_TRUE(captured.has_value()) << diagnostics();
        if (captured) {
            for (const auto& listed : captured->bindings()) {
                if (listed.id() == objectId) return listed.toJson();
            }
        }
        ADD_FAILURE() << "the canvas does not list " << objectId.toStdString();
        return nullptr;
    }

    void picture(const QString& name) {
        // The condition is never true, so the wait lasts its full second and the page has time to
        // paint before the picture is taken.
        waitUntil([] { return false; }, 1s);
        testing::saveScreenshot(view.get(), QStringLiteral("document_studio"), name);
    }

    PlatformDocumentStudioLocalizations texts;
    // Order matters: the service takes the repository and the cache, and the controllers take the
    // studio's bridge. Members are destroyed in reverse, so the view goes first, while the bridge
    // it was given still exists.
    DocumentStudioController studio{true};
    nuvra::testing::TestBackend backend;
    StatisticalReportRepository repository{BindingControllerRig::startedClient(backend)};
    DocumentStudioCatalogueSessionCache cache;
    DocumentStudioAuthoringCatalogueService service{repository, cache, [] { return QStringLiteral("user-1"); }};
    DocumentDataBindingController binding{studio.bridge(), service};
    DocumentPreviewCoordinator coordinator{repository};
    DocumentStudioPreviewController preview{studio.bridge(), coordinator, kTenant, kFacility};
    std::unique_ptr<DocumentStudioHostView> view;
};

void pressNext(QWidget* wizard) { findNamed<design::NuvraButton>(wizard, QStringLiteral("table_wizard_next_button"))->click(); }

// Typed as an input method commits it, which Arabic text needs.
void typeInto(QWidget* wizard, const char* name, const QString& text) {
    QLineEdit* edit = findNamed<QLineEdit>(wizard, QString::fromLatin1(name));
    if (!edit) return;
    // With everything selected, the committed text replaces the old content instead of being added
    // to it.
    edit->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(edit, &typed);
}

// Next until the wizard shows `step`.
void advanceTo(DocumentStudioTableBindingWizard& wizard, int step) {
    // Returns at once when the wizard is already at `step` or past it. The draft's step is read
    // again right after each click, so a refused step fails here with the banner's text instead of
    // looping for ever.
    while (wizard.draft().currentStep < step) {
        const int before = wizard.draft().currentStep;
        pressNext(&wizard);
        ASSERT_EQ(wizard.draft().currentStep, before + 1) << wizard.bannerText().value_or(QString()).toStdString();
    }
}

// The last Next writes the table; the wizard closes accepted.
void finish(DocumentStudioTableBindingWizard& wizard) {
    // Expects the wizard on its last step. Acceptance is polled because the write goes to the page
    // and back. A fatal assertion only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    pressNext(&wizard);
    ASSERT_TRUE(waitUntil([&] { return wizard.result() == QDialog::Accepted; }, 20s))
        << "banner: " << wizard.bannerText().value_or(QString()).toStdString();
}

// Gives the compact form JSON.stringify gives, such as ["Branch","Tests"], so the page's cell
// texts can be compared as plain strings.
QString jsonList(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(text.toStdString());
    return QString::fromStdString(list.dump());
}

// What a table cell shows for a previewed row: its formatted value when the
// preview formatted one, else the value itself.
QString cellText(const Json& row, const std::string& field) {
    const Json formatted = row.value("displayValues", Json::object());
    // One branch yields a temporary, so the whole expression does, and the const reference keeps
    // it alive to the end of the function.
    const Json& value = formatted.contains(field) ? formatted.at(field) : row.value(field, Json());
    if (value.is_null()) return {};
    // Strings are taken without quotes and other values as JSON text: "Erbil" stays Erbil and the
    // number 27 becomes "27".
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

class TableWizardRealCanvasWebEngineTest : public ::testing::TestWithParam<const char*> {
protected:
    // A fatal failure here keeps the test body from running, so a missing folder or bundle is
    // reported as such and not as a canvas that timed out.
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("NUVRA_RUNTIME_DIR")) << "NUVRA_RUNTIME_DIR names the client's folder";
        ASSERT_TRUE(documents::findCanvasFolder(testing::realCanvasSearch()).has_value())
            << "no canvas bundle beside the client program";
    }
};

TEST_P(TableWizardRealCanvasWebEngineTest, WizardInsertsEditsAndPreviewsATableOnTheRealCanvas) {
    const QString locale = QString::fromLatin1(GetParam());
    RealCanvasBindingSession session(locale);
    DocumentStudioController& studio = session.studio;
    DocumentDataBindingController& binding = session.binding;
    // Waits for any state but loading, so a canvas that fails ends the wait early; the next
    // assertion then tells ready from failed.
    ASSERT_TRUE(waitUntil([&] { return studio.state().status != documents::DocumentStudioStatus::loading; }, 60s))
        << "the canvas never became ready\n"
        << session.diagnostics();
    ASSERT_EQ(studio.state().status, documents::DocumentStudioStatus::ready) << session.diagnostics();
    ASSERT_EQ(session.view->phase(), DocumentStudioHostView::Phase::loaded);
    ASSERT_TRUE(runTask(studio.loadDefinition(nuvra::testing::ScriptedCanvas::minimalDocument()), 20s)) << session.diagnostics();
    // Puts the focus in the main zone's editor before the wizard opens. The trailing string only
    // gives the script a simple result.
    evaluate(session.page(), QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'focused'"));
    // Uses the same tenant and facility as the session's preview controller, and comes before the
    // wizard, which works on this controller's catalogue.
    binding.setContext(kTenant, kFacility);

    // The wizard, opened on the catalogue's query, as a user goes through it.
    const QString label = locale == QLatin1String("ar") ? QStringLiteral("فحوص الفروع") : QStringLiteral("Branch tests");
    const QString dropped = QStringLiteral("note");
    QStringList columns;
    // The labels the wizard gives the columns head them on the canvas.
    QStringList headings;
    {
        DocumentStudioTableBindingWizard wizard(session.texts, binding, std::nullopt, QString::fromLatin1(kQueryRef));
        wizard.setLayoutDirection(session.view->layoutDirection());
        // Shows the dialog without running a loop of its own, so the test keeps control and can
        // press the buttons itself.
        wizard.QDialog::show();
        ASSERT_TRUE(waitForCatalogue(binding));
        // The catalogue being there is not enough: the draft's columns are waited for separately,
        // since the steps below work on them.
        ASSERT_TRUE(waitUntil([&] { return !wizard.draft().columns.isEmpty(); }, 10s))
            << binding.catalogue().sources.size() << " sources; " << binding.lastError().value_or(QString()).toStdString()
            << "; query " << wizard.draft().queryRef.value_or(QString()).toStdString() << "; step " << wizard.draft().currentStep;
        ASSERT_EQ(wizard.draft().queryRef, QString::fromLatin1(kQueryRef));
        typeInto(&wizard, "table_label_input", label);
        ASSERT_NO_FATAL_FAILURE(advanceTo(wizard, 1));
        findNamed<QCheckBox>(&wizard, QStringLiteral("table_column_select_") + dropped)->click();
        // Read after the click on the checkbox, so the lists hold just the kept columns, in the
        // draft's order: branch, tests, passed.
        for (const TableWizardColumnItem& column : wizard.draft().columns) {
            if (!column.selected) continue;
            columns << column.fieldKey;
            // Expects the same fallback on the canvas: a blank label is headed by the field's key.
            headings << (column.label.trimmed().isEmpty() ? column.fieldKey : column.label.trimmed());
        }
        // If labels and keys were equal, the later check of the head row could not tell which of
        // them the canvas shows.
        ASSERT_NE(headings, columns) << "the catalogue labels its fields";
        ASSERT_FALSE(columns.contains(dropped));
        // Four fields in the schema less the dropped one leaves three.
        ASSERT_EQ(columns.size(), int(catalogueReply().at("queries").at(0).at("outputSchema").size()) - 1);
        ASSERT_NO_FATAL_FAILURE(advanceTo(wizard, 3));
        waitUntil([] { return false; }, 300ms);
        testing::saveScreenshot(&wizard, QStringLiteral("document_studio"),
                                QStringLiteral("real_canvas_table_wizard_review_") + locale);
        ASSERT_NO_FATAL_FAILURE(finish(wizard));
    }

    // The binding controller lists the table the canvas confirmed, and the page shows it.
    ASSERT_EQ(binding.canonicalBindings().size(), 1);
    // A copy, since the controller's list changes when the table is edited further down, while the
    // id and the first binding are still needed.
    const DocumentStudioReportBinding inserted = binding.canonicalBindings().front();
    const QString id = inserted.id();
    EXPECT_EQ(inserted.kind(), documents::ReportObjectKind::table);
    EXPECT_EQ(inserted.savedQueryRef(), QString::fromLatin1(kQueryRef));
    EXPECT_FALSE(binding.isRepairRequired());
    // The page draws on its own time, so the head is polled. Once it matches, the checks after it
    // can read the page directly.
    ASSERT_TRUE(waitUntil([&] { return session.tableRow(id, 0, "th") == jsonList(headings); }, 10s))
        << session.tableRow(id, 0, "th").toStdString();
    EXPECT_EQ(session.shown(id, QStringLiteral("object.querySelector('.nv-report-title').textContent")), label);
    EXPECT_EQ(session.tableRowCount(id), 2) << "the head and one row of samples";
    const Json insertedOnCanvas = session.canvasBinding(id);
    // The controller and the canvas each hold the binding; the whole JSON is compared, so a field
    // lost on either side shows up.
    EXPECT_EQ(insertedOnCanvas, inserted.toJson());
    session.picture(QStringLiteral("real_canvas_table_inserted_") + locale);

    // The snapshot with the controller's list passes the studio's validation.
    const std::optional<DocumentStudioCanonicalDocument> validated = session.validatedSnapshot();
    ASSERT_TRUE(validated.has_value());
    ASSERT_EQ(validated->bindings().size(), 1);
    EXPECT_EQ(validated->bindings().front().id(), id);

    // A preview runs the query on the back end and the table shows its rows.
    auto previewing = session.preview.previewFull({}, binding.canonicalBindings(), binding.catalogue(), preview_testing::kFrom,
                                                  preview_testing::kTo, {});
    runTask(std::move(previewing), 20s);
    ASSERT_TRUE(session.preview.state().isActive);
    // Exactly one request: one table on one query must not run it twice.
    EXPECT_EQ(
        session.backend.requestsTo(QStringLiteral("POST"), preview_testing::previewPath(QString::fromLatin1(kQueryRef))).size(),
        1u);
    // The values are looked up by the object's id. A missing entry gives null, which the next
    // assertion catches before any row is read.
    const Json sent = resolvedPreviewValues(session.preview.state().batch).value(id.toStdString(), Json());
    ASSERT_TRUE(sent.is_array()) << sent.dump();
    const Json served = previewRows();
    ASSERT_EQ(sent.size(), served.size());
    // Three rows and the head make four; the sample row has to be gone, or the count would not
    // match.
    ASSERT_TRUE(waitUntil([&] { return session.tableRowCount(id) == int(served.size()) + 1; }, 10s)) << session.tableRowCount(id);
    EXPECT_EQ(session.shown(id, QStringLiteral("String(object.classList.contains('nv-report-preview'))")),
              QStringLiteral("true"));
    for (std::size_t row = 0; row < served.size(); ++row) {
        QStringList expected;
        // Built from the values handed to the page, in the kept columns' order, so a swapped
        // column fails as well as a wrong value.
        for (const QString& column : columns) expected << cellText(sent.at(row), column.toStdString());
        // Row 0 of the table is its head, so previewed row 0 is table row 1.
        const QString cells = session.tableRow(id, int(row) + 1, "td");
        EXPECT_EQ(cells, jsonList(expected)) << "row " << row;
        // The branch names pass unchanged from the back end to the page.
        EXPECT_EQ(QString::fromStdString(Json::parse(cells.toStdString()).at(0).get<std::string>()),
                  QString::fromStdString(served.at(row).at("branch").get<std::string>()));
    }
    // Compared with the snapshot taken before the preview, so previewed rows that leaked into the
    // binding would be seen.
    EXPECT_EQ(session.canvasBinding(id), insertedOnCanvas) << "a preview leaves the document alone";
    session.picture(QStringLiteral("real_canvas_table_preview_") + locale);
    runTask(session.preview.stop(), 20s);
    // Back to the head and one sample row, which the edit below starts from.
    ASSERT_TRUE(waitUntil([&] { return session.tableRowCount(id) == 2; }, 10s)) << "the samples are back";

    // The wizard edits the table: another width for its first column and the
    // table's width; the canvas's binding reads the change back.
    {
        // Passing the existing binding, where the first wizard got nullopt, is what opens it for
        // editing.
        DocumentStudioTableBindingWizard wizard(session.texts, binding, binding.canonicalBindings().front());
        wizard.QDialog::show();
        ASSERT_TRUE(wizard.isEditing());
        ASSERT_NO_FATAL_FAILURE(advanceTo(wizard, 1));
        // Copied before the menu is used, because the old width is compared with the draft's new
        // one afterwards.
        const TableWizardColumnItem first = wizard.draft().columns.front();
        QAction* wider = nullptr;
        for (QAction* action : wizard.columnsStep()->rows().front()->appearanceMenu()->actions()) {
            const QString data = action->data().toString();
            // Actions carry data such as "width:120"; the column's present width is skipped so
            // that the trigger is a real change. With several candidates the last one is taken,
            // and it may be narrower in spite of the variable's name.
            if (data.startsWith(QLatin1String("width:")) && data != QStringLiteral("width:%1").arg(first.width)) wider = action;
        }
        ASSERT_NE(wider, nullptr);
        wider->trigger();
        const double columnWidth = wizard.draft().columns.front().width;
        ASSERT_NE(columnWidth, first.width);
        typeInto(&wizard, "table_width_input", QStringLiteral("640"));
        ASSERT_EQ(wizard.draft().tableWidth, 640.0);
        ASSERT_NO_FATAL_FAILURE(advanceTo(wizard, 3));
        ASSERT_NO_FATAL_FAILURE(finish(wizard));

        const Json edited = session.canvasBinding(id);
        ASSERT_TRUE(edited.is_object());
        const Json& spec = edited.at("bindingSpec");
        EXPECT_EQ(spec.at("columns").at(0).at("fieldKey"), first.fieldKey.toStdString());
        // Json compares numbers by value, so it does not matter whether a width comes back as 640
        // or 640.0.
        EXPECT_EQ(spec.at("columns").at(0).at("width"), Json(columnWidth)) << spec.dump();
        EXPECT_EQ(spec.at("presentation").at("tableWidth"), Json(640)) << spec.dump();
        // The dropped column must stay out: editing starts from the table's own columns, not from
        // all the query's fields.
        EXPECT_EQ(spec.at("columns").size(), std::size_t(columns.size()));
        // Still one binding, so the edit replaced the table's entry instead of adding a second.
        ASSERT_EQ(binding.canonicalBindings().size(), 1);
        EXPECT_EQ(binding.canonicalBindings().front().toJson(), edited);
    }
    const std::optional<DocumentStudioCanonicalDocument> revalidated = session.validatedSnapshot();
    ASSERT_TRUE(revalidated.has_value());
    EXPECT_EQ(revalidated->bindings().size(), 1);
    // Only widths were changed, so the head row must read as it did after the insert.
    EXPECT_EQ(session.tableRow(id, 0, "th"), jsonList(headings));
}

// Each language is a run with a session of its own; "ar" also brings the Arabic labels and the
// right-to-left layout.
INSTANTIATE_TEST_SUITE_P(Languages, TableWizardRealCanvasWebEngineTest, ::testing::Values("ar", "en"));

}  // namespace
}  // namespace nuvra::reporting

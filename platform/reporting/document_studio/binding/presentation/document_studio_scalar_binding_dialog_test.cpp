/*
 * Drives the scalar binding dialog through its named widgets and checks the messages that reach a
 * test canvas. The fixture prepares a catalogue reply and a controller context, and each test then
 * opens a dialog, fills it in and confirms or cancels. Results arrive asynchronously, so the tests
 * poll for payloads, for the dialog's result or for the end of a submission before they assert.
 * The cases cover inserting, editing, validation, refusals, an empty catalogue and a query that is
 * no longer listed.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/common/error_kinds.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QLineEdit>

namespace nuvra::reporting {
namespace {

using namespace dialog_testing;
using design::NuvraButton;
using design::NuvraDropdown;
using documents::BindingCardinality;
using documents::ReportObjectKind;

// Fixed to English so that the expected literals do not depend on the current language. The dialog
// opened through show() takes no texts, so that test compares with current() instead.
const PlatformDocumentStudioLocalizations kScalarEnglish(QStringLiteral("en"));

// Supplies the controller setup and the lookups shared by the tests. Widgets are found by object
// name, so renaming one in the dialog breaks the lookup here even if its behaviour is unchanged.
class ScalarBindingDialogTest : public BindingControllerTest {
protected:
    // The reply is registered before the context is set, so a catalogue request made from then on
    // finds an answer. A test that needs another catalogue replaces the reply before it opens the
    // dialog.
    void SetUp() override {
        catalogueRoute().reply(200, dialogCatalogue());
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    }
    // Constructs and shows the dialog first and waits for the catalogue afterwards, so the form
    // also has to cope with being built before its sources are known. The caller owns the dialog.
    std::unique_ptr<DocumentStudioScalarBindingDialog> open(
        std::optional<DocumentStudioReportBinding> existing = std::nullopt,
        DocumentStudioScalarBindingMode mode = DocumentStudioScalarBindingMode::scalar,
        const PlatformDocumentStudioLocalizations& texts = kScalarEnglish) {
        auto dialog = std::make_unique<DocumentStudioScalarBindingDialog>(texts, controller, std::move(existing), mode);
        // The static show() of the dialog class hides the inherited one, so the base version has
        // to be named.
        dialog->QDialog::show();
        EXPECT_TRUE(waitForCatalogue(controller));
        return dialog;
    }
    static NuvraDropdown<QString>* fieldDropdown(QWidget* dialog) {
        return findNamed<NuvraDropdown<QString>>(dialog, QStringLiteral("scalar_field_dropdown"));
    }
    static NuvraDropdown<ScalarFormatKind>* formatDropdown(QWidget* dialog) {
        return findNamed<NuvraDropdown<ScalarFormatKind>>(dialog, QStringLiteral("scalar_format_dropdown"));
    }
    static void confirm(QWidget* dialog) { findNamed<NuvraButton>(dialog, QStringLiteral("scalar_confirm"))->click(); }
    // Waits up to three seconds for at least count inserts. Payloads add up over a test, so a
    // second insert has to be awaited with a count of 2.
    bool waitForInsert(std::size_t count = 1) {
        return QTest::qWaitFor([&] { return canvas.payloadsOf(QStringLiteral("insertReportObject")).size() >= count; }, 3000);
    }
    // Gives an empty string both when the label is missing and when it is hidden. isHidden() looks
    // at the label's own flag, so the answer does not depend on its parents being on screen.
    static QString shownError(QWidget* dialog) {
        QLabel* error = findNamed<QLabel>(dialog, QStringLiteral("scalar_error"));
        return error && !error->isHidden() ? error->text() : QString();
    }
    // Builds a stored binding on the query "lab". The spec is taken by value and completed with
    // the same object id as the binding, so a test writes just the keys it cares about.
    static DocumentStudioReportBinding storedScalar(Json spec, Json display) {
        spec["objectId"] = "obj-9";
        spec["specVersion"] = "1.0";
        return DocumentStudioReportBinding(QStringLiteral("obj-9"), QStringLiteral("obj-9"), QStringLiteral("lab"),
                                           ReportObjectKind::scalar, BindingCardinality::one, {}, std::move(display),
                                           std::move(spec));
    }
};

// Follows a plain insert from the choices to the payload. The format's options, the typed fallback
// and the label each end up in a different place, and the label is expected in displayConfig but
// not in bindingSpec.
TEST_F(ScalarBindingDialogTest, InsertsAFieldWithItsFormatAndFallback) {
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Insert scalar field"));
    auto* queries = findNamed<NuvraDropdown<QString>>(dialog.get(), QStringLiteral("scalar_query_dropdown"));
    ASSERT_TRUE(queries);
    EXPECT_EQ(queries->viewParams().optionLabels, (QStringList{QStringLiteral("مجاميع المختبر (lab)"),
                                                               QStringLiteral("share (share)"), QStringLiteral("kpis (kpis)")}));
    // The first source is selected without any action, which is why the payload below refers to
    // "lab".
    EXPECT_EQ(queries->viewParams().selectedIndex, 0);
    ASSERT_TRUE(chooseValue(fieldDropdown(dialog.get()), QStringLiteral("tests")));
    // The empty label takes the field's label; a typed one would stay.
    EXPECT_EQ(findNamed<QLineEdit>(dialog.get(), QStringLiteral("scalar_label_input"))->text(), QStringLiteral("Tests"));
    // The offered formats depend on the type of the chosen field: this integer field gets number
    // formats, while the date field in the next test gets date formats.
    EXPECT_EQ(formatDropdown(dialog.get())->viewParams().optionLabels,
              (QStringList{"No formatting (default)", "Integer", "Decimal", "Currency", "Percent"}));
    ASSERT_TRUE(chooseValue(formatDropdown(dialog.get()), ScalarFormatKind::currency));
    ASSERT_TRUE(chooseValue(findNamed<NuvraDropdown<QString>>(dialog.get(), QStringLiteral("scalar_currency_dropdown")),
                            QStringLiteral("USD")));
    // The spaces check trimming and the field type checks conversion: " 12 " has to arrive as the
    // number 12, not as text.
    findNamed<QLineEdit>(dialog.get(), QStringLiteral("scalar_fallback_input"))->setText(QStringLiteral(" 12 "));
    confirm(dialog.get());
    ASSERT_TRUE(waitForInsert());
    const Json payload = canvas.payloadsOf(QStringLiteral("insertReportObject")).front();
    EXPECT_EQ(payload.at("kind"), "SCALAR");
    EXPECT_EQ(payload.at("savedQueryRef"), "lab");
    const Json& spec = payload.at("bindingSpec");
    EXPECT_EQ(spec.at("fieldKey"), "tests");
    EXPECT_EQ(spec.at("sourceAlias"), "primary");
    EXPECT_EQ(spec.at("cardinalityPolicy"), "SINGLE_EXACT");
    // No decimal count was chosen, so the 2 is the dialog's starting value. Comparing the whole
    // dumped text also catches unexpected extra keys.
    EXPECT_EQ(spec.at("formatter").dump(), R"({"kind":"currency","options":{"currencyCode":"USD","decimalPlaces":2}})");
    EXPECT_EQ(spec.at("fallback"), Json(12));
    EXPECT_FALSE(spec.contains("label"));
    EXPECT_EQ(payload.at("displayConfig").dump(), R"({"label":"Tests"})");
    // The payload is recorded before the dialog has closed. Waiting for the result also lets
    // submit() finish before the dialog is destroyed at the end of the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
}

// Covers what sets a KPI apart, its titles and the CARD presentation, and what happens to a chosen
// format when the field's type changes under it.
TEST_F(ScalarBindingDialogTest, KpiCardAndFormatDroppedWhenTheFieldChanges) {
    auto dialog = open(std::nullopt, DocumentStudioScalarBindingMode::kpi);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Insert KPI card"));
    EXPECT_EQ(findNamed<NuvraButton>(dialog.get(), QStringLiteral("scalar_confirm"))->params().label,
              QStringLiteral("Insert KPI"));
    ASSERT_TRUE(chooseValue(fieldDropdown(dialog.get()), QStringLiteral("total")));
    ASSERT_TRUE(chooseValue(formatDropdown(dialog.get()), ScalarFormatKind::currency));
    // Currency is valid for "total" but is not among the formats of the date field "day", so the
    // choice must fall back to none instead of staying selected unseen.
    ASSERT_TRUE(chooseValue(fieldDropdown(dialog.get()), QStringLiteral("day")));
    EXPECT_EQ(dialog->formatKind(), ScalarFormatKind::none);
    EXPECT_EQ(formatDropdown(dialog.get())->viewParams().optionLabels,
              (QStringList{"No formatting (default)", "Date (YYYY-MM-DD)", "Date and time"}));
    EXPECT_FALSE(findNamed<QWidget>(dialog.get(), QStringLiteral("scalar_set_current_time"))->isHidden());
    // The time button writes the current time with its offset.
    findNamed<NuvraButton>(dialog.get(), QStringLiteral("scalar_set_current_time"))->click();
    const QString now = findNamed<QLineEdit>(dialog.get(), QStringLiteral("scalar_fallback_input"))->text();
    // The button's text is put through the same typed check that a date fallback must pass, so a
    // value without an accepted offset would fail here.
    EXPECT_TRUE(buildTypedFallback(QStringLiteral("date"), std::nullopt, now).value) << now.toStdString();
    // A label of spaces counts as blank, and "day" is sent in its place.
    findNamed<QLineEdit>(dialog.get(), QStringLiteral("scalar_label_input"))->setText(QStringLiteral("  "));
    confirm(dialog.get());
    ASSERT_TRUE(waitForInsert());
    const Json payload = canvas.payloadsOf(QStringLiteral("insertReportObject")).front();
    EXPECT_EQ(payload.at("bindingSpec").at("label"), "day");
    // A date fallback travels as the text in the input, unlike the integer above, which became a
    // JSON number.
    EXPECT_EQ(payload.at("bindingSpec").at("fallback"), Json(now.toStdString()));
    // With the format at none the key is left out altogether.
    EXPECT_FALSE(payload.at("bindingSpec").contains("formatter"));
    EXPECT_EQ(payload.at("displayConfig").dump(), R"({"label":"day","presentation":"CARD"})");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
}

// Each row spoils one dialog and names the message it must show. The blank alias row leaves the
// field unchosen as well, yet expects the alias message, which fixes the order of the checks:
// alias before field.
TEST_F(ScalarBindingDialogTest, ValidationStopsBeforeAnythingIsSent) {
    const struct {
        const char* name;
        std::function<void(QWidget*)> fill;
        const char* error;
    } rows[] = {
        {"no field", [](QWidget*) {}, "Select the field to bind."},
        {"blank alias",
         [](QWidget* d) { findNamed<QLineEdit>(d, QStringLiteral("scalar_source_alias"))->setText(QStringLiteral("  ")); },
         "Specify a dataset alias."},
        {"fraction for an integer",
         [](QWidget* d) {
             // "tests" is an integer field, so 3.5 is refused although it is a valid number. The
             // next row uses "total", where the complaint is about not being a number at all.
             chooseValue(fieldDropdown(d), QStringLiteral("tests"));
             findNamed<QLineEdit>(d, QStringLiteral("scalar_fallback_input"))->setText(QStringLiteral("3.5"));
         },
         "Fallback value must be an integer."},
        {"word for a number",
         [](QWidget* d) {
             chooseValue(fieldDropdown(d), QStringLiteral("total"));
             findNamed<QLineEdit>(d, QStringLiteral("scalar_fallback_input"))->setText(QStringLiteral("many"));
         },
         "Fallback value must be a valid number."},
        {"date without zone",
         [](QWidget* d) {
             // The offset +0300 has no colon, and the expected error shows that this form is not
             // accepted as an explicit timezone.
             chooseValue(fieldDropdown(d), QStringLiteral("day"));
             findNamed<QLineEdit>(d, QStringLiteral("scalar_fallback_input"))
                 ->setText(QStringLiteral("2026-09-20T12:00:00+0300"));
         },
         "Fallback date must be ISO-8601 with an explicit timezone."},
    };
    for (const auto& row : rows) {
        // A fresh dialog for each row keeps one row's input and error from reaching the next.
        auto dialog = open();
        row.fill(dialog.get());
        confirm(dialog.get());
        // Read straight after the click with no wait, so validation has to report its error before
        // submit() first suspends.
        EXPECT_EQ(shownError(dialog.get()), QString::fromLatin1(row.error)) << row.name;
        EXPECT_FALSE(dialog->isSubmitting());
        EXPECT_TRUE(dialog->isVisible());
        if (std::string(row.name) == "fraction for an integer") {
            nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"),
                                           QStringLiteral("scalar_dialog_error_en"));
        }
    }
    // Gives a message that was sent late the time to arrive; without it the check for no inserts
    // could pass too early. The canvas is shared by the rows, so one check covers them all.
    settle();
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("insertReportObject")).empty());
}

// An untouched switch and one set to off look alike but mean different things: no fallback, or a
// fallback of false. Switching on and then off must therefore send false, and the clear button
// appears once there is a value to remove.
TEST_F(ScalarBindingDialogTest, BooleanFallbackOnlyOnceTouched) {
    auto dialog = open();
    ASSERT_TRUE(chooseValue(fieldDropdown(dialog.get()), QStringLiteral("ok")));
    auto* toggle = findNamed<design::NuvraSwitch>(dialog.get(), QStringLiteral("scalar_boolean_fallback"));
    auto* clear = findNamed<NuvraButton>(dialog.get(), QStringLiteral("scalar_clear_fallback"));
    // isVisible() also counts hidden parents, so this holds whether the input itself or the row
    // around it is hidden.
    EXPECT_FALSE(findNamed<QWidget>(dialog.get(), QStringLiteral("scalar_fallback_input"))->isVisible());
    EXPECT_TRUE(clear->isHidden());
    // The signal is emitted directly, so the requested value is exact and does not depend on the
    // switch's current position.
    emit toggle->toggleRequested(true);
    emit toggle->toggleRequested(false);
    EXPECT_FALSE(clear->isHidden());
    confirm(dialog.get());
    ASSERT_TRUE(waitForInsert());
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("insertReportObject")).front().at("bindingSpec").at("fallback"), Json(false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
}

// The stored spec carries two formats that disagree: formatterConfig says decimal with 5 places,
// formatter says percent. For this group member formatterConfig must win on opening, and saving
// must write back to it and drop the other key.
TEST_F(ScalarBindingDialogTest, EditsAGroupMemberWhereItsFormatIsRead) {
    const DocumentStudioReportBinding stored = storedScalar(
        Json::parse(
            R"({"sourceAlias":"main","fieldKey":"total","metricKey":"m","label":"Sum","formatterConfig":{"kind":"decimal","options":{"decimalPlaces":5}},"formatter":"percent","fallback":1})"),
        Json::parse(R"({"label":"Sum","presentation":"FIELD_GROUP","groupId":"g"})"));
    // The controller and the canvas are given the same binding, so both agree on the object before
    // the edit starts.
    controller.setCanonicalBindings({stored});
    canvas.reportObjects().setBindings(Json::array({stored.toJson()}));
    auto dialog = open(stored);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit scalar binding"));
    EXPECT_EQ(findNamed<NuvraButton>(dialog.get(), QStringLiteral("scalar_confirm"))->params().label,
              QStringLiteral("Save changes"));
    // Opened before the catalogue arrived: the stored format survived the first builds.
    EXPECT_EQ(dialog->formatKind(), ScalarFormatKind::decimal);
    // A stored count outside the list shows as its extra first entry.
    auto* places = findNamed<NuvraDropdown<int>>(dialog.get(), QStringLiteral("scalar_decimal_dropdown"));
    EXPECT_EQ(places->viewParams().optionLabels, (QStringList{"5", "1", "2", "3"}));
    // While editing, the query is fixed and its dropdown is disabled.
    EXPECT_FALSE(findNamed<NuvraDropdown<QString>>(dialog.get(), QStringLiteral("scalar_query_dropdown"))->viewParams().enabled);
    nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"), QStringLiteral("scalar_dialog_edit_en"));
    // The stored fallback is 1. Emptying the input must remove the key from the saved spec, not
    // store an empty text or keep the old number.
    findNamed<QLineEdit>(dialog.get(), QStringLiteral("scalar_fallback_input"))->clear();

    confirm(dialog.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).empty(); }, 3000));
    const Json update = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).front();
    const Json& spec = update.at("bindingSpec");
    EXPECT_EQ(spec.at("formatterConfig").dump(), R"({"kind":"decimal","options":{"decimalPlaces":5}})");
    EXPECT_FALSE(spec.contains("formatter"));
    EXPECT_FALSE(spec.contains("metricKey"));
    EXPECT_FALSE(spec.contains("fallback"));
    EXPECT_EQ(spec.at("sourceAlias"), "main");
    EXPECT_EQ(spec.at("type"), "scalar");
    // The mapping is built from the field: the stored binding had no mappings, and the update
    // names "total" as the source of the value.
    EXPECT_EQ(update.at("fieldMappings").dump(), R"([{"sourceField":"total","targetRole":"value"}])");
    // The group presentation has to survive the edit, otherwise the object would stop being
    // displayed as part of its group.
    EXPECT_EQ(update.at("displayConfig").at("presentation"), "FIELD_GROUP");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
}

// The card is opened without passing the KPI mode, so its kind must come from the stored
// presentation. Two failures follow, one from the canvas and one from the mutation guard, and
// after both the dialog must be ready for another attempt.
TEST_F(ScalarBindingDialogTest, AStoredCardIsEditedAsAKpiAndFailuresShowTheSafeText) {
    const DocumentStudioReportBinding stored =
        storedScalar(Json::parse(R"({"field":"tests","formatter":"money"})"), Json::parse(R"({"presentation":"CARD"})"));
    controller.setCanonicalBindings({stored});
    auto dialog = open(stored);
    EXPECT_TRUE(dialog->isKpi());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit KPI card"));
    EXPECT_EQ(dialog->formatKind(), ScalarFormatKind::none);  // the refused word opens as none
    // Works out the expected text through the same error-to-key mapping, so the test follows
    // changes in wording. It takes the full error text, "Bad state: " included.
    const auto failureText = [](const char* error) {
        return kScalarEnglish.text(
            documentStudioSafeErrorKeyForText(QString::fromLatin1(error), QStringLiteral("kpi_insert_failed")));
    };
    canvas.refuse(QStringLiteral("updateReportObjectBinding"), "CANVAS_BUSY");
    confirm(dialog.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownError(dialog.get()).isEmpty(); }, 3000));
    EXPECT_EQ(shownError(dialog.get()), failureText("Bad state: CANVAS_BUSY"));
    EXPECT_FALSE(dialog->isSubmitting());
    EXPECT_TRUE(dialog->isVisible());
    // The refused message was still recorded, so the canvas now holds one update. The last check
    // of this test builds on that count.
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).front().at("displayConfig").at("presentation"),
              "CARD");

    // A refusal of the workspace (read-only, preview) gets its own safe text.
    controller.setMutationGuard([]() -> QCoro::Task<> {
        throw StateError(QStringLiteral("DOCUMENT_READ_ONLY"));
        // The co_return makes this lambda a coroutine, so the error is raised when the task is
        // awaited and not by the call that creates it.
        co_return;
    });
    confirm(dialog.get());
    // An error was already shown by the first attempt, so its presence cannot mark the end of the
    // second; the submitting flag is watched instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isSubmitting(); }, 3000));
    EXPECT_EQ(shownError(dialog.get()), failureText("Bad state: DOCUMENT_READ_ONLY"));
    // Still one update in total: the guard stopped the second attempt before it reached the
    // canvas.
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size(), 1u);
}

// Uses the static show() and keeps its task until the end, because the answer is known only when
// the dialog closes. In between, the dialog goes from an empty catalogue to a filled one.
TEST_F(ScalarBindingDialogTest, ShowAnswersFalseOnCancelAndTheQueryListFollowsTheCatalogue) {
    catalogueRoute().reply(200, Json{{"queries", Json::array()}});
    auto opening = DocumentStudioScalarBindingDialog::show(nullptr, controller);
    // show() returns a task and not the dialog, so the open window has to be looked up.
    auto* dialog = shownDialog<DocumentStudioScalarBindingDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForCatalogue(controller));
    EXPECT_FALSE(findNamed<QWidget>(dialog, QStringLiteral("scalar_no_queries"))->isHidden());
    confirm(dialog);
    EXPECT_EQ(shownError(dialog), PlatformDocumentStudioLocalizations::current().text(QStringLiteral("query_required")));
    // Retry loads afresh; the first source is then chosen without any action.
    catalogueRoute().reply(200, dialogCatalogue());
    findNamed<NuvraButton>(dialog, QStringLiteral("scalar_retry"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.catalogue().sources.size() == 3; }, 3000));
    // The controller has its sources at this point; settling gives the dialog time to redraw from
    // them.
    settle();
    EXPECT_TRUE(findNamed<QWidget>(dialog, QStringLiteral("scalar_no_queries"))->isHidden());
    EXPECT_EQ(findNamed<NuvraDropdown<QString>>(dialog, QStringLiteral("scalar_query_dropdown"))->viewParams().selectedIndex, 0);
    findNamed<NuvraButton>(dialog, QStringLiteral("scalar_cancel"))->click();
    EXPECT_FALSE(runTask(std::move(opening)));
}

// The stored query "gone" is not in the catalogue, so the dialog has no field list to check
// against. Saving must still succeed and keep the stored field, format and query reference.
TEST_F(ScalarBindingDialogTest, AQueryGoneFromTheCatalogueKeepsWhatWasStored) {
    DocumentStudioReportBinding stored(QStringLiteral("obj-7"), QStringLiteral("obj-7"), QStringLiteral("gone"),
                                       ReportObjectKind::scalar, BindingCardinality::one, {}, Json::object(),
                                       Json::parse(R"({"objectId":"obj-7","specVersion":"1.0","fieldKey":"old",
                                           "formatter":{"kind":"currency","options":{"currencyCode":"GBP"}}})"));
    controller.setCanonicalBindings({stored});
    auto dialog = open(stored);
    auto* queries = findNamed<NuvraDropdown<QString>>(dialog.get(), QStringLiteral("scalar_query_dropdown"));
    EXPECT_EQ(queries->viewParams().selectedIndex, 0);
    EXPECT_FALSE(queries->viewParams().enabled);
    EXPECT_FALSE(findNamed<QLabel>(dialog.get(), QStringLiteral("scalar_no_fields"))->isHidden());
    // Without a known field there is no type to judge the format by, and the stored currency must
    // not be reset to none.
    EXPECT_EQ(dialog->formatKind(), ScalarFormatKind::currency);
    confirm(dialog.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
    const Json spec = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).front().at("bindingSpec");
    EXPECT_EQ(spec.at("fieldKey"), "old");
    // GBP comes from the stored options. They held no decimal count, so the dialog's starting
    // value of 2 is added on saving.
    EXPECT_EQ(spec.at("formatter").dump(), R"({"kind":"currency","options":{"currencyCode":"GBP","decimalPlaces":2}})");
    EXPECT_EQ(controller.canonicalBindings().first().savedQueryRef(), QStringLiteral("gone"));
}

// Saves pictures of the insert form in both languages, then of an Arabic KPI edit with an error
// showing. Some checks run along the way, so this can also fail on behaviour.
TEST_F(ScalarBindingDialogTest, Screenshots) {
    for (const char* language : {"ar", "en"}) {
        const PlatformDocumentStudioLocalizations texts{QString::fromLatin1(language)};
        auto dialog = open(std::nullopt, DocumentStudioScalarBindingMode::scalar, texts);
        // Direction follows the texts given to the dialog: Arabic must be laid out right to left.
        EXPECT_EQ(dialog->layoutDirection(), std::string(language) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
        chooseValue(fieldDropdown(dialog.get()), QStringLiteral("total"));
        // Decimal is chosen so that the pictures show a form with a format selected.
        chooseValue(formatDropdown(dialog.get()), ScalarFormatKind::decimal);
        nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"),
                                       QStringLiteral("scalar_dialog_insert_") + QLatin1String(language));
    }
    const DocumentStudioReportBinding card =
        storedScalar(Json::parse(R"({"field":"tests","label":"Tests"})"), Json::parse(R"({"presentation":"CARD"})"));
    auto kpi = open(card, DocumentStudioScalarBindingMode::scalar, PlatformDocumentStudioLocalizations(QStringLiteral("ar")));
    // "x" is no integer, so confirming stops at validation and leaves the error visible for the
    // pictures.
    findNamed<QLineEdit>(kpi.get(), QStringLiteral("scalar_fallback_input"))->setText(QStringLiteral("x"));
    confirm(kpi.get());
    EXPECT_FALSE(shownError(kpi.get()).isEmpty());
    nuvra::testing::saveScreenshot(kpi.get(), QStringLiteral("document_studio"), QStringLiteral("scalar_dialog_error_ar"));
    nuvra::testing::saveScreenshot(kpi.get(), QStringLiteral("document_studio"), QStringLiteral("kpi_dialog_edit_ar"));
}

}  // namespace
}  // namespace nuvra::reporting

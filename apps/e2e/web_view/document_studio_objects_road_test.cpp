// The laboratory administrator's objects on the studio's real canvas, in the
// running program against the stand-in: the demo template opened from the
// library; a single field, a KPI card, a field group and a table inserted
// through their dialogs, a line chart, a pie chart and bars lying down through the chart dialog
// with its options; saved, reopened from the library with every object still
// bound and drawn (the charts in their chosen colours), and the report
// generated with the charts drawn as such.

#include "apps/e2e/web_view/document_studio_web_road.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_type_gallery.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_field_group_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "testing/demo_account_ids.h"
#include "testing/image_colours.h"
#include "testing/pdf_page_image.h"
#include "testing/screenshots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <map>

namespace nuvra::e2e {
namespace {

using reporting::PlatformDocumentStudioPage;
using reporting::dialog_testing::chooseValue;
using reporting::dialog_testing::findNamed;

namespace demo_queries = nuvra::testing::demo_ids::queries;

// The fields of the demo's samples-by-material query.
const QString kMaterial = QStringLiteral("sample.material");
const QString kCount = QStringLiteral("sample.count");

// One of the other object kinds: the Data tab's action, the dialog's filling and its confirming button.
struct ObjectAsked {
    const char* kind;
    QString action;
    QString query;
    const char* presentation;  // as the stored object keeps it (a single field by default)
    std::function<void(QWidget*)> fill;
};

// The single field and the KPI card share their dialog.
void fillScalar(QWidget* d, const QString& label) {
    EXPECT_TRUE(waitUntil(
        [&] {
            return chooseValue(findNamed<design::NuvraDropdown<QString>>(d, QStringLiteral("scalar_query_dropdown")),
                               demo_queries::requestCount);
        },
        20s));
    EXPECT_TRUE(waitUntil(
        [&] {
            return chooseValue(findNamed<design::NuvraDropdown<QString>>(d, QStringLiteral("scalar_field_dropdown")),
                               QStringLiteral("test_request.count"));
        },
        10s));
    auto* name = findNamed<QLineEdit>(d, QStringLiteral("scalar_label_input"));
    name->clear();
    QTest::keyClicks(name, label);
}

void fillFieldGroup(QWidget* d) {
    EXPECT_TRUE(waitUntil(
        [&] {
            return chooseValue(findNamed<design::NuvraDropdown<QString>>(d, QStringLiteral("field-group-query")),
                               demo_queries::openRequests);
        },
        20s));
    for (const char* field : {"test_request.request_number", "test_request.status"}) {
        QCheckBox* box = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] { return (box = d->findChild<QCheckBox*>(QStringLiteral("field-group-field-") + QLatin1String(field))); }, 10s));
        if (box && !box->isChecked()) box->click();
    }
    QTest::keyClicks(findNamed<QLineEdit>(d, QStringLiteral("field-group-group-label")), QStringLiteral("Latest request again"));
}

// The wizard over the requests by status, through its steps with what they offer.
void fillTable(QWidget* d) {
    auto* combo = findNamed<QWidget>(d, QStringLiteral("table_query_dropdown"))->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    const QString code = QStringLiteral("(requests_by_status)");
    ASSERT_TRUE(waitUntil([&] { return combo->findText(code, Qt::MatchEndsWith) >= 0; }, 20s));
    const int chosen = combo->findText(code, Qt::MatchEndsWith);
    combo->setCurrentIndex(chosen);
    emit combo->activated(chosen);
    QTest::keyClicks(findNamed<QLineEdit>(d, QStringLiteral("table_label_input")), QStringLiteral("Requests again"));
    auto* wizard = static_cast<reporting::DocumentStudioTableBindingWizard*>(d);
    auto* next = findNamed<QAbstractButton>(d, QStringLiteral("table_wizard_next_button"));
    for (int step = 1; step <= 3; ++step) {
        next->click();
        ASSERT_TRUE(waitUntil([&] { return wizard->draft().currentStep == step; }, 10s)) << "step " << step;
    }
}

// What the chart dialog is given for one chart.
struct ChartAsked {
    QString type;
    QString label;
    QString palette;  // its first colour is looked for on the canvas and in the PDF
    QColor first;
};

class DocumentStudioObjectsRoad : public DocumentStudioWebRoad {
protected:
    // What the canvas shows of a report object, read with a script: `expression` over `object`.
    static QString shown(PlatformDocumentStudioPage* page, const QString& objectId, const QString& expression) {
        return nuvra::testing::evaluate(
            webPage(page), QStringLiteral("(function () { const object = document.querySelector('[data-object-id=\"%1\"]');"
                                          " return object ? String(%2) : '<none>'; })()")
                               .arg(objectId, expression));
    }

    // The chart dialog from the ribbon, filled as asked over the samples query; the new object's id.
    QString insertChart(PlatformDocumentStudioPage* page, const ChartAsked& asked) {
        reporting::DocumentDataBindingController& binding = *page->runtime()->binding;
        const qsizetype before = binding.canonicalBindings().size();
        if (!clickRibbonAction(page, QStringLiteral("data"), QStringLiteral("act_insert_chart"))) return {};
        reporting::DocumentStudioChartBindingDialog* dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (dialog = shownDialog<reporting::DocumentStudioChartBindingDialog>()); }, 10s))
            << "the chart dialog opens";
        if (!dialog) return {};
        QWidget* d = dialog;
        auto* query = findNamed<design::NuvraDropdown<QString>>(d, QStringLiteral("chart-query"));
        EXPECT_TRUE(waitUntil([&] { return chooseValue(query, demo_queries::samplesByMaterial); }, 20s))
            << "the dialog offers the samples query";
        findNamed<reporting::ChartTypeTile>(d, QStringLiteral("chart-type-") + asked.type)->click();
        EXPECT_TRUE(waitUntil(
            [&] {
                return chooseValue(findNamed<design::NuvraDropdown<QString>>(d, QStringLiteral("chart_dimension_field")),
                                   kMaterial);
            },
            10s));
        auto* measure = findNamed<QCheckBox>(d, QStringLiteral("chart_measure_") + kCount);
        if (measure && !measure->isChecked()) measure->click();
        auto* label = findNamed<QLineEdit>(d, QStringLiteral("chart-display-label"));
        label->clear();
        QTest::keyClicks(label, asked.label);
        // The options: its own colours, the legend and the value labels shown.
        auto* palette = findNamed<QLineEdit>(d, QStringLiteral("chart_palette"));
        palette->clear();
        QTest::keyClicks(palette, asked.palette);
        for (const char* name : {"chart_show_legend", "chart_show_labels"}) {
            auto* toggle = d->findChild<design::NuvraSwitch*>(QString::fromLatin1(name));
            if (toggle && !toggle->isChecked()) emit toggle->toggleRequested(true);
        }
        if (asked.type == u"LINE")
            QTest::keyClicks(findNamed<QLineEdit>(d, QStringLiteral("chart_x_axis_title")), QStringLiteral("Material"));
        QTest::qWait(600);
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("document_studio"),
                                       QStringLiteral("web_view_road_chart_dialog_") + asked.type.toLower());
        findNamed<design::NuvraButton>(d, QStringLiteral("chart-submit"))->click();
        // Done once the dialog has closed too: the next chart must not find this one still open.
        EXPECT_TRUE(waitUntil(
            [&] {
                return binding.canonicalBindings().size() == before + 1 &&
                       shownDialog<reporting::DocumentStudioChartBindingDialog>() == nullptr;
            },
            20s))
            << "the chart is inserted; " << binding.lastError().value_or(QString()).toStdString();
        for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
            if (object.displayConfig().value("label", "") == asked.label.toStdString()) return object.id();
        return {};
    }

    // The Data tab's action for `asked` through its dialog; the ids of the objects it inserted.
    template <typename Dialog>
    QStringList insertThrough(PlatformDocumentStudioPage* page, const ObjectAsked& asked, const char* confirm) {
        reporting::DocumentDataBindingController& binding = *page->runtime()->binding;
        QStringList before;
        for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings()) before << object.id();
        if (!clickRibbonAction(page, QStringLiteral("data"), asked.action)) return {};
        Dialog* dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (dialog = shownDialog<Dialog>()); }, 10s)) << asked.kind << ": the dialog opens";
        if (!dialog) return {};
        asked.fill(dialog);
        QTest::qWait(400);
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("document_studio"),
                                       QStringLiteral("web_view_road_dialog_") + QLatin1String(asked.kind));
        findNamed<QAbstractButton>(dialog, QString::fromLatin1(confirm))->click();
        QStringList added;
        EXPECT_TRUE(waitUntil(
            [&] {
                added.clear();
                for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
                    if (!before.contains(object.id())) added << object.id();
                return !added.isEmpty() && shownDialog<Dialog>() == nullptr;
            },
            20s))
            << asked.kind << " is inserted; " << binding.lastError().value_or(QString()).toStdString();
        return added;
    }

    // The object scrolled into view and the studio's picture taken; how much of `colour` it shows.
    int pictureOf(PlatformDocumentStudioPage* page, const QString& objectId, const QColor& colour, const char* name) {
        shown(page, objectId, QStringLiteral("object.scrollIntoView({block: 'center'})"));
        QTest::qWait(800);
        const QImage image =
            nuvra::testing::saveScreenshot(page->window(), QStringLiteral("document_studio"), QString::fromLatin1(name));
        return nuvra::testing::pixelsOfColour(image, colour, 10);
    }
};

TEST_F(DocumentStudioObjectsRoad, EveryObjectKindIsInsertedSavedReopenedAndGenerated) {
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyAs("lab.admin@demo.nuvra.local", "en", uuid);
    ASSERT_NE(page, nullptr);
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    settledScreenshot("web_view_road_studio_en");

    // A single field, a KPI card, a field group and a table, each through its dialog.
    const ObjectAsked others[] = {
        {"single_field", QStringLiteral("act_insert_scalar"), demo_queries::requestCount, "INLINE",
         [](QWidget* d) { fillScalar(d, QStringLiteral("Requests this month")); }},
        {"kpi_card", QStringLiteral("act_insert_kpi_card"), demo_queries::requestCount, "CARD",
         [](QWidget* d) { fillScalar(d, QStringLiteral("Requests as a card")); }},
        {"field_group", QStringLiteral("act_insert_field_group"), demo_queries::openRequests, "FIELD_GROUP", fillFieldGroup},
        {"table", QStringLiteral("act_insert_dynamic_table"), demo_queries::requestsByStatus, "TABLE", fillTable},
    };
    const char* confirms[] = {"scalar_confirm", "scalar_confirm", "field-group-confirm", "table_wizard_next_button"};
    QMap<QString, const ObjectAsked*> queryOf;  // what each inserted object was asked as
    for (int i = 0; i < 4; ++i) {
        QStringList added;
        if (i < 2)
            added = insertThrough<reporting::DocumentStudioScalarBindingDialog>(page, others[i], confirms[i]);
        else if (i == 2)
            added = insertThrough<reporting::DocumentStudioFieldGroupDialog>(page, others[i], confirms[i]);
        else
            added = insertThrough<reporting::DocumentStudioTableBindingWizard>(page, others[i], confirms[i]);
        ASSERT_FALSE(added.isEmpty()) << others[i].kind;
        EXPECT_EQ(added.size(), i == 2 ? 2 : 1) << others[i].kind << ": a member per field of a group";
        for (const QString& id : added) queryOf.insert(id, &others[i]);
    }
    for (const QString& id : queryOf.keys())
        ASSERT_TRUE(waitUntil([&] { return shown(page, id, "object.textContent.trim().length > 0") == u"true"; }, 20s))
            << "the canvas draws " << id.toStdString();

    const ChartAsked charts[] = {
        {QStringLiteral("LINE"), QStringLiteral("Samples over materials"), QStringLiteral("#8e24aa, #00897b"),
         QColor(0x8e, 0x24, 0xaa)},
        {QStringLiteral("PIE"), QStringLiteral("Samples as shares"), QStringLiteral("#00897b, #f4511e, #3949ab"),
         QColor(0x00, 0x89, 0x7b)},
        {QStringLiteral("BAR_HORIZONTAL"), QStringLiteral("Samples lying down"), QStringLiteral("#c0ca33, #5e35b1"),
         QColor(0xc0, 0xca, 0x33)},
    };
    QStringList ids;
    for (const ChartAsked& chart : charts) {
        const QString id = insertChart(page, chart);
        ASSERT_FALSE(id.isEmpty()) << chart.type.toStdString();
        ids << id;
    }
    for (int i = 0; i < int(std::size(charts)); ++i)
        ASSERT_TRUE(waitUntil([&] { return shown(page, ids[i], "object.querySelector('img') !== null") == u"true"; }, 20s))
            << "the canvas draws " << ids[i].toStdString();

    // Saved from the header.
    ASSERT_TRUE(waitUntil([&] { return page->holdsUnsavedWork(); }, 10s)) << "the inserts are unsaved work";
    const qint64 savingFrom = workspace.state().revision;
    page->workspaceView()->header()->save()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().revision > savingFrom; }, 30s)) << "the save is acknowledged";
    ASSERT_TRUE(waitUntil([&] { return !page->holdsUnsavedWork(); }, 10s));

    // Reopened from the library: the charts bound to their query and drawn in their colours.
    PlatformDocumentStudioPage* reopened = reopenMonthly(uuid);
    if (HasFatalFailure()) return;
    ASSERT_NE(reopened, nullptr);
    const reporting::DocumentDataBindingController& reread = *reopened->runtime()->binding;
    for (const QString& id : queryOf.keys()) {
        std::optional<documents::DocumentStudioReportBinding> kept;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const documents::DocumentStudioReportBinding& object : reread.canonicalBindings())
                    if (object.id() == id) kept = object;
                return kept.has_value();
            },
            20s))
            << "the reopened document holds " << id.toStdString();
        EXPECT_EQ(kept->savedQueryRef(), queryOf.value(id)->query) << id.toStdString();
        EXPECT_EQ(kept->displayConfig().value("presentation", "INLINE"), queryOf.value(id)->presentation) << id.toStdString();
        EXPECT_TRUE(waitUntil([&] { return shown(reopened, id, "object.textContent.trim().length > 0") == u"true"; }, 20s))
            << "the reopened canvas draws " << id.toStdString();
    }
    shown(reopened, queryOf.keys().first(), QStringLiteral("object.scrollIntoView({block: 'center'})"));
    QTest::qWait(800);
    nuvra::testing::saveScreenshot(reopened->window(), QStringLiteral("document_studio"),
                                   QStringLiteral("web_view_road_reopened_objects"));
    for (int i = 0; i < int(std::size(charts)); ++i) {
        SCOPED_TRACE(charts[i].type.toStdString());
        std::optional<documents::DocumentStudioReportBinding> kept;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const documents::DocumentStudioReportBinding& object : reread.canonicalBindings())
                    if (object.id() == ids[i]) kept = object;
                return kept.has_value();
            },
            20s))
            << "the reopened document holds " << ids[i].toStdString();
        EXPECT_EQ(kept->savedQueryRef(), demo_queries::samplesByMaterial);
        EXPECT_EQ(kept->bindingSpec().value_or(Json::object()).value("chartType", ""), charts[i].type.toStdString());
        ASSERT_TRUE(waitUntil([&] { return shown(reopened, ids[i], "object.querySelector('img') !== null") == u"true"; }, 20s));
        // Its options in the canvas's drawing: the legend and the value labels besides the colours.
        const QString drawing = shown(reopened, ids[i], "decodeURIComponent(object.querySelector('img').src)");
        EXPECT_TRUE(drawing.contains(QStringLiteral("nv-chart-legend"))) << drawing.left(300).toStdString();
        if (charts[i].type != u"PIE") {
            EXPECT_TRUE(drawing.contains(QStringLiteral("nv-chart-value"))) << "the value labels";
        }
        EXPECT_TRUE(drawing.contains(charts[i].palette.section(u',', 0, 0), Qt::CaseInsensitive));
        const std::string shot = "web_view_road_reopened_" + charts[i].type.toLower().toStdString();
        EXPECT_GT(pictureOf(reopened, ids[i], charts[i].first, shot.c_str()), 200) << "the palette's colour on the canvas";
    }

    // Generated: the PDF draws the line, the pie and the bars in their palettes, with their legends and values.
    reopened->generateDocument();
    ASSERT_TRUE(waitAnsweringInputs([&] { return !opener->openedFiles.empty(); }, 60s)) << "the generated PDF is opened";
    const QByteArray pdf = newestOpenedFile();
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QString text = nuvra::testing::pdfText(pdf);
    for (const ChartAsked& chart : charts) EXPECT_TRUE(text.contains(chart.label)) << text.toStdString();
    // The charts may run on over the first page; the template's own chart, without a palette, follows them.
    std::map<QRgb, int> inks;
    int ownColourOnFirstPage = 0;
    for (int number = 1; number <= 3; ++number) {
        const QImage page = nuvra::testing::pdfPageImage(pdf, 100, number);
        if (number == 1) {
            ASSERT_FALSE(page.isNull());
        }
        if (page.isNull()) break;
        page.save(artifacts + QStringLiteral("/web_view_road_report_page_%1.png").arg(number));
        for (const ChartAsked& chart : charts) inks[chart.first.rgb()] += nuvra::testing::pixelsOfColour(page, chart.first);
        if (number == 1) ownColourOnFirstPage = nuvra::testing::pixelsOfColour(page, QColor(0x2e, 0x6b, 0xc6));
    }
    for (const ChartAsked& chart : charts)
        EXPECT_GT(inks[chart.first.rgb()], 200) << chart.type.toStdString() << " in its palette";
    EXPECT_EQ(ownColourOnFirstPage, 0) << "no chart in the report's own colours";
    EXPECT_TRUE(text.contains(QStringLiteral("Material"))) << "the line's axis title";
}

}  // namespace
}  // namespace nuvra::e2e

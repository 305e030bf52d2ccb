/*
 * Drives the table wizard from reading a stored table to writing one, checking columns, draft
 * fields, canvas payloads and banner keys on the way. storedTable builds the bindings that
 * loadColumnsFromSchema and startDraft read, followCatalogue adjusts an open draft to the
 * catalogue, and submit turns the draft into a canvas call or a banner key. The catalogue has to
 * be loaded before a new table gets columns. The failure table builds a rig per row, because a
 * failed write can leave state behind that blocks the next one.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_table_wizard_mutator.h"

#include "platform/common/error_kinds.h"

namespace nuvra::reporting {
namespace table_wizard_test {
namespace {

using Mutator = DocumentStudioTableWizardMutator;

// A table stored on query `ref` with `spec` (objectId and specVersion added).
DocumentStudioReportBinding storedTable(const char* ref, Json spec, Json display = Json{{"label", "Stored"}}) {
    // One id serves as both id arguments of the binding and as the spec's objectId, so binding and
    // spec name the same object. A case that puts its own objectId or specVersion into the spec
    // has it overwritten here.
    const QString id = QStringLiteral("table-1");
    spec["objectId"] = id.toStdString();
    spec["specVersion"] = "1.0";
    return DocumentStudioReportBinding(id, id, QString::fromUtf8(ref), documents::ReportObjectKind::table,
                                       documents::BindingCardinality::many, {}, std::move(display), std::move(spec));
}

// Keeps the list's order, so a comparison checks order and membership at once. Calling it with and
// without selectedOnly on the same list shows which columns were appended unselected.
QStringList keysOf(const QList<TableWizardColumnItem>& items, bool selectedOnly = false) {
    QStringList keys;
    for (const TableWizardColumnItem& item : items) {
        if (!selectedOnly || item.selected) keys << item.fieldKey;
    }
    return keys;
}

TEST_F(BindingControllerTest, ColumnsOfANewTableAndOfAStoredOne) {
    loadContext();
    const QList<TableWizardColumnItem> fresh =
        Mutator::loadColumnsFromSchema(controller, std::nullopt, QStringLiteral("en"), QStringLiteral("q1"));
    EXPECT_EQ(keysOf(fresh, true), (QStringList{"amount", "name", "count", "day"}));
    EXPECT_EQ(fresh[0].dataType, QStringLiteral("decimal"));
    // Compares the whole item with a default one that has only key, label and type set, so a
    // changed default in another compared field fails here too.
    EXPECT_EQ(fresh[0], [] {
        TableWizardColumnItem item;
        item.fieldKey = item.label = QStringLiteral("amount");
        item.dataType = QStringLiteral("decimal");
        return item;
    }()) << "defaults: none, IQD, 2, 120, left, wrap";
    // Without a query reference there is no schema to read, so the list is empty although the
    // catalogue is loaded.
    EXPECT_TRUE(Mutator::loadColumnsFromSchema(controller, std::nullopt, QStringLiteral("en"), std::nullopt).isEmpty());

    // Each element stores its settings in another form: widths as text, too small, unreadable and
    // too large, and formats under formatterConfig or formatter. The bare text is skipped, so five
    // elements give four stored columns, and day is the one schema field left to append.
    const Json columns = Json::array({{{"fieldKey", "name"}, {"label", "Who"}, {"width", "130"}, {"alignment", "Left"}},
                                      {{"fieldKey", "amount"},
                                       {"formatterConfig", {{"kind", "currency"}, {"options", {{"currencyCode", "USD"}}}}},
                                       {"width", 20},
                                       {"alignment", "right"},
                                       {"wrap", false}},
                                      "not a column",
                                      {{"fieldKey", "gone"}, {"formatter", {{"kind", "money"}}}, {"width", "abc"}},
                                      {{"fieldKey", "count"}, {"width", 5000}, {"formatter", {{"options", "x"}}}}});
    const QList<TableWizardColumnItem> items = Mutator::loadColumnsFromSchema(
        controller, storedTable("q1", Json{{"columns", columns}}), QStringLiteral("en"), QStringLiteral("q1"));
    EXPECT_EQ(keysOf(items), (QStringList{"name", "amount", "gone", "count", "day"}));
    EXPECT_EQ(keysOf(items, true), (QStringList{"name", "amount", "gone", "count"})) << "stored first, then the rest unselected";
    EXPECT_EQ(items[0].label, QStringLiteral("Who"));
    EXPECT_EQ(items[0].width, 130) << "a numeric text";
    EXPECT_EQ(items[0].alignment, QStringLiteral("left")) << "upper case is no alignment";
    // Kind and currency come from formatterConfig. Its options hold no decimal places, so the
    // default of 2 stands.
    EXPECT_EQ(items[1].formatKind, ScalarFormatKind::currency);
    EXPECT_EQ(items[1].currencyCode, QStringLiteral("USD"));
    EXPECT_EQ(items[1].decimalPlaces, 2);
    // Widths are held between 40 and 1000: the stored 20 is raised to 40 and the 5000 of count is
    // cut to 1000. The unreadable "abc" of gone is not clamped but replaced by the default 120.
    EXPECT_EQ(items[1].width, 40);
    EXPECT_EQ(items[1].alignment, QStringLiteral("right"));
    EXPECT_FALSE(items[1].wrap);
    EXPECT_EQ(items[2].dataType, QStringLiteral("string")) << "no longer in the schema, still selected";
    EXPECT_EQ(items[2].formatKind, ScalarFormatKind::none) << "a refused stored kind reads as none";
    EXPECT_EQ(items[2].width, 120);
    EXPECT_EQ(items[3].width, 1000);
    // The stored options are a text and not an object, so no currency code can be read from them
    // and the default stays.
    EXPECT_EQ(items[3].currencyCode, QStringLiteral("IQD"));
    EXPECT_FALSE(items[4].selected);
}

TEST_F(BindingControllerTest, AStoredTableOpensWithItsSettings) {
    loadContext();
    // Each case gives only the spec keys it is about; the draft's other fields then come from the
    // defaults or from the binding's display configuration.
    struct Case {
        const char* name;
        Json spec;
        std::function<void(const TableWizardDraft&)> check;
    };
    // The empty-behaviour cases differ in their fallback: a missing key gives showHeaders, and so
    // does the lower-case "show_empty_row", while a blank or unknown text gives hide. A sort
    // direction that is missing or unknown falls back to ascending, and sorting is still read from
    // the rule.
    const std::vector<Case> cases{
        {"nothing stored", Json::object(),
         [](const TableWizardDraft& d) {
             EXPECT_EQ(d.sourceAliasText, QStringLiteral("primary"));
             EXPECT_EQ(d.tableLabelText, QStringLiteral("Stored")) << "from the display configuration";
             EXPECT_EQ(d.emptyBehavior, TableEmptyBehavior::showHeaders);
             EXPECT_FALSE(d.sortEnabled);
             // The sort field is filled in even while sorting is off, so switching sorting on
             // already has a column to sort by.
             EXPECT_EQ(d.sortFieldKey, QStringLiteral("amount")) << "the first column";
             EXPECT_EQ(d.tableWidth, 600);
         }},
        {"texts", Json{{"sourceAlias", "main"}, {"label", "Spec label"}, {"limit", 15}},
         [](const TableWizardDraft& d) {
             EXPECT_EQ(d.sourceAliasText, QStringLiteral("main"));
             // A label in the spec wins over the display configuration's "Stored", which the case
             // before fell back to.
             EXPECT_EQ(d.tableLabelText, QStringLiteral("Spec label"));
             EXPECT_EQ(d.limitText, QStringLiteral("15"));
         }},
        {"sorting in any case", Json{{"sortRules", Json::array({{{"fieldKey", "day"}, {"direction", "descending"}}})}},
         [](const TableWizardDraft& d) {
             EXPECT_TRUE(d.sortEnabled);
             EXPECT_EQ(d.sortFieldKey, QStringLiteral("day"));
             EXPECT_EQ(d.sortDirection, TableSortDirection::descending);
         }},
        {"refused direction", Json{{"sortRules", Json::array({{{"fieldKey", "day"}, {"direction", "sideways"}}})}},
         [](const TableWizardDraft& d) { EXPECT_EQ(d.sortDirection, TableSortDirection::ascending); }},
        {"no direction", Json{{"sortRules", Json::array({{{"fieldKey", "day"}}})}},
         [](const TableWizardDraft& d) { EXPECT_EQ(d.sortDirection, TableSortDirection::ascending); }},
        {"lower-case empty behaviour", Json{{"emptyBehavior", "show_empty_row"}},
         [](const TableWizardDraft& d) { EXPECT_EQ(d.emptyBehavior, TableEmptyBehavior::showHeaders); }},
        {"blank empty behaviour", Json{{"emptyBehavior", " "}},
         [](const TableWizardDraft& d) { EXPECT_EQ(d.emptyBehavior, TableEmptyBehavior::hide); }},
        {"unknown empty behaviour", Json{{"emptyBehavior", "collapse"}},
         [](const TableWizardDraft& d) { EXPECT_EQ(d.emptyBehavior, TableEmptyBehavior::hide); }},
        {"presentation",
         Json{{"presentation",
               {{"tableWidth", 1200},
                {"fontSize", 4},
                {"headerRowHeight", "40"},
                {"bodyRowHeight", "tall"},
                {"borderType", "outer"},
                {"headerBackground", " #ABCDEF "},
                {"bandedRows", "true"}}}},
         [](const TableWizardDraft& d) {
             // Numbers out of range are clamped, here 1200 down to 900 and the font size 4 up to
             // 6. A numeric text such as "40" counts as a number, while "tall" gives the default
             // row height of 28.
             EXPECT_EQ(d.tableWidth, 900);
             EXPECT_EQ(d.fontSize, 6);
             EXPECT_EQ(d.headerRowHeight, 40);
             EXPECT_EQ(d.bodyRowHeight, 28);
             EXPECT_EQ(d.borderType, QStringLiteral("outer")) << "another editor's value is kept";
             // The surrounding spaces survive the reading; the draft holds the stored text as it
             // is.
             EXPECT_EQ(d.headerBackground, QStringLiteral(" #ABCDEF "));
             EXPECT_FALSE(d.bandedRows) << "a text is not the flag";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No initial query is passed, so the q1 checked below can only come from the stored
        // binding.
        const TableWizardDraft draft =
            Mutator::startDraft(controller, storedTable("q1", c.spec), std::nullopt, QStringLiteral("en"));
        EXPECT_TRUE(draft.editing);
        EXPECT_FALSE(draft.storedQueryMissing);
        EXPECT_EQ(draft.queryRef, QStringLiteral("q1"));
        c.check(draft);
    }
}

TEST_F(BindingControllerTest, ANewTableFollowsTheCatalogueAndAnEditedOneKeepsItsQuery) {
    // Before the catalogue: no query, no columns; the first source once it arrives.
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    // Only the context is set at this point, so the draft opens with nothing to choose from and
    // next() stops on the missing query.
    TableWizardDraft fresh = Mutator::startDraft(controller, std::nullopt, std::nullopt, QStringLiteral("en"));
    EXPECT_FALSE(fresh.queryRef.has_value());
    EXPECT_TRUE(fresh.columns.isEmpty());
    EXPECT_EQ(fresh.next(), TableWizardNext::stopped);
    EXPECT_EQ(fresh.errorKey, QStringLiteral("query_required"));
    // q2 is named while the catalogue is still absent. The draft keeps the reference without
    // columns, which lets followCatalogue tell it apart from a draft that has no query yet.
    TableWizardDraft named = Mutator::startDraft(controller, std::nullopt, QStringLiteral("q2"), QStringLiteral("en"));
    EXPECT_TRUE(named.columns.isEmpty());
    runTask(controller.loadCatalogue());
    // A query named before the catalogue arrived stays and gets its columns.
    EXPECT_TRUE(Mutator::followCatalogue(named, controller, std::nullopt, QStringLiteral("en")));
    EXPECT_EQ(named.queryRef, QStringLiteral("q2"));
    EXPECT_EQ(keysOf(named.columns), (QStringList{"amount", "name", "count", "day"}));
    EXPECT_EQ(named.sortFieldKey, QStringLiteral("amount"));
    // A second call with an unchanged catalogue returns false. Were it to load the columns again,
    // the user's selection and column settings would be lost at each change of the controller.
    EXPECT_FALSE(Mutator::followCatalogue(named, controller, std::nullopt, QStringLiteral("en")));
    EXPECT_TRUE(Mutator::followCatalogue(fresh, controller, std::nullopt, QStringLiteral("en")));
    EXPECT_EQ(fresh.queryRef, QStringLiteral("q1"));
    EXPECT_EQ(fresh.columns.size(), 4);
    EXPECT_FALSE(Mutator::followCatalogue(fresh, controller, std::nullopt, QStringLiteral("en")));

    // An initial query the catalogue lacks gives way to the first one.
    TableWizardDraft unknown = Mutator::startDraft(controller, std::nullopt, QStringLiteral("q4"), QStringLiteral("en"));
    // The catalogue is loaded here but lacks q4, so opening yields no columns; the switch to q1
    // happens in followCatalogue and not in startDraft.
    EXPECT_TRUE(unknown.columns.isEmpty());
    EXPECT_TRUE(Mutator::followCatalogue(unknown, controller, std::nullopt, QStringLiteral("en")));
    EXPECT_EQ(unknown.queryRef, QStringLiteral("q1"));

    // An edited table whose query is gone keeps it, with its stored columns only.
    const DocumentStudioReportBinding lost =
        storedTable("q-gone", Json{{"columns", Json::array({{{"fieldKey", "amount"}}, {{"fieldKey", "legacy"}}})}});
    TableWizardDraft edited = Mutator::startDraft(controller, lost, std::nullopt, QStringLiteral("en"));
    EXPECT_TRUE(edited.storedQueryMissing);
    // False because nothing is loaded anew: the two stored columns stay and no field of another
    // query is mixed in. The draft can be looked at, but next() stops with object_query_changed.
    EXPECT_FALSE(Mutator::followCatalogue(edited, controller, lost, QStringLiteral("en")));
    EXPECT_EQ(edited.queryRef, QStringLiteral("q-gone"));
    EXPECT_EQ(keysOf(edited.columns), (QStringList{"amount", "legacy"}));
    EXPECT_EQ(edited.next(), TableWizardNext::stopped);
    EXPECT_EQ(edited.errorKey, QStringLiteral("object_query_changed"));
}

TEST_F(BindingControllerTest, SubmittingANewTableInsertsItAndAnEditKeepsUnknownKeys) {
    loadContext();
    // With the catalogue loaded and no query named, the draft opens ready to submit, with columns
    // to edit.
    TableWizardDraft draft = Mutator::startDraft(controller, std::nullopt, std::nullopt, QStringLiteral("ar"));
    draft.sourceAliasText = QStringLiteral(" primary ");
    // Index 1 is name in the schema's order, which leaves amount, count and day: the three columns
    // expected in the spec.
    draft.columns[1].selected = false;
    draft.limitText = QStringLiteral(" 15 ");
    draft.setSortEnabled(true);
    EXPECT_EQ(runTask(Mutator::submit(controller, std::nullopt, draft, QStringLiteral("ar"))), std::nullopt);
    settle();
    ASSERT_EQ(controller.canonicalBindings().size(), 1);
    const DocumentStudioReportBinding inserted = controller.canonicalBindings().front();
    EXPECT_EQ(inserted.displayConfig().at("label"), "جدول ديناميكي") << "the default label in the language";
    const Json& spec = *inserted.bindingSpec();
    // The spaces around the alias and the limit are gone, and " 15 " has become the number 15.
    EXPECT_EQ(spec.at("sourceAlias"), "primary");
    EXPECT_EQ(spec.at("limit"), 15);
    EXPECT_EQ(spec.at("sortRules").at(0).at("fieldKey"), "amount");
    EXPECT_EQ(spec.at("columns").size(), 3u);
    EXPECT_EQ(spec.at("presentation"), draft.presentation());

    // Edit: the stored spec's own keys stay in place, new ones are appended,
    // sorting and the limit go when cleared, the label enters the spec.
    Json stored = spec;
    stored["custom"] = "kept";
    const QString id = inserted.id();
    runTask(controller.updateBindingSpec(id, stored));
    // Read again after the update, since inserted is a copy from before it and lacks the custom
    // key.
    const DocumentStudioReportBinding current = controller.canonicalBindings().front();
    TableWizardDraft edit = Mutator::startDraft(controller, current, std::nullopt, QStringLiteral("en"));
    // name was left out of the stored columns, so it returns as an unselected schema field and is
    // missing from the selected ones.
    EXPECT_EQ(keysOf(edit.columns, true), (QStringList{"amount", "count", "day"}));
    edit.limitText.clear();
    edit.sortEnabled = false;
    edit.tableLabelText = QStringLiteral("Register");
    canvas.reset(QStringLiteral("insertReportObject"));
    EXPECT_EQ(runTask(Mutator::submit(controller, current, edit, QStringLiteral("en"))), std::nullopt);
    const std::vector<Json> updates = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding"));
    // Takes the last update, because the direct updateBindingSpec call above goes through the
    // controller as well.
    const Json& sent = updates.back();
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.at("bindingSpec").items()) keys.push_back(key);
    // The order matters as much as the names. sortRules and limit stood between presentation and
    // emptyBehavior and are erased, custom keeps its place, and label, absent from the inserted
    // spec, comes last.
    EXPECT_EQ(keys, (std::vector<std::string>{"specVersion", "type", "bindingType", "objectId", "sourceAlias", "columns",
                                              "presentation", "emptyBehavior", "custom", "label"}));
    EXPECT_EQ(sent.at("bindingSpec").at("label"), "Register");
    // Comparing the dumped text also rules out further keys, such as a presentation beside the
    // label.
    EXPECT_EQ(sent.at("displayConfig").dump(), R"({"label":"Register"})");
    EXPECT_EQ(sent.at("fieldMappings").size(), 3u);
    EXPECT_EQ(controller.canonicalBindings().front().bindingSpec()->at("custom"), "kept");
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("insertReportObject")).size(), 1u) << "an edit inserts nothing";
}

// Every failure of the write as the wizard's banner shows it.
TEST(TableWizardSubmit, ErrorToBannerRows) {
    // setUp runs after the draft is opened, so a row can break either the rig or the draft itself.
    // With edit set, the draft starts from a stored table and submit takes the update path.
    struct Row {
        const char* name;
        std::function<void(BindingControllerRig&, TableWizardDraft&)> setUp;
        QString banner;
        bool edit = false;
    };
    // Leaves an unconfirmed object on the canvas by an insert whose outcome is ignored. Both knobs
    // are then put back, so the expected banner comes from the remembered repair state and not
    // from a second failed insert.
    const auto makeRepairRequired = [](BindingControllerRig& t, TableWizardDraft&) {
        t.canvas.knobs().verified = false;
        t.canvas.knobs().keepRemovedObjects = true;
        TableBindingInsert table;
        table.savedQueryRef = QStringLiteral("q1");
        (void)outcomeOf(t.controller.insertTableBinding(table));
        t.canvas.knobs().verified = true;
        t.canvas.knobs().keepRemovedObjects = false;
    };
    const auto guardRefusing = [](const char* code) {
        return [code](BindingControllerRig& t, TableWizardDraft&) {
            const QString text = QString::fromUtf8(code);
            // The guard holds its own copy of the text, since it is called in submit, long after
            // setUp has returned.
            t.controller.setMutationGuard([text]() -> QCoro::Task<> {
                throw StateError(text);
                // Never reached, but it makes the lambda a coroutine: the error then travels in
                // the task and appears when the guard is awaited, instead of being thrown by the
                // call itself.
                co_return;
            });
        };
    };
    // Neighbouring rows show what decides the banner. A blank reference gives the general
    // table_insert_failed, while one the catalogue cannot match gives object_query_changed. A
    // canvas refusal with a text gives object_canvas_failed, and one with an empty text the
    // general key.
    const std::vector<Row> rows{
        {"repair required", makeRepairRequired, "object_repair_required"},
        {"preview", guardRefusing("DOCUMENT_PREVIEW_MUTATION_REJECTED"), "object_mode_blocked"},
        {"read-only", guardRefusing("DOCUMENT_READONLY_MUTATION_REJECTED"), "object_mode_blocked"},
        {"changing mode", guardRefusing("DOCUMENT_MODE_TRANSITION_IN_PROGRESS"), "object_mode_blocked"},
        {"catalogue not loadable",
         [](auto& t, auto&) {
             t.catalogueRoute().reply(500, Json{{"code", "DOWN"}, {"message", "down"}});
             // Dropping the cache after setting the 500 reply makes the write load the catalogue
             // again and meet the failure; loadContext had already filled it.
             t.controller.invalidateCatalogueCache();
         },
         "table_insert_failed"},
        {"blank reference", [](auto&, auto& d) { d.queryRef = QStringLiteral("  "); }, "table_insert_failed"},
        {"stale reference", [](auto&, auto& d) { d.queryRef = QStringLiteral("q4"); }, "object_query_changed"},
        {"revision mismatch", [](auto&, auto& d) { d.queryRef = QStringLiteral("q8"); }, "object_query_changed"},
        {"schema drift", [](auto&, auto& d) { d.columns[0].fieldKey = QStringLiteral("weight"); }, "object_query_changed"},
        {"canvas refuses with its text",
         [](auto& t, auto&) { t.canvas.refuse(QStringLiteral("insertReportObject"), "CANVAS_BUSY"); }, "object_canvas_failed"},
        {"canvas refuses without text", [](auto& t, auto&) { t.canvas.refuse(QStringLiteral("insertReportObject"), ""); },
         "table_insert_failed"},
        {"no result map", [](auto& t, auto&) { t.canvas.answer(QStringLiteral("insertReportObject"), "done"); },
         "object_canvas_failed"},
        {"not confirmed", [](auto& t, auto&) { t.canvas.knobs().verifiedKind = QStringLiteral("CHART"); },
         "object_canvas_failed"},
        {"id taken", [](auto& t, auto&) { t.canvas.knobs().reportBeforeReply = true; }, "table_insert_failed"},
        {"clean-up failed",
         [](auto& t, auto&) {
             // Two failures are needed here: the insert is not confirmed, and the removal meant to
             // undo it is refused, so an object may remain on the canvas.
             t.canvas.knobs().verified = false;
             t.canvas.refuse(QStringLiteral("removeReportObject"), "");
         },
         "object_repair_required"},
        {"invalid column", [](auto&, auto& d) { d.columns[0].alignment = QStringLiteral("justify"); }, "table_insert_failed"},
        {"colour", [](auto&, auto& d) { d.borderColor = QStringLiteral("#CBD5E"); }, kTableColourWarning},
        {"edit refused", [](auto& t, auto&) { t.canvas.refuse(QStringLiteral("updateReportObjectBinding"), ""); },
         "table_insert_failed", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig per row keeps guards, refusals, knobs and a pending repair from reaching the
        // next row.
        auto rig = std::make_unique<BindingControllerRig>();
        BindingControllerRig& t = *rig;
        // Has to come before startDraft, because several rows change columns[0], which exists only
        // once the schema is loaded.
        t.loadContext();
        std::optional<DocumentStudioReportBinding> existing;
        if (row.edit) existing = storedTable("q1", Json::object());
        TableWizardDraft draft = Mutator::startDraft(t.controller, existing, QStringLiteral("q1"), QStringLiteral("en"));
        row.setUp(t, draft);
        const std::optional<QString> banner = runTask(Mutator::submit(t.controller, existing, draft, QStringLiteral("en")));
        EXPECT_EQ(banner, row.banner);
    }
    EXPECT_EQ(tableWizardBannerText(QStringLiteral("table_insert_failed"), QStringLiteral("tr")),
              QStringLiteral("Tablo bağı kaydedilemedi."));
    // A key without a translation comes back unchanged, whatever the language; the colour warning
    // is such a key.
    EXPECT_EQ(tableWizardBannerText(kTableColourWarning, QStringLiteral("ar")), kTableColourWarning);
}

}  // namespace
}  // namespace table_wizard_test
}  // namespace nuvra::reporting

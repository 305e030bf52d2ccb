/*
 * Turns a stored table binding and its query's schema into an editable draft, and the finished
 * draft back into an insert or an update. startDraft picks the query, reads the stored spec and
 * merges stored columns with the schema; followCatalogue brings an open draft into step when the
 * catalogue arrives or changes; submit checks the draft, builds a request and passes it to
 * executeSubmit. Nothing is kept here between calls: the draft, the existing binding and the data
 * controller come from the caller. Many unusable stored values give way to defaults, while
 * failures in writing come back as a message key.
 */
#include "platform/reporting/document_studio/binding/authoring/document_studio_table_wizard_mutator.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_text.h"
#include "platform/common/numbers.h"
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QLoggingCategory>

#include <algorithm>

namespace nuvra::reporting {

Q_LOGGING_CATEGORY(lcTableWizard, "nuvra.reporting.table_wizard")

namespace {

using documents::jsonTextForm;
using documents::memberTextForm;

// Null means that the key is absent or that the map is not an object. A stored JSON null still
// gives a valid pointer, so a caller that cares has to test for it. The pointer leads into the map
// and lasts only as long as the map is alive and unchanged.
const Json* memberOf(const Json& map, const char* key) {
    if (!map.is_object()) return nullptr;
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &*it;
}

std::optional<QString> textMember(const Json& map, const char* key) { return memberTextForm(map, key, std::nullopt); }

// A number as stored, or a text that reads as one.
std::optional<double> numberOf(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (const std::optional<QString> text = jsonTextForm(*value)) return parseFiniteDecimal(*text);
    return std::nullopt;
}

// Stored values the readers refuse come from other editors; the wizard goes on
// with the default rather than failing to open.
ScalarFormatKind storedFormatKind(const Json& formatter) {
    const std::optional<QString> kind = textMember(formatter, "kind");
    // Only std::invalid_argument is turned into the default; any other exception travels on to the
    // caller of startDraft.
    try {
        return scalarFormatKindFromString(kind);
    } catch (const std::invalid_argument& error) {
        qCWarning(lcTableWizard) << "stored column format refused, read as none:" << error.what();
        return ScalarFormatKind::none;
    }
}

TableSortDirection storedSortDirection(const std::optional<QString>& direction) {
    try {
        return tableSortDirectionFromString(direction);
    } catch (const std::invalid_argument& error) {
        qCWarning(lcTableWizard) << "stored sort direction refused, read as ascending:" << error.what();
        return TableSortDirection::ascending;
    }
}

// Stored values win and the schema fills the gaps: the data type comes from the schema field, and
// a missing label from the field's localized label. When the schema or the field is gone, the type
// is "string" and the label is the key itself, so the column can still be shown.
TableWizardColumnItem storedColumn(const Json& stored, const documents::CompiledOutputSchema* schema, const QString& language) {
    TableWizardColumnItem item;
    item.fieldKey = textMember(stored, "fieldKey").value_or(QString());
    const documents::CompiledOutputField* field = schema ? schema->findField(item.fieldKey) : nullptr;
    item.dataType = field ? field->dataType : QStringLiteral("string");
    if (const std::optional<QString> label = textMember(stored, "label")) {
        item.label = *label;
    } else {
        item.label = field ? field->getLocalizedLabel(language, item.fieldKey) : item.fieldKey;
    }
    const Json* formatter = memberOf(stored, "formatterConfig");
    // "formatter" is read only when "formatterConfig" is absent or null. A "formatterConfig" of
    // some other type, such as a text, still hides it, and the column then keeps its initial
    // format.
    if (!formatter || formatter->is_null()) formatter = memberOf(stored, "formatter");
    if (formatter && formatter->is_object()) {
        item.formatKind = storedFormatKind(*formatter);
        const Json* options = memberOf(*formatter, "options");
        if (options && options->is_object()) {
            item.currencyCode = textMember(*options, "currencyCode").value_or(QStringLiteral("IQD"));
            const Json* places = memberOf(*options, "decimalPlaces");
            // Only an integer is accepted: 3 gives 3, while 3.0 or "3" gives 2, as does a missing
            // value.
            item.decimalPlaces = places && places->is_number_integer() ? places->get<int>() : 2;
        }
    }
    if (const std::optional<double> width = numberOf(memberOf(stored, "width"))) {
        // A stored width out of range is moved to the nearest limit; a missing or unreadable one
        // leaves the item's initial width.
        item.width = std::clamp(*width, RepeatingTableColumn::kMinWidth, RepeatingTableColumn::kMaxWidth);
    }
    const QString alignment = textMember(stored, "alignment").value_or(QString());
    // The match is exact and case-sensitive, so "Left" or an empty text leaves the item's initial
    // alignment.
    if (alignment == u"left" || alignment == u"center" || alignment == u"right") item.alignment = alignment;
    const Json* wrap = memberOf(stored, "wrap");
    // Only a literal false turns wrapping off; an absent key, null or the text "false" leaves it
    // on.
    item.wrap = !(wrap && *wrap == Json(false));
    return item;
}

// Replaces the draft's columns, and takes the first one as sort field only if none is set. A
// stored sort rule must therefore be read before this runs, as startDraft does.
void loadColumns(TableWizardDraft& draft, const DocumentDataBindingController& controller,
                 const std::optional<DocumentStudioReportBinding>& existing, const QString& language) {
    draft.columns = DocumentStudioTableWizardMutator::loadColumnsFromSchema(controller, existing, language, draft.queryRef);
    if (!draft.sortFieldKey && !draft.columns.isEmpty()) draft.sortFieldKey = draft.columns.front().fieldKey;
}

// Each key is tied to the draft field it fills, and a missing or unreadable value leaves that
// field's default. Numbers are copied without a range check, so clampPresentation() has to run
// afterwards.
void readPresentation(TableWizardDraft& draft, const Json& presentation) {
    const std::pair<const char*, double*> numbers[] = {{"tableWidth", &draft.tableWidth},
                                                       {"headerRowHeight", &draft.headerRowHeight},
                                                       {"bodyRowHeight", &draft.bodyRowHeight},
                                                       {"fontSize", &draft.fontSize}};
    for (const auto& [key, field] : numbers) {
        if (const std::optional<double> value = numberOf(memberOf(presentation, key))) *field = *value;
    }
    const std::pair<const char*, QString*> texts[] = {{"headerBackground", &draft.headerBackground},
                                                      {"headerTextColor", &draft.headerTextColor},
                                                      {"bodyTextColor", &draft.bodyTextColor},
                                                      {"borderColor", &draft.borderColor},
                                                      {"borderType", &draft.borderType}};
    for (const auto& [key, field] : texts) {
        if (const std::optional<QString> value = textMember(presentation, key)) *field = *value;
    }
    const Json* banded = memberOf(presentation, "bandedRows");
    // Unlike the fields above, this one is always overwritten: anything but a literal true, a
    // missing key included, turns banding off.
    draft.bandedRows = banded && *banded == Json(true);
}

// Kept out of the coroutine frame: the request building may throw the
// column's and sort rule's contract errors.
TableBindingInsert requestOf(const TableWizardDraft& draft, const QString& defaultLabel) {
    TableBindingInsert request;
    for (const TableWizardColumnItem& item : draft.selectedColumns()) request.columns.append(item.toColumn());
    request.emptyBehavior = draft.emptyBehavior;
    request.label = draft.tableLabel(defaultLabel);
    request.limit = readTableLimit(draft.limitText).limit;
    request.presentation = draft.presentation();
    request.savedQueryRef = draft.queryRef.value_or(QString());
    request.sortRule = draft.sortRule();
    request.sourceAlias = draft.sourceAliasText.trimmed();
    return request;
}

Json editDisplayConfig(const QString& label) {
    Json display = Json::object();
    display["label"] = label.toStdString();
    return display;
}

}  // namespace

// Stored columns come first in their stored order, followed by the schema fields they do not
// mention, in schema order. With "b" stored and a schema of a, b, c the result is b, a, c.
QList<TableWizardColumnItem> DocumentStudioTableWizardMutator::loadColumnsFromSchema(
    const DocumentDataBindingController& controller, const std::optional<DocumentStudioReportBinding>& existing,
    const QString& languageCode, const std::optional<QString>& queryRef) {
    QList<TableWizardColumnItem> items;
    if (!queryRef) return items;
    const documents::CompiledOutputSchema* schema = controller.catalogue().schemaOf(*queryRef);
    // A local copy that the pointer below leads into, so it has to live until the loop over the
    // stored columns is done.
    const Json spec = existing && existing->bindingSpec() ? *existing->bindingSpec() : Json::object();
    const Json* stored = memberOf(spec, "columns");
    if (stored && stored->is_array()) {
        for (const Json& column : *stored) {
            // Entries that are not objects are skipped. An array holding nothing else counts as no
            // stored columns at all.
            if (column.is_object()) items.append(storedColumn(column, schema, languageCode));
        }
    }
    // Taken before the schema fields are appended. Asking inside the loop would give a different
    // answer from the second field on, because the first append makes the list non-empty.
    const bool anyStored = !items.isEmpty();
    // Without a schema, as before the catalogue is loaded, the stored columns are still returned.
    if (!schema) return items;
    for (const documents::CompiledOutputField& field : schema->fields) {
        const bool listed = std::any_of(items.cbegin(), items.cend(),
                                        [&](const TableWizardColumnItem& item) { return item.fieldKey == field.code; });
        if (!listed) items.append(TableWizardColumnItem::fromField(field, languageCode, !anyStored));
    }
    return items;
}

// Builds the draft in an order that matters: the query first, because the columns depend on it,
// then the sort rule, because loading columns fills in a missing sort field, and the clamping
// after the stored presentation has been read.
TableWizardDraft DocumentStudioTableWizardMutator::startDraft(const DocumentDataBindingController& controller,
                                                              const std::optional<DocumentStudioReportBinding>& existing,
                                                              const std::optional<QString>& initialQueryRef,
                                                              const QString& languageCode) {
    TableWizardDraft draft;
    draft.editing = existing.has_value();
    const QList<StatisticalSavedQuerySource>& sources = controller.catalogue().sources;
    // A stored binding's query wins over the one asked for, and that over the first source. With
    // an empty catalogue and neither of the others the query stays unset until followCatalogue
    // supplies one.
    if (existing) {
        draft.queryRef = existing->savedQueryRef();
    } else if (initialQueryRef) {
        draft.queryRef = initialQueryRef;
    } else if (!sources.isEmpty()) {
        draft.queryRef = sources.front().savedQueryRef;
    }
    const Json spec = existing && existing->bindingSpec() ? *existing->bindingSpec() : Json::object();
    draft.sourceAliasText = textMember(spec, "sourceAlias").value_or(QStringLiteral("primary"));
    // The spec's label is preferred, then the display config's; when both are missing the text is
    // empty.
    draft.tableLabelText =
        textMember(spec, "label")
            .value_or(existing ? textMember(existing->displayConfig(), "label").value_or(QString()) : QString());
    // Kept as text while it is being edited; requestOf turns it into a limit.
    draft.limitText = textMember(spec, "limit").value_or(QString());
    const Json* sortRules = memberOf(spec, "sortRules");
    if (sortRules && sortRules->is_array() && !sortRules->empty()) {
        // A non-empty list turns sorting on even if its first entry is unusable; loadColumns then
        // supplies the first column as the sort field. Rules after the first are not read.
        draft.sortEnabled = true;
        const Json& first = sortRules->front();
        if (first.is_object()) {
            draft.sortFieldKey = textMember(first, "fieldKey");
            draft.sortDirection = storedSortDirection(textMember(first, "direction"));
        }
    }
    if (const std::optional<QString> empty = textMember(spec, "emptyBehavior")) {
        draft.emptyBehavior = tableEmptyBehaviorFromString(*empty);
    }
    if (const Json* presentation = memberOf(spec, "presentation"); presentation && presentation->is_object()) {
        readPresentation(draft, *presentation);
    }
    loadColumns(draft, controller, existing, languageCode);
    draft.clampPresentation();
    // Asked only once the catalogue is loaded, since before that every query would look missing.
    draft.storedQueryMissing =
        draft.editing && controller.isCatalogueLoaded() && !controller.catalogue().getSource(draft.queryRef.value_or(QString()));
    return draft;
}

// True means that the columns were loaded again and the view should take up the draft. An edit
// gives false even though its storedQueryMissing flag may have changed.
bool DocumentStudioTableWizardMutator::followCatalogue(TableWizardDraft& draft, const DocumentDataBindingController& controller,
                                                       const std::optional<DocumentStudioReportBinding>& existing,
                                                       const QString& languageCode) {
    const DocumentStudioAuthoringCatalogue& catalogue = controller.catalogue();
    // An edit keeps its query and columns whatever the catalogue now holds; only the warning flag
    // follows it.
    if (draft.editing) {
        draft.storedQueryMissing = controller.isCatalogueLoaded() && !catalogue.getSource(draft.queryRef.value_or(QString()));
        return false;
    }
    // With no source to move to, the draft keeps its query and columns.
    if (catalogue.sources.isEmpty()) return false;
    if (draft.queryRef && catalogue.getSource(*draft.queryRef)) {
        // A query named before the catalogue arrived gets its columns now.
        if (!draft.columns.isEmpty()) return false;
    } else {
        // A draft on query "a", when the catalogue now holds only "b", moves to "b".
        draft.queryRef = !draft.queryRef && existing ? existing->savedQueryRef() : catalogue.sources.front().savedQueryRef;
    }
    loadColumns(draft, controller, existing, languageCode);
    return true;
}

// Binding and request are taken by value, so they live in the coroutine's frame across the
// suspension. The controller is held by reference and must outlive the task.
QCoro::Task<> DocumentStudioTableWizardMutator::executeSubmit(DocumentDataBindingController& controller,
                                                              std::optional<DocumentStudioReportBinding> existing,
                                                              TableBindingInsert request) {
    if (!existing) {
        co_await controller.insertTableBinding(std::move(request));
        co_return;
    }
    const QString objectId = existing->id();
    Json spec = tableEditSpec(existing->bindingSpec(), objectId, request);
    Json mappings = tableColumnMappings(request.columns);
    Json display = editDisplayConfig(request.label);
    co_await controller.updateBindingSpec(objectId, std::move(spec), std::move(display), std::move(mappings));
}

// Gives nothing on success, otherwise a key for the banner. A problem in the draft itself is
// returned before any request is built.
QCoro::Task<std::optional<QString>> DocumentStudioTableWizardMutator::submit(DocumentDataBindingController& controller,
                                                                             std::optional<DocumentStudioReportBinding> existing,
                                                                             TableWizardDraft draft, QString languageCode) {
    if (std::optional<QString> problem = draft.submitProblem()) co_return problem;
    // The handler only stores the exception, so errors from building the request and from sending
    // it share one path below. The request is built inside the try because turning columns and the
    // sort rule into their contract forms may throw.
    std::exception_ptr failure;
    try {
        const QString defaultLabel =
            PlatformDocumentStudioLocalizations(languageCode).text(QStringLiteral("table_default_label"));
        TableBindingInsert request = requestOf(draft, defaultLabel);
        co_await executeSubmit(controller, std::move(existing), std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return std::nullopt;
    qCDebug(lcTableWizard).noquote() << "Document Studio table mutation failed:" << errorText(failure);
    // The error's own text goes to the debug log and the caller gets only a key. Inserts and edits
    // share the fallback key.
    co_return documentStudioSafeErrorKey(failure, QStringLiteral("table_insert_failed"));
}

// The colour warning is returned unchanged; any other value is treated as a key and looked up in
// the given language.
QString tableWizardBannerText(const QString& key, const QString& languageCode) {
    if (key == kTableColourWarning) return key;
    return PlatformDocumentStudioLocalizations(languageCode).text(key);
}

}  // namespace nuvra::reporting

/*
 * Keeps the editable state of one chart binding and turns it into a draft or a write through the
 * data binding controller. The constructor reads a stored binding first, then fills or corrects
 * the selection against the catalogue, and does so again on each change of the data binding
 * controller. Setters change one part of the state and notify. Both buildDraft and submit get
 * their options from buildChartOptions, which lays the current state over the stored options;
 * submit runs firstFailedCheck before it plans and awaits the write.
 */
#include "platform/reporting/document_studio/binding/authoring/document_studio_chart_binding_controller.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/async.h"
#include "platform/reporting/document_studio/binding/authoring/catalogue_sources_by_shape.h"
#include "platform/reporting/document_studio/binding/authoring/chart_binding_maps.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/models/chart_binding.h"
#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

namespace nuvra::reporting {

// The work of a write, made before anything is awaited.
struct ChartWrite {
    // Set for a new chart only; an update leaves it empty and fills the other two members instead.
    std::optional<ChartBindingInsert> insert;
    QString objectId;
    BindingInsertMaps update;
};

using documents::CompiledOutputField;
using documents::DocumentStudioReportBinding;
using documents::jsonTextForm;
using documents::memberTextForm;

namespace {

// One shared object with static lifetime, so that mapAt can return a reference even when there is
// nothing to refer to.
const Json& emptyMap() {
    static const Json empty = Json::object();
    return empty;
}

// Gives a missing member or one of another type as an empty object, so lookups can be chained
// without null checks. The result may point into `map`, which must outlive it.
const Json& mapAt(const Json& map, const char* key) {
    if (!map.is_object()) return emptyMap();
    const Json* member = findMember(map, key);
    return member && member->is_object() ? *member : emptyMap();
}

// Keeps an absent flag apart from a stored false, which lets readStored pick a default by chart
// type. A text such as "true" counts as absent.
std::optional<bool> flagAt(const Json& map, const char* key) {
    const Json* member = map.is_object() ? findMember(map, key) : nullptr;
    if (member && member->is_boolean()) return member->get<bool>();
    return std::nullopt;
}

// An entry without a text form becomes an empty string here, which keptColours later drops.
QStringList paletteEntries(const Json& list) {
    QStringList entries;
    if (!list.is_array()) return entries;
    for (const Json& entry : list) entries.append(jsonTextForm(entry).value_or(QString()));
    return entries;
}

// Trims and lower-cases before matching, so " #FFAA00" is kept as "#ffaa00", while "#fff" and
// "red" are dropped for lack of six hex digits after the sign.
Json keptColours(const QStringList& pieces) {
    static const QRegularExpression colour(QStringLiteral("^#[0-9a-f]{6}$"));
    Json palette = Json::array();
    for (const QString& piece : pieces) {
        const QString normalized = piece.trimmed().toLower();
        if (colour.match(normalized).hasMatch()) palette.push_back(normalized.toStdString());
    }
    return palette;
}

}  // namespace

// The typed text wins as soon as it holds one valid colour: "#FF0000, blue" gives just "#ff0000".
// With none, the stored palette is used after the same filter, and without a stored list the
// result is an empty array.
Json normalizedChartPalette(const QString& paletteText, const Json& storedOptions) {
    Json palette = keptColours(paletteText.split(u','));
    if (!palette.empty()) return palette;
    const Json& appearance = mapAt(storedOptions, "appearance");
    const Json* stored = appearance.is_object() ? findMember(appearance, "palette") : nullptr;
    if (stored && stored->is_array()) return keptColours(paletteEntries(*stored));
    return Json::array();
}

DocumentStudioChartBindingController::DocumentStudioChartBindingController(
    DocumentDataBindingController& bindingController, std::optional<DocumentStudioReportBinding> existingBinding,
    std::optional<QString> initialQueryRef, QObject* parent)
    : QObject(parent), bindingController_(&bindingController), existingBinding_(std::move(existingBinding)) {
    // The stored query goes before the requested one. An existing binding with an empty reference
    // still lets `initialQueryRef` through.
    if (existingBinding_ && !existingBinding_->savedQueryRef().isEmpty()) {
        queryRef_ = existingBinding_->savedQueryRef();
    } else if (initialQueryRef && !initialQueryRef->isEmpty()) {
        queryRef_ = initialQueryRef;
    }
    readStored();
    // Connected before the load is started, so that a change sent during the load isn't missed.
    listening_ = connect(bindingController_, &DocumentDataBindingController::changed, this,
                         &DocumentStudioChartBindingController::onDataBindingChanged);
    if (!bindingController_->isCatalogueLoaded() && !bindingController_->isCatalogueLoading()) {
        fireAndForget(bindingController_->ensureCatalogueLoaded(), QStringLiteral("chart binding catalogue"));
    }
    // While the catalogue offers no sources or schema, neither call changes anything;
    // onDataBindingChanged repeats both in the same order.
    chooseInitialQuery();
    reconcileSelectedFields();
}

DocumentStudioChartBindingController::~DocumentStudioChartBindingController() { dispose(); }

const Json& DocumentStudioChartBindingController::storedOptions() const {
    return existingBinding_ ? mapAt(existingBinding_->displayConfig(), "chartOptions") : emptyMap();
}

// Leaves the members at their initial values for a new chart. Stored values that don't fit fall
// back to a default or are skipped, so a damaged option doesn't keep the chart from opening.
void DocumentStudioChartBindingController::readStored() {
    if (!existingBinding_) return;
    const Json& spec = existingBinding_->bindingSpec() ? *existingBinding_->bindingSpec() : emptyMap();
    const Json& display = existingBinding_->displayConfig();
    sourceAlias_.text = memberTextForm(spec, "sourceAlias", QStringLiteral("primary"));
    // The display configuration's label goes first, and the one in the specification serves only
    // when that has none.
    label_.text = memberTextForm(display, "label", std::nullopt).value_or(memberTextForm(spec, "label"));
    dimensionField_ = memberTextForm(spec, "dimensionField", std::nullopt);
    if (const Json* measures = spec.is_object() ? findMember(spec, "measureFields") : nullptr; measures && measures->is_array()) {
        for (const Json& entry : *measures) {
            const QString code = jsonTextForm(entry).value_or(QString());
            if (!code.isEmpty()) selectedMeasures_.append(code);
        }
    }
    chartType_ = memberTextForm(spec, "chartType", QStringLiteral("BAR")).toUpper();

    const Json& options = storedOptions();
    if (const Json* series = findMember(options, "series"); series && series->is_array()) {
        for (const Json& entry : *series) {
            if (!entry.is_object()) continue;
            const QString field = memberTextForm(entry, "field");
            if (field.isEmpty()) continue;
            // Keyed by field code, so a later series entry for the same field replaces the earlier
            // one.
            measureAggregations_.insert(field, memberTextForm(entry, "aggregation", QStringLiteral("NONE")).toUpper());
        }
    }
    const Json& legend = mapAt(options, "legend");
    const Json& labels = mapAt(options, "labels");
    const Json& axes = mapAt(options, "axes");
    const Json& sorting = mapAt(options, "sorting");
    const Json& appearance = mapAt(options, "appearance");
    // The chart type must be read by now: circular charts show legend and labels unless the stored
    // options say otherwise, other types hide them.
    const bool circular = isCircularChartType(chartType_);
    showLegend_ = flagAt(legend, "show").value_or(circular);
    legendPosition_ = memberTextForm(legend, "position", QStringLiteral("RIGHT")).toUpper();
    showLabels_ = flagAt(labels, "show").value_or(circular);
    showGrid_ = flagAt(axes, "showGrid").value_or(true);
    const QString rotation = memberTextForm(axes, "labelRotate", QStringLiteral("AUTO")).toUpper();
    labelRotation_ = labelRotations().contains(rotation) ? rotation : QStringLiteral("AUTO");
    sortingDirection_ = memberTextForm(sorting, "direction", QStringLiteral("NONE")).toUpper();
    if (const Json* topN = findMember(options, "topN"); topN && topN->is_number_integer()) {
        if (topNChoices().contains(topN->get<int>())) topN_ = topN->get<int>();
    }
    lineSmooth_ = flagAt(appearance, "smooth").value_or(isLinedChartType(chartType_));
    if (const Json* radius = findMember(appearance, "barRadius"); radius && radius->is_number()) {
        // Out-of-range values are pulled to the nearest end: 20 becomes 16 and -3 becomes 0.
        barRadius_ = std::clamp(radius->get<double>(), 0.0, 16.0);
    }
    if (const Json* size = findMember(appearance, "fontSize"); size && size->is_number_integer()) {
        // Read as 64 bits so the range check sees the real number; 4294967306 cut to 32 bits would
        // turn into 10 and pass.
        const qint64 value = size->get<qint64>();
        if (value >= 9 && value <= 18) fontSize_ = int(value);
    }
    if (const Json* palette = findMember(appearance, "palette"); palette && palette->is_array()) {
        // Shown as stored, even entries that are no colours; normalizedChartPalette filters them
        // when the options are built, splitting at the same commas.
        palette_.text = paletteEntries(*palette).join(QStringLiteral(", "));
    }
    subtitle_.text = memberTextForm(options, "subtitle");
    xAxisTitle_.text = memberTextForm(axes, "xTitle");
    yAxisTitle_.text = memberTextForm(axes, "yTitle");
}

// An empty list means that no query is chosen or that its schema isn't in the catalogue.
// reconcileSelectedFields relies on this to leave the selection alone.
QList<CompiledOutputField> DocumentStudioChartBindingController::fields() const {
    if (!queryRef_) return {};
    const documents::CompiledOutputSchema* schema = bindingController_->catalogue().schemaOf(*queryRef_);
    return schema ? schema->fields : QList<CompiledOutputField>{};
}

// When no field has a dimension role, all fields are offered, so such a schema can still be
// charted.
QList<CompiledOutputField> DocumentStudioChartBindingController::dimensionCandidates() const {
    const QList<CompiledOutputField> all = fields();
    QList<CompiledOutputField> candidates;
    for (const CompiledOutputField& field : all) {
        if (isDimensionRole(field.role)) candidates.append(field);
    }
    return candidates.isEmpty() ? all : candidates;
}

QList<StatisticalSavedQuerySource> DocumentStudioChartBindingController::compatibleSources() const {
    return catalogueSourcesByShape(bindingController_->catalogue(), isChartCompatibleShape);
}

// Returns a copy, which stays usable when the catalogue changes; the cost is a linear search
// through a fresh list on each call.
std::optional<CompiledOutputField> DocumentStudioChartBindingController::fieldByCode(const QString& code) const {
    for (const CompiledOutputField& field : fields()) {
        if (field.code == code) return field;
    }
    return std::nullopt;
}

// Only fills a gap and never replaces a chosen query. For an existing binding the stored fields
// are kept, and reconcileSelectedFields then tests them against the query picked here.
void DocumentStudioChartBindingController::chooseInitialQuery() {
    if (queryRef_) return;
    const QList<StatisticalSavedQuerySource> sources = compatibleSources();
    if (sources.isEmpty()) return;
    queryRef_ = sources.first().savedQueryRef;
    if (!existingBinding_) chooseDefaults();
}

// Replaces the whole selection. Given region as the dimension, followed by the text field note and
// the number total, the measure becomes total; without total it would be note, the first field
// other than the dimension.
void DocumentStudioChartBindingController::chooseDefaults() {
    const QList<CompiledOutputField> all = fields();
    const QList<CompiledOutputField> candidates = dimensionCandidates();
    dimensionField_ = candidates.isEmpty() ? std::nullopt : std::optional<QString>(candidates.first().code);
    std::optional<CompiledOutputField> series;
    for (const CompiledOutputField& field : all) {
        if (field.code == dimensionField_) continue;
        if (!series) series = field;
        if (isNumericChartField(field)) {
            series = field;
            break;
        }
    }
    selectedMeasures_.clear();
    measureAggregations_.clear();
    if (series) {
        selectedMeasures_.append(series->code);
        measureAggregations_.insert(series->code, defaultAggregationFor(*series));
    }
}

void DocumentStudioChartBindingController::reconcileSelectedFields() {
    const QList<CompiledOutputField> all = fields();
    // Without a schema there is nothing to compare with, and going on would wipe the stored
    // selection before the catalogue arrives.
    if (all.isEmpty()) return;
    if (dimensionField_) {
        const QList<CompiledOutputField> candidates = dimensionCandidates();
        const bool candidate = std::any_of(candidates.cbegin(), candidates.cend(),
                                           [this](const CompiledOutputField& field) { return field.code == *dimensionField_; });
        if (!candidate) dimensionField_.reset();
    }
    // Measures go before their aggregations, because the next line keeps an aggregation only if
    // its measure is still selected.
    selectedMeasures_.removeIf([this](const QString& code) { return !fieldByCode(code); });
    measureAggregations_.removeIf([this](const auto& entry) { return !selectedMeasures_.contains(entry.key()); });
    for (const QString& code : selectedMeasures_) {
        // Can be dereferenced because the removal above left only codes that the schema knows.
        const CompiledOutputField field = *fieldByCode(code);
        const auto recorded = measureAggregations_.constFind(code);
        // A missing aggregation, or one the field doesn't offer, gives way to the field's default.
        // The comparison ignores case and leaves an accepted value as it was written.
        if (recorded == measureAggregations_.cend() || !aggregationsFor(field).contains(recorded->toUpper())) {
            measureAggregations_.insert(code, defaultAggregationFor(field));
        }
    }
}

void DocumentStudioChartBindingController::onDataBindingChanged() {
    chooseInitialQuery();
    reconcileSelectedFields();
    notify();
}

// Setters still change the state after dispose, but no signal leaves the object any more.
void DocumentStudioChartBindingController::notify() {
    if (!disposed_) emit changed();
}

// Dimension and measures name fields of the previous query, so they are chosen anew; chart type,
// label and the display settings stay.
void DocumentStudioChartBindingController::setQueryRef(const QString& queryRef) {
    queryRef_ = queryRef;
    chooseDefaults();
    notify();
}

// Measures aren't trimmed here. Two of them under a circular type make buildDraft return nothing
// and firstFailedCheck report the conflict.
void DocumentStudioChartBindingController::setChartType(const QString& chartType) {
    chartType_ = chartType;
    notify();
}

// The field chosen as dimension leaves the measures together with its aggregation, so it isn't
// charted against itself.
void DocumentStudioChartBindingController::setDimensionField(const std::optional<QString>& code) {
    dimensionField_ = code;
    if (code) {
        selectedMeasures_.removeAll(*code);
        measureAggregations_.remove(*code);
    }
    notify();
}

// Selecting twice adds no duplicate and keeps the aggregation already set. Deselecting forgets it,
// so the measure returns with its default. Selecting a code outside the schema changes nothing and
// sends no signal.
void DocumentStudioChartBindingController::toggleMeasure(const QString& code, bool selected) {
    if (selected) {
        const std::optional<CompiledOutputField> field = fieldByCode(code);
        if (!field) return;
        if (!selectedMeasures_.contains(code)) selectedMeasures_.append(code);
        if (!measureAggregations_.contains(code)) measureAggregations_.insert(code, defaultAggregationFor(*field));
    } else {
        selectedMeasures_.removeAll(code);
        measureAggregations_.remove(code);
    }
    notify();
}

// Takes the value unchecked; firstFailedCheck later refuses anything but COUNT on a field that
// isn't numeric.
void DocumentStudioChartBindingController::setMeasureAggregation(const QString& code, const QString& aggregation) {
    measureAggregations_.insert(code, aggregation);
    notify();
}

void DocumentStudioChartBindingController::setShowLegend(bool on) {
    showLegend_ = on;
    notify();
}

void DocumentStudioChartBindingController::setShowLabels(bool on) {
    showLabels_ = on;
    notify();
}

void DocumentStudioChartBindingController::setShowGrid(bool on) {
    showGrid_ = on;
    notify();
}

void DocumentStudioChartBindingController::setLineSmooth(bool on) {
    lineSmooth_ = on;
    notify();
}

void DocumentStudioChartBindingController::setLegendPosition(const QString& position) {
    legendPosition_ = position;
    notify();
}

void DocumentStudioChartBindingController::setLabelRotation(const QString& rotation) {
    labelRotation_ = rotation;
    notify();
}

void DocumentStudioChartBindingController::setSortingDirection(const QString& direction) {
    sortingDirection_ = direction;
    notify();
}

void DocumentStudioChartBindingController::setTopN(std::optional<int> topN) {
    topN_ = topN;
    notify();
}

void DocumentStudioChartBindingController::setBarRadius(double radius) {
    barRadius_ = radius;
    notify();
}

void DocumentStudioChartBindingController::setFontSize(int size) {
    fontSize_ = size;
    notify();
}

QString DocumentStudioChartBindingController::title(const QString& defaultLabel) const {
    const QString label = label_.text.trimmed();
    return label.isEmpty() ? defaultLabel : label;
}

// Returns nothing while the selection is incomplete and sets no error key. An empty alias becomes
// "primary" here, whereas submit refuses it.
std::optional<ChartDraft> DocumentStudioChartBindingController::buildDraft(const QString& defaultLabel,
                                                                           const QString& language) const {
    if (!queryRef_ || !dimensionField_ || dimensionField_->isEmpty() || selectedMeasures_.isEmpty()) return std::nullopt;
    if (isCircularChartType(chartType_) && selectedMeasures_.size() != 1) return std::nullopt;
    const QString label = title(defaultLabel);
    const QString alias = sourceAlias_.text.trimmed();
    Json spec = Json::object();
    spec["specVersion"] = "1.0";
    spec["type"] = "chart";
    spec["bindingType"] = "CHART";
    spec["sourceAlias"] = (alias.isEmpty() ? QStringLiteral("primary") : alias).toStdString();
    spec["dimensionField"] = dimensionField_->toStdString();
    Json measures = Json::array();
    for (const QString& code : selectedMeasures_) measures.push_back(code.toStdString());
    spec["measureFields"] = std::move(measures);
    spec["chartType"] = chartType_.toStdString();
    spec["label"] = label.toStdString();
    ChartDraft draft;
    draft.queryRef = *queryRef_;
    draft.fieldMappings = chartFieldMappings(*dimensionField_, selectedMeasures_);
    draft.bindingSpec = std::move(spec);
    draft.displayConfig = chartDisplayConfig(label, buildChartOptions(label, language));
    return draft;
}

Json DocumentStudioChartBindingController::buildChartOptions(const QString& title, const QString& language) const {
    const Json& previous = storedOptions();
    // Starting from a copy keeps stored top-level keys that this class doesn't handle. Sections
    // such as legend, axes and appearance are replaced whole, so unknown keys inside those are
    // lost.
    Json options = previous;
    options["version"] = "1.1";
    options["title"] = title.toStdString();
    options["subtitle"] = subtitle_.text.trimmed().toStdString();

    Json series = Json::array();
    for (const QString& code : selectedMeasures_) {
        const std::optional<CompiledOutputField> field = fieldByCode(code);
        const auto recorded = measureAggregations_.constFind(code);
        // Takes the recorded aggregation, then the field's default. COUNT remains for a code that
        // the schema doesn't know, for instance while the catalogue isn't loaded.
        QString aggregation = recorded != measureAggregations_.cend() ? *recorded
                              : field                                 ? defaultAggregationFor(*field)
                                                                      : QStringLiteral("COUNT");
        Json entry = Json::object();
        entry["field"] = code.toStdString();
        entry["aggregation"] = aggregation.toUpper().toStdString();
        entry["label"] = (field ? field->getLocalizedLabel(language, code) : code).toStdString();
        series.push_back(std::move(entry));
    }
    options["series"] = std::move(series);

    Json legend = Json::object();
    legend["show"] = showLegend_;
    legend["position"] = legendPosition_.toStdString();
    options["legend"] = std::move(legend);
    Json labels = Json::object();
    labels["show"] = showLabels_;
    labels["showCategory"] = true;
    labels["showValue"] = true;
    options["labels"] = std::move(labels);
    Json axes = Json::object();
    axes["showGrid"] = showGrid_;
    axes["labelRotate"] = labelRotation_.toStdString();
    axes["xTitle"] = xAxisTitle_.text.trimmed().toStdString();
    axes["yTitle"] = yAxisTitle_.text.trimmed().toStdString();
    options["axes"] = std::move(axes);

    Json sample = Json::object();
    // If the schema lacks the dimension, its bare code serves as the sample label and the kind is
    // "text".
    const std::optional<CompiledOutputField> category = dimensionField_ ? fieldByCode(*dimensionField_) : std::nullopt;
    QString sampleLabel;
    if (category) {
        sampleLabel = category->getLocalizedLabel(language, category->code);
    } else if (dimensionField_) {
        sampleLabel = *dimensionField_;
    }
    sample["label"] = sampleLabel.toStdString();
    sample["kind"] = category && isChartDateType(category->dataType) ? "date" : "text";
    options["categorySample"] = std::move(sample);

    const Json& numberFormat = mapAt(previous, "numberFormat");
    // An absent format and an empty one are treated alike; a stored one passes through unchanged.
    if (numberFormat.empty()) {
        Json automatic = Json::object();
        automatic["kind"] = "AUTO";
        options["numberFormat"] = std::move(automatic);
    } else {
        options["numberFormat"] = numberFormat;
    }
    Json sorting = Json::object();
    sorting["direction"] = sortingDirection_.toStdString();
    options["sorting"] = std::move(sorting);
    // Written even when unset, because the copied options may still hold an earlier number that
    // null has to replace.
    options["topN"] = topN_ ? Json(*topN_) : Json(nullptr);
    options["emptyBehavior"] = memberTextForm(previous, "emptyBehavior", QStringLiteral("PLACEHOLDER")).toStdString();
    Json appearance = Json::object();
    appearance["smooth"] = lineSmooth_;
    appearance["barRadius"] = roundedBarRadius(barRadius_);
    appearance["fontSize"] = fontSize_;
    // Reads the fallback palette from the stored options, not from the appearance object being
    // built here.
    appearance["palette"] = normalizedChartPalette(palette_.text, previous);
    options["appearance"] = std::move(appearance);
    return options;
}

// Returns the key of the first failure, so the order decides which message appears when several
// things are wrong. planWrite depends on these checks for the optionals it dereferences.
std::optional<QString> DocumentStudioChartBindingController::firstFailedCheck() const {
    if (!queryRef_ || queryRef_->isEmpty()) return QStringLiteral("query_required");
    if (sourceAlias_.text.trimmed().isEmpty()) return QStringLiteral("source_alias_required");
    if (!dimensionField_ || dimensionField_->isEmpty()) return QStringLiteral("chart_dimension_required");
    if (selectedMeasures_.isEmpty()) return QStringLiteral("chart_measure_required");
    if (isCircularChartType(chartType_) && selectedMeasures_.size() > 1) {
        return QStringLiteral("chart_circular_single_measure_required");
    }
    for (const QString& code : selectedMeasures_) {
        const std::optional<CompiledOutputField> field = fieldByCode(code);
        // Also the result for a selected measure while the schema isn't available.
        if (!field) return QStringLiteral("chart_measure_required");
        const auto recorded = measureAggregations_.constFind(code);
        const QString aggregation =
            (recorded != measureAggregations_.cend() ? *recorded : defaultAggregationFor(*field)).toUpper();
        // A text field set to SUM fails here, while a numeric field passes with whatever
        // aggregation is recorded.
        if (!isNumericChartField(*field) && aggregation != u"COUNT") return QStringLiteral("chart_text_measure_requires_count");
    }
    return std::nullopt;
}

// Kept out of the coroutine: GCC mishandles braced lists there. Building the
// contract of an existing chart may refuse it.
ChartWrite DocumentStudioChartBindingController::planWrite(const QString& chartTitle, const Json& options) const {
    ChartWrite write;
    const QString alias = sourceAlias_.text.trimmed();
    if (!existingBinding_) {
        // Dereferences the query and the dimension without a check, so it must run only after
        // firstFailedCheck has found nothing.
        write.insert =
            ChartBindingInsert{*queryRef_, alias, chartType_, *dimensionField_, selectedMeasures_, chartTitle, options};
        return write;
    }
    write.objectId = existingBinding_->id();
    const ChartBinding contract(write.objectId, alias, *dimensionField_, selectedMeasures_, chartType_);
    write.update = chartBindingMaps(contract, chartTitle, options);
    return write;
}

// Takes its strings by value because the coroutine may outlive the caller's arguments. Title and
// options are fixed before the wait, so edits made during it don't reach this write. Failure sets
// an error key and notifies; success is told by the result alone.
QCoro::Task<bool> DocumentStudioChartBindingController::submit(QString defaultLabel, QString language) {
    if (const std::optional<QString> failed = firstFailedCheck()) {
        errorKey_ = failed;
        notify();
        co_return false;
    }
    const QString chartTitle = title(defaultLabel);
    const Json options = buildChartOptions(chartTitle, language);
    isSubmitting_ = true;
    errorKey_.reset();
    notify();

    // This object may be destroyed during the wait. The guard lives in the coroutine and turns
    // null then, which `this` can't show.
    QPointer<DocumentStudioChartBindingController> self = this;
    QPointer<DocumentDataBindingController> binding = bindingController_;
    bool written = false;
    try {
        // Planned inside the try, so a refused contract ends in the same error key as a failed
        // write. The plan stays alive in the coroutine until the awaited call is done.
        const ChartWrite write = planWrite(chartTitle, options);
        if (write.insert) {
            auto inserting = binding->insertChartBinding(*write.insert);
            co_await inserting;
        } else {
            auto updating = binding->updateBindingSpec(write.objectId, write.update.bindingSpec, write.update.displayConfig,
                                                       write.update.fieldMappings);
            co_await updating;
        }
        written = true;
    } catch (const std::exception&) {
        written = false;
    }
    // No member may be touched past this point once the object is gone, but the caller still
    // learns whether the write succeeded.
    if (!self) co_return written;
    if (!written) {
        isSubmitting_ = false;
        errorKey_ = QStringLiteral("chart_insert_failed");
        notify();
    }
    co_return written;
}

// May be called early by an owner and again by the destructor; the flag turns the second call into
// nothing. It is set first, so notify stays silent from here on.
void DocumentStudioChartBindingController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    disconnect(listening_);
    for (StudioTextController* text : {&sourceAlias_, &label_, &subtitle_, &xAxisTitle_, &yAxisTitle_, &palette_})
        text->text.clear();
}

}  // namespace nuvra::reporting

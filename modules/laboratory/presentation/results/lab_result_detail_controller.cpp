/*
 * Holds the state of one laboratory result while it is entered and reviewed, and announces changes
 * through one signal. Loading fetches both drafts, then the field definitions, and fills the gaps
 * between them. Edits update the preliminary or final values and recompute the formulas;
 * preliminary edits are saved after a pause, final ones on request. Seeding, final saves and
 * review steps share one request routine with a running flag and a failure text. Requests are
 * coroutines that can outlast the controller, so after waiting they check that it still exists
 * before touching its members.
 */
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"

#include "modules/laboratory/contracts/common/lab_localized_name.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"
#include "modules/laboratory/presentation/results/lab_result_evaluator.h"
#include "modules/laboratory/presentation/results/lab_result_field_rules.h"
#include "modules/laboratory/presentation/results/result_formula_calculator.h"
#include "platform/common/async.h"
#include "platform/common/numbers.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLoggingCategory>
#include <QPointer>

namespace nuvra::lab {

Q_LOGGING_CATEGORY(lcResultEntry, "nuvra.laboratory.results")

using dynamic_runtime::DynamicRuntimeField;
using dynamic_runtime::DynamicRuntimeReferenceRule;

namespace {

const QString kLoadFailed = QStringLiteral("msg_result_load_failed");
const QString kActionFailed = QStringLiteral("msg_result_action_failed");
// Shown in place of a code or a name that is not known.
const QString kNoValue = QStringLiteral("—");
// The language a test definition names its fields in first.
constexpr char kDefinitionLanguage[] = "ar";

std::optional<QString> signedInDisplayName() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    // An empty name counts as no name, so callers can go on to their next choice.
    if (!context || context->identity.displayName.isEmpty()) return std::nullopt;
    return context->identity.displayName;
}

bool isNotFound(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind an exception_ptr is found out. The pointer must not be
        // null; the callers pass the exception they are just handling.
        std::rethrow_exception(error);
    } catch (const LabNotFoundException&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Keeps the repository alive until the request ends, whatever happens to the controller.
QCoro::Task<> sendPreliminaryDraft(std::shared_ptr<ILaboratoryTestRepository> tests, QString facility, QString test, Json body,
                                   QString tenant) {
    // The arguments are parameters taken by value and live in this coroutine's frame, so they stay
    // valid until the request is done.
    QCoro::Task<Json> saving = tests->savePreliminaryDraft(facility, test, body, tenant);
    co_await std::move(saving);
}

QString nonEmptyOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

}  // namespace

// A repository or clock missing from the inputs is replaced by the real one. The initialisers read
// inputs_, not the parameter, which has been moved from by then.
LabResultDetailController::LabResultDetailController(LabResultControllerInputs inputs, QObject* parent)
    : QObject(parent),
      inputs_(std::move(inputs)),
      tests_(inputs_.testRepository ? inputs_.testRepository : std::make_shared<ApiLaboratoryTestRepository>()),
      results_(inputs_.resultRepository ? inputs_.resultRepository : std::make_shared<ApiLabResultRepository>()),
      clock_(inputs_.clock ? inputs_.clock : &SystemClock::instance()),
      resultSet_(inputs_.resultSet),
      test_(inputs_.test),
      status_(inputs_.resultSet.status) {}

LabResultDetailController::~LabResultDetailController() { dispose(); }

void LabResultDetailController::notify() {
    // Quiet once disposed, so listeners are not called for a controller that is closing.
    if (!disposed_) emit changed();
}

void LabResultDetailController::dispose() {
    // Runs once, whether called by the owner or by the destructor. The timer is cancelled first,
    // so the pending save cannot also fire while the draft is sent from here.
    if (disposed_) return;
    if (autoSaveTimer_) clock_->cancelCall(*autoSaveTimer_);
    autoSaveTimer_.reset();
    // Dirty means an edit that no save has picked up yet. It is sent through a free function that
    // owns all it needs, because this object may be gone before the answer arrives.
    if (autoSaveState_ == AutoSaveState::dirty && isEditable()) {
        qCInfo(lcResultEntry) << "sending the pending preliminary draft on close";
        fireAndForget(sendPreliminaryDraft(tests_, inputs_.facilityId, inputs_.testId,
                                           labMeasurementBody(orderedFieldCodes(), preliminaryValues_), tenant()),
                      QStringLiteral("preliminary draft on close"));
    }
    disposed_ = true;
}

bool LabResultDetailController::isEditable() const {
    // A result that is ready for review can still be changed. After a failed load, edits and saves
    // are refused, so a partly loaded form cannot overwrite the stored values.
    return !loadFailed_ && (status_ == LabResultStatus::draft || status_ == LabResultStatus::readyForReview);
}

// ---- loading

QCoro::Task<> LabResultDetailController::initialize() {
    // Becomes null when the controller is destroyed. After each wait it is tested before any
    // member is used, since the coroutine may resume on a deleted object.
    QPointer<LabResultDetailController> self(this);
    isLoading_ = true;
    failure_.reset();
    loadFailed_ = false;
    notify();
    try {
        // Both drafts are asked for before either answer is awaited.
        QCoro::Task<> preliminary = loadPreliminaryDraft();
        QCoro::Task<> final = loadFinalDraft();
        co_await std::move(preliminary);
        co_await std::move(final);
        if (!self) co_return;
        // Has to follow both drafts: it adds empty values for codes that have none, and would
        // otherwise take loaded fields for missing ones.
        QCoro::Task<> definitions = ensureFieldDefinitions();
        co_await std::move(definitions);
        if (!self) co_return;
        recalculateFormulas();
    } catch (...) {
        if (!self) co_return;
        // The loading steps turn failed requests into load failures themselves. This handles what
        // escapes them, and does not set loadFailed_.
        failure_ = LabErrorText::describe(std::current_exception(), kActionFailed);
    }
    if (!self) co_return;
    isLoading_ = false;
    notify();
}

void LabResultDetailController::markLoadFailure(const std::exception_ptr& error) {
    loadFailed_ = true;
    // The first failure keeps its text. The flag is set regardless, because one failed load is
    // enough to lock the form.
    if (!failure_) failure_ = LabErrorText::describe(error, kLoadFailed);
}

void LabResultDetailController::recordFieldSequence(const QString& code) {
    const QString trimmed = code.trimmed();
    // Keeps the first place of a code. " GLU " and "GLU" count as one, and blank codes are
    // dropped.
    if (!trimmed.isEmpty() && !fieldSequence_.contains(trimmed)) fieldSequence_.append(trimmed);
}

QCoro::Task<> LabResultDetailController::loadPreliminaryDraft() {
    QPointer<LabResultDetailController> self(this);
    // Local copies of the shared pointers keep the repositories alive during the waits, even if
    // the controller goes away.
    auto tests = tests_;
    auto results = results_;
    if (!inputs_.testId.isEmpty()) {
        try {
            QCoro::Task<Json> fetching = tests->fetchPreliminaryDraft(inputs_.facilityId, inputs_.testId, tenant());
            const Json answer = co_await std::move(fetching);
            if (!self) co_return;
            const Json list = readArray(answer, "preliminary_values");
            for (const Json& entry : list) {
                if (!entry.is_object()) continue;
                const QString code = readText(entry, "parameter_code");
                const QString value = readText(entry, "value");
                recordFieldSequence(code);
                // An empty value is not stored, but its code keeps its place in the sequence. This
                // matters below, where having no values at all leads to the staged ones.
                if (!value.isEmpty()) preliminaryValues_.set(code, value);
                if (findMember(entry, "unit") && !readText(entry, "unit").isEmpty())
                    fieldUnits_.insert(code, readText(entry, "unit"));
            }
            // Read after the list, so a measurement replaces a listed value of the same code: 5.1
            // in the list and 5.4 here gives 5.4.
            const Json measurements = readObject(answer, "measurements");
            for (const auto& [key, value] : measurements.items()) {
                const QString code = QString::fromStdString(key);
                // readText works on a member of an object, so the bare value is wrapped in one. A
                // null becomes an empty text and is skipped.
                const QString text = value.is_null() ? QString() : readText(Json{{"v", value}}, "v");
                recordFieldSequence(code);
                if (!code.isEmpty() && !text.isEmpty()) preliminaryValues_.set(code, text);
            }
        } catch (...) {
            if (!self) co_return;
            markLoadFailure(std::current_exception());
        }
    }
    // Staged values are the second source, asked for when the draft brought no value and the
    // result set has an id. A failed draft request gets here too, with its failure already
    // recorded.
    if (!self || !preliminaryValues_.isEmpty() || resultSet_.id.isEmpty()) co_return;
    try {
        QCoro::Task<std::vector<LabResultValueDTO>> fetching =
            results->fetchStagedValues(inputs_.facilityId, resultSet_.id, tenant());
        const std::vector<LabResultValueDTO> staged = co_await std::move(fetching);
        if (!self) co_return;
        for (const LabResultValueDTO& value : staged) {
            // Values without a code share one name, so a later text replaces an earlier one.
            const QString code = value.parameterCode.isEmpty() ? QStringLiteral("PARAM") : value.parameterCode;
            recordFieldSequence(code);
            // The number is preferred to the text when a value has both.
            const QString text =
                value.numericValue ? shortestNumberTextWithPoint(*value.numericValue) : value.textValue.value_or(QString());
            if (!text.isEmpty()) preliminaryValues_.set(code, text);
            if (value.unitCode) fieldUnits_.insert(code, *value.unitCode);
        }
    } catch (...) {
        if (!self) co_return;
        // Not found just means that nothing is staged. Recording it as a load failure would lock a
        // form that is merely empty.
        if (!isNotFound(std::current_exception())) markLoadFailure(std::current_exception());
    }
}

QCoro::Task<> LabResultDetailController::loadFinalDraft() {
    if (inputs_.testId.isEmpty()) co_return;
    QPointer<LabResultDetailController> self(this);
    auto tests = tests_;
    try {
        QCoro::Task<Json> fetching = tests->fetchFinalDraft(inputs_.facilityId, inputs_.testId, tenant());
        const Json answer = co_await std::move(fetching);
        if (!self) co_return;
        // The specific member is preferred; the general one is read when it is missing.
        const Json* status = findMember(answer, "result_status");
        if (!status) status = findMember(answer, "status");
        if (status) {
            const QString text = readText(Json{{"s", *status}}, "s");
            // SUCCESS is not taken as a result status, so status_ then keeps the value it was
            // opened with.
            if (text != QLatin1String("SUCCESS")) status_ = LabResultStatus::fromWireString(text);
        }
        // With stored final values there is nothing to seed, and seedFinalDraftOnce returns at
        // once.
        if (!readArray(answer, "final_draft_values").empty()) hasFinalDraft_ = true;
        readFinalDraftValues(answer);
    } catch (...) {
        if (!self) co_return;
        markLoadFailure(std::current_exception());
    }
}

void LabResultDetailController::readFinalDraftValues(const Json& answer) {
    const Json list = readArray(answer, "final_draft_values");
    for (const Json& entry : list) {
        const QString code = readText(entry, "parameter_code");
        // Empty texts are stored here as well, unlike in the preliminary draft. The code then
        // counts as present, and the preliminary value is not copied over it later.
        finalValues_.set(code, readText(entry, "value"));
        readManualOutcome(code, entry);
    }
}

void LabResultDetailController::readManualOutcome(const QString& code, const Json& entry) {
    // An entry not marked as manual removes a remembered choice, so what the server answered
    // replaces the local state.
    if (entry.is_object() && readText(entry, "evaluation_source").toUpper() == QLatin1String("MANUAL")) {
        const Json* status = findMember(entry, "evaluation_status");
        manualOutcomes_.insert(code, LabEvaluationStatus::fromWireString(
                                         status ? std::optional<QString>(readText(entry, "evaluation_status")) : std::nullopt));
    } else {
        manualOutcomes_.remove(code);
    }
}

QCoro::Task<> LabResultDetailController::ensureFieldDefinitions() {
    QPointer<LabResultDetailController> self(this);
    auto tests = tests_;
    if (!inputs_.testId.isEmpty()) {
        try {
            QCoro::Task<dynamic_runtime::RuntimeSchemaDataDto> fetching = tests->fetchRuntimeSchema(inputs_.testId, tenant());
            dynamic_runtime::RuntimeSchemaDataDto schema = co_await std::move(fetching);
            if (!self) co_return;
            // Stored before the loop, which reads the fields from the member because the local
            // schema has been moved from.
            runtimeSchema_ = std::move(schema);
            for (const DynamicRuntimeField& field : labFieldsByDisplayOrder(runtimeSchema_->schema.fields)) {
                const QString code = field.fieldCode.trimmed();
                recordFieldSequence(code);
                std::optional<QString> unit;
                if (field.unit && !field.unit->isEmpty()) {
                    unit = field.unit;
                    fieldUnits_.insert(code, *unit);
                }
                const auto labelIn = [&](const QString& language) {
                    // A field without a name in either language is shown by its code.
                    const QString named = labLocalizedName(field.nameAr, field.nameEn, language);
                    return labCleanFieldName(named.isEmpty() ? code : named, unit);
                };
                // Shown in the screen's language; read by the rules as the definition
                // puts it first, so a result computes alike on every screen.
                labelField(code, labelIn(PlatformLocalizationEngine::currentLanguage()),
                           labelIn(QString::fromLatin1(kDefinitionLanguage)));
                // Adds the code with an empty text when it is missing; a loaded value stays
                // untouched.
                if (!preliminaryValues_.contains(code)) preliminaryValues_.append(code, QString());
            }
            reorderFieldSequenceBySchema();
        } catch (...) {
            if (!self) co_return;
            // A test without a schema is allowed: the form then works with the codes found in the
            // drafts.
            if (!isNotFound(std::current_exception())) markLoadFailure(std::current_exception());
        }
    }
    if (!test_ && !inputs_.testId.isEmpty()) {
        try {
            QCoro::Task<LaboratoryTestDTO> fetching =
                tests->fetchLaboratoryTestDetail(inputs_.facilityId, inputs_.testId, tenant());
            LaboratoryTestDTO detail = co_await std::move(fetching);
            if (!self) co_return;
            test_ = std::move(detail);
        } catch (...) {
            // The page works without the test's details.
        }
        if (!self) co_return;
    }
    // With neither values nor schema fields, the form still offers one field, "result", labelled
    // with the test's name.
    if (preliminaryValues_.isEmpty()) {
        const QString code = QStringLiteral("result");
        recordFieldSequence(code);
        const QString label = labCleanFieldName(fallbackFieldLabel(), std::nullopt);
        labelField(code, label, label);
        preliminaryValues_.set(code, QString());
    }
    for (const auto& [code, value] : preliminaryValues_) {
        // Preliminary values are the starting point for final ones that do not exist yet. A final
        // text already there stays, even when it is empty or differs.
        if (!finalValues_.contains(code)) finalValues_.append(code, value);
    }
    for (const auto& entry : fieldLabels_) {
        // Labelled fields without a value in either set still get an empty final entry.
        if (!finalValues_.contains(entry.first)) finalValues_.append(entry.first, QString());
    }
    recalculateFormulas();
}

QString LabResultDetailController::fallbackFieldLabel() const {
    // The name given by the opener comes first, then the test's Arabic name, its English name and
    // its definition code.
    if (inputs_.testDisplayName) return *inputs_.testDisplayName;
    if (test_) {
        if (test_->testNameAr) return *test_->testNameAr;
        if (test_->testNameEn) return *test_->testNameEn;
        return test_->testDefinitionCode;
    }
    return QStringLiteral("Result");
}

void LabResultDetailController::labelField(const QString& code, const QString& shown, const QString& forRules) {
    // Both maps are written together so that they hold the same codes. The first is for display,
    // the second for formulas, which must not depend on the screen's language.
    fieldLabels_.set(code, shown);
    ruleLabels_.set(code, forRules);
}

void LabResultDetailController::reorderFieldSequenceBySchema() {
    if (runtimeSchema_) fieldSequence_ = labReorderBySchema(fieldSequence_, runtimeSchema_->schema.fields);
}

// ---- field information

QStringList LabResultDetailController::orderedFieldCodes() {
    // Codes may have been added since the last call, so the sequence is put into schema order
    // first. This is why the method is not const.
    reorderFieldSequenceBySchema();
    return labOrderedFieldCodes(fieldSequence_, preliminaryValues_, finalValues_, fieldLabels_);
}

bool LabResultDetailController::isCalculatedField(const QString& code) const {
    if (!runtimeSchema_) return false;
    const auto& schema = runtimeSchema_->schema;
    for (const DynamicRuntimeField& field : schema.fields) {
        // The field's own role decides first. A formula aimed at the code is enough as well, and
        // its target is compared without regard to letter case.
        if (field.fieldCode == code && field.fieldRole == dynamic_runtime::DynamicFieldRole::calculated) return true;
    }
    for (const auto& formula : schema.formulas) {
        if (formula.targetFieldCode.compare(code, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QStringList LabResultDetailController::calculatedCodes() const {
    // Without a schema, the labels are all there is to find calculated fields by.
    if (!runtimeSchema_) return ResultFormulaCalculator::calculatedCodes(ruleLabels_, {}, {});
    return ResultFormulaCalculator::calculatedCodes(ruleLabels_, runtimeSchema_->schema.fields, runtimeSchema_->schema.formulas);
}

QString LabResultDetailController::cleanFieldName(const QString& label, const std::optional<QString>& unit) {
    return labCleanFieldName(label, unit);
}

std::optional<QString> LabResultDetailController::getFormulaExpression(const QString& code) const {
    if (!runtimeSchema_) return std::nullopt;
    for (const auto& formula : runtimeSchema_->schema.formulas) {
        if (formula.targetFieldCode.compare(code, Qt::CaseInsensitive) == 0) return formula.expressionStr;
    }
    return std::nullopt;
}

std::optional<QString> LabResultDetailController::getReferenceRange(const QString& code) const {
    if (!runtimeSchema_) return std::nullopt;
    return labReferenceRangeText(runtimeSchema_->schema.referenceRules, code, fieldUnits_);
}

QList<DynamicRuntimeReferenceRule> LabResultDetailController::rulesFor(const QString& code) const {
    QList<DynamicRuntimeReferenceRule> rules;
    if (!runtimeSchema_) return rules;
    for (const DynamicRuntimeReferenceRule& rule : runtimeSchema_->schema.referenceRules) {
        if (rule.targetFieldCode.compare(code, Qt::CaseInsensitive) == 0) rules.append(rule);
    }
    return rules;
}

LabEvaluationStatus::Value LabResultDetailController::evaluationOf(const QString& code, bool isFinal) const {
    // A choice made by hand counts for the final value alone. If a result is marked high by hand,
    // its preliminary value is still judged by the reference rules.
    if (isFinal && manualOutcomes_.contains(code)) return manualOutcomes_.value(code);
    return autoEvaluationOf(code, isFinal);
}

LabEvaluationStatus::Value LabResultDetailController::autoEvaluationOf(const QString& code, bool isFinal) const {
    const LabFieldValues& values = isFinal ? finalValues_ : preliminaryValues_;
    const QString* value = values.find(code);
    // A code with no entry is passed as nullopt, while an entry with an empty text is passed as
    // that text.
    return LabResultEvaluator::evaluate(rulesFor(code), value ? std::optional<QString>(*value) : std::nullopt);
}

QString LabResultDetailController::generatedTestCode() const {
    if (test_ && !test_->laboratoryTestCode.isEmpty()) return test_->laboratoryTestCode;
    return nonEmptyOr(resultSet_.laboratoryTestCode, kNoValue);
}

QString LabResultDetailController::finalEnteredByDisplayName() const {
    // Candidates in order of preference: the recorded name, who completed the test, who started
    // it, and last the person signed in.
    std::vector<std::optional<QString>> candidates{resultSet_.enteredByName};
    if (test_) {
        candidates.push_back(test_->completedByDisplayName);
        candidates.push_back(test_->startedByDisplayName);
    }
    candidates.push_back(signedInDisplayName());
    for (const auto& candidate : candidates) {
        // Some records carry an id where a name belongs, and these are passed over. The candidate
        // is dereferenced right here, so labLooksLikeUuid has to answer true for a missing one.
        if (!labLooksLikeUuid(candidate)) return *candidate;
    }
    return kNoValue;
}

QString LabResultDetailController::approverDisplayName() const {
    if (!labLooksLikeUuid(resultSet_.approvedByName)) return *resultSet_.approvedByName;
    // Before approval nobody is named. Once approved, a missing or id-like name falls back to the
    // person signed in.
    if (status_ != LabResultStatus::approved) return kNoValue;
    const auto name = signedInDisplayName();
    return labLooksLikeUuid(name) ? kNoValue : *name;
}

std::vector<ResultDiffItem> LabResultDetailController::computeDiff() {
    return ResultDiffCalculator::compute(
        orderedFieldCodes(), fieldLabels_, fieldUnits_, finalValues_,
        [this](const QString& code) { return isCalculatedField(code); }, preliminaryValues_);
}

int LabResultDetailController::changedFieldsCount() {
    int count = 0;
    // The comparison is computed anew on each call, so the count follows the current values
    // without a stored copy.
    for (const ResultDiffItem& item : computeDiff()) {
        if (item.changeType != ResultDiffChangeType::unchanged) ++count;
    }
    return count;
}

// ---- editing

void LabResultDetailController::recalculateFormulas() {
    const QStringList codes = calculatedCodes();
    const auto formulas = runtimeSchema_ ? runtimeSchema_->schema.formulas : QList<dynamic_runtime::DynamicRuntimeFormula>{};
    const auto isCalculated = [this](const QString& code) { return isCalculatedField(code); };
    // Each set is computed from its own values, so a preliminary edit does not alter a calculated
    // final value. The rule labels are passed so that results do not vary with the language.
    ResultFormulaCalculator::evaluate(codes, ruleLabels_, formulas, isCalculated, preliminaryValues_);
    ResultFormulaCalculator::evaluate(codes, ruleLabels_, formulas, isCalculated, finalValues_);
}

void LabResultDetailController::setPreliminaryValue(const QString& code, const QString& text) {
    if (!isEditable()) return;
    preliminaryValues_.set(code, text);
    // Formulas run before the save is scheduled, so the calculated values go out with the edited
    // one.
    recalculateFormulas();
    // Set before listeners are told, so they already see the unsaved state. It is also what makes
    // dispose send the draft.
    autoSaveState_ = AutoSaveState::dirty;
    notify();
    scheduleAutoSave();
}

void LabResultDetailController::scheduleAutoSave() {
    // Each edit restarts the pause, so three quick edits lead to one save after the last of them.
    if (autoSaveTimer_) clock_->cancelCall(*autoSaveTimer_);
    autoSaveTimer_ = clock_->callAfter(kAutoSavePause, this, [this] {
        // The call has fired, so its handle is dropped and not cancelled later.
        autoSaveTimer_.reset();
        fireAndForget(triggerPreliminaryAutoSave(), QStringLiteral("preliminary autosave"));
    });
}

QCoro::Task<> LabResultDetailController::triggerPreliminaryAutoSave() {
    if (!isEditable()) co_return;
    QPointer<LabResultDetailController> self(this);
    auto tests = tests_;
    // Numbers the saves so that an overtaken one can be told apart. If save 2 starts while save 1
    // is waiting, the answer to save 1 finds 1 against 2 and leaves the state alone; the answer to
    // save 2 sets it.
    const int generation = ++autoSaveGeneration_;
    autoSaveState_ = AutoSaveState::saving;
    notify();
    try {
        QCoro::Task<Json> saving = tests->savePreliminaryDraft(
            inputs_.facilityId, inputs_.testId, labMeasurementBody(orderedFieldCodes(), preliminaryValues_), tenant());
        const Json answer = co_await std::move(saving);
        if (!self) co_return;
        // Taken from any answer, even an overtaken one, because the id does not depend on which
        // save was last.
        applyResultSetId(answer);
        if (generation == autoSaveGeneration_) {
            autoSaveState_ = AutoSaveState::saved;
            notify();
        }
    } catch (...) {
        if (!self) co_return;
        if (generation == autoSaveGeneration_) {
            autoSaveState_ = AutoSaveState::error;
            notify();
        }
    }
}

void LabResultDetailController::applyResultSetId(const Json& answer) {
    const QString id = readText(answer, "result_set_uuid");
    // An answer without the member leaves the known id in place.
    if (findMember(answer, "result_set_uuid") && id != resultSet_.id) resultSet_ = resultSet_.copyWith({.id = id});
}

void LabResultDetailController::setFinalValue(const QString& code, const QString& text) {
    if (!isEditable()) return;
    // A manual outcome was chosen for the old text, so a different text drops it. Setting the same
    // text again keeps it.
    if (text != labFieldValue(finalValues_, code) && manualOutcomes_.contains(code)) {
        manualOutcomes_.remove(code);
        // An empty entry tells the next save to clear the choice on the server too; removing it
        // locally would not be sent.
        pendingOutcomes_.set(code, std::nullopt);
    }
    finalValues_.set(code, text);
    finalDirty_ = true;
    recalculateFormulas();
    notify();
}

void LabResultDetailController::setFinalOutcome(const QString& code, std::optional<LabEvaluationStatus::Value> status) {
    if (!isEditable()) return;
    if (status) {
        manualOutcomes_.insert(code, *status);
    } else {
        manualOutcomes_.remove(code);
    }
    // Gathers the outcome changes since the last successful save. An empty status means back to
    // automatic, which is not the same as having no entry.
    pendingOutcomes_.set(code, status);
    finalDirty_ = true;
    notify();
}

void LabResultDetailController::addCustomField(const QString& code, const QString& label) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) return;
    recordFieldSequence(trimmed);
    // With no label the code itself is shown.
    const QString cleaned = labCleanFieldName(label.isEmpty() ? trimmed : label, std::nullopt);
    labelField(trimmed, cleaned, cleaned);
    // An existing code gets the new label but keeps its values.
    if (!preliminaryValues_.contains(trimmed)) preliminaryValues_.append(trimmed, QString());
    if (!finalValues_.contains(trimmed)) finalValues_.append(trimmed, QString());
    notify();
}

void LabResultDetailController::updateAmbientConditions(double temperature, double humidity) {
    ambientTemperature_ = temperature;
    ambientHumidity_ = humidity;
    notify();
}

// ---- server operations

QCoro::Task<bool> LabResultDetailController::seedFinalDraftOnce() {
    // Set by an earlier seeding or by loading stored final values; both make a further request
    // needless.
    if (hasFinalDraft_) co_return true;
    auto tests = tests_;
    auto seeding = runResultStep(
        &LabResultDetailController::isLoading_,
        [this, tests] { return tests->ensureFinalDraft(inputs_.facilityId, inputs_.testId, tenant()); },
        [this](const Json& answer) {
            applyResultSetId(answer);
            hasFinalDraft_ = true;
            // The server's values come first. The loop below then fills just the codes it left
            // out, from the preliminary value or, for a labelled field, with an empty text.
            readFinalDraftValues(answer);
            for (const QString& code : orderedFieldCodes()) {
                if (finalValues_.contains(code)) continue;
                if (const QString* preliminary = preliminaryValues_.find(code)) {
                    finalValues_.append(code, *preliminary);
                } else if (fieldLabels_.contains(code)) {
                    finalValues_.append(code, QString());
                }
            }
            // Filling the form is not counted as an edit, so a review step does not save first
            // because of it.
            finalDirty_ = false;
        });
    co_return co_await std::move(seeding);
}

QCoro::Task<bool> LabResultDetailController::saveFinalDraft() {
    if (!isEditable()) co_return false;
    auto tests = tests_;
    auto saving = runResultStep(
        &LabResultDetailController::isSavingFinalDraft_,
        [this, tests] {
            Json overrides = Json::object();
            // A chosen outcome is sent as its wire string and a return to automatic as null. Codes
            // whose outcome was not touched are left out.
            for (const auto& [code, status] : pendingOutcomes_) {
                overrides[code.toStdString()] =
                    status ? Json(LabEvaluationStatus::toWireString(*status).toStdString()) : Json(nullptr);
            }
            return tests->saveFinalDraft(inputs_.facilityId, inputs_.testId,
                                         labMeasurementBody(orderedFieldCodes(), finalValues_),
                                         overrides.empty() ? Json() : overrides, tenant());
        },
        [this](const Json& answer) {
            // Reached after a successful save only. After a failure the changes stay here and go
            // out with the next attempt.
            pendingOutcomes_.clear();
            applyResultSetId(answer);
            // The person who saved is now the one who entered the result; without a signed-in name
            // the earlier one stays.
            if (const auto name = signedInDisplayName()) resultSet_ = resultSet_.copyWith({.enteredByName = *name});
            finalDirty_ = false;
        });
    co_return co_await std::move(saving);
}

QCoro::Task<bool> LabResultDetailController::runResultStep(bool LabResultDetailController::*running,
                                                           std::function<QCoro::Task<Json>()> call,
                                                           std::function<void(const Json&)> apply) {
    // Common course of the seeding, saving and review requests. `running` names the flag to hold
    // up meanwhile, `call` starts the request and `apply` takes in the answer. The result is true
    // when both went through.
    QPointer<LabResultDetailController> self(this);
    this->*running = true;
    failure_.reset();
    notify();
    try {
        QCoro::Task<Json> calling = call();
        const Json answer = co_await std::move(calling);
        // The controller is gone, so `apply`, which works on its members, must not run.
        if (!self) co_return false;
        apply(answer);
        // Lowered before listeners are told, so they do not see a finished step as still running.
        this->*running = false;
        notify();
        co_return true;
    } catch (...) {
        if (!self) co_return false;
        // An exception thrown by `apply` ends up here as well and is reported like a failed
        // request.
        failure_ = LabErrorText::describe(std::current_exception(), kActionFailed);
    }
    this->*running = false;
    notify();
    co_return false;
}

QCoro::Task<bool> LabResultDetailController::submitForReview() { return runReviewStep(ReviewStep::submit); }
QCoro::Task<bool> LabResultDetailController::verifyResult() { return runReviewStep(ReviewStep::verify); }
QCoro::Task<bool> LabResultDetailController::approveResult() { return runReviewStep(ReviewStep::approve); }

QCoro::Task<bool> LabResultDetailController::runReviewStep(ReviewStep step) {
    // Indexed by the number of the step, so the rows must stay in the order of the enum: submit,
    // verify, approve. Verifying, for instance, goes from ready for review to verified.
    static const struct {
        LabResultStatus::Value from;
        LabResultStatus::Value to;
    } kSteps[] = {{LabResultStatus::draft, LabResultStatus::readyForReview},
                  {LabResultStatus::readyForReview, LabResultStatus::verified},
                  {LabResultStatus::verified, LabResultStatus::approved}};
    const auto& transition = kSteps[int(step)];
    // A step out of turn ends without a request and without a failure text.
    if (status_ != transition.from) co_return false;
    QPointer<LabResultDetailController> self(this);
    // Unsaved final changes go first, so the reviewed result is what is shown.
    if (finalDirty_ && isEditable()) {
        QCoro::Task<bool> saving = saveFinalDraft();
        const bool saved = co_await std::move(saving);
        // If the save failed, its failure text stays and the review request is not sent.
        if (!self || !saved) co_return false;
    }
    auto tests = tests_;
    auto reviewing = runResultStep(
        &LabResultDetailController::isReviewActionRunning_,
        [this, tests, step] {
            const QString facility = inputs_.facilityId;
            const QString testId = inputs_.testId;
            return step == ReviewStep::submit   ? tests->submitForReview(facility, testId, tenant())
                   : step == ReviewStep::verify ? tests->verifyResult(facility, testId, tenant())
                                                : tests->approveResult(facility, testId, tenant());
        },
        [this, step, to = transition.to](const Json&) {
            // The new status is taken from the table, not from the answer, and applies once the
            // request has succeeded.
            status_ = to;
            if (step == ReviewStep::approve) applyApproval();
        });
    co_return co_await std::move(reviewing);
}

void LabResultDetailController::applyApproval() {
    // Brings the local copies in line with the approval without loading them again. The test's
    // details may be missing, as the page works without them.
    if (test_) test_ = test_->copyWith({.status = LabTestStatus::completed});
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    // The signed-in identity is preferred to the user id the controller was opened with.
    const QString approver = context ? context->identity.userId : inputs_.currentUserId;
    const auto name = signedInDisplayName();
    // Without a signed-in name the recorded approver name is kept. The time comes from the
    // controller's clock, so a clock passed in through the inputs also sets this stamp.
    resultSet_ = resultSet_.copyWith({.status = LabResultStatus::approved,
                                      .approverUserId = approver,
                                      .approvedByName = name ? name : resultSet_.approvedByName,
                                      .approvedAt = clock_->now().toLocalTime().toString(Qt::ISODateWithMs)});
}

}  // namespace nuvra::lab

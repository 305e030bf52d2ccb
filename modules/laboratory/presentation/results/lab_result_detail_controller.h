#pragma once

#include "modules/laboratory/contracts/errors/lab_failure.h"
#include "modules/laboratory/contracts/results/lab_result_repositories.h"
#include "modules/laboratory/presentation/results/lab_field_values.h"
#include "modules/laboratory/presentation/results/result_diff_calculator.h"
#include "platform/common/clock.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra::lab {

enum class AutoSaveState { saved, dirty, saving, error };

// What one result screen opens the controller on.
struct LabResultControllerInputs {
    QString facilityId;
    QString tenantId;
    QString currentUserId;  // approver id when no runtime context is loaded
    QString testId;         // may be empty
    std::optional<QString> testDisplayName;
    LabResultSetDTO resultSet;
    std::optional<LaboratoryTestDTO> test;
    std::shared_ptr<ILaboratoryTestRepository> testRepository;  // a REST one when empty
    std::shared_ptr<ILabResultRepository> resultRepository;     // a REST one when empty
    Clock* clock = nullptr;                                     // the system clock when empty
};

// Result entry and review of one laboratory test: preliminary values saved
// 750 ms after the last change, final values saved on request, calculated
// fields, evaluation and the review steps. Emits changed() on every change.
class LabResultDetailController : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kAutoSavePause{750};

    explicit LabResultDetailController(LabResultControllerInputs inputs, QObject* parent = nullptr);
    ~LabResultDetailController() override;

    QCoro::Task<> initialize();
    // Stops the pending autosave; a change still waiting for it is sent at
    // once so nothing typed is lost. Nothing is notified afterwards.
    void dispose();

    const LabResultSetDTO& resultSet() const { return resultSet_; }
    const std::optional<LaboratoryTestDTO>& test() const { return test_; }
    LabResultStatus::Value status() const { return status_; }
    const LabFieldValues& preliminaryValues() const { return preliminaryValues_; }
    const LabFieldValues& finalValues() const { return finalValues_; }
    const LabFieldValues& fieldLabels() const { return fieldLabels_; }
    const QHash<QString, QString>& fieldUnits() const { return fieldUnits_; }
    const QStringList& fieldSequence() const { return fieldSequence_; }
    const QHash<QString, LabEvaluationStatus::Value>& manualOutcomes() const { return manualOutcomes_; }
    const OrderedMap<std::optional<LabEvaluationStatus::Value>>& pendingOutcomeChanges() const { return pendingOutcomes_; }
    const std::optional<dynamic_runtime::RuntimeSchemaDataDto>& runtimeSchema() const { return runtimeSchema_; }
    AutoSaveState autoSaveState() const { return autoSaveState_; }
    int autoSaveGeneration() const { return autoSaveGeneration_; }
    bool isLoading() const { return isLoading_; }
    bool isSavingFinalDraft() const { return isSavingFinalDraft_; }
    bool isReviewActionRunning() const { return isReviewActionRunning_; }
    const std::optional<LabFailure>& failure() const { return failure_; }
    bool loadFailed() const { return loadFailed_; }
    bool hasFinalDraft() const { return hasFinalDraft_; }
    // Final values or outcomes changed since the last save or seeding.
    bool hasUnsavedFinalChanges() const { return finalDirty_; }
    double ambientTemperature() const { return ambientTemperature_; }
    double ambientHumidity() const { return ambientHumidity_; }

    bool isEditable() const;
    QStringList orderedFieldCodes();
    bool isCalculatedField(const QString& code) const;
    // Every code the calculator fills; the panels show them read-only.
    QStringList calculatedCodes() const;
    static QString cleanFieldName(const QString& label, const std::optional<QString>& unit);
    std::optional<QString> getFormulaExpression(const QString& code) const;
    std::optional<QString> getReferenceRange(const QString& code) const;
    bool isManualOutcome(const QString& code) const { return manualOutcomes_.contains(code); }
    LabEvaluationStatus::Value evaluationOf(const QString& code, bool isFinal) const;
    LabEvaluationStatus::Value autoEvaluationOf(const QString& code, bool isFinal) const;
    QString generatedTestCode() const;
    QString finalEnteredByDisplayName() const;
    QString approverDisplayName() const;
    std::vector<ResultDiffItem> computeDiff();
    int changedFieldsCount();

    void setPreliminaryValue(const QString& code, const QString& text);
    void setFinalValue(const QString& code, const QString& text);
    void setFinalOutcome(const QString& code, std::optional<LabEvaluationStatus::Value> status);
    void addCustomField(const QString& code, const QString& label);
    void updateAmbientConditions(double temperature, double humidity);

    QCoro::Task<bool> seedFinalDraftOnce();
    QCoro::Task<bool> saveFinalDraft();
    QCoro::Task<bool> submitForReview();
    QCoro::Task<bool> verifyResult();
    QCoro::Task<bool> approveResult();

signals:
    void changed();

private:
    enum class ReviewStep { submit, verify, approve };

    void notify();
    void markLoadFailure(const std::exception_ptr& error);
    QCoro::Task<> loadPreliminaryDraft();
    QCoro::Task<> loadFinalDraft();
    QCoro::Task<> ensureFieldDefinitions();
    void recordFieldSequence(const QString& code);
    void labelField(const QString& code, const QString& shown, const QString& forRules);
    void reorderFieldSequenceBySchema();
    void readFinalDraftValues(const Json& answer);
    void readManualOutcome(const QString& code, const Json& entry);
    void applyResultSetId(const Json& answer);
    void recalculateFormulas();
    void scheduleAutoSave();
    QCoro::Task<> triggerPreliminaryAutoSave();
    QCoro::Task<bool> runReviewStep(ReviewStep step);
    // One step that writes the result: `running` is up while it runs, and
    // `apply` takes the answer while the controller is still there; a failure's
    // text is kept. True when the step went through.
    QCoro::Task<bool> runResultStep(bool LabResultDetailController::*running, std::function<QCoro::Task<Json>()> call,
                                    std::function<void(const Json&)> apply);
    void applyApproval();
    QString fallbackFieldLabel() const;
    QList<dynamic_runtime::DynamicRuntimeReferenceRule> rulesFor(const QString& code) const;
    QString tenant() const { return inputs_.tenantId; }

    LabResultControllerInputs inputs_;
    std::shared_ptr<ILaboratoryTestRepository> tests_;
    std::shared_ptr<ILabResultRepository> results_;
    Clock* clock_;

    LabResultSetDTO resultSet_;
    std::optional<LaboratoryTestDTO> test_;
    LabResultStatus::Value status_;
    LabFieldValues preliminaryValues_;
    LabFieldValues finalValues_;
    LabFieldValues fieldLabels_;
    // The labels a sum or total is read from, in the definition's own language.
    LabFieldValues ruleLabels_;
    QHash<QString, QString> fieldUnits_;
    QStringList fieldSequence_;
    QHash<QString, LabEvaluationStatus::Value> manualOutcomes_;
    OrderedMap<std::optional<LabEvaluationStatus::Value>> pendingOutcomes_;
    std::optional<dynamic_runtime::RuntimeSchemaDataDto> runtimeSchema_;
    AutoSaveState autoSaveState_ = AutoSaveState::saved;
    int autoSaveGeneration_ = 0;
    std::optional<Clock::CallId> autoSaveTimer_;
    bool isLoading_ = false;
    bool isSavingFinalDraft_ = false;
    bool isReviewActionRunning_ = false;
    std::optional<LabFailure> failure_;
    bool loadFailed_ = false;
    bool hasFinalDraft_ = false;
    bool finalDirty_ = false;
    bool disposed_ = false;
    double ambientTemperature_ = 23.5;
    double ambientHumidity_ = 50;
};

}  // namespace nuvra::lab

#pragma once

#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"
#include "platform/dynamic_builder/presentation/live_preview_computation.h"

#include <QHash>
#include <QList>
#include <QPointer>

class QFrame;
class QLabel;
class QScrollArea;

namespace nuvra::dynamic_builder {

// The definition being built as the form a user would fill in: one input per
// field, calculated values that follow what is entered, and for each entered
// result the reference range and its status. Nothing entered is stored.
// Rows are built again only when the fields or formulas change; an entered
// value updates the shown values and chips in place, in one queued pass.
class DynamicLivePreviewPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicLivePreviewPanel(QWidget* parent = nullptr);

    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    // Stores a value for a field code (invalid: nothing entered) and
    // schedules the update of the shown values.
    void enterValue(const QString& fieldCode, const QVariant& value);
    const live_preview::EnteredValues& enteredValues() const { return entered_; }

signals:
    // After the shown values were brought up to date.
    void refreshed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct FieldRow {
        DynamicFieldDefinitionDTO field;
        bool calculated = false;
        QLabel* value = nullptr;   // calculated fields
        QLabel* range = nullptr;   // input fields
        QLabel* status = nullptr;  // input fields
        std::optional<ResultEvaluationStatus::Value> shownStatus;
        std::optional<bool> shownWithValue;
    };
    struct FormulaCard {
        FormulaDefinitionDTO formula;
        QFrame* card = nullptr;
        QLabel* icon = nullptr;
        QLabel* value = nullptr;
        std::optional<bool> shownWithValue;
    };

    Json rowsSignature() const;
    void rebuildRows();
    QWidget* buildCalculatedRow(QWidget* parent, FieldRow& row);
    QWidget* buildInputRow(QWidget* parent, FieldRow& row);
    QWidget* buildFieldInput(QWidget* parent, const DynamicFieldDefinitionDTO& field);
    QWidget* buildTextInput(QWidget* parent, const DynamicFieldDefinitionDTO& field, bool numeric);
    QWidget* buildFormulaCard(QWidget* parent, FormulaCard& card);
    void scheduleRefresh();
    void refresh();
    void applyStatus(FieldRow& row, const ResultContext& evaluation);
    void applyFormulaValue(FormulaCard& card, std::optional<double> value);
    void elideTitle();

    DynamicDefinitionDTO definition_;
    QString shownLanguage_;
    QList<FormulaDefinitionDTO> formulas_;
    QList<DynamicReferenceRangeDTO> ranges_;
    live_preview::EnteredValues entered_;
    QHash<QString, QString> textInputs_;
    Json signature_;
    bool refreshQueued_ = false;

    QLabel* headerTitle_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<FieldRow> rows_;
    QList<FormulaCard> formulaCards_;
};

}  // namespace nuvra::dynamic_builder

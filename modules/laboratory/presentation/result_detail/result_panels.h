#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

class QLabel;

namespace nuvra::lab {

class LabResultDetailController;
class LabStatusPill;
class ResultFieldList;

// The technician's preliminary measurements: every edit goes straight to
// the controller, which recalculates and autosaves.
class PreliminaryResultPanel : public QWidget {
    Q_OBJECT

public:
    explicit PreliminaryResultPanel(LabResultDetailController& controller, QWidget* parent = nullptr);

    ResultFieldList* fields() const { return fields_; }
    QWidget* emptyState() const { return emptyState_; }
    LabStatusPill* autoSavePill() const { return pill_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    LabResultDetailController& controller_;
    LabStatusPill* pill_;
    QWidget* emptyState_;
    ResultFieldList* fields_;
};

// The final values that go to review: created once from the preliminary
// ones, saved by a button, with outcomes that may be set by hand.
class FinalResultPanel : public QWidget {
    Q_OBJECT

public:
    explicit FinalResultPanel(LabResultDetailController& controller, QWidget* parent = nullptr);

    ResultFieldList* fields() const { return fields_; }
    QWidget* seedCard() const { return seedCard_; }
    design::NuvraButton* seedButton() const { return seedButton_; }
    design::NuvraButton* saveButton() const { return saveButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    LabResultDetailController& controller_;
    QWidget* seedCard_;
    design::NuvraButton* seedButton_;
    QWidget* draftContent_;
    design::NuvraButton* saveButton_;
    ResultFieldList* fields_;
};

}  // namespace nuvra::lab

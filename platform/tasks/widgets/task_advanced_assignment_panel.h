/*
 * Declares a panel whose edits live in an AdvancedAssignmentDraft until save() sends them. The
 * public methods that change the draft are the ones the panel's own widgets call, so driving the
 * panel from code takes the same path as a click. Qt's parent-child tree owns the widgets; the raw
 * pointers here only serve to reach them.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/widgets/task_advanced_assignment_rules.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace nuvra {

class PlatformTaskService;

// taskService has to be set, since the panel dereferences it as soon as it loads the queues during
// construction. onSaved may be empty; it is checked before the call.
struct TaskAdvancedAssignmentPanelParams {
    PlatformTaskModel task;
    std::shared_ptr<PlatformTaskService> taskService;
    std::function<void(PlatformTaskModel)> onSaved;
    std::function<void()> onClose;
};

// How one task is shared among several participants: the mode and the
// participant list, edited locally and sent as one configuration.
class TaskAdvancedAssignmentPanel : public QWidget {
    Q_OBJECT
public:
    explicit TaskAdvancedAssignmentPanel(TaskAdvancedAssignmentPanelParams params, QWidget* parent = nullptr);

    const AdvancedAssignmentDraft& draft() const { return draft_; }
    bool isSaving() const { return saving_; }
    bool isNarrow() const { return narrow_; }

    void changeMode(const QString& mode);
    void setAddType(const QString& type);
    // What the shown picker reports (a user account comes with its name).
    void selectAssignee(const std::optional<QString>& uuid, const std::optional<QString>& name = std::nullopt);
    void setSequenceText(const QString& text);
    void setRequired(bool on);
    void addParticipant();
    void removeParticipant(int index);
    QCoro::Task<> save();

    QString errorText() const;
    QString sequenceError() const;
    QWidget* picker() const { return picker_; }
    QLineEdit* sequenceField() const { return sequence_; }
    design::NuvraSwitch* requiredSwitch() const { return required_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildActions();
    void refresh();
    void rebuildPicker();
    void rebuildParticipants();
    QCoro::Task<> loadQueues();

    // Must stay ahead of draft_, whose initializer reads params_.task.
    TaskAdvancedAssignmentPanelParams params_;
    AdvancedAssignmentDraft draft_;
    // Set from the start of a save until it fails; a successful save leaves it set.
    bool saving_ = false;
    bool narrow_ = false;

    design::NuvraIconButton* back_ = nullptr;
    design::NuvraDropdown<QString>* mode_ = nullptr;
    QWidget* chips_ = nullptr;
    QVBoxLayout* pickerHost_ = nullptr;
    QWidget* picker_ = nullptr;
    // The type that picker_ was built for; a difference from draft_.addType is what makes
    // rebuildPicker() replace the field.
    QString pickerType_;
    QBoxLayout* addRow_ = nullptr;
    QWidget* sequenceBox_ = nullptr;
    QLineEdit* sequence_ = nullptr;
    QLabel* sequenceError_ = nullptr;
    design::NuvraSwitch* required_ = nullptr;
    design::NuvraButton* add_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* participantsTitle_ = nullptr;
    QVBoxLayout* participants_ = nullptr;
    QBoxLayout* actionRow_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    design::NuvraButton* save_ = nullptr;
};

}  // namespace nuvra

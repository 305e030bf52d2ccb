/*
 * Declares a dialog driven by one inputs struct and one editable form. ask() covers a dialog's
 * whole life in a single awaitable, while the public setters, submit() and chooseTime() let code
 * drive the same paths as the widgets. The accessors return child widgets owned by the dialog, so
 * their pointers must not be kept beyond it.
 */
#pragma once

#include "modules/laboratory/presentation/collection_visits/schedule_visit_form.h"
#include "platform/common/clock.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace nuvra {
class WorkGroupFacadeService;
class NuvraWorkGroupAutocomplete;
}  // namespace nuvra

namespace nuvra::lab {

// How the dialog asks for a start time; tests script it.
using ScheduleTimePicker = std::function<QCoro::Task<std::optional<QTime>>(QWidget* parent, QTime initial)>;
// A 24-hour time field in a small dialog.
QCoro::Task<std::optional<QTime>> pickScheduleTime(QWidget* parent, QTime initial);

struct ScheduleVisitDialogInputs {
    CollectionVisitRequestDTO visit;
    // Must be set: submit() calls it without a null check.
    std::shared_ptr<ICollectionVisitRepository> repository;
    // May be null, in which case inactive teams are not activated before booking.
    std::shared_ptr<WorkGroupFacadeService> workGroupService;
    // Absent or empty selects the search field instead of the combo box.
    std::optional<std::vector<WorkGroupDTO>> availableWorkGroups{};
    // Takes precedence over the teams recorded on the visit.
    std::optional<QString> initialWorkGroupId{};
    QString tenantId;
    QString facilityId;
    QString userId;
    Clock* clock = nullptr;         // none: the system clock
    ScheduleTimePicker pickTime{};  // none: pickScheduleTime
};

// Books the appointment of a field collection visit: day, start, duration,
// field team, task hand-over and instructions. Completes with the updated
// visit, or nothing when cancelled.
class ScheduleVisitDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ScheduleVisitDialog(ScheduleVisitDialogInputs inputs, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<CollectionVisitRequestDTO>> ask(QWidget* parent, ScheduleVisitDialogInputs inputs);

    const ScheduleVisitForm& form() const { return form_; }
    bool isSubmitting() const { return submitting_; }
    bool hasError() const { return hasError_; }
    QString errorMessage() const;
    // Empty until a booking has succeeded.
    const std::optional<CollectionVisitRequestDTO>& result() const { return result_; }

    QLabel* errorBanner() const { return banner_; }
    QComboBox* durationField() const { return duration_; }
    // Null when the search field is in use; teamLookup() is null in the opposite case.
    QComboBox* teamField() const { return teams_; }
    NuvraWorkGroupAutocomplete* teamLookup() const { return lookup_; }
    QWidget* assignBox() const { return assignBox_; }
    design::NuvraSwitch* assignSwitch() const { return assignSwitch_; }
    QPlainTextEdit* instructionsField() const { return instructions_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    design::NuvraButton* timeButton() const { return time_; }
    design::NuvraDatePicker* datePicker() const { return date_; }

    void setVisitDate(const QDate& date);
    void setStartTime(const QTime& time);
    void setDuration(int minutes);
    void setSelectedTeam(const std::optional<QString>& teamId);
    void setAssignTask(bool on);
    QCoro::Task<> submit();
    QCoro::Task<> chooseTime();

private:
    QWidget* buildTeamPicker(QWidget* parent);
    void refresh();

    // Declared before clock_, whose initialiser reads it.
    ScheduleVisitDialogInputs inputs_;
    // Not owned.
    Clock* clock_;
    // The single source for what is shown and sent; widgets are updated from it.
    ScheduleVisitForm form_;
    // True from the start of submit() until a failure; it stays true after success.
    bool submitting_ = false;
    bool hasError_ = false;
    // Empty means that errorMessage() uses the general text.
    std::optional<QString> errorMessage_;
    std::optional<CollectionVisitRequestDTO> result_;
    QLabel* banner_ = nullptr;
    design::NuvraDatePicker* date_ = nullptr;
    design::NuvraButton* time_ = nullptr;
    QComboBox* duration_ = nullptr;
    QComboBox* teams_ = nullptr;
    NuvraWorkGroupAutocomplete* lookup_ = nullptr;
    QWidget* assignBox_ = nullptr;
    design::NuvraSwitch* assignSwitch_ = nullptr;
    QLabel* assignNotice_ = nullptr;
    QPlainTextEdit* instructions_ = nullptr;
    design::NuvraButton* confirm_ = nullptr;
};

}  // namespace nuvra::lab

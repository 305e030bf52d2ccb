/*
 * Asks for a date between two limits through a replaceable service, normally a modal dialog in
 * Arabic or English. No date comes back when the dialog is not accepted; the recording picker
 * stores the three dates it was given and returns a preset answer.
 */
#include "modules/laboratory/presentation/samples/lab_retention_date_picker.h"

#include "modules/laboratory/presentation/hubs/lab_replaceable_service.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/localization/platform_localization_engine.h"

#include <QPointer>

namespace nuvra::lab {

namespace {

class DialogDatePicker final : public LabRetentionDatePicker {
public:
    QCoro::Task<std::optional<QDate>> pick(QWidget* context, QDate initial, QDate first, QDate last) override {
        const bool arabic = PlatformLocalizationEngine::currentLanguage() == QLatin1String("ar");
        // The pointer turns null if the dialog is destroyed during the wait, for instance along
        // with its parent. The check after the await then returns no date instead of reading a
        // deleted dialog.
        QPointer<design::NuvraDateDialog> dialog = new design::NuvraDateDialog(initial, first, last, arabic, context);
        auto opened = design::openDialog(dialog);
        const int code = co_await opened;
        if (code != QDialog::Accepted || !dialog) co_return std::nullopt;
        co_return dialog->selectedDate();
    }
};

}  // namespace

std::shared_ptr<LabRetentionDatePicker> LabRetentionDatePicker::current() {
    return labCurrentService<LabRetentionDatePicker, DialogDatePicker>();
}

void LabRetentionDatePicker::setCurrent(std::shared_ptr<LabRetentionDatePicker> picker) {
    labServiceSlot<LabRetentionDatePicker>() = std::move(picker);
}

QCoro::Task<std::optional<QDate>> RecordingRetentionDatePicker::pick(QWidget*, QDate initial, QDate first, QDate last) {
    requests_.push_back({initial, first, last});
    co_return answer_;
}

}  // namespace nuvra::lab

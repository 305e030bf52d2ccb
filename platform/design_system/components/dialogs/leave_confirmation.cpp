/*
 * Asks before unsaved work is left by awaiting a danger-styled confirmation, and skips the
 * question when the leave guard is not dirty.
 */
#include "platform/design_system/components/dialogs/leave_confirmation.h"

#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/leave_guard.h"

namespace nuvra::design {

QCoro::Task<bool> confirmLeavingUnsavedWork(QWidget* parent) {
    if (!LeaveGuard::instance().isDirty) co_return true;
    const auto text = [](const char16_t* key) { return PlatformLocalizationEngine::translate(key); };
    auto asking = NuvraConfirmationDialog::show(parent, text(u"leavePageTitle"), text(u"leavePageMessage"),
                                                text(u"leavePageConfirm"), text(u"cancel"), {.icon = {}, .isDanger = true});
    const std::optional<bool> answer = co_await std::move(asking);
    // A dismissal carries no value and becomes false, the same as Cancel, so only an explicit
    // confirmation lets the caller leave.
    co_return answer.value_or(false);
}

}  // namespace nuvra::design

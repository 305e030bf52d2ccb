/*
 * Forwards the context and message unchanged to the snack bar, adding the type that fits the call.
 * It keeps no state, so both methods work without an instance.
 */
#include "platform/ui/services/platform_notification_service.h"

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

namespace nuvra {

void PlatformNotificationService::showError(const QWidget* context, const QString& message) {
    design::NuvraSnackBar::show(context, design::NuvraSnackBarType::error, message);
}

void PlatformNotificationService::showSuccess(const QWidget* context, const QString& message) {
    design::NuvraSnackBar::show(context, design::NuvraSnackBarType::success, message);
}

}  // namespace nuvra

#pragma once

#include <QString>

class QWidget;

namespace nuvra {

// The two toasts the application core shows: errors and successes.
class PlatformNotificationService {
public:
    static void showError(const QWidget* context, const QString& message);
    static void showSuccess(const QWidget* context, const QString& message);
};

}  // namespace nuvra

#pragma once

#include "modules/enterprise_admin/theme/models/theme_apply_result.h"
#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QString>

namespace nuvra::theme_library_texts {

// "تنبيه: المكتبة غير مكتملة (shown/total عائلات معتمدة). العائلات غير المتاحة: a, b".
QString missingFamiliesWarning(const ThemeLibraryResult& result);

QString applyConfirmationTitle(const QString& name);
QString applyConfirmationMessage(const QString& name, const QString& code, const QString& organizationId);
QString applyingToast(const QString& name);

struct Toast {
    design::NuvraSnackBarType type;
    QString text;
};
// The toast that reports how applying ended.
Toast applyOutcomeToast(const ThemeApplyResult& result, const QString& name);

}  // namespace nuvra::theme_library_texts

/*
 * Supplies the localized wording for invitations: role names, status labels and the common frame
 * of a wizard. Labels are looked up on each call with an English fallback, so a caller must ask
 * again to pick up another language.
 */
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"

#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLocale>

namespace nuvra::invitation_texts {

QString roleName(const QString& nameAr, const QString& nameEn) {
    return LocalizationAdapterExtension::resolveLocalizedTitle(QLocale(PlatformLocalizationEngine::currentLanguage()), nameAr,
                                                               nameEn);
}

QString statusLabel(const QString& status) {
    if (status == QLatin1String("PENDING")) return text("invPending", "Pending");
    if (status == QLatin1String("ACCEPTED")) return text("invAccepted", "Accepted");
    if (status == QLatin1String("DECLINED")) return text("invDeclined", "Declined");
    if (status == QLatin1String("REVOKED")) return text("invRevoked", "Revoked");
    if (status == QLatin1String("EXPIRED")) return text("invExpired", "Expired");
    if (status == QLatin1String("ARCHIVED")) return text("invArchived", "Archived");
    // A status without a label of its own is shown as it came, so a new one stays visible in the
    // interface.
    return status;
}

// The callbacks stay unset here. The step is passed on as it is; the invitation wizard counts it
// from 0.
design::NuvraWizardParams wizardParams(const char* titleKey, const char* titleFallback, int step, int stepCount, bool busy,
                                       const std::optional<QString>& error) {
    design::NuvraWizardParams params;
    params.title = text(titleKey, titleFallback);
    params.currentStep = step;
    params.stepCount = stepCount;
    params.isBusy = busy;
    // An absent error becomes an empty message, so each new set of parameters also clears the
    // previous one.
    params.errorMessage = error.value_or(QString());
    params.backLabel = text("lblBack", "Back");
    params.nextLabel = text("lblNext", "Next");
    params.submitLabel = text("lblSubmit", "Submit");
    return params;
}

}  // namespace nuvra::invitation_texts

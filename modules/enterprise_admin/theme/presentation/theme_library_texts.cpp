/*
 * Builds the Arabic texts that the theme library shows before, during and after a theme is
 * applied, and pairs each apply outcome with a snack bar type. The functions depend on their
 * arguments alone and keep no state.
 */
#include "modules/enterprise_admin/theme/presentation/theme_library_texts.h"

namespace nuvra::theme_library_texts {

QString missingFamiliesWarning(const ThemeLibraryResult& result) {
    const qsizetype shown = qsizetype(result.themes.size());
    // Each arg call fills the lowest marker still left, so the order of the calls must follow %1,
    // %2, %3. With 3 themes loaded and 2 families missing the text reads 3/5.
    return QStringLiteral("تنبيه: المكتبة غير مكتملة (%1/%2 عائلات معتمدة). العائلات غير المتاحة: %3")
        .arg(shown)
        .arg(shown + result.missingFamilies.size())
        .arg(result.missingFamilies.join(QStringLiteral(", ")));
}

QString applyConfirmationTitle(const QString& name) { return QStringLiteral("تطبيق المظهر: ") + name; }

QString applyConfirmationMessage(const QString& name, const QString& code, const QString& organizationId) {
    return QStringLiteral("سيتم حفظ المظهر \"") + name + QStringLiteral("\" (") + code +
           QStringLiteral(") بشكل دائم على مستوى المنظمة (") + organizationId + QStringLiteral("). هل ترغب بالمتابعة؟");
}

QString applyingToast(const QString& name) { return QStringLiteral("جارٍ حفظ وتطبيق المظهر: ") + name + QStringLiteral("..."); }

Toast applyOutcomeToast(const ThemeApplyResult& result, const QString& name) {
    using design::NuvraSnackBarType;
    const QString message = result.message.value_or(QString());
    switch (result.status) {
    case ThemeApplyStatus::savedAndApplied:
        return {NuvraSnackBarType::success, QStringLiteral("تم تطبيق وحفظ المظهر بنجاح: ") + name};
    case ThemeApplyStatus::savedPolicyUserOverrideActive:
        return {NuvraSnackBarType::info,
                QStringLiteral("تم حفظ ثيم المؤسسة: ") + name + QStringLiteral(". تفضيلك الشخصي ما زال ظاهراً على حسابك.")};
    case ThemeApplyStatus::savedPolicyRenderingFailed:
        return {NuvraSnackBarType::warning, QStringLiteral("تم حفظ السياسة ولكن تعذر تحديث العرض: ") + message};
    case ThemeApplyStatus::saveFailed: break;
    }
    // A failed save breaks out of the switch to this error toast, and so does a status outside the
    // enum. Without a message the sentence simply ends after the colon.
    return {NuvraSnackBarType::error, QStringLiteral("فشل حفظ المظهر: ") + message};
}

}  // namespace nuvra::theme_library_texts

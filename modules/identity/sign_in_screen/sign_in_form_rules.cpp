/*
 * Holds the decisions of the sign-in screen that need no widget: whether the form may be sent,
 * which header parts fit, and which fixed text to show. The functions keep no state between calls
 * apart from two compiled patterns, so results depend on the arguments alone. Form errors leave as
 * translation keys, whereas the labels are finished text picked by language code.
 */
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"

#include "platform/common/new_password_rule.h"

#include <QRegularExpression>

namespace nuvra {

std::optional<QString> firstFormError(const SignInFormInput& input) {
    const QString email = input.email.trimmed();
    // Passwords are judged without outer spaces, so three spaces count as an empty field.
    const QString password = input.password.trimmed();
    if (email.isEmpty() || password.isEmpty()) return QStringLiteral("errorFillAllFields");
    if (!input.isRegistration) return std::nullopt;

    static const QRegularExpression emailPattern(QStringLiteral("^[\\w\\-\\.]+@([\\w-]+\\.)+[\\w-]{2,4}$"));
    static const QRegularExpression phonePattern(QStringLiteral("^\\+?[0-9]{8,15}$"));
    if (input.firstName.trimmed().isEmpty()) return QStringLiteral("errFirstNameRequired");
    if (!emailPattern.match(email).hasMatch()) return QStringLiteral("errInvalidEmail");
    if (!meetsNewPasswordRule(password)) return QStringLiteral("errPasswordShort");
    if (input.confirmation.trimmed() != password) return QStringLiteral("errPasswordMismatch");
    const QString phone = input.phone.trimmed();
    if (!phone.isEmpty() && !phonePattern.match(phone).hasMatch()) return QStringLiteral("errInvalidPhone");
    return std::nullopt;
}

std::optional<QString> trimmedOrAbsent(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

HeaderFit headerFitFor(int width) { return HeaderFit{width >= 600, width >= 400}; }

QString backToHomeLabel(const QString& language) {
    if (language == QLatin1String("ar")) return QStringLiteral("العودة إلى الصفحة الرئيسية");
    if (language == QLatin1String("ku")) return QStringLiteral("Zivirîna Malê");
    if (language == QLatin1String("tr")) return QStringLiteral("Ana Sayfaya Dön");
    return QStringLiteral("Back to Home");
}

QString securityNote(const QString& language) {
    return language == QLatin1String("ar") ? QStringLiteral("اتصال مشفر وآمن بمعايير الأمان الوطنية الموحدة")
                                           : QStringLiteral("Secure & encrypted with unified national standards");
}

QString providerButtonLabel(const OAuthProviderInfo& provider, const QString& language) {
    const QString name = language == QLatin1String("ar") ? provider.displayNameAr : provider.displayNameEn;
    // A missing Arabic name falls back to the provider code, not to the English name.
    return name.isEmpty() ? provider.providerCode : name;
}

}  // namespace nuvra

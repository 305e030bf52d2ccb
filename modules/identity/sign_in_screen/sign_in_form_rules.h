#pragma once

#include "modules/identity/authentication/authentication_records.h"

#include <QString>

#include <optional>

namespace nuvra {

// What the person typed into the sign-in or registration form.
struct SignInFormInput {
    bool isRegistration = false;
    QString email, password;
    QString confirmation, firstName, phone;  // registration only
};

// The translation key of the first rule the form breaks, in the screen's
// order (both fields, then first name, e-mail pattern, password rule,
// confirmation, phone); none when it may be sent. The sign-in e-mail is
// not matched against the pattern.
std::optional<QString> firstFormError(const SignInFormInput& input);

// A trimmed value, absent when blank.
std::optional<QString> trimmedOrAbsent(const QString& text);

// Which parts of the header fit at a width.
struct HeaderFit {
    bool showBackLabel = true;                // from 600
    bool showSeparatorAndDiagnostics = true;  // from 400
};
HeaderFit headerFitFor(int width);

// Fixed texts of the screen, by interface language.
QString backToHomeLabel(const QString& language);
QString securityNote(const QString& language);
// The Arabic or English name, else the provider code.
QString providerButtonLabel(const OAuthProviderInfo& provider, const QString& language);

}  // namespace nuvra

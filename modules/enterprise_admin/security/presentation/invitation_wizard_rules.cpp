/*
 * Holds the wizard's decisions apart from its widgets: which address passes, when a step may be
 * left and which name stands for a user. The two name functions differ only in the keys they hand
 * to firstOf, where the order is the priority.
 */
#include "modules/enterprise_admin/security/presentation/invitation_wizard_rules.h"

#include <QRegularExpression>

#include <initializer_list>
#include <string_view>

namespace nuvra::invitation_wizard {

namespace {

QString firstOf(const Json& user, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        const QString value = readText(user, key);
        if (!value.isEmpty()) return value;
    }
    return {};
}

}  // namespace

bool isValidEmail(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\\.[a-zA-Z0-9-.]+$"));
    return pattern.match(text.trimmed()).hasMatch();
}

bool canGoNext(const NextInputs& inputs) {
    // Tested before the step, so it also blocks steps 3 and 4, which otherwise pass.
    if (inputs.busy) return false;
    switch (inputs.step) {
    case 0: return !inputs.trimmedEmail.isEmpty();
    case 1: return inputs.facilityChosen;
    case 2: return inputs.roleChosen;
    default: return true;
    }
}

QString registeredName(const Json& user) { return firstOf(user, {"display_name", "full_name_ar", "full_name_en", "username"}); }

QString reviewName(const Json& user) { return firstOf(user, {"display_name", "full_name_ar", "username"}); }

QString reviewEmail(const QString& name, const QString& trimmedEmail) {
    return name.isEmpty() ? trimmedEmail : name + QStringLiteral(" (") + trimmedEmail + u')';
}

}  // namespace nuvra::invitation_wizard

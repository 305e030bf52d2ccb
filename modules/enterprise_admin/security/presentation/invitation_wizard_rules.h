#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::invitation_wizard {

inline constexpr int kStepCount = 5;

// The trimmed text against "^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]+$".
bool isValidEmail(const QString& text);

struct NextInputs {
    int step = 0;
    QString trimmedEmail;
    bool facilityChosen = false;
    bool roleChosen = false;
    bool busy = false;  // checking or submitting
};
bool canGoNext(const NextInputs& inputs);

// The registered panel's name: display name, Arabic, English, user name.
QString registeredName(const Json& user);
// The review's name: display name, Arabic, user name.
QString reviewName(const Json& user);
// "name (email)", or the e-mail alone without a name.
QString reviewEmail(const QString& name, const QString& trimmedEmail);

}  // namespace nuvra::invitation_wizard

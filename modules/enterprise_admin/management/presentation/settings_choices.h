#pragma once

#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvra::settings_choices {

using Options = std::vector<design::NuvraDropdownOption<QString>>;

inline const QString kAutomaticFont = QStringLiteral("AUTO");

Options languages();
Options timezones();
Options currencies();
Options themes();
// The families the theme accepts, after the automatic choice.
QStringList fontFamilies();
// The font choices: the automatic one labelled `automaticLabel`, then each family.
Options fonts(const QString& automaticLabel);

// The family the application's theme uses now, else the automatic choice.
QString currentFont();

}  // namespace nuvra::settings_choices

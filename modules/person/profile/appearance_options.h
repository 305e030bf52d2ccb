#pragma once

#include "platform/theme/appearance/appearance_policy.h"
#include "platform/theme/appearance/user_appearance_preference.h"
#include "platform/theme/package/theme_metadata.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// A theme family the appearance tab offers.
struct ThemeStudioOption {
    QString id;
    QString name;
    QColor colour;
    std::optional<QString> description;

    bool operator==(const ThemeStudioOption&) const = default;
};

struct ArabicFontOption {
    QString family;
    QString arabicName;
    QString englishName;
    QString description;
};

struct FontSizePreset {
    double scale;
    QString label;
};

// The ten built-in families, named in Arabic for "ar" and in English otherwise.
std::vector<ThemeStudioOption> canonicalThemes(const QString& language);
const std::vector<ArabicFontOption>& arabicFontOptions();
const std::vector<FontSizePreset>& fontSizePresets();

// "#" removed and trimmed; six hex digits are RGB, eight ARGB; else none.
std::optional<QColor> parseHexColor(const QString& text);

// The canonical themes with the published studio packages merged in: a
// known code keeps its place, a new one goes to the end; "nuvra_light" and
// unpublished packages are skipped.
std::vector<ThemeStudioOption> mergeStudioThemes(const std::vector<theme::ThemeMetadata>& packages, const QString& language);
// Published and not the built-in light package.
bool offeredFromStudio(const theme::ThemeMetadata& metadata);

// The drop-down's options: narrowed by the policy, with the user's own
// family added (in `primary`) when nothing kept names it.
std::vector<ThemeStudioOption> offeredThemeOptions(const std::vector<ThemeStudioOption>& options,
                                                   const theme::AppearancePolicy& policy,
                                                   const theme::UserAppearancePreference& preference, const QColor& primary);

bool presetSelected(double fontScale, const FontSizePreset& preset);
// The slider runs 75..140 in steps of 5 (per cent).
int fontScaleSliderValue(double fontScale);
// The scale as a whole per cent, as the label shows it ("150%").
QString fontScalePercent(double fontScale);

}  // namespace nuvra

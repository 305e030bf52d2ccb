#pragma once

#include <QString>

#include <Qt>

#include <vector>

namespace nuvra {

struct SupportedLanguage {
    QString code;
    QString displayName;
    Qt::LayoutDirection direction;
};

// The UI languages in menu order: ar, en, ku, tr.
const std::vector<SupportedLanguage>& supportedLanguages();
bool isSupportedLanguage(const QString& code);
// Right to left for "ar" and "ku".
Qt::LayoutDirection textDirectionOf(const QString& code);
// "RTL" or "LTR".
QString directionLabel(const QString& code);

inline constexpr char kDefaultLanguage[] = "ar";

}  // namespace nuvra

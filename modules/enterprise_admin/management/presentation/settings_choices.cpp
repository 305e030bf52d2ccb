/*
 * Supplies the dropdown choices of the settings page and reads which font the running theme uses.
 * Each choice pairs a stored value with its label, and the automatic font is an ordinary entry
 * with its own marker value, so a dropdown can select it like a family.
 */
#include "modules/enterprise_admin/management/presentation/settings_choices.h"

#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

namespace nuvra::settings_choices {

namespace {

// For choices whose stored value is also what is shown.
Options sameText(const QStringList& values) {
    Options options;
    for (const QString& value : values) options.push_back({value, value});
    return options;
}

}  // namespace

Options languages() {
    return {{QStringLiteral("ar"), QStringLiteral("Arabic (ar)")},
            {QStringLiteral("en"), QStringLiteral("English (en)")},
            {QStringLiteral("ku"), QStringLiteral("Kurdish (ku)")},
            {QStringLiteral("tr"), QStringLiteral("Turkish (tr)")}};
}

// The offset is part of the stored value, so "Asia/Baghdad (UTC+3)" is not a bare zone name.
Options timezones() {
    return sameText({QStringLiteral("Asia/Baghdad (UTC+3)"), QStringLiteral("Asia/Riyadh (UTC+3)"),
                     QStringLiteral("Asia/Dubai (UTC+4)"), QStringLiteral("Europe/Istanbul (UTC+3)"), QStringLiteral("UTC")});
}

Options currencies() {
    return {{QStringLiteral("IQD"), QStringLiteral("IQD (الدينار العراقي)")},
            {QStringLiteral("SAR"), QStringLiteral("SAR (الريال السعودي)")},
            {QStringLiteral("USD"), QStringLiteral("USD (الدولار الأمريكي)")}};
}

Options themes() {
    return {{QStringLiteral("SYSTEM"), QStringLiteral("SYSTEM (ثيم النظام)")},
            {QStringLiteral("DARK_SLATE"), QStringLiteral("DARK_SLATE (مظلم)")},
            {QStringLiteral("LIGHT_SURFACE"), QStringLiteral("LIGHT_SURFACE (فاتح)")}};
}

QStringList fontFamilies() {
    return {QStringLiteral("Noto Sans Arabic"),
            QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("Cairo"),
            QStringLiteral("Tajawal"),
            QStringLiteral("Almarai"),
            QStringLiteral("Alexandria"),
            QStringLiteral("Changa"),
            QStringLiteral("Roboto")};
}

// The automatic entry comes first, followed by the families in their listed order.
Options fonts(const QString& automaticLabel) {
    Options options{{kAutomaticFont, automaticLabel}};
    for (const design::NuvraDropdownOption<QString>& family : sameText(fontFamilies())) options.push_back(family);
    return options;
}

QString currentFont() {
    const theme::ThemeProvider* provider = theme::ThemeProviderScope::of();
    // No provider, no family set and an empty family name all count as automatic. The checks run
    // in this order because the later ones dereference what the earlier ones test.
    if (!provider || !provider->fontFamily() || provider->fontFamily()->isEmpty()) return kAutomaticFont;
    return *provider->fontFamily();
}

}  // namespace nuvra::settings_choices

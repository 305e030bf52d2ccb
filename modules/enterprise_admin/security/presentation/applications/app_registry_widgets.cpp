/*
 * Builds the labels, pills, rules and avatars that the registry views share, and picks the texts
 * shown in them. The pill and the description both start from textLabel, so they inherit its plain
 * text handling and add their own style. New widgets are created under the parent passed in, which
 * owns them by Qt's rules, and the add functions also append to the caller's column.
 */
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace nuvra::app_registry {

// A null fallback must become nullopt before fromUtf8 turns it into a string, so that eaTr can
// tell no fallback from an empty one.
QString eaText(const char* key, const char* fallback) {
    return eaTr(QString::fromLatin1(key), {}, fallback ? std::optional<QString>(QString::fromUtf8(fallback)) : std::nullopt);
}

QString localizedName(const QString& nameAr, const QString& nameEn) {
    return LocalizationAdapterExtension::resolveLocalizedTitle(QLocale(PlatformLocalizationEngine::currentLanguage()), nameAr,
                                                               nameEn);
}

QLabel* textLabel(const QString& shown, QWidget* parent, bool bold, int pixels, QColor color) {
    auto* label = design::makePlainLabel(shown, parent);
    QFont font = label->font();
    font.setBold(bold);
    // Zero keeps the inherited size; Qt accepts no pixel size below 1.
    if (pixels > 0) font.setPixelSize(pixels);
    label->setFont(font);
    // A default QColor is invalid, and then the label keeps its palette colour.
    if (color.isValid()) label->setStyleSheet(QStringLiteral("color:%1;").arg(color.name()));
    return label;
}

void addDescription(QBoxLayout* column, const QString& shown, QWidget* parent, int pixels, const QColor& color) {
    if (shown.isEmpty()) return;
    QLabel* description = textLabel(shown, parent, false, pixels, color);
    description->setWordWrap(true);
    column->addWidget(description);
}

void addRule(QBoxLayout* column, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
}

QLabel* pill(const QString& shown, const QColor& color, QWidget* parent, bool monospace) {
    auto* label = textLabel(shown, parent, false, 11);
    if (monospace) {
        QFont font = nuvra::design::fixedPitchFont();
        font.setPixelSize(11);
        label->setFont(font);
    }
    QColor tint = color;
    tint.setAlphaF(0.14);
    // This replaces the label's whole style sheet, so the text colour is set here and not through
    // textLabel. The tint needs HexArgb, because the plain name() drops the alpha and would give a
    // solid background.
    label->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;")
                             .arg(color.name(), tint.name(QColor::HexArgb)));
    // Keeps a layout from stretching the pill beyond its text.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

QWidget* glyphAvatar(const QString& glyph, const QColor& color, QWidget* parent, int size) {
    auto* icon = new design::IconView(parent);
    QColor tint = color;
    tint.setAlphaF(0.15);
    // Multiplying first matters in integer arithmetic, as 11 / 20 alone is 0. For size 40 this
    // gives a glyph of 22 and a disc value of 9, and 22 + 2 * 9 is 40 again.
    icon->setIcon(glyph, size * 11 / 20, color);
    icon->setDisc(tint, size * 9 / 40);
    return icon;
}

}  // namespace nuvra::app_registry

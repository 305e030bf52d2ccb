#pragma once

#include <QColor>
#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

// Small pieces the applications registry views build alike.
namespace nuvra::app_registry {

// A key of the module's namespace with its built-in fallback.
QString eaText(const char* key, const char* fallback = nullptr);

// The Arabic name under an Arabic interface unless empty, else the English one.
QString localizedName(const QString& nameAr, const QString& nameEn);

// Plain text (never rich), optionally bold, sized and coloured.
QLabel* textLabel(const QString& shown, QWidget* parent, bool bold = false, int pixels = 0, QColor color = {});
// A rounded pill of `color` text on its tint; monospace for versions and codes.
QLabel* pill(const QString& shown, const QColor& color, QWidget* parent, bool monospace = false);
// A wrapped description in `color` under `column`'s lines, when there is one.
void addDescription(QBoxLayout* column, const QString& shown, QWidget* parent, int pixels, const QColor& color);
// A horizontal rule across `column`.
void addRule(QBoxLayout* column, QWidget* parent);
// A tinted circle holding a glyph.
QWidget* glyphAvatar(const QString& glyph, const QColor& color, QWidget* parent, int size = 40);

}  // namespace nuvra::app_registry

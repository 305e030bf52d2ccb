#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace nuvra::ui_access {

// The module's text for `key`, or `fallback` when the catalogs lack it.
QString uiText(const char* key, const char* fallback = nullptr);

// A label that shows outside text as it is.
QLabel* plainLabel(const QString& text, QWidget* parent, int pixelSize = 0, bool bold = false);

// A label showing the module text `key` (else `fallback`), following the language.
QLabel* translatedLabel(const char* key, const char* fallback, QWidget* parent, int pixelSize = 0, bool bold = false);
// Gives `button` the module text `key` (else `fallback`) as its label now and at every
// language change, its action and look kept; returns `button`.
design::NuvraButton* withTranslatedLabel(design::NuvraButton* button, const char* key, const char* fallback = nullptr);

// A bar with an optional back action, the title and, at the end, `action`.
QWidget* titleBar(const QString& title, QWidget* action, std::function<void()> onBack, QWidget* parent);

// A horizontally scrolling row of filter chips, one per {text, value};
// choosing one calls `onChosen(value)`. The chips are named `prefix + value`.
QWidget* filterChipRow(const std::vector<std::pair<QString, QString>>& chips, const QString& prefix,
                       std::function<void(const QString&)> onChosen, QWidget* parent);
// Marks the chip whose value is `selected`.
void selectFilterChip(QWidget* row, const QString& selected);

// A search box named `name` with the module text `hintKey` as its hint:
// typing redraws, and clearing empties the box and redraws.
design::NuvraSearchBox* redrawingSearchBox(const char* hintKey, const char* name, std::function<void()> redraw, QWidget* parent);

}  // namespace nuvra::ui_access

#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace nuvra::design {
class NuvraChip;
}

namespace nuvra::ui_access {

// A label that shows outside text as it is.
QLabel* plainLabel(const QString& text, QWidget* parent, int pixelSize = 0, bool bold = false);

// A bar with an optional back action, the title and, at the end, `action`.
QWidget* titleBar(const QString& title, QWidget* action, std::function<void()> onBack, QWidget* parent);

// A horizontally scrolling row of filter chips, one per {text, value};
// choosing one calls `onChosen(value)`. The chips are named `prefix + value`.
QWidget* filterChipRow(const std::vector<std::pair<QString, QString>>& chips, const QString& prefix,
                       std::function<void(const QString&)> onChosen, QWidget* parent);
// Marks the chip whose value is `selected`.
void selectFilterChip(QWidget* row, const QString& selected);

}  // namespace nuvra::ui_access

#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/design_system/design_forward.h"

#include <QColor>

#include <map>
#include <optional>

class QLabel;

namespace nuvra {

// The first variant whose lower-cased code is "light" (or "dark"), or whose
// type is; null when there is none.
const DraftVariant* findLightVariant(const ThemeDraftEditingState& draft);
const DraftVariant* findDarkVariant(const ThemeDraftEditingState& draft);
// The compared tokens of a variant: "semantic.<name>" and "<family>-<tone>"
// for tones 10, 40, 80 and 90, ordered by character codes.
std::map<QString, QString> collectVariantTokens(const DraftVariant* variant);
// The swatch of a value cell: six digits opaque, eight alpha first; none otherwise.
std::optional<QColor> variantCellColor(const QString& text);

// Whether the draft has both a light and a dark variant, which of them the
// editor edits, and their colour tokens side by side.
class EditorVariantsTab : public EditorTab {
    Q_OBJECT
public:
    EditorVariantsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr);

    void render() override;

    // What a missing value shows.
    static QString missingValue() { return QStringLiteral("\u2014"); }

    bool isComplete() const { return complete_; }
    QLabel* badge() const { return badge_; }
    design::NuvraSegmentedControl* segments() const { return segments_; }
    design::NuvraMaterialDataTable* table() const { return table_; }

private:
    void chooseVariant(int index);
    void fitTable();
    void restyle();

    bool complete_ = false;
    int drawnRevision_ = -1;
    QString drawnVariant_;
    QLabel* title_;
    QLabel* badge_;
    QLabel* intro_;
    QLabel* activeLabel_;
    QLabel* comparisonTitle_;
    design::NuvraSegmentedControl* segments_;
    design::NuvraMaterialDataTable* table_;
    QWidget* activeCard_;
    QWidget* tableCard_;
};

}  // namespace nuvra

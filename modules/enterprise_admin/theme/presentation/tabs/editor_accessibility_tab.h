#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"

#include <QColor>

#include <vector>

class QLabel;

namespace nuvra {

// Read-only contrast check of six foreground/background pairs of the active
// variant against the AA, AA large-text and AAA thresholds.
class EditorAccessibilityTab : public EditorTab {
    Q_OBJECT
public:
    struct Badge {
        const char* label;
        double threshold;
    };
    static const Badge kBadges[3];
    static constexpr int kPairCount = 6;

    EditorAccessibilityTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                           QWidget* parent = nullptr);

    void render() override;

    // Thresholds are inclusive.
    static bool meetsBadge(double ratio, int badge) { return ratio >= kBadges[badge].threshold; }
    // Semantic role, else the family's tone "40", else `fallback`.
    static QColor resolveColor(const DraftVariant* variant, const QString& token, const QColor& fallback);
    // Six digits RRGGBB or eight AARRGGBB ("#" anywhere dropped); anything else gives `fallback`.
    static QColor parseHex(const QString& text, const QColor& fallback);

    QLabel* heading() const { return heading_; }
    QLabel* summary() const { return summary_; }
    // Of pair `index`: the colours in force, the ratio text and whether each badge is met.
    QColor foreground(int index) const { return pairs_[index].foreground; }
    QColor background(int index) const { return pairs_[index].background; }
    QLabel* ratioText(int index) const { return pairs_[index].ratio; }
    bool badgeMet(int index, int badge) const;

private:
    struct PairView {
        QColor foreground;
        QColor background;
        QLabel* sample;
        QLabel* ratio;
        QWidget* badges[3];
    };
    std::vector<PairView> pairs_;
    QLabel* heading_;
    QLabel* summaryIcon_;
    QLabel* summary_;
};

}  // namespace nuvra

#pragma once

#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"
#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

namespace nuvra {

// One card of the studio hub.
struct ThemeStudioCardEntry {
    QString titleKey;
    QString subtitleKey;
    QString icon;
    QString pageId;
};

// The studio hub: a headline, a description and a card per studio page
// that is built.
class ThemeStudioPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    explicit ThemeStudioPage(QWidget* parent = nullptr);

    // All seven cards, in their order.
    static const std::vector<ThemeStudioCardEntry>& allCards();
    const std::vector<ThemeStudioCardEntry>& shownCards() const { return cards_; }
    design::NuvraFluidCardGrid* grid() const { return grid_; }

private:
    void restyle();
    void arrange(bool compact) override;
    QWidget* buildCard(QWidget* parent, int index);
    design::NuvraFluidCardGridParams gridParams(bool shrinkWrap);

    std::vector<ThemeStudioCardEntry> cards_;
    QScrollArea* scroll_;
    QWidget* content_;
    QLabel* headline_;
    QLabel* description_;
    design::NuvraFluidCardGrid* grid_;
};

}  // namespace nuvra

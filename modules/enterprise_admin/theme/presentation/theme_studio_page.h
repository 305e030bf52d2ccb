#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

namespace nuvra {

namespace design {
class NuvraFluidCardGrid;
struct NuvraFluidCardGridParams;
}  // namespace design

// One card of the studio hub.
struct ThemeStudioCardEntry {
    QString titleKey;
    QString subtitleKey;
    QString icon;
    QString pageId;
};

// The studio hub: a headline, a description and a card per studio page
// that is built.
class ThemeStudioPage : public QWidget {
    Q_OBJECT
public:
    explicit ThemeStudioPage(QWidget* parent = nullptr);

    // All seven cards, in their order.
    static const std::vector<ThemeStudioCardEntry>& allCards();
    const std::vector<ThemeStudioCardEntry>& shownCards() const { return cards_; }
    design::NuvraFluidCardGrid* grid() const { return grid_; }
    bool isCompact() const { return compact_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();
    void arrange(int width);
    QWidget* buildCard(QWidget* parent, int index);
    design::NuvraFluidCardGridParams gridParams(bool shrinkWrap);

    std::vector<ThemeStudioCardEntry> cards_;
    QScrollArea* scroll_;
    QWidget* content_;
    QLabel* headline_;
    QLabel* description_;
    design::NuvraFluidCardGrid* grid_;
    bool compact_ = false;
    bool arranged_ = false;
};

}  // namespace nuvra

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace nuvra::design {

class FitLabel;
class IconBadge;
class LineLimitedLabel;
class NuvraCard;

struct NuvraStatCardParams {
    QString label{};
    QString value{};
    QString icon{};  // a Material icon name
    QColor color{};  // of the icon and its badge
    bool showIcon = true;
};

// A plain raised tile: the label with an icon badge, the value under it.
// It has no tap action; callers wrap it in their own tappable area.
class NuvraStatCard : public QWidget {
public:
    explicit NuvraStatCard(NuvraStatCardParams params, QWidget* parent = nullptr);
    void setParams(NuvraStatCardParams params);
    const NuvraStatCardParams& params() const { return params_; }

    NuvraCard* card() const { return card_; }
    LineLimitedLabel* labelView() const { return label_; }
    FitLabel* valueView() const { return value_; }
    IconBadge* badge() const { return badge_; }

private:
    void restyle();

    NuvraStatCardParams params_;
    NuvraCard* card_;
    LineLimitedLabel* label_;
    FitLabel* value_;
    IconBadge* badge_;
};

}  // namespace nuvra::design

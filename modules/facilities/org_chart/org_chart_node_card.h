#pragma once

#include "modules/facilities/org_chart/org_card_rules.h"

#include <QFont>
#include <QGraphicsObject>

#include <functional>
#include <memory>
#include <vector>

class QTextLayout;

namespace nuvra {

// One quick action of a card: an icon whose object name is its element id.
class OrgCardActionItem : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr double kSize = 26;

    OrgCardActionItem(QString icon, QColor color, std::function<void()> run, QGraphicsItem* parent);

    void trigger() const {
        if (run_) run_();
    }
    QRectF boundingRect() const override { return QRectF(0, 0, kSize, kSize); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString icon_;
    QColor color_;
    std::function<void()> run_;
};

// A unit's card: type badge and children count, icon and name, subtitle,
// and the bar of quick actions. A tap outside the actions runs `tap`.
class OrgChartNodeCard : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr double kWidth = 190;

    struct Actions {
        std::function<void()> tap, add, edit, move, remove;  // each may be absent
    };

    OrgChartNodeCard(const FacilityOrgNodeDTO& node, const OrgCardPalette& palette, bool selected, bool rightToLeft,
                     const QFont& font, Actions actions);
    ~OrgChartNodeCard() override;

    const FacilityOrgNodeDTO& node() const { return node_; }
    bool isSelected() const { return selected_; }
    const OrgCardPalette& palette() const { return palette_; }
    const QString& badgeText() const { return badge_; }
    const QString& childrenText() const { return children_; }
    const QString& subtitle() const { return subtitle_; }
    const QString& iconName() const { return icon_; }
    void tap() const {
        if (actions_.tap) actions_.tap();
    }

    QRectF boundingRect() const override { return QRectF(0, 0, kWidth, height_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void paintOverview(QPainter& painter, const QRectF& box, const QRectF& inner) const;

    FacilityOrgNodeDTO node_;
    OrgCardPalette palette_;
    bool selected_;
    bool rightToLeft_;
    QFont font_, boldFont_, smallFont_, smallBoldFont_;
    Actions actions_;
    QString badge_, children_, subtitle_, icon_;
    // Shaped once when the card is made: thousands of cards paint on every pan.
    // The badge and the count repeat across cards: those lines are shared.
    std::shared_ptr<const QTextLayout> badgeLine_, childrenLine_;
    std::unique_ptr<QTextLayout> subtitleLine_;
    std::vector<std::unique_ptr<QTextLayout>> lines_;
    double nameHeight_ = 0;
    double widest_ = 0;
    QRectF pill_;
    double height_ = 0;
};

}  // namespace nuvra

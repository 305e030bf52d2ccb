/*
 * Lays cards out in one to four columns chosen by the grid's width, inside a scroll area whose
 * scrolling can be turned off. apply builds every card anew, while setCards matches cards by key
 * and keeps the boxes and views that have not changed; both end in place, which installs the
 * content and calls layoutCards for the widths and, through it, fitHeight for the height. Later
 * resizes and layout requests arrive in resizeEvent and eventFilter and repeat just those last
 * steps.
 */
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"

#include "platform/design_system/components/views/card_grid_layout.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// Shared by the flow layout and the card width calculation; with two different values the cards
// would wrap early or leave a line unfilled.
constexpr int kGap = 16;

}  // namespace

void NuvraResponsiveCardGrid::init() {
    setObjectName(QStringLiteral("nuvra_responsive_card_grid"));
    auto* outer = design::flushColumn(this);
    scroll_ = design::makeFlatScrollArea(this);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll_);
    // An ignored wheel event travels from the viewport to the scroll area and then to the grid, so
    // both need the filter for it to get past them.
    scroll_->viewport()->installEventFilter(this);
    scroll_->installEventFilter(this);
}

QMargins NuvraResponsiveCardGrid::padding() const {
    if (config_.padding) return *config_.padding;
    const int md = int(controlThemeFor(this).spacing.md);
    return {md, md, md, md};
}

void NuvraResponsiveCardGrid::newContent() {
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    content_->installEventFilter(this);
    flow_ = new FlowLayout(content_, kGap, kGap);
    flow_->setCentredAcross(false);
    flow_->setContentsMargins(padding());
    // These point into the former content, which is deleted when place hands the new one to the
    // scroll area.
    boxes_.clear();
    keyed_.clear();
}

QWidget* NuvraResponsiveCardGrid::newBox() {
    auto* box = new QWidget(content_);
    design::flushColumn(box);
    return box;
}

void NuvraResponsiveCardGrid::place(const NuvraResponsiveCardGridConfig& config) {
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setObjectName(QStringLiteral("responsive_grid_card_%1").arg(i));
        if (config.itemHeight) boxes_[i]->setMinimumHeight(int(*config.itemHeight));
    }
    scroll_->setVerticalScrollBarPolicy(config.scrollable && config.takesScrollGestures ? Qt::ScrollBarAsNeeded
                                                                                        : Qt::ScrollBarAlwaysOff);
    if (scroll_->widget() != content_) scroll_->setWidget(content_);
    layoutCards();
}

void NuvraResponsiveCardGrid::apply(const NuvraResponsiveCardGridConfig& config, int count,
                                    std::function<QWidget*(QWidget*, int)> build) {
    config_ = config;
    isKeyed_ = false;
    newContent();
    for (int i = 0; i < count; ++i) {
        QWidget* box = newBox();
        if (QWidget* view = build(box, i)) box->layout()->addWidget(view);
        flow_->addWidget(box);
        boxes_.push_back(box);
    }
    place(config);
}

// Going from keys A, B, C to C, A retires B and reorders the two other boxes; with unchanged looks
// nothing is built and 0 is returned. Keys must be unique, as two cards with the same key would
// share one box.
int NuvraResponsiveCardGrid::setCards(const NuvraResponsiveCardGridConfig& config, const QList<NuvraKeyedCard>& cards) {
    config_ = config;
    if (!isKeyed_ || !content_) newContent();
    isKeyed_ = true;
    // A card may be going away from inside its own handler: it goes later.
    const auto retire = [](QWidget* widget) {
        if (!widget) return;
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    QSet<QString> wanted;
    for (const NuvraKeyedCard& card : cards) wanted.insert(card.key);
    for (auto it = keyed_.begin(); it != keyed_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->box) flow_->removeWidget(it->box);
        retire(it->box);
        it = keyed_.erase(it);
    }
    int built = 0;
    std::vector<QWidget*> order;
    order.reserve(size_t(cards.size()));
    for (const NuvraKeyedCard& card : cards) {
        KeyedBox& entry = keyed_[card.key];
        if (!entry.box) entry.box = newBox();
        // A changed look replaces the view but keeps its box. A build that returns null leaves the
        // box empty and is tried again on the next call.
        if (!entry.view || entry.look != card.look) {
            if (entry.view) entry.box->layout()->removeWidget(entry.view);
            retire(entry.view);
            entry.view = card.build(entry.box);
            entry.look = card.look;
            if (entry.view) entry.box->layout()->addWidget(entry.view);
            ++built;
        }
        order.push_back(entry.box);
    }
    // A retired or new box makes the two lists differ, so this step also drops retired boxes from
    // boxes_ and puts new ones into the flow.
    if (order != boxes_) {
        // Only the order of the flow's items changes; the boxes stay.
        clearLayout(flow_, TakenWidgets::kept);
        for (QWidget* box : order) flow_->addWidget(box);
        boxes_ = std::move(order);
    }
    place(config);
    return built;
}

void NuvraResponsiveCardGrid::layoutCards() {
    const QMargins pad = padding();
    // Columns follow the grid's full width, not the viewport's, so a scroll bar appearing narrows
    // the cards but cannot change the column count.
    columns_ = cardgrid::responsiveColumns(width());
    // A shown scroll bar takes its width from the content.
    const int contentWidth = config_.scrollable ? scroll_->viewport()->width() : width();
    cardWidth_ = cardgrid::responsiveCardWidth(contentWidth, pad.left(), pad.right(), columns_, kGap);
    // Whole pixels: the flow must never wrap a line early on rounding.
    const int boxWidth = int(std::floor(cardWidth_));
    // At 1200 wide with padding 16, 378.67 becomes 378 and three boxes with two gaps take 1166 of
    // 1168; boxes of 379 would need 1169 and wrap.
    for (QWidget* box : boxes_) box->setFixedWidth(boxWidth);
    fitHeight();
}

void NuvraResponsiveCardGrid::fitHeight() {
    // Without a scroll bar of its own the grid is as tall as its cards, and
    // follows them; once it scrolls again it takes what its parent gives.
    if (config_.scrollable || !content_) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    setFixedHeight(flow_->heightForWidth(std::max(1, width())));
}

void NuvraResponsiveCardGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Height changes, including those fitHeight makes, do not affect columns or card widths.
    if (event->size().width() != event->oldSize().width()) layoutCards();
}

bool NuvraResponsiveCardGrid::eventFilter(QObject* watched, QEvent* event) {
    // Catches a scroll bar appearing or going, which resizes the viewport but not the grid.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) layoutCards();
    // A card whose size hint changes leads to this request on the content, which lets a grid
    // without scrolling follow its cards.
    if (watched == content_ && event->type() == QEvent::LayoutRequest) fitHeight();
    if (event->type() == QEvent::Wheel && !config_.takesScrollGestures) {
        event->ignore();  // handed on to the scrolling view around the grid
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace nuvra::design

#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"

#include "platform/design_system/components/views/card_grid_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

constexpr int kGap = 16;

}  // namespace

void NuvraResponsiveCardGrid::init() {
    setObjectName(QStringLiteral("nuvra_responsive_card_grid"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll_);
}

QMargins NuvraResponsiveCardGrid::padding() const {
    if (config_.padding) return *config_.padding;
    const int md = int(controlThemeFor(this).spacing.md);
    return {md, md, md, md};
}

void NuvraResponsiveCardGrid::apply(const NuvraResponsiveCardGridConfig& config, int count,
                                    std::function<QWidget*(QWidget*, int)> build) {
    config_ = config;
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    flow_ = new FlowLayout(content_, kGap, kGap);
    flow_->setCentredAcross(false);
    flow_->setContentsMargins(padding());
    boxes_.clear();
    for (int i = 0; i < count; ++i) {
        auto* box = new QWidget(content_);
        box->setObjectName(QStringLiteral("responsive_grid_card_%1").arg(i));
        auto* holder = new QVBoxLayout(box);
        holder->setContentsMargins(0, 0, 0, 0);
        if (QWidget* view = build(box, i)) holder->addWidget(view);
        if (config_.itemHeight) box->setFixedHeight(int(*config_.itemHeight));
        flow_->addWidget(box);
        boxes_.push_back(box);
    }
    scroll_->setVerticalScrollBarPolicy(config_.scrollable && config_.takesScrollGestures ? Qt::ScrollBarAsNeeded
                                                                                          : Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(content_);
    layoutCards();
}

void NuvraResponsiveCardGrid::layoutCards() {
    const QMargins pad = padding();
    columns_ = cardgrid::responsiveColumns(width());
    cardWidth_ = cardgrid::responsiveCardWidth(width(), pad.left(), pad.right(), columns_, kGap);
    // Whole pixels: the flow must never wrap a line early on rounding.
    const int boxWidth = int(std::floor(cardWidth_));
    for (QWidget* box : boxes_) box->setFixedWidth(boxWidth);
    if (!config_.scrollable && content_) {
        const int height = flow_->heightForWidth(std::max(1, width()));
        setFixedHeight(height);
    }
}

void NuvraResponsiveCardGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) layoutCards();
}

}  // namespace nuvra::design

/*
 * Draws a pagination bar: the item range, a page-size chip with a menu, and four buttons around a
 * page indicator. The constructor builds the widgets once; setParams() stores the parameters, and
 * restyle() writes texts, colours and button handlers from them and the theme, as it does again on
 * a restyle. The arithmetic sits in free functions that hold no widget state. Clicks only report
 * through onPageChanged and onPageSizeChanged: the bar does not change its own page or size, so
 * the owner has to call setParams() with the new values.
 */
#include "platform/design_system/components/navigation/nuvra_pagination.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidgetAction>

#include <algorithm>

namespace nuvra::design {

namespace {

// The tappable page-size chip.
class SizeChip : public QWidget {
public:
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap) onTap();
    }
};

// One size of the menu: the number, and for the current size a check mark
// after it. Tapping it triggers its action and closes the menu.
class SizeMenuRow : public QWidget {
public:
    // The action and menu are borrowed: the row belongs to the action as its default widget, and
    // the action is a child of the menu.
    SizeMenuRow(int size, bool current, const ControlTheme& theme, QWidgetAction* action, QMenu* menu)
        : action_(action), menu_(menu) {
        setMinimumHeight(32);
        setCursor(Qt::PointingHandCursor);
        auto* row = design::paddedRow(this, QMargins(12, 0, 12, 0), 8);
        auto* number = makePlainLabel(QString::number(size));
        applyLabelStyle(number, themeFont(theme, theme.type.bodySmall, current ? 700 : 400),
                        current ? theme.primary : theme.onSurface);
        row->addWidget(number);
        if (current) {
            auto* check = new IconView;
            check->setIcon(QStringLiteral("check_rounded"), 14, theme.primary);
            row->addWidget(check);
        }
        row->addStretch(1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        // The handler runs inside trigger() and may delete the menu, for example by opening a new
        // one, and this row goes with it. The guard is therefore a local, and no member is read
        // after the call.
        QPointer<QMenu> menu(menu_);
        action_->trigger();
        if (menu) menu->close();
    }

private:
    QWidgetAction* action_;
    QMenu* menu_;
};

}  // namespace

// currentPage counts from 1. Page 3 of size 20 with 45 items gives start (3 - 1) * 20 + 1 = 41 and
// end min(45, 60) = 45; page 1 with no items gives 0 for both.
PaginationRange paginationRange(int currentPage, int pageSize, int totalItems) {
    PaginationRange r;
    r.start = totalItems == 0 ? 0 : (currentPage - 1) * pageSize + 1;
    r.end = std::min(totalItems, currentPage * pageSize);
    return r;
}

QString defaultRangeText(int start, int end, int total, Qt::LayoutDirection direction) {
    if (direction == Qt::RightToLeft) {
        return QStringLiteral("عرض %1 - %2 من %3").arg(start).arg(end).arg(total);
    }
    return QStringLiteral("%1\u2013%2 of %3").arg(start).arg(end).arg(total);
}

QString paginationRangeText(const NuvraPaginationParams& p, Qt::LayoutDirection direction) {
    const PaginationRange r = paginationRange(p.currentPage, p.pageSize, p.totalItems);
    // The builder may be unset, or may return no value for this range; either way the built-in
    // text is used.
    if (p.rangeLabelBuilder) {
        if (auto text = p.rangeLabelBuilder(r.start, r.end, p.totalItems)) return *text;
    }
    return defaultRangeText(r.start, r.end, p.totalItems, direction);
}

// Pages count from 1. On page 1 of 5, first and previous are disabled while next and last request
// 2 and 5; previous then holds 0, so requests has a meaning only where enabled is true.
PaginationButtons paginationButtons(int currentPage, int totalPages) {
    PaginationButtons b;
    b.first = {currentPage > 1, 1};
    b.previous = {currentPage > 1, currentPage - 1};
    b.next = {currentPage < totalPages, currentPage + 1};
    b.last = {currentPage < totalPages, totalPages};
    return b;
}

// Puts the menu 4 pixels above the chip with the leading edges aligned. For a chip at left 100,
// top 600, width 60 and a menu of 120 by 100, y is 600 - 4 - 100 = 496, and x is 100 left-to-right
// or 160 - 120 = 40 right-to-left. QRect::right() is left + width - 1, hence the + 1.
QPoint pageSizeMenuPosition(const QRect& chip, const QSize& menu, Qt::LayoutDirection direction) {
    const int y = chip.top() - 4 - menu.height();
    const int x = direction == Qt::RightToLeft ? chip.right() + 1 - menu.width() : chip.left();
    return QPoint(x, y);
}

NuvraPagination::NuvraPagination(NuvraPaginationParams params, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("nuvra_pagination"));
    flow_ = new FlowLayout(this, 16, 4);
    flow_->setSpaceBetween(true);

    auto* info = new QWidget;
    auto* infoFlow = new FlowLayout(info, 8, 2);
    range_ = makePlainLabel({});
    range_->setObjectName(QStringLiteral("nuvra_pagination_range"));
    infoFlow->addWidget(range_);
    // The label and the chip share this parent so that restyle() can hide both at once through it.
    auto* perPageGroup = new QWidget;
    auto* perPageRow = design::flushRow(perPageGroup, 4);
    perPage_ = makePlainLabel({});
    perPage_->setObjectName(QStringLiteral("nuvra_pagination_per_page"));
    auto* chip = new SizeChip;
    chip_ = chip;
    chip_->setObjectName(QStringLiteral("nuvra_pagination_page_size"));
    chip_->setCursor(Qt::PointingHandCursor);
    // A plain QWidget subclass paints its style sheet background only with this attribute set.
    chip_->setAttribute(Qt::WA_StyledBackground, true);
    auto* chipRow = design::paddedRow(chip_, QMargins(8, 2, 8, 2), 2);
    chipText_ = makePlainLabel({});
    auto* arrow = new IconView;
    chipArrow_ = arrow;
    arrow->setObjectName(QStringLiteral("nuvra_pagination_page_size_arrow"));
    chipRow->addWidget(chipText_);
    chipRow->addWidget(arrow);
    chip->onTap = [this] { openSizeMenu(); };
    perPageRow->addWidget(perPage_);
    perPageRow->addWidget(chip_);
    infoFlow->addWidget(perPageGroup);
    flow_->addWidget(info);

    auto* nav = new QWidget;
    auto* navRow = design::flushRow(nav, 2);
    first_ = new GlyphButton;
    previous_ = new GlyphButton;
    next_ = new GlyphButton;
    last_ = new GlyphButton;
    first_->setObjectName(QStringLiteral("nuvra_pagination_first"));
    previous_->setObjectName(QStringLiteral("nuvra_pagination_previous"));
    next_->setObjectName(QStringLiteral("nuvra_pagination_next"));
    last_->setObjectName(QStringLiteral("nuvra_pagination_last"));
    indicator_ = makePlainLabel({});
    indicator_->setObjectName(QStringLiteral("nuvra_pagination_indicator"));
    indicator_->setAttribute(Qt::WA_StyledBackground, true);
    navRow->addWidget(first_);
    navRow->addWidget(previous_);
    navRow->addWidget(indicator_);
    navRow->addWidget(next_);
    navRow->addWidget(last_);
    flow_->addWidget(nav);

    watchRestyle(this, [this] { restyle(); });
    // Comes last because restyle() writes to the widgets built above.
    setParams(std::move(params));
}

void NuvraPagination::setParams(NuvraPaginationParams params) {
    params_ = std::move(params);
    restyle();
}

void NuvraPagination::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const int md = int(theme.spacing.md);
    // The extra pixel at the top leaves room for the 1 pixel line that paintEvent() draws there.
    flow_->setContentsMargins(md, 3 + 1, md, 3);
    // A component token wins over the theme's general colour, here and for the indicator below.
    fill_ = componentColor(theme, "pagination", "background").value_or(theme.cardBackground);
    topBorder_ = withOpacity(theme.border, 0.6);

    range_->setText(paginationRangeText(params_, direction));
    applyLabelStyle(range_, themeFont(theme, theme.type.bodySmall, 500), theme.muted);
    const bool sizes = !params_.pageSizeOptions.empty();
    // Without size options the label and chip disappear, and openSizeMenu() then returns null
    // because the chip is not visible.
    perPage_->parentWidget()->setVisible(sizes);
    perPage_->setText(
        params_.perPageLabel.value_or(builtInText(direction, QStringLiteral("لكل صفحة:"), QStringLiteral("Per page:"))));
    applyLabelStyle(perPage_, themeFont(theme, theme.type.bodySmall), theme.muted);
    chipText_->setText(QString::number(params_.pageSize));
    applyLabelStyle(chipText_, themeFont(theme, theme.type.bodySmall, 600), theme.onSurface);
    chipArrow_->setIcon(QStringLiteral("arrow_drop_up_rounded"), 18, theme.muted);
    // A parent's style sheet re-polishes its children, so the text colour lives in the sheet too.
    chip_->setStyleSheet(QStringLiteral("#nuvra_pagination_page_size{background:%1;border:1px solid %2;border-radius:%3px;}"
                                        "QLabel{color:%4;background:transparent;}")
                             .arg(theme.surface.name(QColor::HexArgb), theme.border.name(QColor::HexArgb))
                             .arg(theme.radius.sm)
                             .arg(theme.onSurface.name(QColor::HexArgb)));

    const PaginationButtons b = paginationButtons(params_.currentPage, params_.totalPages);
    struct NavButton {
        GlyphButton* button;
        PaginationButton state;
        DirectionalGlyph glyph;
        QString arabic, english;
    };
    const NavButton buttons[] = {
        {first_, b.first, DirectionalGlyph::first, QStringLiteral("الصفحة الأولى"), QStringLiteral("First page")},
        {previous_, b.previous, DirectionalGlyph::previous, QStringLiteral("السابق"), QStringLiteral("Previous page")},
        {next_, b.next, DirectionalGlyph::next, QStringLiteral("التالي"), QStringLiteral("Next page")},
        {last_, b.last, DirectionalGlyph::last, QStringLiteral("الصفحة الأخيرة"), QStringLiteral("Last page")},
    };
    for (const NavButton& s : buttons) {
        GlyphButton::Params p = compactGlyph(glyphIconName(s.glyph, direction), 18, 28, 16, theme.onSurface);
        p.tooltip = builtInText(direction, s.arabic, s.english);
        // Only an enabled button is given a handler here. The page is copied into it, because the
        // local button states are gone by the time of a click, while the callback is read from
        // params_ at that moment.
        if (s.state.enabled) {
            const int page = s.state.requests;
            p.onPressed = [this, page] {
                if (params_.onPageChanged) params_.onPageChanged(page);
            };
        }
        s.button->setParams(p);
    }

    indicator_->setText(QStringLiteral("%1 / %2").arg(params_.currentPage).arg(params_.totalPages));
    const QColor selectedFg = componentColor(theme, "pagination", "selectedForeground").value_or(theme.onPrimary);
    const QColor selectedBg = componentColor(theme, "pagination", "selectedBackground").value_or(theme.primary);
    const double radius = componentNumber(theme, "pagination", "radius").value_or(theme.radius.md);
    applyLabelStyle(indicator_, themeFont(theme, theme.type.labelSmall, 700), selectedFg);
    // HexArgb writes #AARRGGBB, so a translucent colour keeps its alpha in the style sheet.
    indicator_->setStyleSheet(
        QStringLiteral("#nuvra_pagination_indicator{background:%1;border-radius:%2px;padding:4px 8px;color:%3;}")
            .arg(selectedBg.name(QColor::HexArgb))
            .arg(radius)
            .arg(selectedFg.name(QColor::HexArgb)));
    updateGeometry();
    // fill_ and topBorder_ take effect only in paintEvent(), so new colours need a repaint.
    update();
}

// Builds the menu afresh from the current options and theme. Returns null without opening anything
// when the chip or the window is not visible, else the opened menu. That menu stays owned by this
// widget and is deleted at the next successful call, so a caller must not hold the pointer beyond
// that.
QMenu* NuvraPagination::openSizeMenu() {
    if (!chip_->isVisible() || chip_->width() <= 0 || !window() || !window()->isVisible()) return nullptr;
    const ControlTheme theme = controlThemeFor(this);
    // Takes the old menu's actions and rows with it. Closing a menu only hides it, so without this
    // they would pile up as children of the bar.
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("nuvra_pagination_page_size_menu"));
    menu_->setLayoutDirection(layoutDirection());
    menu_->setStyleSheet(QStringLiteral("QMenu{background:%1;border:1px solid %2;border-radius:%3px;}"
                                        "QMenu::item{padding:0 12px;min-height:32px;color:%4;}"
                                        "QMenu::item:selected{background:%5;}")
                             .arg(theme.cardBackground.name(QColor::HexArgb), theme.border.name(QColor::HexArgb))
                             .arg(theme.radius.sm)
                             .arg(theme.onSurface.name(QColor::HexArgb))
                             .arg(withOpacity(theme.primary, 0.08).name(QColor::HexArgb)));
    for (int size : params_.pageSizeOptions) {
        auto* action = new QWidgetAction(menu_);
        // If pageSize is not among the options, no row is marked as current.
        const bool current = size == params_.pageSize;
        action->setText(QString::number(size));
        action->setData(size);
        action->setCheckable(false);
        action->setProperty("current", current);
        action->setDefaultWidget(new SizeMenuRow(size, current, theme, action, menu_));
        menu_->addAction(action);
        // With this as the context object, the connection ends when the bar is destroyed. Choosing
        // the size already in use reports nothing and just closes the menu.
        connect(action, &QAction::triggered, this, [this, size] {
            if (size != params_.pageSize && params_.onPageSizeChanged) params_.onPageSizeChanged(size);
        });
    }
    // popup() expects global coordinates, so the chip's rectangle is mapped to the screen first.
    const QRect chip(chip_->mapToGlobal(QPoint(0, 0)), chip_->size());
    // The actions have to be in place by now, because the height from sizeHint() decides how far
    // above the chip the menu starts. popup() returns at once instead of waiting for a choice.
    menu_->popup(pageSizeMenuPosition(chip, menu_->sizeHint(), layoutDirection()));
    return menu_;
}

void NuvraPagination::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    // Drawn after the fill, because the line's colour is translucent and has to blend over it.
    p.fillRect(QRect(0, 0, width(), 1), topBorder_);
}

}  // namespace nuvra::design

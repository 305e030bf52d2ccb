/*
 * Draws the trail as a row of crumbs and chevrons inside a scroll area without scroll bars.
 * setItems() stores the items and calls rebuild(), which empties the row, asks breadcrumbStates()
 * which items are current, tappable or followed by a separator, and creates new widgets from the
 * current theme and layout direction. A restyle runs the same rebuild. The row's layout is the
 * only record of what is drawn, and drawnItems() reads it back.
 */
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace nuvra::design {

namespace {

// One item: icon and label, tappable with a hover highlight when allowed.
class Crumb : public QWidget {
public:
    // onTap_ is kept only for a tappable item, so a non-empty onTap_ later stands for both
    // conditions and the state need not be stored.
    Crumb(const NuvraBreadcrumbItem& item, const CrumbState& state, const ControlTheme& theme)
        : onTap_(state.tappable ? item.onTap : std::function<void()>()),
          hover_(theme.sidebarHoverBackground),
          radius_(theme.radius.sm) {
        setObjectName(QStringLiteral("nuvra_breadcrumb_item"));
        setAccessibleName(item.label);
        // Makes Qt repaint the crumb when the pointer enters or leaves, which paintEvent() needs
        // to show and clear the highlight.
        setAttribute(Qt::WA_Hover);
        auto* row = design::paddedRow(this, QMargins(state.tappable ? QMargins(4, 2, 4, 2) : QMargins()), 6);
        if (!item.icon.isEmpty()) {
            auto* icon = new IconView;
            icon->setIcon(item.icon, 18, state.current ? theme.sidebarSelectedIcon : theme.sidebarMutedForeground);
            row->addWidget(icon);
        }
        auto* label = makePlainLabel(item.label);
        if (state.current) {
            applyLabelStyle(label, themeFont(theme, theme.type.titleMedium, 700), theme.sidebarForeground);
        } else {
            applyLabelStyle(label, themeFont(theme, theme.type.bodyMedium, 400), theme.sidebarMutedForeground);
        }
        row->addWidget(label);
        if (onTap_) setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!onTap_ || !underMouse()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(hover_);
        p.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left release inside the crumb counts, so dragging off it before letting go
        // cancels the tap.
        if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    std::function<void()> onTap_;
    QColor hover_;
    double radius_;
};

}  // namespace

// The last item is current whether or not it is marked active, and a current item has neither tap
// nor separator. With three items that have onTap and are not active, indexes 0 and 1 are tappable
// with a separator, and index 2 (2 + 1 == 3) is current.
std::vector<CrumbState> breadcrumbStates(const std::vector<NuvraBreadcrumbItem>& items) {
    std::vector<CrumbState> states;
    for (size_t i = 0; i < items.size(); ++i) {
        CrumbState s;
        const bool last = i + 1 == items.size();
        s.current = last || items[i].isActive;
        s.tappable = bool(items[i].onTap) && !s.current;
        s.separatorAfter = !s.current && !last;
        states.push_back(s);
    }
    return states;
}

NuvraBreadcrumb::NuvraBreadcrumb(std::vector<NuvraBreadcrumbItem> items, QWidget* parent) : QWidget(parent) {
    auto* outer = design::flushRow(this);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the row grow to the width of the viewport, which gives the stretch at its end room to
    // work.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    scroll->viewport()->setAutoFillBackground(false);
    row_ = new QWidget;
    row_->setAutoFillBackground(false);
    rowLayout_ = design::flushRow(row_, 0);
    scroll->setWidget(row_);
    // The bar paints the background; the scroller and its row stay clear.
    scroll->viewport()->setAutoFillBackground(false);
    row_->setAutoFillBackground(false);
    outer->addWidget(scroll);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Crumbs take their fonts and colours at construction, so a restyle has to replace them.
    watchRestyle(this, [this] { rebuild(); });
    // Comes last because rebuild() fills rowLayout_, which must exist by now.
    setItems(std::move(items));
}

void NuvraBreadcrumb::setItems(std::vector<NuvraBreadcrumbItem> items) {
    items_ = std::move(items);
    rebuild();
}

void NuvraBreadcrumb::rebuild() {
    // Runs before the empty check, so that an empty trail loses its old crumbs too.
    clearLayout(rowLayout_);
    setVisible(!items_.empty());
    if (items_.empty()) {
        setFixedSize(0, 0);
        return;
    }
    // Undoes the setFixedSize(0, 0) of an earlier empty trail; without it the widget would stay at
    // zero size once items return.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const ControlTheme theme = controlThemeFor(this);
    const auto states = breadcrumbStates(items_);
    const QString chevron = glyphIconName(DirectionalGlyph::breadcrumbSeparator, layoutDirection());
    for (size_t i = 0; i < items_.size(); ++i) {
        rowLayout_->addWidget(new Crumb(items_[i], states[i], theme));
        if (states[i].separatorAfter) {
            rowLayout_->addSpacing(4);
            auto* separator = new IconView;
            separator->setObjectName(QStringLiteral("nuvra_breadcrumb_separator"));
            separator->setIcon(chevron, 18, withOpacity(theme.sidebarMutedForeground, 0.6));
            rowLayout_->addWidget(separator);
            rowLayout_->addSpacing(4);
        }
    }
    // Takes up the spare width, so the crumbs stay together at the leading edge.
    rowLayout_->addStretch(1);
    updateGeometry();
}

QStringList NuvraBreadcrumb::drawnItems() const {
    QStringList out;
    for (int i = 0; i < rowLayout_->count(); ++i) {
        QWidget* w = rowLayout_->itemAt(i)->widget();
        // Spacings and the stretch have no widget. An IconView found at this level is a separator,
        // since a crumb's own icon sits inside the crumb's layout.
        if (!w) continue;
        if (auto* icon = dynamic_cast<IconView*>(w))
            out << QStringLiteral("separator:") + icon->iconName();
        else
            out << QStringLiteral("crumb:") + w->accessibleName();
    }
    return out;
}

// Asks the row directly, so the hint follows the crumbs and not the scroll area around them.
QSize NuvraBreadcrumb::sizeHint() const { return row_->sizeHint(); }

}  // namespace nuvra::design

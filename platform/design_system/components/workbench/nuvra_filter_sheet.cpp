/*
 * Shows the filter widgets it is given in a modal, frameless dialog as wide as the window it
 * belongs to. The constructor stacks a header, the filters and an apply button in one column, and
 * showEvent then sizes the sheet from that column and sets it at the window's bottom. Clear and
 * apply end in accept(), close in reject(), so a listener to finished() hears of each of them.
 */
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/workbench/toolbar_texts.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::design {

// Texts, fonts and spacing are taken from the window's theme once, here; only paintEvent reads the
// theme again later.
NuvraFilterSheet::NuvraFilterSheet(std::vector<QWidget*> filters, std::function<void()> onClearFilters, QWidget* window)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("workbench_filter_sheet"));
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    const ControlTheme theme = controlThemeFor(window);
    const int lg = int(theme.spacing.lg);
    auto* column = design::paddedColumn(this, QMargins(lg, lg, lg, lg), 0);

    auto* header = new QHBoxLayout;
    QLabel* title = makePlainLabel(toolbarText(QStringLiteral("filters")), this);
    applyLabelStyle(title, themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    header->addWidget(title, 1);
    clear_ = new NuvraButton({.label = toolbarText(QStringLiteral("filter_clear")),
                              .onPressed =
                                  [this, onClearFilters] {
                                      // The callback may destroy the sheet, for example by
                                      // rebuilding the screen that owns it, so the guard is
                                      // checked before accept() touches this.
                                      QPointer<NuvraFilterSheet> alive(this);
                                      if (onClearFilters) onClearFilters();
                                      if (alive) accept();
                                  },
                              .variant = NuvraButtonVariant::text,
                              .icon = QStringLiteral("clear_all"),
                              .isCompact = true},
                             this);
    clear_->setObjectName(QStringLiteral("workbench_filter_clear"));
    header->addWidget(clear_);
    close_ = new NuvraIconButton({.icon = QStringLiteral("close"), .onPressed = [this] { reject(); }}, this);
    close_->setObjectName(QStringLiteral("workbench_filter_close"));
    header->addWidget(close_);
    column->addLayout(header);
    column->addSpacing(lg);  // the divider's height

    for (QWidget* filter : filters) {
        // The filters become children of the sheet and would be deleted with it, so whoever wants
        // to keep them must reparent them first, as the toolbar does on finished(). Changing the
        // parent hides a widget, hence the show().
        filter->setParent(this);
        filter->show();
        column->addWidget(filter);
        column->addSpacing(int(theme.spacing.md));
    }
    column->addSpacing(int(theme.spacing.sm));
    apply_ = new NuvraButton({.label = toolbarText(QStringLiteral("filter_apply")),
                              .onPressed = [this] { accept(); },
                              .variant = NuvraButtonVariant::primary,
                              .isExpanded = true},
                             this);
    apply_->setObjectName(QStringLiteral("workbench_filter_apply"));
    column->addWidget(apply_);
}

void NuvraFilterSheet::placeAtWindowBottom() {
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host) return;
    const QRect frame(host->mapToGlobal(QPoint(0, 0)), host->size());
    // A sheet taller than the window is cut to the window's height. QRect::bottom() is top +
    // height - 1, hence the + 1 below: a window at 0 with height 800 and a sheet of 300 gives 799
    // + 1 - 300 = 500 as the top.
    const int height = std::min(frame.height(), sizeHint().height());
    setGeometry(frame.left(), frame.bottom() + 1 - height, frame.width(), height);
}

void NuvraFilterSheet::showEvent(QShowEvent* event) {
    // Placed before the base class handles the event, so each showing follows the window's present
    // size and position.
    placeAtWindowBottom();
    QDialog::showEvent(event);
}

void NuvraFilterSheet::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    const double r = theme.radius.lg;
    QPainterPath shape;
    const QRectF box(rect());
    // Only the top corners are rounded, each curve using the box corner as its control point. The
    // area outside the path stays unpainted and, with the translucent background, shows the window
    // behind.
    shape.moveTo(box.left(), box.bottom());
    shape.lineTo(box.left(), box.top() + r);
    shape.quadTo(box.topLeft(), QPointF(box.left() + r, box.top()));
    shape.lineTo(box.right() - r, box.top());
    shape.quadTo(box.topRight(), QPointF(box.right(), box.top() + r));
    shape.lineTo(box.bottomRight());
    shape.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, theme.surface);
}

}  // namespace nuvra::design

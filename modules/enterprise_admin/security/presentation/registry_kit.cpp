/*
 * Decides by width thresholds how a registry page is laid out, and places a drawer beside or over
 * its content. The width functions keep no state and depend on their arguments alone.
 * RegistryDrawerHost uses no layout object: setDrawer and resizeEvent both end in place, which
 * sets the geometry of the two children by hand and mirrors it for right-to-left.
 */
#include "modules/enterprise_admin/security/presentation/registry_kit.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace nuvra::registry_kit {

// Tested from the widest down, so the first match wins: 700 fails 960, passes 540 and gives 2.
int kpiColumns(int rowWidth) {
    if (rowWidth >= 960) return 4;
    if (rowWidth >= 540) return 2;
    return 1;
}

bool filterBarStacks(int barWidth) { return barWidth < 720; }

bool filterDropdownFullWidth(int barWidth) { return barWidth <= 400; }

bool pageIsCompact(int pageWidth) { return pageWidth < 768; }

// Cards mode fails both tests, so it gives false at any width.
bool showsTable(NuvraWorkbenchViewMode mode, int resultsWidth) {
    if (mode == NuvraWorkbenchViewMode::table) return true;
    return mode == NuvraWorkbenchViewMode::automatic && resultsWidth >= 900;
}

bool drawerBeside(int pageWidth) { return pageWidth >= 1100; }

// At 501 the drawer leaves 81 pixels of content in view; at 500 it covers everything.
int overlayDrawerWidth(int pageWidth) { return pageWidth > 500 ? 420 : pageWidth; }

QWidget* buildDrawerMetaRow(const QString& label, const QString& value, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("drawerMetaRow"));
    auto* layout = design::paddedRow(row, QMargins(0, 4, 0, 4));
    auto* name = design::plainText(new QLabel(label, row));
    auto* shown = design::plainText(new QLabel(value, row), design::TextWrap::words);
    // AlignTrailing follows the layout direction: right in left-to-right, left in right-to-left.
    shown->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    design::watchRestyle(row, [name] {
        const design::ControlTheme& theme = design::controlThemeFor(name);
        QFont small = name->font();
        small.setPixelSize(12);
        name->setFont(small);
        name->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
    });
    layout->addWidget(name);
    layout->addStretch();
    layout->addWidget(shown, 1);
    return row;
}

RegistryDrawerHost::RegistryDrawerHost(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    content_->setParent(this);
}

void RegistryDrawerHost::setDrawer(QWidget* drawer) {
    // Without this check, setting the current drawer again would hide it and schedule it for
    // deletion while it is still in use.
    if (drawer_ == drawer) return;
    if (drawer_) {
        // Later: the close button that asked for this may still be running.
        drawer_->hide();
        drawer_->deleteLater();
    }
    drawer_ = drawer;
    if (drawer_) {
        // setParent hides a widget, so show has to come after it.
        drawer_->setParent(this);
        drawer_->show();
        drawer_->raise();
    }
    place();
}

void RegistryDrawerHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// At 1100 the content gets 680 and the drawer starts at 680; in right-to-left the drawer starts at
// 0 and the content at 420.
void RegistryDrawerHost::place() {
    const int width = this->width();
    const int height = this->height();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (!drawer_) {
        content_->setGeometry(0, 0, width, height);
        return;
    }
    if (drawerBeside(width)) {
        const int drawerWidth = 420;
        const int contentWidth = width - drawerWidth;
        content_->setGeometry(rtl ? drawerWidth : 0, 0, contentWidth, height);
        drawer_->setGeometry(rtl ? 0 : contentWidth, 0, drawerWidth, height);
        return;
    }
    content_->setGeometry(0, 0, width, height);
    const int drawerWidth = overlayDrawerWidth(width);
    drawer_->setGeometry(rtl ? 0 : width - drawerWidth, 0, drawerWidth, height);
    // The two overlap here, so the drawer must be on top in the stacking order.
    drawer_->raise();
}

}  // namespace nuvra::registry_kit

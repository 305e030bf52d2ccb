/*
 * Tells the user why a theme cannot be published, with one wrapping row and a red bullet for each
 * text passed in. The constructor builds the whole dialog from top to bottom, and OK closes it as
 * accepted. The row labels are remembered, so lines() can read back the texts that are on show.
 */
#include "modules/enterprise_admin/theme/presentation/theme_publish_blocked_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

ThemePublishBlockedDialog::ThemePublishBlockedDialog(const QStringList& lines, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("theme_editor_publish_blocked"));
    setWindowTitle(QStringLiteral("Cannot Publish Theme"));
    // The parent is asked for its theme; with no parent the dialog itself stands in, so the lookup
    // always gets a widget.
    const design::ControlTheme theme = design::controlThemeFor(parent ? parent : this);
    auto* layout = design::paddedColumn(this, QMargins(24, 24, 24, 16), 12);
    auto* titleRow = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(QStringLiteral("error"), 24, theme.error);
    titleRow->addWidget(icon);
    QLabel* title = design::makePlainLabel(QStringLiteral("Cannot Publish Theme"), this);
    title->setObjectName(QStringLiteral("title"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    design::setLogicalPixelSize(titleFont, 18);
    title->setFont(titleFont);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);
    QLabel* intro = design::makePlainLabel(
        QStringLiteral("The following governance rules must be satisfied before this theme can be published:"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // An empty list adds no row and leaves just the title, the introduction and OK.
    for (const QString& text : lines) {
        auto* row = new QHBoxLayout;
        QLabel* bullet = design::makePlainLabel(QStringLiteral("• "), this);
        QFont bold = bullet->font();
        bold.setBold(true);
        bullet->setFont(bold);
        QPalette red = bullet->palette();
        red.setColor(QPalette::WindowText, theme.error);
        bullet->setPalette(red);
        // Top alignment keeps the bullet beside the first line when a long rule wraps; the text
        // takes the rest of the width.
        row->addWidget(bullet, 0, Qt::AlignTop);
        QLabel* line = design::makePlainLabel(text, this);
        line->setObjectName(QStringLiteral("theme_editor_publish_blocker"));
        line->setWordWrap(true);
        row->addWidget(line, 1);
        layout->addLayout(row);
        // The dialog is the labels' parent, so the vector only points at them and must not delete
        // them.
        lines_.push_back(line);
    }
    design::NuvraButtonParams okParams;
    okParams.label = QStringLiteral("OK");
    okParams.variant = design::NuvraButtonVariant::text;
    okParams.onPressed = [this] { accept(); };
    ok_ = new design::NuvraButton(okParams, this);
    ok_->setObjectName(QStringLiteral("ok"));
    layout->addWidget(ok_, 0, Qt::AlignTrailing);
    setMinimumWidth(420);
}

// Keeps the order in which the texts were passed in, as the labels were stored in that order.
QStringList ThemePublishBlockedDialog::lines() const {
    QStringList texts;
    for (QLabel* line : lines_) texts << line->text();
    return texts;
}

}  // namespace nuvra

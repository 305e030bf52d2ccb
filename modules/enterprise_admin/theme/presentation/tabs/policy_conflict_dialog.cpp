/*
 * Lays out conflict rows as a bordered three-column table and lets the user pick one of three ways
 * out. Everything is built in the constructor from the rows and the parent's theme, and nothing is
 * redrawn later. The buttons change no policy themselves: each ends the dialog with its own result
 * code, and acting on that code is left to the caller.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/policy_conflict_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace nuvra {

namespace {

const QColor kConflictOrange(0xEF, 0x6C, 0x00);
const QColor kLatestBlue(0x15, 0x65, 0xC0);

// An empty background or an invalid colour leaves its declaration out of the sheet, so the label
// keeps the inherited look. Heading cells pass a fill but no colour; ordinary cells pass neither.
QLabel* cellLabel(const QString& text, bool bold, const QColor& colour, const QString& background, const QString& border,
                  QWidget* parent) {
    QLabel* label = design::makePlainLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel { font-size: 12px; padding: 6px; border: 1px solid %1; %2 %3 %4 }")
                             .arg(border, background.isEmpty() ? QString() : QStringLiteral("background: ") + background + ';',
                                  bold ? QStringLiteral("font-weight: bold;") : QString(),
                                  colour.isValid() ? QStringLiteral("color: ") + colour.name() + ';' : QString()));
    return label;
}

}  // namespace

PolicyConflictDialog::PolicyConflictDialog(const std::vector<PolicyConflictRow>& rows, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("theme_editor_policy_conflict"));
    setModal(true);
    const QString title = QStringLiteral("Policy Concurrency Conflict (409)");
    setWindowTitle(title);
    // The theme is read once, from the parent, so a dialog that is already open keeps its colours
    // when the theme changes.
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = design::paddedColumn(this, QMargins(24, 24, 24, 16), 12);
    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(QStringLiteral("compare_arrows"), 24, kConflictOrange);
    header->addWidget(icon);
    QLabel* heading = design::makePlainLabel(title, this);
    heading->setObjectName(QStringLiteral("title"));
    design::applyLabelStyle(heading, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    header->addWidget(heading, 1);
    column->addLayout(header);
    QLabel* intro = design::makePlainLabel(QStringLiteral("Another administrator or session modified this appearance policy. "
                                                          "Review your local edits versus the stored server values:"),
                                           this);
    intro->setWordWrap(true);
    QFont introFont = intro->font();
    design::setLogicalPixelSize(introFont, 13);
    intro->setFont(introFont);
    column->addWidget(intro);

    auto* table = new QGridLayout;
    // Without spacing the borders of neighbouring cells touch, and the separate labels read as one
    // table.
    table->setSpacing(0);
    const QString border = theme.outlineVariant.name();
    // The container colour is optional in the theme; the plain surface colour stands in when it is
    // absent.
    const QString headingFill = theme.surfaceContainer.value_or(theme.surface).name();
    const QString titles[] = {QStringLiteral("Setting"), QStringLiteral("Your Local Edit"), QStringLiteral("Server Stored")};
    for (int c = 0; c < 3; ++c) {
        table->addWidget(cellLabel(titles[c], true, QColor(), headingFill, border, this), 0, c);
        // Equal stretch for all three columns keeps the local and server values equally wide for
        // comparison.
        table->setColumnStretch(c, 1);
    }
    int r = 1;
    for (const PolicyConflictRow& row : rows) {
        // Row 0 holds the headings, so the first data row is 1. It is taken to be the revision
        // purely by position, which relies on the order policyConflictRows returns. Its server
        // value is shown bold and blue.
        const bool revision = r == 1;
        table->addWidget(cellLabel(row.setting, false, QColor(), {}, border, this), r, 0);
        table->addWidget(cellLabel(row.local, false, QColor(), {}, border, this), r, 1);
        QLabel* server = cellLabel(row.server, revision, revision ? kLatestBlue : QColor(), {}, border, this);
        // Names count from zero without the heading: the cell in grid row 1 is "server.0".
        server->setObjectName(QStringLiteral("server.") + QString::number(r - 1));
        table->addWidget(server, r, 2);
        ++r;
    }
    column->addLayout(table);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    // The codes 10 to 12 stay clear of QDialog's own Rejected (0) and Accepted (1). Closing with
    // Escape gives 0, so a caller can tell it from all three choices.
    keep_ = new design::NuvraButton({.label = QStringLiteral("Keep My Edits"),
                                     .onPressed = [this] { done(kKeepEdits); },
                                     .variant = design::NuvraButtonVariant::text});
    keep_->setObjectName(QStringLiteral("keep"));
    reload_ = new design::NuvraButton({.label = QStringLiteral("Reload Server (Discard My Edits)"),
                                       .onPressed = [this] { done(kReloadServer); },
                                       .variant = design::NuvraButtonVariant::destructive});
    reload_->setObjectName(QStringLiteral("reload"));
    overwrite_ = new design::NuvraButton(
        {.label = QStringLiteral("Overwrite Server with My Edits"), .onPressed = [this] { done(kOverwriteServer); }});
    overwrite_->setObjectName(QStringLiteral("overwrite"));
    for (design::NuvraButton* button : {keep_, reload_, overwrite_}) actions->addWidget(button);
    // The buttons were created without a parent. Adding their row to the dialog's layout makes
    // them children of the dialog, which then owns them.
    column->addLayout(actions);
}

}  // namespace nuvra

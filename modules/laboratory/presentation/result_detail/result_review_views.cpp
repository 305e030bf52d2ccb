/*
 * Shows a result for review in two ways: a table comparing preliminary with final values, and a
 * list of the steps a result goes through. The comparison follows the controller, rebuilding its
 * grid on each changed signal from a freshly computed diff. The timeline has no controller; it
 * keeps the revision and status given to it and rebuilds its steps when its owner calls
 * setStatus() with a different status. Both keep their frame and header and replace only the inner
 * content.
 */
#include "modules/laboratory/presentation/result_detail/result_review_views.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Takes over the trailing widget by giving it the row as parent, so the row deletes it. The caller
// may keep its pointer for updates, as the diff view does with its counter.
QWidget* headerRow(const QString& icon, const char* titleKey, QWidget* trailing, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = new QWidget(parent);
    auto* line = design::flushRow(row);
    line->addWidget(resultIcon(icon, 20, theme.primary, row));
    auto* title = new ResultElidedLabel(row);
    QFont font = title->font();
    font.setWeight(QFont::Bold);
    title->setFont(font);
    title->setFullText(resultText(titleKey));
    line->addWidget(title, 1);
    trailing->setParent(row);
    line->addWidget(trailing);
    return row;
}

}  // namespace

// The message and the table share the column and render() shows one of them. The grid sits in a
// widget of its own so that it can be hidden as a whole.
ResultDiffView::ResultDiffView(LabResultDetailController& controller, QWidget* parent) : QFrame(parent), controller_(controller) {
    setObjectName(QStringLiteral("result_diff_view"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    styleResultPanelFrame(this, theme.surface, theme.outlineVariant);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(int(theme.spacing.sm));
    counter_ = new LabStatusPill({}, this);
    counter_->setObjectName(QStringLiteral("diff_counter"));
    column->addWidget(headerRow(QStringLiteral("compare_arrows"), "title_diff_view", counter_, this));
    empty_ = resultLabel(resultText("msg_no_diff_data"), ResultTextStyle::muted, this);
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_);
    table_ = new QWidget(this);
    table_->setObjectName(QStringLiteral("diff_table"));
    grid_ = new QGridLayout(table_);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(0);
    column->addWidget(table_);
    column->addStretch(1);
    connect(&controller_, &LabResultDetailController::changed, this, &ResultDiffView::render);
    render();
}

// Rebuilds the table from nothing instead of matching old cells to new items. The counter is set
// before the check for an empty diff, so it is current in that case too.
void ResultDiffView::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const std::vector<ResultDiffItem> items = controller_.computeDiff();
    const int changed = controller_.changedFieldsCount();
    counter_->setLook(resultTintedPillLook(QString::number(changed) + QLatin1Char(' ') + resultText("lbl_fields_modified"),
                                           resultDiffCounterColor(changed, theme)));
    empty_->setVisible(items.empty());
    table_->setVisible(!items.empty());
    // Clearing comes before the early return; otherwise cells of the previous diff would remain in
    // the hidden table.
    design::clearLayout(grid_, design::TakenWidgets::deletedLater);
    if (items.empty()) return;
    const QColor headerFill = design::withOpacity(theme.primary, 0.06);
    const auto cell = [&](QLabel* label, int row, int column, const QColor& fill = {}) {
        label->setContentsMargins(8, 6, 8, 6);
        // A label does not paint its palette's window colour unless autofill is on, so both are
        // set. Cells without a fill pass an invalid colour and keep the table's background.
        if (fill.isValid()) {
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, fill);
            label->setPalette(palette);
        }
        grid_->addWidget(label, row, column);
    };
    int column = 0;
    for (const char* key : {"lbl_field_name", "tab_preliminary", "tab_final", "lbl_change_type"}) {
        cell(resultLabel(resultText(key), ResultTextStyle::smallBold, table_, theme.textSecondary), 0, column++, headerFill);
    }
    // Row 0 holds the captions, and each item takes two grid rows, one for its cells and one for
    // the divider. The first item uses rows 1 and 2, the second 3 and 4.
    int row = 1;
    for (const ResultDiffItem& item : items) {
        QLabel* name =
            resultLabel(LabResultDetailController::cleanFieldName(item.label, item.unit), ResultTextStyle::semibold, table_);
        name->setObjectName(QStringLiteral("diff_field_") + item.fieldCode);
        cell(name, row, 0);
        cell(resultLabel(resultDiffValueText(item.preliminaryValue, item.unit), ResultTextStyle::body, table_), row, 1);
        // Any change type other than unchanged makes the final value bold and coloured, so the eye
        // finds the differences in that column.
        const bool isChange = item.changeType != ResultDiffChangeType::unchanged;
        QLabel* finalValue =
            resultLabel(resultDiffValueText(item.finalValue, item.unit), isChange ? ResultTextStyle::bold : ResultTextStyle::body,
                        table_, isChange ? theme.primary : QColor());
        cell(finalValue, row, 2);
        const ResultDiffBadge badge = resultDiffBadge(item.changeType, theme);
        auto* pill = new LabStatusPill(resultTintedPillLook(resultText(badge.labelKey), badge.color), table_);
        pill->setObjectName(QStringLiteral("diff_change_") + item.fieldCode);
        // Added directly and not through cell(), because the alignment keeps the pill at its
        // natural size instead of stretching it over the column.
        grid_->addWidget(pill, row, 3, Qt::AlignLeading | Qt::AlignVCenter);
        auto* divider = new QFrame(table_);
        divider->setFrameShape(QFrame::HLine);
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme.outlineVariant.name()));
        // Spans all four columns; a new column needs a larger span here as well as a caption and a
        // stretch factor.
        grid_->addWidget(divider, row + 1, 0, 1, 4);
        row += 2;
    }
    // The field name gets 3 of 9 shares and the others 2 each: 900 pixels inside the margins give
    // 300, 200, 200 and 200 where the minimum widths allow it.
    grid_->setColumnStretch(0, 3);
    grid_->setColumnStretch(1, 2);
    grid_->setColumnStretch(2, 2);
    grid_->setColumnStretch(3, 2);
}

// Copies the revision number and status and keeps no reference to the result set, so the caller's
// object need not outlive the view.
ResultAuditTimeline::ResultAuditTimeline(const LabResultSetDTO& resultSet, LabResultStatus::Value status, QWidget* parent)
    : QFrame(parent), revision_(resultSet.currentRevisionNumber), status_(status) {
    setObjectName(QStringLiteral("result_audit_timeline"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    styleResultPanelFrame(this, theme.surface, theme.outlineVariant);
    auto* column = new QVBoxLayout(this);
    auto* revision = new LabStatusPill(
        resultTintedPillLook(resultText("lbl_revision") + QStringLiteral(" #") + QString::number(revision_), theme.primary),
        this);
    revision->setObjectName(QStringLiteral("audit_revision"));
    column->addWidget(headerRow(QStringLiteral("history"), "section_audit_timeline", revision, this));
    // A separate container for the steps lets render() discard all its children without touching
    // the header.
    steps_ = new QWidget(this);
    new QVBoxLayout(steps_);
    steps_->layout()->setContentsMargins(0, 0, 0, 0);
    steps_->layout()->setSpacing(0);
    column->addWidget(steps_);
    render();
}

// An equal status returns early, so repeated calls do not rebuild the widgets.
void ResultAuditTimeline::setStatus(LabResultStatus::Value status) {
    if (status == status_) return;
    status_ = status;
    render();
}

void ResultAuditTimeline::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Must run before new steps are created, since it marks every direct child of the container
    // for deletion. Direct children are enough: icons and labels go with their rows.
    for (QWidget* old : steps_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    auto* layout = static_cast<QVBoxLayout*>(steps_->layout());
    // The widgets are already marked for deletion above, so here only the layout items are removed
    // and the widgets are left alone.
    design::clearLayout(layout, design::TakenWidgets::kept);
    const QList<ResultAuditStep> steps = resultAuditSteps(status_);
    for (int i = 0; i < steps.size(); ++i) {
        const ResultAuditStep& step = steps[i];
        // A connector goes before each step but the first, so three steps give five layout
        // entries: step, connector, step, connector, step.
        if (i > 0) {
            auto* connector = new QFrame(steps_);
            connector->setFixedSize(2, 14);
            connector->setStyleSheet(QStringLiteral("background: %1;").arg(theme.outlineVariant.name()));
            layout->addWidget(connector, 0, Qt::AlignLeading);
            connector->setContentsMargins(0, 0, 0, 0);
        }
        auto* row = new QWidget(steps_);
        // The names count from 1, so the step at index 0 is audit_step_1.
        row->setObjectName(QStringLiteral("audit_step_%1").arg(i + 1));
        // Stored as a dynamic property so that the state can be read from the widget itself and
        // not just from its icon.
        row->setProperty("done", step.done);
        auto* line = design::flushRow(row);
        line->addWidget(resultIcon(step.done ? QStringLiteral("check_circle") : QStringLiteral("radio_button_unchecked"), 20,
                                   step.done ? theme.success : theme.outline, row),
                        0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(resultLabel(resultText(step.titleKey), ResultTextStyle::bold, row));
        QLabel* subtitle = resultLabel(resultText(step.subtitleKey), ResultTextStyle::muted, row);
        subtitle->setObjectName(QStringLiteral("audit_subtitle"));
        texts->addWidget(subtitle);
        line->addLayout(texts, 1);
        // A step without a trailing key shows a dash, which avoids looking up an empty text key.
        QLabel* trailing = resultLabel(step.trailingKey.isEmpty() ? QStringLiteral("—") : resultText(step.trailingKey),
                                       ResultTextStyle::muted, row);
        line->addWidget(trailing, 0, Qt::AlignTop);
        layout->addWidget(row);
    }
}

}  // namespace nuvra::lab

/*
 * Shows the save state, the number of fields and the validation result in one row. The constructor
 * creates every label up front, including the mutually exclusive ones, and setState then changes
 * texts and visibility. The last painted save state and counts are remembered, so repeated calls
 * with the same values skip the repainting and the text building.
 */
#include "platform/dynamic_builder/presentation/dynamic_builder_status_bar.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/tap_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace nuvra::dynamic_builder {

DynamicBuilderStatusBar::DynamicBuilderStatusBar(std::function<void()> onValidationTap, QWidget* parent) : QWidget(parent) {
    const auto theme = design::controlThemeFor(this);
    setObjectName(QStringLiteral("builderStatusBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#builderStatusBar { border-top: 1px solid %1; }").arg(theme.outlineVariant.name()));
    auto* row = design::paddedRow(this, QMargins(16, 6, 16, 6), 8);
    dot_ = new QLabel(this);
    saveState_ = views::label({}, this);
    fields_ = views::label({}, this, false, theme.muted);
    row->addWidget(dot_);
    row->addWidget(saveState_);
    row->addSpacing(12);
    row->addWidget(fields_);
    row->addStretch(1);

    // The icons and labels of the result are children of this frame, which carries the tap handler
    // for the whole group.
    counts_ = new TapFrame(std::move(onValidationTap), this);
    auto* counts = design::flushRow(counts_, 6);
    errorIcon_ = views::icon(QStringLiteral("error"), 16, theme.danger, counts_);
    errors_ = views::label({}, counts_, true, theme.danger);
    warningIcon_ = views::icon(QStringLiteral("warning"), 16, theme.warning, counts_);
    warnings_ = views::label({}, counts_, true, theme.warning);
    passedIcon_ = views::icon(QStringLiteral("check_circle"), 16, theme.success, counts_);
    // This text never changes, so setState only shows or hides the label.
    passed_ = views::label(views::text("validationPassed"), counts_, false, theme.success);
    for (QWidget* w : {static_cast<QWidget*>(errorIcon_), static_cast<QWidget*>(errors_), static_cast<QWidget*>(warningIcon_),
                       static_cast<QWidget*>(warnings_), static_cast<QWidget*>(passedIcon_), static_cast<QWidget*>(passed_)}) {
        counts->addWidget(w);
    }
    row->addWidget(counts_);
}

// Draws the dot and sets the text beside it. The saved state uses the success colour for the dot
// but the muted one for the text.
void DynamicBuilderStatusBar::paintState(bool unsaved) {
    const auto theme = design::controlThemeFor(this);
    const QColor color = unsaved ? theme.warning : theme.success;
    QPixmap dot(10, 10);
    // A new QPixmap has undefined content, so it is cleared first to keep the corners around the
    // circle transparent.
    dot.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(color);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0, 0, 10, 10));
    }
    dot_->setPixmap(dot);
    saveState_->setText(views::text(unsaved ? "unsavedChanges" : "allChangesSaved"));
    views::setLabelLook(saveState_, unsaved, unsaved ? theme.warning : theme.muted);
}

void DynamicBuilderStatusBar::setState(const DynamicDefinitionDTO& definition, const QList<DefinitionValidationIssue>& issues,
                                       bool hasUnsavedChanges) {
    // The optional is empty before the first call, so that call paints even when the value is
    // false.
    if (shownUnsaved_ != hasUnsavedChanges) {
        shownUnsaved_ = hasUnsavedChanges;
        paintState(hasUnsavedChanges);
    }
    const int errors = views::errorCount(issues);
    // Any finding that is not an error counts as a warning: 5 issues with 2 errors give 3
    // warnings.
    const int warnings = int(issues.size()) - errors;
    // The texts are built only when a count changed.
    const Counts counts{int(definition.fields.size()), errors, warnings};
    if (shownCounts_ != counts) {
        shownCounts_ = counts;
        fields_->setText(views::text("fieldsCount") + QStringLiteral(": ") + QString::number(counts.fields));
        errors_->setText(QString::number(errors) + QLatin1Char(' ') + views::text("validationErrors"));
        warnings_->setText(QString::number(warnings) + QLatin1Char(' ') + views::text("validationWarnings"));
    }
    errorIcon_->setVisible(errors > 0);
    errors_->setVisible(errors > 0);
    warningIcon_->setVisible(warnings > 0);
    warnings_->setVisible(warnings > 0);
    // Depends on the whole list, so a single warning is enough to hide the passed mark.
    passedIcon_->setVisible(issues.isEmpty());
    passed_->setVisible(issues.isEmpty());
}

}  // namespace nuvra::dynamic_builder

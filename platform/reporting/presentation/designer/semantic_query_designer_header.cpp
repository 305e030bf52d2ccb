/*
 * Builds the top bar of a query designer: an optional title, an optional host widget, and the
 * preview, validate, save, cancel and close controls. The constructor creates the widgets once
 * without laying them out. setCommands then stores callbacks and state flags and pushes them into
 * the buttons, while arrange places the same widgets in one row or, when narrow, in stacked rows
 * with scrollable commands. The first setCommands call or resize triggers the first arrange, and
 * later ones follow only when the width crosses the narrow limit. Both methods share narrow_ and
 * commands_, so a change of layout is followed by another setCommands pass.
 */
#include "platform/reporting/presentation/designer/semantic_query_designer_header.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace nuvra::reporting {

namespace {

QString headerText(QStringView key) { return FilterEditorRules::builderText(key); }

}  // namespace

// An empty title leaves titleGroup_ unset and extra may be null; the layout code tests both
// pointers before using them.
SemanticQueryDesignerHeader::SemanticQueryDesignerHeader(const QString& title, QWidget* extra, QWidget* parent)
    : QFrame(parent), title_(title), extra_(extra) {
    setObjectName(QStringLiteral("query-designer-header"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The object name selector keeps the border on this frame; a plain QFrame rule would also
    // reach child labels.
    setStyleSheet(QStringLiteral("#query-designer-header { border-bottom: 1px solid %1; }").arg(theme.border.name()));
    if (!title_.isEmpty()) {
        titleGroup_ = new QWidget(this);
        auto* line = design::flushRow(titleGroup_, int(theme.spacing.sm));
        auto* icon = new design::IconView(titleGroup_);
        icon->setIcon(QStringLiteral("query_stats"), 20, theme.primary);
        line->addWidget(icon);
        // A long title is cut with an ellipsis, never clipped.
        auto* label = new design::LineLimitedLabel(titleGroup_);
        label->setText(title_);
        label->setMaxLines(1);
        label->setColor(theme.textPrimary);
        label->setObjectName(QStringLiteral("query-designer-title"));
        label->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        line->addWidget(label, 1);
        titleGroup_->setMinimumWidth(120);
    }
    // Reparenting gives the header ownership of the host's widget through the Qt parent chain. It
    // also hides the widget, which arrange later shows again.
    if (extra_) extra_->setParent(this);
    const auto button = [this](const char* name, const char16_t* key, design::NuvraButtonVariant variant, const char* icon) {
        auto* made = new design::NuvraButton(
            {.label = headerText(key), .variant = variant, .icon = icon ? QString::fromLatin1(icon) : QString()}, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    preview_ = button("btn-preview-query", u"report_query_btn_preview", design::NuvraButtonVariant::outlined, "visibility");
    validate_ = button("btn-validate-query", u"report_query_btn_validate", design::NuvraButtonVariant::outlined, "verified");
    save_ = button("btn-save-and-apply", u"report_query_designer_apply", design::NuvraButtonVariant::primary, "save");
    cancel_ = button("btn-cancel-designer", u"btn_cancel", design::NuvraButtonVariant::outlined, nullptr);
    // The success look of Validate is a plain outlined button with its own colours.
    validated_ = new QToolButton(this);
    // Both Validate buttons carry the same object name, so a lookup by name can't tell them apart;
    // validateButton() returns the one that matches the current state.
    validated_->setObjectName(QStringLiteral("btn-validate-query"));
    validated_->setText(headerText(u"report_query_btn_validate"));
    validated_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    validated_->hide();
    // Connected once, the handler reads commands_ at click time and so follows later setCommands
    // calls. The local copy keeps the function alive if the action itself leads to setCommands
    // replacing commands_.
    connect(validated_, &QToolButton::clicked, this, [this] {
        if (const auto action = commands_.onValidate) action();
    });
    close_ = new design::NuvraIconButton({}, this);
    close_->setObjectName(QStringLiteral("btn-back-to-editor"));
    commandScroll_ = design::makeFlatScrollArea(this);
    // The area's fixed height already fits one row of buttons, so only sideways scrolling is
    // needed.
    commandScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    commandScroll_->setWidget(new QWidget(commandScroll_));
    commandScroll_->hide();
}

QAbstractButton* SemanticQueryDesignerHeader::validateButton() const {
    // The cast gives both branches a common pointer type, as the two buttons are of different
    // classes.
    return commands_.lastValidationValid ? static_cast<QAbstractButton*>(validated_) : validate_;
}

void SemanticQueryDesignerHeader::setCommands(DesignerCommands commands) {
    commands_ = std::move(commands);
    // A disabled command hands its button an empty callback, whatever action the host supplied.
    // Cancel has no enabled flag and passes its callback straight through.
    const auto when = [](bool enabled, const std::function<void()>& action) {
        return enabled ? action : std::function<void()>();
    };
    preview_->setParams(preview_->params().copyWith({.onPressed = when(commands_.previewEnabled, commands_.onPreview),
                                                     .isLoading = commands_.previewing,
                                                     .isCompact = narrow_}));
    validate_->setParams(validate_->params().copyWith({.onPressed = when(commands_.validateEnabled, commands_.onValidate),
                                                       .isLoading = commands_.validating,
                                                       .isCompact = narrow_}));
    save_->setParams(save_->params().copyWith(
        {.onPressed = when(commands_.saveEnabled, commands_.onSave), .isLoading = commands_.saveBusy, .isCompact = narrow_}));
    cancel_->setParams(cancel_->params().copyWith({.onPressed = commands_.onCancel, .isCompact = narrow_}));
    // The commands keep their full text; the host's extra controls give way first.
    for (design::NuvraButton* button : {preview_, validate_, save_, cancel_}) button->setMinimumWidth(button->sizeHint().width());

    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor success = theme.success;
    QColor tint = success;
    // The alpha of 0.08 becomes 20 of 255, so HexArgb below writes the tint as #14 followed by the
    // success colour's six digits, while the text and border use the opaque colour.
    tint.setAlphaF(0.08);
    validated_->setIcon(design::themedIcon(QStringLiteral("check_circle"), narrow_ ? 16 : 18, success));
    validated_->setIconSize(QSize(narrow_ ? 16 : 18, narrow_ ? 16 : 18));
    validated_->setEnabled(commands_.validateEnabled);
    validated_->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; border: 1.5px solid %1; "
                                             "border-radius: 8px; background: %2; padding: 6px 14px; }")
                                  .arg(success.name(), tint.name(QColor::HexArgb)));
    // Exactly one of the two Validate buttons is shown, chosen by the last validation result. Both
    // were updated above, so either is ready to appear.
    validate_->setVisible(!commands_.lastValidationValid);
    validated_->setVisible(commands_.lastValidationValid);

    const QString closeTip = headerText(u"btn_close");
    close_->setIconParams({.icon = QStringLiteral("close"), .tooltip = closeTip, .onPressed = commands_.onClose});
    // Covers a call that comes before any resize event. It must run before the lines below, which
    // depend on the narrow_ value that arrange sets.
    if (!arranged_) arrange(QueryDesignerRules::headerIsNarrow(width()));
    // Room for the horizontal scroll bar is added to the button height so the bar doesn't cover
    // the buttons: a 36 pixel button and a 12 pixel bar would give 48.
    if (narrow_)
        commandScroll_->setFixedHeight(save_->sizeHint().height() + commandScroll_->horizontalScrollBar()->sizeHint().height());
    // A narrow header without a title has no row for the close button, so it stays hidden there
    // even when onClose is set.
    close_->setVisible(bool(commands_.onClose) && (!narrow_ || titleGroup_));
}

void SemanticQueryDesignerHeader::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const bool narrow = QueryDesignerRules::headerIsNarrow(event->size().width());
    // Resizes within the same mode keep the current layout. After a switch, setCommands must run
    // again because compact buttons, icon size, scroll height and close visibility all depend on
    // narrow_.
    if (narrow != narrow_ || !arranged_) {
        arrange(narrow);
        setCommands(commands_);
    }
}

void SemanticQueryDesignerHeader::arrange(bool narrow) {
    narrow_ = narrow;
    arranged_ = true;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const int sm = int(theme.spacing.sm);
    const int md = int(theme.spacing.md);
    // The list order is the display order. The two Validate buttons sit side by side, so swapping
    // them leaves the command in the same place.
    const QList<QWidget*> commands{preview_, validate_, validated_, save_, cancel_};
    // Prepared arrangements: the widgets stay, only their layouts change.
    for (QWidget* widget : commands) widget->setParent(this);
    // The old layouts must go first, since a widget that still has a layout won't accept another.
    // Deleting a layout leaves its widgets alive, and deleting null on the first run is harmless.
    delete commandScroll_->widget()->layout();
    delete layout();
    if (!narrow) {
        commandScroll_->hide();
        auto* row = design::paddedRow(this, QMargins(md, sm, md, sm), sm);
        if (titleGroup_) row->addWidget(titleGroup_, 0, Qt::AlignVCenter);
        if (extra_) row->addWidget(extra_, 1, Qt::AlignVCenter);
        // Without an extra widget this spacer takes the free width and pushes the commands to the
        // right; with one, the extra's stretch of 1 claims it.
        row->addStretch(0);
        for (QWidget* widget : commands) row->addWidget(widget, 0, Qt::AlignVCenter);
        row->addWidget(close_, 0, Qt::AlignVCenter);
    } else {
        auto* column = design::paddedColumn(this, QMargins(md, sm, md, sm), sm);
        if (titleGroup_) {
            auto* titleRow = new QHBoxLayout;
            titleRow->addWidget(titleGroup_, 1);
            titleRow->addWidget(close_);
            column->addLayout(titleRow);
        } else {
            close_->setParent(this);
        }
        if (extra_) column->addWidget(extra_);
        auto* inner = design::flushRow(commandScroll_->widget(), sm);
        for (QWidget* widget : commands) {
            // The buttons move into the scroll area's content so they scroll together; the next
            // arrange brings them back to the header before rebuilding.
            widget->setParent(commandScroll_->widget());
            inner->addWidget(widget, 0, Qt::AlignVCenter);
        }
        inner->addStretch(1);
        commandScroll_->show();
        column->addWidget(commandScroll_);
    }
    // Changing a widget's parent hides it, so visibility is restored here by the same rule
    // setCommands uses for the Validate pair.
    for (QWidget* widget : commands)
        widget->setVisible(widget == validated_  ? commands_.lastValidationValid
                           : widget == validate_ ? !commands_.lastValidationValid
                                                 : true);
    if (titleGroup_) titleGroup_->show();
    if (extra_) extra_->show();
}

}  // namespace nuvra::reporting

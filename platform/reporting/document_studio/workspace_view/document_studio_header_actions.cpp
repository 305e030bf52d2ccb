/*
 * Lays out the studio's header controls once and afterwards only restyles them. Each apply()
 * derives the header and chip rules from the same inputs, then sends every button through
 * wrapAction(), which sets icon, tooltip, colours and handler together. A button is disabled by
 * giving it an empty handler rather than by a separate flag. Repeated calls are cheap, as a button
 * whose look has not changed is left alone.
 */
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_status_chip.h"

#include <QFrame>
#include <QHBoxLayout>

namespace nuvra::reporting {
namespace {

// An enabled action whose handler was never supplied still yields an empty function, so its button
// stays disabled.
std::function<void()> when(bool enabled, const std::function<void()>& handler) {
    return enabled ? handler : std::function<void()>();
}

}  // namespace

DocumentStudioHeaderActions::DocumentStudioHeaderActions(DocumentStudioHeaderHandlers handlers, QWidget* parent)
    : QWidget(parent), handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("studio-header-actions"));
    auto* row = design::paddedRow(this, QMargins(4, 0, 4, 0), 2);
    status_ = new DocumentStudioStatusChip(this);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedHeight(16);
    // Buttons start with empty parameters; icon, tooltip and handler arrive with the first
    // apply().
    const auto button = [this](const char* name) {
        auto* made = new design::GlyphButton({}, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    live_ = button("studio-live-preview");
    pane_ = button("studio-data-pane");
    save_ = button("studio-save");
    saveProgress_ = new design::NuvraSpinner(16, this);
    saveProgress_->setObjectName(QStringLiteral("studio-save-progress"));
    restore_ = button("studio-restore");
    readOnly_ = button("studio-read-only");
    fullscreen_ = button("studio-fullscreen");
    row->addWidget(status_);
    row->addWidget(separator);
    // The element type is spelled out because the list mixes buttons and a spinner, from which no
    // common type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{live_, pane_, save_, saveProgress_, restore_, readOnly_, fullscreen_})
        row->addWidget(control);
    // Shown by apply() when the rules ask for them, so neither flashes up before the first state
    // is known.
    saveProgress_->hide();
    restore_->hide();
}

void DocumentStudioHeaderActions::wrapAction(design::GlyphButton* button, const QString& icon, const QString& tooltipKey,
                                             const std::function<void()>& handler, bool active,
                                             std::optional<QColor> activeColour) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Full-strength highlight for the icon; the fill below reuses it at alpha 40 of 255, about 16
    // percent, so the icon stays readable on top.
    const QColor highlight = activeColour.value_or(theme.primary);
    design::GlyphButtonParams params;
    params.icon = icon;
    params.iconSize = 18;
    params.minimumSize = QSize(26, 26);
    params.splashRadius = 13;
    params.color = active ? highlight : theme.onSurface;
    params.tooltip = PlatformDocumentStudioLocalizations::current().text(tooltipKey);
    params.onPressed = handler;
    if (active) {
        QColor fill = highlight;
        fill.setAlpha(40);
        params.fill = fill;
        params.radius = 6;
    }
    // Functions cannot be compared, so only the presence of a handler counts. That is enough
    // because handlers_ is not changed after construction: a button's handler is either its own
    // one or empty. Size, splash radius and icon size are constants here, and the corner radius
    // changes only together with the fill. A new parameter that can vary between calls has to join
    // this comparison, or its change would be dropped.
    const design::GlyphButtonParams& current = button->params();
    // The same look keeps the button as it is (and its hover).
    if (current.icon == params.icon && current.tooltip == params.tooltip && bool(current.onPressed) == bool(params.onPressed) &&
        current.color == params.color && current.fill == params.fill)
        return;
    button->setParams(std::move(params));
    button->setProperty("active", active);
}

void DocumentStudioHeaderActions::apply(const StudioActionInputs& inputs) {
    const StudioHeaderRules rules = studioHeaderRules(inputs);
    status_->apply(studioChipRule(inputs));
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString liveIcon = rules.liveActive ? QStringLiteral("visibility") : QStringLiteral("visibility_outlined");
    wrapAction(live_, liveIcon, rules.liveTooltipKey, when(rules.liveEnabled, handlers_.onLivePreview), rules.liveActive);
    const QString paneIcon = QStringLiteral("view_sidebar");
    // The data pane and full-screen handlers are passed without when(), so no rule disables these
    // two buttons.
    wrapAction(pane_, paneIcon, rules.sidePaneTooltipKey, handlers_.onDataPane, rules.sidePaneActive);
    const QString saveIcon = QStringLiteral("save");
    const QString saveTooltip = QStringLiteral("action_save_report");
    wrapAction(save_, saveIcon, saveTooltip, when(rules.saveEnabled, handlers_.onSave));
    // Button and spinner sit side by side in the row and exactly one is visible, so the spinner
    // takes the button's place during a save.
    save_->setVisible(!rules.saveShowsProgress);
    saveProgress_->setVisible(rules.saveShowsProgress);
    const QString restoreIcon = QStringLiteral("history");
    const QString restoreTooltip = QStringLiteral("action_restore_snapshot");
    wrapAction(restore_, restoreIcon, restoreTooltip, when(rules.restoreEnabled, handlers_.onRestore));
    restore_->setVisible(rules.restoreShown);
    const QString lockIcon = rules.readOnlyLocked ? QStringLiteral("lock") : QStringLiteral("lock_open");
    // The lock is highlighted in the warning colour, where the other active buttons use the
    // theme's primary.
    wrapAction(readOnly_, lockIcon, rules.readOnlyTooltipKey, when(rules.readOnlyEnabled, handlers_.onReadOnly),
               rules.readOnlyLocked, theme.warning);
    const QString fullscreenIcon = rules.fullscreenActive ? QStringLiteral("fullscreen_exit") : QStringLiteral("fullscreen");
    wrapAction(fullscreen_, fullscreenIcon, rules.fullscreenTooltipKey, handlers_.onFullscreen);
}

}  // namespace nuvra::reporting

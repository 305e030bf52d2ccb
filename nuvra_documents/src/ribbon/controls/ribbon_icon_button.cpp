/*
 * Keeps ribbon buttons in step with the controller and runs their commands. Each change signal
 * leads to refresh, which resolves the item again and copies the result to the widget; a click
 * refreshes too, then starts either the custom handler or the item's own action as a task. The
 * toggle variant adds a checked state and a "mixed" property that its style sheet reads.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/design_system/support/control_theme.h"

#include <QStyle>

namespace nuvra::documents {
namespace {

constexpr int kLargeGlyph = 24;
constexpr int kSmallGlyph = 18;
constexpr int kSmallMinimum = 26;
constexpr int kLargeWidth = 72;

QString toggleStyle(const design::ControlTheme& theme) {
    QColor selected = theme.primary;
    selected.setAlphaF(theme.isDark ? 0.30f : 0.15f);
    QColor border = theme.primary;
    border.setAlphaF(0.5f);
    const QColor mixed = theme.isDark ? QColor(0x33, 0x41, 0x55, 128) : QColor(0xCB, 0xD5, 0xE1, 128);
    // The transparent border holds the pixel that the checked border fills, so checking a button
    // does not shift its content.
    return QStringLiteral(
               "QToolButton { padding: 2px; border: 1px solid transparent; border-radius: 4px; }"
               "QToolButton[mixed=\"true\"] { background: %1; }"
               "QToolButton:checked { background: %2; border: 1px solid %3; }")
        .arg(mixed.name(QColor::HexArgb), selected.name(QColor::HexArgb), border.name(QColor::HexArgb));
}

}  // namespace

RibbonIconButton::RibbonIconButton(DocumentStudioController& controller, RibbonActionItem item, Size size, PressHandler onPressed,
                                   const DocumentStudioLocalizations& localizations, QWidget* parent)
    : QToolButton(parent), controller_(&controller), item_(std::move(item)), onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("ribbon-") + item_.labelKey);
    const QString label = localizations.text(item_.labelKey);
    setToolTip(label);
    setAccessibleName(label);
    const QColor ink = design::controlThemeFor(this).onSurface;
    if (size == Size::large) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setIconSize(QSize(kLargeGlyph, kLargeGlyph));
        setIcon(ribbonIcon(item_.icon, kLargeGlyph, ink));
        setText(fontMetrics().elidedText(label, Qt::ElideRight, kLargeWidth));
        setAutoRaise(true);
        setStyleSheet(QStringLiteral("QToolButton { font-size: 10px; border-radius: 4px; padding: 2px; }"));
    } else {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setIconSize(QSize(kSmallGlyph, kSmallGlyph));
        setIcon(ribbonIcon(item_.icon, kSmallGlyph, ink));
        setAutoRaise(true);
        setMinimumSize(kSmallMinimum, kSmallMinimum);
    }
    connect(this, &QToolButton::clicked, this, &RibbonIconButton::press);
    // With this as context the connection ends with the button, and the virtual call reaches the
    // toggle's override.
    connect(&controller, &DocumentStudioController::changed, this, [this] { refresh(); });
    // Named with its class because an override can't be reached while the base is still being
    // constructed.
    RibbonIconButton::refresh();
}

void RibbonIconButton::refresh() {
    if (!controller_) return;
    state_ = RibbonActionResolver::resolve(*controller_, item_);
    setVisible(state_.visible);
    setEnabled(state_.enabled);
    // setChecked emits toggled but not clicked, so this does not lead back into press.
    if (isCheckable()) setChecked(state_.selected);
}

void RibbonIconButton::press() {
    // A click toggles a checkable button; the selection decides what it shows.
    refresh();
    // The controller is tested again because refresh returns early without one and leaves the old
    // state in place.
    if (!controller_ || !state_.enabled) return;
    if (onPressed_) {
        presses_.start(onPressed_(), QStringLiteral("ribbon ") + item_.labelKey);
        return;
    }
    presses_.start(RibbonActionExecutor::execute(*controller_, item_), QStringLiteral("ribbon ") + item_.labelKey);
}

RibbonToggleButton::RibbonToggleButton(DocumentStudioController& controller, RibbonActionItem item, MixedTest isMixed,
                                       const DocumentStudioLocalizations& localizations, QWidget* parent)
    : RibbonIconButton(controller, std::move(item), Size::small, {}, localizations, parent), isMixed_(std::move(isMixed)) {
    setCheckable(true);
    setStyleSheet(toggleStyle(design::controlThemeFor(this)));
    // Needed again here: the base constructor's refresh ran before the button was checkable, so it
    // skipped the selected state.
    RibbonToggleButton::refresh();
}

void RibbonToggleButton::refresh() {
    RibbonIconButton::refresh();
    if (!controller()) return;
    const bool mixed = isMixed_ && !actionState().selected && isMixed_(controller()->selection());
    // isValid lets the first pass through, when an unset property would read as false and look
    // unchanged.
    if (property("mixed").toBool() == mixed && property("mixed").isValid()) return;
    setProperty("mixed", mixed);
    // Qt does not re-evaluate property selectors when a property changes, so the style has to be
    // applied anew.
    style()->unpolish(this);
    style()->polish(this);
}

}  // namespace nuvra::documents

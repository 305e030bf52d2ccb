/*
 * Puts a studio page's body under a title bar with action buttons, and holds small helpers for
 * such pages. mountInStudioScaffold builds the frame inside the page and hooks up the page's own
 * restyling, while the frame follows theme and language changes through its own hooks. The
 * navigation helpers work from outside the frame: one looks up the shell state around a widget,
 * the other asks the page registry.
 */
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/navigation/page_registry.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

design::NuvraButton* makeThemeActionButton(const QString& icon, const QString& label, std::function<void()> onPressed,
                                           bool primary, QWidget* parent) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.onPressed = std::move(onPressed);
    params.variant = primary ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::outlined;
    return new design::NuvraButton(params, parent);
}

// The scaffold is built first, so body and actions are already in place when `restyle` runs. That
// callback is called here without a check, and an empty std::function would throw.
void mountInStudioScaffold(QWidget* page, const QString& titleKey, QWidget* body, std::vector<QWidget*> actions,
                           const std::function<void()>& restyle) {
    design::flushColumn(page)->addWidget(new ThemeStudioScaffold(titleKey, body, std::move(actions), page));
    design::watchRestyle(page, restyle);
    restyle();
}

// Takes over `body` and the actions by reparenting them. None of these pointers may be null, since
// each is dereferenced. The actions stand in the bar in the order given.
ThemeStudioScaffold::ThemeStudioScaffold(QString titleKey, QWidget* body, std::vector<QWidget*> actions, QWidget* parent)
    : QWidget(parent), titleKey_(std::move(titleKey)), body_(body) {
    setObjectName(QStringLiteral("theme_studio_scaffold"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = design::flushColumn(this, 0);
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("theme_studio_title_bar"));
    bar_->setAttribute(Qt::WA_StyledBackground);
    auto* line = design::paddedRow(bar_, QMargins(16, 8, 16, 8), 8);
    title_ = design::makePlainLabel({}, bar_);
    title_->setObjectName(QStringLiteral("theme_studio_title"));
    // The stretch gives the title the spare width, which pushes the actions to the trailing end.
    line->addWidget(title_, 1);
    for (QWidget* action : actions) {
        action->setParent(bar_);
        line->addWidget(action);
    }
    column->addWidget(bar_);
    body_->setParent(this);
    column->addWidget(body_, 1);
    // The label is created empty and gets its text here. The key is kept rather than the
    // translated title, so the text can be looked up again in another language.
    design::retranslated(title_, [this](QLabel* label) { label->setText(eaTr(titleKey_)); });
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

void ThemeStudioScaffold::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleLarge, 600), theme.onSurface);
    // The id selectors keep the background on the frame and the bar, so it does not spread to the
    // widgets inside the body. They must match the object names set in the constructor.
    setStyleSheet(
        QStringLiteral("#theme_studio_scaffold, #theme_studio_title_bar { background: %1; }").arg(theme.surface.name()));
}

QLabel* makeCentredStudioText(QWidget* parent, const QString& objectName, const QString& text) {
    QLabel* label = design::makePlainLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// True means only that a shell state was found around `from`; the outcome of navigateTo is not
// looked at.
bool openThemeStudioPage(const QWidget* from, const QString& pageId) {
    EnterpriseShellState* state = EnterpriseShellScope::of(from);
    if (!state) return false;
    state->navigateTo(pageId);
    return true;
}

// Asks the registry on each call and keeps nothing, so a page registered later is found from then
// on.
bool isThemeStudioPageBuilt(const QString& pageId) { return PageRegistry::instance().resolve(pageId).has_value(); }

}  // namespace nuvra

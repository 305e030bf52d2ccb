/*
 * Shows one application with its state at a facility, building the widgets once and refilling them
 * on each change. setInputs() replaces the stored inputs and then calls restyle(), which derives
 * texts, colours, visibility and button handlers from them. Clicks leave through the callbacks
 * given at construction, together with the application code. The card does not change its own
 * inputs on a click, so a new state appears only when the owner hands it in.
 */
#include "modules/facilities/presentation/application_assignment_card.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/work_launch_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

// The shared object name is what the style sheet in restyle() selects by; changing it in one place
// only would leave the badges without border and colour.
QLabel* badge(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("workLaunchBadge"));
    label->setContentsMargins(6, 2, 6, 2);
    return label;
}

}  // namespace

// Only builds the structure. Most texts, icons and handlers stay empty until the first
// setInputs(), and restyle() must not run before this body has set all the widget pointers.
ApplicationAssignmentCard::ApplicationAssignmentCard(ApplicationCardActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("applicationAssignmentCard"));
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 10);

    auto* top = new QHBoxLayout;
    icon_ = new IconView;
    icon_->setObjectName(QStringLiteral("workLaunchCardIcon"));
    top->addWidget(icon_, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    title_ = new LineLimitedLabel;
    title_->setMaxLines(1);
    title_->setObjectName(QStringLiteral("workLaunchCardTitle"));
    subtitle_ = new QLabel;
    subtitle_->setObjectName(QStringLiteral("workLaunchCardSubtitle"));
    names->addWidget(title_);
    names->addWidget(subtitle_);
    // The names take all spare width, which keeps the two icon buttons at the far edge.
    top->addLayout(names, 1);
    customize_ = new NuvraIconButton;
    customize_->setObjectName(QStringLiteral("workLaunchCustomize"));
    unassign_ = new NuvraIconButton;
    unassign_->setObjectName(QStringLiteral("workLaunchUnassign"));
    top->addWidget(customize_, 0, Qt::AlignTop);
    top->addWidget(unassign_, 0, Qt::AlignTop);
    column->addLayout(top);

    auto* badges = new QHBoxLayout;
    badges->setSpacing(6);
    customizedBadge_ = badge(body);
    codeBadge_ = badge(body);
    QFont mono = nuvra::design::fixedPitchFont(QFont());
    codeBadge_->setFont(mono);
    categoryBadge_ = badge(body);
    versionBadge_ = badge(body);
    for (QLabel* label : {customizedBadge_, codeBadge_, categoryBadge_, versionBadge_}) badges->addWidget(label);
    badges->addStretch(1);
    column->addLayout(badges);

    divider_ = new QFrame;
    divider_->setFixedHeight(1);
    divider_->setObjectName(QStringLiteral("workLaunchCardDivider"));
    column->addWidget(divider_);

    // Status and switch share one widget, so restyle() can hide them together for an unassigned
    // application.
    assignedRow_ = new QWidget;
    auto* bottom = design::flushRow(assignedRow_);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("workLaunchStatus"));
    toggleLabel_ = new QLabel;
    switch_ = new NuvraSwitch;
    switch_->setObjectName(QStringLiteral("workLaunchEnabledSwitch"));
    bottom->addWidget(status_);
    bottom->addStretch(1);
    bottom->addWidget(toggleLabel_);
    bottom->addWidget(switch_);
    column->addWidget(assignedRow_);
    // Connected once, so the code is read from the inputs at the moment of the click. The buttons
    // differ: restyle() gives them new handlers on each redraw.
    connect(switch_, &NuvraSwitch::toggleRequested, this, [this](bool on) {
        if (actions_.onToggleEnabled) actions_.onToggleEnabled(inputs_.application.code, on);
    });

    assign_ = new NuvraButton;
    assign_->setObjectName(QStringLiteral("workLaunchAssign"));
    column->addWidget(assign_);

    card_ = new NuvraCard(body);
    auto* outer = design::flushColumn(this);
    outer->addWidget(card_);
}

// An assignment may carry the facility's own name; without one the application's canonical name is
// shown.
QString ApplicationAssignmentCard::title() const {
    return inputs_.assignment ? inputs_.assignment->displayName() : canonicalName(inputs_.application);
}

// A customized assignment shows the original name here, because title() then shows the facility's
// own. Otherwise the English name appears if it differs from the Arabic one: with "Lab" for both,
// the result is empty and restyle() hides the line.
QString ApplicationAssignmentCard::subtitle() const {
    const FacilityAvailableApplicationDTO& application = inputs_.application;
    if (inputs_.assignment && inputs_.assignment->isCustomized) {
        // The name is filled in after translation, so each language can place {name} where its
        // grammar needs it.
        QString text = facTr(QStringLiteral("eaFacAppsCanonicalPrefix"), QStringLiteral("الاسم الأصلي: {name}"));
        return text.replace(QStringLiteral("{name}"), canonicalName(application));
    }
    if (!application.nameEn.isEmpty() && application.nameEn != application.nameAr) return application.nameEn;
    return {};
}

// Empty without an assignment; the row that shows it is hidden then.
QString ApplicationAssignmentCard::statusText() const {
    if (!inputs_.assignment) return {};
    return inputs_.assignment->isEnabled ? facTr(QStringLiteral("eaFacAppsStatusEnabled"), QStringLiteral("مفعل بالمنشأة"))
                                         : facTr(QStringLiteral("eaFacAppsStatusDisabled"), QStringLiteral("معطل مؤقتاً"));
}

QString ApplicationAssignmentCard::iconName() const {
    return resolveAppIcon(inputs_.assignment ? inputs_.assignment->displayIcon() : inputs_.application.icon);
}

void ApplicationAssignmentCard::setInputs(ApplicationCardInputs inputs) {
    // The inputs must be in place before restyle(), which reads nothing but the stored ones.
    inputs_ = std::move(inputs);
    restyle();
}

// Sets every changing property on each call, including those that go back to a default, because
// the same widgets serve assigned and unassigned states in turn.
void ApplicationAssignmentCard::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const bool assigned = inputs_.assignment.has_value();
    // Both flags below include the check for an assignment, so the assignment is never read when
    // there is none.
    const bool enabled = assigned && inputs_.assignment->isEnabled;
    const bool customized = assigned && inputs_.assignment->isCustomized;
    // While the inputs are busy the buttons get no handler and the switch is disabled, so no
    // second action starts from this card.
    const bool idle = !inputs_.isBusy;
    // Copied into the button handlers, which therefore keep the code of this redraw.
    const QString code = inputs_.application.code;

    const QColor tint = enabled ? theme.primary : theme.textSecondary;
    icon_->setIcon(iconName(), 26, tint);
    QColor disc = tint;
    disc.setAlphaF(enabled ? 0.14 : 0.08);
    icon_->setDisc(disc, 8);

    QFont bold = font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setText(title());
    subtitle_->setText(subtitle());
    subtitle_->setVisible(!subtitle_->text().isEmpty());

    customize_->setVisible(assigned);
    unassign_->setVisible(assigned);
    NuvraIconButtonParams customize;
    customize.icon = QStringLiteral("palette");
    customize.tooltip = facTr(QStringLiteral("eaFacAppsBtnCustomize"), QStringLiteral("تخصيص الاسم والأيقونة"));
    // The handler is left empty when busy or unassigned, so a press has nothing to call. The
    // parameters start fresh on each redraw, so an older handler cannot linger.
    if (idle && assigned)
        customize.onPressed = [this, code] {
            if (actions_.onCustomize) actions_.onCustomize(code);
        };
    customize_->setIconParams(customize);
    NuvraIconButtonParams unassign;
    unassign.icon = QStringLiteral("delete_outline");
    unassign.tooltip = facTr(QStringLiteral("eaFacAppsBtnUnassign"), QStringLiteral("إلغاء التخصيص"));
    unassign.color = theme.danger;
    if (idle && assigned)
        unassign.onPressed = [this, code] {
            if (actions_.onUnassign) actions_.onUnassign(code);
        };
    unassign_->setIconParams(unassign);

    // Of the four badges only this one comes and goes; the others describe the application itself.
    customizedBadge_->setVisible(customized);
    customizedBadge_->setText(facTr(QStringLiteral("eaFacAppsBadgeCustomized"), QStringLiteral("مخصص للمنشأة")));
    codeBadge_->setText(code);
    categoryBadge_->setText(inputs_.application.category);
    versionBadge_->setText(QStringLiteral("v") + inputs_.application.version);
    const QString badgeStyle = QStringLiteral("QLabel#workLaunchBadge{border:1px solid %1;border-radius:4px;color:%2;}")
                                   .arg(theme.border.name(), theme.textSecondary.name());
    for (QLabel* label : {customizedBadge_, codeBadge_, categoryBadge_, versionBadge_}) label->setStyleSheet(badgeStyle);

    divider_->setStyleSheet(QStringLiteral("QFrame#workLaunchCardDivider{background:%1;}").arg(theme.border.name()));
    assignedRow_->setVisible(assigned);
    status_->setText(QStringLiteral("● ") + statusText());
    status_->setStyleSheet(QStringLiteral("color:%1;").arg((enabled ? theme.primary : theme.textSecondary).name()));
    // The label names what the switch would do, not the present state: an enabled application
    // reads "disable".
    toggleLabel_->setText(enabled ? facTr(QStringLiteral("eaFacAppsToggleDisable"), QStringLiteral("تعطيل"))
                                  : facTr(QStringLiteral("eaFacAppsToggleEnable"), QStringLiteral("تفعيل")));
    // Taken from the inputs, not from the last click, so inputs that come back unchanged put the
    // switch in its former position.
    switch_->setChecked(enabled);
    switch_->setEnabled(idle && assigned);

    // Exactly one of this button and the assigned row is visible.
    assign_->setVisible(!assigned);
    NuvraButtonParams assign;
    assign.label = facTr(QStringLiteral("eaFacAppsBtnAssign"), QStringLiteral("تخصيص للمنشأة"));
    assign.icon = QStringLiteral("add");
    assign.variant = NuvraButtonVariant::secondary;
    assign.isExpanded = true;
    // The opposite condition to the other two buttons: only an unassigned application can be
    // assigned.
    if (idle && !assigned)
        assign.onPressed = [this, code] {
            if (actions_.onAssign) actions_.onAssign(code);
        };
    assign_->setParams(assign);

    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    QColor border = enabled ? theme.primary : theme.border;
    // Enabled implies assigned, so the colour made half transparent here is the plain border,
    // never the primary one.
    if (!assigned) border.setAlphaF(0.5);
    card.style.borderColor = border;
    card_->setParams(card);
}

}  // namespace nuvra::facilities

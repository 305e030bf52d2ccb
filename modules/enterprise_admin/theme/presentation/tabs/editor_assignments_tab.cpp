/*
 * Shows and edits which theme version a scope uses, with a banner for refused writes and a
 * four-step picture of inheritance. The constructor builds the widgets once and leaves most of
 * them empty; draw() then fills them from the controller's state. Input goes to the controller,
 * which emits changed(), and that runs draw() again, so the widgets hold no policy values of their
 * own. Toast requests take a separate signal. The widgets must exist before the signals are
 * connected, and the connections must exist before open() is called.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_assignments_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/policy_conflict_dialog.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/themed_divider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace nuvra {

namespace {

// Fixed colours for the conflict banner. Its background is a fixed pale tone too, so border, icon
// and text stay readable together whatever the control theme is.
const QColor kAmber(0xFF, 0xA0, 0x00);
const QColor kBrown(0x5D, 0x40, 0x37);

// Keeps the brackets in the dropdown and the chain from being empty when the context has no id.
QString idOrNone(const QString& id) { return id.isEmpty() ? QStringLiteral("none") : id; }

}  // namespace

EditorAssignmentsTab::EditorAssignmentsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                                           EditorAssignmentsController::Sources sources, QWidget* parent)
    : EditorTab(std::move(draft), std::move(onChanged), parent),
      controller_(new EditorAssignmentsController(std::move(sources), this)) {
    setObjectName(QStringLiteral("theme_editor_assignments_tab"));
    // The compare button starts a member coroutine of the tab, so its callback tests this pointer
    // first. The other callbacks use the controller directly, which is a child of the tab and
    // lives as long as it does.
    QPointer<EditorAssignmentsTab> self(this);
    EditorAssignmentsController* controller = controller_;

    auto* header = new QHBoxLayout;
    auto* treeIcon = new design::IconView(this);
    treeIcon->setIcon(QStringLiteral("account_tree"), 22, design::controlThemeFor(this).primary);
    header->addWidget(treeIcon);
    title_ = makeTabLabel({}, 18, true, this);
    title_->setObjectName(QStringLiteral("editor_assignments_title"));
    header->addWidget(title_);
    revision_ = makeTabLabel({}, 11, true, this);
    revision_->setObjectName(QStringLiteral("editor_assignments_revision"));
    header->addWidget(revision_);
    header->addStretch(1);
    // Made without a parent, like the banner's buttons; Qt assigns one when the surrounding layout
    // becomes part of a widget's layout.
    save_ = new design::NuvraButton(
        {.label = QStringLiteral("Save Policy (PATCH)"),
         .onPressed = [controller] { fireAndForget(controller->savePolicy(), QStringLiteral("theme assignments save")); },
         .icon = QStringLiteral("save")});
    save_->setObjectName(QStringLiteral("editor_assignments_save"));
    header->addWidget(save_);
    column()->addLayout(header);
    QLabel* intro = makeTabLabel(QStringLiteral("Policy assignments control how theme packages are inherited and resolved across "
                                                "platform, organization, and facility tiers with atomic revision protection."),
                                 13, false, this);
    intro->setWordWrap(true);
    column()->addWidget(intro);
    progress_ = new design::NuvraProgressBar(this);
    // The length of a read is unknown, so the bar gets no value. draw() just shows it while
    // `loading` is set.
    progress_->setValue(std::nullopt);
    column()->addWidget(progress_);

    banner_ = new QFrame(this);
    banner_->setObjectName(QStringLiteral("editor_assignments_conflict"));
    // The selector names this one frame. Without it the border and background would also reach the
    // labels inside, as Qt style sheets cascade to children.
    banner_->setStyleSheet(QStringLiteral("#editor_assignments_conflict { background: #FFF8E1; border: 1.5px solid %1;"
                                          " border-radius: 8px; }")
                               .arg(kAmber.name()));
    auto* bannerRow = design::paddedRow(banner_, QMargins(16, 12, 16, 12));
    auto* warning = new design::IconView(banner_);
    warning->setIcon(QStringLiteral("warning"), 28, kAmber);
    bannerRow->addWidget(warning, 0, Qt::AlignTop);
    auto* bannerColumn = new QVBoxLayout;
    QLabel* bannerTitle = makeTabLabel(QStringLiteral("Concurrency Conflict Detected (HTTP 409)"), 14, true, banner_);
    bannerTitle->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(kBrown.name()));
    bannerColumn->addWidget(bannerTitle);
    bannerText_ = makeTabLabel({}, 12, false, banner_);
    bannerText_->setObjectName(QStringLiteral("editor_assignments_conflict_text"));
    bannerText_->setWordWrap(true);
    bannerText_->setStyleSheet(QStringLiteral("QLabel { color: #4E342E; }"));
    bannerColumn->addWidget(bannerText_);
    auto* bannerActions = new QHBoxLayout;
    compare_ = new design::NuvraButton({.label = QStringLiteral("Compare Changes"),
                                        .onPressed =
                                            [self] {
                                                if (self)
                                                    fireAndForget(self->showConflictComparisonDialog(),
                                                                  QStringLiteral("theme assignments compare"));
                                            },
                                        .variant = design::NuvraButtonVariant::outlined,
                                        .icon = QStringLiteral("compare")});
    compare_->setObjectName(QStringLiteral("editor_assignments_compare"));
    reload_ = new design::NuvraButton({.label = QStringLiteral("Reload Server"),
                                       .onPressed =
                                           [controller] {
                                               fireAndForget(controller->reloadServerPolicyDiscardEdits(),
                                                             QStringLiteral("theme assignments reload"));
                                           },
                                       .variant = design::NuvraButtonVariant::destructive});
    reload_->setObjectName(QStringLiteral("editor_assignments_reload"));
    bannerActions->addWidget(compare_);
    bannerActions->addWidget(reload_);
    bannerActions->addStretch(1);
    bannerColumn->addLayout(bannerActions);
    bannerRow->addLayout(bannerColumn, 1);
    column()->addWidget(banner_);

    auto* scopeBody = new QWidget;
    auto* scopeColumn = design::flushColumn(scopeBody);
    auto* choices = new QHBoxLayout;
    // Starts with empty parameters; label, options, value and callback arrive with each draw(),
    // because the option texts contain the context's current ids.
    scope_ = new design::NuvraDropdown<PolicyScope>({}, &policyScopeValue, scopeBody);
    scope_->setObjectName(QStringLiteral("editor_assignments_scope"));
    mode_ = new design::NuvraDropdown<bool>(
        {}, [](const bool& active) { return active ? QStringLiteral("active") : QStringLiteral("pinned"); }, scopeBody);
    mode_->setObjectName(QStringLiteral("editor_assignments_mode"));
    choices->addWidget(scope_, 1);
    choices->addWidget(mode_, 1);
    scopeColumn->addLayout(choices);
    design::NuvraTextFieldParams pinned;
    pinned.label = QStringLiteral("Pinned Version Number (e.g., 1.0.0)");
    // A typed version makes a round trip: the controller stores it and emits changed(), and draw()
    // hands the stored text back to this field through seedText().
    pinned.onChanged = [controller](const QString& text) { controller->setPinnedVersion(text); };
    pinned_ = new design::NuvraTextField(pinned, scopeBody);
    pinned_->setObjectName(QStringLiteral("editor_assignments_pinned"));
    scopeColumn->addWidget(pinned_);
    note_ = makeTabLabel({}, 12, false, scopeBody);
    note_->setObjectName(QStringLiteral("editor_assignments_note"));
    note_->setWordWrap(true);
    scopeColumn->addWidget(note_);
    addCard(QStringLiteral("1. Target Scope & Version Binding"), scopeBody);

    auto* rights = new QWidget;
    auto* rightsColumn = design::flushColumn(rights);
    // Builds one row of title, explanation and switch, and returns the switch so that the
    // constructor can connect it. The title doubles as the accessible name, since the switch
    // itself carries no text.
    auto addSwitch = [rights, rightsColumn](const QString& title, const QString& line, const QString& key) {
        auto* row = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->addWidget(makeTabLabel(title, 14, true, rights));
        QLabel* detail = makeTabLabel(line, 12, false, rights);
        detail->setWordWrap(true);
        texts->addWidget(detail);
        row->addLayout(texts, 1);
        auto* toggle = new design::NuvraSwitch(rights);
        toggle->setObjectName(key);
        toggle->setAccessibleName(title);
        row->addWidget(toggle);
        rightsColumn->addLayout(row);
        return toggle;
    };
    allowTheme_ = addSwitch(QStringLiteral("Allow End-User Theme Family Overrides"),
                            QStringLiteral("Users can choose an alternative theme from the approved family whitelist in "
                                           "profile settings."),
                            QStringLiteral("editor_assignments_allow_theme"));
    rightsColumn->addWidget(design::themedDivider(rights));
    allowBrightness_ = addSwitch(QStringLiteral("Allow End-User Brightness Toggle (Light / Dark)"),
                                 QStringLiteral("Users can manually switch between light and dark modes regardless of "
                                                "platform default."),
                                 QStringLiteral("editor_assignments_allow_brightness"));
    // The switch asks for a change instead of deciding it. The controller stores the value, and
    // draw() sets the checked state from there.
    connect(allowTheme_, &design::NuvraSwitch::toggleRequested, controller,
            &EditorAssignmentsController::setAllowUserThemeOverride);
    connect(allowBrightness_, &design::NuvraSwitch::toggleRequested, controller,
            &EditorAssignmentsController::setAllowUserBrightnessOverride);
    addCard(QStringLiteral("2. User Capabilities & Whitelist Governance"), rights);
    addCard(QStringLiteral("3. Multi-Tenant Inheritance Chain"), buildChain());
    column()->addStretch(1);

    // With the tab as context object, Qt drops these connections when the tab is destroyed.
    connect(controller_, &EditorAssignmentsController::changed, this, [this] { draw(); });
    // The signal carries the snack bar type as an int, the controller having cast it from the
    // enum, so it is cast back here.
    connect(controller_, &EditorAssignmentsController::toastRequested, this,
            [this](int type, const QString& text) { design::NuvraSnackBar::show(this, design::NuvraSnackBarType(type), text); });
    // The qualified name is needed: plain `draft` is the constructor's parameter, which hides the
    // method and was moved from in the initialiser list.
    const theme::ThemeMetadata& metadata = EditorTab::draft().header();
    // Emits changed() before it returns, so draw() runs inside this call and needs the widgets
    // above, the chain's boxes included.
    controller_->open(metadata.code, metadata.version);
    draw();
}

// Creates the four boxes with blank titles and lines and records their widgets in `tiers_`, where
// draw() finds them by index. Call it once, as a second call would append boxes that draw() pairs
// with later indexes.
QWidget* EditorAssignmentsTab::buildChain() {
    auto* chain = new QWidget;
    auto* chainColumn = design::flushColumn(chain, 0);
    for (int i = 0; i < 4; ++i) {
        // Draws a connector between neighbours, none above the first box: three connectors for
        // four tiers.
        if (i > 0) {
            auto* connector = new QFrame(chain);
            connector->setFixedSize(2, 20);
            connector->setStyleSheet(
                QStringLiteral("QFrame { background: %1; }").arg(design::controlThemeFor(chain).outlineVariant.name()));
            // A row without a widget of its own; the left margin of 20 moves the thin line in from
            // the edge of the boxes.
            auto* indent = design::paddedRow(nullptr, QMargins(20, 0, 0, 0));
            indent->addWidget(connector);
            indent->addStretch(1);
            chainColumn->addLayout(indent);
        }
        TierView tier;
        tier.box = new QFrame(chain);
        // The number makes the name unique, which draw() relies on when it uses the name as a
        // style sheet selector to colour one box alone.
        tier.box->setObjectName(QStringLiteral("editor_assignments_tier_") + QString::number(i));
        auto* row = design::paddedRow(tier.box, QMargins(12, 10, 12, 10));
        tier.icon = new design::IconView(tier.box);
        row->addWidget(tier.icon);
        auto* texts = new QVBoxLayout;
        tier.title = makeTabLabel({}, 13, true, tier.box);
        tier.line = makeTabLabel({}, 12, false, tier.box);
        texts->addWidget(tier.title);
        texts->addWidget(tier.line);
        row->addLayout(texts, 1);
        // The text never changes; draw() shows or hides the chip according to whether the tier
        // inherits.
        tier.chip = makeTabLabel(QStringLiteral("Inherited"), 10, false, tier.box);
        row->addWidget(tier.chip);
        chainColumn->addWidget(tier.box);
        tiers_.push_back(tier);
    }
    return chain;
}

// Passes on the draft's current theme code alone. The version was taken once in open(), so a later
// render does not overwrite a pinned number the user has typed. With an unchanged code nothing is
// redrawn.
void EditorAssignmentsTab::render() { controller_->setThemeCode(draft().header().code); }

// Gives the chain as plain text, one entry per tier, in the form "title | Family: a  •  Version:
// b", with " | Inherited" added where the chip is shown.
QStringList EditorAssignmentsTab::chainTexts() const {
    QStringList out;
    // isHidden() tells whether the chip itself was hidden. isVisible() would also be false while
    // the tab is not on screen, and the inherited mark would be lost.
    for (const TierView& tier : tiers_)
        out << tier.title->text() + QStringLiteral(" | ") + tier.line->text() +
                   (tier.chip->isHidden() ? QString() : QStringLiteral(" | Inherited"));
    return out;
}

// Rewrites the variable parts of the tab from the controller's state, whichever field changed. It
// can run at any time after construction, so it must not depend on what the previous run showed.
void EditorAssignmentsTab::draw() {
    const PolicyAssignmentState& state = controller_->state();
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString code = controller_->themeCode();
    title_->setText(QStringLiteral("Appearance Policy & Assignment (") + code + QStringLiteral(")"));
    revision_->setText(QStringLiteral("Rev: ") + QString::number(state.expectedRevision));
    revision_->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 10px; padding: 2px 8px; }")
                                 .arg(theme.outlineVariant.name()));
    EditorAssignmentsController* controller = controller_;
    // copyWith() changes the label and the loading flag and starts from the present parameters, so
    // the callback and icon given in the constructor need not be repeated.
    save_->setParams(
        save_->params().copyWith({.label = state.saving ? QStringLiteral("Saving...") : QStringLiteral("Save Policy (PATCH)"),
                                  .isLoading = state.saving}));
    progress_->setVisible(state.loading);
    banner_->setVisible(state.conflict);
    bannerText_->setText(QStringLiteral("The server policy was updated to revision ") +
                         QString::number(state.conflictRevision.value_or(-1)) +
                         QStringLiteral(" by another session. Your local edits are preserved below. You can compare changes, "
                                        "overwrite with latest revision, or reload the server version."));

    const QString organization = controller_->organizationId();
    const QString facility = controller_->facilityId();
    design::NuvraDropdown<PolicyScope>::Params scope;
    scope.label = QStringLiteral("Policy Scope Tier");
    scope.value = state.scope;
    // The order of the options must follow the numeric values of PolicyScope, because the loop
    // below turns row i into PolicyScope(i). Row 0 is platform and stays enabled; with no facility
    // id, row 2 is greyed out.
    scope.options = {{PolicyScope::platform, QStringLiteral("Platform Global Default")},
                     {PolicyScope::organization, QStringLiteral("Organization (") + idOrNone(organization) + QLatin1Char(')')},
                     {PolicyScope::facility, QStringLiteral("Facility (") + idOrNone(facility) + QLatin1Char(')')}};
    scope.onChanged = [controller](const PolicyScope& chosen) { controller->setScope(chosen); };
    // Comes before the loop that enables rows, so that the loop works on the options just handed
    // over.
    scope_->setParams(std::move(scope));
    // A scope outside the signed-in context cannot be chosen.
    if (auto* items = qobject_cast<QStandardItemModel*>(scope_->comboBox()->model()))
        for (int i = 0; i < items->rowCount(); ++i)
            items->item(i)->setEnabled(i == 0 || controller_->isScopeAvailable(PolicyScope(i)));

    design::NuvraDropdown<bool>::Params mode;
    mode.label = QStringLiteral("Version Resolution Mode");
    mode.value = state.activeMode;
    mode.options = {{true, QStringLiteral("Follow Active Pointer (Auto-updates on publish)")},
                    {false, QStringLiteral("Pinned Fixed Version")}};
    mode.onChanged = [controller](const bool& active) { controller->setActiveMode(active); };
    mode_->setParams(std::move(mode));
    // The number matters in pinned mode alone. Hiding the field does not clear it, so it is back
    // when the mode is switched again.
    pinned_->setVisible(!state.activeMode);
    seedText(pinned_->lineEdit(), state.pinnedVersion);

    // Platform counts as available, so the note is left with two cases, organization and facility.
    // A scope can become unavailable while it is selected, as the ids are looked up anew on each
    // draw.
    const bool missing = !controller_->isScopeAvailable(state.scope);
    note_->setVisible(missing);
    note_->setText(state.scope == PolicyScope::organization
                       ? QStringLiteral("No organization in the current context: nothing is read or saved.")
                       : QStringLiteral("No facility in the current context: nothing is read or saved."));
    allowTheme_->setChecked(state.allowUserThemeOverride);
    allowBrightness_->setChecked(state.allowUserBrightnessOverride);

    // Tiers are computed from the unsaved state, so the picture shows what the present choices
    // would mean before they are saved. versionText() yields "active" or the pinned number.
    const std::vector<PolicyChainTier> chain = policyChain(state.scope, idOrNone(organization), idOrNone(facility), code,
                                                           state.versionText(), state.allowUserThemeOverride);
    const QColor muted = theme.onSurfaceVariant.value_or(theme.textSecondary);
    // Bounded by both lists, so a chain of another length than the four boxes cannot index past
    // either end.
    for (size_t i = 0; i < chain.size() && i < tiers_.size(); ++i) {
        const PolicyChainTier& tier = chain[i];
        TierView& view = tiers_[i];
        view.title->setText(tier.title);
        view.line->setText(QStringLiteral("Family: ") + tier.family + QStringLiteral("  \u2022  Version: ") + tier.version);
        view.line->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(muted.name()));
        view.chip->setVisible(tier.inherited);
        view.chip->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 8px; padding: 1px 6px; }")
                                     .arg(theme.outlineVariant.name()));
        // Themes may lack a container colour, in which case the primary colour is used for the
        // tint.
        QColor fill = theme.primaryContainer.value_or(theme.primary);
        fill.setAlphaF(0.45);
        // The highlighted box gets a translucent fill and a thicker border. Its alpha of 115 is
        // 0.45 of 255, 114.75 rounded up, and lets the card behind show through.
        view.box->setStyleSheet(
            tier.highlighted
                ? QStringLiteral("#%1 { background: rgba(%2, %3, %4, 115); border: 1.5px solid %5; border-radius: 8px; }")
                      .arg(view.box->objectName())
                      .arg(fill.red())
                      .arg(fill.green())
                      .arg(fill.blue())
                      .arg(theme.primary.name())
                : QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                      .arg(view.box->objectName(), theme.surface.name(), theme.outlineVariant.name()));
        // The cast holds because buildChain() puts an IconView into this field; another widget
        // type there would make it undefined behaviour.
        static_cast<design::IconView*>(view.icon)->setIcon(
            tier.highlighted ? QStringLiteral("check_circle") : QStringLiteral("radio_button_unchecked"), 18,
            tier.highlighted ? theme.primary : theme.outline);
        view.box->setProperty("highlighted", tier.highlighted);
    }
}

// Opens the comparison, waits for the user's choice and passes it to the controller, which does
// the reading or writing and reports through its signals.
QCoro::Task<> EditorAssignmentsTab::showConflictComparisonDialog() {
    QPointer<EditorAssignmentsTab> self(this);
    const PolicyAssignmentState& state = controller_->state();
    // The rows are computed before the dialog opens and are a snapshot: later changes to the state
    // do not appear in it. The window is the parent, so the dialog does not depend on the tab's
    // lifetime.
    auto* dialog = new PolicyConflictDialog(
        policyConflictRows(state.expectedRevision, state.conflictRevision.value_or(-1), controller_->themeCode(),
                           state.activeMode, state.pinnedVersion, state.allowUserThemeOverride, state.serverPolicy),
        window());
    auto showing = design::openDialog(dialog);
    const int choice = co_await std::move(showing);
    // The tab may have been closed while the dialog was open, and `controller_` would be gone with
    // it.
    if (!self) co_return;
    // Any result other than these two, such as a dismissal, changes nothing: the edits, the
    // conflict and the banner remain.
    if (choice == PolicyConflictDialog::kReloadServer) {
        auto reloading = self->controller_->reloadServerPolicyDiscardEdits();
        co_await std::move(reloading);
    } else if (choice == PolicyConflictDialog::kOverwriteServer) {
        auto overwriting = self->controller_->overwriteServer();
        co_await std::move(overwriting);
    }
}

}  // namespace nuvra

/*
 * Shows the root entity dropdown and a searchable list of entities with tick boxes, and turns
 * choices into controller calls. render stores the state, fills the dropdown and ends in
 * renderList; typing in the search field runs only renderList, on the stored state. A click on a
 * row goes to handleToggle, which calls the controller directly or first asks through the
 * coroutine confirmAndRemove. The ticks are never changed locally: they follow the binding when
 * the next state arrives in render.
 */
#include "platform/reporting/presentation/simple_builder/simple_query_entity_selector.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/query_builder/query_entity_rules.h"
#include "platform/reporting/presentation/simple_builder/builder_search_field.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>

namespace nuvra::reporting {

namespace {

QString selectorText(QStringView key) { return FilterEditorRules::builderText(key); }

// One dense row of the related list: tick box with the label, the relation
// badge below, the hub icon at the start.
QWidget* entityRow(const QString& code, const QString& label, const std::optional<QString>& badge, bool ticked, QWidget* parent,
                   std::function<void(bool)> onClicked) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = new QWidget(parent);
    auto* line = design::paddedRow(row, QMargins(0, 2, 0, 2), int(theme.spacing.sm));
    auto* icon = new design::IconView(row);
    icon->setIcon(QStringLiteral("hub"), 18, ticked ? theme.primary : theme.muted);
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* box = new QCheckBox(label, row);
    box->setObjectName(QStringLiteral("simple-related-entity-") + code);
    box->setChecked(ticked);
    QFont font = box->font();
    font.setWeight(ticked ? QFont::Bold : QFont::Medium);
    box->setFont(font);
    // This listens to clicked, not toggled, because setChecked from code does not emit clicked, so
    // putting the box back cannot start the handler again. For an unticked row, the click ticks
    // the box, the handler unticks it and then reports false, the state before the click.
    QObject::connect(box, &QCheckBox::clicked, row, [box, ticked, onClicked = std::move(onClicked)] {
        // The box shows the binding, never its own click: the controller's
        // answer ticks it.
        {
            // Undoing the tick would otherwise emit toggled for a change that is no edit.
            const QSignalBlocker blocker(box);
            box->setChecked(ticked);
        }
        onClicked(ticked);
    });
    texts->addWidget(box);
    if (badge) {
        auto* sub = design::makePlainLabel(*badge, row);
        sub->setObjectName(QStringLiteral("relation-badge"));
        sub->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
        texts->addWidget(sub);
    }
    line->addLayout(texts, 1);
    return row;
}

}  // namespace

SimpleQueryEntitySelector::SimpleQueryEntitySelector(SemanticQueryWorkspaceController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::flushColumn(this, int(theme.spacing.sm));
    auto* rootLabel = design::makePlainLabel(selectorText(u"report_query_root_entity"), this);
    rootLabel->setFont(design::themeFont(theme, theme.type.labelLarge, 700));
    column->addWidget(rootLabel);
    root_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, this);
    root_->setObjectName(QStringLiteral("entity-selector-root"));
    column->addWidget(root_);
    auto* related = design::makePlainLabel(selectorText(u"report_query_related_entities"), this);
    related->setFont(design::themeFont(theme, theme.type.labelLarge, 700));
    column->addWidget(related);
    searchBox_ = new BuilderSearchField(
        selectorText(u"report_query_search_entities_hint"), QStringLiteral("btn-clear-entity-search"),
        [this](const QString& text) {
            // The text is kept as a member so that a later render with a new state still filters
            // by what the user typed.
            search_ = text;
            renderList();
        },
        this);
    searchBox_->setObjectName(QStringLiteral("entity-selector-search"));
    column->addWidget(searchBox_);
    listArea_ = design::makeFlatScrollArea(this);
    listArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(listArea_);
    listLayout_ = design::flushColumn(list, 0);
    empty_ = design::makePlainLabel(selectorText(u"report_query_no_related_entities"), list);
    empty_->setObjectName(QStringLiteral("entity-selector-empty"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    listLayout_->addWidget(empty_);
    rows_ = std::make_unique<design::KeyedRows>(listLayout_, 1);
    listLayout_->addStretch(1);
    listArea_->setWidget(list);
    column->addWidget(listArea_);
}

// Defined here because the unique_ptr needs the complete KeyedRows type to delete it, and
// keyed_rows.h is included in this file, not in the header.
SimpleQueryEntitySelector::~SimpleQueryEntitySelector() = default;

// The state is stored even when it has no catalog; the widgets then keep their old content, and
// the handlers stop at their own checks for a catalog.
void SimpleQueryEntitySelector::render(const SemanticQueryWorkspaceStatePtr& state) {
    state_ = state;
    if (!state_ || !state_->catalog) return;
    const StatisticalSemanticCatalog& catalog = *state_->catalog;
    const QString root = state_->workingBinding.rootEntity;
    const QString language = PlatformLocalizationEngine::currentLanguage();

    design::NuvraDropdown<QString>::Params roots;
    roots.icon = QStringLiteral("account_tree");
    for (const StatisticalSemanticEntity* entity : QueryEntityRules::rootChoices(catalog, root))
        roots.options.push_back({entity->code, displayLabel(entity->labels, language, entity->code)});
    roots.value = QueryEntityRules::shownRoot(catalog, root);
    roots.onChanged = [this](const QString& code) {
        // The handler reads state_ when the user chooses, not a root captured while rendering, so
        // it compares with the latest binding. Choosing the current root again sends nothing to
        // the controller.
        if (!controller_ || !state_ || code == state_->workingBinding.rootEntity) return;
        controller_->setRootEntity(code);
    };
    root_->setParams(std::move(roots));

    renderList();
}

// Works from state_ and search_ alone, so it can run for a new state as well as for new search
// text. The height update at the end is queued with this widget as its context, so Qt drops it if
// the widget is destroyed first. A content height of 150 px is used as it is, and 400 px becomes
// 220.
void SimpleQueryEntitySelector::renderList() {
    if (!state_ || !state_->catalog) return;
    const StatisticalSemanticCatalog& catalog = *state_->catalog;
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    const QString language = PlatformLocalizationEngine::currentLanguage();
    QList<design::KeyedRows::Row> keyed;
    for (const StatisticalSemanticEntity* entity :
         QueryEntityRules::listedEntities(catalog, binding.rootEntity, binding.selectedEntities, search_)) {
        // Code, label, badge and tick are copied into the row's lambdas, which therefore do not
        // hold the entity pointer into the catalog.
        const QString code = entity->code;
        const QString label = displayLabel(entity->labels, language, code);
        const bool ticked = binding.selectedEntities.contains(code);
        const std::optional<QString> badge = QueryEntityRules::relationBadge(catalog, binding.selectedEntities, code, language);
        // The row is keyed by its code, and the joined string holds the values entityRow draws: a
        // ticked "Orders" without a badge gives "Orders", an empty part and "1". The tick must be
        // part of it because the click handler has it built in as wasTicked; a value newly drawn
        // by the row belongs here too. The separator character keeps the parts distinct, so "ab"
        // with no badge differs from "a" with badge "b".
        keyed.append({code, QStringList{label, badge.value_or(QString()), ticked ? "1" : "0"}.join(QChar(0x1f)),
                      [this, code, label, badge, ticked] {
                          return entityRow(code, label, badge, ticked, listLayout_->parentWidget(),
                                           [this, code](bool wasTicked) { handleToggle(code, wasTicked); });
                      }});
    }
    rows_->apply(keyed);
    // Also appears when the search text leaves no entity, not just when the root has no related
    // ones.
    empty_->setVisible(keyed.isEmpty());
    // The list grows with its rows up to 220 px, then scrolls; new rows know
    // their height once polished.
    QMetaObject::invokeMethod(
        this, [this] { listArea_->setFixedHeight(qMin(220, listArea_->widget()->sizeHint().height())); }, Qt::QueuedConnection);
}

// Adding an entity never asks. Removing one asks only if removalNeedsConfirmation says so for the
// binding's current members; because of the short circuit, that check runs only for a row that was
// ticked.
void SimpleQueryEntitySelector::handleToggle(const QString& entityCode, bool wasTicked) {
    if (!controller_ || !state_ || !state_->catalog) return;
    if (!wasTicked || !QueryEntityRules::removalNeedsConfirmation(*state_->catalog, state_->workingBinding.members, entityCode)) {
        controller_->toggleEntity(entityCode);
        return;
    }
    // toggleEntity is not called on this path. The entity stays selected until the user confirms,
    // and confirmAndRemove then makes a different controller call that takes its members out as
    // well.
    fireAndForget(confirmAndRemove(entityCode), QStringLiteral("entity removal question"));
}

// The code is taken by value because the coroutine goes on after handleToggle has returned, when a
// reference to the caller's string could be dangling.
QCoro::Task<> SimpleQueryEntitySelector::confirmAndRemove(QString entityCode) {
    QPointer<SimpleQueryEntitySelector> self(this);
    auto* dialog = new design::NuvraConfirmationDialog(
        selectorText(u"report_query_confirm_remove_entity_title"), selectorText(u"report_query_confirm_remove_entity_msg"),
        selectorText(u"report_query_btn_remove"), selectorText(u"btn_cancel"), {}, window());
    dialog->setObjectName(QStringLiteral("confirm-remove-entity-dialog"));
    // Qt does not pass a layout direction set on a widget down to child windows, so the dialog is
    // given it explicitly to match in right-to-left layouts.
    dialog->setLayoutDirection(layoutDirection());
    dialog->cancelButton()->setObjectName(QStringLiteral("btn-cancel-remove-entity"));
    dialog->cancelButton()->setParams(dialog->cancelButton()->params().copyWith({.variant = design::NuvraButtonVariant::text}));
    dialog->confirmButton()->setObjectName(QStringLiteral("btn-confirm-remove-entity"));
    const int code = co_await design::openDialog(dialog);
    // The wait can last as long as the user likes, and this widget may be destroyed in that time.
    // self has to be tested first, since controller_ is itself read through this.
    if (!self || !controller_) co_return;
    // Only an explicit yes removes anything: both a result of false and an empty one leave the
    // binding as it is.
    if (design::NuvraConfirmationDialog::resultOf(code) == std::optional<bool>(true))
        controller_->removeEntityAndAssociatedMembers(entityCode);
}

}  // namespace nuvra::reporting

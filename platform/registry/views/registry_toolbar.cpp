/*
 * Builds a card with search, filter, refresh and create controls, and under them a bar for actions
 * on the selected records. The constructor makes the widgets once; layOut() then only moves them
 * between layouts to form one of three arrangements. resizeEvent() asks arrangementFor() which one
 * the new width calls for and lays out again when it differs from arrangement_. The selection bar
 * stands apart from this: it starts hidden, and setSelection() shows or hides it and gives its
 * buttons their actions.
 */
#include "platform/registry/views/registry_toolbar.h"

#include "platform/design_system/components/actions/access_controlled_action.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/registry/views/registry_toolbar_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra {

using namespace design;

namespace {

NuvraButton* makeButton(const QString& label, const QString& icon, NuvraButtonVariant variant, std::function<void()> onPressed,
                        const QString& objectName) {
    NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.variant = variant;
    params.onPressed = std::move(onPressed);
    auto* made = new NuvraButton(params);
    made->setObjectName(objectName);
    return made;
}

}  // namespace

// `params` is moved from before the body runs, so the body reads params_ alone. It's kept as a
// member because layOut() adds params_.trailing again on every pass.
RegistryToolbar::RegistryToolbar(RegistryToolbarParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("registryToolbar"));
    const ControlTheme theme = controlThemeFor(this);
    const int sm = int(theme.spacing.sm);
    const int md = int(theme.spacing.md);

    NuvraTextFieldParams searchParams;
    searchParams.label = params_.searchLabel;
    searchParams.prefixIcon = QStringLiteral("search");
    // Passed on as given; this class adds no delay between typing and the callback.
    searchParams.onChanged = params_.onSearchChanged;
    search_ = new NuvraTextField(searchParams);
    search_->setObjectName(QStringLiteral("registrySearch"));

    // The filter sits in a slot of its own, so layOut() can fix or free the width without touching
    // the caller's widget. Without a filter the slot is still laid out, empty.
    filterSlot_ = new QWidget;
    auto* filterRow = design::flushRow(filterSlot_);
    if (params_.filter) filterRow->addWidget(params_.filter);

    NuvraButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.isIconOnly = true;
    refresh.tooltip = nuvra::tr("lblRefresh");
    refresh.variant = NuvraButtonVariant::text;
    refresh.onPressed = params_.onRefresh;
    refresh_ = new NuvraButton(refresh);
    refresh_->setObjectName(QStringLiteral("registryRefresh"));

    create_ = makeButton(params_.createLabel, QStringLiteral("add"), NuvraButtonVariant::primary, params_.onCreate,
                         QStringLiteral("registryCreate"));
    // From here on the guard stands for the button: layOut() places the guard and arrangementFor()
    // measures it.
    createGuard_ = AccessControlledAction::forScreen(params_.createScreenId, create_);

    buttonGroup_ = new QWidget;
    buttonGroupRow_ = design::flushRow(buttonGroup_);

    auto* body = new QWidget;
    auto* column = design::flushColumn(body, md);
    // Only this part is emptied and refilled by layOut(). The selection bar is added to `column`
    // directly, so a new arrangement leaves it alone.
    controls_ = new QVBoxLayout;
    controls_->setSpacing(md);
    column->addLayout(controls_);

    selectionBar_ = new QWidget;
    selectionBar_->setObjectName(QStringLiteral("registrySelectionBar"));
    auto* selection = design::flushRow(selectionBar_, 0);
    selectedCount_ = design::plainText(new QLabel);
    QFont bold = selectedCount_->font();
    bold.setWeight(QFont::Bold);
    selectedCount_->setFont(bold);
    selection->addWidget(selectedCount_);
    selection->addSpacing(md);
    // Made without an action, like the deactivate button below; setSelection() supplies both.
    export_ = makeButton(nuvra::tr("lblExportSelected"), QStringLiteral("download"), NuvraButtonVariant::secondary, {},
                         QStringLiteral("registryExportSelected"));
    selection->addWidget(export_);
    selection->addSpacing(sm);
    deactivate_ = makeButton(nuvra::tr("lblDeactivateSelected"), QStringLiteral("block"), NuvraButtonVariant::secondary, {},
                             QStringLiteral("registryDeactivateSelected"));
    deactivateGuard_ = new AccessControlledAction(params_.screenId, params_.bulkActionId, deactivate_);
    selection->addWidget(deactivateGuard_);
    selection->addStretch();
    selectionBar_->hide();
    column->addWidget(selectionBar_);

    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* outer = design::flushColumn(this);
    outer->addWidget(new NuvraCard(body, card));
    // Comes last because layOut() uses the widgets and layouts made above. It also gives
    // arrangement_ its first value, which resizeEvent() compares with.
    layOut(Arrangement::wide);
}

// The wide check comes first, so the two narrow forms are weighed only when it fails. The
// comparison is strict: a line of 248 pixels stays whole at width 248 and is split at 247.
RegistryToolbar::Arrangement RegistryToolbar::arrangementFor(int width) const {
    if (registryToolbarIsWide(width)) return Arrangement::wide;
    const int sm = int(controlThemeFor(this).spacing.sm);
    const int line = createGuard_->sizeHint().width() + sm + buttonGroup_->sizeHint().width();
    return line > width ? Arrangement::narrowWrapped : Arrangement::narrow;
}

void RegistryToolbar::layOut(Arrangement arrangement) {
    arrangement_ = arrangement;
    const ControlTheme theme = controlThemeFor(this);
    const int xs = int(theme.spacing.xs);
    const int sm = int(theme.spacing.sm);
    const int md = int(theme.spacing.md);
    // The widgets must survive this, as they are added again below. They sit in the row layouts of
    // the previous pass rather than directly in controls_, so nested layouts have to be emptied
    // too.
    design::clearLayout(controls_, design::TakenWidgets::kept, design::NestedLayouts::emptied);
    design::clearLayout(buttonGroupRow_, design::TakenWidgets::kept, design::NestedLayouts::emptied);
    if (arrangement == Arrangement::wide) {
        filterSlot_->setFixedWidth(220);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(search_, 1, Qt::AlignBottom);
        row->addSpacing(md);
        row->addWidget(filterSlot_, 0, Qt::AlignBottom);
        row->addSpacing(md);
        row->addWidget(refresh_, 0, Qt::AlignBottom);
        row->addSpacing(sm);
        row->addWidget(createGuard_, 0, Qt::AlignBottom);
        row->addSpacing(sm);
        if (params_.trailing) row->addWidget(params_.trailing, 0, Qt::AlignBottom);
        // After a narrow pass the group belongs to no layout any more, and its buttons have moved
        // to `row`; left visible it would stay at its old place.
        buttonGroup_->hide();
        // Widgets added to `row` get their parent at this point, when the row joins a layout that
        // is installed on a widget.
        controls_->addLayout(row);
        return;
    }
    // setFixedWidth() in the wide form sets both the minimum and the maximum, so both are undone
    // before the slot can stretch.
    filterSlot_->setMinimumWidth(0);
    filterSlot_->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* first = new QHBoxLayout;
    first->setSpacing(md);
    // The stretch factors share the width 3 to 2: of 500 pixels left after the gap, search gets
    // 300 and the filter 200, unless their size limits prevent it.
    first->addWidget(search_, 3, Qt::AlignBottom);
    first->addWidget(filterSlot_, 2, Qt::AlignBottom);
    controls_->addLayout(first);
    buttonGroupRow_->setSpacing(xs);
    buttonGroupRow_->addWidget(refresh_);
    if (params_.trailing) buttonGroupRow_->addWidget(params_.trailing);
    buttonGroup_->show();
    // The create button and the compact group at opposite ends; the group
    // goes to a line of its own when both do not fit.
    if (arrangement == Arrangement::narrow) {
        auto* line = new QHBoxLayout;
        line->setSpacing(sm);
        line->addWidget(createGuard_, 0, Qt::AlignVCenter);
        line->addStretch(1);
        line->addWidget(buttonGroup_, 0, Qt::AlignVCenter);
        controls_->addLayout(line);
    } else {
        auto* lines = new QVBoxLayout;
        lines->setSpacing(sm);
        // Leading and trailing follow the layout direction, so in a right-to-left language the
        // create button is on the right and the group on the left.
        lines->addWidget(createGuard_, 0, Qt::AlignLeading | Qt::AlignVCenter);
        lines->addWidget(buttonGroup_, 0, Qt::AlignTrailing | Qt::AlignVCenter);
        controls_->addLayout(lines);
    }
}

void RegistryToolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // layOut() stores the new arrangement itself. Without the comparison every step of a resize
    // would take the rows apart and build them again, even when nothing changes place.
    if (const Arrangement next = arrangementFor(event->size().width()); next != arrangement_) layOut(next);
}

void RegistryToolbar::setSelection(int selectedCount, std::function<void()> onExport, std::function<void()> onDeactivate) {
    // A count of 0 hides the bar, but its text and actions are still replaced below.
    selectionBar_->setVisible(selectedCount > 0);
    selectedCount_->setText(QString::number(selectedCount) + QLatin1Char(' ') + nuvra::tr("lblSelectedCount"));
    // Only onPressed is named, so label, icon and variant carry over from the current parameters.
    export_->setParams(export_->params().copyWith({.onPressed = std::move(onExport)}));
    deactivate_->setParams(deactivate_->params().copyWith({.onPressed = std::move(onDeactivate)}));
}

}  // namespace nuvra

/*
 * Shows catalog members in a searchable tree and reports each flip at once through the toggle
 * callback. The constructor builds the model and puts a filter proxy between it and the tree, so
 * indexes from the tree are proxy indexes and toggleAt maps them back before use. selectedCodes_
 * is the dialog's own record of the ticks: it is seeded from the members passed in and afterwards
 * changed only by toggleAt. Mouse clicks and the keys caught in eventFilter both end in toggleAt,
 * and closing the dialog undoes nothing.
 */
#include "platform/reporting/presentation/simple_builder/simple_query_field_picker_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/themed_divider.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/simple_builder/builder_search_field.h"
#include "platform/reporting/presentation/simple_builder/field_picker_model.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeView>

namespace nuvra::reporting {

SimpleQueryFieldPickerDialog::SimpleQueryFieldPickerDialog(StatisticalSemanticCatalog catalog, Toggle onToggle,
                                                           const QStringList& selectedEntities,
                                                           const QList<SemanticQueryMember>& members, QWidget* parent)
    : QDialog(parent), catalog_(std::move(catalog)), onToggle_(std::move(onToggle)) {
    setObjectName(QStringLiteral("field-picker-dialog"));
    setModal(true);
    setMaximumSize(560, 680);
    resize(560, 680);
    // The index holds pointers into catalog_, the dialog's own copy, and not into the caller's
    // catalog. It must therefore be built after the move into catalog_, and catalog_ must not be
    // replaced while members_ is in use.
    members_ = semanticMembersByCode(catalog_);
    for (const SemanticQueryMember& member : members) selectedCodes_.insert(member.memberCode);
    const design::ControlTheme theme = design::controlThemeFor(this);

    auto* column = design::paddedColumn(
        this, QMargins(int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md)),
        int(theme.spacing.sm));
    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(QStringLiteral("view_column"), 20, theme.primary);
    header->addWidget(icon);
    auto* title = design::makePlainLabel(FilterEditorRules::builderText(u"report_query_sec_fields"), this);
    title->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
    header->addWidget(title, 1);
    const QString closeTip = FilterEditorRules::builderText(u"btn_close");
    auto* close = new design::NuvraIconButton(
        {.icon = QStringLiteral("close"), .tooltip = closeTip, .onPressed = [this] { reject(); }}, this);
    close->setObjectName(QStringLiteral("btn-dismiss-field-picker"));
    header->addWidget(close);
    column->addLayout(header);
    column->addWidget(design::themedDivider(this));

    search_ = new BuilderSearchField(
        FilterEditorRules::builderText(u"report_query_search_fields"), QStringLiteral("btn-clear-field-search"),
        [this](const QString& text) { applySearch(text); }, this);
    search_->setObjectName(QStringLiteral("field-picker-search-field"));
    column->addWidget(search_);

    // Labels and colours are fixed at this point from the current language and theme.
    model_ = buildFieldPickerModel(catalog_, selectedEntities, selectedCodes_, PlatformLocalizationEngine::currentLanguage(),
                                   {theme.primary, theme.muted});
    proxy_ = new FieldPickerFilterProxy(this);
    proxy_->setSourceModel(model_.get());
    body_ = new QStackedWidget(this);
    tree_ = new QTreeView(body_);
    tree_->setObjectName(QStringLiteral("field-picker-tree"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(false);
    tree_->setModel(proxy_);
    // Items of a standard model are editable by default, so without this a double click on a row
    // could open a text editor over its label.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setModel, as it expands the rows of the model the tree has at that moment.
    tree_->expandAll();
    tree_->installEventFilter(this);
    connect(tree_, &QTreeView::clicked, this, &SimpleQueryFieldPickerDialog::toggleAt);
    noResults_ = design::makePlainLabel(FilterEditorRules::builderText(u"report_query_no_results"), body_);
    noResults_->setObjectName(QStringLiteral("field-picker-no-results"));
    noResults_->setAlignment(Qt::AlignCenter);
    noResults_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    body_->addWidget(tree_);
    body_->addWidget(noResults_);
    // Both the constructor and applySearch choose the page this way. The cast gives the two
    // branches a common type, which QTreeView and QLabel pointers do not have by themselves.
    body_->setCurrentWidget(proxy_->rowCount() > 0 ? static_cast<QWidget*>(tree_) : noResults_);
    column->addWidget(body_, 1);
    column->addWidget(design::themedDivider(this));

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    // This button accepts and the one in the header rejects, but the difference has no effect in
    // show, which ignores the result: the flips were already reported one by one.
    auto* done =
        new design::NuvraButton({.label = FilterEditorRules::builderText(u"btn_close"), .onPressed = [this] { accept(); }}, this);
    done->setObjectName(QStringLiteral("btn-close-field-picker"));
    footer->addWidget(done);
    column->addLayout(footer);
}

// model_ is freed with the members right after this body, while the tree and the proxy are child
// objects that the base class destructor deletes later. Without the detaching they would outlive
// the model they point to.
SimpleQueryFieldPickerDialog::~SimpleQueryFieldPickerDialog() {
    // The view lets go of the proxy before the model goes.
    tree_->setModel(nullptr);
    proxy_->setSourceModel(nullptr);
}

// Rows that return after a narrower search come back collapsed, so the tree is expanded after each
// change of text. rowCount without a parent counts top-level rows only, and the label replaces the
// tree when none is left.
void SimpleQueryFieldPickerDialog::applySearch(const QString& text) {
    proxy_->setSearchText(text);
    tree_->expandAll();
    body_->setCurrentWidget(proxy_->rowCount() > 0 ? static_cast<QWidget*>(tree_) : noResults_);
}

// Accepts an invalid index: it maps to an invalid source index, for which the model returns no
// item, so a key press with no current row does nothing.
void SimpleQueryFieldPickerDialog::toggleAt(const QModelIndex& index) {
    const QModelIndex source = proxy_->mapToSource(index);
    QStandardItem* item = model_->itemFromIndex(source);
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    const QString code = item->data(FieldPickerRoles::memberCode).toString();
    const StatisticalSemanticMember* member = members_.value(code);
    // A row without a member code yields an empty string here and is skipped, as is a code the
    // catalog does not know or a member that is not selectable.
    if (code.isEmpty() || !member || !member->selectable) return;
    // This is the new state, not the old one: if the code is in the set, ticked is false, the code
    // is removed and the row is drawn unticked.
    const bool ticked = !selectedCodes_.contains(code);
    if (ticked)
        selectedCodes_.insert(code);
    else
        selectedCodes_.remove(code);
    setFieldPickerTicked(item, ticked);
    // The set and the row are already updated when the callback runs, so it sees the dialog in its
    // new state. The member reference points into catalog_.
    if (onToggle_) onToggle_(*member);
}

// The filter sits on the tree because key presses go to the focused widget first. A Return the
// tree leaves unhandled would move up to QDialog, which uses it to press a default button.
bool SimpleQueryFieldPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            toggleAt(tree_->currentIndex());
            // The key counts as handled even if toggleAt skipped the row, so Return on a locked
            // row does not go any further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The arguments are values because this is a coroutine: its frame must own what it uses beyond the
// caller's full expression. context is read only before the wait, so it need not live until the
// dialog closes.
QCoro::Task<> SimpleQueryFieldPickerDialog::show(StatisticalSemanticCatalog catalog, QWidget* context, Toggle onToggle,
                                                 QStringList selectedEntities, QList<SemanticQueryMember> members) {
    auto* dialog = new SimpleQueryFieldPickerDialog(std::move(catalog), std::move(onToggle), selectedEntities, members,
                                                    context ? context->window() : nullptr);
    if (context) dialog->setLayoutDirection(context->layoutDirection());
    co_await design::openDialog(dialog);
}

}  // namespace nuvra::reporting

/*
 * Shows a definition's fields as a list of row widgets and turns each edit into a new definition
 * for the change callback. Edits from the buttons, the row actions, the editor dialog and drags in
 * the model meet in hand(), which stores the new definition, redraws and then reports it.
 * setDefinition() is the way in from outside and redraws only when the fields or the mode differ.
 * Until it has run, definition_ is empty and the editing methods do nothing. Deleting and clearing
 * are coroutines that wait for an answer, so they look at the state again afterwards.
 */
#include "platform/dynamic_builder/fields_panel/dynamic_fields_list_builder.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/fields_panel/dynamic_field_editor_dialog.h"
#include "platform/dynamic_builder/fields_panel/field_list_model.h"
#include "platform/dynamic_builder/fields_panel/field_row_widget.h"
#include "platform/dynamic_builder/presentation/builder_views.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

DynamicFieldsListBuilder::DynamicFieldsListBuilder(ChangeAction onChanged, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)) {
    QVBoxLayout* column = views::scrollingColumn(this, 12);
    // The column's parent is the widget inside the scroll area, so the children below are parented
    // to it and scroll with it.
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);

    auto* header = new QHBoxLayout();
    auto* texts = new QVBoxLayout();
    texts->addWidget(
        views::label(views::text("tabDynamicFields"), body, true, theme.onSurface, theme.type.titleMedium.pixelSize));
    auto* description = views::label(views::text("dynamicFieldsDescription"), body, false, theme.outline);
    description->setWordWrap(true);
    texts->addWidget(description);
    header->addLayout(texts, 1);
    clear_ = new design::NuvraButton({.label = views::text("btnClearFields"),
                                      .onPressed = [this] { fireAndForget(clearFields(), QStringLiteral("clear fields")); },
                                      .variant = design::NuvraButtonVariant::outlined,
                                      .icon = QStringLiteral("clear_all")},
                                     body);
    add_ = panel_parts::addButton(
        views::text("btnAddField"), [this] { addNewField(); }, body);
    header->addWidget(clear_, 0, Qt::AlignTop);
    header->addWidget(add_, 0, Qt::AlignTop);
    column->addLayout(header);

    auto* emptyContent = new QWidget();
    auto* emptyColumn = new QVBoxLayout(emptyContent);
    emptyColumn->addWidget(views::icon(QStringLiteral("dashboard"), 56, theme.outline, emptyContent), 0, Qt::AlignHCenter);
    auto* emptyTitle = views::label(views::text("noFieldsDefined"), emptyContent, true, theme.onSurface);
    emptyTitle->setAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(emptyTitle);
    auto* emptyHint = views::label(views::text("noFieldsDefinedHint"), emptyContent, false, theme.muted);
    emptyHint->setAlignment(Qt::AlignHCenter);
    emptyHint->setWordWrap(true);
    emptyColumn->addWidget(emptyHint);
    addFirst_ = panel_parts::addButton(
        views::text("btnAddFirstField"), [this] { addNewField(); }, emptyContent);
    emptyColumn->addWidget(addFirst_, 0, Qt::AlignHCenter);
    empty_ = views::raisedCard(emptyContent);
    column->addWidget(empty_);

    // A reorder made in the model comes back through hand(), the same path as the button edits, so
    // it is stored and reported alike.
    model_ = new FieldListModel([this](const field_list::Fields& fields) { hand(fields); }, this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("dynamicFieldsList"));
    list_->setModel(model_);
    // Drags stay within this list and move a row instead of copying it. redraw() turns dragging
    // off for a read-only definition.
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setDragEnabled(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSpacing(3);
    list_->setFrameShape(QFrame::NoFrame);
    // The list does not scroll itself: redraw() makes it as tall as its rows, and the surrounding
    // column scrolls instead.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setStyleSheet(
        QStringLiteral("QListView { background: transparent; } QListView::item:selected { background: transparent; }"));
    column->addWidget(list_);
    column->addStretch(1);
}

void DynamicFieldsListBuilder::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    // Compared before the members are overwritten. When the owner passes back the definition that
    // hand() just reported, the fields are equal and no redraw follows; a change outside the
    // fields is stored without one.
    const bool changed = !definition_ || definition_->fields != definition.fields || readOnly_ != readOnly;
    definition_ = definition;
    readOnly_ = readOnly;
    if (changed) redraw();
}

// Gives null where the position has no row widget yet, which redraw() takes as a row to build.
FieldRowWidget* DynamicFieldsListBuilder::row(qsizetype position) const {
    return qobject_cast<FieldRowWidget*>(list_->indexWidget(model_->index(int(position))));
}

void DynamicFieldsListBuilder::redraw() {
    const field_list::Fields fields = definition_ ? definition_->fields : field_list::Fields();
    clear_->setVisible(!readOnly_ && !fields.isEmpty());
    add_->setVisible(!readOnly_);
    // This button sits inside the empty card, so it shows only when the list is empty and
    // editable.
    addFirst_->setVisible(!readOnly_);
    empty_->setVisible(fields.isEmpty());
    list_->setVisible(!fields.isEmpty());
    list_->setDragEnabled(!readOnly_);

    // Rows are kept by field; a read-only row shows its place, so a new mode
    // or a moved read-only row is built again too.
    const bool modeChanged = rowsReadOnly_ != readOnly_;
    rowsReadOnly_ = readOnly_;
    // The model must take the new list first: row(i) below looks up widgets by the model's new
    // positions.
    const QList<int> touched = model_->setFields(fields, readOnly_);
    const QStringList keys = FieldListModel::keysOf(fields);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        FieldRowWidget* shown = row(i);
        // A row's object name is its field code plus its position. A row for f15 pushed from 15 to
        // 16 is still named f1515 where f1516 is expected, so it counts as moved.
        const bool moved = shown && shown->objectName() != fields[i].fieldCode + QString::number(i);
        if (shown && !modeChanged && !touched.contains(int(i)) && !(moved && readOnly_)) {
            // A kept row only needs its new name. Leaving the widget in place preserves its
            // keyboard focus.
            shown->setObjectName(fields[i].fieldCode + QString::number(i));
            continue;
        }
        // The row acts on its field where it is at the click.
        const auto at = [this, key = keys[i]](auto act) {
            return [this, key, act] {
                // The position is looked up by key at the click. A kept row built at 20 and now at
                // 21 passes 21, and a key that has left the list gives -1, so the click does
                // nothing.
                const qsizetype now =
                    FieldListModel::keysOf(definition_ ? definition_->fields : field_list::Fields()).indexOf(key);
                if (now >= 0) act(now);
            };
        };
        FieldRowWidget::Actions actions{
            .edit = at([this](qsizetype now) { editField(now); }),
            .duplicate = at([this](qsizetype now) { duplicateField(now); }),
            .toggleRequired = at([this](qsizetype now) { toggleRequired(now); }),
            .remove = at([this](qsizetype now) { fireAndForget(deleteField(now), QStringLiteral("delete field")); }),
        };
        // setIndexWidget deletes the row it replaces later, so a row may ask for this redraw.
        list_->setIndexWidget(model_->index(int(i)), new FieldRowWidget(fields[i], i, readOnly_, std::move(actions)));
        ++rowsBuilt_;
    }
    const int rows = int(fields.size());
    // Spacing lies on both sides of a row, so a spacing of 3 adds 6 per row: ten rows take ten row
    // heights plus 64 pixels, the fixed 4 included.
    list_->setFixedHeight(rows * (FieldListModel::kRowHeight + 2 * list_->spacing()) + 4);
}

// Stores and redraws before calling out, so a setDefinition() made from inside the callback with
// the same fields finds nothing left to do. The read-only check here also covers callers that have
// none of their own.
void DynamicFieldsListBuilder::hand(const field_list::Fields& fields) {
    if (!definition_ || readOnly_) return;
    // The callback gets this local copy, which stays intact even if the callback replaces
    // definition_.
    const DynamicDefinitionDTO changed = definition_->copyWith({.fields = fields});
    definition_ = changed;
    redraw();
    onChanged_(changed);
}

void DynamicFieldsListBuilder::openEditor(const DynamicFieldDefinitionDTO& field, bool isNew,
                                          std::function<void(const DynamicFieldDefinitionDTO&)> onSave) {
    // editor_ is a QPointer, so it turns null by itself when the dialog is deleted.
    editor_ = DynamicFieldEditorDialog::show(
        this, {.field = field, .isNew = isNew, .readOnly = readOnly_, .onSave = std::move(onSave)});
}

void DynamicFieldsListBuilder::addNewField() {
    if (!definition_ || readOnly_) return;
    openEditor(field_list::newField(definition_->fields.size()), true, [this](const DynamicFieldDefinitionDTO& field) {
        // The list is read when Apply runs, not when the editor opened, so the field goes after
        // whatever is there by then.
        if (definition_) hand(field_list::appended(definition_->fields, field));
    });
}

void DynamicFieldsListBuilder::editField(qsizetype position) {
    // There is no read-only check because a read-only definition can still be viewed: openEditor()
    // passes the mode on to the dialog.
    if (!definition_ || position < 0 || position >= definition_->fields.size()) return;
    openEditor(definition_->fields[position], false, [this, position](const DynamicFieldDefinitionDTO& field) {
        if (definition_) hand(field_list::replaced(definition_->fields, position, field));
    });
}

void DynamicFieldsListBuilder::duplicateField(qsizetype position) {
    if (definition_) hand(field_list::duplicated(definition_->fields, position));
}

void DynamicFieldsListBuilder::toggleRequired(qsizetype position) {
    if (definition_) hand(field_list::requiredToggled(definition_->fields, position));
}

QCoro::Task<bool> DynamicFieldsListBuilder::confirm(const char* titleKey, const char* messageKey, const char* confirmKey) {
    const QString cancel = views::text("btn_cancel");
    QCoro::Task<std::optional<bool>> asked =
        design::NuvraConfirmationDialog::show(this, views::text(titleKey), views::text(messageKey), views::text(confirmKey),
                                              cancel, {.icon = QStringLiteral("warning"), .isDanger = true});
    const std::optional<bool> answer = co_await std::move(asked);
    // A dialog closed without an answer counts as a refusal. Nothing of the tab is used after the
    // wait, so the tab may be gone by then.
    co_return answer.value_or(false);
}

QCoro::Task<> DynamicFieldsListBuilder::deleteField(qsizetype position) {
    if (!definition_ || readOnly_ || position < 0 || position >= definition_->fields.size()) co_return;
    // The tab can be destroyed while the question is open. This guard lives in the coroutine's own
    // frame and is tested before any member is read.
    QPointer<DynamicFieldsListBuilder> self(this);
    const DynamicFieldDefinitionDTO asked = definition_->fields[position];
    QCoro::Task<bool> answer = confirm("deleteFieldTitle", "deleteFieldMessage", "btn_delete");
    const bool confirmed = co_await std::move(answer);
    // The list may have changed while the question was open: delete only the field asked about.
    if (!self || !confirmed || !definition_) co_return;
    // The search is by equality with the copy taken before the question. A field that no longer
    // equals that copy gives -1 and is kept.
    const qsizetype now = definition_->fields.indexOf(asked);
    if (now >= 0) hand(field_list::removed(definition_->fields, now));
}

QCoro::Task<> DynamicFieldsListBuilder::clearFields() {
    if (!definition_ || readOnly_ || definition_->fields.isEmpty()) co_return;
    QPointer<DynamicFieldsListBuilder> self(this);
    QCoro::Task<bool> answer = confirm("clearFieldsTitle", "clearFieldsMessage", "btnClearFields");
    const bool confirmed = co_await std::move(answer);
    // Clears whatever the list holds at the answer. hand() checks again for a definition and for
    // read-only mode, which may have changed during the wait.
    if (self && confirmed) hand({});
}

}  // namespace nuvra::dynamic_builder

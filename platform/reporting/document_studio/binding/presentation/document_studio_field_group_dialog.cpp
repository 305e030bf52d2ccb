/*
 * Lets the user pick a query, tick several of its fields, order and format them, and inserts them
 * as one group through the controller. The choices live in members, and render() writes them back
 * to the widgets, so handlers change a member and then call render(). Only the alias and the group
 * label are kept in their text fields and read at submission. A change reported by the controller
 * takes the same path, after a first query has been chosen if there was none. submit() has
 * planSubmit() check the choices and build the request, locks the form during the insertion, then
 * accepts the dialog or unlocks it with an error.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_field_group_dialog.h"

#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/authoring/catalogue_sources_by_shape.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/models/field_group_format_preset.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraDropdown;
using documents::CompiledOutputField;

namespace {

// Narrows the binding validator to the one-argument test that catalogueSourcesByShape takes.
// Asking the validator for the scalar kind keeps the offered queries in line with what a
// single-value object may be bound to.
bool isScalarCompatibleShape(const QString& shape) {
    return documents::DocumentStudioBindingValidator::acceptsOutputShape(documents::ReportObjectKind::scalar, shape);
}

}  // namespace

DocumentStudioFieldGroupDialog::DocumentStudioFieldGroupDialog(const PlatformDocumentStudioLocalizations& texts,
                                                               DocumentDataBindingController& controller, QWidget* parent)
    : QDialog(parent), texts_(texts), controller_(&controller), labelPosition_(defaultLabelPositionFor(texts.languageCode())) {
    setObjectName(QStringLiteral("document-studio-field-group-dialog"));
    applyStudioDirection(this, texts_);
    setWindowTitle(texts_.text(QStringLiteral("field_group_title")));

    auto* column = new QVBoxLayout(this);
    QLabel* title = makeBoldLabel(windowTitle());
    QFont heading = title->font();
    design::scaleFontSize(heading, 1.2);
    title->setFont(heading);
    column->addWidget(title);

    auto* form = new QWidget;
    auto* rows = new QVBoxLayout(form);
    rows->addWidget(makeMutedText(texts_.text(QStringLiteral("field_group_description"))));
    queryDropdown_ = addQueryDropdown(rows, QStringLiteral("field-group-query"));
    sourceAlias_ = addLabelledField(rows, texts_.text(QStringLiteral("dataset_alias")), QStringLiteral("primary"),
                                    QStringLiteral("field-group-alias"));
    groupLabel_ = addLabelledField(rows, texts_.text(QStringLiteral("field_group_label")), QString(),
                                   QStringLiteral("field-group-group-label"));
    groupLabel_->setPlaceholderText(texts_.text(QStringLiteral("field_group_label_hint")));

    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(design::makePlainLabel(texts_.text(QStringLiteral("field_group_show_labels"))), 1);
    showLabelsSwitch_ = new design::NuvraSwitch;
    showLabelsSwitch_->setObjectName(QStringLiteral("field-group-show-labels"));
    showLabelsSwitch_->setAccessibleName(texts_.text(QStringLiteral("field_group_show_labels")));
    // The handler only records the request; the switch is set from showLabels_ in render(). During
    // a submission the request is ignored, so showLabels_ keeps its value.
    connect(showLabelsSwitch_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        if (submitting_) return;
        showLabels_ = on;
        render();
    });
    switchRow->addWidget(showLabelsSwitch_);
    rows->addLayout(switchRow);
    positionDropdown_ = new NuvraDropdown<FieldGroupLabelPosition>({}, [](FieldGroupLabelPosition p) { return wireText(p); });
    positionDropdown_->setObjectName(QStringLiteral("field-group-label-position"));
    rows->addWidget(positionDropdown_);

    count_ = makeBoldLabel(QString());
    count_->setObjectName(QStringLiteral("field-group-selected-count"));
    rows->addWidget(count_);
    orderHint_ = makeMutedText(texts_.text(QStringLiteral("field_group_order_hint")));
    rows->addWidget(orderHint_);
    selectedRows_ = new QWidget;
    selectedLayout_ = design::flushColumn(selectedRows_);
    rows->addWidget(selectedRows_);
    noFields_ = makeMutedText(texts_.text(QStringLiteral("no_fields")));
    rows->addWidget(noFields_);
    noQueries_ = makeMutedText(texts_.text(QStringLiteral("field_group_no_compatible_queries")));
    noQueries_->setObjectName(QStringLiteral("field-group-no-queries"));
    rows->addWidget(noQueries_);
    fieldRows_ = new QWidget;
    fieldLayout_ = design::flushColumn(fieldRows_);
    rows->addWidget(fieldRows_);
    error_ = makeErrorText();
    error_->setObjectName(QStringLiteral("field-group-error"));
    rows->addWidget(error_);
    rows->addStretch();

    QScrollArea* scroll = makePlainScroll(form);
    scroll->setMaximumHeight(640);
    column->addWidget(scroll, 1);

    cancel_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_cancel")), .variant = NuvraButtonVariant::secondary});
    cancel_->setObjectName(QStringLiteral("field-group-cancel"));
    confirm_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_insert_field_group")),
                                .variant = NuvraButtonVariant::primary,
                                .icon = QStringLiteral("view_agenda")});
    confirm_->setObjectName(QStringLiteral("field-group-confirm"));
    column->addLayout(makeTrailingRow({cancel_, confirm_}));
    setFixedWidth(700);
    resize(700, 720);

    // Stops listening as soon as the dialog closes, even if the object lives on for a while, so a
    // later controller change no longer renders it.
    connect(this, &QDialog::finished, this, &DocumentStudioFieldGroupDialog::dispose);
    // Connected before the catalogue load starts, so a change signalled during the load is not
    // missed.
    listening_ =
        connect(controller_, &DocumentDataBindingController::changed, this, &DocumentStudioFieldGroupDialog::onControllerChanged);
    fireAndForget(controller_->ensureCatalogueLoaded(), QStringLiteral("field group catalogue"));
    // Covers a catalogue that is already loaded. If it is still empty, nothing is chosen here and
    // onControllerChanged() tries again on the next change.
    chooseInitialQuery();
    render();
}

DocumentStudioFieldGroupDialog::~DocumentStudioFieldGroupDialog() { dispose(); }

// Runs when the dialog finishes and again from the destructor. Disconnecting a connection that is
// already broken does no more than return false, so the second call needs no guard.
void DocumentStudioFieldGroupDialog::dispose() { disconnect(listening_); }

// Read afresh from the controller's catalogue on each call, so the result follows every change of
// the catalogue without a cache to invalidate.
QList<StatisticalSavedQuerySource> DocumentStudioFieldGroupDialog::compatibleSources() const {
    return catalogueSourcesByShape(controller_->catalogue(), isScalarCompatibleShape);
}

// Empty both when no query is chosen and when the catalogue has no schema for it, so callers treat
// the two cases alike.
QList<CompiledOutputField> DocumentStudioFieldGroupDialog::fields() const {
    if (!selectedQueryRef_) return {};
    const documents::CompiledOutputSchema* schema = controller_->catalogue().schemaOf(*selectedQueryRef_);
    return schema ? schema->fields : QList<CompiledOutputField>{};
}

// Never replaces a choice already made, so repeated controller changes cannot move the user to
// another query or leave ticked fields that belong to a different one.
void DocumentStudioFieldGroupDialog::chooseInitialQuery() {
    if (selectedQueryRef_) return;
    const QList<StatisticalSavedQuerySource> sources = compatibleSources();
    if (!sources.isEmpty()) selectedQueryRef_ = sources.first().savedQueryRef;
}

void DocumentStudioFieldGroupDialog::onControllerChanged() {
    chooseInitialQuery();
    render();
}

// Newly ticked fields go to the end, so the order of ticking is the initial order of the group.
// Unticking also drops the field's format, so ticking it again starts from "auto".
void DocumentStudioFieldGroupDialog::toggle(const QString& code, bool selected) {
    if (selected) {
        if (!selectedFieldKeys_.contains(code)) selectedFieldKeys_.append(code);
    } else {
        selectedFieldKeys_.removeAll(code);
        presetByField_.remove(code);
    }
    render();
}

// Swaps a field with its neighbour when offset is 1 or -1: in [a, b, c], move(2, -1) gives [a, c,
// b]. A target outside the list changes nothing.
void DocumentStudioFieldGroupDialog::move(int index, int offset) {
    const int target = index + offset;
    if (target < 0 || target >= selectedFieldKeys_.size()) return;
    selectedFieldKeys_.move(index, target);
    render();
}

// Brings every widget in line with the members and may be called any number of times. Callers must
// change the members first, as nothing here decides on a new state.
void DocumentStudioFieldGroupDialog::render() {
    const bool busy = submitting_;
    const QList<StatisticalSavedQuerySource> sources = compatibleSources();
    {
        NuvraDropdown<QString>::Params params;
        params.label = texts_.text(QStringLiteral("query_label"));
        for (const StatisticalSavedQuerySource& source : sources) {
            params.options.push_back({source.savedQueryRef, savedQueryName(source, texts_.languageCode())});
            // An unset selectedQueryRef_ equals no source, and neither does a query that has left
            // the catalogue; in both cases the dropdown is given no value.
            if (source.savedQueryRef == selectedQueryRef_) params.value = source.savedQueryRef;
        }
        // Without this handler the query cannot change during a submission. A new query empties
        // the ticked fields and their formats, because the codes belong to the schema of the query
        // before it.
        if (!busy) {
            params.onChanged = [this](const QString& ref) {
                selectedQueryRef_ = ref;
                selectedFieldKeys_.clear();
                presetByField_.clear();
                render();
            };
        }
        queryDropdown_->setParams(std::move(params));
    }
    sourceAlias_->setEnabled(!busy);
    groupLabel_->setEnabled(!busy);
    showLabelsSwitch_->setChecked(showLabels_);
    showLabelsSwitch_->setEnabled(!busy);
    // Hiding the dropdown does not reset labelPosition_, so the choice is back when labels are
    // switched on again, and the request carries it either way.
    positionDropdown_->setVisible(showLabels_);
    {
        NuvraDropdown<FieldGroupLabelPosition>::Params params;
        params.label = texts_.text(QStringLiteral("field_group_label_position"));
        for (FieldGroupLabelPosition position : {FieldGroupLabelPosition::right, FieldGroupLabelPosition::left,
                                                 FieldGroupLabelPosition::above, FieldGroupLabelPosition::below}) {
            params.options.push_back({position, texts_.text(QStringLiteral("field_group_position_") + wireText(position))});
        }
        params.value = labelPosition_;
        params.onChanged = [this](FieldGroupLabelPosition position) {
            if (submitting_) return;
            labelPosition_ = position;
            render();
        };
        positionDropdown_->setParams(std::move(params));
    }
    count_->setText(texts_.text(QStringLiteral("field_group_selected_count"),
                                {{QStringLiteral("count"), QString::number(selectedFieldKeys_.size())}}));
    orderHint_->setVisible(!selectedFieldKeys_.isEmpty());
    renderSelectedRows();
    renderFieldRows();
    noQueries_->setVisible(sources.isEmpty());
    // The error is kept as a key and translated here. It stays visible through later renders until
    // a submission passes the checks and clears it.
    error_->setText(errorKey_ ? texts_.text(*errorKey_) : QString());
    error_->setVisible(errorKey_.has_value());

    setDialogActions(
        cancel_, confirm_, busy, [this] { reject(); }, [this] { fireAndForget(submit(), QStringLiteral("field group submit")); });
}

// Rebuilds all rows on each render, since a move changes which arrows are active in the rows
// around it.
void DocumentStudioFieldGroupDialog::renderSelectedRows() {
    // A render is often started by an arrow or format dropdown inside one of these rows. Its
    // widget is still running its callback at that point, so the old rows have to be deleted later
    // rather than at once.
    design::clearLayout(selectedLayout_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    const QList<CompiledOutputField> all = fields();
    const bool busy = submitting_;
    for (int index = 0; index < selectedFieldKeys_.size(); ++index) {
        const QString code = selectedFieldKeys_.at(index);
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const CompiledOutputField& f) { return f.code == code; });
        // A ticked code that the present schema lacks gets no row, but it stays in the selection
        // and in the count, and planSubmit() still handles it.
        if (found == all.cend()) continue;
        const CompiledOutputField field = *found;
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("field-group-selected-") + code);
        auto* layout = design::flushRow(row);
        layout->addWidget(design::makePlainLabel(field.getLocalizedLabel(texts_.languageCode(), code)), 3);
        auto* presets = new NuvraDropdown<QString>({}, [](const QString& id) { return id; });
        presets->setObjectName(QStringLiteral("field-group-format-") + code);
        NuvraDropdown<QString>::Params params;
        for (const FieldGroupFormatPreset& preset : FieldGroupFormatPreset::forField(field)) {
            params.options.push_back({preset.presetId(), texts_.text(preset.labelKey(), preset.labelArgs())});
        }
        // The stored id goes through byId(), and the id of the preset it returns is shown, so the
        // dropdown displays the preset that the lookup settles on. A field without a stored choice
        // is looked up as "auto".
        params.value = FieldGroupFormatPreset::byId(field, presetByField_.value(code, QStringLiteral("auto"))).presetId();
        params.onChanged = [this, code](const QString& id) {
            if (submitting_) return;
            presetByField_.insert(code, id.isEmpty() ? QStringLiteral("auto") : id);
            render();
        };
        presets->setParams(std::move(params));
        layout->addWidget(presets, 4);
        // The helper captures by reference because it is used only within this pass of the loop,
        // while the click handler it creates outlives the loop and therefore copies index and
        // offset. A disabled arrow gets an empty callback.
        const auto arrow = [&](const char* icon, const char* tooltip, const char* name, int offset, bool enabled) {
            auto* button =
                new NuvraButton({.onPressed = enabled ? std::function<void()>([this, index, offset] { move(index, offset); })
                                                      : std::function<void()>(),
                                 .variant = NuvraButtonVariant::text,
                                 .icon = QString::fromLatin1(icon),
                                 .tooltip = texts_.text(QString::fromLatin1(tooltip)),
                                 .isIconOnly = true});
            button->setObjectName(QString::fromLatin1(name) + code);
            layout->addWidget(button);
        };
        // The ends of the list lose the arrow that would lead outside it. Of three fields, index 0
        // has no move up, and index 2 has no move down because 2 < 3 - 1 is false.
        arrow("arrow_upward", "field_group_move_up", "field-group-up-", -1, !busy && index > 0);
        arrow("arrow_downward", "field_group_move_down", "field-group-down-", 1, !busy && index < selectedFieldKeys_.size() - 1);
        selectedLayout_->addWidget(row);
    }
    if (!selectedFieldKeys_.isEmpty()) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        selectedLayout_->addWidget(line);
    }
}

// Unlike the selected rows, these are rebuilt only when the query or its fields change; otherwise
// just the ticks and the enabled state are updated. A checkbox thus survives the render that its
// own click sets off.
void DocumentStudioFieldGroupDialog::renderFieldRows() {
    const QList<CompiledOutputField> all = fields();
    const bool hasSources = !compatibleSources().isEmpty();
    // Shown only when there are queries to choose from; with none, the notice about missing
    // compatible queries stands alone.
    noFields_->setVisible(hasSources && all.isEmpty());
    fieldRows_->setVisible(hasSources);
    // The key joins the query and each field's code and type, as in "q1|total:number|name:text". A
    // field that is added, removed, reordered or given another type makes it differ and so forces
    // new rows.
    QString key = selectedQueryRef_.value_or(QString());
    for (const CompiledOutputField& field : all) key += u'|' + field.code + u':' + field.dataType;
    if (key != shownFieldsKey_) {
        shownFieldsKey_ = key;
        design::clearLayout(fieldLayout_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
        for (const CompiledOutputField& field : all) {
            auto* row = new QWidget;
            auto* layout = design::paddedColumn(row, QMargins(0, 0, 0, 4));
            auto* box = new QCheckBox(field.getLocalizedLabel(texts_.languageCode(), field.code));
            box->setObjectName(QStringLiteral("field-group-field-") + field.code);
            const QString code = field.code;
            // Uses clicked, not toggled: the setChecked() calls further down emit toggled but not
            // clicked, so writing the state back does not call toggle() and render() again.
            connect(box, &QCheckBox::clicked, this, [this, code](bool checked) { toggle(code, checked); });
            layout->addWidget(box);
            QLabel* type = makeMutedText(field.dataType.toUpper());
            type->setIndent(24);
            layout->addWidget(type);
            fieldLayout_->addWidget(row);
        }
    }
    for (QCheckBox* box : fieldRows_->findChildren<QCheckBox*>()) {
        // The field code is recovered from the object name, so the prefix here must stay the same
        // as the one given when the checkbox is created.
        const QString code = box->objectName().mid(QStringLiteral("field-group-field-").size());
        box->setChecked(selectedFieldKeys_.contains(code));
        box->setEnabled(!submitting_);
    }
}

// Checks the query, then the alias, then the fields, and stops at the first failure, which is
// stored and shown at once. Returns a request only when all three pass, and leaves the locking of
// the form to submit().
std::optional<FieldGroupBindingInsert> DocumentStudioFieldGroupDialog::planSubmit() {
    const auto fail = [this](const char* key) -> std::optional<FieldGroupBindingInsert> {
        errorKey_ = QString::fromLatin1(key);
        render();
        return std::nullopt;
    };
    // Trimmed before the check, so an alias of spaces only counts as missing.
    const QString alias = sourceAlias_->text().trimmed();
    if (!selectedQueryRef_ || selectedQueryRef_->isEmpty()) return fail("query_required");
    if (alias.isEmpty()) return fail("source_alias_required");
    if (selectedFieldKeys_.isEmpty()) return fail("field_group_fields_required");
    FieldGroupBindingInsert request;
    const QList<CompiledOutputField> all = fields();
    for (const QString& code : selectedFieldKeys_) {
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const CompiledOutputField& f) { return f.code == code; });
        // A field that has left the schema since it was ticked is still sent, with its code as its
        // label and without a formatter.
        if (found == all.cend()) {
            request.fieldLabels.emplace_back(code, code);
            continue;
        }
        request.fieldLabels.emplace_back(code, found->getLocalizedLabel(texts_.languageCode(), code));
        const FieldGroupFormatPreset preset = FieldGroupFormatPreset::byId(*found, presetByField_.value(code));
        // Only presets that have a configuration add an entry, so a code missing from
        // formatterConfigs means that none was set. The labels, by contrast, hold one entry per
        // ticked field, in the chosen order.
        if (preset.config()) request.formatterConfigs.insert(code, *preset.config());
    }
    request.groupLabel = groupLabel_->text().trimmed();
    request.labelPosition = wireText(labelPosition_);
    request.savedQueryRef = *selectedQueryRef_;
    request.showLabels = showLabels_;
    request.sourceAlias = alias;
    return request;
}

// A failed check ends here with the form still unlocked, as submitting_ is set only once there is
// a request. The lock and the cleared error are rendered before the first suspension, so the user
// sees them during the insertion.
QCoro::Task<> DocumentStudioFieldGroupDialog::submit() {
    std::optional<FieldGroupBindingInsert> request = planSubmit();
    if (!request) co_return;
    submitting_ = true;
    errorKey_.reset();
    render();
    // The dialog may be destroyed while the insertion is awaited. This guard turns null in that
    // case and is tested before any member is touched again.
    QPointer<DocumentStudioFieldGroupDialog> self = this;
    DocumentDataBindingController* controller = controller_;
    bool inserted = false;
    try {
        auto inserting = controller->insertFieldGroupBindings(std::move(*request));
        co_await inserting;
        inserted = true;
    } catch (...) {
        inserted = false;
    }
    // The order matters: isVisible() reads this object and may be called only once self is known
    // to be alive. A dialog closed in the meantime is left alone, without accept() or an error.
    if (!self || !isVisible()) co_return;
    if (inserted) {
        accept();
        co_return;
    }
    // Only the lock and the error change, so the query, fields and formats are still there for
    // another attempt.
    submitting_ = false;
    errorKey_ = QStringLiteral("field_group_insert_failed");
    render();
}

// The dialog is parented to the context's window, or has no parent when context is null. Only
// submit() accepts the dialog, after a successful insertion, so cancelling or closing it gives
// false.
QCoro::Task<bool> DocumentStudioFieldGroupDialog::show(QWidget* context, DocumentDataBindingController& controller) {
    auto* dialog = new DocumentStudioFieldGroupDialog(PlatformDocumentStudioLocalizations::current(), controller,
                                                      context ? context->window() : nullptr);
    const int result = co_await design::openDialog(dialog);
    co_return result == QDialog::Accepted;
}

}  // namespace nuvra::reporting

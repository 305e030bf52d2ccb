/*
 * Lets the user edit a completion contract through widgets that write straight into one draft. The
 * constructor reads the draft from JSON, builds the fixed part and then has `renderFields` make a
 * card for each field. Handlers on a card find their field by row number, so adding or removing a
 * field rebuilds all the cards. Errors appear when `validate` is called and go away when a key or
 * label is typed or the list of fields changes. The caller reads the result from the draft and has
 * to validate it first if it needs a valid contract.
 */
#include "platform/tasks/admin/presentation/task_completion_contract_editor.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/admin/presentation/task_routing_form_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using design::NuvraSwitch;

// The general label doubles as the fallback, so a role added to `taskContractRoles` without a case
// here would show as General.
QString roleLabelKey(const QString& role) {
    if (role == QLatin1String("EVIDENCE")) return QStringLiteral("taskAdminRoleEvidence");
    if (role == QLatin1String("REFERENCE")) return QStringLiteral("taskAdminRoleReference");
    return QStringLiteral("taskAdminRoleGeneral");
}

QString typeLabelKey(const QString& type) {
    if (type == QLatin1String("number")) return QStringLiteral("taskAdminFieldTypeNumber");
    if (type == QLatin1String("boolean")) return QStringLiteral("taskAdminFieldTypeBoolean");
    if (type == QLatin1String("date")) return QStringLiteral("taskAdminFieldTypeDate");
    return QStringLiteral("taskAdminFieldTypeString");
}

// A switch with its label; the switch shows what `apply` accepted.
QWidget* switchRow(const QString& objectName, const QString& text, bool on, std::function<void(bool)> apply, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = design::flushRow(row);
    layout->addWidget(routing_form::plainLabel(text, row), 1);
    auto* toggle = new NuvraSwitch(row);
    toggle->setObjectName(objectName);
    toggle->setAccessibleName(text);
    toggle->setChecked(on);
    // The handler moves the switch itself before passing the value on. With the switch as context
    // object, the connection ends when the switch is destroyed, as happens whenever the cards are
    // rebuilt.
    QObject::connect(toggle, &NuvraSwitch::toggleRequested, toggle, [toggle, apply](bool value) {
        toggle->setChecked(value);
        apply(value);
    });
    layout->addWidget(toggle);
    return row;
}

// The label serves as placeholder, accessible name and tooltip, so it can still be found once
// typed text hides the placeholder.
QLineEdit* textInput(const QString& objectName, const QString& label, const QString& text, QWidget* parent) {
    auto* input = new QLineEdit(text, parent);
    input->setObjectName(objectName);
    input->setPlaceholderText(label);
    input->setAccessibleName(label);
    input->setToolTip(label);
    return input;
}

}  // namespace

// The draft is read before the body runs, because the switch, the chips and the cards all take
// their first state from it.
TaskCompletionContractEditor::TaskCompletionContractEditor(const Json& initialContract, TaskAdminText t, QWidget* parent)
    : QWidget(parent), t_(std::move(t)), draft_(TaskContractDraft::fromJson(initialContract)) {
    setObjectName(QStringLiteral("completion_contract_editor"));
    auto* layout = design::flushColumn(this);
    auto* title = routing_form::plainLabel(t_(QStringLiteral("taskAdminCompletionContract"), {}), this);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    layout->addWidget(title);
    auto* help = routing_form::plainLabel(t_(QStringLiteral("taskAdminCompletionContractHelp"), {}), this);
    help->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(help);
    layout->addWidget(switchRow(
        QStringLiteral("contract_require_checklist"), t_(QStringLiteral("taskAdminRequireChecklist"), {}),
        draft_.requireChecklist, [this](bool on) { draft_.requireChecklist = on; }, this));

    layout->addWidget(routing_form::plainLabel(t_(QStringLiteral("taskAdminRequiredAttachmentRoles"), {}), this));
    auto* roles = new QHBoxLayout;
    for (const QString& role : taskContractRoles()) {
        auto* chip = new QPushButton(t_(roleLabelKey(role), {}), this);
        chip->setObjectName(QStringLiteral("contract_role_") + role);
        chip->setCheckable(true);
        // Set before the signal is connected, so showing the stored state does not change the
        // draft.
        chip->setChecked(draft_.roles.contains(role));
        connect(chip, &QPushButton::toggled, this, [this, role](bool on) {
            // Removing first keeps each role in the list at most once. Roles without a chip stay
            // in the draft untouched, and `toJson` leaves them out.
            draft_.roles.removeAll(role);
            if (on) draft_.roles.append(role);
        });
        roles->addWidget(chip);
    }
    roles->addStretch(1);
    layout->addLayout(roles);

    layout->addWidget(routing_form::plainLabel(t_(QStringLiteral("taskAdminRequiredFields"), {}), this));
    // Kept as a layout of its own so that `renderFields` can empty it without touching the widgets
    // above and below.
    fields_ = new QVBoxLayout;
    layout->addLayout(fields_);
    auto* add = new design::NuvraButton({.label = t_(QStringLiteral("taskAdminAddField"), {}),
                                         .onPressed = [this] { addField(); },
                                         .variant = design::NuvraButtonVariant::outlined,
                                         .icon = QStringLiteral("add")},
                                        this);
    add->setObjectName(QStringLiteral("contract_add_field"));
    layout->addWidget(add, 0, Qt::AlignLeading);
    error_ = routing_form::plainLabel(QString(), this);
    error_->setObjectName(QStringLiteral("contract_error"));
    QPalette errorColours = error_->palette();
    errorColours.setColor(QPalette::WindowText, QColor(0xB3, 0x26, 0x1E));
    error_->setPalette(errorColours);
    error_->hide();
    layout->addWidget(error_);
    layout->addStretch(1);
    // Comes last because it fills `fields_`, which must already exist.
    renderFields();
}

bool TaskCompletionContractEditor::validate() {
    const QString problem = draft_.firstProblem();
    // Called for an empty result too, which is what removes a message left from an earlier
    // attempt.
    setError(problem);
    return problem.isEmpty();
}

QString TaskCompletionContractEditor::errorText() const { return errorKey_.isEmpty() ? QString() : error_->text(); }

// Keeps the key, the text and the visibility in step. The key is what tells the other methods
// whether an error is showing, so the label should not be changed elsewhere.
void TaskCompletionContractEditor::setError(const QString& key) {
    errorKey_ = key;
    error_->setText(key.isEmpty() ? QString() : t_(key, {}));
    error_->setVisible(!key.isEmpty());
}

// Runs on each edit of a key or label, the two inputs that `firstProblem` looks at. It hides the
// message without checking again, so the problem may still be there at the next `validate`.
void TaskCompletionContractEditor::clearErrorOnTyping() {
    if (!errorKey_.isEmpty()) setError({});
}

void TaskCompletionContractEditor::addField() {
    // A new field starts with an empty key and empty labels, so `validate` fails until they are
    // filled in.
    draft_.fields.push_back(TaskContractField{});
    setError({});
    renderFields();
}

void TaskCompletionContractEditor::removeField(int row) {
    // A row outside the list changes nothing: the draft, the message and the cards all stay.
    if (row < 0 || row >= int(draft_.fields.size())) return;
    draft_.fields.erase(draft_.fields.begin() + row);
    setError({});
    // The cards must be rebuilt because their handlers hold row numbers. With three fields,
    // removing row 0 moves the old row 1 to 0, and its old card would go on editing row 1, now a
    // different field.
    renderFields();
}

void TaskCompletionContractEditor::renderFields() {
    // Deletion is deferred because a removal starts in the button of a card that is being taken
    // away; deleting it at once would destroy the button while its handler is still running.
    design::clearLayout(fields_, design::TakenWidgets::deletedLater);
    for (int row = 0; row < int(draft_.fields.size()); ++row) fields_->addWidget(fieldCard(row));
}

QWidget* TaskCompletionContractEditor::fieldCard(int row) {
    const QString index = QString::number(row);
    // Used just while the card is built. The handlers look the field up again by row, since adding
    // a field can move the vector's elements and leave a stored reference dangling.
    TaskContractField& field = draft_.fields[std::size_t(row)];
    auto* body = new QWidget;
    auto* layout = design::flushColumn(body);
    auto* keyRow = new QHBoxLayout;
    auto* key =
        textInput(QStringLiteral("contract_field_key_") + index, t_(QStringLiteral("taskAdminFieldKey"), {}), field.key, body);
    // `textEdited` reports the user's typing and not text set by code. The text is stored
    // untrimmed, so the draft matches what the input shows; trimming waits for the check and the
    // writing.
    connect(key, &QLineEdit::textEdited, this, [this, row](const QString& text) {
        draft_.fields[std::size_t(row)].key = text;
        clearErrorOnTyping();
    });
    keyRow->addWidget(key, 1);
    auto* remove = new design::NuvraIconButton({.icon = QStringLiteral("delete_outline"),
                                                .tooltip = t_(QStringLiteral("taskAdminRemoveField"), {}),
                                                .onPressed = [this, row] { removeField(row); }},
                                               body);
    remove->setObjectName(QStringLiteral("contract_field_remove_") + index);
    keyRow->addWidget(remove);
    layout->addLayout(keyRow);

    std::vector<design::NuvraDropdownOption<QString>> types;
    // Must hold the same types that `fieldFrom` accepts. It turns unknown types into "string", so
    // a field read from JSON has a matching option here. A new type needs adding in both places
    // and in `typeLabelKey`.
    for (const char* code : {"string", "number", "boolean", "date"}) {
        const QString type = QLatin1String(code);
        types.push_back({type, t_(typeLabelKey(type), {})});
    }
    auto* type = new design::NuvraDropdown<QString>(
        {.label = t_(QStringLiteral("taskAdminFieldType"), {}),
         .value = field.type,
         .options = types,
         .onChanged = [this, row](const QString& value) { draft_.fields[std::size_t(row)].type = value; }},
        [](const QString& value) { return value; }, body);
    type->setObjectName(QStringLiteral("contract_field_type_") + index);
    layout->addWidget(type);
    layout->addWidget(switchRow(
        QStringLiteral("contract_field_required_") + index, t_(QStringLiteral("taskAdminFieldRequired"), {}), field.required,
        [this, row](bool on) { draft_.fields[std::size_t(row)].required = on; }, body));
    for (std::size_t i = 0; i < taskContractLanguages().size(); ++i) {
        const TaskContractLanguage& language = taskContractLanguages()[i];
        auto* label = textInput(QStringLiteral("contract_field_label_%1_%2").arg(index, QLatin1String(language.code)),
                                t_(QStringLiteral("taskAdminFieldLabelIn"), {{QStringLiteral("language"), language.name}}),
                                field.labels[i], body);
        // Captures the language position as well as the row, because both are needed to reach the
        // right label.
        connect(label, &QLineEdit::textEdited, this, [this, row, i](const QString& text) {
            draft_.fields[std::size_t(row)].labels[i] = text;
            clearErrorOnTyping();
        });
        layout->addWidget(label);
    }
    auto* card = new design::NuvraCard(body, {}, this);
    card->setObjectName(QStringLiteral("contract_field_") + index);
    return card;
}

}  // namespace nuvra

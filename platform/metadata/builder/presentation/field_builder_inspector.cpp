/*
 * Shows the selected field's settings in a form, or a hint when no field is selected. buildForm()
 * creates the inputs once, and each of them sends its edits through controller_.change(). Data
 * comes back through render(), which refreshes the type, the required switch, the badge and the
 * options section on each call with a selection, but leaves the text inputs alone while syncedId_
 * still matches. An edit does not redraw the form by itself, so render() has to be called after
 * the controller changes.
 */
#include "platform/metadata/builder/presentation/field_builder_inspector.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/themed_divider.h"
#include "platform/metadata/builder/presentation/builder_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

namespace {

// These are page indexes in pages_ and follow the order in which the constructor adds the pages:
// the hint is 0, the form 1.
enum Page { nothingSelected, settings };

QString inputName(FieldInput which) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // FieldInput that has no name here. The return at the end serves only a value that matches
    // none of the cases.
    switch (which) {
    case FieldInput::code: return QStringLiteral("builder_input_code");
    case FieldInput::arabicName: return QStringLiteral("builder_input_name_ar");
    case FieldInput::englishName: return QStringLiteral("builder_input_name_en");
    case FieldInput::category: return QStringLiteral("builder_input_category");
    case FieldInput::defaultValue: return QStringLiteral("builder_input_default");
    case FieldInput::minimum: return QStringLiteral("builder_input_min");
    case FieldInput::maximum: return QStringLiteral("builder_input_max");
    case FieldInput::layoutWidth: return QStringLiteral("builder_input_span");
    case FieldInput::options: return QStringLiteral("builder_input_options");
    }
    return {};
}

}  // namespace

FieldBuilderInspector::FieldBuilderInspector(FieldBuilderController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    pages_ = new QStackedWidget;
    QLabel* none = lookLabel(QStringLiteral("اختر حقلاً لتعديل خصائصه."), TextLook::mutedBody, pages_);
    none->setObjectName(QStringLiteral("builder_inspector_empty"));
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);
    pages_->addWidget(none);
    pages_->addWidget(panelScroll(buildForm(), pages_));
    auto* outer = design::flushColumn(this);
    outer->addWidget(panelCard(pages_, QStringLiteral("builder_inspector"), this));
    // This must come after buildForm(): if a field is already selected, render() uses the
    // dropdown, the switch, the badge and the options section that it creates.
    render();
}

// Creates one text input and enters it in inputs_, the map that fill() and input() read. An input
// made without this method would never be filled from the field. Placing the result in a layout is
// left to the caller.
design::NuvraTextField* FieldBuilderInspector::addInput(FieldInput which, const QString& label, QWidget* parent) {
    design::NuvraTextFieldParams params;
    params.label = label;
    // Options are typed one per line, so this input shows at least three lines and at most five.
    // The others keep the default line settings.
    if (which == FieldInput::options) {
        params.minLines = 3;
        params.maxLines = 5;
    }
    // Runs on each change of the text, not just when editing ends. Both lambdas hold copies of
    // what they need, and applyInputText() turns the raw text into the field's value, the opposite
    // way to inputText() in fill().
    params.onChanged = [this, which](const QString& text) {
        controller_.change([which, text](BuilderField& field) { applyInputText(field, which, text); });
    };
    auto* field = new design::NuvraTextField(std::move(params), parent);
    field->setObjectName(inputName(which));
    inputs_.insert(which, field);
    return field;
}

// Builds the form once and returns it without a parent; the constructor passes it on to
// panelScroll(). The widgets that depend on the field are kept in members, so that render() can
// update them without building the form again.
QWidget* FieldBuilderInspector::buildForm() {
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    auto* header = new QHBoxLayout;
    header->addWidget(panelHeading(QStringLiteral("إعدادات الحقل"), 16, form), 1);
    inheritedBadge_ = new design::NuvraBadge(QStringLiteral("سيُنشأ تخصيص للمنشأة"), design::NuvraBadgeVariant::warning, form);
    inheritedBadge_->setObjectName(QStringLiteral("builder_inspector_inherited"));
    header->addWidget(inheritedBadge_);
    column->addLayout(header);
    column->addWidget(design::themedDivider(form));

    column->addWidget(addInput(FieldInput::code, QStringLiteral("الرمز (Field Code)"), form));
    column->addWidget(addInput(FieldInput::arabicName, QStringLiteral("الاسم بالعربية"), form));
    column->addWidget(addInput(FieldInput::englishName, QStringLiteral("الاسم بالإنجليزية"), form));
    // The dropdown starts with empty params. Its label, value, choices and change handler come
    // from render(), so it is of no use until a field has been selected.
    type_ = new design::NuvraDropdown<DynamicFieldType>(
        {}, [](DynamicFieldType type) { return apiName(type); }, form);
    type_->setObjectName(QStringLiteral("builder_input_type"));
    column->addWidget(type_);
    column->addWidget(addInput(FieldInput::category, QStringLiteral("القسم (Category)"), form));
    auto* requiredRow = new QHBoxLayout;
    QLabel* requiredLabel = lookLabel(QStringLiteral("حقل مطلوب"), TextLook::body, form);
    requiredRow->addWidget(requiredLabel, 1);
    required_ = new design::NuvraSwitch(form);
    required_->setObjectName(QStringLiteral("builder_input_required"));
    // The handler only changes the field. The position of the switch is set from field.required in
    // render(), so the field decides what is shown.
    connect(required_, &design::NuvraSwitch::toggleRequested, this,
            [this](bool on) { controller_.change([on](BuilderField& field) { field.required = on; }); });
    requiredRow->addWidget(required_);
    column->addLayout(requiredRow);
    column->addWidget(addInput(FieldInput::defaultValue, QStringLiteral("القيمة الافتراضية"), form));

    column->addWidget(design::themedDivider(form));
    column->addWidget(panelHeading(QStringLiteral("التحقق والتخطيط"), 14, form));
    column->addWidget(addInput(FieldInput::minimum, QStringLiteral("الحد الأدنى"), form));
    column->addWidget(addInput(FieldInput::maximum, QStringLiteral("الحد الأقصى"), form));
    column->addWidget(addInput(FieldInput::layoutWidth, QStringLiteral("عرض التخطيط (1–12)"), form));

    // The divider, heading and input for the options share one container, so render() can show or
    // hide them together with a single call.
    optionsArea_ = new QWidget(form);
    optionsArea_->setObjectName(QStringLiteral("builder_options_section"));
    auto* options = design::flushColumn(optionsArea_);
    options->addWidget(design::themedDivider(optionsArea_));
    options->addWidget(panelHeading(QStringLiteral("الخيارات (سطر لكل خيار)"), 14, optionsArea_));
    options->addWidget(addInput(FieldInput::options, QStringLiteral("الخيارات"), optionsArea_));
    column->addWidget(optionsArea_);

    auto* actions = new QHBoxLayout;
    // The step is relative to the field's present place: -1 here means one place up, and +1 below
    // means one place down.
    auto* up = new design::NuvraIconButton(
        {QStringLiteral("arrow_upward"), QStringLiteral("تحريك لأعلى"), [this] { controller_.move(-1); }}, form);
    up->setObjectName(QStringLiteral("builder_move_up"));
    actions->addWidget(up);
    auto* down = new design::NuvraIconButton(
        {QStringLiteral("arrow_downward"), QStringLiteral("تحريك لأسفل"), [this] { controller_.move(+1); }}, form);
    down->setObjectName(QStringLiteral("builder_move_down"));
    actions->addWidget(down);
    actions->addStretch(1);
    design::NuvraButtonParams remove;
    remove.label = QStringLiteral("حذف الحقل");
    remove.icon = QStringLiteral("delete");
    remove.variant = design::NuvraButtonVariant::secondary;
    remove.onPressed = [this] { controller_.deleteSelected(); };
    auto* removeButton = new design::NuvraButton(remove, form);
    removeButton->setObjectName(QStringLiteral("builder_inspector_delete"));
    actions->addWidget(removeButton);
    column->addLayout(actions);
    column->addStretch(1);
    return form;
}

// Writes the field's values into all inputs in inputs_, including the options input while its
// section is hidden. That input is therefore already filled when the type changes to one that has
// options.
void FieldBuilderInspector::fill(const BuilderField& field) {
    for (auto it = inputs_.cbegin(); it != inputs_.cend(); ++it) {
        const QString text = inputText(field, it.key());
        // An input is either a single-line or a multi-line editor, and the one it lacks comes back
        // as null, so the two are tried in turn.
        if (QLineEdit* line = it.value()->lineEdit()) {
            // Setting the text would otherwise emit a change signal and send the value just loaded
            // back to the controller as an edit. The blocker ends with this branch, so typing is
            // reported again right after.
            const QSignalBlocker block(line);
            line->setText(text);
        } else if (QPlainTextEdit* lines = it.value()->textEdit()) {
            const QSignalBlocker block(lines);
            lines->setPlainText(text);
        }
    }
}

void FieldBuilderInspector::render() {
    // The pointer is used only during this call. The handler set below captures the chosen type
    // instead, because it runs later, when the pointer may no longer be valid.
    const BuilderField* field = controller_.selectedField();
    if (!field) {
        // The inputs keep their text; the next selection fills them.
        syncedId_.reset();
        pages_->setCurrentIndex(nothingSelected);
        return;
    }
    pages_->setCurrentIndex(settings);
    // Each keystroke changes the field, and a refill on the redraw that follows would move the
    // cursor and clear the undo history. While field A stays selected the ids match and the inputs
    // are left alone; selecting B makes them differ, so B's texts are loaded. An empty syncedId_
    // differs from any id, so the first selection always fills.
    if (syncedId_ != field->id) {
        syncedId_ = field->id;
        fill(*field);
    }
    // From here on everything is refreshed on each render, even for the same field, because an
    // edit can change it: a new type, for instance, may show or hide the options.
    inheritedBadge_->setVisible(field->inherited);
    design::NuvraDropdown<DynamicFieldType>::Params type;
    type.label = QStringLiteral("نوع الحقل");
    type.value = field->type;
    // The choices are the full list of types, each labelled with its API name, which is not
    // translated.
    for (const DynamicFieldType each : kAllDynamicFieldTypes) type.options.push_back({each, apiName(each)});
    // One turn of the event loop later: the dropdown is still in its own
    // handler, and the change redraws it with new params.
    type.onChanged = [this](DynamicFieldType chosen) {
        // Passing this as the timer's context drops the call if the inspector is destroyed before
        // it runs. The chosen type is captured by value, since the handler's argument is gone by
        // then.
        QTimer::singleShot(0, this, [this, chosen] { controller_.change([chosen](BuilderField& f) { f.type = chosen; }); });
    };
    type_->setParams(std::move(type));
    required_->setChecked(field->required);
    optionsArea_->setVisible(hasOptions(field->type));
}

}  // namespace nuvra::metadata::builder

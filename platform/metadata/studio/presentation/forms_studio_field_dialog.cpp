/*
 * Asks the user for the data of one field and hands the answer back to a coroutine. ask creates
 * the dialog, opens it, waits for its finished signal and returns the entered values, or nothing
 * when it was cancelled. The constructor copies the field into the inputs, and values reads them
 * back; the type is the exception, as chooseType keeps it in type_. For an inherited field the
 * same dialog serves as a read-only view: inputs are locked, there is no save button, and ask
 * returns nothing.
 */
#include "platform/metadata/studio/presentation/forms_studio_field_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"

#include <QCheckBox>
#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::metadata::studio {

namespace {

// The name becomes the object name, by which the input can be looked up; the label is the text
// shown to the user.
design::NuvraTextField* textInput(QWidget* parent, const QString& name, const QString& label, const QString& value,
                                  bool readOnly = false) {
    design::NuvraTextFieldParams params;
    params.label = label;
    params.initialValue = value;
    params.readOnly = readOnly;
    auto* field = new design::NuvraTextField(params, parent);
    field->setObjectName(name);
    return field;
}

}  // namespace

// The field is read during construction alone. What is needed later, the inherited flag and the
// type, is copied into members, so the reference need not outlive the constructor.
FormsStudioFieldDialog::FormsStudioFieldDialog(const BuilderField& field, bool isNew, QWidget* parent)
    : QDialog(parent), inherited_(field.inherited), type_(field.type) {
    setObjectName(QStringLiteral("forms_studio_field_dialog"));
    const bool rtl = design::isRightToLeft(parent ? parent : this);
    // Set explicitly because Qt does not pass a widget's layout direction on to a child that is a
    // window, as a dialog is.
    setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* outer = new QVBoxLayout(this);

    auto* titleRow = new QHBoxLayout;
    auto* titleIcon = new design::IconView(this);
    titleIcon->setIcon(QStringLiteral("edit_note_rounded"), 22, theme.primary);
    titleRow->addWidget(titleIcon);
    // An inherited field is defined, and edited, at its own level: shown here, never changed.
    const bool locked = field.inherited;
    // isNew is tested first, so it decides the heading even for a field that is marked inherited.
    const QString heading = isNew ? pick(rtl, QStringLiteral("إضافة حقل / مكوّن جديد"), QStringLiteral("Add New Field Component"))
                            : locked
                                ? pick(rtl, QStringLiteral("بيانات الحقل الموروث"), QStringLiteral("Inherited Field Component"))
                                : pick(rtl, QStringLiteral("تعديل بيانات الحقل"), QStringLiteral("Edit Field Component"));
    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("field_dialog_title"));
    title->setFont(design::themeFont(theme, theme.type.titleLarge, 600));
    titleRow->addWidget(title, 1);
    outer->addLayout(titleRow);
    setWindowTitle(title->text());

    auto* scroll = design::makeFlatScrollArea(this);
    auto* content = new QWidget(scroll);
    content->setFixedWidth(520);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(int(theme.spacing.md));
    if (locked) {
        // An empty scopeType is shown as GLOBAL, giving "Inherited from the GLOBAL level: ...".
        auto* note = new QLabel(pick(rtl, QStringLiteral("حقل موروث من مستوى %1: يُعدَّل في مساحة عمل ذلك المستوى."),
                                     QStringLiteral("Inherited from the %1 level: edit it in that level's workspace."))
                                    .arg(field.scopeType.isEmpty() ? QStringLiteral("GLOBAL") : field.scopeType),
                                content);
        note->setObjectName(QStringLiteral("field_inherited_note"));
        // The note contains scopeType, which is data. By default QLabel guesses the format, and a
        // value that looks like HTML would be shown as markup.
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    code_ = textInput(content, QStringLiteral("field_code"),
                      pick(rtl, QStringLiteral("رمز الحقل (Code)"), QStringLiteral("Field Code")), field.attributeCode, locked);
    column->addWidget(code_);

    auto* names = new QHBoxLayout;
    nameAr_ = textInput(content, QStringLiteral("field_name_ar"),
                        pick(rtl, QStringLiteral("الاسم بالعربية"), QStringLiteral("Arabic Label")), field.displayNameAr, locked);
    nameEn_ =
        textInput(content, QStringLiteral("field_name_en"),
                  pick(rtl, QStringLiteral("الاسم بالإنجليزية"), QStringLiteral("English Label")), field.displayNameEn, locked);
    names->addWidget(nameAr_);
    names->addWidget(nameEn_);
    column->addLayout(names);

    auto* typeRow = new QHBoxLayout;
    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(new QLabel(pick(rtl, QStringLiteral("نوع البيانات"), QStringLiteral("Data Type")), content));
    design::NuvraDropdown<int>::Params typeParams;
    // The dropdown works with int values, so the enum is cast here and cast back where a value is
    // chosen or labelled.
    for (const DynamicFieldType type : kAllDynamicFieldTypes) typeParams.options.push_back({int(type), typeLabel(type, rtl)});
    typeParams.value = int(type_);
    // Without a handler for an inherited field, type_ keeps the value it got from the field.
    if (!inherited_) typeParams.onChanged = [this](const int& chosen) { chooseType(DynamicFieldType(chosen)); };
    typePicker_ = new design::NuvraDropdown<int>(
        typeParams, [rtl](const int& type) { return typeLabel(DynamicFieldType(type), rtl); }, content);
    typePicker_->setObjectName(QStringLiteral("field_type"));
    typeColumn->addWidget(typePicker_);
    typeRow->addLayout(typeColumn, 1);
    category_ =
        textInput(content, QStringLiteral("field_category"),
                  pick(rtl, QStringLiteral("التصنيف / القسم"), QStringLiteral("Category / Section")), field.category, locked);
    typeRow->addWidget(category_, 1);
    column->addLayout(typeRow);

    // A field with no default value and one whose default is an empty text look alike here: both
    // start with an empty input.
    defaultValue_ = textInput(content, QStringLiteral("field_default"),
                              pick(rtl, QStringLiteral("القيمة الافتراضية"), QStringLiteral("Default Value")),
                              field.defaultValue.value_or(QString()), locked);
    column->addWidget(defaultValue_);
    required_ =
        new QCheckBox(pick(rtl, QStringLiteral("حقل إلزامي مطلوب (Required)"), QStringLiteral("Required Field")), content);
    required_->setObjectName(QStringLiteral("field_required"));
    required_->setChecked(field.required);
    // The text inputs were given the lock as read-only; the check box and the type picker are
    // disabled instead.
    required_->setEnabled(!locked);
    typePicker_->setEnabled(!locked);
    column->addWidget(required_);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(locked ? pick(rtl, QStringLiteral("إغلاق"), QStringLiteral("Close"))
                                          : pick(rtl, QStringLiteral("إلغاء"), QStringLiteral("Cancel")),
                                   this);
    cancel->setObjectName(QStringLiteral("field_dialog_cancel"));
    cancel->setFlat(true);
    // reject closes the dialog with the result Rejected and emits finished, which lets the waiting
    // ask go on. Closing an inherited field takes the same path.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    if (!locked) {
        design::NuvraButtonParams save;
        save.label = pick(rtl, QStringLiteral("حفظ التعديلات"), QStringLiteral("Save Changes"));
        save.icon = QStringLiteral("check_rounded");
        // Accepting checks none of the inputs, so the caller of ask has to be ready for an empty
        // code or name.
        save.onPressed = [this] { accept(); };
        auto* saveButton = new design::NuvraButton(save, this);
        saveButton->setObjectName(QStringLiteral("field_dialog_save"));
        actions->addWidget(saveButton);
    }
    outer->addLayout(actions);
    resize(580, 560);
}

void FormsStudioFieldDialog::chooseType(DynamicFieldType type) { type_ = type; }

// The order has to match the members of FieldDialogValues. Several neighbours are texts, so
// swapping two of them would still compile and put values in the wrong place.
FieldDialogValues FormsStudioFieldDialog::values() const {
    return {code_->text(),     nameAr_->text(),       nameEn_->text(),       type_,
            category_->text(), defaultValue_->text(), required_->isChecked()};
}

// The field is used before the co_await and not after it. A coroutine does not keep the target of
// a reference parameter alive, so code added after the wait must not read it.
QCoro::Task<std::optional<FieldDialogValues>> FormsStudioFieldDialog::ask(QWidget* parent, const BuilderField& field,
                                                                          bool isNew) {
    // The parent owns the dialog and may be destroyed during the wait; the QPointer then turns
    // null instead of dangling.
    QPointer<FormsStudioFieldDialog> dialog = new FormsStudioFieldDialog(field, isNew, parent);
    dialog->setWindowModality(Qt::WindowModal);
    // open returns at once, unlike exec, which would run an event loop of its own. The waiting is
    // done by the coroutine.
    dialog->open();
    // Deleted here, not on close: a dialog deleted on close can be gone
    // before the awaited signal is delivered, and the await never resumes.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    // A dialog that is gone counts as cancelled, since its inputs can no longer be read.
    if (!dialog) co_return std::nullopt;
    std::optional<FieldDialogValues> chosen;
    // The inherited flag is tested here as well, so that no values leave the dialog for such a
    // field even if it ends as accepted.
    if (result == QDialog::Accepted && !dialog->inherited_) chosen = dialog->values();
    // The values are copied out before this. Deletion is deferred because the coroutine may have
    // been resumed from within the dialog's own finished signal, where a direct delete would
    // destroy the sender while it is still emitting.
    dialog->deleteLater();
    co_return chosen;
}

}  // namespace nuvra::metadata::studio

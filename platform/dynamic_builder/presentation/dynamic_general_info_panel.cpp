/*
 * Shows a definition's general data in editable controls and turns each user edit into a changed
 * copy for the owner. setDefinition() stores the definition and fills the controls; edited() or
 * chooseScope() hands a copy to onChanged_, and the stored definition stays as it was until
 * setDefinition() is called again. The controls are built once from constant tables, and their
 * position in the arrays ties them to the Input enum, the scopes and the summary values.
 */
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"
#include "platform/dynamic_builder/presentation/text_sync.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

namespace {

// Static texts of one input. A maxLines above 1 makes it a fixed-height multi-line editor that
// sits outside the grid.
struct InputFace {
    const char* labelKey;  // null: the literal requirements label
    const char* hint;
    int maxLines;
};

// Indexed by Input, so the rows must keep the order of that enum. The first six land in the
// two-column grid; the constructor places the last two by name.
const InputFace kInputs[DynamicGeneralInfoPanel::kInputCount] = {
    {"definitionCodeLabel", "e.g. CBC, BIOCHEM_01", 1},
    {"categoryLabel", "e.g. Hematology, Clinical Chemistry", 1},
    {"nameArLabel", "اسم التعريف بالعربية", 1},
    {"nameEnLabel", "Definition Name in English", 1},
    {"nameKuLabel", "Navê pênasê bi kurdî", 1},
    {"nameTrLabel", "Tanım adı Türkçe", 1},
    {"descriptionLabel", "وصف تفصيلي للتعريف وأهدافه التشغيلية", 2},
    {nullptr, "مثال: صيام 8-12 ساعة قبل التحليل / مكعبات خرسانية معالجة بالماء 28 يوماً / حجم العينة لا يقل عن 500 مل...", 2},
};

struct ScopeFace {
    const char* labelKey;
    const char* icon;
    const char* value;
};

// chips_ is built in this order, and setDefinition() looks up a chip's value by the same index.
// `value` is what the definition's scope holds.
const ScopeFace kScopes[] = {
    {"scopeFacility", "business", "FACILITY"},
    {"scopeOrganization", "account_tree", "ORGANIZATION"},
    {"scopeGlobal", "public", "GLOBAL"},
};

}  // namespace

QString DynamicGeneralInfoPanel::requirementsText(const Json& metadata) {
    const Json& value = json_read::valueAt(metadata, "requirements");
    return value.is_null() ? QString() : json_read::textForm(value);
}

// onChanged is called without a test for an empty function, so a callable one must be passed.
DynamicGeneralInfoPanel::DynamicGeneralInfoPanel(ChangeAction onChanged, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)) {
    const auto theme = design::controlThemeFor(this);
    QVBoxLayout* column = views::scrollingColumn(this, 12);
    QWidget* body = column->parentWidget();
    column->addWidget(views::label(views::text("tabGeneralInfo"), body, true, theme.onSurface, theme.type.titleMedium.pixelSize));
    column->addWidget(
        views::label(views::text("generalInfoDescription"), body, false, theme.outline, theme.type.bodySmall.pixelSize));

    // Creates the fields before laying them out, as the grid and the two full-width editors come
    // at different places in the column. The lambda captures Input(i) by value, so every field
    // reports its own input.
    for (int i = 0; i < kInputCount; ++i) {
        const InputFace& face = kInputs[i];
        const QString label = face.labelKey ? views::text(face.labelKey)
                                            : QStringLiteral("متطلبات وإرشادات الفحص (Test Requirements & Instructions)");
        fields_[i] =
            new design::NuvraTextField({.label = label,
                                        .hint = QString::fromUtf8(face.hint),
                                        .onChanged = [this, input = Input(i)](const QString& text) { edited(input, text); },
                                        .maxLines = face.maxLines},
                                       body);
        if (face.maxLines > 1) fields_[i]->textEdit()->setFixedHeight(64);
    }
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // Fills two columns row by row: index 3, nameEn, goes to row 3 / 2 = 1 and column 3 % 2 = 1,
    // beside nameAr.
    for (int i = 0; i < 6; ++i) grid->addWidget(fields_[i], i / 2, i % 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    column->addWidget(views::label(views::text("lblScope"), body, true, theme.onSurface));
    auto* chipRow = new QHBoxLayout();
    chipRow->setSpacing(8);
    for (const ScopeFace& scope : kScopes) {
        auto* chip = new design::NuvraChip(views::text(scope.labelKey), design::NuvraChipKind::choice, body);
        chip->setLeadingIcon(QString::fromLatin1(scope.icon), theme.onSurface);
        connect(chip, &QAbstractButton::clicked, this, [this, value = QString::fromLatin1(scope.value)] { chooseScope(value); });
        chips_.append(chip);
        chipRow->addWidget(chip);
    }
    chipRow->addStretch(1);
    column->addLayout(chipRow);
    column->addWidget(fields_[description]);
    column->addWidget(fields_[requirements]);

    auto* summary = new QWidget();
    auto* summaryRow = new QHBoxLayout(summary);
    // The order of these keys must match values[] and colors[] in setDefinition(), which are read
    // by the same index.
    for (const char* key : {"definitionVersion", "schemaVersion", "lblStatus", "definitionType"}) {
        auto* item = new QVBoxLayout();
        auto* caption = views::label(views::text(key), summary, false, theme.muted, theme.type.bodySmall.pixelSize);
        auto* value = views::label({}, summary, true);
        for (QLabel* l : {caption, value}) {
            l->setAlignment(Qt::AlignHCenter);
            // With the width hint ignored, a long value does not widen the card; the full text is
            // in the tooltip set by setDefinition().
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        item->addWidget(caption);
        item->addWidget(value);
        summary_.append(value);
        summaryRow->addLayout(item, 1);
    }
    column->addWidget(views::raisedCard(summary));
    column->addStretch(1);
}

// Reads the member that edited() writes for the same input, so a new Input needs a case in both
// and a row in kInputs.
QString DynamicGeneralInfoPanel::valueOf(Input input, const DynamicDefinitionDTO& d) const {
    switch (input) {
    case code: return d.definitionCode;
    case category: return d.category;
    case nameAr: return d.nameAr;
    case nameEn: return d.nameEn;
    case nameKu: return d.nameKu;
    case nameTr: return d.nameTr;
    case description: return d.description;
    case requirements: return requirementsText(d.metadata);
    }
    return {};
}

void DynamicGeneralInfoPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    // Must be worked out before definition_ is overwritten. The first call has nothing stored and
    // so counts as another definition.
    const bool sameDefinition = definition_ && definition_->id == definition.id;
    definition_ = definition;
    for (int i = 0; i < kInputCount; ++i) {
        const QString value = valueOf(Input(i), definition);
        design::NuvraTextField* field = fields_[i];
        // Where lineEdit() is null the field is a multi-line one, and its text edit is used
        // instead.
        if (QLineEdit* line = field->lineEdit()) {
            sameDefinition ? syncIfChanged(line, value) : replaceText(line, value);
        } else {
            sameDefinition ? syncIfChanged(field->textEdit(), value) : replaceText(field->textEdit(), value);
        }
        setTextFieldReadOnly(field, readOnly);
    }
    readOnly_ = readOnly;

    std::optional<design::ControlTheme> theme;  // read only when a look changes
    const auto themed = [&]() -> const design::ControlTheme& {
        if (!theme) theme = design::controlThemeFor(this);
        return *theme;
    };
    // A scope that matches no table value leaves every chip unselected. Chips whose selection and
    // enabled state already fit are skipped, which saves the theme lookup and the icon change.
    for (int i = 0; i < chips_.size(); ++i) {
        const bool selected = definition.scope == QLatin1String(kScopes[i].value);
        if (chips_[i]->isSelected() == selected && chips_[i]->isEnabled() == !readOnly) continue;
        chips_[i]->setSelected(selected);
        chips_[i]->setEnabled(!readOnly);
        chips_[i]->setLeadingIcon(QString::fromLatin1(kScopes[i].icon), selected ? themed().primary : themed().onSurface);
    }

    // Version 3 is shown as v3.0; the ending is fixed text.
    const QString values[] = {QStringLiteral("v") + QString::number(definition.definitionVersion) + QStringLiteral(".0"),
                              definition.schemaVersion, definition.status.wireValue(), definition.definitionType};
    for (int i = 0; i < summary_.size(); ++i) {
        if (summary_[i]->text() == values[i]) continue;
        const QColor colors[] = {themed().primary, themed().secondary, themed().info, themed().onSurface};
        summary_[i]->setText(values[i]);
        summary_[i]->setToolTip(values[i]);
        views::setLabelLook(summary_[i], true, colors[i]);
    }
}

// Does nothing before the first setDefinition() or in read-only mode. Otherwise one member of
// Changes is set and copyWith() builds the reported definition from the stored one.
void DynamicGeneralInfoPanel::edited(Input input, const QString& text) {
    if (!definition_ || readOnly_) return;
    DynamicDefinitionDTO::Changes changes;
    switch (input) {
    case code: changes.definitionCode = text; break;
    case category: changes.category = text; break;
    case nameAr: changes.nameAr = text; break;
    case nameEn: changes.nameEn = text; break;
    case nameKu: changes.nameKu = text; break;
    case nameTr: changes.nameTr = text; break;
    case description: changes.description = text; break;
    case requirements: {
        // The new metadata replaces the old as a whole, so the other keys are copied along first;
        // metadata that is not an object gives way to an empty one. Clearing the field stores an
        // empty string and keeps the key.
        Json metadata = definition_->metadata.is_object() ? definition_->metadata : Json::object();
        metadata["requirements"] = toStdString(text);
        changes.metadata = std::move(metadata);
        break;
    }
    }
    onChanged_(definition_->copyWith(changes));
}

void DynamicGeneralInfoPanel::chooseScope(const QString& scope) {
    if (!definition_ || readOnly_) return;
    if (definition_->scope == scope) {
        // Tapping the chosen chip clears nothing; it stays chosen.
        setDefinition(*definition_, readOnly_);
        return;
    }
    // The chips are not updated here; they follow with the next setDefinition().
    onChanged_(definition_->copyWith({.scope = scope}));
}

}  // namespace nuvra::dynamic_builder

/*
 * Simulates the finished form: sample values are typed in, and formulas, reference ranges and
 * result states are worked out from them. setDefinition() collects formulas and ranges, then
 * rebuilds the rows or keeps them, depending on a signature of what they display. Input widgets
 * report through enterValue(), which stores the value under its field code in entered_ and queues
 * refresh(). refresh() computes an outcome from the definition, formulas, ranges and entered
 * values and writes it into the existing labels. Entered values and typed texts live outside the
 * widgets, so they survive a rebuild.
 */
#include "platform/dynamic_builder/presentation/dynamic_live_preview_panel.h"

#include "platform/common/numbers.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/themed_divider.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/metadata/runtime/field_renderer_registry.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

namespace {

QString language() { return PlatformLocalizationEngine::currentLanguage(); }

QString nameOf(const DynamicFieldDefinitionDTO& field) {
    const QString name = field.getLocalizedName(language());
    return name.isEmpty() ? field.fieldCode : name;
}

// Keeps a unit such as 10^12/L in its own order inside right-to-left text.
QString isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

// The type checks compare upper-case text, so a stored "number" is treated like "NUMBER".
QString upperType(const DynamicFieldDefinitionDTO& field) { return field.dataType.toUpper(); }

bool isNumericInput(const QString& type) {
    return type == QLatin1String("NUMBER") || type == QLatin1String("DECIMAL") || type == QLatin1String("INTEGER");
}

// Translates a field into the form the shared renderers take. Types matched by no branch, TEXT
// among them, keep the config's default type. CALCULATED counts as a number here although
// isNumericInput() leaves it out, so such a field, if it ends up as an input, goes through the
// number renderer and not through buildTextInput().
metadata::MetadataFieldConfig configFor(const DynamicFieldDefinitionDTO& field) {
    const QString type = upperType(field);
    metadata::MetadataFieldConfig config;
    config.key = field.fieldCode;
    config.label = nameOf(field);
    if (isNumericInput(type) || type == QLatin1String("CALCULATED")) {
        config.type = metadata::MetadataFieldType::number;
    } else if (type == QLatin1String("BOOLEAN")) {
        config.type = metadata::MetadataFieldType::boolean;
    } else if (type == QLatin1String("DATE") || type == QLatin1String("DATETIME")) {
        config.type = metadata::MetadataFieldType::date;
    } else if (type == QLatin1String("LIST") || type == QLatin1String("MULTI_SELECT")) {
        config.type = metadata::MetadataFieldType::select;
    }
    if (!field.dataSource.staticOptions.isEmpty()) config.options = field.dataSource.staticOptions;
    return config;
}

QColor tint(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// `name` must be the label's object name, as the selector matches by it. The background is written
// as #AARRGGBB to keep its alpha, while the text colour is plain #RRGGBB.
QString chipStyle(const char* name, const QColor& color, double alpha) {
    return QStringLiteral("#%1 { color: %2; background: %3; border-radius: 8px; padding: 2px 8px; }")
        .arg(QLatin1String(name), color.name(), tint(color, alpha).name(QColor::HexArgb));
}

QLabel* chip(const QString& text, const char* name, const QColor& color, double alpha, QWidget* parent) {
    QLabel* label = views::label(text, parent, false, color);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(chipStyle(name, color, alpha));
    return label;
}

// The 18 pixel radius is half the fixed 36 pixel side, which turns the square background into a
// circle.
QLabel* circledIcon(const QString& name, const QColor& color, QWidget* parent) {
    QLabel* icon = views::icon(name, 20, color, parent);
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    icon->setObjectName(QStringLiteral("previewIcon"));
    icon->setStyleSheet(
        QStringLiteral("#previewIcon { background: %1; border-radius: 18px; }").arg(tint(color, 0.15).name(QColor::HexArgb)));
    return icon;
}

struct StatusLook {
    QColor color;
    double alpha;
};

// Low and high share the warning look; every status other than these and normal falls to the
// danger look.
StatusLook statusLook(const design::ControlTheme& theme, ResultEvaluationStatus status) {
    switch (status) {
    case ResultEvaluationStatus::normal: return {theme.success, 0.12};
    case ResultEvaluationStatus::low:
    case ResultEvaluationStatus::high: return {theme.warning, 0.15};
    default: return {theme.danger, 0.12};
    }
}

const QColor kGreenDark(0x1b, 0x5e, 0x20);
const QColor kGreenLight(0xe8, 0xf5, 0xe9);
const QColor kGreenBorder(0xa5, 0xd6, 0xa7);
const QColor kGreenBox(0xc8, 0xe6, 0xc9);

}  // namespace

// Registers the default renderers before buildFieldInput() can ask for one. The scroll area starts
// without a widget, which setDefinition() takes as the sign that no rows were built yet.
DynamicLivePreviewPanel::DynamicLivePreviewPanel(QWidget* parent) : DynamicBuilderPanel(parent) {
    metadata::FieldRendererRegistry::initDefaults();
    const auto theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(this, QMargins(16, 12, 16, 0), 8);

    auto* header = new QHBoxLayout();
    header->addWidget(views::icon(QStringLiteral("visibility"), 20, theme.primary, this));
    headerTitle_ = views::label(views::text("liveRuntimePreview"), this, true, theme.primary);
    headerTitle_->setObjectName(QStringLiteral("previewHeaderTitle"));
    headerTitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(headerTitle_, 1);
    header->addWidget(chip(views::text("runtimeSimulated"), "previewSimulatedChip", theme.success, 0.12, this));
    column->addLayout(header);

    title_ = views::label(QString(), this, true, theme.onSurface, theme.type.titleMedium.pixelSize);
    title_->setObjectName(QStringLiteral("previewTitle"));
    title_->setWordWrap(true);
    column->addWidget(title_);
    description_ = views::label(QString(), this, false, theme.outline);
    description_->setObjectName(QStringLiteral("previewDescription"));
    description_->setWordWrap(true);
    column->addWidget(description_);
    column->addWidget(design::themedDivider(this));

    scroll_ = design::makeFlatScrollArea(this);
    column->addWidget(scroll_, 1);
}

// Does as little as the change allows: the heading alone when fields, capabilities and language
// are the same, new records in the old widgets when the signature is the same, and otherwise new
// rows. Keeping the widgets matters because a rebuild deletes the input in use, and its focus and
// caret with it.
void DynamicLivePreviewPanel::setDefinition(const DynamicDefinitionDTO& definition, bool) {
    // Typing in the general tab changes only the heading: the rows and their
    // values come from the fields and capabilities alone.
    const bool sameContent = scroll_->widget() != nullptr && shownLanguage_ == language() &&
                             definition.fields == definition_.fields &&
                             definition.capabilitiesData == definition_.capabilitiesData;
    // Has to follow the comparison above, which still needs the previous definition and language.
    definition_ = definition;
    shownLanguage_ = language();
    const QString name = definition_.getLocalizedName(shownLanguage_);
    title_->setText(name.isEmpty() ? QStringLiteral("Form Title") : name);
    description_->setText(definition_.description);
    description_->setVisible(!definition_.description.isEmpty());
    if (sameContent) return;

    // formulas_ must be current before rowsSignature() runs, as the signature records which fields
    // are calculated.
    formulas_ = live_preview::collectFormulas(definition_);
    ranges_ = live_preview::collectReferenceRanges(definition_);

    Json signature = rowsSignature();
    // The widget test forces the first build, whatever signature_ starts as.
    if (signature != signature_ || !scroll_->widget()) {
        signature_ = std::move(signature);
        rebuildRows();
    } else {
        // Same rows: keep their widgets, take the new field records.
        for (qsizetype i = 0; i < rows_.size(); ++i) rows_[i].field = definition_.fields[i];
        // An equal signature means the same formulas in the same order, so the cards and the new
        // list can be matched by index.
        const auto loose = live_preview::formulasWithoutField(formulas_, definition_.fields);
        for (qsizetype i = 0; i < formulaCards_.size(); ++i) formulaCards_[i].formula = loose[i];
    }
    refresh();
}

// Stores a sample value; several calls before the event loop runs again lead to one refresh(). An
// invalid QVariant stands for an emptied input.
void DynamicLivePreviewPanel::enterValue(const QString& fieldCode, const QVariant& value) {
    entered_.insert(fieldCode, value);
    scheduleRefresh();
}

// What decides the rows and their fixed texts; values and chips are not part of it.
Json DynamicLivePreviewPanel::rowsSignature() const {
    Json fields = Json::array();
    for (const auto& field : definition_.fields) {
        const auto config = configFor(field);
        // Options are flattened to one string, and the calculated flag is included because it
        // picks between the two row builders.
        fields.push_back(Json::array({toStdString(field.fieldCode), toStdString(upperType(field)), toStdString(config.label),
                                      toStdString(field.unit), toStdString(field.calculationFormula.value_or(QString())),
                                      toStdString(config.options.value_or(QStringList()).join(QLatin1Char('\n'))),
                                      live_preview::isCalculated(field, formulas_)}));
    }
    Json loose = Json::array();
    for (const auto& formula : live_preview::formulasWithoutField(formulas_, definition_.fields)) {
        loose.push_back(Json::array({toStdString(formula.targetFieldCode),
                                     toStdString(formula.expressionAst.toExpressionString()), toStdString(formula.unit)}));
    }
    // rebuildRows() tests formulas_ for its empty state and takes its labels in the current
    // language, so both belong in the signature.
    return Json::array({std::move(fields), std::move(loose), !formulas_.isEmpty(), toStdString(language())});
}

void DynamicLivePreviewPanel::rebuildRows() {
    const auto theme = design::controlThemeFor(this);
    // These records point into the old body, which QScrollArea deletes when setWidget() receives
    // the new one. They are dropped first and filled again during the build.
    rows_.clear();
    formulaCards_.clear();
    auto* body = new QWidget();
    auto* column = design::paddedColumn(body, QMargins(0, 8, 0, 16), 12);

    if (definition_.fields.isEmpty() && formulas_.isEmpty()) {
        QLabel* empty = views::label(views::text("previewNoFieldsYet"), body, false, theme.outline);
        empty->setObjectName(QStringLiteral("previewEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        column->addStretch(1);
        column->addWidget(empty);
        column->addStretch(1);
        scroll_->setWidget(body);
        return;
    }

    rows_.reserve(definition_.fields.size());
    for (const auto& field : definition_.fields) {
        rows_.append(FieldRow{field, live_preview::isCalculated(field, formulas_)});
        // Taken after the append, so the builders write their label pointers into the stored
        // record, where refresh() finds them.
        FieldRow& row = rows_.last();
        column->addWidget(row.calculated ? buildCalculatedRow(body, row) : buildInputRow(body, row));
    }

    const auto loose = live_preview::formulasWithoutField(formulas_, definition_.fields);
    if (!loose.isEmpty()) {
        column->addWidget(design::themedDivider(body));
        auto* heading = new QHBoxLayout();
        heading->addWidget(views::icon(QStringLiteral("calculate"), 20, theme.primary, body));
        QLabel* title = views::label(views::text("liveCalculatedFieldsTitle"), body, true, theme.primary);
        title->setObjectName(QStringLiteral("previewFormulasHeading"));
        heading->addWidget(title, 1);
        column->addLayout(heading);
        formulaCards_.reserve(loose.size());
        for (const auto& formula : loose) {
            formulaCards_.append(FormulaCard{formula});
            column->addWidget(buildFormulaCard(body, formulaCards_.last()));
        }
    }
    column->addStretch(1);
    scroll_->setWidget(body);
}

QWidget* DynamicLivePreviewPanel::buildCalculatedRow(QWidget* parent, FieldRow& row) {
    const auto theme = design::controlThemeFor(this);
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("previewCalculatedCard"));
    card->setStyleSheet(
        QStringLiteral("#previewCalculatedCard { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(tint(theme.primary, 0.06).name(QColor::HexArgb), tint(theme.primary, 0.25).name(QColor::HexArgb)));
    auto* line = design::paddedRow(card, QMargins(12, 8, 12, 8));
    line->addWidget(circledIcon(QStringLiteral("calculate"), theme.primary, card));
    auto* texts = new QVBoxLayout();
    QLabel* name = views::label(nameOf(row.field) + QStringLiteral(" [") + row.field.fieldCode + QLatin1Char(']'), card, true,
                                theme.onSurface);
    name->setWordWrap(true);
    texts->addWidget(name);
    // The formula line needs a text of the field's own; a calculated field without one shows just
    // its name and value.
    const QString own = row.field.calculationFormula.value_or(QString());
    if (!own.isEmpty()) {
        QLabel* formula =
            views::label(QStringLiteral("f(x) = ") + own, card, false, theme.outline, theme.type.bodySmall.pixelSize);
        formula->setWordWrap(true);
        texts->addWidget(formula);
    }
    line->addLayout(texts, 1);
    row.value = views::label(QString(), card, true, theme.primary);
    row.value->setObjectName(QStringLiteral("previewValue_") + row.field.fieldCode);
    line->addWidget(row.value);
    return card;
}

// Puts the unit, range and status under the input. Range and status start hidden, and
// applyStatus() decides on every refresh whether they are seen.
QWidget* DynamicLivePreviewPanel::buildInputRow(QWidget* parent, FieldRow& row) {
    const auto theme = design::controlThemeFor(this);
    auto* box = new QWidget(parent);
    auto* column = design::flushColumn(box, 4);
    QWidget* input = buildFieldInput(box, row.field);
    input->setObjectName(QStringLiteral("previewInput_") + row.field.fieldCode);
    column->addWidget(input);

    auto* items = new QHBoxLayout();
    items->setSpacing(8);
    if (!row.field.unit.isEmpty()) {
        items->addWidget(views::label(views::text("unit") + QStringLiteral(": ") + isolated(row.field.unit), box, false,
                                      theme.outline, theme.type.bodySmall.pixelSize));
    }
    row.range = chip(QString(), "previewRangeChip", theme.primary, 0.1, box);
    // The range chips share one object name across rows, as do the status chips, so that one style
    // selector fits; the property tells which field a chip belongs to.
    row.range->setProperty("fieldCode", row.field.fieldCode);
    row.range->hide();
    items->addWidget(row.range);
    row.status = views::label(QString(), box, true);
    QFont font = row.status->font();
    font.setPointSize(9);
    font.setBold(true);
    row.status->setFont(font);
    row.status->setObjectName(QStringLiteral("previewStatusChip"));
    row.status->setProperty("fieldCode", row.field.fieldCode);
    row.status->hide();
    items->addWidget(row.status);
    items->addStretch(1);
    column->addLayout(items);
    return box;
}

// Picks the input by type: text fields for numbers and text, a check box for BOOLEAN, a registered
// renderer for the rest. Each path is given the value entered so far, so a rebuild does not lose
// it.
QWidget* DynamicLivePreviewPanel::buildFieldInput(QWidget* parent, const DynamicFieldDefinitionDTO& field) {
    const QString type = upperType(field);
    if (isNumericInput(type)) return buildTextInput(parent, field, true);
    if (type == QLatin1String("TEXT")) return buildTextInput(parent, field, false);
    const QString code = field.fieldCode;
    // Guards the callback handed to the renderer: once the panel is gone the QPointer is null and
    // the callback does nothing.
    QPointer<DynamicLivePreviewPanel> self(this);
    if (type == QLatin1String("BOOLEAN")) {
        auto* box = new QCheckBox(nameOf(field), parent);
        const QVariant value = entered_.value(code);
        // Only a real bool ticks the box; a text left under the same code, for example "true",
        // would pass toBool() but is ignored here.
        box->setChecked(value.typeId() == QMetaType::Bool && value.toBool());
        // Connected after setChecked(), so restoring the state does not count as user input.
        connect(box, &QCheckBox::toggled, this, [this, code](bool checked) { enterValue(code, checked); });
        return box;
    }
    const metadata::MetadataFieldConfig config = configFor(field);
    auto renderer = metadata::FieldRendererRegistry::getRenderer(metadata::metadataFieldTypeName(config.type));
    // A type without a renderer falls back to the text one, which therefore has to be registered.
    if (!renderer) renderer = metadata::FieldRendererRegistry::getRenderer(QStringLiteral("text"));
    return (*renderer)(parent, config, entered_.value(code), [self](const QString& key, const QVariant& value) {
        if (self) self->enterValue(key, value);
    });
}

// Keeps two records per code: textInputs_ holds the text exactly as typed, entered_ the value to
// compute with. Typing 1.50 into a numeric field stores that text and the number 1.5, and a
// rebuild shows 1.50 again.
QWidget* DynamicLivePreviewPanel::buildTextInput(QWidget* parent, const DynamicFieldDefinitionDTO& field, bool numeric) {
    const QString code = field.fieldCode;
    // The first build for a code derives the text from any entered value; later builds use the
    // typed text and do not look at entered_.
    if (!textInputs_.contains(code)) {
        const QVariant value = entered_.value(code);
        textInputs_.insert(
            code, value.isValid() && !value.isNull() ? json_read::textForm(live_preview::enteredJson(value)) : QString());
    }
    design::NuvraTextFieldParams params;
    params.label = nameOf(field);
    params.hint = views::text(numeric ? "previewNumberHint" : "previewTextHint");
    params.initialValue = textInputs_.value(code);
    params.keyboardType = numeric ? design::NuvraKeyboardType::number : design::NuvraKeyboardType::text;
    QPointer<DynamicLivePreviewPanel> self(this);
    params.onChanged = [self, code, numeric](const QString& text) {
        if (!self) return;
        self->textInputs_.insert(code, text);
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty()) {
            // A blank input stores an invalid value, which reads the same as a code that was never
            // entered.
            self->enterValue(code, QVariant());
        } else if (const auto number = numeric ? parseFiniteDecimal(trimmed) : std::nullopt) {
            self->enterValue(code, *number);
        } else {
            // Reached by text fields and by numeric fields whose text is no finite number; the
            // trimmed text itself becomes the value.
            self->enterValue(code, trimmed);
        }
    };
    return new design::NuvraTextField(std::move(params), parent);
}

// Creates the parts without card colours; applyFormulaValue() styles them on refresh, which is why
// the frame, icon and value label are kept in the record.
QWidget* DynamicLivePreviewPanel::buildFormulaCard(QWidget* parent, FormulaCard& card) {
    const auto theme = design::controlThemeFor(this);
    card.card = new QFrame(parent);
    card.card->setObjectName(QStringLiteral("previewFormulaCard"));
    auto* line = design::paddedRow(card.card, QMargins(12, 8, 12, 8));
    card.icon = circledIcon(QStringLiteral("functions"), theme.outline, card.card);
    line->addWidget(card.icon);
    auto* texts = new QVBoxLayout();
    // Integer arithmetic: 13 * 4 is 52, and 52 / 3 gives a size of 17.
    texts->addWidget(views::label(card.formula.targetFieldCode, card.card, true, theme.onSurface, 13 * 4 / 3));
    QLabel* expression = views::label(QStringLiteral("f(x) = ") + card.formula.expressionAst.toExpressionString(), card.card,
                                      false, theme.outline, theme.type.bodySmall.pixelSize);
    expression->setWordWrap(true);
    texts->addWidget(expression);
    line->addLayout(texts, 1);
    card.value = views::label(QString(), card.card);
    card.value->setObjectName(QStringLiteral("previewFormulaValue_") + card.formula.targetFieldCode);
    line->addWidget(card.value);
    return card.card;
}

// Merges bursts of changes: the first sets the flag and queues one refresh(), the rest return
// early. Queuing also lets the input finish its own signal before labels change.
void DynamicLivePreviewPanel::scheduleRefresh() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(this, &DynamicLivePreviewPanel::refresh, Qt::QueuedConnection);
}

void DynamicLivePreviewPanel::refresh() {
    // Cleared first, so a value entered by a listener of refreshed() can queue the next run.
    refreshQueued_ = false;
    const auto outcome = live_preview::compute(definition_, formulas_, ranges_, entered_);
    for (FieldRow& row : rows_) {
        if (row.calculated) {
            const auto value = live_preview::calculatedValue(outcome.context, row.field.fieldCode);
            row.value->setText(live_preview::calculatedValueText(value, row.field.unit));
            // The look depends just on whether there is a value, so going from 5 to 6 changes the
            // text without restyling.
            if (row.shownWithValue != value.has_value()) {
                row.shownWithValue = value.has_value();
                const auto theme = design::controlThemeFor(this);
                views::setLabelLook(row.value, value.has_value(), value ? theme.primary : theme.outline);
            }
        } else {
            applyStatus(row, outcome.evaluations.value(row.field.fieldCode));
        }
    }
    for (FormulaCard& card : formulaCards_) {
        applyFormulaValue(card, live_preview::calculatedValue(outcome.context, card.formula.targetFieldCode));
    }
    emit refreshed();
}

// The range chip shows whenever the evaluation has a range text; the status chip also takes the
// entered value into account.
void DynamicLivePreviewPanel::applyStatus(FieldRow& row, const ResultContext& evaluation) {
    const QString range = evaluation.referenceRangeString();
    row.range->setText(QStringLiteral("Ref: ") + range);
    row.range->setVisible(!range.isEmpty());
    const bool shows = live_preview::showsStatus(entered_.value(row.field.fieldCode), evaluation);
    row.status->setVisible(shows);
    // shownStatus stays as it was while the chip is hidden, so showing the same status again needs
    // no new style.
    if (!shows) return;
    row.status->setText(evaluation.status.wireValue());
    // Restyling is costly; the look changes with the status only.
    if (row.shownStatus != evaluation.status) {
        row.shownStatus = evaluation.status;
        const StatusLook look = statusLook(design::controlThemeFor(this), evaluation.status);
        row.status->setStyleSheet(chipStyle("previewStatusChip", look.color, look.alpha));
    }
}

// Writes the text on every refresh, but restyles the card only when it gains or loses its value.
void DynamicLivePreviewPanel::applyFormulaValue(FormulaCard& card, std::optional<double> value) {
    card.value->setText(live_preview::calculatedValueText(value, card.formula.unit));
    const bool withValue = value.has_value();
    if (card.shownWithValue == withValue) return;
    card.shownWithValue = withValue;
    const auto theme = design::controlThemeFor(this);
    if (withValue) {
        card.card->setStyleSheet(
            QStringLiteral("#previewFormulaCard { background: %1; border: 1px solid %2; border-radius: 8px; }")
                .arg(kGreenLight.name(), kGreenBorder.name()));
        views::setIcon(card.icon, QStringLiteral("functions"), 20, kGreenDark);
        card.value->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 4px 8px; }").arg(kGreenBox.name()));
        views::setLabelLook(card.value, true, kGreenDark);
        // Undoes the italic that the other branch sets, as the font stays with the label.
        QFont font = card.value->font();
        font.setItalic(false);
        card.value->setFont(font);
    } else {
        card.card->setStyleSheet(
            QStringLiteral("#previewFormulaCard { background: %1; border: 1px solid %2; border-radius: 8px; }")
                .arg(tint(theme.outline, 0.08).name(QColor::HexArgb), theme.outlineVariant.name()));
        views::setIcon(card.icon, QStringLiteral("functions"), 20, theme.outline);
        card.value->setStyleSheet(QString());
        views::setLabelLook(card.value, false, theme.outline);
        QFont font = card.value->font();
        font.setItalic(true);
        card.value->setFont(font);
    }
    card.icon->setFixedSize(36, 36);
}

void DynamicLivePreviewPanel::resizeEvent(QResizeEvent* event) {
    DynamicBuilderPanel::resizeEvent(event);
    elideTitle();
}

// Starts from the full text each time, so the title grows back when the panel widens. The width
// counts as at least 40: a label that is still 0 wide gets its text cut for 40 pixels.
void DynamicLivePreviewPanel::elideTitle() {
    const QString full = views::text("liveRuntimePreview");
    headerTitle_->setText(headerTitle_->fontMetrics().elidedText(full, Qt::ElideRight, std::max(headerTitle_->width(), 40)));
    headerTitle_->setToolTip(full);
}

}  // namespace nuvra::dynamic_builder

/*
 * Builds a theme editor tab that shows the draft's component tokens as editable fields and keeps
 * them in step with the draft and its compiled form. An edit goes from a field's callback into the
 * draft, then through the base class's changed() to the owner, which is expected to call render().
 * That either compiles at once, starts a quiet wait or leaves compilation to the next show.
 * compileNow() replaces compiled_ and ends in fill(), which writes values back into the fields.
 * The compiled revision and variant code decide whether compiled_ is stale, and ownOverrides_
 * tells the tab's own edits from outside ones.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_components_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/color_token_field.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/theme/compiler/theme_compile_session.h"
#include "platform/theme/compiler/theme_compiler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace nuvra {

namespace {

struct IconRow {
    const char* componentId;
    const char* icon;
};

const IconRow kCardIcons[] = {
    {"card", "credit_card"},    {"dataTable", "table_chart_outlined"}, {"searchBox", "search"},
    {"button", "smart_button"}, {"dialog", "picture_in_picture"},      {"sidebar", "view_sidebar_outlined"},
};

// The cards and the defaults come from the standard compiler's registry even when another compile
// function is injected, so an injected one should produce tokens under the same component ids and
// keys.
const theme::ComponentTokenRegistry& registry() { return theme::ThemeCompiler::standard().registry(); }

// Gives null both for a missing key and for a value that is not an object, so lookups can be
// chained without checks. The pointer refers into `object` and lasts only while that object is
// unchanged.
const Json* member(const Json& object, const QString& key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key.toStdString());
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

// A component without a row in the table gets the generic icon, so registering a new component
// needs no change here.
QString componentCardIcon(const QString& componentId) {
    for (const IconRow& row : kCardIcons)
        if (componentId == QLatin1String(row.componentId)) return QString::fromLatin1(row.icon);
    return QStringLiteral("widgets_outlined");
}

QString componentFieldLabel(const QString& key) {
    QString label;
    for (QChar c : key) {
        // Only ASCII capitals start a new word, and each one does: "rowEven" becomes "row Even"
        // here and "Row Even" once the first letter is raised below.
        if (c >= u'A' && c <= u'Z') label += QLatin1Char(' ');
        label += c;
    }
    // An empty key leaves an empty label, which has no first character to change.
    if (!label.isEmpty()) label[0] = label[0].toUpper();
    return label;
}

// Null and an empty string both give empty text, so a caller that must tell "no value" from "empty
// value" has to look at the JSON itself.
QString componentValueText(const Json* value) {
    if (!value || value->is_null()) return {};
    if (value->is_string()) return QString::fromStdString(value->get<std::string>());
    if (value->is_boolean()) return value->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // Integers are tested before the general number case, because is_number() is true for them as
    // well and would send them through double.
    if (value->is_number_integer()) return QString::number(value->get<qint64>());
    if (value->is_number()) return jsNumberToString(value->get<double>());
    // What remains, arrays and objects, is shown as its JSON text.
    return QString::fromStdString(value->dump());
}

// The default compile function keeps its session in a shared_ptr because std::function needs a
// copyable callable; copies then share one session. Nothing is compiled here: until the first
// show, compiled_ is empty and the fields hold overrides or registry defaults. An injected clock
// must outlive the tab, which keeps a reference to it.
EditorComponentsTab::EditorComponentsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                                         QWidget* parent, Clock* clock, Compile compile)
    : EditorTab(std::move(draft), std::move(onChanged), parent),
      clock_(clock ? *clock : SystemClock::instance()),
      compile_(compile ? std::move(compile)
                       : Compile([session = std::make_shared<theme::ThemeCompileSession>()](
                                     const theme::ThemeMetadata& metadata) { return session->compile(metadata); })) {
    setObjectName(QStringLiteral("theme_editor_components_tab"));
    column()->setSpacing(int(design::controlThemeFor(this).spacing.lg));
    for (const theme::ComponentTokenDefinition& definition : registry().definitions()) {
        QWidget* card = buildCard(definition);
        cards_.emplace_back(definition.componentId, card);
        column()->addWidget(card);
    }
    column()->addStretch(1);
    fill();
}

EditorComponentsTab::~EditorComponentsTab() {
    // The clock can outlive the tab, so a wait still running is withdrawn from it.
    if (pending_) clock_.cancelCall(*pending_);
}

// Creates the card for one component and appends its fields to fields_ in one unbroken run. fill()
// relies on that grouping to look up a component's maps once. Each Field gets exactly one of
// `color` and `text`, and the other stays null.
QWidget* EditorComponentsTab::buildCard(const theme::ComponentTokenDefinition& definition) {
    const QString id = definition.componentId;
    auto* body = new QWidget;
    auto* layout = design::flushColumn(body, 8);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new design::IconView(body);
    icon->setObjectName(QStringLiteral("icon"));
    header->addWidget(icon);
    QLabel* title = design::makePlainLabel(id.toUpper(), body);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title, 1);
    layout->addLayout(header);
    QLabel* note = design::makePlainLabel(
        QStringLiteral("Defaults inherit from the active theme. Enter a value to override this component only."), body);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* fields = new QWidget(body);
    auto* flow = new design::FlowLayout(fields, 16, 12);
    flow->setContentsMargins(0, 4, 0, 0);
    flow->setCentredAcross(false);
    // The edit callbacks are handed to child widgets, so they hold a weak pointer and do nothing
    // once the tab is gone.
    QPointer<EditorComponentsTab> self(this);
    for (auto it = definition.fields.begin(); it != definition.fields.end(); ++it) {
        const QString key = it->first;
        const theme::ComponentTokenField& token = it->second;
        auto changed = [self, id, key](const QString& text) {
            if (!self) return;
            // The text is stored as a JSON string whatever the token's type: typing 4 stores "4",
            // not the number. Clearing the field stores "", which still counts as an override and
            // hides the compiled value.
            self->draft().updateComponentField(id, key, Json(text.toStdString()));
            const DraftVariant* edited = self->variant();
            // Must be set after the draft is updated and before changed() is called. changed() can
            // lead straight back into render(), which compares this address with the active
            // variant's overrides to skip refilling the fields during typing.
            self->ownOverrides_ = edited ? edited->componentValues.get() : nullptr;
            self->EditorTab::changed();
        };
        const QString value = valueInForce(id, key);
        // lastValue starts as the text the field is created with, so the first fill() leaves text
        // fields alone unless their value differs. The UTF-8 key and the default text are worked
        // out once here because fill() needs them for each field on each pass.
        Field field{id,
                    key,
                    nullptr,
                    nullptr,
                    value,
                    key.toStdString(),
                    componentValueText(token.defaultValue ? &*token.defaultValue : nullptr)};
        if (token.type == QLatin1String("color")) {
            field.color = new ColorTokenField(id + QLatin1Char('.') + key, componentFieldLabel(key), value, changed, fields);
            flow->addWidget(field.color);
        } else {
            design::NuvraTextFieldParams params;
            params.label = componentFieldLabel(key);
            // The hint is the registry default as written, which may be a reference such as
            // "@radius.md", while the field's text is the value in force.
            const QString hint = componentValueText(token.defaultValue ? &*token.defaultValue : nullptr);
            if (!hint.isEmpty()) params.hint = hint;
            params.initialValue = value;
            params.onChanged = changed;
            field.text = new design::NuvraTextField(params, fields);
            field.text->setObjectName(QStringLiteral("theme_editor_text_field.") + id + QLatin1Char('.') + key);
            field.text->setFixedWidth(220);
            flow->addWidget(field.text);
        }
        fields_.push_back(field);
    }
    layout->addWidget(fields);
    auto* card = new design::NuvraCard(body, {.style = {.variant = design::NuvraCardVariant::raised}});
    card->setObjectName(QStringLiteral("theme_editor_component.") + id);
    // Icon, fonts and colours are set nowhere else in this method, so anything that depends on the
    // theme belongs in this hook.
    design::watchRestyle(card, [icon, title, note, id, card] {
        const design::ControlTheme theme = design::controlThemeFor(card);
        icon->setIcon(componentCardIcon(id), 20, theme.primary);
        design::applyLabelStyle(title, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
        design::applyLabelStyle(note, design::themeFont(theme, theme.type.bodySmall),
                                theme.onSurfaceVariant.value_or(theme.textSecondary));
    });
    return card;
}

// Presence decides, not content: an override of "" or null is returned as empty text and does not
// fall through to the compiled value. valueOf() applies the same order for fill(), so a change to
// one must be made in both.
QString EditorComponentsTab::valueInForce(const QString& componentId, const QString& key) const {
    if (const DraftVariant* active = variant()) {
        if (const theme::ComponentTokenValues* overrides = active->componentValues->find(componentId))
            if (const Json* value = member(overrides->values, key)) return componentValueText(value);
    }
    if (const Json* compiled = member(compiled_, componentId))
        if (const Json* value = member(*compiled, key)) return componentValueText(value);
    if (const theme::ComponentTokenDefinition* definition = registry().find(componentId))
        if (const theme::ComponentTokenField* field = definition->fields.find(key))
            return componentValueText(field->defaultValue ? &*field->defaultValue : nullptr);
    return {};
}

void EditorComponentsTab::render() {
    const DraftVariant* active = variant();
    // The fields already show an edit made here, so refilling is skipped. The variant must match
    // too, since after a switch all fields need the other variant's values.
    const bool ownEdit =
        active && active->componentValues.get() == ownOverrides_ && draft().activeVariantCode() == compiledVariant_;
    if (!ownEdit) fill();
    // A hidden tab has its fields updated above but does not compile; showEvent() catches up
    // later.
    if (!isVisible()) return;
    if (draft().activeVariantCode() != compiledVariant_)
        compileNow();
    else if (draft().revision() != compiledRevision_)
        schedule();
}

void EditorComponentsTab::showEvent(QShowEvent* event) {
    EditorTab::showEvent(event);
    // Showing the tab again with the same revision and variant reuses the last result.
    if (!compiledOnce_ || draft().revision() != compiledRevision_ || draft().activeVariantCode() != compiledVariant_)
        compileNow();
}

void EditorComponentsTab::schedule() {
    lastChangeMs_ = clock_.monotonicMs();
    // One wait per quiet time: a change while waiting only moves its end.
    if (!pending_) waitFor(kQuietMs);
}

void EditorComponentsTab::waitFor(qint64 ms) {
    QPointer<EditorComponentsTab> self(this);
    pending_ = clock_.callAfter(std::chrono::milliseconds(ms), this, [self] {
        if (!self) return;
        // Cleared first because this call has already fired: waitFor() may store a new one, and
        // compileNow() must not cancel a spent id.
        self->pending_.reset();
        // With changes at 0, 100 and 200 ms, the call fires at 250 ms, finds 200 + 250 - 250 = 200
        // ms left and waits again until 450 ms.
        const qint64 left = self->lastChangeMs_ + kQuietMs - self->clock_.monotonicMs();
        if (left > 0)
            self->waitFor(left);
        else
            self->compileNow();
    });
}

void EditorComponentsTab::compileNow() {
    // A variant change or a show can arrive during a wait; cancelling it prevents a second
    // compilation of the same draft.
    if (pending_) clock_.cancelCall(*pending_);
    pending_.reset();
    ++compilations_;
    compiledOnce_ = true;
    // Recorded before compiling, so a draft that fails counts as handled and is not tried again
    // until its revision or variant changes.
    compiledRevision_ = draft().revision();
    compiledVariant_ = draft().activeVariantCode();
    compiled_ = Json::object();
    const DraftVariant* active = variant();
    // A draft that does not compile shows the registry defaults; the preview tab reports why.
    try {
        // The package is local to this block, so the tokens kept from it are copied into
        // compiled_.
        const theme::CompiledThemePackage package = compile_(draft().package().metadata);
        if (active && package.hasVariant(active->code)) {
            const Json& tokens = package.tokensForVariant(active->code);
            if (const Json* components = member(tokens, QStringLiteral("runtimeComponentTokens"));
                components && components->is_object())
                compiled_ = *components;
        }
    } catch (const std::exception&) {
        compiled_ = Json::object();
    }
    fill();
}

void EditorComponentsTab::fill() {
    const DraftVariant* active = variant();
    // Each component's maps are looked up once for all its fields.
    QString componentId;
    const Json* overrides = nullptr;
    const Json* compiled = nullptr;
    for (Field& field : fields_) {
        // Relies on the fields of one component standing next to each other in fields_. The two
        // pointers refer into the draft and compiled_ and are used only within this pass.
        if (field.componentId != componentId) {
            componentId = field.componentId;
            const theme::ComponentTokenValues* values = active ? active->componentValues->find(componentId) : nullptr;
            overrides = values && values->values.is_object() ? &values->values : nullptr;
            compiled = member(compiled_, componentId);
        }
        const QString value = valueOf(field, overrides, compiled);
        if (field.color) {
            field.color->setValue(value);
            continue;
        }
        // lastValue is what fill() last passed on, not what the user typed, so an unchanged value
        // never touches the line edit.
        if (value == field.lastValue) continue;
        field.lastValue = value;
        seedText(field.text->lineEdit(), value);
    }
}

QString EditorComponentsTab::valueOf(const Field& field, const Json* overrides, const Json* compiled) const {
    for (const Json* source : {overrides, compiled}) {
        if (!source || !source->is_object()) continue;
        // Takes the first source that has the key, even if its value is empty or null, and so
        // agrees with valueInForce().
        const auto it = source->find(field.keyUtf8);
        if (it != source->end()) return componentValueText(&*it);
    }
    return field.defaultText;
}

QWidget* EditorComponentsTab::card(const QString& componentId) const {
    for (const auto& [id, card] : cards_)
        if (id == componentId) return card;
    return nullptr;
}

// Also null when the key names a token that is edited in a text field; textField() is the
// counterpart.
ColorTokenField* EditorComponentsTab::colorField(const QString& fieldKey) const {
    for (const Field& field : fields_)
        if (field.componentId + QLatin1Char('.') + field.key == fieldKey) return field.color;
    return nullptr;
}

design::NuvraTextField* EditorComponentsTab::textField(const QString& fieldKey) const {
    for (const Field& field : fields_)
        if (field.componentId + QLatin1Char('.') + field.key == fieldKey) return field.text;
    return nullptr;
}

}  // namespace nuvra

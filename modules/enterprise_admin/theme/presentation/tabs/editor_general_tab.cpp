/*
 * Builds the editor form for a theme's names, description, category and tags, with its system
 * metadata shown read-only below. Each input starts from the draft's header; an edit then goes one
 * way, into a change that carries just that value, on to updateGeneral(), and finally to
 * changed(), which tells the owner. render() writes only the read-only values, so a redraw never
 * touches the text under the user's cursor. The constructor must create all the system fields
 * before it calls render(), which looks them up by key.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_general_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace nuvra {

namespace {

// A string_view need not end in a null character, so the length is passed along with the data.
QString upperName(std::string_view wire) { return QString::fromLatin1(wire.data(), qsizetype(wire.size())).toUpper(); }
QString wireText(std::string_view wire) { return QString::fromLatin1(wire.data(), qsizetype(wire.size())); }

}  // namespace

ReadOnlyField::ReadOnlyField(const QString& label, QWidget* parent) : QWidget(parent) {
    auto* layout = design::paddedColumn(this, QMargins(0, 0, 16, 0), 2);
    QLabel* caption = design::makePlainLabel(label, this);
    QFont small = caption->font();
    design::setLogicalPixelSize(small, 11);
    caption->setFont(small);
    caption->setForegroundRole(QPalette::PlaceholderText);
    // Starts out empty; the text appears with the first setValue(), which the tab makes from
    // render().
    value_ = design::makePlainLabel({}, this);
    value_->setObjectName(QStringLiteral("value"));
    QFont bold = value_->font();
    bold.setBold(true);
    design::setLogicalPixelSize(bold, 13);
    value_->setFont(bold);
    // Lets the user select and copy a value such as the theme ID, while it still cannot be edited.
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(caption);
    layout->addWidget(value_);
}

void ReadOnlyField::setValue(const QString& value) { value_->setText(value); }
QString ReadOnlyField::value() const { return value_->text(); }

// Order and duplicates are kept, so "a,b,a" gives three tags. An empty text splits into one empty
// piece, which is dropped, so clearing the field leaves no tags.
QStringList tagsFromText(const QString& text) {
    QStringList tags;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString tag = piece.trimmed();
        if (!tag.isEmpty()) tags << tag;
    }
    return tags;
}

EditorGeneralTab::EditorGeneralTab(std::shared_ptr<ThemeDraftEditingState> state, std::function<void()> onChanged,
                                   QWidget* parent)
    : EditorTab(std::move(state), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_general"));
    const theme::ThemeMetadata& header = draft().header();

    auto* identity = new QWidget;
    auto* grid = new QGridLayout(identity);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    // Ties each language to the member of the change it fills, so one loop can build the four
    // fields and their handlers.
    struct NameField {
        const char* language;
        const char* label;
        std::optional<QString> ThemeGeneralChange::*slot;
    };
    const NameField fields[] = {{"ar", "Name (Arabic)", &ThemeGeneralChange::nameAr},
                                {"en", "Name (English)", &ThemeGeneralChange::nameEn},
                                {"tr", "Name (Turkish)", &ThemeGeneralChange::nameTr},
                                {"ku", "Name (Kurdish)", &ThemeGeneralChange::nameKu}};
    int index = 0;
    for (const NameField& field : fields) {
        const QString language = QString::fromLatin1(field.language);
        design::NuvraTextFieldParams params;
        params.label = QString::fromLatin1(field.label);
        params.prefixIcon = QStringLiteral("language");
        params.initialValue = header.name.get(language);
        // Copied out because the handler outlives this constructor, while field refers to an array
        // local to it.
        auto slot = field.slot;
        params.onChanged = [this, slot](const QString& text) {
            // A fresh change leaves the other members unset, so editing one language does not
            // overwrite the rest.
            ThemeGeneralChange change;
            change.*slot = text;
            // The draft is updated before changed() runs, so whoever is notified already reads the
            // new value.
            draft().updateGeneral(change);
            changed();
        };
        auto* edit = new design::NuvraTextField(params, identity);
        edit->setObjectName(QStringLiteral("theme_editor_name.") + language);
        // Fills two columns row by row: index 0 goes to row 0, column 0, and index 3 to row 1,
        // column 1. The description below is placed at row 2 on the strength of there being four
        // names, so a fifth would collide with it.
        grid->addWidget(edit, index / 2, index % 2);
        names_.emplace_back(language, edit);
        ++index;
    }
    design::NuvraTextFieldParams descriptionParams;
    descriptionParams.label = QStringLiteral("Description");
    // Unlike the name, the description is edited in English only: it is read from "en" here and
    // written to descriptionEn below.
    descriptionParams.initialValue = header.description.get(QStringLiteral("en"));
    descriptionParams.maxLines = 2;
    descriptionParams.onChanged = [this](const QString& text) {
        draft().updateGeneral({.descriptionEn = text});
        changed();
    };
    description_ = new design::NuvraTextField(descriptionParams, identity);
    description_->setObjectName(QStringLiteral("theme_editor_description"));
    grid->addWidget(description_, 2, 0, 1, 2);
    addCard(QStringLiteral("Theme Identity (Translations)"), identity);

    auto* classification = new QWidget;
    auto* rows = design::flushColumn(classification, 12);
    design::NuvraDropdown<theme::ThemeCategory>::Params categoryParams;
    categoryParams.label = QStringLiteral("Category");
    // Turns the index straight into a category, which relies on the enum running from 0 without
    // gaps and having as many values as the name table.
    for (int i = 0; i < int(std::size(theme::kThemeCategoryNames)); ++i) {
        const auto category = theme::ThemeCategory(i);
        categoryParams.options.push_back({category, upperName(theme::wireName(category))});
    }
    categoryParams.value = header.category;
    categoryParams.onChanged = [this](const theme::ThemeCategory& category) {
        draft().updateGeneral({.category = category});
        changed();
    };
    category_ = new design::NuvraDropdown<theme::ThemeCategory>(
        categoryParams, [](const theme::ThemeCategory& c) { return upperName(theme::wireName(c)); }, classification);
    category_->setObjectName(QStringLiteral("theme_editor_category"));
    rows->addWidget(category_);
    design::NuvraTextFieldParams tagsParams;
    tagsParams.label = QStringLiteral("Tags (comma-separated)");
    tagsParams.hint = QStringLiteral("medical, clean, high-density");
    // The tags are joined just this once. After that the field holds whatever the user types, and
    // the draft holds the list parsed from it.
    tagsParams.initialValue = header.tags.join(QStringLiteral(", "));
    tagsParams.onChanged = [this](const QString& text) {
        // Parses the whole text on each edit, so the draft's list is replaced and not added to.
        // Typing "a, b" passes through "a," and "a, ", both of which give the single tag "a".
        draft().updateGeneral({.tags = tagsFromText(text)});
        changed();
    };
    tags_ = new design::NuvraTextField(tagsParams, classification);
    tags_->setObjectName(QStringLiteral("theme_editor_tags"));
    rows->addWidget(tags_);
    auto* divider = new QFrame(classification);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    rows->addWidget(divider);
    QLabel* systemHeading = design::makePlainLabel(QStringLiteral("System Metadata (Read-Only)"), classification);
    systemHeading->setForegroundRole(QPalette::PlaceholderText);
    rows->addWidget(systemHeading);
    auto* systemHolder = new QWidget(classification);
    auto* flow = new design::FlowLayout(systemHolder, 16, 8);
    // The keys here must include each one that render() asks for, because render() uses the result
    // of systemField() without a null check.
    for (const auto& [key, label] : {std::pair{"id", "Theme ID"}, std::pair{"code", "Code"}, std::pair{"version", "Version"},
                                     std::pair{"status", "Status"}, std::pair{"app_type", "App Type"}}) {
        auto* field = new ReadOnlyField(QString::fromLatin1(label), systemHolder);
        field->setObjectName(QStringLiteral("theme_editor_system.") + QString::fromLatin1(key));
        flow->addWidget(field);
        system_.emplace_back(QString::fromLatin1(key), field);
    }
    rows->addWidget(systemHolder);
    addCard(QStringLiteral("Classification & Metadata"), classification);
    column()->addStretch(1);
    render();
}

// Returns null for a language that has no field.
design::NuvraTextField* EditorGeneralTab::nameField(const QString& language) const {
    for (const auto& [code, field] : names_)
        if (code == language) return field;
    return nullptr;
}

// Returns null for an unknown key. A linear search is enough for a handful of fields.
ReadOnlyField* EditorGeneralTab::systemField(const QString& key) const {
    for (const auto& [name, field] : system_)
        if (name == key) return field;
    return nullptr;
}

void EditorGeneralTab::render() {
    const theme::ThemeMetadata& header = draft().header();
    // Texts stay as typed; only the values the user cannot type are redrawn.
    systemField(QStringLiteral("id"))->setValue(header.id);
    systemField(QStringLiteral("code"))->setValue(header.code);
    systemField(QStringLiteral("version"))->setValue(header.version);
    // Status is capitalised for display, while the app type below keeps its wire spelling.
    systemField(QStringLiteral("status"))->setValue(upperName(theme::wireName(header.status)));
    systemField(QStringLiteral("app_type"))->setValue(wireText(theme::wireName(header.applicationType)));
}

}  // namespace nuvra

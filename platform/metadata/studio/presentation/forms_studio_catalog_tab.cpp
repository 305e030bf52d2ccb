/*
 * Lists the fields that pass the search, with a search box and an add button above them. Typing
 * filters nothing directly: the trimmed text goes out through actions_.search, and render filters
 * by the searchQuery of the state it is given. For each field that passes, render hands KeyedRows
 * the id as key, a text of what the row shows, and a closure that calls buildRow. Buttons in a row
 * report the field's id through the actions and leave the rows themselves to the next render.
 */
#include "platform/metadata/studio/presentation/forms_studio_catalog_tab.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"
#include "platform/metadata/studio/model/forms_studio_model.h"
#include "platform/metadata/studio/presentation/forms_studio_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::metadata::studio {

namespace {

// Falls back to the other language, so a field named only in English still has a title in a
// right-to-left layout. The result is empty when both names are.
QString catalogName(const BuilderField& field, bool rtl) {
    const QString& first = rtl ? field.displayNameAr : field.displayNameEn;
    const QString& second = rtl ? field.displayNameEn : field.displayNameAr;
    return first.isEmpty() ? second : first;
}

// The style argument is placed inside the shared QLabel rule, so it has to be plain declarations,
// each closed with a semicolon, and not a rule with its own selector.
QLabel* chip(const QString& text, QWidget* parent, const QString& name, const QString& style) {
    QLabel* label = plainLabel(text, parent, 11, 500);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("QLabel { padding: 1px 6px; border-radius: 8px; %1 }").arg(style));
    return label;
}

}  // namespace

FormsStudioCatalogTab::FormsStudioCatalogTab(FormsStudioActions actions, const QString& query, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    const bool rtl = design::isRightToLeft(parent ? parent : this);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    design::NuvraTextFieldParams searchParams;
    searchParams.hint =
        pick(rtl, QStringLiteral("بحث في الحقول بالاسم أو الرمز..."), QStringLiteral("Search fields by name or code..."));
    searchParams.prefixIcon = QStringLiteral("search_rounded");
    // The query fills the box just once, at construction. render leaves the box alone, so a new
    // state does not disturb the text or the cursor while someone types.
    searchParams.initialValue = query;
    searchParams.onChanged = [this](const QString& text) {
        // Outer spaces are removed from what is reported, not from the box: typing " name "
        // searches for "name".
        if (actions_.search) actions_.search(text.trimmed());
    };
    search_ = new design::NuvraTextField(searchParams, content);
    search_->setObjectName(QStringLiteral("catalog_search"));
    top->addWidget(search_, 1);
    design::NuvraButtonParams addParams;
    addParams.label = pick(rtl, QStringLiteral("إضافة حقل جديد"), QStringLiteral("Add New Field"));
    addParams.icon = QStringLiteral("add_rounded");
    addParams.onPressed = [this] {
        if (actions_.addField) actions_.addField();
    };
    add_ = new design::NuvraButton(addParams, content);
    add_->setObjectName(QStringLiteral("catalog_add_field"));
    top->addWidget(add_);
    column->addLayout(top);
    column->addWidget(divider(content));

    auto* scroll = design::makeFlatScrollArea(content);
    auto* list = new QWidget(scroll);
    rowsLayout_ = design::flushColumn(list);
    // The stretch is in the layout before KeyedRows receives it, and takes up the height that the
    // rows leave over.
    rowsLayout_->addStretch(1);
    rows_ = std::make_unique<design::KeyedRows>(rowsLayout_);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    empty_ =
        plainLabel(pick(rtl, QStringLiteral("لا توجد حقول مطابقة للبحث"), QStringLiteral("No field components found")), content);
    empty_->setObjectName(QStringLiteral("catalog_empty"));
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_);

    auto* outer = design::flushColumn(this);
    outer->addWidget(raisedCard(content, this, QStringLiteral("catalog_card")));
}

// Defined here because destroying the unique_ptr needs the full KeyedRows type, which this source
// includes and the class's header does not. Defaulting it in the header would break sources that
// include just that header.
FormsStudioCatalogTab::~FormsStudioCatalogTab() = default;

// Returns the row without a parent, so whoever runs the closure from render has to place and own
// it. Everything read from the field here, apart from the id, is also part of the look text in
// render; a new value shown in the row belongs there too.
QWidget* FormsStudioCatalogTab::buildRow(const BuilderField& field, bool rtl) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("catalog_row"));
    row->setProperty("fieldId", field.id);
    auto* layout = new QHBoxLayout(row);
    auto* icon = new design::IconView(row);
    icon->setIcon(typeIcon(field.type), 20, theme.primary);
    icon->setDisc(theme.primaryContainer.value_or(theme.muted), 8);
    layout->addWidget(icon);

    auto* text = new QVBoxLayout;
    auto* titleLine = new QHBoxLayout;
    QLabel* name = plainLabel(catalogName(field, rtl), row, 14, 600);
    name->setObjectName(QStringLiteral("catalog_row_name"));
    titleLine->addWidget(name);
    // The family name is put in quotes because font names may contain spaces.
    QLabel* code = chip(field.attributeCode, row, QStringLiteral("catalog_row_code"),
                        QStringLiteral("font-family: \"%1\"; background: rgba(0,0,0,0.06);").arg(design::fixedPitchFamily()));
    titleLine->addWidget(code);
    if (field.required) {
        titleLine->addWidget(chip(pick(rtl, QStringLiteral("إلزامي"), QStringLiteral("Required")), row,
                                  QStringLiteral("catalog_row_required"), QStringLiteral("background: rgba(229,57,53,0.12);")));
    }
    // Names the level the field comes from: a scopeType of GLOBAL reads "Inherited (GLOBAL)".
    if (field.inherited) {
        titleLine->addWidget(
            chip(pick(rtl, QStringLiteral("موروث ("), QStringLiteral("Inherited (")) + field.scopeType + QStringLiteral(")"), row,
                 QStringLiteral("catalog_row_inherited"), QStringLiteral("background: rgba(30,136,229,0.12);")));
    }
    titleLine->addStretch(1);
    text->addLayout(titleLine);
    QLabel* details =
        plainLabel(pick(rtl, QStringLiteral("النوع"), QStringLiteral("Type")) + QStringLiteral(": ") +
                       typeLabel(field.type, rtl) + QStringLiteral(" | ") +
                       pick(rtl, QStringLiteral("القسم"), QStringLiteral("Category")) + QStringLiteral(": ") + field.category,
                   row, 12);
    details->setObjectName(QStringLiteral("catalog_row_details"));
    text->addWidget(details);
    layout->addLayout(text, 1);

    // The handlers below hold their own copy of the id and do not depend on the field reference
    // after this method returns.
    const QString id = field.id;
    auto* edit = new design::NuvraIconButton(
        {QStringLiteral("edit_rounded"), pick(rtl, QStringLiteral("تعديل الحقل"), QStringLiteral("Edit Field")),
         [this, id] {
             if (actions_.editField) actions_.editField(id);
         }},
        row);
    edit->setObjectName(QStringLiteral("catalog_row_edit"));
    layout->addWidget(edit);
    // An inherited field gets no delete button. Its edit button stays, as FormsStudioFieldDialog
    // shows such a field without letting it be changed.
    if (!field.inherited) {
        design::NuvraIconButtonParams remove{QStringLiteral("delete_rounded"),
                                             pick(rtl, QStringLiteral("حذف الحقل"), QStringLiteral("Delete Field")), [this, id] {
                                                 if (actions_.removeField) actions_.removeField(id);
                                             }};
        remove.color = theme.danger;
        auto* del = new design::NuvraIconButton(remove, row);
        del->setObjectName(QStringLiteral("catalog_row_delete"));
        layout->addWidget(del);
    }
    return row;
}

void FormsStudioCatalogTab::render(const FormsStudioState& state) {
    const bool rtl = design::isRightToLeft(this);
    QList<design::KeyedRows::Row> rows;
    for (const BuilderField& field : state.fields) {
        // The search is applied before a row is described, so a field that does not match is
        // absent from the list given to KeyedRows, not merely hidden.
        if (!passesSearch(field, state.searchQuery)) continue;
        // The separator keeps neighbouring values apart: code "ab" with name "c" would otherwise
        // give the same text as code "a" with name "bc". The direction is included because it
        // decides the language of the labels.
        const QString look = QStringList{field.attributeCode,
                                         field.displayNameAr,
                                         field.displayNameEn,
                                         QString::number(int(field.type)),
                                         field.category,
                                         QString::number(field.required),
                                         QString::number(field.inherited),
                                         field.scopeType,
                                         QString::number(rtl)}
                                 .join(QChar(0x1f));
        // The closure captures the field by value, so it stays valid whenever it is run, even
        // after the state passed to render has gone.
        rows.append({field.id, look, [this, field, rtl] { return buildRow(field, rtl); }});
    }
    rows_->apply(rows);
    // Covers both cases with one label: a form without fields and a search that matches none.
    empty_->setVisible(rows.isEmpty());
}

}  // namespace nuvra::metadata::studio

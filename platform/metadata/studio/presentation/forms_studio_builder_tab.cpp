/*
 * Lists the form's fields as rows that can be dragged into a new order, and passes add, edit and
 * move requests on through the FormsStudioActions callbacks. A drop first moves the row inside the
 * QListWidget; the rowsMoved handler then works out the final index and calls moveField once the
 * drop is over. The state remains the source of the order, as render throws all rows away and
 * builds them again from it. While render runs, rendering_ keeps the handler from taking model
 * changes for a user's drag.
 */
#include "platform/metadata/studio/presentation/forms_studio_builder_tab.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"
#include "platform/metadata/studio/presentation/forms_studio_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::metadata::studio {

FormsStudioBuilderTab::FormsStudioBuilderTab(FormsStudioActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    const bool rtl = design::isRightToLeft(parent ? parent : this);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    top->addWidget(plainLabel(pick(rtl, QStringLiteral("المحرر المرئي للنموذج وقائمة الحقول المكونة"),
                                   QStringLiteral("Visual Form Layout & Field Sequence")),
                              content, 16, 600),
                   1);
    design::NuvraButtonParams addParams;
    addParams.label = pick(rtl, QStringLiteral("إضافة حقل جديد"), QStringLiteral("Add Field"));
    addParams.icon = QStringLiteral("add_rounded");
    addParams.onPressed = [this] {
        if (actions_.addField) actions_.addField();
    };
    auto* add = new design::NuvraButton(addParams, content);
    add->setObjectName(QStringLiteral("builder_add_field"));
    top->addWidget(add);
    column->addLayout(top);
    column->addWidget(divider(content));

    empty_ = plainLabel(
        pick(rtl, QStringLiteral("النموذج فارغ. أضف حقولاً للبدء."), QStringLiteral("Form is empty. Add fields to start.")),
        content);
    empty_->setObjectName(QStringLiteral("builder_empty"));
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_, 1);

    list_ = new QListWidget(content);
    list_->setObjectName(QStringLiteral("builder_list"));
    // InternalMove accepts drags from this list alone, so rows can change place but not arrive
    // from another view.
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFrameShape(QFrame::NoFrame);
    column->addWidget(list_, 1);
    // The list reports the old index and the place before which the row went.
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                if (rendering_ || !actions_.moveField) return;
                // Qt gives the target as it was before the row left its old place, so a move
                // downwards is one too high. With rows A B C D, dragging A between C and D reports
                // start 0 and row 3, and A ends at 2. Dragging D before B reports row 1, which
                // already is the final index.
                const int to = row > start ? row - 1 : row;
                // The page renders the list again, which the moving list must not see.
                QTimer::singleShot(0, this, [this, start, to] { actions_.moveField(start, to); });
            });

    auto* outer = design::flushColumn(this);
    outer->addWidget(raisedCard(content, this, QStringLiteral("builder_card")));
}

void FormsStudioBuilderTab::render(const FormsStudioState& state) {
    const bool rtl = design::isRightToLeft(this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Set before the list is cleared and reset only after the last row is in, so that the whole
    // rebuild is covered. An early return added in between would have to reset it, or later drags
    // would be ignored.
    rendering_ = true;
    list_->clear();
    for (const BuilderField& field : state.fields) {
        // Passing the list to the constructor appends the item, so rows follow the order of
        // state.fields.
        auto* item = new QListWidgetItem(list_);
        item->setData(Qt::UserRole, field.id);
        // ItemIsDropEnabled is left out on purpose of the list's order: a row can then be dropped
        // between others but not onto one, which would overwrite it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("builder_row"));
        auto* layout = design::paddedRow(row, QMargins(8, 4, 8, 4));
        auto* handle = new design::IconView(row);
        handle->setIcon(QStringLiteral("drag_indicator_rounded"), 20, theme.textSecondary);
        layout->addWidget(handle);
        auto* text = new QVBoxLayout;
        QLabel* name = plainLabel(rtl ? field.displayNameAr : field.displayNameEn, row, 14, 600);
        name->setObjectName(QStringLiteral("builder_row_name"));
        text->addWidget(name);
        const QString bullet = QStringLiteral(" • ");
        QLabel* details =
            plainLabel(field.attributeCode + bullet + typeLabel(field.type, rtl) + bullet + field.category, row, 12);
        details->setObjectName(QStringLiteral("builder_row_details"));
        text->addWidget(details);
        layout->addLayout(text, 1);
        // Copied for the click handler, which outlives the loop's reference into the state.
        const QString id = field.id;
        auto* tune = new design::NuvraIconButton(
            {QStringLiteral("tune_rounded"), pick(rtl, QStringLiteral("تعديل الحقل"), QStringLiteral("Edit Field")),
             [this, id] {
                 if (actions_.editField) actions_.editField(id);
             }},
            row);
        tune->setObjectName(QStringLiteral("builder_row_edit"));
        layout->addWidget(tune);
        // A list item does not take its height from the widget set on it. Without this hint the
        // row would get the height of an item with no text and cut the widget off.
        item->setSizeHint(row->sizeHint());
        list_->setItemWidget(item, row);
    }
    rendering_ = false;
    // The label and the list share the space below the divider, and exactly one of them is shown.
    empty_->setVisible(state.fields.isEmpty());
    list_->setVisible(!state.fields.isEmpty());
}

}  // namespace nuvra::metadata::studio

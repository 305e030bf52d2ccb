/*
 * Shows the controller's fields as a list of cards under a heading with a count, or an invitation
 * to add the first field when there are none. The constructor builds the widgets once; render()
 * then copies the controller's current state into the model, the cards and the count. Taps, drags
 * and the add button only call the controller and don't redraw the canvas, so render() has to be
 * called after the controller changes. A language change sets the texts again and redraws on its
 * own.
 */
#include "platform/metadata/builder/presentation/field_builder_canvas.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/themed_divider.h"
#include "platform/localization/localization_extension.h"
#include "platform/metadata/builder/presentation/builder_panel.h"
#include "platform/metadata/builder/presentation/field_canvas_card.h"
#include "platform/metadata/builder/presentation/field_canvas_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

namespace {

// These are page indexes in body_, so they must match the order of the addWidget() calls in the
// constructor: the empty page goes in first as 0, the list second as 1.
enum Body { emptyBody, listBody };

}  // namespace

FieldBuilderCanvas::FieldBuilderCanvas(FieldBuilderController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* header = new QHBoxLayout;
    heading_ = panelHeading({}, 16, content);
    header->addWidget(heading_, 1);
    count_ = new design::NuvraBadge({}, design::NuvraBadgeVariant::info, content);
    count_->setObjectName(QStringLiteral("builder_canvas_count"));
    header->addWidget(count_);
    column->addLayout(header);
    column->addWidget(design::themedDivider(content));

    body_ = new QStackedWidget(content);
    auto* empty = new QWidget(body_);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(primaryIcon(QStringLiteral("note_add"), 48, empty), 0, Qt::AlignHCenter);
    emptyTitle_ = lookLabel({}, TextLook::title, empty);
    emptyTitle_->setObjectName(QStringLiteral("builder_canvas_empty_title"));
    emptyColumn->addWidget(emptyTitle_, 0, Qt::AlignHCenter);
    emptyHint_ = lookLabel({}, TextLook::mutedBody, empty);
    emptyHint_->setWordWrap(true);
    emptyHint_->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyHint_);
    addFirst_ = new design::NuvraButton({}, empty);
    addFirst_->setObjectName(QStringLiteral("builder_canvas_add"));
    emptyColumn->addWidget(addFirst_, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    body_->addWidget(empty);

    // The model gets a callback, so a drag ends in the controller, which owns the order. A reorder
    // from row 2 to row 0 arrives there as reorder(2, 0).
    model_ = new FieldCanvasModel([this](int from, int to) { controller_.reorder(from, to); }, this);
    list_ = new QListView(body_);
    list_->setObjectName(QStringLiteral("builder_canvas_list"));
    list_->setModel(model_);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setDragEnabled(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSpacing(4);
    // With uniform sizes the view may measure one item and use the result for the rest, so the
    // rows must all ask for the same height.
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view's own selection colour is hidden because each card shows its selected state itself,
    // through the flag that render() passes to setField().
    list_->setStyleSheet(
        QStringLiteral("QListView { background: transparent; } QListView::item:selected { background: transparent; }"));
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    auto* outer = design::flushColumn(this);
    outer->addWidget(panelCard(content, QStringLiteral("builder_canvas"), this));
    // The labels and the button were created without text, so they are filled here. Both calls use
    // members set above and must stay last.
    retranslate();
    render();
}

FieldCanvasCard* FieldBuilderCanvas::card(int row) const {
    // Null when the row holds no card yet, which is how render() knows that it has to make one.
    return qobject_cast<FieldCanvasCard*>(list_->indexWidget(model_->index(row)));
}

FieldCanvasCard* FieldBuilderCanvas::newCard(const QString& id) {
    // The card acts on its field wherever the field is at the tap.
    FieldCanvasCard::Actions actions{
        .select = [this, id] { controller_.select(id); },
        .remove =
            [this, id] {
                // deleteSelected() takes no id and works on the selection, so the card's own field
                // must be selected first. Without this line, removing an unselected card would
                // delete a different field.
                controller_.select(id);
                controller_.deleteSelected();
            },
    };
    // The card has no parent here; setIndexWidget() in render() hands it to the list view, which
    // then owns it.
    return new FieldCanvasCard(std::move(actions));
}

void FieldBuilderCanvas::render() {
    const QList<BuilderField>& fields = controller_.fields();
    model_->setEditable(controller_.editable());
    list_->setDragEnabled(controller_.editable());
    // The model must have its new rows before the loop, since card() and setIndexWidget() both
    // find a row through a model index.
    model_->setFields(fields);
    const QString selectedId = controller_.selectedField() ? controller_.selectedField()->id : QString();
    for (int row = 0; row < fields.size(); ++row) {
        FieldCanvasCard* shown = card(row);
        // Only a row without a card gets a new one; a card already there is kept and just shown
        // the current field and selection.
        if (!shown) {
            shown = newCard(fields[row].id);
            list_->setIndexWidget(model_->index(row), shown);
        }
        shown->setField(fields[row], fields[row].id == selectedId);
    }
    count_->setBadge(QString::number(fields.size()) + u' ' + nuvra::tr("builderOptionsLabel"), design::NuvraBadgeVariant::info);
    body_->setCurrentIndex(fields.isEmpty() ? emptyBody : listBody);
}

void FieldBuilderCanvas::retranslate() {
    heading_->setText(nuvra::tr("builderCanvasTitle"));
    emptyTitle_->setText(nuvra::tr("builderEmptyCanvasTitle"));
    emptyHint_->setText(nuvra::tr("builderEmptyCanvasHint"));
    // Label, icon and handler travel in one params object, so the handler is given again with each
    // new label. A field added here starts as a text field.
    design::NuvraButtonParams add;
    add.label = nuvra::tr("builderAddField");
    add.icon = QStringLiteral("add");
    add.onPressed = [this] { controller_.add(DynamicFieldType::text); };
    addFirst_->setParams(add);
}

void FieldBuilderCanvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The word beside the count is translated in render(), not in retranslate(), so both are
        // needed for a full change of language.
        render();
    }
}

}  // namespace nuvra::metadata::builder

/*
 * Shows a schema as a form inside a raised card on a scrolling page. The constructor builds the
 * fixed frame once and keeps the card's inner column; each render call then swaps the form within
 * that column.
 */
#include "platform/metadata/builder/presentation/field_builder_preview_view.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/metadata/forms/metadata_form_engine.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

FieldBuilderPreviewView::FieldBuilderPreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("builder_preview"));
    auto* scroll = design::makeFlatScrollArea(this);
    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    auto* formHolder = new QWidget;
    cardColumn_ = design::flushColumn(formHolder);
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(formHolder, params, page);
    card->setObjectName(QStringLiteral("builder_preview_card"));
    pageColumn->addWidget(card);
    pageColumn->addStretch(1);
    scroll->setWidget(page);
    auto* outer = design::flushColumn(this);
    outer->addWidget(scroll);
}

// The first call builds, since an empty optional equals no schema. The guarded pointer turns null
// if the form is destroyed elsewhere, which also forces a rebuild. The old form is deleted at
// once, so the column never holds two.
void FieldBuilderPreviewView::render(const MetadataEntitySchema& schema) {
    if (shown_ == schema && form_) return;
    shown_ = schema;
    delete form_.data();
    form_ = new MetadataFormRenderer(schema, {}, [](const QString&, const QVariant&) {});
    form_->setObjectName(QStringLiteral("builder_preview_form"));
    cardColumn_->addWidget(form_);
}

}  // namespace nuvra::metadata::builder

/*
 * Builds the whole form in the constructor: for each section a title, then one widget per field,
 * stacked from top to bottom. Each field's widget gets its value by key and the shared change
 * callback.
 */
#include "platform/metadata/forms/metadata_form_engine.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/metadata/runtime/metadata_field_factory.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::metadata {

MetadataFormRenderer::MetadataFormRenderer(const MetadataEntitySchema& schema, const QVariantMap& values,
                                           FieldValueChanged onChanged, QWidget* parent)
    : QWidget(parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::flushColumn(this, int(theme.spacing.lg));
    for (const MetadataSectionConfig& section : schema.sections) {
        auto* sectionColumn = new QVBoxLayout;
        sectionColumn->setSpacing(int(theme.spacing.md));
        auto* title = design::plainText(new QLabel(section.title, this));
        title->setFont(design::themeFont(theme, theme.type.titleMedium, 600));
        // Leading follows the layout direction, so titles stand at the right in a right-to-left
        // form.
        title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        sectionColumn->addWidget(title);
        for (const MetadataFieldConfig& field : section.fields) {
            // A key with no entry in values yields an invalid QVariant, so buildField has to cope
            // with one.
            sectionColumn->addWidget(MetadataFieldFactory::buildField(this, field, values.value(field.key), onChanged));
        }
        column->addLayout(sectionColumn);
    }
    // Takes the spare height, so a short form stays packed at the top.
    column->addStretch(1);
}

}  // namespace nuvra::metadata

#pragma once

#include "platform/metadata/forms/metadata_form_engine.h"
#include "platform/metadata/metadata_schema/metadata_schema.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace nuvra::metadata::builder {

// Every field drawn by the runtime form renderer, as the published form
// would show it; nothing typed here is kept.
class FieldBuilderPreviewView final : public QWidget {
    Q_OBJECT
public:
    explicit FieldBuilderPreviewView(QWidget* parent = nullptr);
    // Builds the form again only when the schema changed.
    void render(const MetadataEntitySchema& schema);
    MetadataFormRenderer* form() const { return form_; }

private:
    QVBoxLayout* cardColumn_;
    QPointer<MetadataFormRenderer> form_;
    std::optional<MetadataEntitySchema> shown_;
};

}  // namespace nuvra::metadata::builder

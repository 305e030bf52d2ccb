/*
 * Converts the canonical document and its editor section to JSON, and reads the editor section
 * back with defaults for an absent engine or version. toJson builds the whole from its parts,
 * calling the toJson of the editor and of each binding in list order.
 */
#include "nuvra_documents/src/contracts/document_studio_canonical_document.h"

#include "nuvra_documents/src/contracts/json_text_form.h"

namespace nuvra::documents {

DocumentStudioEditorMetadata DocumentStudioEditorMetadata::fromJson(const Json& json) {
    return {memberTextForm(json, "engine", kCanvasEditorEngine),
            memberTextForm(json, "engineVersion", kCanvasEditorEngineVersion), readObject(json, "value")};
}

Json DocumentStudioEditorMetadata::toJson() const {
    return {{"engine", toStdString(engine)}, {"engineVersion", toStdString(engineVersion)}, {"value", value}};
}

DocumentStudioCanonicalDocument::DocumentStudioCanonicalDocument(DocumentStudioEditorMetadata editor, Json layout,
                                                                 QList<DocumentStudioReportBinding> bindings)
    : editor_(std::move(editor)), layout_(std::move(layout)), bindings_(std::move(bindings)) {}

Json DocumentStudioCanonicalDocument::toJson() const {
    Json bindings = Json::array();
    for (const DocumentStudioReportBinding& binding : bindings_) bindings.push_back(binding.toJson());
    // The schema id and version come from fixed getters, not from stored input, so each document
    // is written with the same two values.
    return {{"schemaId", toStdString(schemaId())},
            {"schemaVersion", schemaVersion()},
            {"editor", editor_.toJson()},
            {"layout", layout_},
            {"bindings", std::move(bindings)}};
}

// Replaces the bindings as a whole; editor and layout are copied unchanged.
DocumentStudioCanonicalDocument DocumentStudioCanonicalDocument::copyWith(QList<DocumentStudioReportBinding> bindings) const {
    return DocumentStudioCanonicalDocument(editor_, layout_, std::move(bindings));
}

}  // namespace nuvra::documents

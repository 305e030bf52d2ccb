/*
 * Holds a studio report document as three values: the editor section, the layout and the bindings.
 * The class has no setters, so a change of bindings goes through copyWith, which returns a new
 * document.
 */
#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"

#include <QList>
#include <QString>

namespace nuvra::documents {

inline constexpr QLatin1String kCanonicalSchemaId{"nuvra.document-studio"};
// These two serve both as member defaults and as the fallbacks in fromJson, so an editor section
// that names no engine is taken to be from this one.
inline constexpr QLatin1String kCanvasEditorEngine{"@velmora/canvas-editor"};
inline constexpr QLatin1String kCanvasEditorEngineVersion{"0.9.137"};

// The editor section: which canvas engine wrote the document, and its value.
struct DocumentStudioEditorMetadata {
    QString engine = kCanvasEditorEngine;
    QString engineVersion = kCanvasEditorEngineVersion;
    Json value = Json::object();

    static DocumentStudioEditorMetadata fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const DocumentStudioEditorMetadata&, const DocumentStudioEditorMetadata&) = default;
};

// The one persistent form of a studio report document; made only by
// DocumentStudioSchemaValidator::validateJson.
class DocumentStudioCanonicalDocument {
public:
    // Takes its parts as given and checks nothing, so they must be validated beforehand.
    DocumentStudioCanonicalDocument(DocumentStudioEditorMetadata editor, Json layout,
                                    QList<DocumentStudioReportBinding> bindings);

    QString schemaId() const { return kCanonicalSchemaId; }
    int schemaVersion() const { return 1; }
    const DocumentStudioEditorMetadata& editor() const { return editor_; }
    const Json& layout() const { return layout_; }
    const QList<DocumentStudioReportBinding>& bindings() const { return bindings_; }

    Json toJson() const;
    DocumentStudioCanonicalDocument copyWith(QList<DocumentStudioReportBinding> bindings) const;

    // Compares editor, layout and bindings; the schema id and version are the same for all
    // documents and need no comparison.
    friend bool operator==(const DocumentStudioCanonicalDocument&, const DocumentStudioCanonicalDocument&) = default;

private:
    DocumentStudioEditorMetadata editor_;
    Json layout_;
    QList<DocumentStudioReportBinding> bindings_;
};

}  // namespace nuvra::documents

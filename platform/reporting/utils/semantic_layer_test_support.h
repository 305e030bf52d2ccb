#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

// What the reporting tests of the semantic layer share: its routes on the
// loopback back end, and JSON written into a test as text.
namespace nuvra::reporting::semantic_testing {

inline const QString kSemanticCatalogRoute = QStringLiteral("/api/v1/reporting/semantic/catalog/");
inline const QString kSemanticSourcesRoute = QStringLiteral("/api/v1/reporting/semantic/data-sources/");

// `text` is a test's own literal, so it always parses.
inline Json jsonLiteral(const char* text) { return *parseJson(QByteArray(text)); }

}  // namespace nuvra::reporting::semantic_testing

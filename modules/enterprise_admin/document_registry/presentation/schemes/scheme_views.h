#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace nuvra {

// The rows view: one row per scheme in a bordered panel, rows split by thin
// lines; a row with a draft version offers to publish it.
QWidget* buildSchemeRows(const std::vector<DocumentNumberingSchemeDTO>& schemes,
                         const std::function<void(const DocumentNumberingSchemeDTO&)>& onPublish, bool shrinkWrap,
                         QWidget* parent = nullptr);
// The cards view: a fluid grid of cards without actions or status.
QWidget* buildSchemeCards(const std::vector<DocumentNumberingSchemeDTO>& schemes, bool shrinkWrap, QWidget* parent = nullptr);

}  // namespace nuvra

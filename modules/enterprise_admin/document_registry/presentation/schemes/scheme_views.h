#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace nuvra {

// One row of the rows view; a row with a draft version offers to publish it.
QWidget* buildSchemeRow(const DocumentNumberingSchemeDTO& scheme,
                        const std::function<void(const DocumentNumberingSchemeDTO&)>& onPublish, QWidget* parent);
// The cards view: a fluid grid of cards without actions or status.
QWidget* buildSchemeCards(const std::vector<DocumentNumberingSchemeDTO>& schemes, bool shrinkWrap, QWidget* parent = nullptr);

}  // namespace nuvra

#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// One row of the rows view; a row with a draft version offers to publish it.
QWidget* buildSchemeRow(const DocumentNumberingSchemeDTO& scheme,
                        const std::function<void(const DocumentNumberingSchemeDTO&)>& onPublish, QWidget* parent);
// One card of the cards view, without actions or status.
QWidget* buildSchemeCard(const DocumentNumberingSchemeDTO& scheme, QWidget* parent);

}  // namespace nuvra

#pragma once

#include "modules/laboratory/presentation/catalog/lab_catalog_page.h"

namespace nuvra::lab::catalog {

// The builder outside a laboratory shell: a page of its own pushed over the
// window, over the catalog's host. Publishing, deprecating and reactivating
// close it once the list has reloaded; saving a draft and renaming keep it
// open. The route completes when the page closes by any means.
LabCatalogPage::OpenBuilderRoute labCatalogBuilderRoute(LabCatalogPage* page);

}  // namespace nuvra::lab::catalog

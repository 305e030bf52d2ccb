/*
 * Answers a request for a picture with none, without ever suspending.
 */
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"

namespace nuvra::documents {

QCoro::Task<std::optional<StudioImagePickedResult>> pickImage() { co_return std::nullopt; }

}  // namespace nuvra::documents

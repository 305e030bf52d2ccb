/*
 * Requires a typed binding to carry an object id: the constructor throws on blank text, yet keeps
 * spaces around an accepted id as given.
 */
#include "platform/reporting/document_studio/binding/models/document_binding.h"

#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

namespace nuvra::reporting {

QString wireText(BindingType) { return QStringLiteral("chart"); }

DocumentBinding::DocumentBinding(QString objectId, BindingType type) : objectId_(std::move(objectId)), type_(type) {
    if (objectId_.trimmed().isEmpty()) throw InvalidBindingObjectIdException();
}

}  // namespace nuvra::reporting

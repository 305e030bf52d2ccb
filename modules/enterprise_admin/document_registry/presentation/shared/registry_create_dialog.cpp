/*
 * Stores the tenant id; `error_` and `save_` stay null here, so a derived dialog must set both
 * before it renders or submits.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_create_dialog.h"

namespace nuvra {

RegistryCreateDialogBase::RegistryCreateDialogBase(QString tenantId, QWidget* parent)
    : QDialog(parent), tenantId_(std::move(tenantId)) {}

RegistryCreateDialogBase::~RegistryCreateDialogBase() = default;

}  // namespace nuvra

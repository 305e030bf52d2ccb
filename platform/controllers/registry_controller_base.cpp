#include "platform/controllers/registry_controller_base.h"

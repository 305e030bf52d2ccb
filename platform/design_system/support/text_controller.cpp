#include "platform/design_system/support/text_controller.h"

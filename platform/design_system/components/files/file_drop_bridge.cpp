/*
 * Answers each clipboard read at once with an empty file list.
 */
#include "platform/design_system/components/files/file_drop_bridge.h"

namespace nuvra::design {

QCoro::Task<ClipboardContents> FileDropBridge::readClipboard() { co_return ClipboardContents{}; }

}  // namespace nuvra::design

#pragma once

// For the report builder's tests: every save and download goes through the
// scripted save dialog into one temporary folder.

#include "platform/common/file_dialog_service.h"
#include "platform/external/platform_file_environment.h"

#include <QTemporaryDir>

#include <memory>

namespace nuvra::lab::test {

inline void useScriptedFiles(std::shared_ptr<ScriptedFileDialogService> dialog, const QTemporaryDir& folder) {
    PlatformFileEnvironment environment;
    environment.saveDialog = std::move(dialog);
    environment.downloadsFolder = [&folder] { return folder.path(); };
    environment.documentsFolder = [&folder] { return folder.path(); };
    environment.privateFolder = [&folder] { return folder.path(); };
    PlatformFileEnvironment::setCurrent(environment);
}

}  // namespace nuvra::lab::test

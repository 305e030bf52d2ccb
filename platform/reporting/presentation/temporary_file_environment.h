#pragma once

#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/external/platform_file_environment.h"

#include <QTemporaryDir>

#include <memory>

namespace nuvra::reporting {

// A test's files: scripted save dialogs, a recording opener, and every folder
// one temporary folder; the real environment comes back when it goes.
class TemporaryFileEnvironment {
public:
    TemporaryFileEnvironment() {
        PlatformFileEnvironment environment;
        environment.saveDialog = dialogs;
        environment.opener = opener;
        environment.downloadsFolder = [this] { return folder.path(); };
        environment.documentsFolder = [this] { return folder.path(); };
        environment.privateFolder = [this] { return folder.path(); };
        PlatformFileEnvironment::setCurrent(environment);
    }
    ~TemporaryFileEnvironment() { PlatformFileEnvironment::resetForTesting(); }
    TemporaryFileEnvironment(const TemporaryFileEnvironment&) = delete;
    TemporaryFileEnvironment& operator=(const TemporaryFileEnvironment&) = delete;

    QTemporaryDir folder;
    std::shared_ptr<RecordingExternalOpener> opener = std::make_shared<RecordingExternalOpener>();
    std::shared_ptr<ScriptedFileDialogService> dialogs = std::make_shared<ScriptedFileDialogService>();
};

}  // namespace nuvra::reporting

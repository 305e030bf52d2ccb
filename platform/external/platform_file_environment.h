#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace nuvra {

class ExternalOpener;
class FileDialogService;

// A save dialog that this platform does not offer; the caller saves to the
// fallback folder instead.
class SaveDialogUnavailableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the file viewer and the HTML printer hand files to. Process-wide,
// made with the desktop's services on first use.
struct PlatformFileEnvironment {
    // None: no save dialog on this platform.
    std::shared_ptr<FileDialogService> saveDialog;
    std::shared_ptr<ExternalOpener> opener;
    // Empty text when the folder cannot be found.
    std::function<QString()> downloadsFolder;
    std::function<QString()> documentsFolder;
    // A folder only this user can read, for files handed to other programs.
    std::function<QString()> privateFolder;

    static PlatformFileEnvironment& current();
    static void setCurrent(PlatformFileEnvironment environment);
    // Tests only: the next current() is the desktop's again.
    static void resetForTesting();
    static PlatformFileEnvironment desktop();
};

}  // namespace nuvra

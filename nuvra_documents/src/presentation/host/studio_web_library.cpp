#include "nuvra_documents/src/presentation/host/studio_web_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define NUVRA_HAS_DLADDR 1
#endif

namespace nuvra::documents {

namespace {

StudioWebViewMaker& setMaker() {
    static StudioWebViewMaker maker = nullptr;
    return maker;
}

// The folder of the library this code is in (the application library), so a
// copied run folder finds its own web view library.
QString ownLibraryFolder() {
#ifdef NUVRA_HAS_DLADDR
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&studioWebLibraryPath), &info) != 0 && info.dli_fname != nullptr) {
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    }
#endif
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

}  // namespace

void setStudioWebViewMaker(StudioWebViewMaker maker) { setMaker() = maker; }

QString studioWebLibraryPath() { return QDir(ownLibraryFolder()).filePath(QStringLiteral("studio_web")); }

StudioWebViewMaker loadStudioWebViewMaker(const QString& path, QString* failure) {
    // Never unloaded: views and their pages come from it until the process ends.
    QLibrary library(path);
    if (!library.load()) {
        if (failure) *failure = QStringLiteral("The studio's web view library could not be loaded: ") + library.errorString();
        return nullptr;
    }
    auto maker = reinterpret_cast<StudioWebViewMaker>(library.resolve(kStudioWebViewMakerEntry));
    if (!maker && failure) *failure = QStringLiteral("The studio's web view library has no maker: ") + library.errorString();
    return maker;
}

StudioWebViewMaker studioWebViewMaker(QString* failure) {
    if (!setMaker()) setMaker() = loadStudioWebViewMaker(studioWebLibraryPath(), failure);
    return setMaker();
}

}  // namespace nuvra::documents

#include "nuvra_documents/src/presentation/host/studio_web_library.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

TEST(StudioWebLibraryTest, IsLookedForBesideTheLibraryThatHoldsTheHost) {
    // Linked into this program, so "beside" is the program's own folder.
    const QFileInfo path(studioWebLibraryPath());
    EXPECT_EQ(path.fileName(), QStringLiteral("studio_web"));
    EXPECT_EQ(path.absolutePath(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

TEST(StudioWebLibraryTest, AMissingOrForeignLibraryGivesNoMakerAndSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString failure;
    EXPECT_EQ(loadStudioWebViewMaker(folder.filePath(QStringLiteral("studio_web")), &failure), nullptr);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The studio's web view library could not be loaded"))) << failure.toStdString();

    // A library that loads but is not the web view library.
    failure.clear();
    EXPECT_EQ(loadStudioWebViewMaker(QStringLiteral("libz.so.1"), &failure), nullptr);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The studio's web view library has no maker"))) << failure.toStdString();
}

}  // namespace
}  // namespace nuvra::documents

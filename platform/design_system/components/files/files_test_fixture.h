/*
 * Points the shared file environment at test doubles and a temporary folder before a test, and
 * resets it afterwards. SetUp creates the doubles, installs them, replaces the translation hook
 * and only then sets up the window, so widgets built in it find everything in place. TearDown
 * takes the window down before it resets the environment. A test then reads what happened from the
 * doubles and from toastText().
 */
#pragma once

// Shared by the file controls' tests: scripted dialogs and opener, a fake
// clipboard, a window with a toast host, and a direction per case.

#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/directional_window_fixture.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/solid_png.h"
#include "platform/external/platform_file_environment.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design::testsupport {

class FilesFixture : public DirectionalWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        dialogs = std::make_shared<ScriptedFileDialogService>();
        opener = std::make_shared<RecordingExternalOpener>();
        // Needs opener to be set already, because installDialogs copies that pointer into the
        // environment.
        installDialogs(dialogs);
        // A translated text becomes its namespace and key, so "lab" with "btn_add" gives
        // "lab:btn_add" and tests can compare against keys.
        designServices().translateIn = [](const QString& ns, const QString& key) { return ns + u':' + key; };
        setUpWindow(QSize(720, 480));
    }
    void TearDown() override {
        tearDownWindow();
        PlatformFileEnvironment::resetForTesting();
    }

    // A test can call this again to swap the service; the whole environment is replaced, with the
    // same opener and folder.
    void installDialogs(std::shared_ptr<FileDialogService> service) {
        PlatformFileEnvironment environment;
        environment.saveDialog = std::move(service);
        environment.opener = opener;
        const QString downloads = root.filePath(QStringLiteral("Downloads"));
        QDir().mkpath(downloads);
        environment.downloadsFolder = [downloads] { return downloads; };
        environment.documentsFolder = [downloads] { return downloads; };
        environment.privateFolder = [downloads] { return downloads; };
        PlatformFileEnvironment::setCurrent(environment);
    }

    // Empty when no toast is showing.
    QString toastText() const { return host->current() ? host->current()->message() : QString(); }

    QTemporaryDir root;
    std::shared_ptr<ScriptedFileDialogService> dialogs;
    std::shared_ptr<RecordingExternalOpener> opener;
};

inline std::string directionLabel(const ::testing::TestParamInfo<Qt::LayoutDirection>& info) {
    return info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
}

}  // namespace nuvra::design::testsupport

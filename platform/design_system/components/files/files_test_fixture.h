#pragma once

// Shared by the file controls' tests: scripted dialogs and opener, a fake
// clipboard, a window with a toast host, and a direction per case.

#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/design_services.h"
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

class FilesFixture : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        dialogs = std::make_shared<ScriptedFileDialogService>();
        opener = std::make_shared<RecordingExternalOpener>();
        clipboard = std::make_shared<FakeClipboard>();
        Clipboard::setCurrent(clipboard);
        installDialogs(dialogs);
        designServices().translateIn = [](const QString& ns, const QString& key) { return ns + u':' + key; };
        window = std::make_unique<QWidget>();
        window->setLayoutDirection(GetParam());
        window->resize(720, 480);
        auto* layout = new QVBoxLayout(window.get());
        layout->addStretch(1);
        host = std::make_unique<NuvraToastHost>(window.get());
    }
    void TearDown() override {
        host.reset();
        window.reset();
        Clipboard::setCurrent(nullptr);
        PlatformFileEnvironment::resetForTesting();
        resetDesignServices();
    }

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

    // Puts `widget` in the window and shows it.
    template <typename W>
    W* place(W* widget) {
        auto* layout = static_cast<QVBoxLayout*>(window->layout());
        layout->insertWidget(layout->count() - 1, widget);
        window->show();
        widget->show();
        return widget;
    }

    // Lets queued shows and layouts settle, then grabs `widget`.
    void shot(QWidget* widget, const QString& name) {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        nuvra::testing::saveScreenshot(widget, QStringLiteral("design_system"), name + u'_' + directionName());
    }

    QString toastText() const { return host->current() ? host->current()->message() : QString(); }
    bool rtl() const { return GetParam() == Qt::RightToLeft; }
    QString directionName() const { return rtl() ? QStringLiteral("ar") : QStringLiteral("en"); }

    QTemporaryDir root;
    std::shared_ptr<ScriptedFileDialogService> dialogs;
    std::shared_ptr<RecordingExternalOpener> opener;
    std::shared_ptr<FakeClipboard> clipboard;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<NuvraToastHost> host;
};

// A PNG of one colour, as a picked or uploaded image.
inline QByteArray pngOf(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline std::string directionLabel(const ::testing::TestParamInfo<Qt::LayoutDirection>& info) {
    return info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
}

}  // namespace nuvra::design::testsupport

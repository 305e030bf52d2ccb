/*
 * Gives widget tests a fixture that starts a loopback back end, shows a main window with a toast
 * host and resets the localization engine before and after each test. A test starts a dialog's
 * task with runInBackground, fetches the dialog with openDialog, drives it and reads the outcome.
 * TearDown relies on the functions that runInBackground stored to know when those tasks have
 * ended. The printer double writes its calls to a string list, which can be the fixture's own log.
 */
#pragma once

// Tests only: a main window with a toast host, the interface language, a
// loopback back end, screenshots and a recording label printer.

#include "platform/common/preference_store.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identifications/presentation/label_printer.h"
#include "platform/identifications/services/identification_test_client.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::identifications::testing {

inline QString artifactsFolder() { return nuvra::testing::artifactsDir(QStringLiteral("identifications")); }

// Records what it was asked; each step can be told to refuse or fail.
class RecordingLabelPrinter final : public LabelPrinter {
public:
    // The list is borrowed and must outlive the printer.
    explicit RecordingLabelPrinter(QStringList* log) : log_(log) {}
    bool chooseAnswer = true;
    std::optional<QString> printFailure;
    std::optional<LabelSheet> printed;

    QCoro::Task<bool> choosePrinter(QWidget*, QSizeF pageMm) override {
        // Logged before the answer, so a refused choice shows too; a 50 by 25 mm page gives
        // "choose 50x25".
        log_->append(QStringLiteral("choose %1x%2").arg(pageMm.width()).arg(pageMm.height()));
        co_return chooseAnswer;
    }
    QCoro::Task<> print(const LabelSheet& sheet) override {
        log_->append(QStringLiteral("print %1").arg(sheet.labels.size()));
        // A failing print is already in the log, but leaves printed as it was.
        if (printFailure) throw GenericError(*printFailure);
        printed = sheet;
        co_return;
    }

private:
    QStringList* log_;
};

class IdentificationWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        window.resize(900, 700);
        window.show();
        toasts = new design::NuvraToastHost(&window);
    }
    void TearDown() override {
        // Dialogs still open end now; wait for the tasks awaiting them.
        for (QDialog* dialog : window.findChildren<QDialog*>()) delete dialog;
        // Waits while toasts and the window still exist, since a task may use them. EXPECT lets
        // the clean-up below run even when the wait fails.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] {
            for (const auto& done : finished) {
                if (!done()) return false;
            }
            return true;
        }));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        delete toasts;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        window.setLayoutDirection(Qt::LeftToRight);
        PlatformLocalizationEngine::resetForTesting();
    }

    PlatformApiClient client() { return loopbackClient(backend.baseUrl()); }

    void useLanguage(const QString& language) {
        // A static local, so the fonts are registered once per process, at the first call.
        static const bool fonts = [] {
            const QString source = qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath());
            theme::registerBundledFonts(QDir(source).filePath(QStringLiteral("assets/fonts")));
            return true;
        }();
        (void)fonts;
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        const bool rtl = language == QLatin1String("ar");
        QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // A widget given its own direction stops following the application's, so both are set here
        // and both go back in TearDown.
        window.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        QApplication::setFont(QFont(rtl ? QStringLiteral("Noto Sans Arabic") : QStringLiteral("Roboto"), 10));
    }

    template <typename T>
    T* openDialog() {
        // Looks again until a T below the window is visible; null means none was found, so callers
        // check before use.
        T* found = nullptr;
        nuvra::testing::waitUntil([&] {
            found = window.findChild<T*>();
            return found != nullptr && found->isVisible();
        });
        return found;
    }

    // ASSERT needs a void function and ends only save, not the calling test.
    static void save(QWidget* widget, const QString& name) {
        widget->adjustSize();
        // The whole scrolling body, whatever the offscreen screen's height.
        if (auto* scroll = widget->findChild<QScrollArea*>(); scroll && scroll->widget()) {
            widget->resize(widget->width(), scroll->widget()->sizeHint().height() + 4);
        }
        QCoreApplication::processEvents();
        const QImage image = widget->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString path = QDir(artifactsFolder()).filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }

    QString toastText() const { return toasts->current() ? toasts->current()->message() : QString(); }

    // Runs `task` in the background; the outcome lives as long as the fixture.
    template <typename T>
    std::shared_ptr<nuvra::testing::detail::Outcome<T>> runInBackground(QCoro::Task<T> task) {
        auto outcome = std::make_shared<nuvra::testing::detail::Outcome<T>>();
        runners.push_back(nuvra::testing::detail::capture(std::move(task), outcome.get()));
        // Outcomes differ in type, so each is wrapped in a plain bool function. Its copy of the
        // shared pointer keeps the object alive for the runner, which was given a raw pointer.
        finished.push_back([outcome] { return outcome->done; });
        return outcome;
    }

    // Members are destroyed in reverse order, so the outcomes held by finished go before these
    // coroutines; the tasks must have ended in TearDown.
    std::vector<QCoro::Task<>> runners;
    std::vector<std::function<bool()>> finished;
    nuvra::testing::TestBackend backend;
    QWidget window;
    design::NuvraToastHost* toasts = nullptr;
    QStringList log;
};

}  // namespace nuvra::identifications::testing

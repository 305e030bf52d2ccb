#pragma once

// Shared by the contact-us form's widget tests: the form in a window with a
// toast host, a scripted back end, fake voice devices, a manual clock and
// scripted file dialogs.

#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/support/presentation/support_ticket_create_screen.h"
#include "platform/tasks/service/task_facility_scope.h"
#include "platform/tasks/voice/task_voice_media.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::support_test {

inline const QString kTickets = QStringLiteral("/api/v1/support/tickets/");
inline const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAGUlEQVR4nGOQizrxnxLMMGrAqAGjBgwXAwC34j8fK3lOcgAAAABJRU5ErkJggg==");

// Only the ticket number varies; tests that look for it in a message can pass their own.
inline Json ticketAnswer(const char* number) {
    return Json{{"id", "t-1"}, {"ticket_number", number}, {"status", "PENDING"}, {"attachments", Json::array()}};
}

class SupportFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        reduceAnimations = false;
        // The lambda reads the member when it is called, so a test can switch reduceAnimations
        // without installing a new source.
        design::setControlThemeSource([this](const QWidget*) {
            design::ControlTheme theme = design::ControlTheme::builtInLight();
            theme.reduceAnimations = reduceAnimations;
            return theme;
        });
        TaskVoiceMedia::setDevices(voice.devices());
        // Facility and identity context are shared by the whole process; clearing them keeps a
        // value set by an earlier test from reaching this one.
        TaskFacilityScope::selection().setValue(std::nullopt);
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
        backend.start();
        // The default answer is a created ticket.
        backend.on("POST", kTickets).reply(201, ticketAnswer("SUP-2026-0042"));
        // The answers come from members at call time, so a test sets pageCanGoBack or callerRoute
        // and needs no navigator of its own.
        SupportTicketCreateScreen::setNavigator({[this](QWidget*) { return pageCanGoBack; },
                                                 [this](QWidget*) { log.push_back("page back"); },
                                                 [this](QWidget*) { return callerRoute; }});
        // The return value tells whether the shell handled the step; a refusal leaves no entry in
        // the log.
        ModuleRouteRegistry::registerShellBackNavigator([this](QWidget*) {
            if (!shellGoesBack) return false;
            log.push_back("shell back");
            return true;
        });
        setGoHomeCallback([this] { log.push_back("home"); });
    }

    void TearDown() override {
        // The window goes first because its widgets may still use the clock, the devices and the
        // hooks. The hooks follow, since they capture this fixture and must not outlive it.
        window.reset();
        // No event loop runs here, so objects marked with deleteLater are deleted by sending their
        // events directly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testing::endCallsInFlight(backend);
        TaskVoiceMedia::resetForTesting();
        SupportTicketCreateScreen::setNavigator({});
        ModuleRouteRegistry::resetForTesting();
        setGoHomeCallback({});
        TaskFacilityScope::selection().setValue(std::nullopt);
        design::setControlThemeSource({});
    }

    // Clock, file dialogs and service factory are overwritten whatever the caller passes; the
    // other parameters reach the form as given. A second call replaces the window and with it the
    // earlier form. The returned pointer belongs to the window.
    SupportTicketCreateScreen* open(SupportTicketCreateScreenParams params = {.embedded = true},
                                    Qt::LayoutDirection direction = Qt::LeftToRight, QSize size = QSize(1000, 900)) {
        window = std::make_unique<QWidget>();
        window->setLayoutDirection(direction);
        window->resize(size);
        toasts = new design::NuvraToastHost(window.get(), &clock);
        params.clock = &clock;
        params.fileDialogs = dialogs;
        const QUrl base = backend.baseUrl();
        // The address is captured by value, so the factory does not reach back into the fixture.
        params.makeService = [base] { return SupportTicketService(testing::clientOn(base)); };
        auto* layout = design::flushColumn(window.get());
        form = new SupportTicketCreateScreen(std::move(params), window.get());
        layout->addWidget(form);
        window->show();
        QCoreApplication::processEvents();
        return form;
    }

    // Gives null when no child has both this name and this type; open() must have run before.
    template <typename W = QWidget>
    W* find(const QString& name) const {
        // Replaced tiles go on the next pass of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form->findChild<W*>(name);
    }
    design::NuvraButton* buttonNamed(const char* name) const { return find<design::NuvraButton>(QString::fromLatin1(name)); }
    // A click on a disabled button would silently do nothing, hence the check before it. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void press(const char* name) const {
        auto* target = find<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->isEnabled()) << name;
        target->click();
    }
    void fill(const QString& title, const QString& description) const {
        find<design::NuvraTextField>(QStringLiteral("support_title"))->lineEdit()->setText(title);
        find<design::NuvraTextField>(QStringLiteral("support_description"))->textEdit()->setPlainText(description);
    }
    QString fieldError(const char* name) const {
        // isVisibleTo asks whether the label would show within the form, regardless of the window
        // itself being on screen. An empty result means no error is shown.
        return find<design::NuvraTextField>(QString::fromLatin1(name))->errorLabel()->isVisibleTo(form)
                   ? find<design::NuvraTextField>(QString::fromLatin1(name))->errorLabel()->text()
                   : QString();
    }
    QString toastText() const { return toasts && toasts->current() ? toasts->current()->message() : QString(); }
    // Waits until the form reports that it is recording, so the steps after it do not run too
    // early.
    void record() {
        form->startRecording();
        ASSERT_TRUE(testing::waitUntil([&] { return form->isRecording(); }));
    }

    bool reduceAnimations = false;
    bool pageCanGoBack = false;
    bool shellGoesBack = false;
    std::optional<QString> callerRoute;
    std::vector<std::string> log;
    // A fixed start time, shared by the form and the toast host, so both follow the same clock.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC)};
    FakeVoiceScript voice;
    // Shared with the form, so a test can go on scripting the dialogs after open().
    std::shared_ptr<ScriptedFileDialogService> dialogs = std::make_shared<ScriptedFileDialogService>();
    testing::TestBackend backend;
    // Declared after the clock, devices and back end, and so destroyed before them even without
    // TearDown.
    std::unique_ptr<QWidget> window;
    // Neither pointer owns its widget; both turn null when the window deletes them, which
    // toastText relies on.
    QPointer<design::NuvraToastHost> toasts;
    QPointer<SupportTicketCreateScreen> form;
};

}  // namespace nuvra::support_test

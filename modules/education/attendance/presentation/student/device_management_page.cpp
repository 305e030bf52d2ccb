/*
 * Lists a student's registered devices and lets the student register this one or revoke one of
 * them, rebuilding the whole content from a few fields at each change of state. load fetches the
 * devices and this device's id; registering and revoking pass their call to runThenReload, which
 * marks the page busy, reports the outcome and loads again. Coroutines that touch the page after a
 * wait hold a QPointer to it, as it may be gone by then. settled is emitted at the end of a load
 * and again at the end of an action, so a successful action emits it twice.
 */
#include "modules/education/attendance/presentation/student/device_management_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

}  // namespace

DeviceManagementPage::DeviceManagementPage(std::shared_ptr<StudentRuntime> runtime, QWidget* parent)
    : QWidget(parent), runtime_(std::move(runtime)) {
    setObjectName(QStringLiteral("device_management_page"));
    auto* column = design::flushColumn(this);
    scroll_ = new ContentScrollArea(this);
    column->addWidget(scroll_);
    // loading_ starts out true, so this first build shows the spinner.
    rebuild();
    tasks_.start(load(), QStringLiteral("student devices load"));
}

QCoro::Task<> DeviceManagementPage::load() {
    QPointer<DeviceManagementPage> self(this);
    loading_ = true;
    error_ = nullptr;
    rebuild();
    try {
        // The page may have been created without a runtime, in which case one is obtained here.
        auto ensuring = StudentRuntime::givenOrEnsure(runtime_);
        std::shared_ptr<StudentRuntime> runtime = co_await std::move(ensuring);
        auto listing = runtime->registration.listDevices();
        // Kept in a local until the next call has succeeded too, so a failure there leaves
        // devices_ and currentId_ as they were.
        QList<DeviceRecord> devices = co_await std::move(listing);
        auto reading = runtime->registration.current();
        const std::optional<RegisteredDevice> current = co_await std::move(reading);
        if (!self) co_return;
        // Stored only after a full success. Until then runtime_ may be null, and
        // registerThisDevice and revoke do nothing without it.
        runtime_ = runtime;
        devices_ = std::move(devices);
        currentId_ = current ? std::optional(current->id) : std::nullopt;
    } catch (...) {
        // The failure can arrive after the page was destroyed, so the check is needed on this path
        // as well.
        if (!self) co_return;
        error_ = std::current_exception();
    }
    loading_ = false;
    rebuild();
    emit settled();
}

// The buttons read busy_ when they are built, so a change takes effect only through a rebuild.
void DeviceManagementPage::setBusy(bool busy) {
    busy_ = busy;
    rebuild();
}

QCoro::Task<> DeviceManagementPage::registerThisDevice() {
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    if (!runtime) co_return;
    // A lambda coroutine reads its captures from the closure object, so the closure must outlive
    // the call. runThenReload takes it by value and keeps it in its own frame, and the captured
    // pointer keeps the runtime alive even if the page goes away.
    auto running = runThenReload(
        [runtime]() -> QCoro::Task<> {
            auto registering = runtime->registration.registerDevice();
            co_await std::move(registering);
        },
        "edu_device_registered_ok");
    co_await std::move(running);
}

// Busy while `call` runs, then its success text and a reload, or its failure's text.
QCoro::Task<> DeviceManagementPage::runThenReload(std::function<QCoro::Task<>()> call, const char* successKey) {
    QPointer<DeviceManagementPage> self(this);
    setBusy(true);
    try {
        auto calling = call();
        co_await std::move(calling);
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et(successKey));
        // load catches its own failures, so a failed reload shows the error panel and not the
        // error snack bar of this catch block.
        auto reloading = load();
        co_await std::move(reloading);
    } catch (...) {
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    if (!self) co_return;
    // Reached after success and failure alike, so a failed action does not leave the buttons
    // disabled.
    setBusy(false);
    emit settled();
}

// The id is taken by value because the coroutine uses it after waiting for the answer, when a
// referenced string might be gone.
QCoro::Task<> DeviceManagementPage::revoke(QString deviceId) {
    QPointer<DeviceManagementPage> self(this);
    auto asking = design::NuvraConfirmationDialog::show(this, et("edu_device_revoke_title"), et("edu_device_revoke_body"),
                                                        et("edu_device_revoke"), et("edu_cancel"), {.isDanger = true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    // A dismissed dialog gives an empty optional and a refusal gives false; both differ from true
    // and stop here. self is tested before runtime_, which belongs to the page.
    if (confirmed != true || !self || !runtime_) co_return;
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    auto running = runThenReload([runtime, deviceId] { return runtime->registration.revoke(deviceId); }, "edu_device_revoked_ok");
    co_await std::move(running);
}

// setContent deletes the old widgets later, so a button inside the content can cause a rebuild
// from its own click.
void DeviceManagementPage::rebuild() { scroll_->setContent(buildContent()); }

// Loading hides an earlier error, and an error hides the list, so the order of these checks
// decides what is seen during a retry.
QWidget* DeviceManagementPage::buildContent() {
    if (loading_) return centredBox(new design::NuvraSpinner(32));
    if (error_) return errorPanel(error_, [this] { tasks_.start(load(), QStringLiteral("student devices retry")); });
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    auto* list = paddedColumn(content);
    list->addWidget(sectionHeading(QStringLiteral("edu_device_title"), true));
    list->addWidget(plainLabel(et("edu_device_limit_hint"), theme.muted));
    if (!currentId_) {
        // canRegister decides whether the button gets an action: with two devices and no action
        // running it does, with three it gets an empty function.
        auto* button = new design::NuvraButton({.label = et("edu_device_register"),
                                                .onPressed = canRegister() ? std::function<void()>([this] {
                                                    tasks_.start(registerThisDevice(), QStringLiteral("register device"));
                                                })
                                                                           : std::function<void()>(),
                                                .icon = QStringLiteral("smartphone"),
                                                .isLoading = busy_,
                                                .isExpanded = true});
        button->setObjectName(QStringLiteral("register_device"));
        list->addWidget(button);
    }
    if (devices_.isEmpty()) {
        auto* empty = new design::NuvraEmptyState({.title = et("edu_device_empty_title"),
                                                   .message = et("edu_device_empty_desc"),
                                                   .icon = QStringLiteral("phonelink_erase")});
        empty->setObjectName(QStringLiteral("devices_empty"));
        list->addWidget(empty);
    }
    for (const DeviceRecord& device : devices_) list->addWidget(deviceCard(device));
    list->addStretch();
    return content;
}

QWidget* DeviceManagementPage::deviceCard(const DeviceRecord& device) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* row = design::flushRow(body);
    auto* icon = new design::IconView(body);
    icon->setIcon(QStringLiteral("smartphone"), 24, theme.primary);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(plainLabel(device.platform, {}, true));
    // An empty currentId_ equals no id, so no card is marked when this device is not registered.
    if (currentId_ == device.id) {
        auto* badge = new design::NuvraStatusBadge(QStringLiteral("ACTIVE"), et("edu_device_this"));
        badge->setObjectName(QStringLiteral("this_device"));
        top->addWidget(badge);
    }
    top->addStretch();
    lines->addLayout(top);
    // Two flags "a" and "b" appear in the warning as "a, b".
    if (!device.integrityFlags.isEmpty()) {
        auto* warning = plainLabel(
            et("edu_device_security_warning", {{QStringLiteral("flags"), device.integrityFlags.join(QStringLiteral(", "))}}),
            theme.warning);
        warning->setObjectName(QStringLiteral("device_warning"));
        lines->addWidget(warning);
    }
    row->addLayout(lines, 1);
    // Copied because `device` refers to an element of devices_, which a reload replaces, while the
    // click handler runs later.
    const QString id = device.id;
    auto* revoke = new design::NuvraButton({.label = et("edu_device_revoke"),
                                            .onPressed = busy_ ? std::function<void()>() : std::function<void()>([this, id] {
                                                // `this->` is required: the local button variable is
                                                // also called revoke and would hide the method.
                                                tasks_.start(this->revoke(id), QStringLiteral("revoke device"));
                                            }),
                                            .variant = design::NuvraButtonVariant::text,
                                            .isCompact = true});
    revoke->setObjectName(QStringLiteral("revoke_device"));
    row->addWidget(revoke, 0, Qt::AlignVCenter);
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("device_card"));
    return card;
}

}  // namespace nuvra::attendance

/*
 * Runs the desk against state that the test itself holds: the request handlers read the fixture's
 * tickets, counts and status codes at the moment of each request, so a test steers the answers by
 * assigning members. SetUp replaces process-wide hooks for theme, voice devices, navigation and
 * identity, and TearDown puts them back after the window is gone. A test calls open() or
 * openLoaded() first, since find, press and select work on the desk these create.
 */
#pragma once

// Shared by the desk's widget tests: the desk in a window with a toast
// host, a scripted back end holding tickets, a picture loader and opener
// that record, and fake voice devices.

#include "platform/common/clock.h"
#include "platform/common/external_opener.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/client_test_support.h"
#include "platform/support/presentation/admin_support_tickets_screen.h"
#include "platform/tasks/voice/task_voice_media.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::desk_test {

// The trailing slash counts: a ticket's own path is this text with "t-1/" appended, which is the
// form the PATCH and DELETE patterns match.
inline const QString kList = QStringLiteral("/api/v1/support/admin/tickets/");
inline const QString kStats = QStringLiteral("/api/v1/support/admin/stats/");

// Pictures by address; anything else does not load.
class FakePictures final : public design::ImageLoader {
public:
    QCoro::Task<std::optional<QImage>> load(QUrl url) override {
        // Recorded before the lookup, so the list also holds addresses that did not load, in order
        // and with repeats.
        asked.push_back(url.toString());
        const auto found = pictures.find(url.toString());
        if (found == pictures.end()) co_return std::nullopt;
        // A copy: returning the stored picture itself would move it out.
        co_return std::optional<QImage>(found->second);
    }
    std::map<QString, QImage> pictures;
    std::vector<QString> asked;
};

// A blue frame 40 pixels wide around a white area with a red band on top. At 480 by 300 the inner
// part covers x 40 to 439 and y 40 to 259, red for y 40 to 89. With a width or height of 80 or
// less the loops set nothing and the plain fill remains.
inline QImage picture(QSize size = QSize(480, 300)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x39, 0x49, 0xAB));
    for (int y = 40; y < size.height() - 40; ++y) {
        for (int x = 40; x < size.width() - 40; ++x) image.setPixelColor(x, y, y < 90 ? QColor(0xD3, 0x2F, 0x2F) : Qt::white);
    }
    return image;
}

// Notes, phone and attachments start empty; a test that needs them overwrites the keys in the
// returned object.
inline Json ticketJson(const char* id, const char* number, const char* status, const char* type, const char* title) {
    return Json{{"id", id},
                {"ticket_number", number},
                {"ticket_type", type},
                {"severity", "HIGH"},
                {"severity_label", "مهم"},
                {"status", status},
                {"title", title},
                {"description", "عند الضغط على حفظ في شاشة إدخال النتائج تظهر رسالة خطأ ولا تحفظ القيم في السجل."},
                {"admin_notes", ""},
                {"user_username", "lab.technician"},
                {"user_display_name", "Laboratory Technician"},
                {"user_email", "lab.technician@demo.nuvra.local"},
                {"user_phone", ""},
                {"page_route", "/nuvra/laboratory/results"},
                {"attachments", Json::array()},
                {"created_at", "2026-03-10T08:05:09Z"}};
}

// The count a stats pill shows.
inline QString pillCount(AdminSupportTicketsScreen* desk, const char* key) {
    // The count labels share one object name, so the pill is found by its key first and the label
    // inside it second. A missing pill gives an empty string, which differs from the "0" a pill
    // starts with.
    auto* pill = desk->findChild<QWidget*>(QStringLiteral("support_stat_") + QLatin1String(key));
    auto* count = pill ? pill->findChild<QLabel*>(QStringLiteral("support_stat_count")) : nullptr;
    return count ? count->text() : QString();
}

class DeskTest : public ::testing::Test {
protected:
    // The identity, theme and devices are in place before a test opens the desk, because the
    // desk's constructor already asks its gate and may build all its widgets.
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        design::setControlThemeSource([](const QWidget*) { return design::ControlTheme::builtInLight(); });
        TaskVoiceMedia::setDevices(voice.devices());
        setSuperuser(true);
        backend.start();
        tickets = Json::array({ticketJson("t-1", "SUP-2026-0003", "PENDING", "BUG", "تعذر حفظ نتيجة الفحص"),
                               ticketJson("t-2", "SUP-2026-0002", "IN_PROGRESS", "SUGGESTION", "تصدير الحضور إلى Excel"),
                               ticketJson("t-3", "SUP-2026-0001", "RESOLVED", "INQUIRY", "كيف أضيف مرحلة دراسية؟")});
        // Leaves t-2 without a display name and t-3 without an e-mail address, so the list has a
        // ticket for each missing field.
        tickets[1]["user_display_name"] = "";
        tickets[2]["user_email"] = "";
        // Not counted from the tickets: a PATCH that changes a status leaves these numbers as they
        // are, so a test that expects new counts after a refetch assigns them itself.
        stats = Json{{"total", 3},    {"pending", 1}, {"in_progress", 1}, {"resolved", 1},
                     {"rejected", 0}, {"bugs", 1},    {"suggestions", 1}};
        backend.on("GET", kList).handle([this](const testing::RecordedRequest& request) {
            return testing::ScriptedResponse::json(200, matching(request));
        });
        backend.on("GET", kStats).handle([this](const testing::RecordedRequest&) {
            return testing::ScriptedResponse::json(200, stats);
        });
        backend.onMatch("PATCH", QRegularExpression(QStringLiteral("/api/v1/support/admin/tickets/[^/]+/")))
            .handle([this](const testing::RecordedRequest& request) {
                // A refusal is answered before the ticket is touched, so the held ticket keeps its
                // old values.
                if (patchStatus != 200) return testing::ScriptedResponse::json(patchStatus, Json{{"detail", "refused"}});
                // The path ends in a slash, so its last section is empty and the one before it is
                // the id: ".../tickets/t-1/" gives "t-1".
                const QString id = request.decodedPath.section(u'/', -2, -2);
                const Json changes = request.json();
                for (Json& ticket : tickets) {
                    if (ticket["id"] != id.toStdString()) continue;
                    // Just the keys that were sent are overwritten; the answer is the whole ticket
                    // after the change.
                    for (const auto& [key, value] : changes.items()) ticket[key] = value;
                    return testing::ScriptedResponse::json(200, ticket);
                }
                return testing::ScriptedResponse::json(404, Json{{"detail", "unknown"}});
            });
        // Answers without erasing anything: after a 204 a reload still lists the ticket unless the
        // test removes it from the array.
        backend.onMatch("DELETE", QRegularExpression(QStringLiteral("/api/v1/support/admin/tickets/[^/]+/")))
            .handle([this](const testing::RecordedRequest&) {
                return deleteStatus == 204 ? testing::ScriptedResponse::empty(204)
                                           : testing::ScriptedResponse::json(deleteStatus, Json{{"detail", "refused"}});
            });
        design::designServices().goBack = [this](QWidget*) { ++backs; };
    }

    void TearDown() override {
        // The window goes first, while the back end, pictures and clock it uses still exist.
        // Deferred deletions are then delivered, so widgets waiting for deletion are gone before
        // the hooks are reset.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testing::endCallsInFlight(backend);
        TaskVoiceMedia::resetForTesting();
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
        design::resetDesignServices();
        design::setControlThemeSource({});
    }

    // The held tickets the request's filters let through, as a server would.
    Json matching(const testing::RecordedRequest& request) const {
        // A filter that the request leaves out lets every ticket through, and two filters must
        // both match: PENDING with BUG gives t-1 alone. The search text is not looked at.
        Json out = Json::array();
        const auto status = request.queryValue(QStringLiteral("status"));
        const auto type = request.queryValue(QStringLiteral("type"));
        for (const Json& ticket : tickets) {
            if (status && ticket["status"] != status->toStdString()) continue;
            if (type && ticket["ticket_type"] != type->toStdString()) continue;
            out.push_back(ticket);
        }
        return out;
    }

    // Three cases: no value means no identity context at all, false a signed-in user who is not a
    // superuser, true a superuser.
    void setSuperuser(std::optional<bool> superuser) {
        if (!superuser) {
            PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
            return;
        }
        RuntimeContext context;
        context.identity.username = QStringLiteral("platform.admin");
        context.identity.isSuperuser = *superuser;
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(context);
    }

    // Returns while the first load may still be running; openLoaded waits for its end. A second
    // call destroys the earlier window together with its desk.
    AdminSupportTicketsScreen* open(Qt::LayoutDirection direction = Qt::LeftToRight, QSize size = QSize(1280, 820)) {
        window = std::make_unique<QWidget>();
        window->setLayoutDirection(direction);
        window->resize(size);
        toasts = new design::NuvraToastHost(window.get(), &clock);
        const QUrl base = backend.baseUrl();
        AdminSupportTicketsScreenParams params;
        // Captures the address by value, so the maker needs nothing from the fixture when the desk
        // calls it.
        params.makeService = [base] { return SupportTicketService(testing::clientOn(base)); };
        params.images = pictures;
        params.opener = opener;
        auto* layout = design::flushColumn(window.get());
        desk = new AdminSupportTicketsScreen(std::move(params), window.get());
        layout->addWidget(desk);
        window->show();
        QCoreApplication::processEvents();
        return desk;
    }

    // Opened and its first load shown.
    AdminSupportTicketsScreen* openLoaded(Qt::LayoutDirection direction = Qt::LeftToRight, QSize size = QSize(1280, 820)) {
        open(direction, size);
        EXPECT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
        return desk;
    }

    template <typename W = QWidget>
    W* find(const QString& name) const {
        // A widget given to deleteLater stays in the tree until its event is delivered. Delivering
        // it first keeps an outgoing widget from being found under the name its replacement also
        // bears.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return desk->findChild<W*>(name);
    }
    // A failed ASSERT ends this helper but not the test that called it, so the test runs on after
    // a missing or disabled button.
    void press(const QString& name) const {
        auto* target = find<QAbstractButton>(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        target->click();
    }
    QString toastText() const { return toasts && toasts->current() ? toasts->current()->message() : QString(); }
    std::vector<testing::RecordedRequest> listCalls() const { return backend.requestsTo(QStringLiteral("GET"), kList); }
    int statsCalls() const { return int(backend.requestsTo(QStringLiteral("GET"), kStats).size()); }
    // Selects the listed ticket with the id, as a tap on its card does.
    void select(const char* id) {
        // Goes through tapTicket, so a selection made here stops playback and fills the panel just
        // as a click does.
        for (int row = 0; row < int(desk->tickets().size()); ++row) {
            if (desk->tickets()[std::size_t(row)].id == QLatin1String(id)) desk->tapTicket(row);
        }
        ASSERT_TRUE(desk->selectedTicket().has_value()) << id;
    }

    Json tickets;
    Json stats;
    int patchStatus = 200;
    int deleteStatus = 204;
    int backs = 0;
    // Stands 54 minutes and 51 seconds after the tickets' created_at. It drives the toast host;
    // the desk's parameters do not receive it.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC)};
    FakeVoiceScript voice;
    std::shared_ptr<FakePictures> pictures = std::make_shared<FakePictures>();
    std::shared_ptr<RecordingExternalOpener> opener = std::make_shared<RecordingExternalOpener>();
    testing::TestBackend backend;
    std::unique_ptr<QWidget> window;
    // The window owns both the toast host and the desk. These guarded pointers turn null when it
    // is destroyed.
    QPointer<design::NuvraToastHost> toasts;
    QPointer<AdminSupportTicketsScreen> desk;
};

}  // namespace nuvra::desk_test

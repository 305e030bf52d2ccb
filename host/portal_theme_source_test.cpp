#include "host/portal_theme_source.h"

#include "testing/run_task.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The settings portal as far as the colour scheme goes; no value means it
// never answers.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    std::optional<uint> colorScheme;
    std::optional<bool> enableAnimations;
    int reads = 0;

public slots:
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message) {
        ++reads;
        if (enableAnimations && group == QStringLiteral("org.gnome.desktop.interface") &&
            key == QStringLiteral("enable-animations")) {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(*enableAnimations)));
        }
        if (!colorScheme || group != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme")) {
            message.setDelayedReply(true);  // and never reply
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*colorScheme)));
    }
};

// A private session bus, so the test never touches the user's desktop.
class PortalThemeSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        if (!daemon.waitForStarted(5000)) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return daemon.canReadLine(); }, 5s));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        service = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("portal-service")));
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("portal-client")));
        ASSERT_TRUE(service->isConnected());
        ASSERT_TRUE(client->isConnected());
    }

    void TearDown() override {
        service.reset();
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-client"));
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    void publishPortal() {
        ASSERT_TRUE(service->registerService(kService));
        ASSERT_TRUE(service->registerObject(kPath, &portal, QDBusConnection::ExportAllSlots));
    }

    void sendSettingChanged(const QString& group, const QString& key, const QVariant& value) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(service->send(signal));
    }

    QProcess daemon;
    QString address;
    std::unique_ptr<QDBusConnection> service;
    std::unique_ptr<QDBusConnection> client;
    FakePortal portal;
};

TEST_F(PortalThemeSourceTest, ReadsTheColorSchemeWithoutBlocking) {
    struct Case {
        uint scheme;
        bool dark;
    };
    publishPortal();
    nuvra::host::PortalThemeSource source(*client, 2000ms);
    QSignalSpy spy(&source, &nuvra::host::SystemThemeSource::darkModeRead);
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.scheme);
        spy.clear();
        portal.colorScheme = c.scheme;
        source.request();
        EXPECT_EQ(spy.count(), 0);  // the answer comes later, from the event loop
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return spy.count() == 1; }));
        EXPECT_EQ(spy.at(0).at(0).toBool(), c.dark);
    }
}

TEST_F(PortalThemeSourceTest, APortalThatNeverAnswersChangesNothingAfterTheTimeOut) {
    publishPortal();
    nuvra::host::PortalThemeSource source(*client, 200ms);
    QSignalSpy spy(&source, &nuvra::host::SystemThemeSource::darkModeRead);
    source.request();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return portal.reads == 2; }));  // scheme and animations
    QTest::qWait(500);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(PortalThemeSourceTest, NoPortalOnTheBusChangesNothing) {
    nuvra::host::PortalThemeSource source(*client, 500ms);
    QSignalSpy spy(&source, &nuvra::host::SystemThemeSource::darkModeRead);
    source.request();
    QTest::qWait(300);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(PortalThemeSourceTest, FollowsColorSchemeChangesOnly) {
    publishPortal();
    nuvra::host::PortalThemeSource source(*client, 2000ms);
    QSignalSpy spy(&source, &nuvra::host::SystemThemeSource::darkModeRead);
    sendSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1u);
    sendSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1u);
    sendSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return spy.count() >= 1; }));
    QTest::qWait(100);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
}

// The animations setting: read at start (absent: nothing said), then followed; a value that is no
// boolean is no reading.
TEST_F(PortalThemeSourceTest, ReadsAndFollowsTheAnimationsSetting) {
    publishPortal();
    nuvra::host::PortalThemeSource source(*client, 2000ms);
    QSignalSpy spy(&source, &nuvra::host::SystemThemeSource::reduceAnimationsRead);
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        spy.clear();
        portal.enableAnimations = enabled;
        source.request();
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return spy.count() == 1; }));
        EXPECT_EQ(spy.at(0).at(0).toBool(), !enabled);
    }
    spy.clear();
    sendSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), 1u);
    sendSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("enable-animations"), false);
    sendSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), false);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return spy.count() >= 1; }));
    QTest::qWait(100);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
}

}  // namespace

#include "portal_theme_source_test.moc"

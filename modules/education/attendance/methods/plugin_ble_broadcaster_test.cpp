/*
 * Checks the beacon packet's fields, then drives the broadcaster through a fake advertiser whose
 * log the test keeps, and last checks the recording double. The broadcaster tests start with the
 * advertising flag clear, so they cover the idle path: updates reach no advertiser, and a stop
 * reaches the fake once.
 */
#include "modules/education/attendance/methods/plugin_ble_broadcaster.h"

#include "modules/education/attendance/methods/recording_ble_broadcaster.h"
#include "platform/attendance_crypto/beacon.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::attendance {
namespace {

using testing::runTask;

const QByteArray kBeacon =
    encodeBeacon(QByteArray(32, '\x01'), QStringLiteral("123e4567-e89b-12d3-a456-426614174000"), 113333333);

// Platform side that records requests and can be told to fail.
class FakeAdvertiser final : public BleAdvertiser {
public:
    // Lives outside the advertiser because the broadcaster takes ownership of that one; the log
    // must be declared first so that it outlives the reference held in log_.
    struct Log {
        QStringList events;
        bool failStop = false;
        bool throwOnStop = false;
        std::function<void()> onFailure;
    };
    explicit FakeAdvertiser(Log& log) : log_(log) {}

    bool startAdvertising(const QLowEnergyAdvertisingData& data) override {
        log_.events.append(QStringLiteral("start ") + QString::fromLatin1(data.manufacturerData().toHex()));
        return true;
    }
    bool stopAdvertising() override {
        // Logged before the throw, so a failing stop still counts as an attempt.
        log_.events.append(QStringLiteral("stop"));
        if (log_.throwOnStop) throw std::runtime_error("adapter gone");
        return !log_.failStop;
    }
    void setFailureHandler(std::function<void()> onFailure) override { log_.onFailure = std::move(onFailure); }

private:
    Log& log_;
};

TEST(BeaconAdvertisingData, CarriesOnlyTheManufacturerData) {
    const QLowEnergyAdvertisingData data = beaconAdvertisingData(kBeacon);
    EXPECT_EQ(data.manufacturerId(), 0xFFFF);
    EXPECT_EQ(data.manufacturerData(), kBeacon);
    EXPECT_EQ(data.manufacturerData().size(), kBeaconSize);
    EXPECT_FALSE(data.includePowerLevel());
    EXPECT_TRUE(data.localName().isEmpty());
    EXPECT_TRUE(data.services().isEmpty());
    EXPECT_TRUE(data.rawData().isEmpty());
}

TEST(PluginBleBroadcaster, UpdateBeforeAdvertisingDoesNothing) {
    FakeAdvertiser::Log log;
    PluginBleBroadcaster broadcaster(std::make_unique<FakeAdvertiser>(log));
    EXPECT_FALSE(broadcaster.isAdvertising());
    EXPECT_NO_THROW(runTask(broadcaster.update(kBeacon)));
    // An update that passed the flag would have logged at least "stop", since that is asked before
    // any start.
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_FALSE(broadcaster.isAdvertising());
}

TEST(PluginBleBroadcaster, StopAsksThePlatformAndIgnoresFailures) {
    struct Case {
        const char* name;
        bool failStop;
        bool throwOnStop;
    };
    // The three outcomes of the platform's stop: true, false and an exception. The name only
    // labels the trace of a failing case.
    const Case cases[] = {{"works", false, false}, {"refused", true, false}, {"throws", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAdvertiser::Log log;
        log.failStop = c.failStop;
        log.throwOnStop = c.throwOnStop;
        PluginBleBroadcaster broadcaster(std::make_unique<FakeAdvertiser>(log));
        EXPECT_NO_THROW(runTask(broadcaster.stop()));
        EXPECT_EQ(log.events, QStringList{QStringLiteral("stop")});
        EXPECT_FALSE(broadcaster.isAdvertising());
        // Later updates still do nothing.
        runTask(broadcaster.update(kBeacon));
        // The log still holds the one stop from above; an update that got through would add a
        // second entry.
        EXPECT_EQ(log.events.size(), 1);
    }
}

// The default argument supplies the real Qt advertiser here instead of the fake.
TEST(PluginBleBroadcaster, QtAdvertiserNeverFailsTheCaller) {
    // No beacon goes on air: stop before anything began touches no adapter.
    PluginBleBroadcaster broadcaster;
    EXPECT_NO_THROW(runTask(broadcaster.update(kBeacon)));
    EXPECT_NO_THROW(runTask(broadcaster.stop()));
    EXPECT_NO_THROW(runTask(broadcaster.update(kBeacon)));
}

TEST(RecordingBleBroadcaster, RecordsCallsInOrder) {
    RecordingBleBroadcaster recorder;
    const QByteArray other = QByteArray(24, '\x02');
    runTask(recorder.update(kBeacon));
    runTask(recorder.stop());
    runTask(recorder.update(other));
    using Kind = RecordingBleBroadcaster::Call::Kind;
    // Call equality covers kind and beacon, so the Stop entry must carry an empty beacon and the
    // two updates must keep their own bytes.
    const QList<RecordingBleBroadcaster::Call> expected{{Kind::Update, kBeacon}, {Kind::Stop, {}}, {Kind::Update, other}};
    EXPECT_EQ(recorder.calls(), expected);
    EXPECT_EQ(recorder.updates(), (QList<QByteArray>{kBeacon, other}));
    EXPECT_EQ(recorder.stops(), 1);
    recorder.clear();
    EXPECT_TRUE(recorder.calls().isEmpty());
}

}  // namespace
}  // namespace nuvra::attendance

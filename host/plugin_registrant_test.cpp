#include "host/plugin_registrant.h"

#include "host/engine/engine.h"

#include <gtest/gtest.h>

namespace {

const QStringList kExpectedOrder{
    "nuvra.audio_playback", "nuvra.firebase_core", "nuvra.ble_peripheral",  "nuvra.ble_central",  "nuvra.secure_storage",
    "nuvra.geolocation",    "nuvra.printing",      "nuvra.audio_recording", "nuvra.url_launcher", "nuvra.webview",
};

std::unique_ptr<nuvra::engine::Engine> newEngine() {
    nuvra::engine::Project project;
    project.applicationLibraryPath = QStringLiteral("data/libapp.so");
    return nuvra::engine::Engine::create(project);
}

TEST(RegisterNativePlugins, AttachesAllTenInTheFixedOrder) {
    auto engine = newEngine();
    ASSERT_NE(engine, nullptr);
    nuvra::host::registerNativePlugins(*engine);
    EXPECT_EQ(engine->registrationLog(), kExpectedOrder);
}

TEST(RegisterNativePlugins, AsksAFreshRegistrarByEachNameJustBeforeAttaching) {
    auto engine = newEngine();
    nuvra::host::registerNativePlugins(*engine);
    QStringList expected;
    for (const QString& name : kExpectedOrder) {
        expected << QStringLiteral("registrar ") + name << QStringLiteral("attached ") + name;
    }
    EXPECT_EQ(engine->events(), expected);
}

}  // namespace

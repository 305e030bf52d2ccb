/*
 * Tests the handshake parser and the feature set derived from it, starting from one JSON fixture
 * with a base payload and a list of variations. The first test walks through those variations; the
 * others alter the base in code to check that values are kept unchanged and what remains when the
 * protocol differs.
 */
#include "nuvra_documents/src/capabilities/canvas_engine_handshake.h"
#include "nuvra_documents/src/capabilities/canvas_engine_feature_set.h"
#include "platform/common/error_kinds.h"
#include "testing/fixture_json.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::documents;

namespace {

// An unknown name is recorded as a failure but does not stop the test; the fallback value only
// lets the caller carry on.
StudioCapability capabilityNamed(const Json& name) {
    const auto capability = studioCapabilityFromName(name.get<std::string>());
    EXPECT_TRUE(capability.has_value()) << name;
    return capability.value_or(StudioCapability::textBold);
}

}  // namespace

TEST(CanvasEngineHandshakeTest, FixtureCases) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/capability-handshake.json"));
    ASSERT_TRUE(fixture.contains("cases"));
    for (const Json& row : fixture.at("cases")) {
        // Adds the case name to failures reported in this pass, as all cases share the same lines.
        SCOPED_TRACE(row.at("name").get<std::string>());
        const Json payload = nuvra::testing::patchedJson(fixture.at("base"), row);
        if (row.contains("error")) {
            try {
                CanvasEngineHandshake::fromPayload(payload);
                ADD_FAILURE() << "accepted";
            } catch (const FormatError& error) {
                // The full message is compared, so rewording an error in the parser means changing
                // the fixture too. An exception of another type is not caught here and fails the
                // test.
                EXPECT_EQ(toStdString(error.message()), row.at("error").get<std::string>());
            }
            continue;
        }
        const CanvasEngineHandshake handshake = CanvasEngineHandshake::fromPayload(payload);
        const Json& expect = row.at("expect");
        if (expect.contains("servedCount")) {
            EXPECT_EQ(handshake.capabilities.supported().size(), expect.at("servedCount").get<std::size_t>());
        }
        // A case states only what it cares about: a missing list becomes an empty array and the
        // loop does nothing, missing counts are skipped, and protocol compatibility is expected
        // unless the case says otherwise.
        for (const Json& name : expect.value("served", Json::array()))
            EXPECT_TRUE(handshake.capabilities.supports(capabilityNamed(name))) << name;
        for (const Json& name : expect.value("notServed", Json::array()))
            EXPECT_FALSE(handshake.capabilities.supports(capabilityNamed(name))) << name;
        if (expect.contains("commandCount")) {
            EXPECT_EQ(handshake.supportedSemanticCommands.size(), expect.at("commandCount").get<std::size_t>());
        }
        EXPECT_EQ(handshake.isProtocolCompatible(), expect.value("protocolCompatible", true));
    }
}

TEST(CanvasEngineHandshakeTest, KeepsIdentityAndFeaturesAsReceived) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/capability-handshake.json"));
    Json payload = fixture.at("base");
    // The two entries differ only by a leading space. Both must survive, which shows that
    // identifiers are not trimmed before they are stored.
    payload["supportedSemanticCommands"] = Json::array({" text.bold", "text.bold"});
    const CanvasEngineHandshake handshake = CanvasEngineHandshake::fromPayload(payload);
    EXPECT_EQ(handshake.engineBuildId, "nuvra-ce-20260922-rtl01");
    // "ab" repeated 32 times gives the 64 hexadecimal digits that the hash pattern asks for.
    EXPECT_EQ(handshake.assetHash, "sha256:" + QString("ab").repeated(32));
    EXPECT_EQ(handshake.supportedSemanticCommands,
              (std::set<QString>{QStringLiteral(" text.bold"), QStringLiteral("text.bold")}));
    EXPECT_EQ(handshake.features,
              (std::map<QString, bool>{{QStringLiteral("rtl"), true}, {QStringLiteral("pagination"), false}}));
    EXPECT_EQ(handshake, CanvasEngineHandshake::fromPayload(payload));
    EXPECT_THROW(CanvasEngineHandshake::fromPayload(Json::array()), FormatError);
}

TEST(CanvasEngineFeatureSetTest, ProtocolMismatchKeepsOnlyTheStrings) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/capability-handshake.json"));
    Json payload = fixture.at("base");
    const CanvasEngineFeatureSet compatible = CanvasEngineFeatureSet::fromHandshake(payload);
    EXPECT_TRUE(compatible.supportsCommand(QStringLiteral("text.bold")));
    // Command lookup is case-sensitive.
    EXPECT_FALSE(compatible.supportsCommand(QStringLiteral("Text.bold")));
    EXPECT_TRUE(compatible.supportsCapability(StudioCapability::viewZoom));
    EXPECT_EQ(compatible.features.size(), 2u);

    // Only the protocol changes, so the payload still parses; the commands, features and
    // capabilities are dropped afterwards, when the feature set is made.
    payload["protocolVersion"] = "nuvra.document-studio.v2";
    const CanvasEngineFeatureSet other = CanvasEngineFeatureSet::fromHandshake(payload);
    EXPECT_FALSE(other.isProtocolCompatible());
    EXPECT_EQ(other.protocolVersion, "nuvra.document-studio.v2");
    EXPECT_EQ(other.engineVersion, "0.9.137");
    EXPECT_EQ(other.registryVersion, "1.0.0");
    EXPECT_EQ(other.assetHash, compatible.assetHash);
    EXPECT_TRUE(other.supportedSemanticCommands.empty());
    EXPECT_TRUE(other.features.empty());
    EXPECT_TRUE(other.capabilities.supported().empty());
    EXPECT_FALSE(other == compatible);

    // A payload that is not an object gives the empty set, while an empty object reaches the
    // parser and is refused because its identity strings are missing.
    EXPECT_EQ(CanvasEngineFeatureSet::fromHandshake(Json("not a map")), CanvasEngineFeatureSet{});
    EXPECT_THROW(CanvasEngineFeatureSet::fromHandshake(Json::object()), FormatError);
}

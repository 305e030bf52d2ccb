/*
 * Checks the capability registry against the enumeration, samples its authorities and command
 * lists, and checks how a capability set is built from a command map.
 */
#include "nuvra_documents/src/capabilities/studio_capability.h"
#include "nuvra_documents/src/capabilities/document_studio_capabilities.h"

#include <gtest/gtest.h>

using namespace nuvra::documents;

TEST(StudioCapabilityTest, RegistryRowsFollowTheEnumeration) {
    int hostOwned = 0;
    int unservable = 0;
    for (int index = 0; index < kStudioCapabilityCount; ++index) {
        // Walking the integers reaches every enumerator, as the enumeration starts at zero and has
        // no gaps.
        const auto capability = static_cast<StudioCapability>(index);
        const QString name = studioCapabilityName(capability);
        SCOPED_TRACE(name.toStdString());
        // The round trip exposes a misplaced row: with two rows swapped, the name read at one
        // index leads back to the other's enumerator.
        EXPECT_EQ(studioCapabilityFromName(name.toStdString()), capability);
        if (isHostOwned(capability)) {
            ++hostOwned;
            EXPECT_TRUE(canonicalCommands(capability).empty());
        } else if (canonicalCommands(capability).empty()) {
            ++unservable;
        }
    }
    // The totals are fixed on purpose: 19 host rows and 5 engine rows without commands leave 72 of
    // the 96 with commands. Moving a capability between these groups means updating the numbers
    // here.
    EXPECT_EQ(hostOwned, 19);
    EXPECT_EQ(unservable, 5);
    EXPECT_EQ(studioCapabilityName(StudioCapability::dataImportFile), "dataImportFile");
    EXPECT_EQ(studioCapabilityText(StudioCapability::viewZoom), "StudioCapability.viewZoom");
    EXPECT_EQ(studioCapabilityFromName("viewzoom"), std::nullopt);
}

TEST(StudioCapabilityTest, AuthorityAndCanonicalSets) {
    EXPECT_EQ(studioCapabilityAuthority(StudioCapability::queryManagement), StudioCapabilityAuthority::host);
    EXPECT_EQ(studioCapabilityAuthority(StudioCapability::dataImportFile), StudioCapabilityAuthority::host);
    EXPECT_EQ(studioCapabilityAuthority(StudioCapability::viewCatalog), StudioCapabilityAuthority::engine);
    EXPECT_EQ(studioCapabilityAuthority(StudioCapability::comments), StudioCapabilityAuthority::engine);
    const auto zoom = canonicalCommands(StudioCapability::viewZoom);
    // Copied into a vector because std::span has no equality operator; the order of the commands
    // is compared too.
    EXPECT_EQ(std::vector<std::string_view>(zoom.begin(), zoom.end()),
              (std::vector<std::string_view>{"view.zoomIn", "view.zoomOut", "view.zoomScale", "view.zoomReset"}));
    const auto border = canonicalCommands(StudioCapability::tableBorder);
    EXPECT_EQ(std::vector<std::string_view>(border.begin(), border.end()),
              (std::vector<std::string_view>{"table.borderType", "table.borderColor"}));
    EXPECT_TRUE(canonicalCommands(StudioCapability::tableAutoFit).empty());
}

TEST(DocumentStudioCapabilitiesTest, FromMapKeepsNonEmptySets) {
    const auto capabilities = DocumentStudioCapabilities::fromMap(
        {{StudioCapability::textBold, {QStringLiteral("text.bold")}}, {StudioCapability::textItalic, {}}});
    EXPECT_TRUE(capabilities.supports(StudioCapability::textBold));
    EXPECT_FALSE(capabilities.supports(StudioCapability::textItalic));
    EXPECT_EQ(capabilities.text(), "DocumentStudioCapabilities(supportedCount: 1)");
    // Equality looks only at the supported set, so the dropped textItalic entry leaves no trace.
    EXPECT_EQ(capabilities, DocumentStudioCapabilities({StudioCapability::textBold}));
}

/*
 * Checks both resolvers against an in-memory catalog that records the keys it is asked for. Beside
 * the returned text, the recorded list proves the order of the lookups and that they stop at the
 * first hit.
 */
#include "modules/laboratory/presentation/samples/lab_sample_type_resolver.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace nuvra::lab {
namespace {

// A catalog of the given keys that answers other keys with the key itself
// (or with "MISSING:" and the key), recording every lookup.
struct FakeCatalog {
    QHash<QString, QString> texts;
    bool missingPrefix = false;
    QStringList asked;

    LabTranslate translate() {
        // Captures the catalog by pointer, so it must outlive the function; functions from
        // repeated calls add to the same list.
        return [this](const QString& key) {
            asked << key;
            if (texts.contains(key)) return texts.value(key);
            return missingPrefix ? QStringLiteral("MISSING:") + key : key;
        };
    }
};

TEST(LabSampleTypeResolverTest, BlankAndDashGiveDashWithoutLookup) {
    FakeCatalog catalog;
    for (const char* code : {"", "   ", "-"}) {
        EXPECT_EQ(LabSampleTypeResolver::resolve(QString::fromLatin1(code), catalog.translate()), QStringLiteral("-")) << code;
    }
    // An empty list proves that the dash is returned before a key is looked up.
    EXPECT_TRUE(catalog.asked.isEmpty());
}

TEST(LabSampleTypeResolverTest, PrefixedKeyThenBareCodeThenTitleCase) {
    FakeCatalog catalog;
    catalog.texts = {{"sample_type_concrete_cube", "مكعب خرساني"}, {"steel_bar", "Steel bar"}};
    EXPECT_EQ(LabSampleTypeResolver::resolve(QStringLiteral("Concrete Cube"), catalog.translate()),
              QStringLiteral("مكعب خرساني"));
    EXPECT_EQ(catalog.asked, QStringList{"sample_type_concrete_cube"});

    // Cleared so that the next check sees the second code's lookups alone.
    catalog.asked.clear();
    EXPECT_EQ(LabSampleTypeResolver::resolve(QStringLiteral("STEEL-BAR"), catalog.translate()), QStringLiteral("Steel bar"));
    EXPECT_EQ(catalog.asked, (QStringList{"sample_type_steel_bar", "steel_bar"}));

    // The bare "steel_bar" text is still in the catalog, so this also shows that a prefixed entry
    // wins over it.
    catalog.texts.insert(QStringLiteral("container_type_steel_bar"), QStringLiteral("Bar rack"));
    EXPECT_EQ(LabContainerTypeResolver::resolve(QStringLiteral("steel bar"), catalog.translate()), QStringLiteral("Bar rack"));
}

TEST(LabSampleTypeResolverTest, BlanksBecomeOneUnderscoreEach) {
    FakeCatalog catalog;
    catalog.texts = {{"sample_type_core__sample", "found"}};
    EXPECT_EQ(LabSampleTypeResolver::resolve(QStringLiteral(" core  sample "), catalog.translate()), QStringLiteral("found"));
}

TEST(LabSampleTypeResolverTest, UnknownCodesAreTitleCasedKeepingHyphens) {
    // Runs once for each way a catalog can report a miss: the echoed key and the "MISSING:" text.
    for (const bool missing : {false, true}) {
        FakeCatalog catalog;
        catalog.missingPrefix = missing;
        EXPECT_EQ(LabSampleTypeResolver::resolve(QStringLiteral("CONCRETE_CUBE"), catalog.translate()),
                  QStringLiteral("Concrete Cube"));
        EXPECT_EQ(LabContainerTypeResolver::resolve(QStringLiteral("PRE-CAST_block"), catalog.translate()),
                  QStringLiteral("Pre-cast Block"));
        // Two codes, each asked for under its prefixed key and then its bare one, make four
        // lookups.
        EXPECT_EQ(catalog.asked.size(), 4);
    }
    FakeCatalog catalog;
    EXPECT_EQ(LabSampleTypeResolver::resolve(QStringLiteral("a__b"), catalog.translate()), QStringLiteral("A  B"));
}

}  // namespace
}  // namespace nuvra::lab

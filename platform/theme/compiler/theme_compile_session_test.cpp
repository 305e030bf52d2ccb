/*
 * Checks that a session gives the same package text as a full compilation, whatever was edited
 * between two runs. The parameterised test compiles a base draft, applies one edit and compares
 * the warmed session with the standard compiler. Two further tests count the frames and component
 * runs an edit costs, and check that a session goes on correctly after a draft that fails to
 * compile.
 */
#include "platform/theme/compiler/theme_compile_session.h"

#include "platform/theme/catalog/built_in_themes.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::theme {
namespace {

// The whole package as text, without the time of compilation: dump() tells
// apart what Json's == does not (-0.0 and 0.0, 1 and 1.0).
std::string packageText(const CompiledThemePackage& package) {
    Json json = package.toJson();
    json.erase("compiledAt");
    return json.dump();
}

// Both helpers go by position, not by type: once the variants are swapped, light() gives the
// former second one.
ThemeVariant& light(ThemeMetadata& metadata) { return metadata.variants.at(0); }
ThemeVariant& dark(ThemeMetadata& metadata) { return metadata.variants.at(1); }

// The component's other fields are copied over, so an edit alters one field only. A component
// without values yet starts from an empty object.
void setComponentField(ThemeVariant& variant, const QString& component, const char* field, Json value) {
    const ComponentTokenValues* current = variant.componentValues.find(component);
    Json values = current ? current->values : Json::object();
    values[field] = std::move(value);
    variant.componentValues.set(component, ComponentTokenValues{component, std::move(values)});
}

// Needs at least one family in the palette. A missing tone is first added as black, so the
// caller's assignment has a target; the reference points into the variant and should be used at
// once.
QString& firstTone(ThemeVariant& variant, const char* tone) {
    ColorFamily& family = const_cast<ColorFamily&>(variant.tokens.palette.materialFamilies.entries().front().second);
    QString* value = family.find(QString::fromLatin1(tone));
    if (value == nullptr) {
        family.set(QString::fromLatin1(tone), QStringLiteral("#000000"));
        value = family.find(QString::fromLatin1(tone));
    }
    return *value;
}

// The draft the session compiled before, with a zero radius and an integral
// extra, so that -0.0 and 1.0 are changes.
ThemeMetadata baseMetadata() {
    ThemeMetadata metadata = BuiltInThemes::createOfficialBlueTheme();
    for (ThemeVariant& variant : metadata.variants) {
        variant.tokens.shape.radius.set(QStringLiteral("none"), 0.0);
        variant.tokens.extra["gap"] = 1;
    }
    // Gives the card override cases an existing value to change or remove.
    setComponentField(light(metadata), QStringLiteral("card"), "border", "#111111");
    return metadata;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The edit must alter the compiled package, or the ASSERT_NE in the test fails.
struct EditCase {
    const char* name;
    std::function<void(ThemeMetadata&)> edit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase; failures then print the case name instead of raw bytes.
void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.name; }

class ThemeCompileSessionEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(ThemeCompileSessionEdit, GivesExactlyTheFullCompilationAfterTheEdit) {
    const ThemeMetadata before = baseMetadata();
    ASSERT_GE(before.variants.size(), 2u);
    ThemeMetadata after = before;
    GetParam().edit(after);

    // The session has to compile the earlier draft first. Without that run it would hold nothing,
    // and the comparison could not reveal a frame or token map reused by mistake.
    ThemeCompileSession session;
    session.compile(before);
    const std::string incremental = packageText(session.compile(after));
    const std::string full = packageText(ThemeCompiler::standard().compile(after));
    // The edit changes the result, so a stale stage shows.
    ASSERT_NE(full, packageText(ThemeCompiler::standard().compile(before)));
    EXPECT_EQ(incremental, full);
    // Compiling the same draft again gives the same once more.
    EXPECT_EQ(packageText(session.compile(after)), full);
}

// The first six cases touch component values only, so they exercise a reused frame; those from
// SeedToneChanged on alter the variant's other inputs, the variant list or theme-wide fields.
// Every edited draft must still pass validation, InvalidComponentValue included, because the full
// compilation would otherwise throw.
INSTANTIATE_TEST_SUITE_P(
    Edits, ThemeCompileSessionEdit,
    ::testing::Values(
        EditCase{"ComponentOverrideChanged",
                 [](ThemeMetadata& m) { setComponentField(light(m), QStringLiteral("card"), "border", "#123456"); }},
        EditCase{"ComponentReferenceTyped",
                 [](ThemeMetadata& m) { setComponentField(light(m), QStringLiteral("card"), "border", "@primary"); }},
        EditCase{"ComponentOverrideRemoved", [](ThemeMetadata& m) { light(m).componentValues.clear(); }},
        EditCase{"DarkComponentChanged",
                 [](ThemeMetadata& m) { setComponentField(dark(m), QStringLiteral("button"), "background", "#ABCDEF"); }},
        EditCase{"InvalidComponentValue",
                 [](ThemeMetadata& m) { setComponentField(light(m), QStringLiteral("card"), "border", "not a colour"); }},
        EditCase{"ComponentNumberKind",
                 [](ThemeMetadata& m) { setComponentField(light(m), QStringLiteral("card"), "border", 2.0); }},
        EditCase{"SeedToneChanged", [](ThemeMetadata& m) { firstTone(light(m), "40") = QStringLiteral("#AA0000"); }},
        EditCase{
            "SemanticColorChanged",
            [](ThemeMetadata& m) { light(m).tokens.palette.semantic.set(QStringLiteral("error"), QStringLiteral("#FF00FF")); }},
        EditCase{"TypographyScaled", [](ThemeMetadata& m) { light(m).tokens.typography.fontScale = 1.25; }},
        EditCase{"RadiusChanged", [](ThemeMetadata& m) { light(m).tokens.shape.radius.set(QStringLiteral("md"), 3.0); }},
        EditCase{"RadiusNegativeZero", [](ThemeMetadata& m) { light(m).tokens.shape.radius.set(QStringLiteral("none"), -0.0); }},
        EditCase{"ExtraIntegerBecomesFloat", [](ThemeMetadata& m) { light(m).tokens.extra["gap"] = 1.0; }},
        EditCase{"SpacingChanged", [](ThemeMetadata& m) { light(m).tokens.layout.spacing.set(QStringLiteral("md"), 13.0); }},
        EditCase{"MotionChanged", [](ThemeMetadata& m) { light(m).tokens.motion.durationsMs.set(QStringLiteral("fast"), 77); }},
        EditCase{"AccessibilityChanged", [](ThemeMetadata& m) { light(m).tokens.accessibility.highContrast = true; }},
        EditCase{"VariantTypeSwitched", [](ThemeMetadata& m) { light(m).type = VariantType::dark; }},
        EditCase{"VariantCodeSwitched", [](ThemeMetadata& m) { light(m).code = QStringLiteral("midnight-dark"); }},
        EditCase{"VariantsReordered", [](ThemeMetadata& m) { std::swap(m.variants.at(0), m.variants.at(1)); }},
        EditCase{"ExtendsVariantChanged", [](ThemeMetadata& m) { light(m).extendsVariantId = QStringLiteral("base"); }},
        EditCase{"ParentThemeChanged", [](ThemeMetadata& m) { m.parentThemeId = QStringLiteral("theme-parent"); }},
        EditCase{"ExtensionFieldsChanged", [](ThemeMetadata& m) { m.extensionFields["note"] = "x"; }},
        EditCase{"VariantCopied",
                 [](ThemeMetadata& m) {
                     // The copy takes its own id and code because two variants sharing a code are
                     // rejected. All else is equal, which tests that a kept entry is not handed
                     // out twice.
                     ThemeVariant copy = light(m);
                     copy.id = QStringLiteral("copy");
                     copy.code = QStringLiteral("copy");
                     m.variants.push_back(copy);
                 }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(ThemeCompileSession, BuildsOnlyTheComponentTokensOfTheEditedVariant) {
    ThemeMetadata metadata = baseMetadata();
    ThemeCompileSession session;
    session.compile(metadata);
    // The base theme has two variants, and a new session has to build and resolve both.
    EXPECT_EQ(session.framesBuilt(), 2);
    EXPECT_EQ(session.componentRuns(), 2);

    setComponentField(light(metadata), QStringLiteral("card"), "border", "#222222");
    const CompiledThemePackage package = session.compile(metadata);
    // Only the light card changed: both frames are reused, and one more component run takes the
    // count from 2 to 3.
    EXPECT_EQ(session.framesBuilt(), 2);
    EXPECT_EQ(session.componentRuns(), 3);
    EXPECT_EQ(package.tokensForVariant(light(metadata).code)["runtimeComponentTokens"]["card"]["border"], "#222222");

    firstTone(light(metadata), "40") = QStringLiteral("#00AA00");
    session.compile(metadata);
    // A tone belongs to the frame, so the light frame is rebuilt (2 to 3). The new entry has no
    // tokens yet, which forces a component run as well (3 to 4); the dark variant costs nothing.
    EXPECT_EQ(session.framesBuilt(), 3);
    EXPECT_EQ(session.componentRuns(), 4);
}

TEST(ThemeCompileSession, FailsLikeTheCompilerAndRecoversWithTheFullResult) {
    ThemeMetadata good = baseMetadata();
    ThemeCompileSession session;
    session.compile(good);

    ThemeMetadata broken = good;
    // The duplicate code is what makes validation fail; the tone edit alone would compile.
    broken.variants.at(1).code = broken.variants.at(0).code;
    firstTone(light(broken), "40") = QStringLiteral("#0000AA");
    // The compiler's own message is the reference. It holds the code and message of each error, so
    // equal texts mean the session reported the same errors.
    std::string expected;
    try {
        ThemeCompiler::standard().compile(broken);
        FAIL() << "expected ThemeCompilationException";
    } catch (const ThemeCompilationException& error) {
        expected = error.what();
    }
    try {
        session.compile(broken);
        FAIL() << "expected ThemeCompilationException";
    } catch (const ThemeCompilationException& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }

    // Repeats the tone edit of the failed draft and adds a reference, so the light variant needs a
    // new frame and a component run, while the dark one can still use what the first compilation
    // kept.
    ThemeMetadata fixed = good;
    firstTone(light(fixed), "40") = QStringLiteral("#0000AA");
    setComponentField(light(fixed), QStringLiteral("card"), "border", "@primary");
    EXPECT_EQ(packageText(session.compile(fixed)), packageText(ThemeCompiler::standard().compile(fixed)));
    // And back to the first draft.
    EXPECT_EQ(packageText(session.compile(good)), packageText(ThemeCompiler::standard().compile(good)));
}

}  // namespace
}  // namespace nuvra::theme

/*
 * Defines the two themes that ship in code, a blue and a purple one, and a catalog that holds
 * both. Each theme is a table of colour tones plus status colours, from which a shared builder
 * makes a light and a dark variant along with the metadata around them. Nothing is read from disk
 * and no state is kept, so each call returns a fresh, equal value.
 */
#include "platform/theme/catalog/built_in_themes.h"

#include <utility>
#include <vector>

namespace nuvra::theme::BuiltInThemes {

namespace {

using Tones = std::vector<std::pair<const char*, const char*>>;

// Tones are appended in the order written, so the tables list them in ascending order.
ColorFamily family(Tones tones) {
    ColorFamily result;
    for (const auto& [tone, hex] : tones) result.append(QString::fromLatin1(tone), QString::fromLatin1(hex));
    return result;
}

OrderedMap<QString> semantic(const char* success, const char* warning, const char* info, const char* danger) {
    OrderedMap<QString> result;
    result.append(QStringLiteral("success"), QString::fromLatin1(success));
    result.append(QStringLiteral("warning"), QString::fromLatin1(warning));
    result.append(QStringLiteral("info"), QString::fromLatin1(info));
    result.append(QStringLiteral("danger"), QString::fromLatin1(danger));
    return result;
}

// Filled by position in the themes below, so the order of the fields matters: swapping the two
// semantic sets would compile and exchange the light and dark status colours.
struct Palettes {
    Tones primary, secondary, tertiary, error;
    OrderedMap<QString> lightSemantic, darkSemantic;
};

// The four accent families are the same in both variants; only the neutral family and the semantic
// colours depend on dark. The type is passed separately, so the caller must keep the two in
// agreement.
ThemeVariant variant(const QString& id, const QString& code, VariantType type, const Palettes& p, bool dark) {
    ThemeVariant v;
    v.id = id;
    v.code = code;
    v.type = type;
    auto& families = v.tokens.palette.materialFamilies;
    families.append(QStringLiteral("primary"), family(p.primary));
    families.append(QStringLiteral("secondary"), family(p.secondary));
    families.append(QStringLiteral("tertiary"), family(p.tertiary));
    families.append(QStringLiteral("error"), family(p.error));
    // Tone 90 differs between the two: #F4F8FF serves the dark variant and #DCE8F7 the light one.
    // Tones 10 and 20 are given only for dark.
    families.append(QStringLiteral("neutral"),
                    dark
                        ? family({{"10", "#071226"}, {"20", "#1E293B"}, {"40", "#60708D"}, {"90", "#F4F8FF"}, {"100", "#FFFFFF"}})
                        : family({{"40", "#60708D"}, {"90", "#DCE8F7"}, {"100", "#FFFFFF"}}));
    v.tokens.palette.semantic = dark ? p.darkSemantic : p.lightSemantic;
    return v;
}

// Arguments go by position as Arabic, English, Turkish and Kurdish, all in UTF-8.
LocalizedString names(const char* ar, const char* en, const char* tr, const char* ku) {
    OrderedMap<QString> texts;
    texts.append(QStringLiteral("ar"), QString::fromUtf8(ar));
    texts.append(QStringLiteral("en"), QString::fromUtf8(en));
    texts.append(QStringLiteral("tr"), QString::fromUtf8(tr));
    texts.append(QStringLiteral("ku"), QString::fromUtf8(ku));
    return LocalizedString(std::move(texts));
}

// The id, code and version are written to both the theme and its manifest, so the two can't drift
// apart. The prefix forms the variant ids: "nuvra-official" gives "nuvra-official-light" and
// "nuvra-official-dark".
ThemeMetadata builtIn(const QString& id, const QString& code, LocalizedString name, const QString& variantPrefix,
                      const Palettes& palettes) {
    ThemeMetadata m;
    m.id = id;
    m.code = code;
    m.name = std::move(name);
    m.version = QStringLiteral("1.0.0");
    m.category = ThemeCategory::system;
    m.applicationType = ApplicationType::web;
    m.status = ThemeStatus::published;
    m.manifest.id = id;
    m.manifest.code = code;
    m.manifest.version = m.version;
    m.manifest.supportedClients = {kDesktopClient, QStringLiteral("web"), QStringLiteral("mobile")};
    m.variants.push_back(
        variant(variantPrefix + QStringLiteral("-light"), QStringLiteral("light"), VariantType::light, palettes, false));
    m.variants.push_back(
        variant(variantPrefix + QStringLiteral("-dark"), QStringLiteral("dark"), VariantType::dark, palettes, true));
    // A fixed time in UTC, not the current one, so repeated calls give the same metadata on any
    // machine.
    const QDateTime stamp(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    m.audit.createdAt = stamp;
    m.audit.updatedAt = stamp;
    // Sets an empty JSON object, since a default Json value would be null.
    m.extensionFields = Json::object();
    return m;
}

}  // namespace

// The info colours repeat primary tones: #2156CB is tone 40 in the light set and #B4C5FF is tone
// 80 in the dark set. Changing the primary table means changing them as well.
ThemeMetadata createOfficialBlueTheme() {
    Palettes p{{{"0", "#000000"},
                {"10", "#00174B"},
                {"20", "#002A77"},
                {"30", "#003EA7"},
                {"40", "#2156CB"},
                {"80", "#B4C5FF"},
                {"90", "#DBE1FF"},
                {"100", "#FFFFFF"}},
               {{"40", "#2877E8"}, {"80", "#A6C8FF"}, {"100", "#FFFFFF"}},
               {{"40", "#7D5260"}, {"80", "#EFB8C8"}, {"100", "#FFFFFF"}},
               {{"40", "#DC2626"}, {"80", "#FFB4AB"}, {"100", "#FFFFFF"}},
               semantic("#1F9B74", "#F1A91E", "#2156CB", "#DC2626"),
               semantic("#22C55E", "#F59E0B", "#B4C5FF", "#EF4444")};
    return builtIn(QStringLiteral("theme-nuvra"), QStringLiteral("nuvra"),
                   names("نوفرا الرسمي (الأزرق)", "Nuvra Official (Blue)", "Nuvra Resmi (Mavi)", "Nuvra Fermî (Şîn)"),
                   QStringLiteral("nuvra-official"), p);
}

// Follows the same pattern in purple, with info taken from primary tones 40 and 80. The tertiary
// tones and the success, warning and danger colours equal those of the blue theme.
ThemeMetadata createLegacyClassicTheme() {
    Palettes p{{{"0", "#000000"},
                {"10", "#21005D"},
                {"20", "#381E72"},
                {"30", "#4F378B"},
                {"40", "#6750A4"},
                {"80", "#D0BCFF"},
                {"90", "#EADDFF"},
                {"100", "#FFFFFF"}},
               {{"40", "#625B71"}, {"80", "#CCC2DC"}, {"100", "#FFFFFF"}},
               {{"40", "#7D5260"}, {"80", "#EFB8C8"}, {"100", "#FFFFFF"}},
               {{"40", "#B3261E"}, {"80", "#F2B8B5"}, {"100", "#FFFFFF"}},
               semantic("#1F9B74", "#F1A91E", "#6750A4", "#DC2626"),
               semantic("#22C55E", "#F59E0B", "#D0BCFF", "#EF4444")};
    return builtIn(QStringLiteral("theme-nuvra-classic"), QStringLiteral("nuvra-classic"),
                   names("نوفرا الكلاسيكي (البنفسجي)", "Nuvra Classic (Purple)", "Nuvra Klasik (Mor)", "Nuvra Klasîk (Mor)"),
                   QStringLiteral("nuvra-classic"), p);
}

// Each call builds a new catalog, so themes registered in one don't appear in another.
std::shared_ptr<ThemeCatalog> createDefaultCatalog() {
    auto catalog = std::make_shared<ThemeCatalog>(createLegacyClassicTheme());
    // The classic theme is both the constructor argument and a registered entry, and it alone is
    // registered with the extra true argument.
    catalog->registerTheme(createLegacyClassicTheme(), true);
    catalog->registerTheme(createOfficialBlueTheme());
    return catalog;
}

}  // namespace nuvra::theme::BuiltInThemes

/*
 * Supplies the choices and number conversions behind the appearance tab: theme families, Arabic
 * fonts, font size presets and the slider and label values. Theme options start as a fixed table,
 * are overlaid with studio packages by mergeStudioThemes and are then narrowed to what the policy
 * allows by offeredThemeOptions. An option's id ties these stages together, since it is compared
 * with package codes, policy entries and the user's stored family. The functions change no shared
 * state; the font and preset lists are static and handed out by reference.
 */
#include "modules/person/profile/appearance_options.h"

#include "platform/theme/catalog/theme_resolver.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace nuvra {

namespace {
// One row of static text in both languages; canonicalThemes picks the language and converts to
// QString. The colour is 0xAARRGGBB, so the leading FF makes it opaque.
struct CanonicalTheme {
    const char* id;
    QRgb colour;
    const char* englishName;
    const char* arabicName;
    const char* englishDescription;
    const char* arabicDescription;
};

// Row order is the order the drop-down shows, and mergeStudioThemes keeps it when a package
// replaces a row.
const CanonicalTheme kCanonical[] = {
    {"nuvra", 0xFF164FC4, "Nuvra Royal (Blue)", "نوفرا الملكي", "Official royal blue brand identity",
     "الهوية الرسمية لمنصة نوفرا بدرجات الأزرق الملكي"},
    {"nuvra-classic", 0xFF6750A4, "Nuvra Classic (Purple)", "البنفسجي الكلاسيكي", "The classic lavender and purple theme",
     "السمة الكلاسيكية لمنصة نوفرا بدرجات البنفسجي"},
    {"healthcare-pro", 0xFF006C4C, "Healthcare Pro (Emerald)", "الزمرد الطبي", "Medical theme with light emerald surfaces",
     "سمة المستشفيات والعيادات بدرجات الأخضر الزمردي"},
    {"ocean-teal", 0xFF007F86, "Ocean Teal", "أزرق المحيط", "Aqua marine surfaces with a light cyan-teal",
     "سمة بحرية منعشة بأسطح مائية وتركوازية"},
    {"finance-amber", 0xFF925A00, "Finance Amber", "العنبر المالي", "Warm ivory surfaces with golden amber",
     "سمة مالية بأسطح عاجية دافئة وعنبرية"},
    {"sunset-orange", 0xFFB94716, "Sunset Orange", "غروب الشمس", "Warm sunset orange enterprise palette",
     "سمة برتقالية دافئة ومميزة"},
    {"ruby-red", 0xFFBA1A1A, "Ruby Red", "الياقوت", "Vibrant ruby red enterprise theme", "سمة أحمر الياقوت الراقي"},
    {"rose-modern", 0xFFA03A6E, "Rose Modern", "الوردي العصري", "Contemporary berry and rose palette",
     "سمة عصرية بدرجات الوردي التوتي"},
    {"olive-earth", 0xFF4B662C, "Olive Earth", "الزيتون الطبيعي", "Earthy olive green theme", "سمة أرضية هادئة بدرجات الزيتون"},
    {"graphite", 0xFF476072, "Graphite (Slate)", "الجرافيت الداكن", "Professional dark slate graphite",
     "سمة رمادية رسمية بأسطح الجرافيت"},
};

// Returns a pointer into the vector passed in, or null when no id matches. It stays valid only
// while that vector is neither changed nor destroyed, so don't keep it across a push_back.
const ThemeStudioOption* findOption(const std::vector<ThemeStudioOption>& options, const QString& id) {
    const auto found = std::find_if(options.begin(), options.end(), [&](const ThemeStudioOption& o) { return o.id == id; });
    return found == options.end() ? nullptr : &*found;
}

// Tone 40 of the "primary" family of the first light variant, parsed.
std::optional<QColor> lightPrimaryTone(const theme::ThemeMetadata& metadata) {
    // The first variant that is light by code or by type decides the result. If it lacks the
    // family or the tone, or the tone doesn't parse, the answer is none and later light variants
    // are not tried.
    for (const theme::ThemeVariant& variant : metadata.variants) {
        if (variant.code != QLatin1String("light") && variant.type != theme::VariantType::light) continue;
        const auto* primary = variant.tokens.palette.materialFamilies.find(QStringLiteral("primary"));
        if (!primary) return std::nullopt;
        const QString* tone = primary->find(QStringLiteral("40"));
        return tone ? parseHexColor(*tone) : std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

std::vector<ThemeStudioOption> canonicalThemes(const QString& language) {
    const bool arabic = language == QLatin1String("ar");
    std::vector<ThemeStudioOption> themes;
    for (const CanonicalTheme& t : kCanonical) {
        themes.push_back({QString::fromUtf8(t.id), QString::fromUtf8(arabic ? t.arabicName : t.englishName),
                          QColor::fromRgba(t.colour), QString::fromUtf8(arabic ? t.arabicDescription : t.englishDescription)});
    }
    return themes;
}

// Built once on the first call. The tab uses positions in this list as radio button ids, so a
// position is what chooseFont gets back.
const std::vector<ArabicFontOption>& arabicFontOptions() {
    static const std::vector<ArabicFontOption> fonts{
        {"Noto Sans Arabic", "نوستو سانس عربي", "Noto Sans Arabic",
         "خط حديث ونظيف وواضح، ممتاز لواجهات المستخدم والشاشات الذكية"},
        {"Noto Naskh Arabic", "نوستو نسخ عربي", "Noto Naskh Arabic",
         "خط نسخ كلاسيكي أنيق، قراءة مريحة وعالية الوضوح للنصوص الطويلة"},
        {"Cairo", "كايرو", "Cairo", "خط عصري هندسي متوازن، من أشهر وأجمل الخطوط في التطبيقات الرقمية"},
        {"Tajawal", "تجوال", "Tajawal", "خط عربي رشيق وناعم بانحناءات متقنة ولمسة عصرية جذابة"},
        {"Almarai", "المراعي", "Almarai", "خط احترافي متوازن ومحكم، مصمم خصيصاً للشركات ومنصات الأعمال"},
        {"Alexandria", "الإسكندرية", "Alexandria", "خط هندسي فريد بشخصية قوية وتفاصيل دقيقة وأسلوب معاصر"},
        {"Changa", "تشانغا", "Changa", "خط حديث عريض مميز، يضفي طابعاً ديناميكياً حيوياً على العناوين والقوائم"},
    };
    return fonts;
}

const std::vector<FontSizePreset>& fontSizePresets() {
    static const std::vector<FontSizePreset> presets{
        {0.85, "صغير (85%)"}, {1.0, "قياسي (100%)"}, {1.15, "متوسط (115%)"}, {1.3, "كبير (130%)"}};
    return presets;
}

std::optional<QColor> parseHexColor(const QString& text) {
    const QString hex = QString(text).remove(QLatin1Char('#')).trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]+$"));
    // The length test comes before the conversion and also keeps the value within 32 bits: eight
    // hex digits are the most a uint holds.
    if ((hex.size() != 6 && hex.size() != 8) || !digits.match(hex).hasMatch()) return std::nullopt;
    const uint value = hex.toUInt(nullptr, 16);
    // fromRgb ignores alpha and gives an opaque colour, while fromRgba keeps it: "801A2B3C" has
    // alpha 0x80, which is 128.
    return hex.size() == 6 ? QColor::fromRgb(0xFF000000u | value) : QColor::fromRgba(value);
}

bool offeredFromStudio(const theme::ThemeMetadata& metadata) {
    return metadata.status == theme::ThemeStatus::published && metadata.code != QLatin1String("nuvra_light");
}

std::vector<ThemeStudioOption> mergeStudioThemes(const std::vector<theme::ThemeMetadata>& packages, const QString& language) {
    // Kept apart from `merged` because `known` points into it: `merged` grows in the loop, and a
    // reallocation would leave such a pointer dangling. It also means fallbacks come from the
    // built-in row, not from an earlier package with the same code.
    const std::vector<ThemeStudioOption> canonical = canonicalThemes(language);
    std::vector<ThemeStudioOption> merged = canonical;
    for (const theme::ThemeMetadata& metadata : packages) {
        if (!offeredFromStudio(metadata)) continue;
        const ThemeStudioOption* known = findOption(canonical, metadata.code);
        ThemeStudioOption option;
        option.id = metadata.code;
        // The package's own light tone wins, then the built-in colour for that code, then the blue
        // of "nuvra" for an unknown code with no usable tone.
        option.colour = lightPrimaryTone(metadata).value_or(known ? known->colour : QColor(0x16, 0x4F, 0xC4));
        option.name = metadata.name.get(language);
        if (option.name.isEmpty()) option.name = known ? known->name : metadata.code;
        const QString description = metadata.description.get(language);
        if (!description.isEmpty()) {
            option.description = description;
        } else if (known) {
            option.description = known->description;
        }
        // Searching `merged` rather than `canonical` also catches a code that an earlier package
        // appended, so with duplicate codes the last package wins and the id appears once.
        const auto place =
            std::find_if(merged.begin(), merged.end(), [&](const ThemeStudioOption& o) { return o.id == option.id; });
        if (place != merged.end()) {
            *place = option;
        } else {
            merged.push_back(option);
        }
    }
    return merged;
}

std::vector<ThemeStudioOption> offeredThemeOptions(const std::vector<ThemeStudioOption>& options,
                                                   const theme::AppearancePolicy& policy,
                                                   const theme::UserAppearancePreference& preference, const QColor& primary) {
    std::vector<ThemeStudioOption> offered;
    // Exactly what the resolver applies: no list allows every family, an empty one none.
    for (const ThemeStudioOption& option : options) {
        if (theme::isFamilyAllowed(policy, option.id)) offered.push_back(option);
    }
    const std::optional<QString>& own = preference.themeFamilyId;
    // The stored id doubles as the name because nothing else is known about it here. Without this
    // entry the drop-down would have no item for the user's current family.
    if (own && !own->isEmpty() && !findOption(offered, *own)) offered.push_back({*own, *own, primary, std::nullopt});
    return offered;
}

// Presets lie 0.15 apart and each matches less than 0.05 to either side, so at most one is
// selected. 1.12 selects 1.15, while 1.075 selects none.
bool presetSelected(double fontScale, const FontSizePreset& preset) { return std::abs(fontScale - preset.scale) < 0.05; }

// Clamped to the slider's range, then rounded, not truncated: 1.15 * 100 can land just below 115
// in floating point, and a plain cast would give 114.
int fontScaleSliderValue(double fontScale) { return int(std::lround(std::clamp(fontScale, 0.75, 1.4) * 100)); }

// Not clamped, unlike the slider value: a scale of 1.5 reads "150%" while the slider stands at
// 140.
QString fontScalePercent(double fontScale) { return QString::number(std::lround(fontScale * 100)) + QLatin1Char('%'); }

}  // namespace nuvra

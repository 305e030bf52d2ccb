/*
 * Holds the fixed choices of the profile form as constant tables and turns a table into dropdown
 * options for a widget. The tables are private and reach callers as spans, which copy nothing and
 * stay valid because the arrays live as long as the program. A row's first text is the value a
 * profile stores, and the other two are only shown. Labels can therefore be reworded freely, but a
 * changed value no longer matches profiles saved with the old one. The tag suggestions are plain
 * string lists without separate labels.
 */
#include "modules/enterprise_admin/management/presentation/profile_options.h"

#include "platform/design_system/support/direction.h"

namespace nuvra {

namespace profile_options {

namespace {

// normalizedLegalEntity brings only the first two values to this spelling in any case. The others
// have to match exactly: a stored "holding" is kept as it is and does not equal "HOLDING".
constexpr ProfileOption kLegalEntities[] = {
    {"LLC", "شركة ذات مسؤولية محدودة (LLC)", "Limited Liability Company (LLC)"},
    {"CORPORATION", "شركة مساهمة (Corporation)", "Corporation"},
    {"CLOSED_JOINT_STOCK", "شركة مساهمة مقفلة (CJSC)", "Closed Joint Stock Company (CJSC)"},
    {"PUBLIC_JOINT_STOCK", "شركة مساهمة عامة (PJSC)", "Public Joint Stock Company (PJSC)"},
    {"SOLE_PROPRIETORSHIP", "مؤسسة فردية (Establishment)", "Sole Proprietorship / Establishment"},
    {"PARTNERSHIP", "شركة تضامنية / أشخاص (Partnership)", "Partnership"},
    {"FOREIGN_BRANCH", "فرع شركة أجنبية (Foreign Branch)", "Foreign Company Branch"},
    {"HOLDING", "شركة قابضة (Holding Company)", "Holding Company"},
    {"GOVERNMENT", "هيئة / جهة حكومية (Government Entity)", "Government Entity"},
    {"NON_PROFIT", "منظمة غير ربحية / جمعية أهلية (Non-Profit)", "Non-Profit Organization / NGO"},
};

// Values here are a mix of Arabic words and upper-case codes, both stored as written. The form
// keeps the sector as text rather than as an optional selection, so no choice is simply an empty
// text.
constexpr ProfileOption kPrimarySectors[] = {
    {"قطاع خاص", "قطاع خاص (Private Sector)", "Private Sector"},
    {"حكومي", "حكومي (Public / Gov)", "Governmental"},
    {"شبه حكومي", "شبه حكومي (Semi-Gov)", "Semi-Governmental"},
    {"منظمة غير ربحية", "منظمة غير ربحية (Non-Profit)", "Non-Profit Organization"},
    {"استثماري", "استثماري / صندوق استثمار (Investment)", "Investment Fund"},
    {"TECHNOLOGY", "تكنولوجيا وتقنية المعلومات (Technology)", "Technology & IT"},
    {"GENERAL", "عام / متعدد القطاعات (General)", "General / Multi-sector"},
    {"HEALTHCARE", "الرعاية الصحية (Healthcare)", "Healthcare"},
    {"EDUCATION", "التعليم والتدريب (Education)", "Education"},
};

// Value and Arabic label are the same in some rows and differ in others, as in the second, where
// the label adds a word. Comparisons with a stored profile need the first column, not the label.
constexpr ProfileOption kSubSectors[] = {
    {"تكنولوجيا المعلومات والاتصالات", "تكنولوجيا المعلومات والاتصالات", "IT & Communications"},
    {"الإنشاءات والمقاولات", "الإنشاءات والمقاولات الهندسية", "Construction & Contracting"},
    {"الرعاية الصحية والطبية", "الرعاية الصحية والخدمات الطبية", "Healthcare & Medical"},
    {"الطاقة والنفط والغاز", "الطاقة والنفط والغاز والتعدين", "Energy, Oil & Gas"},
    {"الخدمات المالية والمصرفية", "الخدمات المالية والمصرفية والتأمين", "Banking, Finance & Insurance"},
    {"النقل واللوجستيات", "النقل والخدمات اللوجستية والتخزين", "Logistics, Transport & Supply Chain"},
    {"الصناعة والإنتاج", "الصناعة والإنتاج والتحويل", "Manufacturing & Production"},
    {"التعليم والتدريب", "التعليم العالي والتدريب والتطوير", "Education & Academic"},
    {"استشارات وأعمال", "الاستشارات المهنية وإدارة الأعمال", "Consulting & Professional Services"},
    {"الزراعة والأغذية", "الزراعة والصناعات الغذائية", "Agriculture & Food Industry"},
};

// The stored value is the bare Arabic word; the label repeats it with an English hint in brackets.
constexpr ProfileOption kBusinessTypes[] = {
    {"خدمي", "خدمي (Services)", "Services"},
    {"تجاري", "تجاري (Commercial / Trading)", "Commercial"},
    {"تصنيعي", "تصنيعي (Manufacturing)", "Manufacturing"},
    {"استشاري", "استشاري (Consulting)", "Consulting"},
    {"مقاولات", "مقاولات وتوريدات (Contracting & Supply)", "Contracting"},
};

// Row order matters beyond display: a test expects the fourth row to equal the default size of a
// new profile record. "Enterprise" is a separate value from that row, so a profile storing it
// finds its own option.
constexpr ProfileOption kEnterpriseSizes[] = {
    {"متناهية الصغر (1-5)", "متناهية الصغر (1 - 5 موظفين)", "Micro Enterprise (1-5)"},
    {"منشأة صغيرة (6-49)", "منشأة صغيرة (6 - 49 موظفاً)", "Small Enterprise (6-49)"},
    {"منشأة متوسطة (50-249)", "منشأة متوسطة (50 - 249 موظفاً)", "Medium Enterprise (50-249)"},
    {"مؤسسة كبرى (+500 موظف)", "مؤسسة كبرى (+500 موظف Enterprise)", "Large Enterprise (+500)"},
    {"Enterprise", "مؤسسة كبرى (Enterprise)", "Large Enterprise"},
};

// Runs from the narrowest reach to the widest.
constexpr ProfileOption kGeographicalScopes[] = {
    {"محلي", "محلي (على مستوى المحافظة / المدينة)", "Local / Provincial"},
    {"وطني", "وطني (على مستوى الدولة)", "National"},
    {"إقليمي", "إقليمي (متعدد الدول في الإقليم)", "Regional"},
    {"دولي / عالمي", "دولي / عالمي (Global Enterprise)", "International / Global"},
};

// Stored ranges have no spaces, as in "11-50", while the labels write "11 - 50". The open-ended
// last one is stored with its plus sign in front, "+500".
constexpr ProfileOption kWorkforceSizes[] = {
    {"1-10", "1 - 10 موظفين", "1 - 10 employees"},         {"11-50", "11 - 50 موظفاً", "11 - 50 employees"},
    {"51-200", "51 - 200 موظف", "51 - 200 employees"},     {"201-500", "201 - 500 موظف", "201 - 500 employees"},
    {"+500", "أكثر من 500 موظف (+500)", "+500 employees"},
};

// The first four are stored as Latin codes and the hybrid model as Arabic text, so a value cannot
// be assumed to be a short code.
constexpr ProfileOption kBusinessModels[] = {
    {"B2B", "B2B (أعمال إلى أعمال - شركات ومؤسسات)", "B2B (Business to Business)"},
    {"B2G", "B2G (أعمال إلى جهات حكومية ومؤسسات عامة)", "B2G (Business to Government)"},
    {"B2C", "B2C (أعمال إلى مستهلكين وأفراد)", "B2C (Business to Consumer)"},
    {"G2G", "G2G (ربط وتكامل حكومي حكومي)", "G2G (Government to Government)"},
    {"نموذج هجين متعدد", "نموذج هجين متعدد (B2B / B2G / B2C)", "Hybrid / Multi-model"},
};

// Listed from the highest grade down, with the unclassified choice last.
constexpr ProfileOption kVendorGrades[] = {
    {"الفئة الممتازة / الدرجة الأولى", "الفئة الممتازة / الدرجة الأولى", "Premier / Class 1"},
    {"الدرجة الثانية", "الدرجة الثانية (Class 2)", "Class 2"},
    {"الدرجة الثالثة", "الدرجة الثالثة (Class 3)", "Class 3"},
    {"الدرجة الرابعة", "الدرجة الرابعة (Class 4)", "Class 4"},
    {"غير مصنف / قيد التأهيل", "غير مصنف / قيد التأهيل المؤسسي", "Unclassified / In Review"},
};

// The amounts are part of the stored text, not numbers: a range is matched as a whole string, and
// rewording it changes the stored value.
constexpr ProfileOption kProjectBudgetRanges[] = {
    {"أقل من 100 ألف دولار", "أقل من 100 ألف دولار (Micro)", "< $100K"},
    {"100 ألف - 1 مليون دولار", "100 ألف - 1 مليون دولار ($100K - $1M)", "$100K - $1M"},
    {"1 - 10 مليون دولار", "1 - 10 مليون دولار ($1M - $10M)", "$1M - $10M"},
    {"أكثر من 10 مليون دولار", "أكثر من 10 مليون دولار (+ $10M Enterprise)", "> $10M"},
};

}  // namespace

// The array converts to a span that carries its length, so adding a row needs no change here.
std::span<const ProfileOption> legalEntities() { return kLegalEntities; }
std::span<const ProfileOption> primarySectors() { return kPrimarySectors; }
std::span<const ProfileOption> subSectors() { return kSubSectors; }
std::span<const ProfileOption> businessTypes() { return kBusinessTypes; }
std::span<const ProfileOption> enterpriseSizes() { return kEnterpriseSizes; }
std::span<const ProfileOption> geographicalScopes() { return kGeographicalScopes; }
std::span<const ProfileOption> workforceSizes() { return kWorkforceSizes; }
std::span<const ProfileOption> businessModels() { return kBusinessModels; }
std::span<const ProfileOption> vendorGrades() { return kVendorGrades; }
std::span<const ProfileOption> projectBudgetRanges() { return kProjectBudgetRanges; }

// A new table has to be added to this list by hand, or the test for unique values and for both
// labels passes over it. The vector holds spans, so building it copies no options.
std::vector<std::span<const ProfileOption>> allTables() {
    return {legalEntities(),      primarySectors(), subSectors(),     businessTypes(), enterpriseSizes(),
            geographicalScopes(), workforceSizes(), businessModels(), vendorGrades(),  projectBudgetRanges()};
}

// These are Arabic in either interface direction, as the text itself would be the tag. The form's
// lists are saved unchanged, so tags outside the suggestions are kept too.
QStringList coreCompetencySuggestions() {
    return {QStringLiteral("إدارة مشاريع ERP"),
            QStringLiteral("الأمن السيبراني"),
            QStringLiteral("الذكاء الاصطناعي المؤسسي"),
            QStringLiteral("البنية التحتية السحابية"),
            QStringLiteral("حلول الرعاية الصحية"),
            QStringLiteral("استشارات مالية"),
            QStringLiteral("توريدات تقنية")};
}

// Like the competencies above, plain texts with no value apart from what is shown.
QStringList targetMarketSuggestions() {
    return {QStringLiteral("الوزارات والجهات الحكومية"),
            QStringLiteral("الشركات الكبرى"),
            QStringLiteral("المنشآت الصغيرة والمتوسطة"),
            QStringLiteral("المستثمرون المحليون"),
            QStringLiteral("القطاع الصحي"),
            QStringLiteral("قطاع التعليم")};
}

}  // namespace profile_options

// The value stays the same for both languages; only the label depends on the widget. It is picked
// during the call, so options already built keep their language until they are built again. An
// empty table gives an empty list.
std::vector<design::NuvraDropdownOption<QString>> dropdownOptionsOf(std::span<const ProfileOption> table, const QWidget* widget) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    options.reserve(table.size());
    for (const ProfileOption& option : table) {
        // The tables are UTF-8 bytes, so the Arabic texts need fromUtf8 to become proper strings.
        options.push_back({QString::fromUtf8(option.value), design::builtInText(widget, QString::fromUtf8(option.arabicLabel),
                                                                                QString::fromUtf8(option.englishLabel))});
    }
    return options;
}

}  // namespace nuvra

/*
 * Checks the profile form's conversions, the option tables and the branding image check with
 * values built in memory. One fixture record feeds the form tests: it is turned into a form,
 * edited as a user would, and turned back with the same record as the fallback. The cases
 * concentrate on the edges, such as blank text, unreadable years, absent against empty addresses,
 * and files at or over the size limit.
 */
#include "modules/enterprise_admin/management/presentation/profile_form.h"
#include "modules/enterprise_admin/management/presentation/branding_image_check.h"
#include "modules/enterprise_admin/management/presentation/profile_options.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The lower-case "llc" makes the change of spelling visible, and the size and year differ from
// blank so that the fallbacks can be told apart from empty results. businessType is left unset to
// stand for an empty selection.
EnterpriseProfileDTO loadedProfile() {
    EnterpriseProfileDTO profile;
    profile.id = QStringLiteral("o1");
    profile.status = QStringLiteral("SUSPENDED");
    profile.name = QStringLiteral("Org One");
    profile.legalEntity = QStringLiteral("llc");
    profile.enterpriseSize = QStringLiteral("Enterprise");
    profile.establishedYear = 1999;
    profile.subSector = QStringLiteral("الزراعة والأغذية");
    profile.coreCompetencies = {QStringLiteral("الأمن السيبراني")};
    return profile;
}

TEST(ProfileForm, LegalEntityIsTrimmedAndKnownNamesTakeTheirStoredSpelling) {
    const struct {
        const char* stored;
        const char* shown;
        // Only the all-blank text gives no selection; an unlisted name such as "Family office"
        // still counts as one.
        bool selected;
    } cases[] = {
        {"llc", "LLC", true},         {"  Corporation ", "CORPORATION", true},
        {"HOLDING", "HOLDING", true}, {"Family office", "Family office", true},  // outside the list: kept
        {"   ", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(normalizedLegalEntity(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
        EXPECT_EQ(legalEntitySelection(QString::fromUtf8(c.stored)).has_value(), c.selected);
    }
}

TEST(ProfileForm, FillsFromTheProfileWithAnEmptyYearForZeroAndNoneForEmptySelections) {
    EnterpriseProfileDTO profile = loadedProfile();
    EnterpriseProfileForm form = profileForm(profile);
    EXPECT_EQ(form.legalEntity, QStringLiteral("LLC"));
    EXPECT_EQ(form.foundingYear, QStringLiteral("1999"));
    EXPECT_EQ(form.subSector, QStringLiteral("الزراعة والأغذية"));
    EXPECT_FALSE(form.businessType.has_value());
    EXPECT_EQ(form.coreCompetencies, profile.coreCompetencies);
    // The year is blank for anything not above zero, so a negative one is tried beside zero.
    for (const qint64 year : {qint64(0), qint64(-4)}) {
        profile.establishedYear = year;
        EXPECT_EQ(profileForm(profile).foundingYear, QString()) << year;
    }
}

TEST(ProfileForm, SavesTheWholeRecordTrimmedWithTheLoadedIdStatusSizeAndYearAsFallbacks) {
    const EnterpriseProfileDTO loaded = loadedProfile();
    EnterpriseProfileForm form = profileForm(loaded);
    form.name = QStringLiteral("  New Name ");
    form.primaryPhone = QStringLiteral(" +964 1 ");
    form.sector = QStringLiteral(" Healthcare  ");
    form.legalEntity = QStringLiteral("  Family office ");
    // Both selections are cleared, but with different outcomes below: the size returns to the
    // loaded "Enterprise", the business type is saved empty.
    form.enterpriseSize.reset();
    form.businessType.reset();
    form.vendorGrade = QStringLiteral("الدرجة الثانية");
    // The loaded year is 1999, so that result marks a fallback: "nineteen" and "20x0" are refused
    // whole, with no leading digits taken, while "0" is a valid number and replaces it.
    const struct {
        const char* typed;
        qint64 saved;
    } years[] = {{" 2020 ", 2020}, {"", 1999}, {"nineteen", 1999}, {"20x0", 1999}, {"0", 0}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.typed);
        form.foundingYear = QString::fromUtf8(y.typed);
        // The form is reused across the rows with only the year changed, so the other expectations
        // also show that the typed year affects no other checked field.
        const EnterpriseProfileDTO saved = profileFromForm(form, loaded);
        EXPECT_EQ(saved.establishedYear, y.saved);
        EXPECT_EQ(saved.id, QStringLiteral("o1"));
        EXPECT_EQ(saved.status, QStringLiteral("SUSPENDED"));
        EXPECT_EQ(saved.name, QStringLiteral("New Name"));
        EXPECT_EQ(saved.primaryPhone, QStringLiteral("+964 1"));
        EXPECT_EQ(saved.sector, QStringLiteral("Healthcare"));
        EXPECT_EQ(saved.legalEntity, QStringLiteral("Family office"));
        EXPECT_EQ(saved.enterpriseSize, QStringLiteral("Enterprise"));
        EXPECT_EQ(saved.businessType, QString());
        EXPECT_EQ(saved.vendorGrade, QStringLiteral("الدرجة الثانية"));
        EXPECT_EQ(saved.subSector, QStringLiteral("الزراعة والأغذية"));
    }
}

TEST(ProfileForm, BrandingIsSentWhenLoadedOrAnAddressIsSetAndASetAddressWins) {
    EXPECT_FALSE(brandingToSave(std::nullopt, std::nullopt, std::nullopt));
    EnterpriseBrandingDTO stored;
    stored.logoUrl = QStringLiteral("/old-logo.png");
    stored.faviconUrl = QStringLiteral("/old-icon.png");
    stored.emailHeaderHtml = QStringLiteral("<b>Head</b>");
    // With no new address the stored branding is still sent, equal to what was loaded.
    const auto unchanged = brandingToSave(stored, std::nullopt, std::nullopt);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(*unchanged, stored);
    // QString() here is a present optional holding empty text, which removes the logo;
    // std::nullopt for the icon means no change. The email header shows that fields outside the
    // two addresses survive the merge.
    const auto removed = brandingToSave(stored, QString(), std::nullopt);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->logoUrl, QString());
    EXPECT_EQ(removed->faviconUrl, QStringLiteral("/old-icon.png"));
    EXPECT_EQ(removed->emailHeaderHtml, QStringLiteral("<b>Head</b>"));
    // Without stored branding a single new address is enough to send a record, whose other
    // addresses stay empty.
    const auto fresh = brandingToSave(std::nullopt, std::nullopt, QStringLiteral("/new-icon.png"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->faviconUrl, QStringLiteral("/new-icon.png"));
    EXPECT_EQ(fresh->logoUrl, QString());
    EXPECT_EQ(fresh->darkLogoUrl, QString());
}

TEST(ProfileOptions, EveryTableHasUniqueValuesAndBothLabels) {
    // Matches one character of the Unicode Arabic block. Arabic labels need at least one, since
    // many also carry Latin text in brackets, and English labels may have none.
    const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    const auto tables = profile_options::allTables();
    // A new table changes this count as soon as it is added to allTables.
    ASSERT_EQ(tables.size(), 10u);
    for (size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(t);
        // Made anew for each table: a value has to be unique among its own options, not across
        // tables.
        QSet<QString> values;
        for (const ProfileOption& option : tables[t]) {
            const QString value = QString::fromUtf8(option.value);
            EXPECT_FALSE(value.isEmpty());
            EXPECT_FALSE(values.contains(value)) << value.toStdString();
            values.insert(value);
            EXPECT_TRUE(QString::fromUtf8(option.arabicLabel).contains(arabic)) << option.arabicLabel;
            EXPECT_FALSE(QString::fromUtf8(option.englishLabel).isEmpty());
            EXPECT_FALSE(QString::fromUtf8(option.englishLabel).contains(arabic)) << option.englishLabel;
        }
    }
    // Ties the fourth size to the record's default by position, so moving the rows of that table
    // breaks this check.
    EXPECT_EQ(QString::fromUtf8(profile_options::enterpriseSizes()[3].value), EnterpriseProfileDTO{}.enterpriseSize);
}

// Encodes a real 4 by 4 picture in memory, so the image check has something that decodes without a
// file on disk.
QByteArray png() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(BrandingImageCheck, RefusesLargeAndUndecodableFilesBeforeAnyUpload) {
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>");
    EXPECT_EQ(brandingImageProblem(QStringLiteral("logo.png"), png()), std::nullopt);
    // The upper-case suffix shows that the case of the file name does not matter for an SVG.
    EXPECT_EQ(brandingImageProblem(QStringLiteral("logo.SVG"), svg), std::nullopt);
    EXPECT_EQ(brandingImageProblem(QStringLiteral("logo.svg"), QByteArray("<svg")), BrandingImageProblem::notAnImage);
    EXPECT_EQ(brandingImageProblem(QStringLiteral("logo.png"), QByteArray("not an image")), BrandingImageProblem::notAnImage);
    QByteArray large = png();
    // Appending a full limit's worth of zeros puts the size over the limit by exactly the length
    // of the PNG.
    large.append(QByteArray(int(kBrandingImageLimit), '\0'));
    EXPECT_EQ(brandingImageProblem(QStringLiteral("logo.png"), large), BrandingImageProblem::tooLarge);
    // Padded to exactly the limit, the file is accepted: the limit is inclusive, and the zeros
    // after the picture do not stop it from decoding.
    EXPECT_EQ(brandingImageProblem(QStringLiteral("logo.png"), png() + QByteArray(int(kBrandingImageLimit) - png().size(), '\0')),
              std::nullopt);
}

}  // namespace
}  // namespace nuvra

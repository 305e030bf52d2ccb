/*
 * Table-driven tests for the profile form and the avatar helpers, run without a window or a
 * server. Form cases start from JSON or from fields set by hand and compare whole lists of
 * changes, so order counts as well as content. Avatar cases encode real pictures in memory and
 * then pad, cut or replace the bytes to reach each refusal.
 */
#include "modules/person/profile/profile_form.h"
#include "modules/person/profile/profile_avatar.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Goes through the DTO's own parser, so the defaults it gives to absent keys are part of what the
// cases expect.
MyProfileProjectionDTO projectionWith(const Json& json) { return MyProfileProjectionDTO::fromJson(json); }

TEST(ProfileForm, ProjectionFillsTheFields) {
    struct Case {
        const char* what;
        Json json;
        QString displayName;
        std::optional<QDate> date;
        QString dateText;
        QString country;
    };
    // An absent country and an empty one differ. With no "country" key the DTO's own default
    // arrives and is kept, while an empty string reaches the form and is replaced by
    // kDefaultCountry. The timed date has spaces around it to show that the kept text is trimmed
    // but not shortened to its date.
    const std::vector<Case> cases{
        {"person name wins", Json{{"person", {{"displayName", "Rana A."}}}, {"identity", {{"displayName", "Rana"}}}}, "Rana A.",
         std::nullopt, "", QStringLiteral("العراق (Iraq)")},
        {"identity name fills an empty one", Json{{"person", {{"displayName", ""}}}, {"identity", {{"displayName", "Rana"}}}},
         "Rana", std::nullopt, "", QStringLiteral("العراق (Iraq)")},
        {"date with time", Json{{"person", {{"dateOfBirth", " 1990-02-03T10:00:00Z "}}}}, "", QDate(1990, 2, 3),
         "1990-02-03T10:00:00Z", QStringLiteral("العراق (Iraq)")},
        {"slash date is kept as text", Json{{"person", {{"dateOfBirth", "03/02/1990"}}}}, "", std::nullopt, "03/02/1990",
         QStringLiteral("العراق (Iraq)")},
        {"empty country", Json{{"address", {{"country", ""}}}}, "", std::nullopt, "", QStringLiteral("العراق")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProfileForm form = ProfileForm::fromProjection(projectionWith(c.json));
        EXPECT_EQ(form.displayName, c.displayName);
        EXPECT_EQ(form.dateOfBirth, c.date);
        EXPECT_EQ(form.dateOfBirthText, c.dateText);
        EXPECT_EQ(form.country, c.country);
        // No case sets a gender, so this holds for all of them.
        EXPECT_EQ(form.gender, "M");
    }
}

TEST(ProfileForm, DemographicsChangeInOrderWithTheNationalIdOnlyWhenAllowed) {
    ProfileForm form;
    form.firstName = " Rana ";
    form.surname = "Ali";
    form.displayName = "Rana Ali";
    form.gender = "F";
    form.nationalId = " 1999 ";
    form.dateOfBirthText = "03/02/1990";
    // The typed spaces are gone, empty names are still listed, and the unparsed date goes out as
    // text. The national id is missing because the first call passes no projection.
    const ProfileChanges expected{
        {"first_name", "Rana"},       {"second_name", ""}, {"third_name", ""},     {"surname", "Ali"},
        {"display_name", "Rana Ali"}, {"gender", "F"},     {"place_of_birth", ""}, {"date_of_birth", "03/02/1990"}};
    EXPECT_EQ(form.demographicsChanges(std::nullopt), expected);

    // A default-made projection permits editing the national id, which is why the lock further
    // down is set explicitly.
    MyProfileProjectionDTO allowed;
    ProfileChanges withId = expected;
    withId.emplace_back("national_id", "1999");
    EXPECT_EQ(form.demographicsChanges(allowed), withId);
    MyProfileProjectionDTO locked;
    locked.editability.canEditNationalId = false;
    EXPECT_EQ(form.demographicsChanges(locked), expected);

    form.dateOfBirth = QDate(1990, 2, 3);
    // Index 7 is the first place after the seven fixed entries. The text still says "03/02/1990"
    // here, so this also shows that the parsed date takes precedence.
    EXPECT_EQ(form.demographicsChanges(locked)[7], (std::pair<QString, QString>{"date_of_birth", "1990-02-03"}));
    form.dateOfBirth.reset();
    form.dateOfBirthText = "  ";
    // With no date and only spaces as text, the date entry is dropped, not sent empty.
    EXPECT_EQ(form.demographicsChanges(locked).size(), 7u);
}

TEST(ProfileForm, AddressChangeInOrderWithTheDefaultCountry) {
    ProfileForm form;
    form.phone = " 0770 ";
    form.governorate = "بغداد";
    form.country = "  ";
    // Fields that were never set are listed as empty strings; the country of two spaces is the one
    // value replaced.
    const ProfileChanges expected{
        {"phone", "0770"}, {"governorate", "بغداد"}, {"city", ""}, {"street_address", ""}, {"country", kDefaultCountry}};
    EXPECT_EQ(form.addressChanges(), expected);
}

TEST(ProfileAvatar, AddressesResolveAgainstTheOrigin) {
    struct Case {
        std::optional<QString> url;
        std::optional<QString> resolved;
    };
    const QString origin = "http://127.0.0.1:8000";
    for (const Case& c :
         {Case{"/media/a.png", "http://127.0.0.1:8000/media/a.png"}, Case{"media/a.png", "http://127.0.0.1:8000/media/a.png"},
          Case{"https://cdn.example/a.png", "https://cdn.example/a.png"},
          Case{"data:image/png;base64,AAAA", "data:image/png;base64,AAAA"}, Case{"", std::nullopt},
          Case{std::nullopt, std::nullopt}}) {
        EXPECT_EQ(resolveAvatarUrl(c.url, origin), c.resolved) << c.url.value_or("none").toStdString();
    }
    // A slash at the end of the origin and one at the start of the path must not become two.
    EXPECT_EQ(resolveAvatarUrl(QString("/a.png"), origin + "/"), "http://127.0.0.1:8000/a.png");
    EXPECT_TRUE(isLoadableAvatarUrl("data:image/webp;base64,AA"));
    // resolveAvatarUrl lets any "data:" address through unchanged, so refusing those that are not
    // images rests on this second check.
    EXPECT_FALSE(isLoadableAvatarUrl("data:text/html;base64,AA"));
    EXPECT_FALSE(isLoadableAvatarUrl("file:///etc/passwd"));
}

// Needs an image plugin that can write the format; without one the expectation fails here and
// names it, and the bytes that come back are no usable picture.
QByteArray encodedPicture(const char* format) {
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(QColor(0x16, 0x4F, 0xC4));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes;
}

// A real picture padded after its end to the given size.
QByteArray paddedPng(qsizetype size) {
    // The size must not be below that of the encoded picture. PNG marks its own end, so the zeros
    // after it leave the picture decodable and change just the byte count.
    QByteArray bytes = encodedPicture("PNG");
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

TEST(ProfileAvatar, APictureIsDecodedBeforeItIsSent) {
    const QByteArray png = encodedPicture("PNG");
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* problem;  // empty: may be sent
    };
    // The two padded rows sit on either side of the limit, 5 * 1024 * 1024 = 5242880. The garbage
    // and half-length rows begin like a PNG and fail on decoding, while GIF and BMP are recognised
    // as pictures and refused for their format.
    const std::vector<Row> rows{
        {"PNG", png, ""},
        {"JPEG", encodedPicture("JPEG"), ""},
        {"WebP", encodedPicture("WEBP"), ""},
        {"exactly 5 MiB", paddedPng(5242880), ""},
        {"one byte more", paddedPng(5242881), "avatarUploadError"},
        {"empty", QByteArray(), "avatarUploadError"},
        {"PNG signature over garbage", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(400, 'g'), "avatarNotAPicture"},
        {"cut short", png.left(png.size() / 2), "avatarNotAPicture"},
        {"text", QByteArray("name,phone\nSara,0770\n"), "avatarNotAPicture"},
        {"GIF", QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"),
         "avatarUnsupportedFormat"},
        {"BMP", encodedPicture("BMP"), "avatarUnsupportedFormat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No problem is mapped to an empty string, so it can be compared with the empty entries of
        // the table.
        EXPECT_EQ(avatarPictureProblem(row.bytes).value_or(QString()).toStdString(), std::string(row.problem));
    }
}

TEST(ProfileAvatar, TheSessionWriteBack) {
    Json session{{"person", {{"id", "p1"}}}, {"user", {{"id", "u1"}}}};
    writeAvatarIntoSession(session, "/media/avatars/a.png");
    EXPECT_EQ(session["person"]["avatar_url"], "/media/avatars/a.png");
    EXPECT_EQ(session["user"]["avatar_url"], "/media/avatars/a.png");
    // "person" is a plain string here and "user" is absent: the first must not be overwritten, nor
    // the second created.
    Json partial{{"person", "p1"}};
    writeAvatarIntoSession(partial, "/x.png");
    EXPECT_EQ(partial, (Json{{"person", "p1"}}));
}

}  // namespace
}  // namespace nuvra

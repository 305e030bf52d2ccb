#include "platform/common/log_mask.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(LogMaskTest, SensitiveNames) {
    for (const char* name : {"password", "new_Password", "access_token", "X-CSRF-Token", "client_secret",
                             "credentials", "Set-Cookie", "sessionid", "seed", "private_key", "claim_code",
                             "Authorization"}) {
        EXPECT_TRUE(isSensitiveKey(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(isSensitiveKey(std::string_view(name))) << name;
    }
    for (const char* name : {"username", "tenant_id", "page", "claim", "code", "email"}) {
        EXPECT_FALSE(isSensitiveKey(QString::fromLatin1(name))) << name;
    }
}

TEST(LogMaskTest, MasksUrlsAndJson) {
    const QUrl url(QStringLiteral("https://user:pw@api.example.test/oauth?code=abc&refresh_token=r%2B1&page=2"));
    const QString masked = maskUrlText(url);
    EXPECT_FALSE(masked.contains("r%2B1"));
    EXPECT_FALSE(masked.contains(":pw@"));
    EXPECT_TRUE(masked.contains("refresh_token=***")) << masked.toStdString();
    EXPECT_TRUE(masked.contains("code=abc"));
    EXPECT_TRUE(masked.contains("page=2"));

    const Json body = Json::parse(R"({"user":"a","password":"p","nested":{"Access_Token":"t","list":[{"seed":"s"}]},
                                      "session":{"id":1}})");
    EXPECT_EQ(maskJson(body).dump(),
              R"({"user":"a","password":"***","nested":{"Access_Token":"***","list":[{"seed":"***"}]},"session":"***"})");
}

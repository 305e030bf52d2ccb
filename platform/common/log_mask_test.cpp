/*
 * Checks the name test through both overloads, then whole URLs and JSON documents. JSON results
 * are compared as dumped text, so the order of keys counts as well as the values.
 */
#include "platform/common/log_mask.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(LogMaskTest, SensitiveNames) {
    for (const char* name : {"password", "new_Password", "access_token", "X-CSRF-Token", "client_secret", "credentials",
                             "Set-Cookie", "sessionid", "seed", "private_key", "claim_code", "Authorization"}) {
        EXPECT_TRUE(isSensitiveKey(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(isSensitiveKey(std::string_view(name))) << name;
    }
    // "claim" and "code" are each a part of "claim_code", but only the whole word makes a name
    // sensitive.
    for (const char* name : {"username", "tenant_id", "page", "claim", "code", "email"}) {
        EXPECT_FALSE(isSensitiveKey(QString::fromLatin1(name))) << name;
    }
}

TEST(LogMaskTest, KeyNamesOfProviderSettings) {
    struct Case {
        const char* name;
        bool masked;
    };
    // "X-Api-Key" becomes "x_api_key" and matches "api_key", while "privateKeyPem" matches through
    // "private". "monkey" and "sort_key" contain "key", which is not a listed word by itself.
    for (const Case& c :
         {Case{"api_key", true}, Case{"API_KEY", true}, Case{"apikey", true}, Case{"smsApiKey", true},
          Case{"provider_api_key_v2", true}, Case{"X-Api-Key", true}, Case{"access_key", true}, Case{"aws_access_key_id", true},
          Case{"private_key", true}, Case{"privateKeyPem", true}, Case{"route_key", false}, Case{"label_key", false},
          Case{"key", false}, Case{"sort_key", false}, Case{"monkey", false}, Case{"api_version", false}}) {
        EXPECT_EQ(isSensitiveKey(QString::fromLatin1(c.name)), c.masked) << c.name;
        EXPECT_EQ(isSensitiveKey(std::string_view(c.name)), c.masked) << c.name;
    }
    // "provider" is not sensitive itself, so the masker has to descend into it and judge the inner
    // keys one by one.
    const Json config = Json::parse(R"({"provider":{"api_key":"k1","apikey":"k2","access_key":"k3",
                                        "private_key":"k4","route_key":"r","label_key":"l"}})");
    EXPECT_EQ(maskJson(config).dump(), R"({"provider":{"api_key":"***","apikey":"***","access_key":"***",)"
                                       R"("private_key":"***","route_key":"r","label_key":"l"}})");
}

TEST(LogMaskTest, MasksUrlsAndJson) {
    const QUrl url(QStringLiteral("https://user:pw@api.example.test/oauth?code=abc&refresh_token=r%2B1&page=2"));
    const QString masked = maskUrlText(url);
    // The value is looked for in its encoded form, as maskUrlText returns fully encoded text.
    EXPECT_FALSE(masked.contains("r%2B1"));
    EXPECT_FALSE(masked.contains(":pw@"));
    EXPECT_TRUE(masked.contains("refresh_token=***")) << masked.toStdString();
    EXPECT_TRUE(masked.contains("code=abc"));
    EXPECT_TRUE(masked.contains("page=2"));

    // Covers a mixed-case key in a nested object, a key inside an array element, and an object
    // under a sensitive key, which is replaced as a whole.
    const Json body = Json::parse(R"({"user":"a","password":"p","nested":{"Access_Token":"t","list":[{"seed":"s"}]},
                                      "session":{"id":1}})");
    EXPECT_EQ(maskJson(body).dump(),
              R"({"user":"a","password":"***","nested":{"Access_Token":"***","list":[{"seed":"***"}]},"session":"***"})");
}

#pragma once

// Shared by the tests of the studio's packaged four-language text tables.

#include "platform/common/json.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace nuvra::documents::testsupport {

// Checks that `table` holds en, ar, ku and tr in this order, each with the
// English keys in the English order and no empty text, and hands every
// text to `eachText(language, key, text)` for the table's own checks.
// `englishKeys` receives the English keys.
inline void expectFourMatchingLanguages(
    const Json& table, std::vector<std::string>& englishKeys,
    const std::function<void(const std::string& language, const std::string& key, const QString& text)>& eachText) {
    std::vector<std::string> languages;
    for (const auto& entry : table.items()) languages.push_back(entry.key());
    ASSERT_EQ(languages, (std::vector<std::string>{"en", "ar", "ku", "tr"}));
    englishKeys.clear();
    for (const auto& entry : table["en"].items()) englishKeys.push_back(entry.key());
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        std::vector<std::string> keys;
        for (const auto& entry : table[language].items()) {
            keys.push_back(entry.key());
            const QString text = QString::fromStdString(entry.value().get<std::string>());
            EXPECT_FALSE(text.trimmed().isEmpty()) << entry.key();
            eachText(language, entry.key(), text);
        }
        EXPECT_EQ(keys, englishKeys);
    }
}

}  // namespace nuvra::documents::testsupport

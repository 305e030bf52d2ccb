#pragma once

// The check the security registries share: with the page open and a search
// typed, each language is switched to as the program does it; the page's own
// texts follow while the page and what was typed stay.

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::registry_test {

struct RegistryTexts {
    QString title;
    QString createLabel;  // empty when the page has no create button
    QString searchHint;
    QString firstKpi;
};

// `prefix` names the page's widgets ("<prefix>Title", "<prefix>Search", "<prefix>Create",
// "<prefix>Kpi:<firstKpi>"); `expected` gives the texts of the language switched to.
inline void expectFollowsLanguages(QWidget& page, const QString& prefix, const char* firstKpiName,
                                   const std::function<void(const QString&)>& useLanguage,
                                   const std::function<RegistryTexts()>& expected) {
    auto* search = page.findChild<design::NuvraSearchBox*>(prefix + QStringLiteral("Search"));
    auto* title = page.findChild<QLabel*>(prefix + QStringLiteral("Title"));
    auto* create = page.findChild<design::NuvraButton*>(prefix + QStringLiteral("Create"));
    auto* kpi = dynamic_cast<design::NuvraKpiCard*>(
        page.findChild<QWidget*>(prefix + QStringLiteral("Kpi:") + QLatin1String(firstKpiName)));
    ASSERT_NE(search, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(kpi, nullptr);
    QTest::keyClicks(search->lineEdit(), QStringLiteral("kept"));
    for (const char* language : {"en", "tr", "ar"}) {
        SCOPED_TRACE(language);
        const QString titleBefore = title->text();
        useLanguage(QString::fromLatin1(language));
        QEvent change(QEvent::LanguageChange);  // what the program sends every window
        QCoreApplication::sendEvent(&page, &change);
        const RegistryTexts texts = expected();
        EXPECT_NE(title->text(), titleBefore);
        EXPECT_EQ(title->text(), texts.title);
        if (create != nullptr) {
            EXPECT_EQ(create->params().label, texts.createLabel);
        }
        EXPECT_EQ(search->lineEdit()->placeholderText(), texts.searchHint);
        EXPECT_EQ(kpi->params().label, texts.firstKpi);
        EXPECT_EQ(search->lineEdit()->text(), QStringLiteral("kept"));
        EXPECT_TRUE(page.isVisible());
    }
}

}  // namespace nuvra::registry_test

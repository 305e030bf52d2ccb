#pragma once

// For tests: works a shown sign-in screen as a person would, through the
// widgets of the content it shows now.

#include "modules/identity/sign_in_screen/production_auth_screen.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::testing {

// The named child of the content the screen shows now.
template <typename T = QWidget>
T* currentIn(ProductionAuthScreen& screen, const QString& name) {
    QWidget* content = nullptr;
    for (QWidget* c : screen.findChildren<QWidget*>(QStringLiteral("auth_content"))) {
        if (!c->isHidden()) content = c;
    }
    return content ? content->findChild<T*>(name) : nullptr;
}

inline void typeInto(ProductionAuthScreen& screen, const QString& field, const QString& text) {
    auto* f = currentIn<design::NuvraTextField>(screen, field);
    ASSERT_NE(f, nullptr) << field.toStdString();
    f->lineEdit()->clear();
    QTest::keyClicks(f->lineEdit(), text);
}

inline void pressIn(ProductionAuthScreen& screen, const QString& name) {
    auto* button = currentIn<QAbstractButton>(screen, name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The error banner's text; empty while it is hidden.
inline QString bannerTextOf(ProductionAuthScreen& screen) {
    auto* banner = currentIn(screen, QStringLiteral("auth_error_banner"));
    if (!banner || banner->isHidden()) return {};
    return currentIn<QLabel>(screen, QStringLiteral("auth_error_text"))->text();
}

}  // namespace nuvra::testing

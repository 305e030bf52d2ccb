#pragma once

// Finding and driving the department pages' dialogs and buttons in widget tests.

#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/run_task.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra::attendance::testing {

// The shown top-level dialog of that type (and name, when given), waiting for it to open.
template <typename T>
T* shownDialogNamed(const QString& name) {
    T* found = nullptr;
    nuvra::testing::waitUntil(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<T*>(widget);
                    dialog && dialog->isVisible() && (name.isEmpty() || dialog->objectName() == name))
                    found = dialog;
            }
            return found != nullptr;
        },
        std::chrono::seconds(5));
    return found;
}

// The visible child of that name; a rebuilt part's old widgets wait hidden for their deletion.
template <typename T>
T* shownChild(QWidget* root, const QString& name) {
    for (T* child : root->findChildren<T*>(name)) {
        if (child->isVisible()) return child;
    }
    return nullptr;
}

inline void typeInto(QWidget* dialog, const char* field, const QString& text) {
    auto* edit = dialog->findChild<design::NuvraTextField*>(QString::fromLatin1(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->lineEdit()->setText(text);
}

inline void click(QWidget* root, const QString& name) {
    auto* button = shownChild<QAbstractButton>(root, name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

// Shows the page and waits for its first load to end.
template <typename Page>
Page* shownLoaded(Page* page) {
    page->show();
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    widgettest::settle();
    return page;
}

// Waits for the page's next action to end, its reload included.
template <typename Page>
void waitForAction(Page& page) {
    int finished = 0;
    QMetaObject::Connection connection = QObject::connect(&page, &Page::actionFinished, [&finished] { ++finished; });
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return finished > 0; }, std::chrono::seconds(10)));
    QObject::disconnect(connection);
    EXPECT_FALSE(page.isBusy());
    widgettest::settle();
}

}  // namespace nuvra::attendance::testing

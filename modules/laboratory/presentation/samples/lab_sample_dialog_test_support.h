#pragma once

// Shared by the sample dialog tests: a host window, typing and pressing as
// a user does, and screenshots of an open dialog.

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace nuvra::lab::test {

inline void typeInto(design::NuvraTextField* field, const QString& text) {
    QTest::keyClicks(field->editor(), text);
    QCoreApplication::processEvents();
}

inline void press(design::NuvraButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCoreApplication::processEvents();
}

inline QString errorOf(const design::NuvraTextField* field) {
    return field->errorLabel()->isVisible() ? field->errorLabel()->text() : QString();
}

// The dialog of type D opened on `host`, once it is shown.
template <typename D>
D* openDialogOf(QWidget* host) {
    D* dialog = nullptr;
    nuvra::testing::waitUntil([&] {
        for (D* candidate : host->findChildren<D*>()) {
            if (candidate->isVisible()) dialog = candidate;
        }
        return dialog != nullptr;
    });
    return dialog;
}

inline void saveDialog(QWidget* dialog, const QString& name) {
    dialog->adjustSize();
    QCoreApplication::processEvents();
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("laboratory"), name);
}

struct DialogHost {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    DialogHost() {
        window->resize(900, 700);
        window->show();
        QCoreApplication::processEvents();
    }
    QWidget* get() const { return window.get(); }
};

}  // namespace nuvra::lab::test

#pragma once

// Shared by the hub pages' tests: a page in a window of its own on a
// scripted loopback back end, shown once its first load has settled.

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::registry_hub_test {

class HubPageTest : public ::testing::Test {
protected:
    HubPageTest() { backend.start(); }

    // A fresh window for the next page, its parent.
    QWidget* newWindow() {
        window = std::make_unique<QWidget>();
        window->resize(1100, 760);
        new QVBoxLayout(window.get());
        return window.get();
    }
    // Lays `made` out in the window and watches its loads; toasts show on
    // the window when asked for.
    void mount(RegistryHubPage* made, bool withToasts) {
        hub = made;
        window->layout()->addWidget(made);
        if (withToasts) toasts = std::make_unique<design::NuvraToastHost>(window.get());
        settled = std::make_unique<QSignalSpy>(made, &RegistryHubPage::loadSettled);
    }
    // Shows the window; true once the first load has settled.
    bool showSettled() {
        window->show();
        return settle(1);
    }
    bool settle(int count) {
        return testing::waitUntil([&] { return settled->count() >= count; });
    }
    // The texts of the labels of that name that show.
    QStringList visibleTexts(const char* objectName) const {
        QStringList out;
        for (QLabel* label : hub->findChildren<QLabel*>(QString::fromLatin1(objectName))) {
            if (label->isVisibleTo(window.get())) out << label->text();
        }
        return out;
    }

    testing::TestBackend backend;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    std::unique_ptr<QSignalSpy> settled;
    RegistryHubPage* hub = nullptr;
};

}  // namespace nuvra::registry_hub_test

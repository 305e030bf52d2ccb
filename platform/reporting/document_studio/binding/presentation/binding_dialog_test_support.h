#pragma once

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

// Shared by the binding dialog tests: finding controls by their keys and
// choosing from dropdowns the way a user does.
namespace nuvra::reporting::dialog_testing {

template <typename T>
T* findNamed(QWidget* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Picks the shown entry whose text is `label` (as activated() would).
inline bool chooseByLabel(design::DropdownView* dropdown, const QString& label) {
    if (!dropdown) return false;
    const int index = dropdown->viewParams().optionLabels.indexOf(label);
    if (index < 0) return false;
    emit dropdown->indexChosen(index);
    return true;
}

template <typename T>
bool chooseValue(design::NuvraDropdown<T>* dropdown, const T& value) {
    if (!dropdown) return false;
    const auto& shown = dropdown->shownOptions();
    for (int i = 0; i < int(shown.size()); ++i) {
        if (shown[std::size_t(i)].value == value) {
            emit dropdown->indexChosen(i);
            return true;
        }
    }
    return false;
}

// The dialog a static show() opened, once it is on screen.
template <typename Dialog>
Dialog* shownDialog() {
    for (int i = 0; i < 200; ++i) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<Dialog*>(widget); dialog && dialog->isVisible()) return dialog;
        }
        QCoreApplication::processEvents();
    }
    return nullptr;
}

// The catalogue of the dialog tests: a row set with a field of each kind, a
// category share (charts only) and a single value (no charts).
inline Json dialogCatalogue() {
    const auto field = [](const char* code, const char* type, const char* en, const char* ar) {
        Json json = outputField(code, type);
        json["labels"] = Json{{"en", en}, {"ar", ar}};
        return json;
    };
    Json lab = savedQuery("lab", "laboratory", 1);
    lab["name"] = Json{{"en", "Laboratory totals"}, {"ar", "مجاميع المختبر"}};
    lab["outputSchema"] = Json::array({field("total", "decimal", "Total", "المجموع"),
                                       field("tests", "integer", "Tests", "الفحوص"), field("day", "date", "Day", "اليوم"),
                                       field("ok", "boolean", "Passed", "ناجح"), field("name", "text", "Name", "الاسم")});
    Json share = savedQuery("share", "laboratory", 1);
    share["outputShape"] = "CATEGORY_SHARE";
    share["outputSchema"] = Json::array({field("kind", "text", "Kind", "النوع"), field("n", "integer", "Count", "العدد")});
    Json kpis = savedQuery("kpis", "laboratory", 1);
    kpis["outputShape"] = "SCALAR";
    kpis["outputSchema"] = Json::array({field("sum", "decimal", "Sum", "المجموع الكلي")});
    return Json{{"queries", Json::array({lab, share, kpis})}};
}

inline bool waitForCatalogue(DocumentDataBindingController& controller) {
    return QTest::qWaitFor([&] { return controller.isCatalogueLoaded() && !controller.isCatalogueLoading(); }, 5000);
}

}  // namespace nuvra::reporting::dialog_testing

#pragma once

// Helpers of the ribbon's widget tests: settling the event loop, finding a
// ribbon button, opening its dialog or menu, and what reached the canvas.

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "testing/document_studio/studio_session.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::testing {

// Also runs the deletions a running event loop would: closed dialogs go.
inline void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The ribbon button of an item's label key under `root`.
template <typename Button = QToolButton>
Button* ribbonButton(QWidget* root, const char* key) {
    return root->findChild<Button*>(QStringLiteral("ribbon-") + QString::fromLatin1(key));
}

// Screenshots are taken with the application in Arabic, then in English.
inline constexpr const char* kApplicationLanguages[] = {"ar", "en"};

// The application laid out in a language's direction while this lives.
class ApplicationLanguage {
public:
    explicit ApplicationLanguage(const char* language) : saved_(QApplication::layoutDirection()) {
        QApplication::setLayoutDirection(QString::fromLatin1(language) == QLatin1String("ar") ? Qt::RightToLeft
                                                                                              : Qt::LeftToRight);
    }
    ~ApplicationLanguage() { QApplication::setLayoutDirection(saved_); }
    ApplicationLanguage(const ApplicationLanguage&) = delete;
    ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;

private:
    Qt::LayoutDirection saved_;
};

// Saves a studio screenshot under the artifacts and checks one was taken.
inline void saveStudioScreenshot(QWidget* widget, const QString& name) {
    EXPECT_FALSE(saveScreenshot(widget, QStringLiteral("document_studio"), name).isNull()) << name.toStdString();
}

// The ribbon group captioned with the text of `captionKey`, if any.
inline documents::RibbonGroup* ribbonGroup(QWidget* root, const char* captionKey) {
    const QString caption = documents::DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(captionKey));
    for (documents::RibbonGroup* group : root->findChildren<documents::RibbonGroup*>())
        if (group->label() == caption) return group;
    return nullptr;
}

// Every "executeSemanticCommand" payload sent: command, args and context.
inline std::vector<Json> commandPayloads(const StudioSession& session) {
    return session.canvas.payloadsOf(QStringLiteral("executeSemanticCommand"));
}

// The visible top-level dialog of that type, if any.
template <typename Dialog>
Dialog* visibleDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(top); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// Taps the button of `key` and gives the dialog it opened.
template <typename Dialog>
Dialog* openDialog(QWidget* root, const char* key) {
    ribbonButton(root, key)->click();
    settle();
    return visibleDialog<Dialog>();
}

// Taps the button of `key` and gives the menu of that name it opened.
inline QMenu* openMenu(QWidget* root, const char* key, const char* menuName) {
    ribbonButton(root, key)->click();
    settle();
    return root->findChild<QMenu*>(QString::fromLatin1(menuName));
}

// Taps a dialog's action button by its object name.
inline void pressAction(QWidget* dialog, const char* action) {
    dialog->findChild<QPushButton*>(QString::fromLatin1(action))->click();
    settle();
}

// Every host callback, each recording its name in `called` when it runs.
inline documents::DocumentStudioDataActions recordingDataActions(QStringList& called) {
    documents::DocumentStudioDataActions actions;
    const auto record = [&called](const char* name) {
        return [&called, name]() -> QCoro::Task<> {
            called.append(QString::fromLatin1(name));
            co_return;
        };
    };
    actions.onQueryManagement = record("onQueryManagement");
    actions.onCreateQuery = record("onCreateQuery");
    actions.onParameters = record("onParameters");
    actions.onInsertScalar = record("onInsertScalar");
    actions.onInsertFieldGroup = record("onInsertFieldGroup");
    actions.onInsertTable = record("onInsertTable");
    actions.onInsertChart = record("onInsertChart");
    actions.onInsertKpiCard = record("onInsertKpiCard");
    actions.onManageBindings = record("onManageBindings");
    actions.onEditSelectedObject = record("onEditSelectedObject");
    actions.onRemoveBinding = record("onRemoveBinding");
    actions.onPreviewSelected = record("onPreviewSelected");
    actions.onPreviewReport = record("onPreviewReport");
    actions.onRefresh = record("onRefresh");
    actions.onValidateBindings = record("onValidateBindings");
    actions.onGenerateDocument = record("onGenerateDocument");
    actions.onExportWord = record("onExportWord");
    actions.onExportPdf = record("onExportPdf");
    actions.onPrintPreview = record("onPrintPreview");
    actions.onSaveCopy = record("onSaveCopy");
    actions.onIssue = record("onIssue");
    actions.onExportHtml = record("onExportHtml");
    actions.onImportFile = record("onImportFile");
    return actions;
}

}  // namespace nuvra::testing

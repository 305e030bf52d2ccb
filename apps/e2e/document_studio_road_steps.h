#pragma once

// What the document studio roads share: the demo template opened from the
// library (on a scripted canvas attached through the host's test transport,
// or on the real canvas in the web-view roads), the ribbon's buttons pressed as a person
// presses them, and the preview inputs answered as they stand.

#include "apps/e2e/laboratory_road_fixture.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_import_export_group.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/reporting/document_studio/issue/document_studio_issue_dialog.h"
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"
#include "platform/reporting/document_studio/presentation/dialogs/document_studio_preview_inputs_dialog.h"
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"
#include "platform/reporting/models/document_studio_records.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"
#include "testing/document_studio/scripted_canvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra::e2e {

// The steps of every studio road, whatever canvas its studios draw on.
class DocumentStudioSteps : public LaboratoryRoad {
protected:
    using LaboratoryRoad::LaboratoryRoad;

    // How many studios have had a canvas so far.
    virtual std::size_t canvasesMade() const = 0;
    // Whether the studio on `page`, the one after `before` canvases, has its document on its canvas.
    virtual bool documentOnNewCanvas(reporting::PlatformDocumentStudioPage* page, std::size_t before) const = 0;

    // From the template library on screen: LAB-MONTHLY opened in the studio,
    // its document loaded on a new canvas and the studio idle.
    reporting::PlatformDocumentStudioPage* openMonthlyInStudio(QString& uuid) {
        const std::size_t canvasesBefore = canvasesMade();
        using AssetTable = design::NuvraDataTable<reporting::DocumentStudioAsset>;
        auto* table = waitFor<AssetTable>("report-library-table", 30s);
        EXPECT_NE(table, nullptr);
        if (!table || !waitUntil([&] { return !table->rows().empty(); }, 20s)) return nullptr;
        int monthly = -1;
        for (int row = 0; row < int(table->rows().size()); ++row)
            if (table->rows()[row].code == u"LAB-MONTHLY") monthly = row;
        EXPECT_GE(monthly, 0);
        if (monthly < 0) return nullptr;
        uuid = table->rows()[monthly].reportUuid;
        table->config().primaryActionBuilder(monthly)->onSelected();
        EXPECT_TRUE(laboratoryShows(QStringLiteral("lab.document_studio")));
        auto* page = waitFor<reporting::PlatformDocumentStudioPage>("lab.document_studio", 20s);
        EXPECT_NE(page, nullptr);
        if (!page || !page->runtime()) return nullptr;
        const bool loaded = waitUntil([&] { return documentOnNewCanvas(page, canvasesBefore); }, 60s);
        EXPECT_TRUE(loaded) << "the template reaches a new canvas";
        if (!loaded) return nullptr;
        const reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
        EXPECT_TRUE(waitUntil([&] { return !workspace.state().isBusy && workspace.state().lastSavedSnapshot.has_value(); }, 20s));
        EXPECT_EQ(workspace.state().reportUuid, uuid);
        return page;
    }

    // The program started, `email` signed in with it in `language`, and LAB-MONTHLY opened
    // from the template library in the studio (as openMonthlyInStudio).
    reporting::PlatformDocumentStudioPage* openMonthlyAs(const char* email, const char* language, QString& uuid) {
        startClient();
        if (HasFatalFailure()) return nullptr;
        reachHomeAs(QString::fromLatin1(email), language);
        if (HasFatalFailure()) return nullptr;
        openLaboratory(QStringLiteral("platform.reporting.library"));
        if (HasFatalFailure()) return nullptr;
        return openMonthlyInStudio(uuid);
    }

    // Waits until `done` holds, answering every preview inputs dialog shown on the way as it stands.
    static bool waitAnsweringInputs(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
        return waitUntil(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* inputs = dynamic_cast<reporting::DocumentStudioPreviewInputsDialog*>(top);
                        inputs && inputs->isVisible())
                        inputs->submit();
                return done();
            },
            limit);
    }

    template <typename Dialog>
    static Dialog* shownDialog() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Dialog*>(top); dialog && dialog->isVisible()) return dialog;
        return nullptr;
    }

    // Picks the ribbon's tab `tabId` in its strip and clicks its button for
    // `action` once it is shown and enabled; false (with the reason) when the
    // ribbon does not offer it. The tab's buttons are looked up afresh: new
    // host actions build a tab again.
    bool clickRibbonAction(reporting::PlatformDocumentStudioPage* page, const QString& tabId, const QString& action) {
        documents::NuvraDocumentStudioRibbon* ribbon = page->workspaceView()->studioView()->ribbon();
        const auto tabIndex = [&] {
            for (int i = 0; i < ribbon->visibleTabs().size(); ++i)
                if (ribbon->visibleTabs()[i].id == tabId) return i;
            return -1;
        };
        const bool tabShown = waitUntil([&] { return tabIndex() >= 0; }, 10s);
        EXPECT_TRUE(tabShown) << "the ribbon shows the tab " << tabId.toStdString();
        if (!tabShown) return false;
        QTabBar* strip = ribbon->tabBar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tabIndex()).center());
        QAbstractButton* button = nullptr;
        const bool offered = waitUntil(
            [&] {
                QWidget* content = ribbon->currentContent();
                button = content && content == ribbon->builtContent(tabId)
                             ? content->findChild<QAbstractButton*>(QStringLiteral("ribbon-") + action)
                             : nullptr;
                return button && button->isVisible() && button->isEnabled();
            },
            10s);
        EXPECT_TRUE(offered) << "the ribbon's " << tabId.toStdString() << " tab offers " << action.toStdString()
                             << (button ? " (hidden or disabled)" : "");
        if (!offered) return false;
        bringIntoView(button);
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The ribbon's export menu, and in it the official issue, as a person picks it.
    reporting::DocumentStudioIssueDialog* openIssueDialog(reporting::PlatformDocumentStudioPage* page) {
        auto* group = page->findChild<documents::RibbonImportExportGroup*>();
        EXPECT_NE(group, nullptr);
        if (!group) return nullptr;
        group->exportButton()->click();
        EXPECT_TRUE(waitUntil([&] { return group->exportMenu() != nullptr; }, 10s)) << "the export menu opens";
        if (!group->exportMenu()) return nullptr;
        auto* issue = group->exportMenu()->findChild<QAction*>(QStringLiteral("act_issue"));
        EXPECT_NE(issue, nullptr);
        if (!issue) return nullptr;
        EXPECT_TRUE(issue->isEnabled()) << "the saved template offers its official issue";
        issue->trigger();
        auto* dialog = waitAnywhere<reporting::DocumentStudioIssueDialog>("", 20s);
        EXPECT_NE(dialog, nullptr) << "the issue dialog opens";
        return dialog;
    }

    template <typename T>
    static T* shownIn(QWidget* parent, const QString& name) {
        for (T* candidate : parent->findChildren<T*>(name))
            if (candidate->isVisible()) return candidate;
        return nullptr;
    }

    template <typename T>
    static T* shownWithPrefix(QWidget* parent, const QString& prefix) {
        for (T* candidate : parent->findChildren<T*>())
            if (candidate->isVisible() && candidate->objectName().startsWith(prefix)) return candidate;
        return nullptr;
    }

    // Closes an issue dialog with its Close button and waits until it has gone.
    void closeIssueDialog(reporting::DocumentStudioIssueDialog* dialog) {
        QPointer<QWidget> shown = dialog;
        shownIn<QPushButton>(dialog, QStringLiteral("issue-close"))->click();
        ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }, 10s));
    }

    // From the studio's issue dialog: `approverId` ticked as the only approver and approval
    // asked; `shot` names the screenshots of the chooser and of the pending request.
    void askApprovalOf(reporting::PlatformDocumentStudioPage* page, const QString& approverId, const QString& shot) {
        reporting::DocumentStudioIssueDialog* request = openIssueDialog(page);
        ASSERT_NE(request, nullptr);
        QCheckBox* approver = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (approver = shownIn<QCheckBox>(request, QStringLiteral("issue-approver-") + approverId)); }, 20s))
            << "the approver is offered";
        approver->click();
        auto* badge = shownIn<QLabel>(request, QStringLiteral("issue-badge-") + approverId);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->text(), QStringLiteral("1"));
        screenshotOf(request, (shot + QStringLiteral("_chooser")).toUtf8().constData());
        shownIn<QPushButton>(request, QStringLiteral("issue-request"))->click();
        ASSERT_TRUE(waitUntil([&] { return shownIn<QPushButton>(request, QStringLiteral("issue-approve")) != nullptr; }, 20s))
            << "the request is pending";
        screenshotOf(request, (shot + QStringLiteral("_requested")).toUtf8().constData());
        closeIssueDialog(request);
    }

    // The signed-in approver opens the demo template `uuid` from the library in the studio
    // and presses approve on its pending request: the issue dialog, or null (with the
    // reason); `page` is the studio and `shot` names the screenshot of the pending request.
    reporting::DocumentStudioIssueDialog* pressApproveInStudio(const QString& uuid, const QString& shot,
                                                               reporting::PlatformDocumentStudioPage*& page) {
        openLaboratoryEntry("platform.reporting.library");
        if (HasFatalFailure()) return nullptr;
        QString opened;
        page = openMonthlyInStudio(opened);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_EQ(opened, uuid);
        reporting::DocumentStudioIssueDialog* decision = openIssueDialog(page);
        EXPECT_NE(decision, nullptr);
        if (!decision) return nullptr;
        QPushButton* approve = nullptr;
        const bool offered = waitUntil(
            [&] {
                approve = shownIn<QPushButton>(decision, QStringLiteral("issue-approve"));
                return approve && approve->isEnabled();
            },
            20s);
        EXPECT_TRUE(offered) << "the pending request waits on the approver";
        if (!offered) return nullptr;
        screenshotOf(decision, (shot + QStringLiteral("_pending")).toUtf8().constData());
        approve->click();
        return decision;
    }

    // As pressApproveInStudio, once the document is issued: `officialNumber` is the number
    // it was issued under.
    void approveInStudio(const QString& uuid, const QString& shot, reporting::PlatformDocumentStudioPage*& page,
                         QString& officialNumber) {
        reporting::DocumentStudioIssueDialog* decision = pressApproveInStudio(uuid, shot, page);
        ASSERT_NE(decision, nullptr);
        QLabel* number = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (number = shownIn<QLabel>(decision, QStringLiteral("issue-number"))); }, 30s))
            << "the document is issued";
        officialNumber = number->text();
        screenshotOf(decision, (shot + QStringLiteral("_issued")).toUtf8().constData());
        closeIssueDialog(decision);
    }

    // The generated template on `page` sent to the laboratory director, who then signs in to
    // the laboratory; `shot` names the screenshots of the request.
    void askTheDirectorAndSignInAsThem(reporting::PlatformDocumentStudioPage* page, const QString& shot) {
        askApprovalOf(page, QStringLiteral("6f1c2a10-0000-4000-8000-000000001008"), shot);
        if (HasFatalFailure()) return;
        signOutOfTheLaboratory();
        if (HasFatalFailure()) return;
        openLaboratoryAs("lab.director@demo.nuvra.local");
    }

    // The generated template `uuid` on `page` sent to the laboratory director, who opens it
    // in the studio and approves it: `approverPage` and `officialNumber` as in
    // approveInStudio; `shot` names the screenshots of both.
    void issueThroughTheDirector(reporting::PlatformDocumentStudioPage* page, const QString& uuid, const QString& shot,
                                 reporting::PlatformDocumentStudioPage*& approverPage, QString& officialNumber) {
        askTheDirectorAndSignInAsThem(page, shot);
        if (HasFatalFailure()) return;
        approveInStudio(uuid, shot, approverPage, officialNumber);
    }

    // The hub's archive tab once it lists the document numbered `number`, and that document.
    void findInTheArchive(const QString& number, reporting::DmsDocumentsArchiveTab*& archive,
                          std::optional<reporting::DmsDocumentItem>& listed) {
        openLaboratoryEntry("lab.statistical_reports");
        if (HasFatalFailure()) return;
        auto* tabs = waitFor<QTabWidget>("data-hub-tabs");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(2);
        archive = waitFor<reporting::DmsDocumentsArchiveTab>("dms-documents-archive", 20s);
        ASSERT_NE(archive, nullptr);
        const auto codes = [&] {
            QStringList found;
            for (const reporting::DmsDocumentItem& document : archive->documentList()->cards()->documents()) {
                if (document.documentCode == number) listed = document;
                found << document.documentCode;
            }
            return found;
        };
        ASSERT_TRUE(waitUntil([&] { return !codes().isEmpty() && listed.has_value(); }, 20s))
            << "the archive lists " << number.toStdString() << "; listed: " << codes().join(u',').toStdString();
    }
};

// The studio roads over a scripted canvas for every studio the program opens.
class DocumentStudioRoadSteps : public DocumentStudioSteps {
protected:
    using DocumentStudioSteps::DocumentStudioSteps;

    void SetUp() override {
        DocumentStudioSteps::SetUp();
        if (HasFatalFailure()) return;
        documents::DocumentStudioHostView::setTestTransport([this](documents::DocumentStudioBridge& bridge) {
            // Each studio gets a canvas of its own and keeps it until the end: a
            // closed or signed-out page may still talk to its bridge.
            canvases.push_back(std::make_unique<nuvra::testing::ScriptedCanvas>(bridge, SystemClock::instance()));
            canvases.back()->announceReady();
        });
    }
    void TearDown() override {
        documents::DocumentStudioHostView::setTestTransport({});
        DocumentStudioSteps::TearDown();
        canvases.clear();
    }

    std::size_t canvasesMade() const override { return canvases.size(); }
    bool documentOnNewCanvas(reporting::PlatformDocumentStudioPage*, std::size_t before) const override {
        return canvases.size() > before && !canvas()->payloadsOf(QStringLiteral("load")).empty();
    }

    // The newest studio's canvas.
    nuvra::testing::ScriptedCanvas* canvas() const { return canvases.empty() ? nullptr : canvases.back().get(); }

    std::vector<std::unique_ptr<nuvra::testing::ScriptedCanvas>> canvases;
};

}  // namespace nuvra::e2e

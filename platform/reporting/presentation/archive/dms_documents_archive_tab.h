/*
 * Declares the archive page, a widget that owns its controller and shows the controller's
 * documents through chips, a search and a card list. Input changes go to the controller or
 * straight to render(), which brings the widgets up to date. The read accessors expose the parts
 * of the page, so that it can be driven and checked from outside.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_controller.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace nuvra::reporting {

class DmsDocumentCardList;
class DmsDocumentDetailDialog;

struct DmsDocumentsArchiveInputs {
    QString tenantId;
    QString facilityId;
    std::shared_ptr<StatisticalReportRepository> repository;
    // Called with the document type of the pressed card or open dialog. It may be left empty, and
    // the press then does nothing.
    std::function<void(const QString& documentType)> onNavigateToTemplate;
};

// The issued documents: category chips with their counts, a search, and
// the documents as cards with their downloads, PDF preview and detail.
class DmsDocumentsArchiveTab : public QWidget {
    Q_OBJECT
public:
    explicit DmsDocumentsArchiveTab(DmsDocumentsArchiveInputs inputs, QWidget* parent = nullptr);
    ~DmsDocumentsArchiveTab() override;

    DmsDocumentsArchiveController* controller() const { return controller_; }
    DmsDocumentCardList* documentList() const { return list_; }
    // Gives null for a category without a chip.
    design::NuvraChip* chip(const QString& category) const { return chips_.value(category); }
    QWidget* shownContent() const;
    QLabel* errorLabel() const { return errorText_; }
    QList<DmsDocumentItem> visibleDocuments() const;

    // This and previewPdf() may finish after the tab is destroyed; they report by toast and do not
    // throw a failed fetch at the caller.
    QCoro::Task<> triggerDownload(DmsDocumentItem document, bool pdf);
    QCoro::Task<> previewPdf(DmsDocumentItem document);
    DmsDocumentDetailDialog* showDocumentDetail(const DmsDocumentItem& document);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void onHitArea(int row, const QString& name);
    void toast(int type, const QString& text, int milliseconds = 0);

    DmsDocumentsArchiveInputs inputs_;
    // Owned as a child object; the destructor disposes of it before Qt deletes it.
    DmsDocumentsArchiveController* controller_ = nullptr;
    QMap<QString, design::NuvraChip*> chips_;
    QLineEdit* search_ = nullptr;
    QWidget* banner_ = nullptr;
    QLabel* errorText_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* loadingView_ = nullptr;
    QWidget* emptyView_ = nullptr;
    // Holds the filtered documents, so its rows differ from the controller's list.
    DmsDocumentCardList* list_ = nullptr;
};

}  // namespace nuvra::reporting

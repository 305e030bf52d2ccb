#pragma once

#include "platform/reporting/document_studio/binding/side_pane/table_properties_draft.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QMetaObject>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::design {
class NuvraSegmentedControl;
}

namespace nuvra::reporting {

class BindingObjectRow;
class BindingQueriesTree;
class DocumentDataBindingController;
class TablePropertiesEditor;

enum class BindingSidePaneTab { objects, schema };

// The studio's data pane beside the canvas: the document's bound objects
// with their status, order, edit and removal, the selected table's
// properties, and the catalogue's queries to insert from.
class DataBindingSidePane final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;

    DataBindingSidePane(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                        std::function<void()> onClose, QWidget* parent = nullptr);
    ~DataBindingSidePane() override;

    BindingSidePaneTab tab() const { return tab_; }
    void setTab(BindingSidePaneTab tab);
    const TablePropertiesDraft& tableDraft() const { return tableDraft_; }
    BindingQueriesTree* queriesTree() const { return queries_; }

    QCoro::Task<> applyTableProperties();

private:
    void render();
    void renderObjects();
    void renderTableEditor();
    QCoro::Task<> move(QString id, bool up);
    QCoro::Task<> remove(QString id);
    void edit(const QString& id);
    void toast(int type, const QString& message);

    PlatformDocumentStudioLocalizations texts_;
    DocumentDataBindingController* controller_;
    std::function<void()> onClose_;
    QMetaObject::Connection listening_;
    BindingSidePaneTab tab_ = BindingSidePaneTab::objects;
    QString search_;
    TablePropertiesDraft tableDraft_;
    bool editorShown_ = false;

    design::NuvraSegmentedControl* tabs_;
    QLineEdit* searchField_;
    QScrollArea* editorArea_;
    TablePropertiesEditor* editor_;
    QStackedWidget* lists_;
    QVBoxLayout* rowsLayout_;
    QHash<QString, BindingObjectRow*> rows_;
    QLabel* noObjects_;
    BindingQueriesTree* queries_;
    QLabel* noQueries_;
};

}  // namespace nuvra::reporting

/*
 * Declares a widget that pairs two lists, one of bound objects and one of queries, with a search
 * text and a table editor. State lives in three places: the borrowed controller, the two list
 * models, and a draft of the table being edited, which applyTableProperties() works from.
 * Operations that may take time are coroutines, so other events can run while they wait.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/side_pane/table_properties_draft.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QCoro/QCoroTask>

#include <QMetaObject>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;

namespace nuvra::reporting {

class BindingObjectsModel;
class BindingQueriesModel;
class DocumentDataBindingController;
class SidePaneList;
class TablePropertiesEditor;

enum class BindingSidePaneTab { objects, schema };

// The studio's data pane beside the canvas: the document's bound objects
// with their status, order, edit and removal, the selected table's
// properties, and the catalogue's queries to insert from.
class DataBindingSidePane final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;

    // The controller is kept as a plain pointer, so it has to outlive the pane; the texts are held
    // by value.
    DataBindingSidePane(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                        std::function<void()> onClose, QWidget* parent = nullptr);
    ~DataBindingSidePane() override;

    BindingSidePaneTab tab() const { return tab_; }
    void setTab(BindingSidePaneTab tab);
    const TablePropertiesDraft& tableDraft() const { return tableDraft_; }
    SidePaneList* objectsList() const { return objects_; }
    BindingObjectsModel* objectsModel() const { return objectsModel_; }
    SidePaneList* queriesList() const { return queries_; }
    BindingQueriesModel* queriesModel() const { return queriesModel_; }

    QCoro::Task<> applyTableProperties();

private:
    void render();
    void renderTableEditor();
    void showEmptyStates();
    void objectPressed(const QString& id, const QString& action);
    void queryPressed(const QString& key, const QString& action);
    // The id is taken by value because a coroutine's reference parameter could dangle once it
    // suspends.
    QCoro::Task<> move(QString id, bool up);
    QCoro::Task<> remove(QString id);
    void edit(const QString& id);
    void toast(int type, const QString& message);

    PlatformDocumentStudioLocalizations texts_;
    DocumentDataBindingController* controller_;
    std::function<void()> onClose_;
    // Destroying this handle does not break the connection; that takes an explicit disconnect or
    // the end of either object.
    QMetaObject::Connection listening_;
    BindingSidePaneTab tab_ = BindingSidePaneTab::objects;
    QString search_;
    TablePropertiesDraft tableDraft_;
    bool editorShown_ = false;

    // None of these pointers has an initialiser, so the constructor must set each one before
    // anything reads it.
    design::NuvraSegmentedControl* tabs_;
    QLineEdit* searchField_;
    QScrollArea* editorArea_;
    TablePropertiesEditor* editor_;
    QStackedWidget* lists_;
    BindingObjectsModel* objectsModel_;
    SidePaneList* objects_;
    QLabel* noObjects_;
    BindingQueriesModel* queriesModel_;
    SidePaneList* queries_;
    QLabel* noQueries_;
};

}  // namespace nuvra::reporting

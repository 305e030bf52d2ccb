#pragma once

#include "platform/reporting/contracts/query_binding/semantic_query_parts.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QDialog>
#include <QSet>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QLabel;
class QModelIndex;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace nuvra::reporting {

class BuilderSearchField;
class FieldPickerFilterProxy;

// Ticks the catalog members of the selected entities; each click goes to the
// toggle callback at once.
class SimpleQueryFieldPickerDialog : public QDialog {
    Q_OBJECT
public:
    using Toggle = std::function<void(const StatisticalSemanticMember&)>;

    SimpleQueryFieldPickerDialog(StatisticalSemanticCatalog catalog, Toggle onToggle, const QStringList& selectedEntities,
                                 const QList<SemanticQueryMember>& members, QWidget* parent = nullptr);
    ~SimpleQueryFieldPickerDialog() override;

    // Opens the dialog over `context`'s window; completes when it closes.
    static QCoro::Task<> show(StatisticalSemanticCatalog catalog, QWidget* context, Toggle onToggle, QStringList selectedEntities,
                              QList<SemanticQueryMember> members);

    QTreeView* tree() const { return tree_; }
    const QSet<QString>& selectedCodes() const { return selectedCodes_; }
    // Flips a member row (a view index); groups and locked members stay.
    void toggleAt(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySearch(const QString& text);

    StatisticalSemanticCatalog catalog_;
    QHash<QString, const StatisticalSemanticMember*> members_;
    Toggle onToggle_;
    QSet<QString> selectedCodes_;
    std::unique_ptr<QStandardItemModel> model_;
    FieldPickerFilterProxy* proxy_;
    BuilderSearchField* search_;
    QStackedWidget* body_;
    QTreeView* tree_;
    QLabel* noResults_;
};

}  // namespace nuvra::reporting

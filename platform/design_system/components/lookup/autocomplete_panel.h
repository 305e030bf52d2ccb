#pragma once

#include "platform/design_system/components/lookup/nuvra_lookup_tile.h"
#include "platform/design_system/support/row_list_model.h"

#include <QFrame>

#include <functional>
#include <vector>

class QLabel;
class QListView;

namespace nuvra::design {

class IconView;
class NuvraProgressBar;

// What the floating list of a lookup field shows now.
struct AutocompletePanelContent {
    bool busy = false;
    bool recentHeader = false;
    std::optional<QString> failure;    // "load failed" text, line break, error
    std::optional<QString> noResults;  // shown when nothing else is
    std::vector<LookupTileLook> tiles;
    std::optional<QString> createText;  // the create entry
    bool createHighlighted = false;
};

class LookupTileModel : public RowListModel<LookupTileLook> {
public:
    using RowListModel::RowListModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// The panel under a lookup field: a child of the top-level window (not a
// pop-up), so the input keeps the keyboard focus.
class AutocompletePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMaxHeight = 280;

    explicit AutocompletePanel(QWidget* window);

    void setContent(const AutocompletePanelContent& content);
    // Places the panel 4 below `anchor`, exactly as wide.
    void follow(const QWidget* anchor);

    QListView* list() const { return list_; }
    QLabel* createEntry() const { return create_; }
    LookupTileModel* model() const { return model_; }

signals:
    void tilePressed(int index);
    void createPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int contentHeight() const;

    NuvraProgressBar* progress_;
    QWidget* header_;
    IconView* headerIcon_;
    QLabel* headerText_;
    QLabel* message_;
    QListView* list_;
    LookupTileModel* model_;
    QFrame* divider_;
    QLabel* create_;
    bool createHighlighted_ = false;
};

}  // namespace nuvra::design

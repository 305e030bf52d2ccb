#pragma once

#include "modules/facilities/presentation/views/portal_blocks.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::facilities {

struct PortalBuilderContext;

// The items of one block in the editing language: add on top, paste at
// the end, and per item its fields, image and delete. An item is addressed
// by (block key, language, position), resolved at each write.
class PortalItemsEditor : public QWidget {
    Q_OBJECT
public:
    PortalItemsEditor(PortalBuilderContext& context, QString blockKey, PortalBlockKind kind, std::function<void()> redraw,
                      QWidget* parent = nullptr);

    design::NuvraButton* addButton() const { return add_; }
    design::NuvraButton* pasteButton() const { return paste_; }

    // The paste dialog, then the items it yields appended.
    QCoro::Task<> bulkPaste();
    QCoro::Task<> chooseDate(std::size_t index);

private:
    QWidget* buildItem(std::size_t index, const Json& item);
    Json* item(std::size_t index) const;
    // A writer of one key of the item, also when the text is empty.
    std::function<void(const QString&)> itemWriter(std::size_t index, std::string key, bool trimmed) const;

    PortalBuilderContext& context_;
    QString blockKey_;
    QString language_;
    PortalBlockKind kind_;
    std::function<void()> redraw_;
    design::NuvraButton* add_;
    design::NuvraButton* paste_;
};

// The modal paste dialog; the text when "إضافة" closed it.
QCoro::Task<std::optional<QString>> askPortalBulkPaste(QWidget* parent, QString hint);

}  // namespace nuvra::facilities

#pragma once

#include "platform/design_system/design_forward.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QLabel;

namespace nuvra::facilities {

struct PortalBuilderContext;

// The values and writers of one image: a block's (shared by the four
// languages) or an item's.
struct PortalImageFieldParams {
    QString keyPrefix;
    QString label;
    QString link;
    QString size;
    QString height;
    QString fit;
    int previewHeight = 96;
    std::function<void(const QString&)> setLink;
    std::function<void(const QString&)> setHeight;
    std::function<void(const QString&)> setFit;
    std::function<void(const QString&)> setSize;
    // Draws the editor again after a change that shows.
    std::function<void()> redraw;
};

// One image: a preview, its link, upload, paste and removal, and for a set
// image its size, custom height and fit.
class PortalImageField : public QWidget {
    Q_OBJECT
public:
    PortalImageField(PortalBuilderContext& context, PortalImageFieldParams params, QWidget* parent = nullptr);

    QLineEdit* linkEdit() const { return link_; }
    design::NuvraButton* uploadButton() const { return upload_; }
    design::NuvraButton* pasteButton() const { return paste_; }
    design::NuvraButton* removeButton() const { return remove_; }
    design::NuvraChip* sizeChip(const QString& size) const;
    QLineEdit* heightEdit() const { return height_; }
    QComboBox* fitBox() const { return fit_; }
    bool showsSizePanel() const { return sizePanel_ != nullptr; }

private:
    QWidget* buildSizePanel();

    PortalBuilderContext& context_;
    PortalImageFieldParams params_;
    QLineEdit* link_;
    design::NuvraButton* upload_;
    design::NuvraButton* paste_;
    design::NuvraButton* remove_ = nullptr;
    QWidget* sizePanel_ = nullptr;
    QHash<QString, design::NuvraChip*> sizeChips_;
    QLineEdit* height_ = nullptr;
    QComboBox* fit_ = nullptr;
};

// The map value and the address of a contact or map block, shared by the
// four languages.
class PortalLocationFields : public QWidget {
    Q_OBJECT
public:
    PortalLocationFields(PortalBuilderContext& context, QString blockKey, std::function<void()> redraw,
                         QWidget* parent = nullptr);

    QLineEdit* mapEdit() const { return map_; }
    QLineEdit* addressEdit() const { return address_; }
    design::NuvraButton* pasteButton() const { return paste_; }
    // The "الموقع المعتمد" line; null without both coordinates.
    QLabel* coordinatesLabel() const { return coordinates_; }

private:
    PortalBuilderContext& context_;
    QString blockKey_;
    QLineEdit* map_;
    QLineEdit* address_;
    design::NuvraButton* paste_;
    QLabel* coordinates_ = nullptr;
};

// The trimmed plain text of the clipboard; none when it holds none.
std::optional<QString> portalClipboardText();

}  // namespace nuvra::facilities

#pragma once

#include "modules/facilities/presentation/views/portal_builder_context.h"
#include "platform/design_system/design_forward.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace nuvra::facilities {

class PortalBlockCard;
class PortalStudioState;

// The page's blocks in order: the language chips, one card per block and
// the menu that adds a block. Cards are kept per block key and reordered,
// never rebuilt, so open editors keep what the user typed.
class PortalPageBuilderTab : public QWidget {
    Q_OBJECT
public:
    PortalPageBuilderTab(PortalStudioState& state, std::function<void(const QString&, bool)> notify, QWidget* parent = nullptr);
    ~PortalPageBuilderTab() override;

    void render();

    // The seams for tests: the file chooser and the clock.
    void setFileDialogs(std::shared_ptr<FileDialogService> dialogs) { context_.fileDialogs = std::move(dialogs); }
    void setClock(Clock& clock) { context_.clock = &clock; }

    void addBlock(const QString& wireName);
    void toggleExpanded(const QString& blockKey);
    bool isExpanded(const QString& blockKey) const { return expanded_.contains(blockKey); }

    QLabel* heading() const { return heading_; }
    QLabel* emptyLabel() const { return empty_; }
    design::NuvraChip* chip(const QString& language) const { return chips_.value(language); }
    QWidget* addControl() const { return add_; }
    // The cards in page order.
    std::vector<PortalBlockCard*> cards() const;
    PortalBlockCard* card(const QString& blockKey) const { return cards_.value(blockKey); }

private:
    PortalBuilderContext context_;
    QLabel* heading_;
    QLabel* empty_;
    QHash<QString, design::NuvraChip*> chips_;
    QVBoxLayout* list_;
    QWidget* add_;
    QHash<QString, PortalBlockCard*> cards_;
    QSet<QString> expanded_;
    QString renderedLocale_;
};

}  // namespace nuvra::facilities

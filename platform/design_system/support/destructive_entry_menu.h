#pragma once

#include <QColor>
#include <QMenu>

namespace nuvra::design {

// A pop-up menu whose entries marked destructive show their text in a
// warning colour (the icon carries its own colour).
class DestructiveEntryMenu : public QMenu {
public:
    DestructiveEntryMenu(QColor destructive, QWidget* parent);

    // Marks an entry as destructive.
    static void markDestructive(QAction* action);
    static bool isDestructive(const QAction* action);
    const QColor& destructiveColor() const { return destructive_; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    QColor destructive_;
};

}  // namespace nuvra::design

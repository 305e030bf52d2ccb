#pragma once

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <memory>

class QGridLayout;

namespace nuvra {

// Search, category and priority of the inbox. From the theme's middle
// breakpoint on, one row with the search box twice as wide as each dropdown;
// narrower, the search box above the two dropdowns.
class NotificationFilterBar : public QWidget {
    Q_OBJECT
public:
    using Dropdown = design::NuvraDropdown<QString>;

    explicit NotificationFilterBar(std::shared_ptr<design::NuvraTextController> search, QWidget* parent = nullptr);

    // The chosen values ("" for all) in the current language's texts.
    void setValues(const QString& category, const QString& priority);
    bool isOneRow() const { return oneRow_; }

    design::NuvraSearchBox* searchBox() const { return search_; }
    Dropdown* categoryDropdown() const { return category_; }
    Dropdown* priorityDropdown() const { return priority_; }

signals:
    void searchEdited(const QString& text);
    void searchCleared();
    void categoryChosen(const QString& category);
    void priorityChosen(const QString& priority);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool oneRow);

    std::shared_ptr<design::NuvraTextController> controller_;
    QGridLayout* grid_;
    design::NuvraSearchBox* search_;
    Dropdown* category_;
    Dropdown* priority_;
    bool oneRow_ = false;
    bool arranged_ = false;
};

}  // namespace nuvra

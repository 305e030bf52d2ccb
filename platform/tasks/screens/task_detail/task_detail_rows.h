#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QWidget;

namespace nuvra {

// The pieces the list tabs share: each row a raised card, a centred note
// for an empty list.
design::NuvraCard* taskRowCard(QWidget* content, std::function<void()> onTap = {});
QLabel* centredNote(const QString& key, QWidget* parent);

// A tab's scrolling list of rows kept by key, over its note for no rows
// (which the owner shows or hides).
struct TaskKeyedList {
    QScrollArea* scroll = nullptr;
    QLabel* empty = nullptr;
    std::unique_ptr<design::KeyedRows> rows;
};
TaskKeyedList taskKeyedList(QWidget* owner, const QString& emptyKey);

}  // namespace nuvra

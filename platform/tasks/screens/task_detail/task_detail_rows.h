#pragma once

#include <QString>

#include <functional>

class QLabel;
class QLayout;
class QWidget;

namespace nuvra {

namespace design {
class NuvraCard;
}

// The pieces the list tabs share: each row a raised card, a centred note
// for an empty list, and emptying a rebuilt list.
design::NuvraCard* taskRowCard(QWidget* content, std::function<void()> onTap = {});
QLabel* centredNote(const QString& key, QWidget* parent);
void clearRows(QLayout* layout);

}  // namespace nuvra

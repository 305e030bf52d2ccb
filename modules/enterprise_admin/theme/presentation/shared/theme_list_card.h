#pragma once

#include <QString>

class QWidget;

namespace nuvra {

namespace design {
class NuvraCard;
}

// A raised card of one list entry: its title and subtitle as plain text, and
// one control at the end (an export or delete button).
design::NuvraCard* makeThemeListCard(const QString& objectName, const QString& title, const QString& subtitle, QWidget* trailing,
                                     QWidget* parent = nullptr);

}  // namespace nuvra

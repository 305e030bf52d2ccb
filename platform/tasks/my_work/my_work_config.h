#pragma once

#include <QString>
#include <QStringList>

namespace nuvra {

// How a My Work page is set up: its workspace and the providers of its items.
struct MyWorkConfig {
    QString workspaceKey;
    QStringList providers;
};

}  // namespace nuvra

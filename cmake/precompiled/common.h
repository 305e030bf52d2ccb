// Headers most of the tree includes, compiled once per build instead of once
// per source file. Only headers whose meaning does not depend on a Qt module's
// *_LIB macro belong here: GCC refuses the precompiled form in a target whose
// definitions differ from the ones it was made with.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

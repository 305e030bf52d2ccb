#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::facilities {

// A centred progress indicator, with a text when one is given.
QWidget* facilityLoadingView(const QString& text = {});

// A raised card: an error icon, "lblError: <message>" in the error colour
// and a retry button.
QWidget* facilityErrorView(const QString& message, std::function<void()> onRetry);

}  // namespace nuvra::facilities

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::facilities {

// A plain-text label, `delta` points larger (fonts set in pixels grow by
// the same number of pixels) and bold when asked.
QLabel* facilityTextLabel(const QString& text, int delta = 0, bool bold = false);

// A centred progress indicator, with a text when one is given.
QWidget* facilityLoadingView(const QString& text = {});

// A raised card: an error icon, "lblError: <message>" in the error colour
// and a retry button.
QWidget* facilityErrorView(const QString& message, std::function<void()> onRetry);

// Takes a replaced view out of its page at once and deletes it later, so
// the page never holds two views of its state.
void discardView(QWidget* view);

// `body` on a raised card.
QWidget* facilityRaisedCard(QWidget* body);

}  // namespace nuvra::facilities

/*
 * Turns the text of the picture dialogs into commands, or into none when the input does not
 * qualify.
 */
#include "nuvra_documents/src/ribbon/tabs/image_rules.h"

#include "nuvra_documents/src/runtime/studio_commands.h"

#include <cmath>

namespace nuvra::documents {
namespace {

// A finite number, or none: "nan" and "inf" would reach the canvas as null.
std::optional<double> numberIn(const QString& field) {
    bool ok = false;
    // Parses in the C locale, so the decimal separator is a point whatever the system language; an
    // empty field leaves ok false.
    const double value = field.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<StudioSemanticCommand> imageDimensionsApplied(const QString& width, const QString& height) {
    const std::optional<double> w = numberIn(width);
    const std::optional<double> h = numberIn(height);
    if (!w && !h) return std::nullopt;
    // One bad side rejects the whole size: 200 with 0 gives none, while 200 with a blank height
    // sets the width alone.
    if ((w && *w <= 0) || (h && *h <= 0)) return std::nullopt;
    return StudioImageCommands::dimensions(w, h);
}

std::optional<StudioSemanticCommand> imageCropApplied(const QString& x, const QString& y, const QString& width,
                                                      const QString& height) {
    const std::optional<double> left = numberIn(x);
    const std::optional<double> top = numberIn(y);
    const std::optional<double> w = numberIn(width);
    const std::optional<double> h = numberIn(height);
    // All values are tested for presence before any is dereferenced; the order of these conditions
    // matters.
    if (!left || !top || !w || !h || *left < 0 || *top < 0 || *w <= 0 || *h <= 0) return std::nullopt;
    return StudioImageCommands::crop(*left, *top, *w, *h);
}

}  // namespace nuvra::documents

/*
 * Adapts the design system's card grid for laboratory hubs: cardGridParams moves the smaller
 * parameter set into the design system's one, and both the constructor and setItems go through it.
 */
#pragma once

#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"

namespace nuvra::lab {

// The card views of the laboratory hubs: the design system's grid with its
// column rule and no fixed card height.
template <class T>
struct LabResponsiveCardGridParams {
    std::vector<T> items{};
    std::function<QWidget*(QWidget*, const T&)> itemBuilder{};  // (parent, item)
    std::optional<QMargins> padding{};
    bool scrollable = true;
    bool takesScrollGestures = true;
};

template <class T>
design::NuvraResponsiveCardGridParams<T> cardGridParams(LabResponsiveCardGridParams<T> params) {
    // Fields not assigned below keep the design system's defaults.
    design::NuvraResponsiveCardGridParams<T> grid;
    grid.items = std::move(params.items);
    grid.itemBuilder = std::move(params.itemBuilder);
    grid.padding = params.padding;
    grid.scrollable = params.scrollable;
    grid.takesScrollGestures = params.takesScrollGestures;
    return grid;
}

class LabResponsiveCardGrid : public design::NuvraResponsiveCardGrid {
public:
    template <class T>
    explicit LabResponsiveCardGrid(LabResponsiveCardGridParams<T> params, QWidget* parent = nullptr)
        : design::NuvraResponsiveCardGrid(cardGridParams(std::move(params)), parent) {}

    // Replaces the whole parameter set, not just the items. A grid built with `scrollable` false
    // must be given false again here, since a fresh LabResponsiveCardGridParams says true.
    template <class T>
    void setItems(LabResponsiveCardGridParams<T> params) {
        setParams(cardGridParams(std::move(params)));
    }
};

}  // namespace nuvra::lab

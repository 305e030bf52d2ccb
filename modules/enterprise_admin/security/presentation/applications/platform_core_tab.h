#pragma once

#include <span>

class QWidget;

namespace nuvra {

// One of the platform's own components, run for every organization.
struct PlatformCoreComponent {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* icon;
    const char* descriptionAr;
    const char* version;
};

// The seven components, always in this order.
std::span<const PlatformCoreComponent> platformCoreComponents();

// The applications registry's third tab: a banner and one card per
// component, without actions.
QWidget* buildPlatformCoreTab();

}  // namespace nuvra

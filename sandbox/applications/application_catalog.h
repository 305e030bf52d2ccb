#pragma once

#include <QString>

#include <vector>

namespace nuvra::sandbox::applications {

// One installable definition of a platform family.
struct CatalogDefinition {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* specialization;
    const char* descriptionAr;
    const char* availability;  // "AVAILABLE", "PLANNED", ...
    bool canRegister;
    int screens;
    int workspaces;
    int workflowBindings;
};

struct CatalogFamily {
    const char* code;
    const char* baseEngine;
    const char* nameAr;
    const char* nameEn;
    const char* icon;
    const char* compositionType;
    const char* category;
    const char* descriptionAr;
    std::vector<CatalogDefinition> definitions;
};

// An application built in the organization's application studio.
struct StudioApplication {
    const char* studioId;
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* category;
    const char* descriptionAr;
};

const std::vector<CatalogFamily>& catalogFamilies();
const std::vector<StudioApplication>& studioApplications();

struct FoundDefinition {
    const CatalogFamily* family = nullptr;
    const CatalogDefinition* definition = nullptr;
};
// The definition with that code, if the catalogue has one.
FoundDefinition findDefinition(const QString& code);
const StudioApplication* findStudioApplication(const QString& studioId);

}  // namespace nuvra::sandbox::applications

#pragma once

#include "nuvra_documents/src/capabilities/studio_capability.h"

#include <QString>

#include <map>
#include <set>

namespace nuvra::documents {

// The editor capabilities a connected canvas may serve.
class DocumentStudioCapabilities {
public:
    DocumentStudioCapabilities() = default;
    explicit DocumentStudioCapabilities(std::set<StudioCapability> supported) : supported_(std::move(supported)) {}

    // The capabilities whose command set is not empty.
    static DocumentStudioCapabilities fromMap(const std::map<StudioCapability, std::set<QString>>& commandsByCapability);

    const std::set<StudioCapability>& supported() const { return supported_; }
    bool supports(StudioCapability capability) const { return supported_.contains(capability); }
    QString text() const;

    friend bool operator==(const DocumentStudioCapabilities&, const DocumentStudioCapabilities&) = default;

private:
    std::set<StudioCapability> supported_;
};

}  // namespace nuvra::documents

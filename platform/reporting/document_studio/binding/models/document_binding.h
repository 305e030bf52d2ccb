#pragma once

#include <QString>

namespace nuvra::reporting {

// The kinds of typed binding contracts.
enum class BindingType { chart };

// "chart".
QString wireText(BindingType type);

// The base of typed binding contracts: which report object, of which type.
class DocumentBinding {
public:
    // InvalidBindingObjectIdException when the id is blank after trimming.
    DocumentBinding(QString objectId, BindingType type);
    virtual ~DocumentBinding() = default;

    const QString& objectId() const { return objectId_; }
    BindingType type() const { return type_; }

protected:
    DocumentBinding(const DocumentBinding&) = default;
    DocumentBinding& operator=(const DocumentBinding&) = default;

private:
    QString objectId_;
    BindingType type_;
};

}  // namespace nuvra::reporting

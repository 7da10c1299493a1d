#pragma once

#include <memory>

namespace helvon {

struct Type;

// The root of every registered class whose instances have an identity. Scene objects and components (see Entity) are
// owned by the world and held by Ref; all others, such as assets, are made with make_shared and held by shared_ptr.
// A registered class that does not derive from Object is a record, and is copied wherever it goes.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // Throws for a class without a REFLECT block.
    const Type& GetType() const;
};

}  // namespace helvon

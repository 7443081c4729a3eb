/*
 * Declares the narrow interfaces through which the tweens reach their targets, so one action can
 * drive any component that implements the matching one. Four of them can be read as well as
 * written; IColorable can only be written.
 */
#pragma once

#include <string>

#include "Platform/Core/Color.h"

namespace Velmora::Animation {

class IRotatable {
public:
    virtual ~IRotatable() = default;
    virtual Quaternion GetRotation() const = 0;
    virtual void SetRotation(Quaternion rotation) = 0;
};

// A movable can be turned too, so a MovementAction can both place and rotate its target through
// its one Ref.
class IMovable : public IRotatable {
public:
    virtual Vector3 GetPosition() const = 0;
    virtual void SetPosition(Vector3 targetPosition) = 0;
};

class IScalable {
public:
    virtual ~IScalable() = default;
    virtual Vector3 GetScale() const = 0;
    virtual void SetScale(Vector3 scale) = 0;
};

class IDynamicFloat {
public:
    virtual ~IDynamicFloat() = default;
    virtual float GetFloat() const = 0;
    virtual void SetFloat(float dynamicFloat) = 0;
};

class IColorable {
public:
    virtual ~IColorable() = default;
    virtual void SetColor(const std::string& colorName, Color color) = 0;
};

} // namespace Velmora::Animation

namespace Velmora {
using Animation::IRotatable, Animation::IMovable, Animation::IScalable, Animation::IDynamicFloat, Animation::IColorable;
} // namespace Velmora

/*
 * Turns the camera's settings and its object's pose into a clip space matrix, and uses that same
 * matrix to find where a world point lands in pixels. Drawing itself is left to the render device.
 */
#include "Platform/Rendering/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Platform/Core/Screen.h"
#include "Platform/Rendering/RenderDevice.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

Camera* Camera::Main() {
    for (Camera* camera : AllEnabled())
        if (camera->Object().tag == MainTag)
            return camera;
    return nullptr;
}

void Camera::Render() const {
    if (RenderDevice* device = Runtime::Find<RenderDevice>())
        device->Render(*this);
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

Matrix4 Camera::ViewProjection() const {
    const float aspect = PixelSize().x / PixelSize().y;
    const Vector2 half(orthographicSize * aspect, orthographicSize);
    const Matrix4 projection = orthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, aspect, nearClip, farClip);
    // The view undoes the object's pose: a point first loses the camera's position, then its
    // rotation. The object's scale plays no part.
    const Quaternion toView = Inverse(Object().Rotation());
    return projection * Compose(toView * -Object().Position(), toView);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    constexpr float NearestDivisor = 1e-4F;
    const Vector4 clip = ViewProjection() * Vector4(point, 1);
    // Keeps the divisor away from zero for points level with the camera, and keeps its sign for
    // those behind.
    const float divisor = Sign(clip.w) * std::max(std::abs(clip.w), NearestDivisor);
    // Clip coordinates run from -1 to 1, so 0 on a target 800 wide gives pixel 400.
    const Vector2 pixel = (Vector2(clip) / divisor + 1.0F) / 2.0F * PixelSize();
    return {pixel, Dot(point - Object().Position(), Object().Forward())};
}

} // namespace Velmora

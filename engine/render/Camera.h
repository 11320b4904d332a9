#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Ray.h"

namespace engine {

// What a camera does to its viewport before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera looking along +z at the world from its object's position (turned by its
// z rotation). It shows `orthographicSize` world units above and below its centre, in the
// viewport `rect` (fractions of the screen). Screen points are pixels with the origin at the
// bottom left.
class Camera : public Component {
  public:
    Camera() = default;
    Camera(const Camera&) = default;

    // Half the height of the view in world units.
    float orthographicSize = 5;
    // Only orthographic projection is drawn.
    bool orthographic = true;
    // Viewport as fractions of the screen (x, y of the lower-left corner, width, height).
    Rect rect{0, 0, 1, 1};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Cameras draw in increasing depth.
    float depth = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Counts as a main camera (the "MainCamera" tag).
    bool isMainCamera = true;

    // The first enabled main camera, or null.
    static Camera* main();
    // Every enabled camera in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport.
    float aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The ray from the near plane through a screen point, along the view direction.
    Ray ScreenPointToRay(Vector3 screen) const;
    // Where a screen point lies on the world plane, x and y alone: the point the view ray
    // through it meets every 2D collider at, without making the ray or reading the depth.
    Vector2 screenToWorld2D(Vector2 screen) const;

    // World to screen pixels (x, y only).
    render::Affine2D worldToScreenMatrix() const;
    // The box of world space the camera shows.
    Bounds viewBounds() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The screen map and its inverse, made again only when what they are made of changed:
    // every hit test and every drawn frame asks for them.
    static constexpr int kScreenMapInputs = 11;
    struct ScreenMaps {
        // Screen size, viewport, orthographic size, place and turn, as bits.
        float inputs[kScreenMapInputs] = {};
        bool made = false;
        render::Affine2D toScreen;
        render::Affine2D toWorld;
    };

    // World to view space: the camera's place and turn undone.
    render::Affine2D worldToView() const;
    const ScreenMaps& screenMaps() const;
    render::Affine2D makeWorldToScreen() const;

    mutable ScreenMaps maps_;
};

}  // namespace engine

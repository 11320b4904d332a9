/*
 * Connects the rendering types to the rest of the engine: how resource files become objects, how
 * an object's place on screen is found, and which names scene files use for components and their
 * fields. It holds almost no logic of its own; it hands small functions and member pointers to the
 * resource, locator and component registries, which call or use them later. It therefore has to
 * run before a resource or scene that needs these types is loaded.
 */
#include "engine/render/Module.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/ScreenLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::render {

namespace {
// The file name without folder and last extension: "ui/fox.png" gives "fox". Files of the same
// name in different folders get the same name.
std::string resourceName(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Resource paths of shaders are their names ("Sprites/NUVGrayScale"): the part below the
// resources folder, without the extension.
std::string shaderName(const std::string& file) {
    // Works on the text of the paths alone, without touching the disk. Both paths must be absolute
    // or both relative, otherwise the result is empty. With the root "res",
    // "res/Sprites/Grey.shader" becomes "Sprites/Grey"; generic_string() keeps the forward slashes
    // on every platform.
    std::filesystem::path rel = std::filesystem::path(file).lexically_relative(Resources::root());
    rel.replace_extension();
    return rel.generic_string();
}

// The picture extensions are registered twice, once for Sprite and once for Texture2D, so the same
// file can be loaded as either. Keep the two lists equal when adding a picture format.
void addLoaders() {
    Resources::addLoader<Sprite>({".png", ".jpg", ".jpeg"},
                                 [](const std::string& file) { return Sprite::FromFile(file); });
    Resources::addLoader<Texture2D>({".png", ".jpg", ".jpeg"}, [](const std::string& file) {
        std::string error;
        // This loader reports the failure itself, since FromFile hands the reason back in `error`.
        auto texture = Texture2D::FromFile(file, &error);
        if (!texture) {
            Debug::LogError("Picture " + file + " could not be read: " + error);
            // An empty texture stands in, so callers never meet a missing picture.
            texture = std::make_shared<Texture2D>(0, 0);
        }
        texture->name = resourceName(file);
        return texture;
    });
    Resources::addLoader<Material>(
        {".json", ".mat"}, [](const std::string& file) { return Material::FromFile(file); });
    Resources::addLoader<SpriteAtlas>(
        {".atlas"}, [](const std::string& file) { return SpriteAtlas::FromFile(file); });
    Resources::addLoader<Font>({".ttf", ".otf"},
                               [](const std::string& file) { return Font::FromFile(file); });
    // A shader is the one resource here that is given its name from outside, because the name
    // includes the folders below the root and not just the file's stem.
    Resources::addLoader<Shader>({".shader"}, [](const std::string& file) {
        return Shader::FromFile(file, shaderName(file));
    });
}

// Where the main camera shows the centre of an object's sprite.
std::optional<Vector2> spriteOnScreen(const GameObject& go) {
    // Gives no position when the object has no sprite renderer, when there is no main camera or
    // when the object is inactive in the hierarchy. The pointers are tested first, before anything
    // is read through them.
    auto* sr = go.GetComponent<SpriteRenderer>();
    Camera* camera = Camera::main();
    if (!sr || !camera || !go.activeInHierarchy()) {
        return std::nullopt;
    }
    // Uses the middle of the drawn bounds, not the object's own position, and drops the depth of
    // the screen point.
    return camera->WorldToScreenPoint(sr->bounds().center).xy();
}

void addScreenLocator() {
    // Locators are code and live for the whole process: add it once.
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    ScreenLocator::add(spriteOnScreen, ScreenLocator::Rank::Drawing);
}

// A picture field of a scene file ({"asset": "sprites/fox"}). A missing picture is reported
// and leaves an empty sprite, so the scene still loads.
struct PictureField {
    // Only the path as written in the scene; the picture is looked up when a component's property
    // setter receives this record.
    std::string asset;
};

// The fields every renderer has: sorting layer and order, material.
template <typename R>
void rendererFields(TypeFields<R> fields) {
    // The address of an inherited member has the type of the base class that declares it, so the
    // cast makes it a member pointer of R, matching TypeFields<R>. Layer name and material are set
    // through calls, hence properties with a setter instead of fields. The word `template` is
    // needed because the type of `fields` depends on R.
    fields.field("sortingOrder", static_cast<int R::*>(&R::sortingOrder))
        .template property<std::string>("sortingLayerName",
                                        [](R& r, const std::string& v) { r.sortingLayerName(v); })
        .template property<std::shared_ptr<Material>>(
            "material", [](R& r, const std::shared_ptr<Material>& m) { r.sharedMaterial(m); });
}

// The strings are the names scene files use. Renaming a C++ member is harmless as long as its
// string stays, while changing a string breaks the scenes that contain it. Each record and
// enumeration is registered ahead of the component it serves; follow that order when adding one.
void addComponents() {
    ComponentRegistry::record<PictureField>("PictureField").field("asset", &PictureField::asset);
    ComponentRegistry::enumeration<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                                      {"Depth", CameraClearFlags::Depth},
                                                      {"Nothing", CameraClearFlags::Nothing}});
    // The chain inside the parentheses registers the component and its own fields; its result is
    // passed to rendererFields(), which adds the shared ones to the same component.
    rendererFields(ComponentRegistry::add<SpriteRenderer>("SpriteRenderer")
                       .property<PictureField>("sprite",
                                               [](SpriteRenderer& r, const PictureField& p) {
                                                   // The scene holds a path while the member holds a
                                                   // sprite, so a setter does the loading in between.
                                                   r.sprite = Sprite::LoadOrEmpty(p.asset);
                                               })
                       .field("color", &SpriteRenderer::color)
                       .field("flipX", &SpriteRenderer::flipX)
                       .field("flipY", &SpriteRenderer::flipY));
    // Not wrapped in rendererFields(): a camera gets no sorting order, layer or material.
    ComponentRegistry::add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("orthographic", &Camera::orthographic)
        .field("rect", &Camera::rect)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", &Camera::clearFlags)
        .field("depth", &Camera::depth)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("isMainCamera", &Camera::isMainCamera);

    // Fields the scene leaves out keep the defaults of the class, such as a width of 1 and
    // world-space positions.
    rendererFields(ComponentRegistry::add<LineRenderer>("LineRenderer")
                       .field("useWorldSpace", &LineRenderer::useWorldSpace)
                       .field("loop", &LineRenderer::loop)
                       .field("startWidth", &LineRenderer::startWidth)
                       .field("endWidth", &LineRenderer::endWidth)
                       .field("widthMultiplier", &LineRenderer::widthMultiplier)
                       .field("startColor", &LineRenderer::startColor)
                       .field("endColor", &LineRenderer::endColor)
                       .field("numCapVertices", &LineRenderer::numCapVertices)
                       .field("numCornerVertices", &LineRenderer::numCornerVertices)
                       .property<std::vector<Vector3>>(
                           "positions", [](LineRenderer& l, const std::vector<Vector3>& p) {
                               // The list is private, so it is set through the method. This
                               // replaces the whole list, including the two points a new line
                               // starts with: three entries in the scene give exactly three
                               // positions.
                               l.SetPositions(p);
                           }));

    ComponentRegistry::enumeration<TextAlignment>({{"TopLeft", TextAlignment::TopLeft},
                                                   {"Top", TextAlignment::Top},
                                                   {"TopRight", TextAlignment::TopRight},
                                                   {"Left", TextAlignment::Left},
                                                   {"Center", TextAlignment::Center},
                                                   {"Right", TextAlignment::Right},
                                                   {"BottomLeft", TextAlignment::BottomLeft},
                                                   {"Bottom", TextAlignment::Bottom},
                                                   {"BottomRight", TextAlignment::BottomRight}});
    // Bold and italic together are a value of their own, so a scene names one style and does not
    // combine two.
    ComponentRegistry::enumeration<FontStyle>({{"Normal", FontStyle::Normal},
                                               {"Bold", FontStyle::Bold},
                                               {"Italic", FontStyle::Italic},
                                               {"BoldItalic", FontStyle::BoldItalic}});
    rendererFields(ComponentRegistry::add<TextMesh>("TextMesh")
                       .field("text", &TextMesh::text)
                       .field("font", &TextMesh::font)
                       .field("fontSize", &TextMesh::fontSize)
                       .field("characterSize", &TextMesh::characterSize)
                       .field("color", &TextMesh::color)
                       .field("alignment", &TextMesh::alignment)
                       .field("size", &TextMesh::size)
                       .field("enableWordWrapping", &TextMesh::enableWordWrapping)
                       .field("lineSpacing", &TextMesh::lineSpacing)
                       .field("fontStyle", &TextMesh::fontStyle)
                       .field("outlineColor", &TextMesh::outlineColor)
                       .field("outlineDistance", &TextMesh::outlineDistance));

    // Records are written as objects with these keys, for example {"min": 1, "max": 2}, in the
    // same way as a PictureField.
    ComponentRegistry::record<ParticleRange>("ParticleRange")
        .field("min", &ParticleRange::min)
        .field("max", &ParticleRange::max);
    // One burst is an object too, such as {"time": 0.5, "count": 10}.
    ComponentRegistry::record<ParticleBurst>("ParticleBurst")
        .field("time", &ParticleBurst::time)
        .field("count", &ParticleBurst::count);
    ComponentRegistry::enumeration<ParticleSystemSimulationSpace>(
        {{"Local", ParticleSystemSimulationSpace::Local},
         {"World", ParticleSystemSimulationSpace::World}});
    // A shape added to the enum can be named in a scene only after it is listed here.
    ComponentRegistry::enumeration<ParticleSystemShapeType>(
        {{"Circle", ParticleSystemShapeType::Circle}, {"Cone", ParticleSystemShapeType::Cone}});
    rendererFields(ComponentRegistry::add<ParticleSystem>("ParticleSystem")
                       .field("duration", &ParticleSystem::duration)
                       .field("loop", &ParticleSystem::loop)
                       .field("playOnAwake", &ParticleSystem::playOnAwake)
                       .field("startDelay", &ParticleSystem::startDelay)
                       .field("startLifetime", &ParticleSystem::startLifetime)
                       .field("startSpeed", &ParticleSystem::startSpeed)
                       .field("startSize", &ParticleSystem::startSize)
                       .field("startRotation", &ParticleSystem::startRotation)
                       .field("startColor", &ParticleSystem::startColor)
                       .field("gravityModifier", &ParticleSystem::gravityModifier)
                       .field("maxParticles", &ParticleSystem::maxParticles)
                       .field("simulationSpace", &ParticleSystem::simulationSpace)
                       .field("simulationSpeed", &ParticleSystem::simulationSpeed)
                       .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
                       .field("rateOverTime", &ParticleSystem::rateOverTime)
                       .field("bursts", &ParticleSystem::bursts)
                       .field("shape", &ParticleSystem::shape)
                       .field("shapeRadius", &ParticleSystem::shapeRadius)
                       .field("shapeAngle", &ParticleSystem::shapeAngle)
                       .field("endColor", &ParticleSystem::endColor)
                       .field("endSize", &ParticleSystem::endSize)
                       .field("rotationSpeed", &ParticleSystem::rotationSpeed)
                       .property<PictureField>("sprite",
                                               [](ParticleSystem& ps, const PictureField& p) {
                                                   // Loaded in the same way as the sprite of a
                                                   // SpriteRenderer, so a missing picture leaves an
                                                   // empty sprite here too.
                                                   ps.sprite = Sprite::LoadOrEmpty(p.asset);
                                               })
                       .field("randomSeed", &ParticleSystem::randomSeed));
}
}  // namespace

// Only the screen locator is guarded by a flag; the loaders and components are handed to their
// registries again on each call. Anything added here must therefore bear being registered twice,
// or bring its own guard as addScreenLocator() does.
void registerModule() {
    addLoaders();
    addScreenLocator();
    addComponents();
}

}  // namespace engine::render

/*
 * Draws views and the overlay with OpenGL ES, between BeginScreen and EndScreen. A view goes into
 * a texture or onto the screen, by way of a larger or smaller surface where size or samples call
 * for it, and DrawItems draws its meshes in either case. EndScreen copies the scene to the screen
 * and lays the overlay on top at full resolution. The two flags record what a frame used:
 * BeginScreen reads and resets them to free idle surfaces, and `isScreenTouched` also tells the
 * first view from later ones.
 */
#include "Platform/Backends/Gles/GlesRenderDevice.h"

#include <utility>

#include <glm/ext/matrix_clip_space.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora {
namespace {

constexpr GLuint ScreenFramebuffer = 0;

// Shrinks the screen to the quality's greatest height and never enlarges it. With a limit of 720,
// a screen of 1920 x 1080 has a scale of 2/3 and gives 1280 x 720. Neither side falls below 1.
glm::ivec2 SceneSize() {
    const float scale = std::min(1.0F, static_cast<float>(Quality::Current().maxSceneHeight) / Screen::Size().y);
    return glm::max(glm::ivec2(glm::round(Screen::Size() * scale)), 1);
}

// Rebuilds only for another size or sample count. Depth is not compared, so each surface must be
// asked for with the same `hasDepth` every time.
void Fit(std::optional<GlSurface>& surface, glm::ivec2 size, int samples, bool hasDepth) {
    if (!surface || surface->size != size || surface->samples != samples)
        surface.emplace(size, samples, hasDepth);
}

void Target(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Clear(std::optional<Color> background) {
    const Color color = background.value_or(Colors::Clear);
    // Colours are multiplied by their alpha, to match the blend function: white at alpha 0.5
    // clears to 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear obeys the depth mask, and with the mask off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

// Lets each pixel be drawn once per mark. With mark 1, the first fragment finds 0, passes and
// writes 1 through the GL_REPLACE set in the constructor. The next one there finds 1 and is
// dropped. A mark of 0 turns the test off.
void CoverOnce(int mark) {
    (mark > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, mark, ~0U);
}

void Clip(const std::optional<Rect>& clip) {
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);
    // Rounds both corners and not the size, so that neighbours with a common edge still meet: 10.4
    // to 20.6 becomes 10 to 21, 11 wide. A negative size would be an OpenGL error and leave the
    // old box in force, hence the 0.
    const glm::ivec2 corner = glm::round(clip->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

GlesRenderDevice::GlesRenderDevice(std::function<void()> swapBuffers) : swapBuffers(std::move(swapBuffers)) {
    Scenes::Loaded().Add(this, [this](const std::string&) { binder.textures.OnSceneChanged(); });
    // Expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

void GlesRenderDevice::BeginScreen() {
    binder.textures.Sweep();
    meshes.Sweep();
    // Surfaces are large: one that the last frame did without is let go.
    if (!std::exchange(isScreenTouched, false)) {
        scene.reset();
        resolvedScene.reset();
    }
    if (!std::exchange(isTextureSmoothed, false))
        smoothTexture.reset();
}

void GlesRenderDevice::DrawView(const Camera& camera, const View& view) {
    if (camera.targetTexture)
        DrawIntoTexture(camera.targetTexture, view);
    else
        DrawOntoScreen(view);
}

void GlesRenderDevice::DrawIntoTexture(const RenderTexturePtr& texture, const View& view) {
    binder.textures.Sweep(); // Snapshots may follow each other with no frame drawn between them.
    const GlSurface& surface = binder.textures.Of(texture).BeginDrawing(*texture);
    const int samples = Quality::Current().samples;
    // Without a background the texture's earlier picture has to stay, and the multisampled surface
    // does not hold it. Such views are drawn straight into the texture.
    const bool isSmoothed = samples > 1 && texture->HasDepth() && view.Background();
    // Textures are drawn before the screen, so a snapshot of the screen can borrow the scene's many megabytes.
    std::optional<GlSurface>& smooth = surface.size == SceneSize() ? scene : smoothTexture;
    isTextureSmoothed |= isSmoothed;
    if (isSmoothed)
        Fit(smooth, surface.size, samples, true);

    Target((isSmoothed ? *smooth : surface).Framebuffer(), surface.size);
    Clear(view.Background());
    // Upside down, which puts the picture's top at v = 0 as in every other texture.
    glFrontFace(GL_CCW);
    // The flip also reverses the winding of triangles, which is why front faces are GL_CCW here
    // and GL_CW on the screen.
    DrawItems(view, Compose({}, {}, {1, -1, 1}) * view.ViewProjection());
    if (isSmoothed)
        smooth->CopyTo(surface.Framebuffer(), surface.size);
}

void GlesRenderDevice::DrawOntoScreen(const View& view) {
    const int samples = Quality::Current().samples;
    if (samples > 1 || SceneSize() != glm::ivec2(Screen::Size()))
        Fit(scene, SceneSize(), samples, true);
    else
        scene.reset();

    Target(scene ? scene->Framebuffer() : ScreenFramebuffer, SceneSize());
    const bool isFirst = !std::exchange(isScreenTouched, true);
    // The first view has nothing of this frame beneath it and falls back to black. Later views
    // without a background keep the colours already drawn.
    Clear(isFirst ? view.Background().value_or(Colors::Black) : view.Background());
    glFrontFace(GL_CW);
    DrawItems(view, view.ViewProjection());
}

void GlesRenderDevice::DrawItems(const View& view, const Matrix4& viewProjection) {
    // Only ever grows, so the vertex arrays are used again by later views and frames.
    poses.resize(std::max(poses.size(), view.Poses().size()));
    for (std::size_t i = 0; i < view.Poses().size(); ++i)
        poses[i].Fill(view.Poses()[i], GL_STREAM_DRAW);

    const Material* bound = nullptr;
    const GlProgram* program = nullptr;
    for (const DrawItem& item : view.Items()) {
        // Binds once for each run of items with the same material: A, A, B takes two binds. The
        // run's stencil mark comes from its first item, so the others must share it. If the
        // material has no program, the whole run is skipped.
        if (std::exchange(bound, item.material) != item.material) {
            program = binder.Bind(*item.material, viewProjection, view.Values());
            CoverOnce(item.coverOnce);
        }
        if (!program)
            continue;
        program->SetModel(item.model);
        meshes.Of(*item.mesh).Draw(item.submesh, item.pose >= 0 ? &poses[item.pose] : nullptr);
    }
    // The overlay sets no stencil state of its own and must not inherit this.
    CoverOnce(0);
}

void GlesRenderDevice::EndScreen(const BatchList& overlay) {
    // `scene` may be left from the last frame or have been lent to a snapshot, so it counts only
    // if a view was drawn onto the screen in this frame.
    if (isScreenTouched && scene)
        CopySceneToScreen();
    Target(ScreenFramebuffer, Screen::Size());
    if (!isScreenTouched)
        Clear(Colors::Black);
    DrawOverlay(overlay);

    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Log::Error("[GlesRenderDevice] OpenGL error {:#x}", error);
}

void GlesRenderDevice::CopySceneToScreen() {
    if (scene->samples == 1)
        return scene->CopyTo(ScreenFramebuffer, Screen::Size());
    // Samples can only be resolved into their own format and size, and the screen need have neither.
    Fit(resolvedScene, scene->size, 1, false);
    scene->CopyTo(resolvedScene->Framebuffer(), scene->size);
    resolvedScene->CopyTo(ScreenFramebuffer, Screen::Size());
}

void GlesRenderDevice::DrawOverlay(const BatchList& overlay) {
    const Matrix4 pixelsToClip = glm::ortho(0.0F, Screen::Size().x, 0.0F, Screen::Size().y);
    overlayVertices.Fill(overlay.Vertices());
    for (const auto& [style, first, count] : overlay.Batches()) {
        // Works on a copy, so that the settings forced below do not reach the style's own
        // material.
        overlayMaterial = style.material ? *style.material : style.texture ? texturedOverlay : plainOverlay;
        overlayMaterial.blend = BlendMode::Transparent;
        overlayMaterial.doubleSided = true;
        overlayMaterial.depthTest = false;
        if (style.texture)
            overlayMaterial.SetMainTexture(style.texture);
        if (!binder.Bind(overlayMaterial, pixelsToClip, {}))
            continue;
        Clip(style.clip);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
    // The scissor box would also cut the next frame's clears and blits.
    Clip({});
}

// Reads the framebuffer that EndScreen leaves bound. OpenGL delivers the bottom row first, so rows
// are swapped from the outside in: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
Bitmap GlesRenderDevice::ReadScreen() {
    Bitmap picture(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (int top = 0, bottom = picture.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + picture.Width(), &picture.At(0, bottom));
    for (Pixel& pixel : picture.Pixels())
        pixel.a = UINT8_MAX;
    return picture;
}

} // namespace Velmora

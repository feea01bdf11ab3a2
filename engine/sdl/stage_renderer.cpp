#include "engine/sdl/stage_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/blend.h"
#include "engine/sdl/font_cache.h"
#include "engine/stage.h"

namespace engine::sdl {

namespace {

constexpr SDL_Color marginColour{24, 24, 28, 255};
constexpr SDL_Color contentColour{0, 0, 0, 255};

Uint8 toByte(double unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }

// Whole-pixel edges keep neighbouring objects seamless and texts crisp.
SDL_Rect snapped(double left, double top, double right, double bottom)
{
    const int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(top));
    const int x1 = static_cast<int>(std::lround(right)), y1 = static_cast<int>(std::lround(bottom));
    return {x0, y0, x1 - x0, y1 - y0};
}

void fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour, Uint8 alpha)
{
    if (rect.w <= 0 || rect.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, alpha);
    SDL_RenderFillRect(renderer, &rect);
}

// Magenta and black squares inside a magenta border: plainly not artwork.
void drawPlaceholder(SDL_Renderer* renderer, const SDL_Rect& rect, Uint8 alpha)
{
    constexpr SDL_Color magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
    const int cell = std::max(8, std::min(rect.w, rect.h) / 8);
    for (int y = 0, row = 0; y < rect.h; y += cell, ++row)
        for (int x = 0, column = 0; x < rect.w; x += cell, ++column)
            fill(renderer, {rect.x + x, rect.y + y, std::min(cell, rect.w - x), std::min(cell, rect.h - y)},
                 (row + column) % 2 ? black : magenta, alpha);
    SDL_SetRenderDrawColor(renderer, magenta.r, magenta.g, magenta.b, alpha);
    SDL_RenderDrawRect(renderer, &rect);
}

// The colour and opacity a picture or text is drawn with, and its mirroring (a negative scale).
BlendMods modsOf(const DisplayObject& object, SDL_Color colour, Uint8 alpha)
{
    return {colour.r, colour.g, colour.b, alpha, object.xScale() < 0, object.yScale() < 0};
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetRoot,
                             std::shared_ptr<FontCache> fonts, PictureLoader* loader)
    : m_renderer(renderer), m_fonts(std::move(fonts)), m_pictures(renderer, assetRoot / "images", loader),
      m_texts(renderer, *m_fonts), m_corners(renderer)
{
}

void StageRenderer::setView(const Letterbox& box, double contentWidth, double contentHeight, bool highResolution)
{
    m_box = box;
    m_contentWidth = contentWidth;
    m_contentHeight = contentHeight;
    m_pictures.setHighResolution(highResolution);
}

RendererCounters StageRenderer::counters() const
{
    return {m_texts.rasterisations(), m_pictures.decodes(), m_pictures.size() + m_texts.size() + m_corners.size()};
}

void StageRenderer::setSoftwareTarget(SDL_Surface* target)
{
    const bool usable = target && m_pictures.scalesInSoftware() && !SDL_MUSTLOCK(target) &&
                        (target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                         target->format->format == SDL_PIXELFORMAT_RGB888);
    m_target = usable ? target : nullptr;
    m_pictures.setKeepSurfaces(usable);
    m_texts.setKeepSurfaces(usable);
}

void StageRenderer::dropTextures()
{
    m_pictures.clear();
    m_texts.clear();
    m_corners.clear();
}

void StageRenderer::draw(const Stage& stage)
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const SDL_Rect content = snapped(m_box.offsetX, m_box.offsetY, m_box.offsetX + m_contentWidth * m_box.scale,
                                     m_box.offsetY + m_contentHeight * m_box.scale);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // The margin as bars around the content, so each pixel is filled once.
    fill(m_renderer, {0, 0, width, content.y}, marginColour, 255);
    fill(m_renderer, {0, content.y + content.h, width, height - content.y - content.h}, marginColour, 255);
    fill(m_renderer, {0, content.y, content.x, content.h}, marginColour, 255);
    fill(m_renderer, {content.x + content.w, content.y, width - content.x - content.w, content.h}, marginColour, 255);
    fill(m_renderer, content, contentColour, 255);

    SDL_RenderSetClipRect(m_renderer, &content);
    m_clipX = content.x;
    m_clipY = content.y;
    m_clipWidth = content.w;
    m_clipHeight = content.h;
    ++m_frame;
    preparePictures(stage);
    stage.forEachDrawn([this](const DisplayObject& object, double alpha, Layer) { drawObject(object, alpha); });
    SDL_RenderSetClipRect(m_renderer, nullptr);

    m_pictures.sweep(m_frame, keepFrames);
    m_texts.sweep(m_frame, keepFrames);
    m_corners.sweep(m_frame, keepFrames);
}

void StageRenderer::drawObject(const DisplayObject& object, double alpha)
{
    if (alpha <= 0) return;
    switch (object.kind()) {
    case Kind::Image:
    case Kind::Button: drawPicture(object, alpha); break;
    case Kind::Rect: drawRect(object, alpha); break;
    case Kind::Text: drawText(object, alpha); break;
    case Kind::Group: break;
    }
}

SDL_Rect StageRenderer::pixelRect(const DisplayObject& object) const
{
    const double s = m_box.scale, w = std::abs(object.width()), h = std::abs(object.height());
    const double left = m_box.offsetX + (object.x() - w / 2) * s, top = m_box.offsetY + (object.y() - h / 2) * s;
    return snapped(left, top, left + w * s, top + h * s);
}

void StageRenderer::preparePictures(const Stage& stage)
{
    std::vector<PictureCache::Request> requests;
    stage.forEachDrawn([&](const DisplayObject& object, double alpha, Layer) {
        if (alpha <= 0 || (object.kind() != Kind::Image && object.kind() != Kind::Button)) return;
        const auto& image = static_cast<const Image&>(object);
        const SDL_Rect rect = pixelRect(image);
        if (!image.file().empty() && rect.w > 0 && rect.h > 0) requests.push_back({image.file(), rect.w, rect.h});
    });
    m_pictures.prepare(requests, m_frame);
}

void StageRenderer::drawPicture(const DisplayObject& object, double alpha)
{
    const auto& image = static_cast<const Image&>(object);
    if (image.file().empty()) return;
    const SDL_Rect rect = pixelRect(image);
    if (rect.w <= 0 || rect.h <= 0) return;

    const Uint8 a = toByte(alpha);
    const auto picture = m_pictures.get({image.file(), rect.w, rect.h}, m_frame);
    if (!picture.texture && !picture.surface) {
        drawPlaceholder(m_renderer, rect, a);
        return;
    }
    Color tint{1, 1, 1};
    if (object.kind() == Kind::Button) tint = static_cast<const Button&>(object).tint().value_or(tint);
    copy(picture.texture, picture.surface, rect, modsOf(object, {toByte(tint.r), toByte(tint.g), toByte(tint.b), 255}, a),
         picture.opaque);
}

void StageRenderer::copy(SDL_Texture* texture, SDL_Surface* surface, const SDL_Rect& rect, const BlendMods& mods,
                         bool opaque)
{
    if (surface && m_target) {
        SDL_RenderFlush(m_renderer);  // whatever was drawn before lies underneath
        const SDL_Rect clip{m_clipX, m_clipY, m_clipWidth, m_clipHeight};
        const bool sameSize = surface->w == rect.w && surface->h == rect.h;
        const bool plain = mods.r == 255 && mods.g == 255 && mods.b == 255 && !mods.flipX && !mods.flipY;
        if (sameSize && plain && surface->format->format == SDL_PIXELFORMAT_RGB888 &&
            m_target->format->format == SDL_PIXELFORMAT_RGB888) {
            // An opaque picture faded as a whole: SDL's own blitter is fastest at that.
            SDL_SetSurfaceAlphaMod(surface, mods.alpha);
            SDL_SetSurfaceBlendMode(surface, mods.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(surface, 255, 255, 255);
            SDL_SetClipRect(m_target, &clip);
            SDL_Rect target = rect;
            SDL_BlitSurface(surface, nullptr, m_target, &target);
            SDL_SetClipRect(m_target, nullptr);
            return;
        }
        if (sameSize && canBlend(*surface, *m_target)) {
            blendSurface(*surface, *m_target, rect.x, rect.y, clip, mods);
            return;
        }
        // Drawn at another size than it has (a scaled text): SDL stretches it.
        SDL_SetSurfaceColorMod(surface, mods.r, mods.g, mods.b);
        SDL_SetSurfaceAlphaMod(surface, mods.alpha);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
        SDL_SetClipRect(m_target, &clip);
        SDL_Rect target = rect;
        SDL_BlitScaled(surface, nullptr, m_target, &target);
        SDL_SetClipRect(m_target, nullptr);
        return;
    }
    if (!texture) return;
    SDL_SetTextureColorMod(texture, mods.r, mods.g, mods.b);
    SDL_SetTextureAlphaMod(texture, mods.alpha);
    SDL_SetTextureBlendMode(texture, opaque && mods.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flip = (mods.flipX ? SDL_FLIP_HORIZONTAL : 0) | (mods.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(m_renderer, texture, nullptr, &rect);
    else
        SDL_RenderCopyEx(m_renderer, texture, nullptr, &rect, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void StageRenderer::drawRect(const DisplayObject& object, double alpha)
{
    const auto& shape = static_cast<const Rect&>(object);
    const double s = m_box.scale;
    const SDL_Rect rect = pixelRect(shape);
    if (rect.w <= 0 || rect.h <= 0) return;

    const SDL_Color colour{toByte(shape.fill().r), toByte(shape.fill().g), toByte(shape.fill().b), 255};
    const Uint8 a = toByte(alpha);
    const double scale = std::min(std::abs(shape.xScale()), std::abs(shape.yScale()));
    const int r = std::min({static_cast<int>(std::lround(shape.cornerRadius() * scale * s)), rect.w / 2, rect.h / 2});
    SDL_Texture* disc = r >= 1 ? m_corners.disc(r, m_frame) : nullptr;
    if (!disc) {
        fill(m_renderer, rect, colour, a);
        return;
    }
    SDL_SetTextureColorMod(disc, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(disc, a);
    const int right = rect.x + rect.w - r, bottom = rect.y + rect.h - r;
    const SDL_Rect corners[4][2] = {
        {{0, 0, r, r}, {rect.x, rect.y, r, r}},
        {{r, 0, r, r}, {right, rect.y, r, r}},
        {{0, r, r, r}, {rect.x, bottom, r, r}},
        {{r, r, r, r}, {right, bottom, r, r}},
    };
    for (const auto& [source, target] : corners) SDL_RenderCopy(m_renderer, disc, &source, &target);
    fill(m_renderer, {rect.x + r, rect.y, rect.w - 2 * r, rect.h}, colour, a);
    fill(m_renderer, {rect.x, rect.y + r, r, rect.h - 2 * r}, colour, a);
    fill(m_renderer, {right, rect.y + r, r, rect.h - 2 * r}, colour, a);
}

void StageRenderer::drawText(const DisplayObject& object, double alpha)
{
    const auto& text = static_cast<const Text&>(object);
    const TextLayout& layout = text.layout();
    if (layout.lines.empty()) return;
    const double s = m_box.scale, xScale = std::abs(text.xScale()), yScale = std::abs(text.yScale());
    const int pixelSize = static_cast<int>(std::lround(text.size() * s));
    const Uint8 a = toByte(alpha);
    const SDL_Color colour{toByte(text.fill().r), toByte(text.fill().g), toByte(text.fill().b), 255};
    const double lineHeight = layout.lineHeight * yScale;
    const double blockTop = text.y() - lineHeight * static_cast<double>(layout.lines.size()) / 2;

    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const auto line = m_texts.get(text.font(), pixelSize, layout.lines[i], m_frame);
        if (!line.texture && !line.surface) continue;
        // Each line is centred on x, and on its own row of the block in y.
        const double centreX = m_box.offsetX + text.x() * s;
        const double centreY = m_box.offsetY + (blockTop + (static_cast<double>(i) + 0.5) * lineHeight) * s;
        const double w = line.width * xScale, h = line.height * yScale;
        // The size is rounded on its own so that an unscaled line is copied pixel for pixel.
        const SDL_Rect rect{static_cast<int>(std::lround(centreX - w / 2)), static_cast<int>(std::lround(centreY - h / 2)),
                            static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        copy(line.texture, line.surface, rect, modsOf(object, colour, a), false);
    }
}

}  // namespace engine::sdl

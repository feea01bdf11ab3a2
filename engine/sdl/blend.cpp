#include "engine/sdl/blend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::sdl {

namespace {

bool isDirectFormat(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

// x / 255 rounded, for x up to 255 * 255.
#define DIV255(x) ((((x) + 128) + (((x) + 128) >> 8)) >> 8)

// One row, in a plain loop over whole pixels that the compiler vectorises
// (this file is built with -O3).
#define BLEND_ROW_BODY                                                                                              \
    const std::uint32_t mr = m.r, mg = m.g, mb = m.b, ma = m.alpha, opaque = sourceAlpha ? 0u : 255u;               \
    for (int i = 0; i < count; ++i) {                                                                               \
        const std::uint32_t s = in[i], d = out[i];                                                                  \
        const std::uint32_t a = DIV255(((s >> 24) | opaque) * ma);                                                  \
        const std::uint32_t sr = DIV255(((s >> 16) & 0xFF) * mr), sg = DIV255(((s >> 8) & 0xFF) * mg),             \
                            sb = DIV255((s & 0xFF) * mb);                                                           \
        const std::uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF, da = d >> 24;               \
        const std::uint32_t r = DIV255(sr * a + dr * (255 - a)), g = DIV255(sg * a + dg * (255 - a)),               \
                            b = DIV255(sb * a + db * (255 - a)), outA = a + DIV255(da * (255 - a));                 \
        out[i] = outA << 24 | r << 16 | g << 8 | b;                                                                 \
    }

void blendRowPlain(const std::uint32_t* __restrict__ in, std::uint32_t* __restrict__ out, int count, bool sourceAlpha, BlendMods m)
{
    BLEND_ROW_BODY
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same, built for processors with AVX2 (four times as fast there), chosen at run time.
__attribute__((target("avx2"))) void blendRowAvx2(const std::uint32_t* __restrict__ in, std::uint32_t* __restrict__ out, int count,
                                                  bool sourceAlpha, BlendMods m)
{
    BLEND_ROW_BODY
}

void blendRow(const std::uint32_t* __restrict__ in, std::uint32_t* __restrict__ out, int count, bool sourceAlpha, BlendMods m)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        blendRowAvx2(in, out, count, sourceAlpha, m);
    else
        blendRowPlain(in, out, count, sourceAlpha, m);
}
#else
void blendRow(const std::uint32_t* __restrict__ in, std::uint32_t* __restrict__ out, int count, bool sourceAlpha, BlendMods m)
{
    blendRowPlain(in, out, count, sourceAlpha, m);
}
#endif

}  // namespace

bool canBlend(const SDL_Surface& source, const SDL_Surface& target)
{
    return isDirectFormat(source.format->format) && isDirectFormat(target.format->format) && !SDL_MUSTLOCK(&source) &&
           !SDL_MUSTLOCK(&target);
}

void blendSurface(const SDL_Surface& source, SDL_Surface& target, int x, int y, const SDL_Rect& clip,
                  const BlendMods& mods)
{
    const int left = std::max({x, clip.x, 0}), top = std::max({y, clip.y, 0});
    const int right = std::min({x + source.w, clip.x + clip.w, target.w});
    const int bottom = std::min({y + source.h, clip.y + clip.h, target.h});
    if (left >= right || top >= bottom || mods.alpha == 0) return;

    const bool sourceAlpha = source.format->format == SDL_PIXELFORMAT_ARGB8888;
    const bool plainCopy = !sourceAlpha && mods.alpha == 255 && mods.r == 255 && mods.g == 255 && mods.b == 255;
    const int width = right - left;
    std::vector<std::uint32_t> flipped(mods.flipX ? static_cast<std::size_t>(width) : 0);
    for (int row = top; row < bottom; ++row) {
        const int sourceRow = mods.flipY ? source.h - 1 - (row - y) : row - y;
        const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                                sourceRow * source.pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + row * target.pitch) + left;
        if (mods.flipX) {
            for (int i = 0; i < width; ++i) flipped[static_cast<std::size_t>(i)] = in[source.w - 1 - (left - x) - i];
            in = flipped.data();
        } else {
            in += left - x;
        }
        if (plainCopy)
            std::memcpy(out, in, static_cast<std::size_t>(width) * 4);
        else
            blendRow(in, out, width, sourceAlpha, mods);
    }
}

}  // namespace engine::sdl

#include "engine/sdl/picture_compose.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdl {

namespace {

// Where one row or column of the result samples the source: the two
// neighbouring source pixels and the weight of the second, out of 256.
struct Tap {
    int first, second;
    std::uint32_t weight;
};

// Taps for the result's pixels [0, count) over one part: `offset` is the
// result's first pixel less the part's start, in drawn pixels (computed
// first, so that a huge drawing keeps its precision); the part is `dstSize`
// pixels long and takes source pixels [src, src + srcSize).
std::vector<Tap> taps(int from, int count, double offset, double dstSize, double src, double srcSize, int sourceSize)
{
    const double step = srcSize / dstSize;
    const double low = std::clamp(std::floor(src), 0.0, static_cast<double>(sourceSize - 1));
    const double high = std::clamp(std::ceil(src + srcSize) - 1, low, static_cast<double>(sourceSize - 1));
    std::vector<Tap> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = from; i < from + count; ++i) {
        // The centre of this pixel, in the source's pixel index space.
        const double at = std::clamp(src + (offset + i + 0.5) * step - 0.5, low, high);
        const int first = static_cast<int>(std::floor(at));
        const int second = std::min(first + 1, static_cast<int>(high));
        result.push_back({first, second, static_cast<std::uint32_t>(std::lround((at - first) * 256))});
    }
    return result;
}

// The pixels [first, first + count) of a crop (starting at `cropStart` of the
// drawn rectangle, `cropSize` long) that a part spanning [start, end) covers.
std::pair<int, int> covered(double start, double end, double cropStart, double cropSize)
{
    const double first = std::clamp(std::round(start) - cropStart, 0.0, cropSize);
    const double last = std::clamp(std::round(end) - cropStart, 0.0, cropSize);
    return {static_cast<int>(first), static_cast<int>(last - first)};
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= ((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
    }
    return out;
}

const std::uint32_t* row(const SDL_Surface& surface, int y)
{
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

}  // namespace

SurfacePtr composeParts(const SDL_Surface& source, const std::vector<PicturePart>& parts, const PixelBox& crop)
{
    if (!crop.drawable() || source.format->BytesPerPixel != 4) return nullptr;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(crop.w), static_cast<int>(crop.h), 32,
                                                     source.format->format));
    if (!target) return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);
    for (const PicturePart& part : parts) {
        // Whole-pixel edges, so that neighbouring parts meet without a seam.
        const auto [left, width] = covered(part.dstX, part.dstX + part.dstW, crop.x, crop.w);
        const auto [top, height] = covered(part.dstY, part.dstY + part.dstH, crop.y, crop.h);
        if (width <= 0 || height <= 0) continue;
        const auto columns = taps(left, width, crop.x - part.dstX, part.dstW, part.srcX, part.srcW, source.w);
        const auto rows = taps(top, height, crop.y - part.dstY, part.dstH, part.srcY, part.srcH, source.h);
        for (int r = 0; r < height; ++r) {
            const Tap& ty = rows[static_cast<std::size_t>(r)];
            const std::uint32_t* upper = row(source, ty.first);
            const std::uint32_t* lower = row(source, ty.second);
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                         (top + r) * target->pitch) + left;
            for (int c = 0; c < width; ++c) {
                const Tap& tx = columns[static_cast<std::size_t>(c)];
                out[c] = mix(mix(upper[tx.first], upper[tx.second], tx.weight),
                             mix(lower[tx.first], lower[tx.second], tx.weight), ty.weight);
            }
        }
    }
    return target;
}

}  // namespace engine::sdl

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

// Taps for the result's pixels [from, to) (in drawn pixels, the crop's
// origin at `origin`) over a part lying at [dst, dst + dstSize) and taking
// source pixels [src, src + srcSize).
std::vector<Tap> taps(std::int64_t from, std::int64_t to, double dst, double dstSize, double src, double srcSize,
                      int sourceSize)
{
    const double step = srcSize / dstSize;
    const double low = std::max(0.0, std::floor(src));
    const double high = std::clamp(std::ceil(src + srcSize) - 1, low, static_cast<double>(sourceSize - 1));
    std::vector<Tap> result;
    result.reserve(static_cast<std::size_t>(to - from));
    for (std::int64_t i = from; i < to; ++i) {
        // The centre of this pixel, in the source's pixel index space.
        const double at = std::clamp(src + (static_cast<double>(i) + 0.5 - dst) * step - 0.5, low, high);
        const int first = static_cast<int>(std::floor(at));
        const int second = std::min(first + 1, static_cast<int>(high));
        result.push_back({first, second, static_cast<std::uint32_t>(std::lround((at - first) * 256))});
    }
    return result;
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

SurfacePtr composeParts(const SDL_Surface& source, const std::vector<PicturePart>& parts, const PixelRect& crop)
{
    if (crop.empty() || source.format->BytesPerPixel != 4) return nullptr;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(crop.w), static_cast<int>(crop.h), 32,
                                                     source.format->format));
    if (!target) return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);
    for (const PicturePart& part : parts) {
        // Whole-pixel edges, so that neighbouring parts meet without a seam.
        const PixelRect placed = snappedRect(part.dstX, part.dstY, part.dstX + part.dstW, part.dstY + part.dstH);
        const PixelRect area = intersection(placed, crop);
        if (area.empty()) continue;
        const auto columns = taps(area.x, area.x + area.w, part.dstX, part.dstW, part.srcX, part.srcW, source.w);
        const auto rows = taps(area.y, area.y + area.h, part.dstY, part.dstH, part.srcY, part.srcH, source.h);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Tap& ty = rows[r];
            const std::uint32_t* upper = row(source, ty.first);
            const std::uint32_t* lower = row(source, ty.second);
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                         (area.y - crop.y + static_cast<std::int64_t>(r)) * target->pitch) +
                        (area.x - crop.x);
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const Tap& tx = columns[c];
                out[c] = mix(mix(upper[tx.first], upper[tx.second], tx.weight),
                             mix(lower[tx.first], lower[tx.second], tx.weight), ty.weight);
            }
        }
    }
    return target;
}

}  // namespace engine::sdl

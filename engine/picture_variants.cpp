#include "engine/picture_variants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

double shapeDistance(const Shape& a, const Shape& b)
{
    return std::abs(std::log((a.height / a.width) / (b.height / b.width)));
}

std::map<std::string, std::vector<Shape>> readShapes(const nlohmann::json& root, const char* key)
{
    std::map<std::string, std::vector<Shape>> shapes;
    if (!root.contains(key)) return shapes;
    for (const auto& [file, list] : root.at(key).items()) {
        std::vector<Shape> entry;
        for (const auto& pair : list) {
            const Shape shape{pair.at(0).get<double>(), pair.at(1).get<double>()};
            if (!(shape.width > 0 && shape.height > 0))
                throw std::runtime_error(std::string(key) + ": " + file + " has a shape that is not positive");
            entry.push_back(shape);
        }
        if (entry.empty()) throw std::runtime_error(std::string(key) + ": " + file + " lists no shape");
        shapes.emplace(file, std::move(entry));
    }
    return shapes;
}

}  // namespace

double stretchOf(const Shape& art, const Shape& drawn)
{
    const double ratio = (drawn.height / drawn.width) / (art.height / art.width);
    return std::max(ratio, 1 / ratio) - 1;
}

std::size_t nearestShape(const std::vector<Shape>& shapes, const Shape& drawn)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < shapes.size(); ++i)
        if (shapeDistance(shapes[i], drawn) < shapeDistance(shapes[best], drawn)) best = i;
    return best;
}

std::string shapeVariantName(const std::string& file, const Shape& shape)
{
    return withSuffix(file, "-" + std::to_string(static_cast<long>(std::lround(shape.width))) + "x" +
                                std::to_string(static_cast<long>(std::lround(shape.height))));
}

PictureVariants PictureVariants::parse(const std::string& json)
{
    PictureVariants variants;
    try {
        const auto root = nlohmann::json::parse(json);
        variants.m_screenShapes = readShapes(root, "screenShapes");
        variants.m_plateShapes = readShapes(root, "plateShapes");
        if (root.contains("slices")) {
            for (const auto& [file, list] : root.at("slices").items()) {
                const Insets insets{list.at(0).get<double>(), list.at(1).get<double>(), list.at(2).get<double>(),
                                    list.at(3).get<double>()};
                if (insets.left < 0 || insets.top < 0 || insets.right < 0 || insets.bottom < 0)
                    throw std::runtime_error("slices: " + file + " has a negative inset");
                variants.m_slices.emplace(file, insets);
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("picture manifest: ") + error.what());
    }
    return variants;
}

std::string PictureVariants::fileFor(const std::string& file, const ContentArea& area, const Shape& drawn) const
{
    const auto pick = [&](const std::vector<Shape>& shapes, const Shape& target) {
        if (!(target.width > 0 && target.height > 0)) return file;
        const std::size_t index = nearestShape(shapes, target);
        return index == 0 ? file : shapeVariantName(file, shapes[index]);
    };
    if (auto it = m_screenShapes.find(file); it != m_screenShapes.end())
        return pick(it->second, Shape{area.width, area.height});
    if (auto it = m_plateShapes.find(file); it != m_plateShapes.end()) return pick(it->second, drawn);
    return file;
}

const Insets* PictureVariants::slicesOf(const std::string& file) const
{
    const auto it = m_slices.find(file);
    return it == m_slices.end() ? nullptr : &it->second;
}

std::vector<SlicePart> nineSlices(const Insets& insets, const Shape& picture, const Shape& drawn)
{
    // Corners shrink together when the rectangle cannot hold two of them.
    double k = 1;
    if (insets.left + insets.right > drawn.width) k = std::min(k, drawn.width / (insets.left + insets.right));
    if (insets.top + insets.bottom > drawn.height) k = std::min(k, drawn.height / (insets.top + insets.bottom));
    const double srcX[4] = {0, insets.left, picture.width - insets.right, picture.width};
    const double srcY[4] = {0, insets.top, picture.height - insets.bottom, picture.height};
    const double dstX[4] = {0, insets.left * k, drawn.width - insets.right * k, drawn.width};
    const double dstY[4] = {0, insets.top * k, drawn.height - insets.bottom * k, drawn.height};
    std::vector<SlicePart> parts;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SlicePart part{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row],
                           dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
            if (part.srcW > 0 && part.srcH > 0 && part.dstW > 0 && part.dstH > 0) parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace engine

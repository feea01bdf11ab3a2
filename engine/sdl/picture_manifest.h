// The picture manifest of an asset folder, read once when a renderer is made.
#pragma once

#include <filesystem>

#include "engine/picture_variants.h"

namespace engine::sdl {

// The variants and slices listed in `imagesFolder`/pictures.json. Without a
// readable manifest every picture is drawn whole from its own file, and the
// console says so once.
PictureVariants loadPictureManifest(const std::filesystem::path& imagesFolder);

}  // namespace engine::sdl

/*
 * Reads the whole manifest and parses it, falling back to empty variants when it is missing or
 * malformed. Both failures share one log key, so a folder is reported once.
 */
#include "engine/sdl/picture_manifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/sdl/log_once.h"

namespace engine::sdl {

PictureVariants loadPictureManifest(const std::filesystem::path& imagesFolder)
{
    const auto file = imagesFolder / "pictures.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logOnce("manifest " + file.string(),
                "picture manifest " + file.string() + " is missing: drawing every picture whole from its own file");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return PictureVariants::parse(text.str());
    } catch (const std::runtime_error& error) {
        logOnce("manifest " + file.string(), "picture manifest " + file.string() + " is unreadable (" + error.what() +
                                                 "): drawing every picture whole from its own file");
        return {};
    }
}

}  // namespace engine::sdl

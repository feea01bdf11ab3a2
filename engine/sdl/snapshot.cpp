#include "engine/sdl/snapshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <system_error>

#include "engine/content_area.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/stage_renderer.h"
#include "engine/stage.h"

namespace engine {

namespace {
constexpr int maxSide = 8192;  // larger asks are refused rather than allocated
}

bool writeSnapshot(const Stage& stage, const std::filesystem::path& assetRoot, const FontFiles& fonts, int pixelWidth,
                   int pixelHeight, bool highResolution, const std::filesystem::path& pngFile, Color margin)
{
    if (pixelWidth < 1 || pixelHeight < 1 || pixelWidth > maxSide || pixelHeight > maxSide) return false;
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return false;
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return false;
    {
        sdl::StageRenderer stageRenderer(renderer.get(), assetRoot,
                                         std::make_shared<sdl::FontCache>(assetRoot / "fonts", fonts));
        stageRenderer.setSoftwareTarget(surface.get());
        stageRenderer.setMarginColour(margin);
        stageRenderer.setView(fitContent({stage.width(), stage.height()}, pixelWidth, pixelHeight), stage.width(),
                              stage.height(), highResolution);
        stageRenderer.draw(stage);
        SDL_RenderFlush(renderer.get());
    }

    // Written beside the target and renamed over it, so a failed save leaves no broken file.
    std::filesystem::path partial = pngFile;
    partial += ".partial";
    std::error_code error;
    if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) {
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, pngFile, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace engine

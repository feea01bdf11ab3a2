/*
 * Hands each owned resource to the SDL, SDL_mixer or SDL_ttf call that frees it, chosen by pointer
 * type, so code that only holds handles needs none of those libraries' headers.
 */
#include "engine/sdl/sdl_handles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine::sdl {

void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

SdlThreadState::~SdlThreadState() { SDL_TLSCleanup(); }

TtfLibrary::TtfLibrary() : m_ok(TTF_Init() == 0) {}

TtfLibrary::~TtfLibrary()
{
    // A failed TTF_Init is not counted, so quitting after one could end another user's hold.
    if (m_ok) TTF_Quit();
}

}  // namespace engine::sdl

/*
 * Answers the engine's platform questions from SDL and uname, and prints console lines to stdout.
 * A link goes to the HeldLinks member, which was given openInBrowser at construction, so openUrl()
 * itself opens nothing.
 */
#include "engine/sdl/sdl_system.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdio>

#include "engine/sdl/log_once.h"

namespace engine::sdl {

std::string SdlSystem::platformName() const { return SDL_GetPlatform(); }

std::string SdlSystem::platformVersion() const
{
    utsname name{};
    return uname(&name) == 0 ? name.release : "";
}

namespace {
void openInBrowser(const std::string& url)
{
    // The game does not look at the outcome; a developer may want to.
    if (SDL_OpenURL(url.c_str()) != 0) logOnce("url " + url, "cannot open " + url + ": " + SDL_GetError());
}
}  // namespace

SdlSystem::SdlSystem(PixelSize screen) : m_screen(screen), m_links(openInBrowser) {}

void SdlSystem::openUrl(const std::string& url) { m_links.request(url); }

void SdlConsole::print(const std::string& line)
{
    // Written by length, so a zero byte inside the line does not cut it short.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace engine::sdl

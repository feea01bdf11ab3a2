#include "engine/web/web_system.h"

#include <emscripten/emscripten.h>

#include "engine/web/js_string.h"

namespace engine::web {

namespace {

EM_JS(char*, jsUserAgent, (), { return engineWeb.system.copyString(navigator.userAgent || ""); });
EM_JS(int, jsMaxTouchPoints, (), { return navigator.maxTouchPoints | 0; });
EM_JS(int, jsScreenWidth, (), { return engineWeb.canvas.pixelWidth(); });
EM_JS(int, jsScreenHeight, (), { return engineWeb.canvas.pixelHeight(); });
EM_JS(void, jsOpenUrl, (const char* url), { engineWeb.system.openUrl(UTF8ToString(url)); });
EM_JS(void, jsLog, (const char* line), { engineWeb.system.log(UTF8ToString(line)); });

}  // namespace

WebSystem::WebSystem() : m_platform(platformFromBrowser(takeJsString(jsUserAgent()).value_or(""), jsMaxTouchPoints())) {}

PixelSize WebSystem::screenSize() const { return {jsScreenWidth(), jsScreenHeight()}; }

void WebSystem::openUrl(const std::string& url)
{
    jsOpenUrl(url.c_str());
}

void WebConsole::print(const std::string& line)
{
    jsLog(line.c_str());
}

}  // namespace engine::web

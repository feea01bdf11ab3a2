// Helpers of the SDL backend's tests: a throwaway asset folder with pictures
// made by the test, pixels read back from PNG files, and SDL brought up on
// its dummy drivers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/fonts.h"

namespace sdl_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::string describe(const Rgb& colour);  // "(r, g, b)"
bool near(const Rgb& a, const Rgb& b, int tolerance);

// An asset folder of its own (removed when it goes): images/ for the test's
// pictures, fonts/ linked to the bundled fonts, sounds/ to the bundled sounds.
class AssetFolder final {
public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    // A picture of one colour; alpha 0..255 over the whole picture.
    void addPicture(const std::string& file, int width, int height, Rgb colour, int alpha = 255);
    // A picture whose pixel (x, y) is colourAt(x, y), opaque.
    void addPictureOf(const std::string& file, int width, int height, const std::function<Rgb(int x, int y)>& colourAt);
    // A file of `text` under images/ (a picture manifest).
    void addImagesFile(const std::string& file, const std::string& text);

private:
    std::filesystem::path m_root;
};

// The bundled fonts under their roles: "marker felt", "arial"; fallback arial.
engine::FontFiles bundledFonts();

// The pixels of a PNG file.
class Png final {
public:
    explicit Png(const std::filesystem::path& file);
    bool loaded() const { return m_pixels != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb at(int x, int y) const;

    ~Png();
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

private:
    void* m_pixels = nullptr;  // an SDL_Surface in RGBA32
    int m_width = 0, m_height = 0;
};

}  // namespace sdl_test

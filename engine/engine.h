// Everything a screen may use of the platform, handed to the game at start.
// Backends supply the services; the core (clock, stage, screen manager,
// random draws) is the same everywhere.
#pragma once

#include <cstdint>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/content_area.h"
#include "engine/random.h"
#include "engine/screen_manager.h"
#include "engine/stage.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/text_layout.h"

namespace engine {

struct Services {
    Audio& audio;
    StoreFiles& storeFiles;
    Ads& ads;
    System& system;
    Console& console;
    const FontMetrics& metrics;
};

class Engine final {
public:
    Engine(const Services& services, ContentArea area, std::uint64_t seed)
        : audio(services.audio), storeFiles(services.storeFiles), ads(services.ads), system(services.system),
          console(services.console), area(area), stage(area.width, area.height, services.metrics),
          screens(stage, clock), random(seed)
    {
        ads.attach(stage);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Audio& audio;
    StoreFiles& storeFiles;
    Ads& ads;
    System& system;
    Console& console;
    const ContentArea area;
    Clock clock;
    Stage stage;
    ScreenManager screens;
    Random random;
};

}  // namespace engine

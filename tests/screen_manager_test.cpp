#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/headless/headless_services.h"
#include "engine/screen_manager.h"

namespace {

// Screens that write every event they get into one shared log, and may run
// an action of the test at one of them.
struct Fixture {
    std::vector<std::string> log;  // first, so it outlives the screens
    std::map<std::string, std::function<void()>> onCreate, onEnter, onExit, onTouch;
    engine::Clock clock;
    engine::headless::EstimateFontMetrics metrics;
    engine::Stage stage{800, 1200, metrics};
    engine::ScreenManager screens{stage, clock};

    struct Recorder : engine::Screen {
        Recorder(Fixture& f, std::string id) : f(f), id(std::move(id)) { f.log.push_back("load " + this->id); }
        ~Recorder() override { f.log.push_back("destroy " + id); }
        void create() override
        {
            f.log.push_back("create " + id);
            view().newButton("b.png", 100, 100, [this](engine::TouchPhase) {
                f.log.push_back("touch " + id);
                if (f.onTouch.count(id)) f.onTouch[id]();
            })->setPosition(400, 600);
            if (f.onCreate.count(id)) f.onCreate[id]();
        }
        void willEnter() override { f.log.push_back("willEnter " + id); }
        void enter() override
        {
            f.log.push_back("enter " + id);
            visit().after(100, [this] { f.log.push_back("timer " + id); });
            if (f.onEnter.count(id)) f.onEnter[id]();
        }
        void exit() override
        {
            f.log.push_back("exit " + id);
            if (f.onExit.count(id)) f.onExit[id]();
        }
        Fixture& f;
        std::string id;
    };

    Fixture()
    {
        screens.setFactory([this](const std::string& id) -> std::unique_ptr<engine::Screen> {
            if (id == "unknown") return nullptr;
            return std::make_unique<Recorder>(*this, id);
        });
    }
    std::vector<std::string> take()
    {
        auto out = std::move(log);
        log.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

TEST(ScreenManager, EventOrderWithoutAndWithAFade)
{
    Fixture f;
    f.screens.open("a");
    EXPECT_EQ(f.take(), (Log{"load a", "create a", "willEnter a", "enter a"}));
    EXPECT_EQ(f.screens.current(), "a");

    f.screens.open("b", 200);
    EXPECT_EQ(f.take(), (Log{"load b", "create b", "willEnter b"}));
    EXPECT_TRUE(f.screens.changing());
    f.clock.advance(199);
    EXPECT_EQ(f.take(), Log{});
    EXPECT_EQ(f.screens.current(), "a");
    f.clock.advance(1);
    EXPECT_EQ(f.take(), (Log{"exit a", "enter b"}));
    EXPECT_EQ(f.screens.current(), "b");
    EXPECT_FALSE(f.screens.viewOf("a")->isVisible());

    // A kept screen skips load and create; a released one is loaded afresh.
    f.screens.open("a");
    EXPECT_EQ(f.take(), (Log{"willEnter a", "exit b", "enter a"}));
    f.screens.release("b");
    EXPECT_EQ(f.take(), (Log{"destroy b"}));
    f.screens.open("b");
    EXPECT_EQ(f.take(), (Log{"load b", "create b", "willEnter b", "exit a", "enter b"}));
}

TEST(ScreenManager, IgnoresTheCurrentScreenAndOneAlreadyOpening)
{
    Fixture f;
    f.screens.open("a");
    f.take();
    f.screens.open("a");
    EXPECT_EQ(f.take(), Log{});
    f.screens.open("b", 500);
    f.screens.open("b");
    f.screens.open("b", 100);
    f.clock.advance(500);
    EXPECT_EQ(f.take(), (Log{"load b", "create b", "willEnter b", "exit a", "enter b"}));
}

TEST(ScreenManager, RequestDuringAFadeWaitsForItsEnd)
{
    Fixture f;
    f.screens.open("a");
    f.screens.open("b", 200);
    f.take();
    f.clock.advance(50);
    f.screens.open("c");
    EXPECT_EQ(f.take(), Log{});
    f.clock.advance(150);
    EXPECT_EQ(f.take(), (Log{"exit a", "enter b", "load c", "create c", "willEnter c", "exit b", "enter c"}));
}

TEST(ScreenManager, ReleasingTheScreenBeingLeftIsHarmless)
{
    Fixture f;
    f.screens.open("start");
    f.take();
    f.onCreate["ques1"] = [&] { f.screens.release("start"); };
    f.screens.open("ques1", 200);
    // The released screen is destroyed once the handler is done, gets no exit...
    f.clock.advance(1);
    EXPECT_FALSE(f.screens.isLoaded("start"));
    // ...its picture stays on the stage until the change ends but takes no touches.
    f.stage.touch(engine::TouchPhase::Began, 400, 600);
    f.stage.touch(engine::TouchPhase::Ended, 400, 600);
    f.clock.advance(199);
    EXPECT_EQ(f.take(), (Log{"load ques1", "create ques1", "willEnter ques1", "destroy start", "enter ques1"}));
    EXPECT_EQ(f.stage.screenLayer().children().size(), 1u);
    // The next opening loads it afresh.
    f.screens.open("start");
    EXPECT_EQ(f.take(), (Log{"load start", "create start", "willEnter start", "exit ques1", "enter start"}));
}

TEST(ScreenManager, DiscardedViewComesBackEmptyWithACreate)
{
    Fixture f;
    f.onExit["next"] = [&] { f.screens.discardView("next"); };
    f.screens.open("next");
    f.screens.open("q");
    EXPECT_EQ(f.screens.viewOf("next"), nullptr);
    f.take();
    f.screens.open("next");
    EXPECT_EQ(f.take(), (Log{"create next", "willEnter next", "exit q", "enter next"}));
    EXPECT_EQ(f.screens.viewOf("next")->children().size(), 1u);  // only what this create made
}

TEST(ScreenManager, OpenFromAScreenEventRunsAfterIt)
{
    Fixture f;
    f.onEnter["a"] = [&] { f.screens.open("b"); };
    f.screens.open("a");
    EXPECT_EQ(f.take(), (Log{"load a", "create a", "willEnter a", "enter a", "load b", "create b", "willEnter b",
                             "exit a", "enter b"}));
}

TEST(ScreenManager, UnknownAndUnloadedNamesDoNothing)
{
    Fixture f;
    f.screens.open("unknown");
    f.screens.release("never-loaded");
    EXPECT_EQ(f.screens.current(), std::nullopt);
    EXPECT_EQ(f.take(), Log{});
}

TEST(ScreenManager, AChangeAskedForInAHandlerStartsOnceItHasReturnedAtTheSameTime)
{
    Fixture f;
    f.screens.open("a");
    f.clock.advance(100);
    f.take();
    // From a touch: the rest of the handler runs before anything of "b".
    f.onTouch["a"] = [&] {
        f.screens.open("b");
        f.log.push_back("handler done");
    };
    f.stage.touch(engine::TouchPhase::Began, 400, 600);
    EXPECT_EQ(f.take(), (Log{"touch a", "handler done", "load b", "create b", "willEnter b", "exit a", "enter b"}));
    // From a timer: the change starts at the timer's own time.
    engine::Ms startedAt = -1;
    f.onCreate["c"] = [&] { startedAt = f.clock.now(); };
    f.clock.after(50, [&] {
        f.screens.open("c");
        f.log.push_back("timer done");
    });
    f.clock.advance(80);
    EXPECT_EQ(startedAt, 150);
    EXPECT_EQ(f.take(), (Log{"timer done", "load c", "create c", "willEnter c", "exit b", "enter c"}));
}

TEST(ScreenManager, AVisitEndsAsTheChangeAwayBeginsAndItsTimersNeverFire)
{
    Fixture f;
    f.screens.open("a");
    f.clock.advance(50);
    f.screens.open("b", 200);  // a's timer would be due at 100, during the fade
    f.clock.advance(200);
    f.screens.open("a");       // a's second visit: a new timer, due at 350
    f.take();
    f.clock.advance(150);
    EXPECT_EQ(f.take(), (Log{"timer a"}));  // one timer: b's visit ended before its own was due
}

TEST(ScreenManager, AFingerHeldAcrossAChangeIsNotHeardWhenLifted)
{
    // With and without a fade, lifted during the change and after it, and
    // with the screen released while being left.
    struct Case {
        engine::Ms fade, liftAfter;
        bool releaseLeft;
    };
    for (const Case c : {Case{0, 0, false}, Case{200, 1, false}, Case{200, 150, false}, Case{200, 300, false},
                         Case{200, 1, true}, Case{0, 0, true}}) {
        Fixture f;
        f.screens.open("a");
        if (c.releaseLeft) f.onCreate["b"] = [&] { f.screens.release("a"); };
        f.stage.touch(engine::TouchPhase::Began, 400, 600);
        f.take();
        f.screens.open("b", c.fade);
        f.clock.advance(c.liftAfter);
        f.stage.touch(engine::TouchPhase::Moved, 400, 600);
        f.stage.touch(engine::TouchPhase::Ended, 400, 600);
        for (const auto& line : f.take())
            EXPECT_NE(line, "touch a") << "fade " << c.fade << ", lifted after " << c.liftAfter;
    }
}

}  // namespace

// Times are the thread's CPU time: read the "CPU" column. A frame has 25 ms.

#include <csignal>
#include <ctime>
#include <set>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "core/core_pool.h"
#include "core/load_manager.h"
#include "core/scene.h"
#include "drive/tour.h"
#include "floor.h"
#include "game/common/routes.h"
#include "scenes.h"
#include "widgets/screen.h"

namespace talvero::bench {
namespace {

using benchmark::State;
using SceneMaker = std::unique_ptr<LiveScene> (*)();

/// Twenty seconds of play.
constexpr int kFrames = 800;
constexpr int kOpenings = 20;
constexpr int kFurtherRounds = 20;

bool anyFault = false;

bool failed(State& state, const std::optional<std::string>& fault) {
    if (fault) state.SkipWithError(fault->c_str());
    anyFault |= fault.has_value();
    return fault.has_value();
}

double cpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Of the whole process so far, with the sandbox in it.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

template <class Scene, auto... arguments>
std::unique_ptr<LiveScene> make() {
    return std::make_unique<Scene>(arguments...);
}

/// Runs `work` so many times, and reports its slowest run and the share of a core that it takes at one a frame.
/// `untimed` comes before each run.
void measure(State& state, int times, const Action& work, const Action& untimed = {}) {
    double worst = 0, total = 0;
    while (state.KeepRunningBatch(times)) {
        for (int i = 0; i < times; ++i) {
            if (untimed) {
                state.PauseTiming();
                untimed();
                state.ResumeTiming();
            }
            const double start = cpuMillis();
            work();
            const double spent = cpuMillis() - start;
            worst = std::max(worst, spent);
            total += spent;
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["frame_%"] = 100 * total / static_cast<double>(state.iterations() * Scene::kFrame.count());
}

void frames(State& state, SceneMaker makeScene) {
    const auto scene = makeScene();
    if (failed(state, scene->fault())) return;
    measure(state, kFrames, [&] { scene->playFrame(); });
    failed(state, scene->fault());
}

/// As `frames`, without the saving of painting only what has changed.
void wholeFrames(State& state, SceneMaker makeScene) {
    const auto scene = makeScene();
    if (failed(state, scene->fault())) return;
    measure(state, kFrames, [&] {
        scene->driver.renderer().forgetFrame();
        scene->playFrame();
    });
    failed(state, scene->fault());
}

/// Turned pictures are sampled a little differently; anything more means that the floor draws something else.
std::optional<std::string> difference(const Pixels& a, const Pixels& b) {
    const auto green = [](std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 255); };
    std::size_t unlike = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i) unlike += std::abs(green(a.data[i]) - green(b.data[i])) > 16;
    if (unlike > a.data.size() / 100) return fmt::format("{} pixels differ from the client's", unlike);
    return std::nullopt;
}

void floorFrames(State& state, SceneMaker makeScene) {
    const auto scene = makeScene();
    const Renderer& renderer = scene->driver.renderer();
    Floor floor(renderer.size());
    for (int i = 0; i < kFrames; ++i) floor.record(scene->playFrame() ? renderer.lastFrame() : std::vector<Draw>());
    if (failed(state, scene->fault())) return;
    measure(state, kFrames, [&, next = std::size_t{0}]() mutable { floor.replay(next++ % kFrames); });
    failed(state, difference(floor.screenshot(), renderer.screenshot()));
}

/// The splash and the picture book take their pictures out of the cache themselves, so these are put back.
void cacheAgain(std::string_view name, Driver& driver) {
    if (name != "LoadingStartView" && name != "PictureView") return;
    const std::vector<std::string> urls =
        name == "PictureView" ? Survey::take().pictures : std::vector<std::string>{"Default@2x.png", "cooperate.png"};
    navigator().disposeCurView();
    const Connection loading = LoadManager::getInstance().addLoadFiles(urls, [](const auto&) {});
    driver.settle();
}

void reopen(std::string_view name, Screen& screen) {
    // The contents of these are asked for by whoever opens them.
    if (name == "MailView") return openMail(screen.preView);
    if (name == "PeiYangView") return resumeCultivation(screen.preView);
    // On closing, these free their pictures or forget what they were opened for.
    if (name == "FightView" || name == "ExerciseTip") return screen.rebuild();
    navigator().setCurrentView(screen);
}

/// Closes the screen and opens it again, waits for its replies and pictures, and paints all of it. The sandbox's time
/// is included. The two counts of pictures show that it is the screen that the taps had led to.
void reopening(State& state, LiveScene& scene, std::string_view screen) {
    if (failed(state, scene.fault())) return;
    Renderer& renderer = scene.driver.renderer();
    auto& view = dynamic_cast<Screen&>(*navigator().getCurrentView());
    const std::size_t picturesByTaps = renderer.lastFrame().size();
    const auto open = [&] {
        reopen(screen, view);
        scene.driver.settle();
        renderer.forgetFrame();
        Scene::getInstance().stage.render(renderer);
    };
    measure(state, kOpenings, open, [&] { cacheAgain(screen, scene.driver); });
    state.counters.erase("frame_%");
    state.counters["pictures"] = static_cast<double>(renderer.lastFrame().size());
    state.counters["pictures_by_taps"] = static_cast<double>(picturesByTaps);
    failed(state, scene.fault());
}

void opening(State& state, std::string_view screen) {
    LiveScene scene(screen);
    reopening(state, scene, screen);
}

/// The pack with so many items, opened on the tab that shows them.
void packOpening(State& state, SceneMaker makeScene) {
    const auto scene = makeScene();
    reopening(state, *scene, "PackUIView");
}

void tours(State& state) {
    Driver driver({}, {.veteran = true});
    if (failed(state, tour::walk(driver, tour::wayIn())) || failed(state, tour::walk(driver, tour::round()))) return;
    state.counters["peak_MB"] = peakMegabytes();
    const std::size_t places = CorePool::size();
    while (state.KeepRunningBatch(kFurtherRounds)) {
        for (int i = 0; i < kFurtherRounds; ++i) {
            if (failed(state, tour::walk(driver, tour::round()))) return;
        }
    }
    state.counters["last_peak_MB"] = peakMegabytes();
    state.counters["pool_growth"] = static_cast<double>(CorePool::size() - places);
}

void add(const std::string& name, auto function, auto... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), function, arguments...)->Unit(benchmark::kMillisecond);
}

void addAll() {
    add("tour", tours);  // first, while the process's peak is its own
    const std::pair<std::string_view, SceneMaker> scenes[] = {{"battle", make<Battle>}, {"pack", make<Pack>}};
    for (const auto& [name, maker] : scenes) {
        add(fmt::format("frame/{}", name), frames, maker);
        add(fmt::format("whole/{}", name), wholeFrames, maker);
        add(fmt::format("floor/{}", name), floorFrames, maker);
    }
    add("scroll/10", frames, make<Pack, 10>);
    add("scroll/1000", frames, make<Pack, 1000>);
    add("open/pack/10", packOpening, make<Pack, 10>);
    add("open/pack/1000", packOpening, make<Pack, 1000>);
    add("idle/home", frames, make<Home>);

    std::set<std::string_view> screens;
    for (const auto stops : {tour::wayIn(), tour::round()}) {
        for (const tour::Stop& stop : stops) {
            if (screens.insert(stop.screen).second) add(fmt::format("open/{}", stop.screen), opening, stop.screen);
        }
    }
}

}  // namespace
}  // namespace talvero::bench

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    // Each benchmark is one batch of a fixed length: a fight does not last for ever.
    std::string oneBatch = "--benchmark_min_time=0";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, oneBatch.data());
    benchmark::Initialize(&++argc, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return 1;
    talvero::bench::addAll();
    benchmark::RunSpecifiedBenchmarks();
    return talvero::bench::anyFault ? 1 : 0;
}

// What an analytics event costs the frame that sends it: one event through the manager into the
// local analytics file (a JSON line, appended and flushed), and the file write alone. A frame has
// 16 ms; an event must stay far below that.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/node.h"
#include "platform/headless/harness.h"
#include "services/firebase_manager.h"
#include "services/local_analytics_service.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFile() {
    return fs::temp_directory_path() / ("boardgames_analytics_bench_" + std::to_string(::getpid())) /
           "analytics.jsonl";
}

void BM_LocalFileEvent(benchmark::State& state) {
    const fs::path file = BenchFile();
    headless::CapturedLog log;
    {
        services::LocalAnalyticsService service(file, log);
        service.CheckDependencies([](int) {});
        service.WaitForCheck();
        for (auto _ : state) service.LogEvent(service.SelectContentEventName(), "GDPR", "Mostrar");
    }
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_LocalFileEvent);

void BM_ManagerEventToLocalFile(benchmark::State& state) {
    const fs::path file = BenchFile();
    headless::CapturedLog serviceLog;
    {
        services::LocalAnalyticsService service(file, serviceLog);
        headless::HarnessOptions options;
        options.analytics = &service;
        headless::Harness h(options);
        h.App().RegisterScene("Bench/Analytics", [](engine::Node& root) {
            root.AddChild("Analytics").AddComponent<services::FirebaseManager>();
        });
        h.Load("Bench/Analytics");
        service.WaitForCheck();
        h.Frame();
        auto& manager = *services::FirebaseManager::Instance();
        for (auto _ : state) {
            manager.FirebaseEvent("GDPR", "Mostrar");
            // The manager's debug lines pile up in the captured log otherwise.
            state.PauseTiming();
            h.Log().Clear();
            state.ResumeTiming();
        }
    }
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_ManagerEventToLocalFile);

}  // namespace

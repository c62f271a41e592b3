// The desktop's local analytics service: one JSON line per event in a capped file with one older
// file, a readiness answer from a worker thread once the file is open, and an error status (events
// kept by the caller) when the folder cannot be written. The last test runs the real app on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/headless/headless_services.h"
#include "services/analytics_record.h"
#include "services/local_analytics_service.h"
#include "services_fixture.h"
#include "support/bounded_child.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using services::LocalAnalyticsService;

// 2026-12-23 23:01:02.345 UTC, one second further on each reading.
struct ManualClock {
    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(1'798'066'862'345));
    LocalAnalyticsService::Clock Reader() {
        return [this] {
            const auto t = now;
            now += std::chrono::seconds(1);
            return t;
        };
    }
};

using testsupport::TempFolder;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Asks for readiness and waits for the answer; returns it with the thread that gave it.
std::pair<int, std::thread::id> CheckAndWait(LocalAnalyticsService& service) {
    std::promise<std::pair<int, std::thread::id>> answer;
    service.CheckDependencies([&](int status) { answer.set_value({status, std::this_thread::get_id()}); });
    return answer.get_future().get();
}

TEST(LocalAnalytics, EventsAreAppendedAsOneJsonLineEachAfterAWorkerOpenedTheFile) {
    TempFolder folder;
    const fs::path file = folder.Path() / "analytics.jsonl";
    std::ofstream(file) << "{\"earlier\":\"run\"}\n";
    headless::CapturedLog log;
    ManualClock clock;
    LocalAnalyticsService service(file, log, LocalAnalyticsService::kDefaultCapBytes, clock.Reader());

    const auto [status, thread] = CheckAndWait(service);
    EXPECT_EQ(status, engine::AnalyticsService::kAvailable);
    EXPECT_NE(thread, std::this_thread::get_id());
    service.LogEvent(service.SelectContentEventName(), "GDPR", "Mostrar");
    service.LogEvent("GDPR_Aceptar");
    service.LogEvent("say", "quote \"this\"", "line\nbreak\\");

    const std::vector<std::string> expected = {
        "{\"earlier\":\"run\"}",
        R"({"time":"2026-12-23T23:01:02.345Z","name":"select_content","parameter":"GDPR","value":"Mostrar"})",
        R"({"time":"2026-12-23T23:01:03.345Z","name":"GDPR_Aceptar","parameter":null,"value":null})",
        R"({"time":"2026-12-23T23:01:04.345Z","name":"say","parameter":"quote \"this\"","value":"line\nbreak\\"})",
    };
    EXPECT_EQ(Lines(file), expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LocalAnalytics, AFullFileBecomesTheOneOlderFileAndANewOneBegins) {
    TempFolder folder;
    const fs::path file = folder.Path() / "analytics.jsonl";
    const fs::path older = LocalAnalyticsService::OlderFile(file);
    EXPECT_EQ(older.filename(), "analytics.1.jsonl");
    headless::CapturedLog log;
    ManualClock clock;
    const std::string one = services::AnalyticsRecordLine(clock.now, "e0", std::nullopt, std::nullopt);
    // Room for exactly three lines of this length.
    LocalAnalyticsService service(file, log, 3 * one.size(), clock.Reader());
    ASSERT_EQ(CheckAndWait(service).first, engine::AnalyticsService::kAvailable);

    auto names = [](const fs::path& f) {
        std::vector<std::string> found;
        for (const auto& line : Lines(f)) found.push_back(line.substr(line.find("\"name\":") + 8, 2));
        return found;
    };
    for (int i = 0; i < 3; ++i) service.LogEvent("e" + std::to_string(i));
    EXPECT_EQ(names(file), (std::vector<std::string>{"e0", "e1", "e2"}));
    EXPECT_FALSE(fs::exists(older));

    service.LogEvent("e3");
    EXPECT_EQ(names(older), (std::vector<std::string>{"e0", "e1", "e2"}));
    EXPECT_EQ(names(file), (std::vector<std::string>{"e3"}));

    // The next rotation replaces the older file: two files at most, each within the cap.
    for (int i = 4; i < 7; ++i) service.LogEvent("e" + std::to_string(i));
    EXPECT_EQ(names(older), (std::vector<std::string>{"e3", "e4", "e5"}));
    EXPECT_EQ(names(file), (std::vector<std::string>{"e6"}));
    EXPECT_LE(fs::file_size(file), 3 * one.size());
    EXPECT_LE(fs::file_size(older), 3 * one.size());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LocalAnalytics, AFileAlreadyAtItsCapIsRotatedBeforeTheFirstNewLine) {
    TempFolder folder;
    const fs::path file = folder.Path() / "analytics.jsonl";
    std::ofstream(file) << std::string(100, 'x') << '\n';
    headless::CapturedLog log;
    LocalAnalyticsService service(file, log, 64);
    ASSERT_EQ(CheckAndWait(service).first, engine::AnalyticsService::kAvailable);
    service.LogEvent("new");
    EXPECT_EQ(Lines(LocalAnalyticsService::OlderFile(file)), std::vector<std::string>{std::string(100, 'x')});
    ASSERT_EQ(Lines(file).size(), 1u);
}

TEST(LocalAnalytics, AFolderThatCannotBeWrittenAnswersAnErrorAndKeepsNothing) {
    TempFolder folder;
    // A plain file where the folder should be: nothing can be made under it, whoever runs this.
    const fs::path notAFolder = folder.Path() / "data";
    std::ofstream(notAFolder) << "x";
    const fs::path file = notAFolder / "analytics.jsonl";
    headless::CapturedLog log;
    LocalAnalyticsService service(file, log);

    const auto [status, thread] = CheckAndWait(service);
    EXPECT_EQ(status, LocalAnalyticsService::kFolderNotWritable);
    EXPECT_NE(thread, std::this_thread::get_id());
    service.LogEvent("lost");
    service.LogEvent("lost too");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(log.Lines().size(), 1u);  // one line, not one per event
}

// Something other than a regular file at the file's name: a FIFO nobody reads (opening it for
// writing would wait for ever, and quitting with it), a link to another file (events would land
// in the link's target), a folder. It is set aside with a log line and the events go to a new
// file of their own.
TEST(LocalAnalytics, AnythingButARegularFileIsSetAsideWithoutBlockingOrFollowingIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& other)> make;
        std::function<bool(const fs::path& aside)> stillThere;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& aside) { return fs::is_fifo(fs::symlink_status(aside)); }},
        {"a link to another file",
         [](const fs::path& file, const fs::path& other) {
             std::ofstream(other) << "someone else's\n";
             fs::create_symlink(other, file);
         },
         [](const fs::path& aside) { return fs::is_symlink(fs::symlink_status(aside)); }},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directories(file / "inside"); },
         [](const fs::path& aside) { return fs::is_directory(aside / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder.Path() / "analytics.jsonl";
        const fs::path other = folder.Path() / "other.txt";
        c.make(file, other);
        const auto end = test_support::RunBounded([&] {
            headless::CapturedLog log;
            LocalAnalyticsService service(file, log);
            if (CheckAndWait(service).first != engine::AnalyticsService::kAvailable) return 1;
            service.LogEvent("kept");
            return log.Contains("Analytics: " + file.string() + " is not a regular file; kept it as " +
                                file.string() + ".damaged and began a new file")
                       ? 0
                       : 2;
        });
        ASSERT_TRUE(end.Succeeded()) << end.Describe();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        ASSERT_EQ(Lines(file).size(), 1u);
        EXPECT_NE(Lines(file)[0].find(R"("name":"kept")"), std::string::npos);
        fs::path aside = file;
        aside += ".damaged";
        EXPECT_TRUE(c.stillThere(aside)) << "what stood there is kept as it was";
        if (fs::exists(other)) {
            EXPECT_EQ(Lines(other), std::vector<std::string>{"someone else's"});
        }
    }
}

// A run that ended in the middle of a line (the power gone as it wrote): the next event starts
// on a line of its own instead of being glued to the cut one.
TEST(LocalAnalytics, AFileThatDoesNotEndWithANewlineGetsOneBeforeTheNextEvent) {
    TempFolder folder;
    const fs::path file = folder.Path() / "analytics.jsonl";
    std::ofstream(file) << "{\"cut\":";
    headless::CapturedLog log;
    ManualClock clock;
    LocalAnalyticsService service(file, log, LocalAnalyticsService::kDefaultCapBytes, clock.Reader());
    ASSERT_EQ(CheckAndWait(service).first, engine::AnalyticsService::kAvailable);
    service.LogEvent("next");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"cut\":");
    EXPECT_EQ(lines[1], R"({"time":"2026-12-23T23:01:02.345Z","name":"next","parameter":null,"value":null})");
}

TEST(LocalAnalytics, TheAppsPrivacyEventsLandInTheFile) {
    TempFolder folder;
    const fs::path file = folder.Path() / "analytics.jsonl";
    headless::CapturedLog serviceLog;
    LocalAnalyticsService service(file, serviceLog);
    headless::HarnessOptions options = services_test::Options("SE");
    options.analytics = &service;
    {
        services_test::AppRun run(options);
        run.Start();
        service.WaitForCheck();
        run.h.Frame();
        ASSERT_TRUE(run.Analytics().IsFireBaseReady());
        ASSERT_TRUE(run.h.Tap(services_test::kAcceptPath));
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("name":"select_content","parameter":"GDPR","value":"Mostrar"})"),
              std::string::npos);
    EXPECT_NE(lines[1].find(R"("name":"select_content","parameter":"GDPR","value":"Aceptar"})"),
              std::string::npos);
}

}  // namespace

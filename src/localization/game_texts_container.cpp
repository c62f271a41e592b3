/*
 * Loads the translation table at most once, from Start or the first GetTexts, and reports the
 * outcome in the app's log. Load fetches the CSV text, has Texts::Load parse and check it, logs
 * the notes, and then either logs the problems or moves the finished table into texts_.
 */
#include "localization/game_texts_container.h"

#include "engine/app.h"
#include "engine/node.h"

namespace localization {

const Texts& GameTextsContainer::GetTexts() {
    Load();
    return texts_;
}

void GameTextsContainer::Load() {
    if (attempted_) return;
    // Set before the work, so a missing or broken resource is not loaded and logged again at every
    // GetTexts.
    attempted_ = true;
    engine::App& app = GetApp();
    const std::string prefix = "Texts: the translation table \"" + resourceName + "\" ";
    const auto csv = app.Services().texts.Load(resourceName);
    if (!csv) {
        app.LogLine(prefix + "is missing; texts are unavailable and labels show their text codes");
        return;
    }
    TextsLoad load = Texts::Load(*csv);
    // Notes are logged even for a good table; they do not stop it from being used.
    for (std::size_t i = 0; i < load.notes.size() && i < kMaxLoggedProblems; ++i) {
        const TableProblem& note = load.notes[i];
        app.LogLine(prefix + "line " + std::to_string(note.position.line) + ", column " +
                    std::to_string(note.position.column) + ": " + note.message);
    }
    if (!load.Ok()) {
        app.LogLine(prefix + "breaks the layout rules (" + std::to_string(load.problems.size()) +
                    " problems); texts are unavailable and labels show their text codes");
        for (std::size_t i = 0; i < load.problems.size() && i < kMaxLoggedProblems; ++i) {
            const TableProblem& problem = load.problems[i];
            app.LogLine(prefix + "line " + std::to_string(problem.position.line) + ", column " +
                        std::to_string(problem.position.column) + ": " + problem.message);
        }
        // With 14 problems, 10 are written out and this line says "and 4 more problems".
        if (load.problems.size() > kMaxLoggedProblems) {
            app.LogLine(prefix + "and " + std::to_string(load.problems.size() - kMaxLoggedProblems) +
                        " more problems");
        }
        return;
    }
    texts_ = std::move(load.texts);
}

}  // namespace localization

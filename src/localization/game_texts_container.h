#pragma once

#include <string>

#include "engine/component.h"
#include "localization/texts.h"

namespace localization {

// Holds the app's translation table, loaded from the text resource "Texts" when the component
// starts (or at the first request for it, whichever comes first). A missing or broken resource
// leaves the table unloaded, with a log line for each problem.
class GameTextsContainer : public engine::Component {
  public:
    static constexpr const char* kResourceName = "Texts";
    // At most this many problems of a broken table are logged, then a count of the rest.
    static constexpr std::size_t kMaxLoggedProblems = 10;

    std::string resourceName = kResourceName;
    Texts texts_;

    // The table, loading it first if that has not been tried yet.
    const Texts& GetTexts();
    bool IsLoaded() const { return texts_.IsLoaded(); }
    // Loads the table once; later calls do nothing.
    void Load();

  protected:
    void Start() override { Load(); }

  private:
    bool attempted_ = false;
};

}  // namespace localization

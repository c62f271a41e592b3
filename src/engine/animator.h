#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

// Named animation triggers: code fires a trigger by name and the scene content decides what
// plays. A trigger with no reaction is remembered as fired and otherwise ignored.
class Animator : public Component {
  public:
    void On(const std::string& trigger, std::function<void()> reaction) {
        reactions_[trigger].push_back(std::move(reaction));
    }
    void SetTrigger(const std::string& trigger) {
        fired_.push_back(trigger);
        const auto it = reactions_.find(trigger);
        if (it == reactions_.end()) return;
        for (const auto& reaction : it->second) reaction();
    }
    const std::vector<std::string>& FiredTriggers() const { return fired_; }

  private:
    std::map<std::string, std::vector<std::function<void()>>> reactions_;
    std::vector<std::string> fired_;
};

}  // namespace engine

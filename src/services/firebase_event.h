#pragma once

#include <string>
#include <utility>

namespace services {

// An analytics event waiting for the service: a name-and-value event (sent through the
// select-content form when its time comes) or a name-only event (empty value).
class FirebaseEvent {
  public:
    FirebaseEvent(bool isSelectContent, std::string string1, std::string string2)
        : isSelectContent_(isSelectContent), str1_(std::move(string1)), str2_(std::move(string2)) {}

    bool isSelectContent() const { return isSelectContent_; }
    const std::string& GetStr1() const { return str1_; }
    const std::string& GetStr2() const { return str2_; }

    friend bool operator==(const FirebaseEvent&, const FirebaseEvent&) = default;

  private:
    bool isSelectContent_;
    std::string str1_;
    std::string str2_;
};

}  // namespace services

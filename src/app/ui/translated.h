#pragma once

#include <functional>
#include <string>

#include "app/ui/ui_kit.h"

// Builders for texts that follow the display language: each label carries a SetText with its
// text code, so it shows the code's text in the current language and changes with it.
namespace ui {

// A label showing text code `textCode`.
engine::Node& MakeTranslatedLabel(engine::Node& parent, std::string name, engine::Rect rect,
                                  std::string textCode, engine::TextStyle style = {});

// MakeTextButton whose "Label" child shows text code `textCode`.
engine::Node& MakeTranslatedTextButton(engine::Node& parent, std::string name, engine::Rect rect,
                                       std::string picture, std::string textCode,
                                       std::function<void()> onClick, float fontSize = kBodySize);

// A wide button with an icon child named "Icon" at its left and a translated "Label" child
// filling the rest, for buttons whose meaning an icon makes quicker to find.
engine::Node& MakeIconTextButton(engine::Node& parent, std::string name, engine::Rect rect,
                                 std::string picture, std::string icon, std::string textCode,
                                 std::function<void()> onClick, float fontSize = kBodySize);

}  // namespace ui

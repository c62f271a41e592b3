#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/label.h"

namespace engine {

class Node;
class RichLabel;

// One thing to draw, in world coordinates, with every inherited opacity already applied.
struct DrawCommand {
    enum class Kind { Picture, Rectangle, Text, RichText };
    Kind kind = Kind::Rectangle;
    Rect rect;
    float rotationDegrees = 0.0f;
    Color color;  // tint or fill, alpha includes group opacity
    std::string picture;
    float cornerRadius = 0.0f;
    bool preserveAspect = false;
    std::string text;
    TextStyle style;
    Color linkColor;
    RichLabel* richLabel = nullptr;  // so the backend can report where the links landed
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// Flattens what is visible of the tree into draw order: an object's own widgets, then its
// children in order. Hidden objects and fully transparent commands are left out.
void AppendDrawCommands(Node& root, std::vector<DrawCommand>& out);

}  // namespace engine

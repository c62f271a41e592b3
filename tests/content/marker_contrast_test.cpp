// The legal-move markers stand out on every square they can be shown on: their marking colour
// has at least the 3:1 contrast of WCAG's non-text rule against each colour of the board's
// playing surface, read from the pictures themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/asset_text_resources.h"

namespace {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

using Attributes = std::map<std::string, std::string>;

struct Tag {
    std::string name;
    Attributes attributes;
};

std::string ReadPicture(const std::string& name) {
    std::ifstream in(engine::DefaultAssetsFolder() / "pictures" / (name + ".svg"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Tag> Tags(const std::string& svg) {
    static const std::regex tag(R"(<([a-zA-Z]+)([^>]*)>)");
    static const std::regex attribute(R"re(([a-zA-Z-]+)="([^"]*)")re");
    std::vector<Tag> tags;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
        Tag t{(*it)[1].str(), {}};
        const std::string body = (*it)[2].str();
        for (auto a = std::sregex_iterator(body.begin(), body.end(), attribute); a != std::sregex_iterator();
             ++a)
            t.attributes[(*a)[1].str()] = (*a)[2].str();
        tags.push_back(std::move(t));
    }
    return tags;
}

std::optional<Rgb> Hex(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    const unsigned v = std::stoul(text.substr(1), nullptr, 16);
    return Rgb{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

double Number(const Attributes& a, const std::string& key, double otherwise) {
    const auto it = a.find(key);
    return it == a.end() ? otherwise : std::stod(it->second);
}

// The colours a paint stands for: itself, or every stop of the gradient it names.
std::vector<Rgb> PaintColours(const std::string& paint,
                              const std::map<std::string, std::vector<Rgb>>& gradients) {
    if (auto c = Hex(paint)) return {*c};
    static const std::regex url(R"(url\(#([^)]+)\))");
    std::smatch m;
    if (std::regex_match(paint, m, url)) {
        const auto it = gradients.find(m[1].str());
        return it == gradients.end() ? std::vector<Rgb>{} : it->second;
    }
    ADD_FAILURE() << "paint " << paint << " is neither a colour nor a gradient";
    return {};
}

std::map<std::string, std::vector<Rgb>> Gradients(const std::vector<Tag>& tags) {
    std::map<std::string, std::vector<Rgb>> gradients;
    std::string current;
    for (const Tag& t : tags) {
        if (t.name == "linearGradient" || t.name == "radialGradient") current = t.attributes.at("id");
        // A translucent stop belongs to a shading laid over the surface, not to the surface.
        if (t.name == "stop" && !current.empty() && Number(t.attributes, "stop-opacity", 1.0) >= 1.0) {
            if (auto c = Hex(t.attributes.at("stop-color"))) gradients[current].push_back(*c);
        }
    }
    return gradients;
}

// The colours of the board's playing surface: the ground under the 8x8 area (or the morris
// surface), which the 576x576 rect at 32,32 paints, and every 72x72 square drawn on it.
std::vector<Rgb> SurfaceColours(const std::string& board) {
    const std::vector<Tag> tags = Tags(ReadPicture(board));
    const auto gradients = Gradients(tags);
    std::vector<Rgb> colours;
    for (const Tag& t : tags) {
        if (t.name != "rect" || !t.attributes.contains("fill")) continue;
        const Attributes& a = t.attributes;
        const bool ground = Number(a, "x", 0) == 32 && Number(a, "y", 0) == 32 &&
                            Number(a, "width", 0) == 576 && Number(a, "height", 0) == 576;
        const bool square = Number(a, "width", 0) == 72 && Number(a, "height", 0) == 72;
        if ((!ground && !square) || Number(a, "opacity", 1.0) < 1.0) continue;
        for (const Rgb& c : PaintColours(a.at("fill"), gradients)) colours.push_back(c);
    }
    return colours;
}

// The marker's marking part, the element with id "dot": its fill, or its stroke when it has no
// fill, with the opacity it is drawn at.
struct Mark {
    Rgb colour;
    double alpha = 1.0;
};

std::optional<Mark> MarkOf(const std::string& marker) {
    for (const Tag& t : Tags(ReadPicture(marker))) {
        const Attributes& a = t.attributes;
        if (!a.contains("id") || a.at("id") != "dot") continue;
        const bool filled = a.contains("fill") && a.at("fill") != "none";
        const std::string paint = filled ? a.at("fill") : a.at("stroke");
        const auto colour = Hex(paint);
        if (!colour) return std::nullopt;
        const double own = Number(a, filled ? "fill-opacity" : "stroke-opacity", 1.0);
        return Mark{*colour, own * Number(a, "opacity", 1.0)};
    }
    return std::nullopt;
}

double Luminance(Rgb c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Over(const Mark& mark, Rgb ground) {
    const double a = mark.alpha;
    return {mark.colour.r * a + ground.r * (1 - a), mark.colour.g * a + ground.g * (1 - a),
            mark.colour.b * a + ground.b * (1 - a)};
}

struct Pairing {
    const char* game;
    const char* board;
    const char* marker;
};

TEST(MarkerContrast, EveryLegalMoveMarkerStandsOutOnEverySquareColour) {
    const Pairing pairings[] = {
        {"chess", "board_chess", "marker_move"},
        {"checkers", "board_checkers", "marker_move"},
        {"reversi", "board_reversi", "marker_move"},
        {"morris", "board_morris", "point_marker"},
    };
    constexpr double kMinimum = 3.0;
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(p.game);
        const std::optional<Mark> mark = MarkOf(p.marker);
        ASSERT_TRUE(mark) << p.marker << " has no element with id \"dot\" in one colour";
        const std::vector<Rgb> surface = SurfaceColours(p.board);
        ASSERT_FALSE(surface.empty()) << p.board << " shows no playing surface";
        for (const Rgb& ground : surface) {
            EXPECT_GE(Contrast(Over(*mark, ground), ground), kMinimum)
                << p.marker << " on " << p.board << " colour " << ground.r * 255 << "," << ground.g * 255
                << "," << ground.b * 255;
        }
    }
}

}  // namespace

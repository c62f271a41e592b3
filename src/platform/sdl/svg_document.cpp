/*
 * Finds the root <svg> tag by plain text search, takes the picture's size from it, and rewrites
 * that one tag so the same drawing comes out at another size or as a band of rows. Parse stores
 * the text with the offsets of the tag's '<' and '>', and BandText later cuts the tag out between
 * them, so the text and both offsets must stay in step. The tag is taken to end at the first '>'
 * after "<svg".
 */
#include "platform/sdl/svg_document.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace sdl {

namespace {

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    // A match that fails a check is passed over and the search goes on behind it: in
    // "stroke-width" the name "width" follows '-', not white space, so it does not count.
    for (std::size_t pos = 0; (pos = tag.find(name, pos)) != std::string_view::npos; pos += name.size()) {
        // A whole attribute name: preceded by white space, followed by '='.
        if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
        std::size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(i + 1, end - i - 1));
    }
    return std::nullopt;
}

// Removes attribute `name` (with its value) from the tag text.
std::string WithoutAttribute(std::string tag, std::string_view name) {
    // After an erase `pos` stays put, because the text behind the attribute has moved there; only
    // a rejected match moves it on.
    for (std::size_t pos = 0; (pos = tag.find(name, pos)) != std::string::npos;) {
        const bool whole = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!whole || i >= tag.size() || tag[i] != '=') {
            pos += name.size();
            continue;
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size()) break;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) break;
        // Erases from the name through the closing quote. The white space in front stays and keeps
        // the neighbours apart.
        tag.erase(pos, end + 1 - pos);
    }
    return tag;
}

// A length such as "420", "420px" or "12.5": its number; nothing for percentages or junk.
std::optional<float> Length(const std::optional<std::string>& value) {
    if (!value || value->find('%') != std::string::npos) return std::nullopt;
    char* end = nullptr;
    // strtof stops at the first character it cannot use, so "420px" gives 420 and the unit is
    // ignored; `end` still at the start means there was no number.
    const float v = std::strtof(value->c_str(), &end);
    if (end == value->c_str() || v <= 0.0f) return std::nullopt;
    return v;
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    SvgDocument doc;
    const std::size_t begin = text.find("<svg");
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = text.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    const std::string_view tag(text.data() + begin, end - begin);
    if (const auto viewBox = Attribute(tag, "viewBox")) {
        std::istringstream in(*viewBox);
        std::vector<float> v;
        std::string part;
        // Numbers may be parted by spaces, commas or both: "0,0 24,24" is read as "0,0" and
        // "24,24", whose commas become spaces, giving 0 0 24 24.
        while (in >> part) {
            for (char& c : part) {
                if (c == ',') c = ' ';
            }
            std::istringstream numbers(part);
            float f = 0.0f;
            while (numbers >> f) v.push_back(f);
        }
        // A viewBox with another count of numbers, or without a positive size, is ignored, and
        // width and height must then give the size.
        if (v.size() == 4 && v[2] > 0.0f && v[3] > 0.0f) {
            doc.viewX_ = v[0];
            doc.viewY_ = v[1];
            doc.width_ = v[2];
            doc.height_ = v[3];
            doc.hasViewBox_ = true;
        }
    }
    if (!doc.hasViewBox_) {
        const auto w = Length(Attribute(tag, "width"));
        const auto h = Length(Attribute(tag, "height"));
        if (!w || !h) return std::nullopt;
        doc.width_ = *w;
        doc.height_ = *h;
    }
    doc.rootBegin_ = begin;
    doc.rootEnd_ = end;
    // Moved last, since `tag` is a view into `text`.
    doc.text_ = std::move(text);
    return doc;
}

std::string SvgDocument::BandText(int w, int h, int firstRow, int rows) const {
    // Without a viewBox the drawing has no scale of its own; it is drawn at its size and stretched.
    if (!hasViewBox_ || h <= 0) return text_;
    // Stops short of the '>' at rootEnd_. A '/' left at the end comes off, so that the new
    // attributes go in front of it.
    std::string tag = text_.substr(rootBegin_, rootEnd_ - rootBegin_);
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    // The old attributes must go first: XML does not allow the same attribute twice in a tag.
    for (const char* name : {"width", "height", "preserveAspectRatio", "viewBox"})
        tag = WithoutAttribute(tag, name);
    // A picture 100 units high drawn 400 rows high has 0.25 units per row, so 100 rows from row
    // 200 show the 25 units that start at viewY_ + 50.
    const double unitsPerRow = static_cast<double>(height_) / h;
    std::ostringstream view;
    view.precision(9);
    view << viewX_ << ' ' << viewY_ + firstRow * unitsPerRow << ' ' << width_ << ' ' << rows * unitsPerRow;
    tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(rows) + "\" viewBox=\"" +
           view.str() + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += '/';
    return text_.substr(0, rootBegin_) + tag + text_.substr(rootEnd_);
}

}  // namespace sdl

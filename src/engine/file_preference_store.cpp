#include "engine/file_preference_store.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/regular_file.h"
#include "engine/set_aside.h"

namespace engine {

namespace {

constexpr const char* kHeader = "boardgames-preferences 1";

std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The file's lines. The writer ends lines with LF and escapes every CR and LF inside a key or a
// text, so a raw CR can only be a line ending another program wrote (CR LF, or a lone CR): it
// ends the line and is never part of a value.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file, Log& log)
    : PreferenceStore(&log), file_(std::move(file)), log_(log) {
    Load();
}

void FilePreferenceStore::RemoveLeftoverTemp() {
    // A save that was cut short (the app killed, the power gone) leaves its temporary file; the
    // file itself is still the last complete save.
    for (const std::filesystem::path& temp : LeftoverTemporaries(file_)) {
        std::error_code ec;
        if (std::filesystem::remove(temp, ec)) {
            log_.Write("Preferences: removed " + temp.string() + ", left by a save that did not finish");
        } else if (ec) {
            log_.Write("Preferences: cannot remove " + temp.string() +
                       ", left by a save that did not finish (" + ec.message() + ")");
        }
    }
}

void FilePreferenceStore::Load() {
    RemoveLeftoverTemp();
    // Opened without blocking and checked to be a regular file first: a FIFO at the name would
    // otherwise wait for a writer.
    auto read = ReadRegularFile(file_, kMaxFileBytes);
    if (const auto* problem = std::get_if<FileReadProblem>(&read)) {
        if (problem->kind != FileReadProblem::Kind::kMissing) SetAside(problem->reason);
        return;
    }
    const std::string content = std::move(std::get<std::string>(read));
    const std::vector<std::string_view> lines = SplitLines(content);
    if (lines.empty() || lines.front() != kHeader) {
        SetAside("its first line is not \"" + std::string(kHeader) + "\"");
        return;
    }
    std::map<std::string, Value> loaded;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::string lineNo = std::to_string(n + 1);
        if (line.empty()) continue;
        const auto tab1 = line.find('\t');
        const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        std::string key, text;
        if (tab2 == std::string_view::npos || tab1 != 1 ||
            !Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), key) || key.empty()) {
            SetAside("line " + lineNo + " is not a key and a value");
            return;
        }
        const std::string_view raw = line.substr(tab2 + 1);
        if (line[0] == 'i') {
            int v = 0;
            const auto [end, err] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
            if (err != std::errc{} || end != raw.data() + raw.size()) {
                SetAside("line " + lineNo + " holds no integer");
                return;
            }
            loaded[key] = v;
        } else if (line[0] == 's' && Unescape(raw, text)) {
            loaded[key] = text;
        } else {
            SetAside("line " + lineNo + " has an unknown kind or a bad escape");
            return;
        }
    }
    Values() = std::move(loaded);
    saved_ = Values();
}

void FilePreferenceStore::SetAside(const std::string& reason) {
    const auto moved = engine::SetAside(file_);
    if (const auto* error = std::get_if<std::string>(&moved)) {
        log_.Write("Preferences: cannot read " + file_.string() + " (" + reason +
                   ") and cannot move it aside (" + *error + "); using defaults");
        // Never overwrite a file we could not read: saving goes to a fresh name instead.
        file_ += ".new";
        return;
    }
    damagedCopy_ = std::get<std::filesystem::path>(moved);
    log_.Write("Preferences: cannot read " + file_.string() + " (" + reason + "); kept it as " +
               damagedCopy_.string() + " and using defaults");
}

bool FilePreferenceStore::Save() {
    // Nothing changed since the file was read or last written: it already holds these values.
    if (saved_ && *saved_ == Values()) return true;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string content = std::string(kHeader) + '\n';
    for (const auto& [key, value] : Values()) {
        if (const int* i = std::get_if<int>(&value)) {
            content += "i\t" + Escape(key) + '\t' + std::to_string(*i) + '\n';
        } else {
            content += "s\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value)) + '\n';
        }
    }
    if (const auto error = WriteFileAtomically(file_, content)) {
        log_.Write("Preferences: cannot save to " + file_.string() + ": " + *error +
                   "; the file keeps the values of the last save");
        return false;
    }
    saved_ = Values();
    return true;
}

}  // namespace engine

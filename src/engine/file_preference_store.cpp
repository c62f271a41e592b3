#include "engine/file_preference_store.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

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

// What the last failed system call said, or a plain word when it left nothing.
std::string ErrnoText() {
    const int error = errno;
    return error != 0 ? std::generic_category().message(error) : "unknown error";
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

std::filesystem::path FilePreferenceStore::TempFile() const {
    std::filesystem::path temp = file_;
    temp += ".tmp";
    return temp;
}

void FilePreferenceStore::RemoveLeftoverTemp() {
    // A save that was cut short (the app killed, the power gone) leaves its temporary file; the
    // file itself is still the last complete save.
    std::error_code ec;
    const std::filesystem::path temp = TempFile();
    const auto status = std::filesystem::symlink_status(temp, ec);
    if (ec || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))) return;
    if (std::filesystem::remove(temp, ec)) {
        log_.Write("Preferences: removed " + temp.string() + ", left by a save that did not finish");
    } else if (ec) {
        log_.Write("Preferences: cannot remove " + temp.string() + ", left by a save that did not finish (" +
                   ec.message() + ")");
    }
}

void FilePreferenceStore::Load() {
    RemoveLeftoverTemp();
    std::error_code ec;
    const auto status = std::filesystem::status(file_, ec);
    if (!std::filesystem::exists(status)) return;
    // Only a regular file is opened: opening a FIFO for reading would wait for a writer.
    if (!std::filesystem::is_regular_file(status)) {
        SetAside(std::filesystem::is_directory(status) ? "it is a directory, not a file"
                 : std::filesystem::is_fifo(status)    ? "it is a FIFO, not a file"
                                                       : "it is not a regular file");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        SetAside("it cannot be read");
        return;
    }
    const std::vector<std::string_view> lines = SplitLines(content.view());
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
}

void FilePreferenceStore::SetAside(const std::string& reason) {
    std::error_code ec;
    std::filesystem::path target = file_;
    target += ".damaged";
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = file_;
        target += ".damaged." + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        log_.Write("Preferences: cannot read " + file_.string() + " (" + reason +
                   ") and cannot move it aside (" + ec.message() + "); using defaults");
        // Never overwrite a file we could not read: saving goes to a fresh name instead.
        file_ += ".new";
        return;
    }
    damagedCopy_ = target;
    log_.Write("Preferences: cannot read " + file_.string() + " (" + reason + "); kept it as " +
               target.string() + " and using defaults");
}

bool FilePreferenceStore::Save() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path temp = TempFile();
    const auto fail = [&](const std::string& what, const std::string& reason) {
        log_.Write("Preferences: cannot save to " + file_.string() + ": " + what + " (" + reason +
                   "); the file keeps the values of the last save");
        std::error_code ignored;
        if (std::filesystem::is_regular_file(temp, ignored)) std::filesystem::remove(temp, ignored);
        return false;
    };
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot create " + temp.string(), ErrnoText());
        out << kHeader << '\n';
        for (const auto& [key, value] : Values()) {
            if (const int* i = std::get_if<int>(&value)) {
                out << "i\t" << Escape(key) << '\t' << *i << '\n';
            } else {
                out << "s\t" << Escape(key) << '\t' << Escape(std::get<std::string>(value)) << '\n';
            }
        }
        out.flush();
        if (out) out.close();
        if (!out) return fail("writing " + temp.string() + " failed", ErrnoText());
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) return fail("cannot put " + temp.string() + " in its place", ec.message());
    return true;
}

}  // namespace engine

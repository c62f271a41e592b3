#include "engine/file_preference_store.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kHeader = "boardgames-preferences 1";

std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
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
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    Load();
}

void FilePreferenceStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        SetAside("its first line is not \"" + std::string(kHeader) + "\"");
        return;
    }
    std::map<std::string, Value> loaded;
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        const auto tab1 = line.find('\t');
        const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        std::string key, text;
        if (tab2 == std::string::npos || tab1 != 1 ||
            !Unescape(std::string_view(line).substr(tab1 + 1, tab2 - tab1 - 1), key) || key.empty()) {
            SetAside("line " + std::to_string(lineNo) + " is not a key and a value");
            return;
        }
        const std::string_view raw = std::string_view(line).substr(tab2 + 1);
        if (line[0] == 'i') {
            int v = 0;
            const auto [end, err] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
            if (err != std::errc{} || end != raw.data() + raw.size()) {
                SetAside("line " + std::to_string(lineNo) + " holds no integer");
                return;
            }
            loaded[key] = v;
        } else if (line[0] == 's' && Unescape(raw, text)) {
            loaded[key] = text;
        } else {
            SetAside("line " + std::to_string(lineNo) + " has an unknown kind or a bad escape");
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
        log_.Write("Preferences: cannot read " + file_.string() + " (" + reason + ") and cannot move it aside (" +
                   ec.message() + "); using defaults");
        // Never overwrite a file we could not read: saving goes to a fresh name instead.
        file_ += ".new";
        return;
    }
    damagedCopy_ = target;
    log_.Write("Preferences: cannot read " + file_.string() + " (" + reason + "); kept it as " + target.string() +
               " and using defaults");
}

bool FilePreferenceStore::Save() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << kHeader << '\n';
        for (const auto& [key, value] : Values()) {
            if (const int* i = std::get_if<int>(&value)) {
                out << "i\t" << Escape(key) << '\t' << *i << '\n';
            } else {
                out << "s\t" << Escape(key) << '\t' << Escape(std::get<std::string>(value)) << '\n';
            }
        }
        out.flush();
        if (!out) {
            log_.Write("Preferences: cannot write " + temp.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        log_.Write("Preferences: cannot replace " + file_.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine

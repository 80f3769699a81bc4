#include "platform/data/Resources.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "platform/data/Decoders.h"
#include "platform/scene/TemplateRegistry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

Resources::Resources(std::string assetsRoot, const TemplateRegistry& templates_)
    : root(std::move(assetsRoot)), templates(templates_) {}

std::optional<std::string> Resources::FindFile(const std::string& path,
                                               std::initializer_list<const char*> extensions) const {
    for (const char* ext : extensions) {
        const std::string file = (fs::path(root) / (path + ext)).string();
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

namespace {
// One load by path: cached, success or not; never throws; a failure explains itself in one line
// when verbose. `decode` returns nothing and fills `error` when the file does not do.
template <class Result, class Decode>
Result CachedLoad(std::map<std::string, Result>& cache, const std::string& path, const char* kind, bool verbose,
                  std::string error, Decode decode) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Result result{};
    try {
        result = decode(error);
    } catch (const std::exception& e) {
        error = e.what();
        result = Result{};
    }
    if (!result && verbose) std::fprintf(stderr, "kivo: %s \"%s\" not loaded: %s\n", kind, path.c_str(), error.c_str());
    cache[path] = result;
    return result;
}
}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    return CachedLoad(texts, path, "text", verbose, "no .json or .txt file",
                      [&](std::string& error) -> std::optional<std::string> {
                          auto file = FindFile(path, {".json", ".txt"});
                          if (!file) return std::nullopt;
                          std::ifstream in(*file, std::ios::binary);
                          std::ostringstream text;
                          if (in) text << in.rdbuf();
                          if (in && !in.bad()) return text.str();
                          error = "cannot read " + *file;
                          return std::nullopt;
                      });
}

TexturePtr Resources::LoadTexture(const std::string& path) {
    return CachedLoad(textures, path, "texture", verbose, "no .png or .svg file", [&](std::string& error) {
        TexturePtr result;
        if (auto file = FindFile(path, {".png", ".svg"})) {
            result = DecodeTexture(*file, error);
            if (result) result->SetName(path);
        }
        return result;
    });
}

AudioClipPtr Resources::LoadAudioClip(const std::string& path) {
    return CachedLoad(clips, path, "audio clip", verbose, "no .wav or .ogg file", [&](std::string& error) {
        AudioClipPtr result;
        auto file = FindFile(path, {".wav", ".ogg"});
        if (!file) return result;
        if (EndsWith(*file, ".wav")) {
            auto clip = DecodeWav(*file, error);
            if (clip) clip->name = path;
            result = clip;
        } else {
            // Decoding Ogg Vorbis without an open audio device needs a Vorbis decoder that the
            // build does not link.
            error = "Ogg Vorbis is not supported, convert it to .wav";
        }
        return result;
    });
}

ObjectTemplate Resources::LoadTemplate(const std::string& path) const {
    ObjectTemplate result = templates.Find(path);
    if (!result && verbose) std::fprintf(stderr, "kivo: template \"%s\" not registered\n", path.c_str());
    return result;
}

void Resources::ClearCache() {
    texts.clear();
    textures.clear();
    clips.clear();
}

}  // namespace engine

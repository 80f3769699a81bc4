#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/AudioClip.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/data/Texture.h"

namespace engine {

class TemplateRegistry;

// Loads resources by path without extension, relative to the assets folder ("Textures/Cups/Blue"
// finds assets/Textures/Cups/Blue.png or .svg). Loads are cached. A missing or unreadable
// resource gives nothing and never throws; the caller decides what to show instead.
class Resources {
public:
    Resources(std::string assetsRoot, const TemplateRegistry& templates);

    const std::string& Root() const { return root; }
    // .json or .txt
    std::optional<std::string> LoadText(const std::string& path);
    // .png or .svg, decoded without any window. The cached texture is shared: copy it before
    // writing to it.
    TexturePtr LoadTexture(const std::string& path);
    // .wav (any format SDL reads, converted to signed 16-bit with its channels and rate), decoded
    // without any audio device. An .ogg file is found but not decoded: the build has no Vorbis
    // decoder usable without an open device, so it loads as nothing.
    AudioClipPtr LoadAudioClip(const std::string& path);
    ObjectTemplate LoadTemplate(const std::string& path) const;
    void ClearCache();
    // With verbose on, each failed load explains itself in one line on standard error.
    void SetVerbose(bool on) { verbose = on; }
    bool Verbose() const { return verbose; }

private:
    std::optional<std::string> FindFile(const std::string& path, std::initializer_list<const char*> extensions) const;
    std::string root;
    const TemplateRegistry& templates;
    bool verbose = false;
    std::map<std::string, std::optional<std::string>> texts;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, AudioClipPtr> clips;
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "platform/data/AudioClip.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace kivo {

// Every sound of the game goes through here. One music source, a pool of sound sources that keep
// their last clip (so a repeated sound needs no load) and a one-shot source that lets sounds
// overlap when no pooled source is free. Lives on the application object for the whole run.
class AudioManager : public engine::Component {
public:
    static constexpr const char* kDirectoryPath = "Audio/";
    static constexpr const char* kMusicVolumeKey = "MusicVolume";
    static constexpr const char* kSoundVolumeKey = "SoundVolume";
    static constexpr float defaultMusicVolume = 0.6f;
    static constexpr float defaultSoundVolume = 1.0f;

    static constexpr const char* kMusicMachineOffLoopKey = "MachineOffLoop";
    static constexpr const char* kMusicMachineOnLoopKey = "MachineOnLoop";
    static constexpr const char* kMusicSprayingLoopUpgradeKey = "SprayingLoopUpgrade";
    static constexpr const char* kSound10secondsKey = "10seconds";
    static constexpr const char* kSoundButtonClickKey = "ButtonPress";
    static constexpr const char* kSoundCheeringChildrenKey = "CheeringChildren";
    static constexpr const char* kSoundDeleteKey = "Delete";
    static constexpr const char* kSoundDrinkKey = "Drink";
    static constexpr const char* kSoundFreezeKey = "Freeze";
    static constexpr const char* kSoundMachineLeverKey = "MachineLever";
    static constexpr const char* kSoundSlurp0Key = "Slurp0";
    static constexpr const char* kSoundSlurp1Key = "Slurp1";
    static constexpr const char* kSoundSlurp2Key = "Slurp2";
    static constexpr const char* kSoundStartSprayingKey = "StartSpraying";
    static constexpr const char* kSoundUndoKey = "Undo";
    static constexpr const char* kSoundShutterKey = "Shutter";
    static constexpr const char* kSoundBoingKey = "Boing";
    static constexpr const char* kSoundHandleLockedKey = "HandleLocked";

    static AudioManager* instance() { return instancePtr; }

    float musicVolume() const;
    void SetMusicVolume(float value);
    float soundVolume() const;
    void SetSoundVolume(float value);

    // nullptr when no clip of that name loads.
    engine::AudioSource* PlaySound(const std::string& clipName);
    engine::AudioSource* PlayMusic(const std::string& clipName, bool shouldLoop);
    void StopCurrentMusic();
    void PauseCurrentMusic();
    void ResumeCurrentMusic();

    // Scene-configured: music to start, looping, when the manager is created.
    std::string initialMusic;

    const std::string& musicClipName() const { return musicClipNameValue; }
    engine::AudioSource* musicSource() const { return musicSourceValue; }
    engine::AudioSource* oneShotSource() const { return oneShotSourceValue; }
    const std::vector<engine::AudioSource*>& sourceList() const { return sourceListValue; }
    const std::vector<std::string>& clipNameList() const { return clipNameListValue; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::AudioClipPtr LoadClip(const std::string& clipName) const;
    engine::AudioSource* GetSourceForClip(const std::string& clipName) const;
    void Prioritize(const std::string& clipName, engine::AudioSource* source);
    int IndexOfClip(const std::string& clipName) const;

    static AudioManager* instancePtr;
    std::string musicClipNameValue;
    engine::AudioSource* musicSourceValue = nullptr;
    engine::AudioSource* oneShotSourceValue = nullptr;
    std::vector<engine::AudioSource*> sourceListValue;
    std::vector<std::string> clipNameListValue;
};

}  // namespace kivo
